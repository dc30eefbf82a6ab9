#pragma once
// The frame every exported function runs in: the core must be initialised, the device id must name
// a device, and no exception leaves the library (an escaped one answers EC_UNKNOWN or the
// function's default).

#include "core/LibraryInstance.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

#include <utility>

namespace tamber {

// Runs body() and answers its result; fallback when it throws.
template <typename Result, typename Body> Result Guarded(Result fallback, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

// body(core): 0x6985 when the library is not initialised.
template <typename Body> uint16_t WithCore(Body&& body) noexcept
{
    return Guarded<uint16_t>(EC_UNKNOWN, [&]() -> uint16_t {
        Wallet* core = InitialisedCore();
        if (!core)
            return EC_CONDITIONS_NOT_SATISFIED;
        return body(*core);
    });
}

// body(core, device): 0x6985 when not initialised, 0x6AF0 for an unknown device. The device object
// is held for the whole call, so a removal while it runs does not free it.
template <typename Body> uint16_t WithDevice(uint8_t id, Body&& body) noexcept
{
    return WithCore([&](Wallet& core) -> uint16_t {
        DeviceTable::DevicePtr device = core.Device(id);
        if (!device)
            return EC_WRONG_PARAMETER_VALUE;
        return body(core, *device);
    });
}

// As WithDevice, for a call that changes what the device stores: on success every other process
// is marked changed.
template <typename Body> uint16_t WithDeviceMarking(uint8_t id, Body&& body) noexcept
{
    const uint16_t status = WithDevice(id, std::forward<Body>(body));
    if (status == EC_NO_ERROR)
        Guarded<int>(0, [] {
            MarkOtherInstancesChanged();
            return 0;
        });
    return status;
}

// body(device) for a function with a result of its own: fallback when not initialised or
// unknown device.
template <typename Result, typename Body>
Result DeviceValue(uint8_t id, Result fallback, Body&& body) noexcept
{
    return Guarded<Result>(fallback, [&]() -> Result {
        Wallet* core = InitialisedCore();
        if (!core)
            return fallback;
        DeviceTable::DevicePtr device = core->Device(id);
        if (!device)
            return fallback;
        return body(*device);
    });
}

// body(backend) with the core's maker backend client; 0x6A88 in a build without it.
template <typename Body> uint16_t WithBackend(Body&& body) noexcept
{
    return WithCore([&](Wallet& core) -> uint16_t {
        auto* backend = dynamic_cast<WebServiceHalvern*>(core.BackendService());
        if (!backend)
            return EC_REFERENCED_DATA_NOT_FOUND;
        return body(*backend);
    });
}

} // namespace tamber
