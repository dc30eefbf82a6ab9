#include "device/DeviceReply.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

bool ParseDeviceReply(const std::vector<uint8_t>& data, rapidjson::Document& document)
{
    static constexpr uint8_t kMark[3] = { 0xEF, 0xBB, 0xBF };
    size_t start = 0;
    while (start < 3 && start < data.size() && data[start] == kMark[start])
        ++start;
    const auto* text = reinterpret_cast<const char*>(data.data()) + start;
    document.Parse(text, data.size() - start);
    return !document.HasParseError();
}

const rapidjson::Value* ReplyMember(const rapidjson::Value& root, const char* name)
{
    if (!root.IsObject())
        return nullptr;
    auto member = root.FindMember(name);
    return member == root.MemberEnd() ? nullptr : &member->value;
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
