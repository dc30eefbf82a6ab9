#pragma once
// What a device object asks of the library core: the currency rules of a wallet type, reduced to
// what the device objects need (writing a wallet address in another address type; for the
// view-only device also the supported types, extra-field checks and address types).

#include "codec/JsonTextMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tamber {

class DeviceCore {
public:
    virtual ~DeviceCore() = default;
    // The address in the form of targetType by the type's currency rules (empty when the rules
    // cannot read or write it); nothing when the type has no currency rules.
    virtual std::optional<std::string> AddressForType(
        uint32_t walletType, const std::string& address, uint8_t targetType, const char* extra)
        = 0;

    // What a view-only device asks of the provider table and the currency rules. Without an
    // answer of the core there are no supported types and no type has rules.
    // The wallet types that have currency rules, in the provider table's order.
    virtual std::vector<uint32_t> SupportedWalletTypes() { return {}; }
    // Whether the type has currency rules.
    virtual bool HasCurrencyRules(uint32_t /*walletType*/) { return false; }
    // Whether the type's rules accept these extra fields for a wallet (false without rules).
    virtual bool ExtraFieldsValid(uint32_t /*walletType*/, const TextMap& /*fields*/) { return false; }
    // The address types of the type's wallets by its rules; nothing without rules.
    virtual std::optional<std::vector<uint8_t>> WalletAddressTypes(uint32_t /*walletType*/)
    {
        return std::nullopt;
    }
};

} // namespace tamber
