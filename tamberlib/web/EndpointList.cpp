#include "web/EndpointList.h"

#include "codec/AssetIds.h"
#include "codec/BackendSignature.h"
#include "codec/JsonBody.h"
#include "web/BackendError.h"
#include "web/ReplyJson.h"

#include <tamberlib/StatusWords.h>

#include <rapidjson/document.h>

#include <string>

namespace tamber {

namespace {

bool HasSettingMembers(const rapidjson::Value& info)
{
    return JsonMember(info, "url") && JsonMember(info, "providerName") && JsonMember(info, "apiKey");
}

// Fills one side and appends its three texts to the signed message.
void ReadSide(const rapidjson::Value& info, optWebServiceSettingS& side, std::string& message)
{
    struct fieldS {
        const char* name;
        std::optional<std::string> optWebServiceSettingS::*member;
    };
    static constexpr fieldS kFields[] = {
        { "url", &optWebServiceSettingS::url },
        { "providerName", &optWebServiceSettingS::providerName },
        { "apiKey", &optWebServiceSettingS::apiKey },
    };
    for (const fieldS& field : kFields) {
        const rapidjson::Value& value = info[field.name];
        if (value.IsString()) {
            std::string text(value.GetString(), value.GetStringLength());
            message += text;
            side.*field.member = std::move(text);
        } else {
            message += "null";
        }
    }
}

} // namespace

uint16_t ReadEndpointList(int32_t verifyError, std::string_view body,
    const uint8_t (&publicKey)[kCompressedKeySize], EndpointListMap& out)
{
    out.clear();
    if (verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    rapidjson::Document document;
    if (!ParseReplyJson(body, document))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* errorCode = JsonMember(document, "errorCode");
    const rapidjson::Value* list = JsonMember(document, "responseBody");
    if (!errorCode || !list)
        return EC_WRONG_CHECKSUM;
    if (errorCode->IsInt64())
        return mapBackendError(errorCode->GetInt64());
    if (errorCode->IsUint64()) // an integer beyond the signed range is no code we know
        return EC_WRONG_CHECKSUM;
    if (!list->IsArray())
        return EC_WRONG_CHECKSUM;

    for (const rapidjson::Value& entry : list->GetArray()) {
        auto member = [&entry](const char* name) { return JsonMember(entry, name); };
        const rapidjson::Value* currency = member("currency");
        const rapidjson::Value* endpointType = member("endpointType");
        const rapidjson::Value* explorerInfo = member("explorerInfo");
        const rapidjson::Value* rpcInfo = member("rpcInfo");
        const rapidjson::Value* signature = member("signature");
        if (!currency || !currency->IsString() || !endpointType || !endpointType->IsNumber() || !explorerInfo
            || !HasSettingMembers(*explorerInfo) || !rpcInfo || !HasSettingMembers(*rpcInfo) || !signature
            || !signature->IsString())
            continue;
        // Only an integer endpoint type has a defined place in the signed message.
        if (!endpointType->IsInt64())
            continue;
        const std::string currencyText(currency->GetString(), currency->GetStringLength());
        walletTypeE type = WT_err_walletType;
        if (!ParseAssetId(currencyText, &type, nullptr, nullptr))
            continue;

        std::string message = currencyText + std::to_string(endpointType->GetInt64());
        std::pair<optWebServiceSettingS, optWebServiceSettingS> sides;
        ReadSide(*explorerInfo, sides.first, message);
        ReadSide(*rpcInfo, sides.second, message);
        if (!VerifyBackendSignature(
                message, std::string_view(signature->GetString(), signature->GetStringLength()), publicKey))
            continue;
        out[type] = std::move(sides);
    }
    return EC_NO_ERROR;
}

} // namespace tamber
