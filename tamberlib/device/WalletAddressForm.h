#pragma once
// The form in which wallet addresses travel between the program and the device: the Velas family's
// wallets are known to the device by their legacy address (address type 23) and to the program by
// their chain address (type 2); every other wallet type passes its address through unchanged.

#include "device/DeviceCore.h"

#include <cstdint>
#include <string>

namespace tamber {

inline constexpr uint8_t kVelasDeviceAddressType = 23;

// Whether the type's network, without its testnet bit, is the Velas family's.
bool IsVelasFamily(uint32_t walletType);

// The address as the device takes it, and as the program takes an address from the device. An
// address that the family's rules cannot read, or a family without rules, gives an empty text.
std::string AddressToDevice(DeviceCore* core, uint32_t walletType, const std::string& address);
std::string AddressFromDevice(DeviceCore* core, uint32_t walletType, const std::string& address);

} // namespace tamber
