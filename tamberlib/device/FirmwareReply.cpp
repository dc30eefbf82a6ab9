#include "device/FirmwareReply.h"

#include "device/DeviceReply.h"

#include <cctype>
#include <limits>
#include <optional>
#include <string>

namespace tamber {

namespace {

// The parts of a text split at every separator, each read with LeadingInteger; missing parts 0.
std::vector<int32_t> IntegerParts(std::string_view text, char separator, size_t count)
{
    std::vector<int32_t> parts(count, 0);
    size_t index = 0;
    size_t start = 0;
    while (index < count) {
        const size_t end = text.find(separator, start);
        parts[index++]
            = LeadingInteger(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return parts;
}

std::optional<std::string_view> TextMember(const rapidjson::Value& root, const char* name)
{
    const rapidjson::Value* value = ReplyMember(root, name);
    if (!value || !value->IsString())
        return std::nullopt;
    return std::string_view(value->GetString(), value->GetStringLength());
}

} // namespace

int32_t LeadingInteger(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    bool digits = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        digits = true;
        value = value * 10 + (text[i] - '0');
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return 0;
    }
    if (!digits)
        return 0;
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return 0;
    return int32_t(value);
}

bool ReadFirmwareReply(const std::vector<uint8_t>& data, firmwareVersionS& record, uint32_t& protocolVersion)
{
    rapidjson::Document document;
    if (!ParseDeviceReply(data, document))
        return false;
    const auto major = IntegerMember(document, "major");
    const auto minor = IntegerMember(document, "minor");
    const auto revision = IntegerMember(document, "revision");
    const auto type = TextMember(document, "type");
    const auto protoVer = TextMember(document, "protoVer");
    const auto date = TextMember(document, "date");
    if (!major || !minor || !revision || !type || !protoVer || !date)
        return false;

    firmwareVersionS read;
    read.major = uint8_t(*major);
    read.minor = uint8_t(*minor);
    read.revision = uint16_t(*revision);
    const std::vector<int32_t> dateParts = IntegerParts(*date, '-', 3);
    read.year = uint16_t(dateParts[0]);
    read.month = uint8_t(dateParts[1]);
    read.day = uint8_t(dateParts[2]);
    read.viewOnly = false;
    const std::vector<int32_t> version = IntegerParts(*protoVer, '.', 2);
    record = read;
    protocolVersion = uint32_t(uint8_t(version[0])) * 100 + uint8_t(version[1]);
    return true;
}

availableSpaceS ReadSpaceReply(const std::vector<uint8_t>& data)
{
    rapidjson::Document document;
    if (!ParseDeviceReply(data, document))
        return {};
    const rapidjson::Value* free = ReplyMember(document, "free");
    const rapidjson::Value* complete = ReplyMember(document, "complete");
    if (!free || !complete || !free->IsUint64() || !complete->IsUint64())
        return {};
    return { free->GetUint64(), complete->GetUint64() };
}

} // namespace tamber
