#pragma once
// The library's process-wide state: the instance table entry taken at load, the one core object,
// the initialised flag of the library start and the program's callbacks. The shared library's load
// entry calls LibraryAttach and its unload entry LibraryDetach; test programs that link the core
// call them themselves.

#include "core/Wallet.h"
#include "platform/InstanceTable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tamber {

using ProgramCallback = void (*)(void* context, uint32_t kind, void* data);

struct AttachOptions {
    std::string tableName = InstanceTable::DefaultName();
    // The platform's notifier when null.
    std::unique_ptr<USBNotifications> notifier;
};

// Load: joins the instance table and creates the core. Without an instance id there is no core.
void LibraryAttach(AttachOptions options = {});
// Unload: destroys the core and leaves the table once the last attach is undone.
void LibraryDetach();

// The core, or null when the library failed at load.
Wallet* LibraryCore();
// The core when tl_Init returned 0, else null.
Wallet* InitialisedCore();
void SetInitialised(bool initialised);
const InstanceTable* LibraryInstanceTable();

// Appends (callback, context) to the callbacks of the process; pairs are never removed.
void AddProgramCallback(ProgramCallback callback, void* context);
// Calls every registered pair in order with (context, kind, data); the instance id stays here.
void NotifyCallbacks(uint8_t instanceId, uint32_t kind, void* data);
// Sets the changed flag of every other process in the instance table.
void MarkOtherInstancesChanged();

} // namespace tamber
