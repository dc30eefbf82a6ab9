#include "device/DeviceIdentity.h"

#include "codec/TextCodecs.h"

#include <tamberlib/DeviceSettings.h>

#include <algorithm>

#include <cstring>

namespace tamber {

namespace {

static_assert(sizeof(KETTARA_DEVICE_PUBLIC_KEY_HEX) == 67, "the device public key is 33 bytes in hex");
static_assert(sizeof(KETTARA_DEVICE_CHECK_TEXT) == 17, "the check text is 16 characters");
static_assert(sizeof(KETTARA_DEVICE_CONFIRMATION_TEXT) == 17, "the confirmation text is 16 characters");

DeviceIdentity MakeBuiltIn()
{
    DeviceIdentity identity;
    const std::vector<uint8_t> key = HexDecode(KETTARA_DEVICE_PUBLIC_KEY_HEX);
    std::copy(key.begin(), key.end(), identity.publicKey.begin());
    std::memcpy(identity.checkText.data(), KETTARA_DEVICE_CHECK_TEXT, 16);
    std::memcpy(identity.confirmationText.data(), KETTARA_DEVICE_CONFIRMATION_TEXT, 16);
    return identity;
}

} // namespace

const DeviceIdentity& BuiltInDeviceIdentity()
{
    static const DeviceIdentity identity = MakeBuiltIn();
    return identity;
}

} // namespace tamber
