#pragma once
// What the library knows of the device firmware for the channel handshake: the device's public key
// and the two texts that prove both sides derived the same channel key.

#include <array>
#include <cstdint>

namespace tamber {

struct DeviceIdentity {
    std::array<uint8_t, 33> publicKey{}; // compressed secp256k1 point
    std::array<uint8_t, 16> checkText{};
    std::array<uint8_t, 16> confirmationText{};
    // Whether the identity holds a key at all: a build given no device key opens no device.
    bool known = false;
};

// The identity the library was built with (see cmake/settings/Device.cmake); not known when the
// build was given no device key.
const DeviceIdentity& BuiltInDeviceIdentity();

} // namespace tamber
