#include "device/WalletCommandParts.h"

#include "codec/TextCodecs.h"
#include "device/RequestText.h"
#include "device/WalletAddressForm.h"

namespace tamber {

std::optional<std::string> DeviceAddressText(DeviceCore* core, uint32_t walletType, const char* address)
{
    if (!address || !*address)
        return std::string();
    const std::string rewritten = AddressToDevice(core, walletType, address);
    if (rewritten.empty())
        return std::nullopt;
    return JsonStringContents(rewritten);
}

std::string Base58OrEmpty(const uint8_t* data, size_t length)
{
    if (!data || length == 0)
        return {};
    return Base58Encode(data, length, 0);
}

std::optional<std::string> ExtraFieldsMember(const char* extraFields)
{
    if (!extraFields || !*extraFields)
        return std::string();
    if (!IsJsonObjectText(extraFields))
        return std::nullopt;
    return std::string(", \"extraFields\":") + extraFields;
}

} // namespace tamber
