#include "device/BackupReply.h"

#include "codec/DigestBits.h"
#include "codec/HashByAlgorithm.h"
#include "device/DeviceReply.h"

#include <tamberlib/StatusWords.h>

#include <cmath>
#include <cstring>

namespace tamber {

namespace {

constexpr size_t kLengthField = 4;
constexpr size_t kCheckValue = 4;

} // namespace

size_t HostBackupImageLength(const std::vector<uint8_t>& reply)
{
    if (reply.size() < kLengthField + kCheckValue)
        return 0;
    const uint8_t* p = reply.data();
    const size_t length = digestbits::LoadLe32(p);
    if (length > reply.size() - kLengthField - kCheckValue)
        return 0;
    uint8_t digest[32];
    if (!HashByAlgorithm(HASH_SHA2_256, p + kLengthField, length, digest, sizeof digest)
        || !HashByAlgorithm(HASH_SHA2_256, digest, sizeof digest, digest, sizeof digest))
        return 0;
    if (std::memcmp(digest, p + kLengthField + length, kCheckValue) != 0)
        return 0;
    return kLengthField + length + kCheckValue;
}

uint16_t ReadEraseResults(const std::vector<uint8_t>& reply, std::vector<eraseResultS>& results)
{
    rapidjson::Document document;
    if (!ParseDeviceReply(reply, document))
        return EC_WRONG_CHECKSUM;
    if (!document.IsArray())
        return EC_WRONG_DATA;
    results.clear();
    for (const auto& element : document.GetArray()) {
        if (!element.IsObject())
            continue;
        const rapidjson::Value* name = ReplyMember(element, "name");
        const rapidjson::Value* status = ReplyMember(element, "status");
        if (!name || !name->IsString() || !status)
            continue;
        uint64_t number;
        if (status->IsUint64())
            number = status->GetUint64();
        else if (status->IsInt64())
            number = uint64_t(status->GetInt64());
        else if (status->IsDouble() && std::fabs(status->GetDouble()) < 9.0e18)
            number = uint64_t(int64_t(status->GetDouble()));
        else
            continue;
        results.push_back({ std::string(name->GetString(), name->GetStringLength()), uint8_t(number) });
    }
    return EC_NO_ERROR;
}

} // namespace tamber
