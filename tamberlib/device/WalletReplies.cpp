#include "device/WalletReplies.h"

#include "codec/TextCodecs.h"
#include "device/DeviceReply.h"
#include "device/RequestText.h"
#include "device/WalletAddressForm.h"
#include "device/WalletStatusBits.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletListEntry.h>

namespace tamber {

namespace {

uint16_t Parsed(const std::vector<uint8_t>& reply, rapidjson::Document& document)
{
    return ParseDeviceReply(reply, document) ? EC_NO_ERROR : EC_WRONG_CHECKSUM;
}

const rapidjson::Value* Text(const rapidjson::Document& document, const char* name)
{
    const rapidjson::Value* value = ReplyMember(document, name);
    return value && value->IsString() ? value : nullptr;
}

// Base58 text, Bitcoin alphabet; a NUL inside is no Base58.
bool DecodeBase58(const rapidjson::Value& text, std::vector<uint8_t>& out)
{
    const std::string_view view(text.GetString(), text.GetStringLength());
    return view.find('\0') == std::string_view::npos && Base58Decode(view, out, 0);
}

} // namespace

uint16_t ReadWalletAddress(
    DeviceCore* core, uint32_t walletType, const std::vector<uint8_t>& reply, std::string& address)
{
    rapidjson::Document document;
    if (const uint16_t status = Parsed(reply, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* wallet = Text(document, "wallet");
    if (!wallet)
        return EC_WRONG_DATA;
    std::string rewritten
        = AddressFromDevice(core, walletType, std::string(wallet->GetString(), wallet->GetStringLength()));
    if (rewritten.empty())
        return EC_WRONG_DATA;
    address = std::move(rewritten);
    return EC_NO_ERROR;
}

uint16_t ReadNeededSize(const std::vector<uint8_t>& reply, uint64_t& needed)
{
    rapidjson::Document document;
    if (const uint16_t status = Parsed(reply, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* value = ReplyMember(document, "neededSize");
    if (!value || !value->IsUint64())
        return EC_WRONG_DATA;
    needed = value->GetUint64();
    return EC_NO_ERROR;
}

uint16_t ReadUserData(const std::vector<uint8_t>& reply, std::vector<uint8_t>& userData,
    std::string& extraFields, uint8_t& passId)
{
    rapidjson::Document document;
    if (const uint16_t status = Parsed(reply, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* text = Text(document, "userData");
    if (!text)
        return EC_WRONG_DATA;
    std::vector<uint8_t> bytes;
    if (text->GetStringLength() > 0 && !DecodeBase58(*text, bytes))
        return EC_WRONG_DATA;
    const rapidjson::Value* fields = ReplyMember(document, "extraFields");
    const rapidjson::Value* id = ReplyMember(document, "passId");
    std::optional<std::string> fieldsText = fields ? CompactJson(*fields) : std::string();
    if (!fieldsText)
        return EC_WRONG_DATA;
    extraFields = std::move(*fieldsText);
    passId = id && id->IsUint64() ? uint8_t(id->GetUint64()) : 0;
    userData = std::move(bytes);
    return EC_NO_ERROR;
}

uint16_t ReadWalletStatus(const std::vector<uint8_t>& reply, uint16_t& status)
{
    rapidjson::Document document;
    if (const uint16_t parsed = Parsed(reply, document); parsed != EC_NO_ERROR)
        return parsed;
    status = ParseWalletStatus(document);
    return status == WS_incomplete ? EC_WRONG_DATA : EC_NO_ERROR;
}

uint16_t ReadMaxInputs(const std::vector<uint8_t>& reply, uint32_t& maxInputs)
{
    rapidjson::Document document;
    if (const uint16_t status = Parsed(reply, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* value = ReplyMember(document, "MaxInputs");
    // A count that is no whole number is no answer (fractions, texts and negative numbers alike).
    if (!value || !value->IsUint64())
        return EC_WRONG_DATA;
    maxInputs = uint32_t(value->GetUint64());
    return EC_NO_ERROR;
}

uint16_t ReadDeviceId(const std::vector<uint8_t>& reply, std::vector<uint8_t>& id)
{
    rapidjson::Document document;
    if (const uint16_t status = Parsed(reply, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* text = Text(document, "deviceID");
    std::vector<uint8_t> bytes;
    if (!text || !DecodeBase58(*text, bytes))
        return EC_WRONG_DATA;
    id = std::move(bytes);
    return EC_NO_ERROR;
}

uint16_t ReadExchangeTransactionId(const std::vector<uint8_t>& reply, std::string& id)
{
    rapidjson::Document document;
    if (const uint16_t status = Parsed(reply, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* text = Text(document, "exchangeTransactionID");
    if (!text)
        return EC_WRONG_DATA;
    id.assign(text->GetString(), text->GetStringLength());
    return EC_NO_ERROR;
}

} // namespace tamber
