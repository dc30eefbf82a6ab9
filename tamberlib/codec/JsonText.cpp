#include "codec/JsonText.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <vector>

namespace tamber {

std::string JsonStringContents(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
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
                out += kHex[u >> 4];
                out += kHex[u & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::optional<std::string> CompactJson(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Walked with a stack of the open arrays and objects rather than by recursion, so that no
    // nesting can exhaust the stack. Each event the writer refuses ends the text.
    struct Open {
        const rapidjson::Value* container;
        rapidjson::SizeType next;
    };
    std::vector<Open> open;
    const rapidjson::Value* pending = &value;
    for (;;) {
        if (pending) {
            bool written;
            if (pending->IsObject()) {
                written = writer.StartObject();
                open.push_back({ pending, 0 });
            } else if (pending->IsArray()) {
                written = writer.StartArray();
                open.push_back({ pending, 0 });
            } else {
                written = pending->Accept(writer); // a scalar: nothing below it
            }
            if (!written)
                return std::nullopt;
            pending = nullptr;
        }
        if (open.empty())
            break;
        Open& top = open.back();
        if (top.container->IsObject()) {
            if (top.next == top.container->MemberCount()) {
                if (!writer.EndObject(top.next))
                    return std::nullopt;
                open.pop_back();
                continue;
            }
            const auto& member = *(top.container->MemberBegin() + top.next++);
            if (!writer.Key(member.name.GetString(), member.name.GetStringLength()))
                return std::nullopt;
            pending = &member.value;
        } else {
            if (top.next == top.container->Size()) {
                if (!writer.EndArray(top.next))
                    return std::nullopt;
                open.pop_back();
                continue;
            }
            pending = &(*top.container)[top.next++];
        }
    }
    if (!writer.IsComplete())
        return std::nullopt;
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace tamber
