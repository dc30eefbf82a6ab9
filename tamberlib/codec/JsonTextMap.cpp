#include "codec/JsonTextMap.h"

#include "codec/JsonRead.h"
#include "codec/JsonText.h"

#include <rapidjson/document.h>

namespace tamber {

namespace {

void AppendJsonString(std::string& out, const std::string& text)
{
    out += '"';
    out += JsonStringContents(text);
    out += '"';
}

} // namespace

TextMap JsonTextToStringMap(std::string_view text)
{
    rapidjson::Document document;
    if (!ReadJson(WithoutByteOrderMark(text), document) || !document.IsObject())
        return {};
    TextMap map;
    // By index: rapidjson's member iterators compare ambiguously under C++20.
    for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i) {
        const auto& member = *(document.MemberBegin() + i);
        std::string name(member.name.GetString(), member.name.GetStringLength());
        const rapidjson::Value& value = member.value;
        if (value.IsString()) {
            map[std::move(name)] = std::string(value.GetString(), value.GetStringLength());
        } else if (!value.IsObject() && !value.IsArray()) {
            std::optional<std::string> written = CompactJson(value);
            if (!written)
                return {};
            map[std::move(name)] = std::move(*written);
        }
    }
    return map;
}

std::string StringMapToJsonText(const TextMap& map)
{
    if (map.empty())
        return {};
    std::string out = "{ ";
    for (const auto& [key, value] : map) {
        AppendJsonString(out, key);
        out += ": ";
        AppendJsonString(out, value);
        out += ", ";
    }
    out.replace(out.size() - 2, 2, " }");
    return out;
}

} // namespace tamber
