#include "device/DeviceReply.h"

#include "codec/JsonBody.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

bool ParseDeviceReply(const std::vector<uint8_t>& data, rapidjson::Document& document)
{
    return ParseJsonBody(data, document);
}

const rapidjson::Value* ReplyMember(const rapidjson::Value& root, const char* name)
{
    return JsonMember(root, name);
}

std::optional<uint64_t> IntegerMember(const rapidjson::Value& root, const char* name)
{
    const rapidjson::Value* value = ReplyMember(root, name);
    if (!value)
        return std::nullopt;
    if (value->IsUint64())
        return value->GetUint64();
    if (value->IsInt64())
        return uint64_t(value->GetInt64());
    return std::nullopt;
}

uint16_t ReplyTextList(const std::vector<uint8_t>& data, const char* name, std::vector<std::string>& texts)
{
    rapidjson::Document document;
    if (!ParseDeviceReply(data, document))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* list = ReplyMember(document, name);
    if (!list || !list->IsArray())
        return EC_WRONG_DATA;
    for (const auto& element : list->GetArray())
        if (element.IsString())
            texts.emplace_back(element.GetString(), element.GetStringLength());
    return EC_NO_ERROR;
}

} // namespace tamber
