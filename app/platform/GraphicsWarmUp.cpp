#include "platform/GraphicsWarmUp.h"

#include <QGuiApplication>

#include <GL/glx.h>

#include <cstdlib>
#include <cstring>
#include <system_error>

namespace graphics {

namespace {

// The strings a context made current on the display names its driver by, read through it.
bool threadedRenderingWithCurrentContext(Display* display)
{
    using GetString = const GLubyte* (*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(glXGetProcAddress(reinterpret_cast<const GLubyte*>("glGetString")));
    if (!getString)
        return false;
    return threadedRenderingAllowed(glXGetClientString(display, GLX_VENDOR),
        reinterpret_cast<const char*>(getString(GL_RENDERER)), reinterpret_cast<const char*>(getString(GL_VERSION)));
}

// A context of the connection's own made current on a small off-screen surface once: the
// driver's screen, the configurations and the server's context set-up are then in place for
// the window's. Whether its driver allows rendering on a thread of its own; false without a context.
bool setUpOnce(Display* display)
{
    const int attributes[] = { GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
        GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, None };
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    if (!configs)
        return false;
    bool threaded = false;
    if (count > 0) {
        const int size[] = { GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None };
        const GLXPbuffer surface = glXCreatePbuffer(display, configs[0], size);
        const GLXContext context = glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
        if (surface && context && glXMakeContextCurrent(display, surface, surface, context)) {
            threaded = threadedRenderingWithCurrentContext(display);
            glXMakeContextCurrent(display, None, None, nullptr);
        }
        if (context)
            glXDestroyContext(display, context);
        if (surface)
            glXDestroyPbuffer(display, surface);
    }
    XFree(configs);
    return threaded;
}

} // namespace

bool threadedRenderingAllowed(const char* glxVendor, const char* renderer, const char* version)
{
    if (renderer && std::strstr(renderer, "Chromium"))
        return false;
    if (!glxVendor)
        return true;
    if (std::strstr(glxVendor, "nouveau"))
        return false;
    if (!std::strstr(glxVendor, "Mesa Project"))
        return true;
    // The first "Mesa " followed by a number gives the version.
    for (const char* mesa = version ? std::strstr(version, "Mesa ") : nullptr; mesa; mesa = std::strstr(mesa + 1, "Mesa ")) {
        if (mesa[5] >= '0' && mesa[5] <= '9')
            return std::strtol(mesa + 5, nullptr, 10) >= 10;
    }
    return false;
}

std::jthread warmUpGlxInBackground(bool* threadedRendering, std::function<void()> first)
{
    if (threadedRendering)
        *threadedRendering = false;
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return {};
    try {
        return std::jthread([display, threadedRendering, first = std::move(first)] {
            if (first)
                first();
            const bool threaded = setUpOnce(display);
            if (threadedRendering)
                *threadedRendering = threaded;
        });
    } catch (const std::system_error &) {
        // No thread to be had: the window sets it up itself, as without this.
        return {};
    }
}

} // namespace graphics
