#include "codec/JsonTextMap.h"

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
    // A NUL byte is never valid JSON text, and the parser would take it for the end of the input
    // and ignore whatever follows.
    if (text.empty() || text.find('\0') != std::string_view::npos)
        return {};
    rapidjson::Document document;
    // Iterative parsing: deep nesting in outside text cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject())
        return {};
    TextMap map;
    // By index: rapidjson's member iterators compare ambiguously under C++20.
    for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i) {
        const auto& member = *(document.MemberBegin() + i);
        std::string name(member.name.GetString(), member.name.GetStringLength());
        const rapidjson::Value& value = member.value;
        if (value.IsString())
            map[std::move(name)] = std::string(value.GetString(), value.GetStringLength());
        else if (!value.IsObject() && !value.IsArray())
            map[std::move(name)] = CompactJson(value);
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
