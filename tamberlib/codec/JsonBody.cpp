#include "codec/JsonBody.h"

#include "codec/JsonRead.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace tamber {

bool ParseJsonBody(const char* data, size_t length, rapidjson::Document& document)
{
    return ReadJson(WithoutByteOrderMark(std::string_view(data, length)), document).Ok();
}

bool ParseJsonBody(const std::vector<char>& body, rapidjson::Document& document)
{
    return ParseJsonBody(body.data(), body.size(), document);
}

bool ParseJsonBody(const std::vector<uint8_t>& body, rapidjson::Document& document)
{
    return ParseJsonBody(reinterpret_cast<const char*>(body.data()), body.size(), document);
}

const rapidjson::Value* JsonMember(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
        return nullptr;
    auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

std::optional<std::string> JsonString(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = JsonMember(object, name);
    if (!value || !value->IsString())
        return std::nullopt;
    return std::string(value->GetString(), value->GetStringLength());
}

std::string JsonQuoted(std::string_view text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.data(), rapidjson::SizeType(text.size()));
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace tamber
