#include "device/DeviceDataReply.h"

#include "codec/DeviceTypeIds.h"
#include "device/DeviceReply.h"
#include "device/RequestText.h"

#include <tamberlib/StatusWords.h>

#include <limits>

namespace tamber {

namespace {

struct DeviceDataKind {
    uint8_t code;
    char id[9];
};

constexpr DeviceDataKind kDeviceDataKinds[] = { { 0, "CERT0000" } };

// The kind code that CertificateType gives for a kind the device names but the table has not.
constexpr uint8_t kUnknownKind = 1;

bool ReadId(const rapidjson::Value& value, uint32_t& id)
{
    if (!value.IsUint64() || value.GetUint64() > std::numeric_limits<uint32_t>::max())
        return false;
    id = uint32_t(value.GetUint64());
    return true;
}

} // namespace

const char* DeviceDataKindId(uint8_t kind)
{
    for (const DeviceDataKind& row : kDeviceDataKinds)
        if (row.code == kind)
            return row.id;
    return nullptr;
}

uint16_t ReadDeviceDataId(const std::vector<uint8_t>& reply, uint32_t& id)
{
    rapidjson::Document document;
    if (!ParseDeviceReply(reply, document))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* value = ReplyMember(document, "ID");
    return value && ReadId(*value, id) ? EC_NO_ERROR : EC_WRONG_DATA;
}

uint16_t ReadDeviceDataList(const std::vector<uint8_t>& reply, std::vector<deviceDataItemS>& items)
{
    rapidjson::Document document;
    if (!ParseDeviceReply(reply, document))
        return EC_WRONG_CHECKSUM;
    if (!document.IsArray())
        return EC_WRONG_DATA;
    items.clear();
    for (const auto& element : document.GetArray()) {
        const rapidjson::Value* id = ReplyMember(element, "ID");
        const rapidjson::Value* type = ReplyMember(element, "type");
        const rapidjson::Value* data = ReplyMember(element, "data");
        deviceDataItemS item;
        if (!id || !type || !data || !ReadId(*id, item.id) || !type->IsString())
            return EC_WRONG_DATA;
        const uint8_t kind = CertificateType(std::string(type->GetString(), type->GetStringLength()));
        if (kind == kUnknownKind)
            continue;
        item.type = kind;
        const std::optional<std::string> text = CompactJson(*data);
        if (!text)
            return EC_WRONG_DATA;
        item.data.assign(text->begin(), text->end());
        items.push_back(std::move(item));
    }
    return EC_NO_ERROR;
}

} // namespace tamber
