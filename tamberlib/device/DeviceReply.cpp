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
