#include "device/SigningRequest.h"

#include "codec/DeviceTypeIds.h"
#include "codec/TextCodecs.h"
#include "device/BinaryBlobs.h"
#include "device/DeviceReply.h"
#include "device/WalletTypeIds.h"

#include <tamberlib/SignDataType.h>
#include <tamberlib/StatusWords.h>

#include <cstring>
#include <limits>

namespace tamber {

std::string MultiplierJson(const uint256_t& multiplier)
{
    const std::string digits = multiplier.str(10);
    if (multiplier > uint256_t(std::numeric_limits<uint64_t>::max()))
        return '"' + digits + '"';
    return digits;
}

std::string TickerText(const char* ticker)
{
    if (!ticker)
        return {};
    const size_t length = strnlen(ticker, 8);
    return Base58Encode(reinterpret_cast<const uint8_t*>(ticker), length, 0);
}

const char* SignatureTypeId(uint8_t signatureType)
{
    switch (signatureType) {
    case SDT_Eip712:
        return "SDTEi712";
    case SDT_BtcPKH:
        return "SDTBTPKH";
    case SDT_BtcPSH:
        return "SDTBTPSH";
    case SDT_BtcWPKH:
        return "SDTBWPKH";
    case SDT_CardanoShelley:
        return "SDTCSHEL";
    case SDT_CardanoStaking:
        return "SDTCSTAK";
    case SDT_CardanoNoStaking:
        return "SDTCNOST";
    default:
        return "SDTDefau";
    }
}

std::string ExchangeSignatureBlock(const exchangeSigInfoS* exchange)
{
    if (!exchange || exchange->sigType == EST_unknown)
        return {};
    const std::vector<uint8_t> signature(std::begin(exchange->sigData), std::end(exchange->sigData));
    std::string block = ", \"exchangeSigInfo\": { \"sigType\": \"";
    block += ExchangeSignatureId(exchange->sigType);
    block += "\", \"sigData\": \"";
    block += Base32Encode(signature);
    block += "\", \"sigDestType\": \"";
    block += walletTypeName(int32_t(exchange->sigDestType));
    block += "\", \"sigDestMultiplier\": ";
    block += MultiplierJson(exchange->sigDestMultiplier);
    block += " }";
    return block;
}

uint16_t ReadSignedReply(const std::vector<uint8_t>& reply, bool binaryProtocol, std::vector<uint8_t>& out)
{
    if (binaryProtocol) {
        BinaryItems items = ParseBinaryBlobs(reply);
        auto item = items.find(0);
        if (item == items.end())
            return EC_WRONG_DATA;
        out = std::move(item->second);
        return EC_NO_ERROR;
    }
    rapidjson::Document document;
    if (!ParseDeviceReply(reply, document))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* signedData = ReplyMember(document, "signedData");
    if (!signedData || !signedData->IsString() || signedData->GetStringLength() == 0)
        return EC_WRONG_DATA;
    std::vector<uint8_t> bytes;
    if (!Base58Decode(std::string_view(signedData->GetString(), signedData->GetStringLength()), bytes, 0))
        return EC_WRONG_DATA;
    out = std::move(bytes);
    return EC_NO_ERROR;
}

} // namespace tamber
