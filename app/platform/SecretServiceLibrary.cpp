/*
 * Loads the secret library at run time and fills a table of function pointers from it. get() looks
 * the name up in a process-wide map and calls loadLibrary() the first time it is asked for. The
 * table is all or nothing: one unresolved symbol gives null, so a caller holding a table can use
 * every pointer without checking it.
 */
#include "platform/SecretServiceLibrary.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

template <typename Function>
bool resolveCall(void *handle, const char *name, Function &function)
{
    // The pointer's type comes from the field passed in, which the header declares from the real
    // prototype.
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

std::unique_ptr<SecretServiceLibrary> loadLibrary(const char *libraryName)
{
    // RTLD_NOW makes unresolved functions fail here instead of at a later call, and RTLD_NODELETE
    // keeps the code mapped whatever closes the handle.
    void *handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle)
        return nullptr;
    auto library = std::make_unique<SecretServiceLibrary>();
    SecretServiceLibrary &l = *library;
    // dlsym on the handle also finds what the library's own dependencies (GIO, GObject) define.
    const bool complete = resolveCall(handle, "g_bus_get_sync", l.busGetSync)
        && resolveCall(handle, "g_dbus_connection_set_exit_on_close", l.connectionSetExitOnClose)
        && resolveCall(handle, "g_dbus_error_get_remote_error", l.dbusRemoteError)
        && resolveCall(handle, "g_io_error_quark", l.ioErrorQuark)
        && resolveCall(handle, "g_cancellable_new", l.cancellableNew)
        && resolveCall(handle, "g_cancellable_cancel", l.cancellableCancel)
        && resolveCall(handle, "g_object_unref", l.objectUnref)
        && resolveCall(handle, "secret_error_get_quark", l.errorQuark)
        && resolveCall(handle, "secret_service_get_type", l.serviceType)
        && resolveCall(handle, "secret_service_open_sync", l.serviceOpenSync)
        && resolveCall(handle, "secret_attributes_build", l.attributesBuild)
        && resolveCall(handle, "secret_service_search_sync", l.serviceSearchSync)
        && resolveCall(handle, "secret_service_unlock_sync", l.serviceUnlockSync)
        && resolveCall(handle, "secret_service_store_sync", l.serviceStoreSync)
        && resolveCall(handle, "secret_item_get_locked", l.itemGetLocked)
        && resolveCall(handle, "secret_item_load_secret_sync", l.itemLoadSecretSync)
        && resolveCall(handle, "secret_item_get_secret", l.itemGetSecret)
        && resolveCall(handle, "secret_value_new", l.valueNew)
        && resolveCall(handle, "secret_value_get", l.valueGet)
        && resolveCall(handle, "secret_value_unref", l.valueUnref);
    if (!complete)
        return nullptr; // the handle stays: the library may not be unloaded
    return library;
}

} // namespace

const SecretServiceLibrary *SecretServiceLibrary::get(const char *libraryName)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<SecretServiceLibrary>> loaded;
    // Held during the load too, so threads asking at once wait for a single load.
    std::lock_guard lock(mutex);
    auto found = loaded.find(libraryName);
    // A failure is stored as a null entry, so later requests for that name return null without
    // another try.
    if (found == loaded.end())
        found = loaded.emplace(libraryName, loadLibrary(libraryName)).first;
    return found->second.get();
}
