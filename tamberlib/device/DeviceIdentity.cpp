#include "device/DeviceIdentity.h"

#include <tamberlib/DeviceSettings.h>

#include <cstring>

namespace tamber {

namespace {

constexpr uint8_t HexDigit(char c)
{
    return c >= '0' && c <= '9' ? uint8_t(c - '0') : c >= 'a' && c <= 'f' ? uint8_t(c - 'a' + 10) : uint8_t(c - 'A' + 10);
}

static_assert(sizeof(KETTARA_DEVICE_PUBLIC_KEY_HEX) == 67, "the device public key is 33 bytes in hex");
static_assert(sizeof(KETTARA_DEVICE_CHECK_TEXT) == 17, "the check text is 16 characters");
static_assert(sizeof(KETTARA_DEVICE_CONFIRMATION_TEXT) == 17, "the confirmation text is 16 characters");

DeviceIdentity MakeBuiltIn()
{
    DeviceIdentity identity;
    const char* hex = KETTARA_DEVICE_PUBLIC_KEY_HEX;
    for (size_t i = 0; i < identity.publicKey.size(); ++i)
        identity.publicKey[i] = uint8_t(HexDigit(hex[2 * i]) << 4 | HexDigit(hex[2 * i + 1]));
    std::memcpy(identity.checkText.data(), KETTARA_DEVICE_CHECK_TEXT, 16);
    std::memcpy(identity.confirmationText.data(), KETTARA_DEVICE_CONFIRMATION_TEXT, 16);
    return identity;
}

}  // namespace

const DeviceIdentity& BuiltInDeviceIdentity()
{
    static const DeviceIdentity identity = MakeBuiltIn();
    return identity;
}

}  // namespace tamber
