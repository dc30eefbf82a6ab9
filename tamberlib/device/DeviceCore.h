#pragma once
// What a device object asks of the library core: the currency rules of a wallet type, reduced to
// the one rule the device commands need (writing a wallet address in another address type).

#include <cstdint>
#include <optional>
#include <string>

namespace tamber {

class DeviceCore {
public:
    virtual ~DeviceCore() = default;
    // The address in the form of targetType by the type's currency rules (empty when the rules
    // cannot read or write it); nothing when the type has no currency rules.
    virtual std::optional<std::string> AddressForType(
        uint32_t walletType, const std::string& address, uint8_t targetType, const char* extra)
        = 0;
};

} // namespace tamber
