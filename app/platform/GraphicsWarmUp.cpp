#include "platform/GraphicsWarmUp.h"

#include <QGuiApplication>

#include <GL/glx.h>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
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

// Mesa's drivers link LLVM, a library of some 20,000 references to its own symbols, each of which
// the dynamic loader looks up through every library already loaded (over a hundred here) before it
// reaches LLVM itself; the driver's load, which takes the loader's lock for all that time, is
// mostly that. Loaded first with its own symbols ahead of the others (RTLD_DEEPBIND), it loads in
// about half the time, and the driver finds it loaded. Only where the process's malloc is the C
// library's: LLVM's lookups of malloc would otherwise reach another allocator than everyone else's
// (sanitizers refuse such a load outright).
void loadMesaLlvmFirst(Display* display)
{
    const char* vendor = glXGetClientString(display, GLX_VENDOR);
    if (!vendor || !std::strstr(vendor, "Mesa") || !mallocIsTheCLibrarys())
        return;
    const std::string llvm = mesaDriverLlvm(mesaDriverFolder());
    if (!llvm.empty()) {
        // Kept for the process's life, as the driver keeps it.
        dlopen(llvm.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_DEEPBIND);
    }
}

} // namespace

std::vector<std::string> neededLibraries(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    Elf64_Ehdr header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB
        || header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 || header.e_phnum > 256)
        return {};
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    file.seekg(std::streamoff(header.e_phoff));
    if (!file.read(reinterpret_cast<char*>(segments.data()), std::streamsize(segments.size() * sizeof(Elf64_Phdr))))
        return {};
    // Addresses in the dynamic section are virtual: the loadable segment holding one gives its offset.
    const auto offsetOf = [&segments](Elf64_Addr address) -> std::streamoff {
        for (const Elf64_Phdr& segment : segments) {
            if (segment.p_type == PT_LOAD && address >= segment.p_vaddr && address - segment.p_vaddr < segment.p_filesz)
                return std::streamoff(address - segment.p_vaddr + segment.p_offset);
        }
        return -1;
    };
    std::vector<Elf64_Dyn> dynamic;
    for (const Elf64_Phdr& segment : segments) {
        if (segment.p_type != PT_DYNAMIC || segment.p_filesz > (1u << 20))
            continue;
        dynamic.resize(segment.p_filesz / sizeof(Elf64_Dyn));
        file.seekg(std::streamoff(segment.p_offset));
        if (!file.read(reinterpret_cast<char*>(dynamic.data()), std::streamsize(dynamic.size() * sizeof(Elf64_Dyn))))
            return {};
    }
    std::streamoff strings = -1;
    Elf64_Xword stringsSize = 0;
    for (const Elf64_Dyn& entry : dynamic) {
        if (entry.d_tag == DT_STRTAB)
            strings = offsetOf(entry.d_un.d_ptr);
        else if (entry.d_tag == DT_STRSZ)
            stringsSize = entry.d_un.d_val;
    }
    if (strings < 0 || stringsSize == 0 || stringsSize > (16u << 20))
        return {};
    std::string table(stringsSize, '\0');
    file.seekg(strings);
    if (!file.read(table.data(), std::streamsize(table.size())))
        return {};
    std::vector<std::string> needed;
    for (const Elf64_Dyn& entry : dynamic) {
        if (entry.d_tag == DT_NULL)
            break;
        if (entry.d_tag == DT_NEEDED && entry.d_un.d_val < table.size())
            needed.emplace_back(table.c_str() + entry.d_un.d_val);
    }
    return needed;
}

std::string mesaDriverFolder()
{
    if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path && *path) {
        const std::string list(path);
        return list.substr(0, list.find(':'));
    }
    for (const char* glx : { "libGLX_mesa.so.0", "libGL.so.1" }) {
        void* handle = dlopen(glx, RTLD_LAZY | RTLD_NOLOAD);
        if (!handle)
            continue;
        link_map* map = nullptr;
        std::string folder;
        if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) {
            const std::string file(map->l_name);
            const auto slash = file.rfind('/');
            if (slash != std::string::npos)
                folder = file.substr(0, slash) + "/dri";
        }
        dlclose(handle);
        if (!folder.empty())
            return folder;
    }
    return {};
}

std::string mesaDriverLlvm(const std::string& folder)
{
    if (folder.empty())
        return {};
    for (const std::string& library : neededLibraries(folder + "/swrast_dri.so")) {
        if (library.rfind("libLLVM", 0) == 0)
            return library;
    }
    return {};
}

bool mallocIsTheCLibrarys()
{
    void* libc = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!libc)
        return false;
    const bool own = dlsym(RTLD_DEFAULT, "malloc") == dlsym(libc, "malloc");
    dlclose(libc);
    return own;
}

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
            loadMesaLlvmFirst(display);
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
