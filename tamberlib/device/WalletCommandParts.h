#pragma once
// Parts shared by the wallet commands of a hardware device: addresses in the device's form, user
// data as Base58 text, and the extra-fields member.

#include "device/DeviceCore.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tamber {

// The caller's address as the device takes it, as JSON string contents; a null address gives an
// empty text. Nothing when a non-empty address becomes empty (the family's rules cannot read it),
// so that no command goes out naming no wallet, or the device itself, by mistake.
std::optional<std::string> DeviceAddressText(DeviceCore* core, uint32_t walletType, const char* address);

// Base58 text (Bitcoin alphabet) of the bytes; a null pointer or no bytes give an empty text.
std::string Base58OrEmpty(const uint8_t* data, size_t length);

// The ", "extraFields":<object>" tail of a request for a non-empty extra-fields text; empty for a
// null or empty one. Nothing when the text is not exactly one JSON object.
std::optional<std::string> ExtraFieldsMember(const char* extraFields);

} // namespace tamber
