/*
 * Holds one process-wide state that attach builds and detach tears down, counted so that nested
 * loads share one table entry and one core. Callers reach the core through an atomic pointer,
 * without the attach lock. Notifications from the core fan out to the registered callbacks, which
 * have a lock of their own.
 */
#include "core/LibraryInstance.h"

#include <atomic>
#include <mutex>
#include <new>
#include <vector>

namespace tamber {

namespace {

struct CallbackPair {
    ProgramCallback callback;
    void* context;
};

struct State {
    std::mutex attachLock; // attach and detach, one at a time
    int loadCount = 0;
    std::unique_ptr<InstanceTable> table;
    std::unique_ptr<Wallet> core;
    std::atomic<Wallet*> corePointer{ nullptr };
    std::atomic<bool> initialised{ false };
    std::mutex callbacksLock;
    std::vector<CallbackPair> callbacks;
};

State& Process()
{
    static State* state = new State(); // outlives every static destructor that might log
    return *state;
}

} // namespace

void LibraryAttach(AttachOptions options)
{
    State& s = Process();
    std::lock_guard lock(s.attachLock);
    ++s.loadCount;
    if (!s.table) {
        auto table = std::make_unique<InstanceTable>(options.tableName);
        if (table->Join())
            s.table = std::move(table);
    }
    // A repeated attach finds both objects present, so it only raises the count and its options go
    // unused.
    if (s.table && !s.core) {
        try {
            s.core = std::make_unique<Wallet>(s.table->Id(), std::move(options.notifier));
            s.core->SetNotificationCallback(&NotifyCallbacks);
            s.corePointer = s.core.get();
        } catch (...) {
            s.core.reset();
        }
    }
    if (!s.table || !s.core) {
        // Loaded without a table or a core: every call answers that the library is not ready.
        --s.loadCount;
        // The table is stored only after a successful join, so a failed core gives back an entry
        // that was really taken.
        if (s.table)
            s.table->Leave();
        s.table.reset();
    }
}

void LibraryDetach()
{
    State& s = Process();
    std::lock_guard lock(s.attachLock);
    if (--s.loadCount > 0)
        return;
    // A detach without an attach takes the count to -1; resetting it lets the next attach count
    // from 1.
    s.loadCount = 0;
    s.initialised = false;
    // Cleared before the core is destroyed, so later lookups get null. The core goes before the
    // table entry whose id it was given.
    s.corePointer = nullptr;
    s.core.reset();
    if (s.table)
        s.table->Leave();
    s.table.reset();
    std::lock_guard callbacks(s.callbacksLock);
    s.callbacks.clear(); // the list goes with the library
}

Wallet* LibraryCore()
{
    return Process().corePointer;
}

Wallet* InitialisedCore()
{
    State& s = Process();
    return s.initialised ? s.corePointer.load() : nullptr;
}

void SetInitialised(bool initialised)
{
    Process().initialised = initialised;
}

const InstanceTable* LibraryInstanceTable()
{
    return Process().table.get();
}

void AddProgramCallback(ProgramCallback callback, void* context)
{
    if (!callback)
        return;
    State& s = Process();
    std::lock_guard lock(s.callbacksLock);
    s.callbacks.push_back({ callback, context });
}

void NotifyCallbacks(uint8_t /*instanceId*/, uint32_t kind, void* data)
{
    State& s = Process();
    std::vector<CallbackPair> pairs;
    {
        // The callbacks run on a copy with the lock released, so one may register another without
        // deadlock; the new pair is first called at the next notification.
        std::lock_guard lock(s.callbacksLock);
        pairs = s.callbacks;
    }
    for (const CallbackPair& pair : pairs)
        pair.callback(pair.context, kind, data);
}

void MarkOtherInstancesChanged()
{
    State& s = Process();
    if (s.table)
        s.table->MarkOtherInstancesChanged();
}

} // namespace tamber
