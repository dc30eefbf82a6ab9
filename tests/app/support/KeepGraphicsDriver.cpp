// Mesa unloads its driver when the last GL context goes, before the leak checker runs at exit; what
// the driver leaked then points into an unmapped range and cannot be told from our own leaks. Every
// program test holds the driver loaded, so its allocations keep the driver's name.

#include <dlfcn.h>

namespace {

const bool driverHeld = [] {
#ifdef KETTARA_MESA_DRIVER
    dlopen(KETTARA_MESA_DRIVER, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
#endif
    return true;
}();

} // namespace
