#pragma once
// The X server's OpenGL set-up (GLX), asked for on a thread of its own while the program starts.
//
// The first GLX call on a display connection loads the graphics driver and fetches the server's
// frame buffer configurations, which the connection keeps; made while the window is created, it
// holds the window's creation up for as long as the server takes to answer. Asked for early, the
// answer comes while the program reads its settings, shows its splash and starts the library.

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace graphics {

// Whether Qt's X11 integration lets windows render on a thread of their own with the driver these
// strings name (the GLX client vendor, the renderer and the version of a context made current on
// the display; null when not known): not with a renderer named "Chromium", not with a vendor named
// "nouveau", and with Mesa ("Mesa Project") only from its version 10 on. Qt reads the same strings
// from a context of its own, made for that alone as the first window is made.
bool threadedRenderingAllowed(const char* glxVendor, const char* renderer, const char* version);

// The libraries an ELF shared object names as needed (DT_NEEDED), in its order; empty when the
// file is no 64-bit little-endian ELF object or cannot be read.
std::vector<std::string> neededLibraries(const std::string& path);

// The folder Mesa reads its drivers from: the first of LIBGL_DRIVERS_PATH when set, else "dri"
// beside Mesa's GLX library once that is loaded (the vendor lookup loads it); empty otherwise.
std::string mesaDriverFolder();

// The LLVM library Mesa's drivers link (say "libLLVM-15.so.1"), as the driver file in folder names
// it; empty when there is no such driver or it names none. All of Mesa's drivers are one library
// installed under each driver's name, its software rasterizer among them.
std::string mesaDriverLlvm(const std::string& folder);

// Whether this process's malloc is the C library's own: not when a sanitizer or an allocator
// preloaded by the user replaces it.
bool mallocIsTheCLibrarys();

// Starts the set-up when the program runs on X11 (the caller knows it draws with OpenGL). The thread
// is waited for when the returned object goes (it has none when not on X11, or when no thread can be
// started): drop it before the first window makes its OpenGL context. When threadedRendering is
// given, the thread stores there, before it ends, whether its context's strings allow rendering on
// a thread of its own (false when it made no context): read it once the thread was waited for.
// The thread runs first, when given, what should not wait for the driver's libraries: while they
// load, no other library can. With Mesa's GLX it then loads the driver's LLVM library with that
// library's own symbols looked up first (below), before the driver asks for it.
std::jthread warmUpGlxInBackground(bool* threadedRendering = nullptr, std::function<void()> first = {});

} // namespace graphics
