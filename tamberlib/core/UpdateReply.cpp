#include "core/UpdateReply.h"

#include "codec/JsonBody.h"

#include <ctime>
#include <limits>

namespace tamber {

namespace {

// A member that is an unsigned integer within the field's range; nothing for any other.
template <typename Field> std::optional<Field> Number(const rapidjson::Value& record, const char* name)
{
    const rapidjson::Value* value = JsonMember(record, name);
    if (!value || !value->IsUint64() || value->GetUint64() > std::numeric_limits<Field>::max())
        return std::nullopt;
    return Field(value->GetUint64());
}

void ReadDate(const rapidjson::Value& record, updateReleaseS& release)
{
    const rapidjson::Value* value = JsonMember(record, "date");
    if (!value || !value->IsInt64() || value->GetInt64() < 0)
        return;
    const std::time_t seconds = std::time_t(value->GetInt64());
    std::tm local{};
    if (!localtime_r(&seconds, &local) || local.tm_year + 1900 < 0 || local.tm_year + 1900 > 0xFFFF)
        return;
    release.day = uint8_t(local.tm_mday);
    release.month = uint8_t(local.tm_mon + 1);
    release.year = uint16_t(local.tm_year + 1900);
}

} // namespace

std::optional<updateReleaseS> ReadUpdateReply(const std::vector<char>& body)
{
    rapidjson::Document document;
    if (!ParseJsonBody(body, document))
        return std::nullopt;
    updateReleaseS release;
    if (!document.IsArray() || document.Empty())
        return release;
    release.any = true;
    // The newest release's version is read whole or not at all: a part missing or of another kind
    // would read as 0 and so as a release older than any.
    const rapidjson::Value& newest = document[0];
    const std::optional<uint8_t> major = Number<uint8_t>(newest, "major");
    const std::optional<uint8_t> minor = Number<uint8_t>(newest, "minor");
    const std::optional<uint16_t> revision = Number<uint16_t>(newest, "revision");
    if (!major || !minor || !revision)
        return std::nullopt;
    release.major = *major;
    release.minor = *minor;
    release.revision = *revision;
    ReadDate(newest, release);
    release.path = JsonString(newest, "path").value_or("");
    for (const rapidjson::Value& record : document.GetArray())
        if (std::optional<std::string> notes = JsonString(record, "releaseNotesHtml"))
            release.notes += *notes + "\r\n";
    return release;
}

} // namespace tamber
