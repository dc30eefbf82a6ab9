#include "device/DeviceIdentity.h"

#include "codec/TextCodecs.h"
#include "codec/TrustedKeys.h"

#include <algorithm>

namespace tamber {

namespace {

DeviceIdentity MakeBuiltIn()
{
    DeviceIdentity identity;
    const std::vector<uint8_t> key = HexDecode(TrustedKeyHex(TrustedKey::Device));
    const std::string_view check = DeviceCheckText();
    const std::string_view confirmation = DeviceConfirmationText();
    if (key.size() != identity.publicKey.size() || check.size() != identity.checkText.size()
        || confirmation.size() != identity.confirmationText.size())
        return identity;
    std::copy(key.begin(), key.end(), identity.publicKey.begin());
    std::copy(check.begin(), check.end(), identity.checkText.begin());
    std::copy(confirmation.begin(), confirmation.end(), identity.confirmationText.begin());
    identity.known = true;
    return identity;
}

} // namespace

const DeviceIdentity& BuiltInDeviceIdentity()
{
    static const DeviceIdentity identity = MakeBuiltIn();
    return identity;
}

} // namespace tamber
