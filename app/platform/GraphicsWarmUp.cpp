#include "platform/GraphicsWarmUp.h"

#include <QGuiApplication>

#include <GL/glx.h>

#include <system_error>

namespace graphics {

namespace {

// A context of the connection's own made current on a small off-screen surface once: the
// driver's screen, the configurations and the server's context set-up are then in place for
// the window's.
void setUpOnce(Display* display)
{
    const int attributes[] = { GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
        GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, None };
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    if (!configs)
        return;
    if (count > 0) {
        const int size[] = { GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None };
        const GLXPbuffer surface = glXCreatePbuffer(display, configs[0], size);
        const GLXContext context = glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
        if (surface && context) {
            glXMakeContextCurrent(display, surface, surface, context);
            glXMakeContextCurrent(display, None, None, nullptr);
        }
        if (context)
            glXDestroyContext(display, context);
        if (surface)
            glXDestroyPbuffer(display, surface);
    }
    XFree(configs);
}

} // namespace

std::jthread warmUpGlxInBackground()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return {};
    try {
        return std::jthread([display] { setUpOnce(display); });
    } catch (const std::system_error &) {
        // No thread to be had: the window sets it up itself, as without this.
        return {};
    }
}

} // namespace graphics
