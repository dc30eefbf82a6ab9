#pragma once
// The X server's OpenGL set-up (GLX), asked for on a thread of its own while the program starts.
//
// The first GLX call on a display connection loads the graphics driver and fetches the server's
// frame buffer configurations, which the connection keeps; made while the window is created, it
// holds the window's creation up for as long as the server takes to answer. Asked for early, the
// answer comes while the program reads its settings, shows its splash and starts the library.

#include <thread>

namespace graphics {

// Starts the set-up when the program runs on X11 (the caller knows it draws with OpenGL). The thread
// is waited for when the returned object goes (it has none when not on X11, or when no thread can be
// started): drop it before the first window makes its OpenGL context.
std::jthread warmUpGlxInBackground();

} // namespace graphics
