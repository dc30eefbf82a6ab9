// Network information of wallet types with its 120-second cache, the fresh network information
// that transaction generation waits for, and the address-existence question.

#include "core/AwaitedReply.h"
#include "core/Wallet.h"
#include "web/WebService.h"

#include <tamberlib/StatusWords.h>

namespace tamber {
namespace {

constexpr int64_t kCurrencyInfoLifetime = 120; // seconds

} // namespace

uint16_t Wallet::CurrencyInfo(
    const std::vector<walletTypeE>& types, CurrencyInfoReplyFunction callback, bool fresh, uint8_t flag)
{
    const int64_t now = CacheSeconds();
    CurrencyInfoMap immediate;
    std::vector<walletTypeE> requested;
    {
        std::lock_guard<std::mutex> hold(currencyInfoCache_.lock);
        for (walletTypeE type : types) {
            auto found = currencyInfoCache_.records.find(type);
            if (!fresh && found != currencyInfoCache_.records.end()
                && now - found->second.first <= kCurrencyInfoLifetime)
                immediate[type] = found->second.second;
            else
                requested.push_back(type);
        }
    }
    if (!immediate.empty() && callback)
        callback(EC_NO_ERROR, immediate);

    auto completion = [this, fresh, callback](uint16_t status, const CurrencyInfoMap& records) {
        if (status == EC_NO_ERROR && !fresh) {
            const int64_t answered = CacheSeconds();
            std::lock_guard<std::mutex> hold(currencyInfoCache_.lock);
            for (const auto& [type, record] : records)
                currencyInfoCache_.records[type] = { answered, record };
        }
        if (callback)
            callback(status, records);
    };
    return Providers::CurrencyInfo(requested, completion, fresh, flag != 0);
}

uint16_t Wallet::awaitedCurrencyInfo(walletTypeE type, currencyExtraInfoS* record)
{
    if (record == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    struct answerS {
        bool found = false;
        currencyExtraInfoS record{};
    };
    auto reply = MakeAwaitedReply<answerS>();
    const uint16_t started = CurrencyInfo(
        { type },
        [reply, type](uint16_t status, const CurrencyInfoMap& records) {
            if (reply->done.load(std::memory_order_acquire))
                return; // a reply was taken already
            reply->status = status;
            if (status == EC_NO_ERROR) {
                if (auto found = records.find(type); found != records.end()) {
                    reply->value.found = true;
                    reply->value.record = found->second;
                }
            }
            reply->Finish();
        },
        true, 0);
    if (started != EC_NO_ERROR)
        return started;
    // An answer without the type (its service failed) is no network information.
    if (const uint16_t status = AwaitFoundReply(*reply); status != EC_NO_ERROR)
        return status;
    *record = reply->value.record;
    return EC_NO_ERROR;
}

uint16_t Wallet::AddressExists(walletTypeE type, const char* address, bool* exists)
{
    if (exists == nullptr || address == nullptr || *address == '\0')
        return EC_WRONG_PARAMETER_VALUE;
    WebService* service = FindService(type);
    if (service == nullptr)
        return EC_REFERENCED_DATA_NOT_FOUND;
    return service->AddressExists(type, address, exists);
}

} // namespace tamber
