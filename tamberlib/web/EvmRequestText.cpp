#include "web/EvmRequestText.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace tamber {

std::string UrlPart(std::string_view text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        bool unreserved = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')
            || b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kDigits[b >> 4];
            out += kDigits[b & 15];
        }
    }
    return out;
}

std::string JsonString(std::string_view text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.data(), rapidjson::SizeType(text.size()));
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string WithoutHexPrefix(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '0' && text[1] == 'x')
        text.remove_prefix(2);
    return std::string(text);
}

std::string WithHexPrefix(std::string_view text)
{
    return "0x" + WithoutHexPrefix(text);
}

} // namespace tamber
