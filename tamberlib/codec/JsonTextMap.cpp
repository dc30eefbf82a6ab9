#include "codec/JsonTextMap.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace tamber {

namespace {

// The JSON text of a number, boolean or null.
std::string ScalarJson(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

void AppendJsonString(std::string& out, const std::string& text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 0xF];
            } else {
                out += c;
            }
        }
    }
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
            map[std::move(name)] = ScalarJson(value);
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
