#include "codec/TrustedKeys.h"

#include <tamberlib/BackendSigningSettings.h>
#include <tamberlib/DeviceSettings.h>
#include <tamberlib/ExchangeSettings.h>
#include <tamberlib/TokenSigningSettings.h>

namespace tamber {

namespace {

constexpr std::string_view kTokenKey = KETTARA_TOKEN_SIGNING_KEY;
constexpr std::string_view kBackendKey = KETTARA_BACKEND_SIGNING_KEY;
constexpr std::string_view kPartnerKeys[3]
    = { KETTARA_EXCHANGE_KEY_0, KETTARA_EXCHANGE_KEY_1, KETTARA_EXCHANGE_KEY_2 };
constexpr std::string_view kDeviceKey = KETTARA_DEVICE_PUBLIC_KEY_HEX;
constexpr std::string_view kCheckText = KETTARA_DEVICE_CHECK_TEXT;
constexpr std::string_view kConfirmationText = KETTARA_DEVICE_CONFIRMATION_TEXT;

constexpr bool IsKeyOrEmpty(std::string_view hex, std::size_t digits)
{
    return hex.empty() || hex.size() == digits;
}

static_assert(IsKeyOrEmpty(kTokenKey, 66) && IsKeyOrEmpty(kBackendKey, 66));
static_assert(IsKeyOrEmpty(kPartnerKeys[0], 66) && IsKeyOrEmpty(kPartnerKeys[1], 66));
static_assert(IsKeyOrEmpty(kPartnerKeys[2], 64));
static_assert(IsKeyOrEmpty(kDeviceKey, 66));
static_assert(kDeviceKey.empty() ? kCheckText.empty() && kConfirmationText.empty()
                                 : kCheckText.size() == 16 && kConfirmationText.size() == 16,
    "the handshake texts are 16 characters each, given with the device key");

} // namespace

std::string_view TrustedKeyHex(TrustedKey key)
{
    switch (key) {
    case TrustedKey::TokenRecords:
        return kTokenKey;
    case TrustedKey::BackendLists:
        // Not given, the backend signs its lists with its token-record key.
        return kBackendKey.empty() ? kTokenKey : kBackendKey;
    case TrustedKey::ExchangePartner0:
        return kPartnerKeys[0];
    case TrustedKey::ExchangePartner1:
        return kPartnerKeys[1];
    case TrustedKey::ExchangePartner2:
        return kPartnerKeys[2];
    case TrustedKey::Device:
        return kDeviceKey;
    }
    return {};
}

std::string_view ExchangePartnerKeyHex(uint32_t kind)
{
    return kind < 3 ? kPartnerKeys[kind] : std::string_view();
}

std::string_view DeviceCheckText()
{
    return kCheckText;
}

std::string_view DeviceConfirmationText()
{
    return kConfirmationText;
}

} // namespace tamber
