#pragma once
// The X server's OpenGL set-up (GLX), asked for on a thread of its own while the program starts.
//
// The first GLX call on a display connection loads the graphics driver and fetches the server's
// frame buffer configurations, which the connection keeps; made while the window is created, it
// holds the window's creation up for as long as the server takes to answer. Asked for early, the
// answer comes while the program reads its settings, shows its splash and starts the library.

#include <memory>
#include <thread>

namespace graphics {

// The set-up's thread, waited for when the object goes.
class WarmUp {
public:
    explicit WarmUp(std::thread thread)
        : thread_(std::move(thread))
    {
    }
    ~WarmUp() { thread_.join(); }
    WarmUp(const WarmUp &) = delete;
    WarmUp &operator=(const WarmUp &) = delete;

private:
    std::thread thread_;
};

// Starts the set-up when the program runs on X11 (the caller knows it draws with OpenGL); nothing
// otherwise, or when no thread can be started. The returned object waits for the thread when it
// goes: drop it before the first window makes its OpenGL context.
std::unique_ptr<WarmUp> warmUpGlxInBackground();

} // namespace graphics
