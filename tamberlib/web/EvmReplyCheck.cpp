#include "web/EvmReplyCheck.h"

#include "codec/JsonBody.h"
#include "web/ReplyJson.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

EvmReplyVerdict CheckEvmReply(
    const char* body, std::size_t length, int32_t verifyError, rapidjson::Document& doc)
{
    if (verifyError != 0) {
        doc.SetNull();
        return { EC_SECURED_TRANSMISSION_NOT_SUPPORTED, false };
    }
    if (!ParseReplyJson(std::string_view(body, length), doc))
        return { EC_WRONG_CHECKSUM, false };
    if (doc.IsArray())
        return { EC_NO_ERROR, false };
    if (!doc.IsObject() || !doc.HasMember("result"))
        return { EC_WRONG_CHECKSUM, false };
    auto status = StringMember(doc, "status");
    auto message = StringMember(doc, "message");
    if (status && message && *status == "0" && *message == "NOTOK") {
        auto result = StringMember(doc, "result");
        if (result && *result == "Invalid API Key")
            return { EC_COMMAND_NOT_ALLOWED, false };
        return { 0, true };
    }
    return { EC_NO_ERROR, false };
}

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

std::optional<uint256_t> ReadAmount(std::string_view text)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::string_view digits = text.substr(2);
        if (digits.size() > 64)
            return std::nullopt;
        for (char c : digits)
            if (!IsHexDigit(c))
                return std::nullopt;
        return uint256_t(std::string("0x") + std::string(digits));
    }
    if (text.empty() || text.size() > 78)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    uint256_t value(text);
    // 78 digits can exceed 2^256; such a number is no amount.
    if (text.size() == 78 && value.str(10, 78) != text)
        return std::nullopt;
    return value;
}

std::optional<uint64_t> ReadLeadingDecimal(std::string_view text)
{
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return std::nullopt;
    // Beyond 64 bits the value stays at the largest one instead of wrapping around.
    return LeadingDecimal(text);
}

} // namespace tamber
