#pragma once
// The public keys the library trusts: those given to the build at configure time (see
// cmake/TrustedKey.cmake), as hex text, each empty where the build was given none, and then what it
// would verify is refused. They are compiled into one object of their own, so that what a build
// trusts is read in one place.

#include <cstdint>
#include <string_view>

namespace tamber {

enum class TrustedKey {
    TokenRecords, // compressed secp256k1: the backend's token records
    BackendLists, // compressed secp256k1: the backend's events, banners and endpoint overrides
    ExchangePartner0, // compressed secp256k1
    ExchangePartner1, // compressed secp256k1
    ExchangePartner2, // raw Ed25519
    Device, // compressed secp256k1: the device's channel key
};

// The key's hex text; empty when the build has none.
std::string_view TrustedKeyHex(TrustedKey key);

// The exchange partner key of a partner kind (0 to 2); empty for another kind.
std::string_view ExchangePartnerKeyHex(uint32_t kind);

// The device channel's handshake texts, 16 characters each; empty when the build has no device key.
std::string_view DeviceCheckText();
std::string_view DeviceConfirmationText();

} // namespace tamber
