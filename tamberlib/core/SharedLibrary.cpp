// The shared library libtamberlib.so: the objects of tamberlib_core, linked whole, with the real
// hidapi. Only the functions declared with TL_EXPORT leave the library. Loading the library joins
// the instance table and creates the core; unloading it (or the process's exit) undoes both.

#include "core/LibraryInstance.h"

namespace {

__attribute__((constructor)) void LibraryLoaded()
{
    try {
        tamber::LibraryAttach();
    } catch (...) {
    }
}

__attribute__((destructor)) void LibraryUnloaded()
{
    try {
        tamber::LibraryDetach();
    } catch (...) {
    }
}

} // namespace
