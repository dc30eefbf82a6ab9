#pragma once
// libsecret, and the GIO and GObject calls the password store makes beside it, loaded at the
// store's first request instead of with the program: most users never turn remembered passwords
// on, and the library with the eight it brings (GIO, GObject, libmount, ...) would add several
// milliseconds of loading and binding to every start. GLib itself is loaded with Qt and called
// directly.
//
// The library is loaded once, with its own symbol scope, and never unloaded (GObject's types
// cannot be). Loading is thread-safe.

// GLib's headers name struct members "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

struct SecretServiceLibrary {
    // The calls of the library named libraryName ("libsecret-1.so.0"), or null when it cannot be
    // loaded or lacks one of them. Each name is loaded once for the process.
    static const SecretServiceLibrary *get(const char *libraryName);

    // GIO and GObject.
    decltype(&g_bus_get_sync) busGetSync = nullptr;
    decltype(&g_dbus_connection_set_exit_on_close) connectionSetExitOnClose = nullptr;
    decltype(&g_dbus_error_get_remote_error) dbusRemoteError = nullptr;
    decltype(&g_io_error_quark) ioErrorQuark = nullptr;
    decltype(&g_cancellable_new) cancellableNew = nullptr;
    decltype(&g_cancellable_cancel) cancellableCancel = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;

    // libsecret.
    decltype(&secret_error_get_quark) errorQuark = nullptr;
    decltype(&secret_service_get_type) serviceType = nullptr;
    decltype(&secret_service_open_sync) serviceOpenSync = nullptr;
    decltype(&secret_attributes_build) attributesBuild = nullptr;
    decltype(&secret_service_search_sync) serviceSearchSync = nullptr;
    decltype(&secret_service_unlock_sync) serviceUnlockSync = nullptr;
    decltype(&secret_service_store_sync) serviceStoreSync = nullptr;
    decltype(&secret_item_get_locked) itemGetLocked = nullptr;
    decltype(&secret_item_load_secret_sync) itemLoadSecretSync = nullptr;
    decltype(&secret_item_get_secret) itemGetSecret = nullptr;
    decltype(&secret_value_new) valueNew = nullptr;
    decltype(&secret_value_get) valueGet = nullptr;
    decltype(&secret_value_unref) valueUnref = nullptr;
};
