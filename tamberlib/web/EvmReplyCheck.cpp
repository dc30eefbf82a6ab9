/*
 * Sorts an explorer or node reply into a final status or a wish to send again: the certificate
 * result comes first, then the JSON root, then the explorer's refusal members.
 */
#include "web/EvmReplyCheck.h"

#include "codec/JsonBody.h"
#include "web/ReplyJson.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

EvmReplyVerdict CheckEvmReply(
    const char* body, std::size_t length, int32_t verifyError, rapidjson::Document& doc)
{
    if (verifyError != 0) {
        // A document reused from an earlier call must not keep its old content, or a caller could
        // read that as this reply.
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
        // The 0 is no status word; a caller has to look at repeat before status.
        return { 0, true };
    }
    return { EC_NO_ERROR, false };
}

std::optional<uint64_t> ReadLeadingDecimal(std::string_view text)
{
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return std::nullopt;
    // Beyond 64 bits the value stays at the largest one instead of wrapping around.
    return LeadingDecimal(text);
}

} // namespace tamber
