#pragma once
// The 8-character ids under which a device names address types, and their address-type codes.

#include <cstdint>
#include <string_view>

namespace tamber {

struct AddressTypeId {
    uint8_t code;
    char id[9];
};

// The code of ids that name no address type (the invalid address type).
inline constexpr uint8_t kInvalidAddressType = 24;
// The address type that a wallet of any chain can use.
inline constexpr uint8_t kDefaultAddressType = 2;

inline constexpr AddressTypeId addressTypeIdTable[14] = {
    { 1, "AddrBase" },
    { 2, "PubKeyHa" },
    { 3, "ScriptHa" },
    { 4, "WPubKeyH" },
    { 5, "WPubKeyS" },
    { 7, "Bech32__" },
    { 8, "Bch1____" },
    { 9, "BchPsh1_" },
    { 15, "AdaByron" },
    { 16, "AdaShell" },
    { 20, "XRipple_" },
    { 21, "Solana__" },
    { 22, "SolanaTo" },
    { 23, "VelasLeg" },
};

// The code of the first row whose id is exactly the text, else kInvalidAddressType.
constexpr uint8_t AddressTypeFromId(std::string_view id)
{
    for (const AddressTypeId& row : addressTypeIdTable)
        if (id == row.id)
            return row.code;
    return kInvalidAddressType;
}

} // namespace tamber
