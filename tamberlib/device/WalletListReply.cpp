#include "device/WalletListReply.h"

#include "codec/TextCodecs.h"
#include "device/DeviceReply.h"
#include "device/RequestText.h"
#include "device/WalletStatusBits.h"
#include "device/WalletTypeIds.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletListEntry.h>

#include <limits>

namespace tamber {

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

// One wallet object of the current form; false with the status when parsing stops.
uint16_t AppendWalletObject(const rapidjson::Value& wallet, uint32_t details, std::vector<uint8_t>& out,
    const WalletListSource& source)
{
    auto type = wallet.FindMember("type");
    auto address = wallet.FindMember("address");
    if (type == wallet.MemberEnd() || address == wallet.MemberEnd() || !type->value.IsString()
        || !address->value.IsString())
        return EC_NO_ERROR;
    const int32_t code = walletTypeFromName(type->value.GetString());
    if (code == -1)
        return EC_NO_ERROR;
    uint16_t status = 0;
    if (auto member = wallet.FindMember("status"); member != wallet.MemberEnd()) {
        status = ParseWalletStatus(member->value);
        if (status == WS_incomplete)
            return EC_WRONG_DATA;
    }
    uint8_t passId = 0;
    if (auto member = wallet.FindMember("passId"); member != wallet.MemberEnd() && member->value.IsUint64())
        passId = uint8_t(member->value.GetUint64());
    std::string extra;
    if (auto member = wallet.FindMember("extraFields");
        member != wallet.MemberEnd() && member->value.IsObject() && member->value.MemberCount() > 0) {
        std::optional<std::string> written = CompactJson(member->value);
        if (!written)
            return EC_WRONG_DATA;
        extra = std::move(*written);
    }
    std::vector<uint8_t> userData;
    if (auto member = wallet.FindMember("userData");
        member != wallet.MemberEnd() && member->value.IsString() && member->value.GetStringLength() > 0) {
        const std::string_view text(member->value.GetString(), member->value.GetStringLength());
        if (text.find('\0') != std::string_view::npos || !Base58Decode(text, userData, 0))
            return EC_WRONG_DATA;
    }
    const std::string rewritten = source.fromDevice(
        uint32_t(code), std::string(address->value.GetString(), address->value.GetStringLength()));
    if (rewritten.empty())
        return EC_WRONG_DATA;
    if (!AppendWalletListEntry(out, uint32_t(code), status, passId, rewritten, userData, extra, details))
        return EC_WRONG_DATA;
    return EC_NO_ERROR;
}

uint16_t AppendBareAddress(const std::string& address, uint32_t details, uint32_t walletType,
    std::vector<uint8_t>& out, const WalletListSource& source)
{
    uint16_t status = 0;
    if (details & WLD_status)
        status = source.status(address);
    uint8_t passId = 0;
    std::vector<uint8_t> userData;
    std::string extra;
    if ((details & (WLD_userData | WLD_extraFields)) && !source.userData(address, userData, extra, passId)) {
        userData.clear();
        extra.clear();
        passId = 0;
    }
    const std::string rewritten = source.fromDevice(walletType, address);
    if (rewritten.empty())
        return EC_WRONG_DATA;
    if (!AppendWalletListEntry(out, walletType, status, passId, rewritten, userData, extra, details))
        return EC_WRONG_DATA;
    return EC_NO_ERROR;
}

} // namespace

bool AppendWalletListEntry(std::vector<uint8_t>& out, uint32_t walletType, uint16_t status, uint8_t passId,
    const std::string& address, const std::vector<uint8_t>& userData, const std::string& extraFields,
    uint32_t details)
{
    constexpr size_t kMax = std::numeric_limits<uint16_t>::max();
    const size_t u = (details & WLD_userData) ? userData.size() : 0;
    const size_t d = u + ((details & WLD_extraFields) ? extraFields.size() : 0);
    if (address.size() > kMax || d > kMax)
        return false;
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(walletType >> (8 * i)));
    Put16(out, status);
    out.push_back(passId);
    out.push_back(0);
    Put16(out, uint16_t(address.size()));
    Put16(out, uint16_t(d));
    Put16(out, uint16_t(u));
    out.insert(out.end(), address.begin(), address.end());
    if (details & WLD_userData)
        out.insert(out.end(), userData.begin(), userData.end());
    if (details & WLD_extraFields)
        out.insert(out.end(), extraFields.begin(), extraFields.end());
    return true;
}

uint16_t ParseWalletList(const std::vector<uint8_t>& reply, uint32_t details, uint32_t walletType,
    std::vector<uint8_t>& out, const WalletListSource& source)
{
    rapidjson::Document document;
    if (!ParseDeviceReply(reply, document))
        return EC_WRONG_CHECKSUM;
    if (document.IsArray()) {
        for (const auto& element : document.GetArray()) {
            if (!element.IsObject())
                continue;
            if (const uint16_t status = AppendWalletObject(element, details, out, source);
                status != EC_NO_ERROR)
                return status;
        }
        return EC_NO_ERROR;
    }
    if (!document.IsObject())
        return EC_WRONG_DATA;
    const rapidjson::Value* wallets = ReplyMember(document, "wallets");
    if (!wallets || !wallets->IsArray())
        return EC_WRONG_DATA;
    for (const auto& element : wallets->GetArray()) {
        if (!element.IsString())
            continue;
        const std::string address(element.GetString(), element.GetStringLength());
        if (const uint16_t status = AppendBareAddress(address, details, walletType, out, source);
            status != EC_NO_ERROR)
            return status;
    }
    return EC_NO_ERROR;
}

} // namespace tamber
