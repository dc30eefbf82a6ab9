// The graphics set-up reads which LLVM library Mesa's driver file names: any file gives a list of
// names, each from inside the file, and never more names than the file could hold entries.
#include "platform/GraphicsWarmUp.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int fd = memfd_create("elf", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    size_t written = 0;
    while (written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n <= 0)
            break;
        written += size_t(n);
    }
    const auto needed = graphics::neededLibraries("/proc/self/fd/" + std::to_string(fd));
    close(fd);
    // Every entry of a dynamic section takes 16 bytes of the file.
    if (needed.size() > size / 16)
        std::abort();
    for (const std::string& name : needed) {
        if (name.size() >= size)
            std::abort();
    }
    return 0;
}
