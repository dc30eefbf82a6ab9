// Exchange offers and transactions of the core: the exchange-details cache, the registration of
// an exchange, the check of a partner's signed payload and the partners' currency ids.

#include "core/Wallet.h"

#include "codec/TextCodecs.h"
#include "currency/ExchangeVerification.h"
#include "web/ExchangeReplies.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>

namespace tamber {

namespace {

// Finds the offers of exchange partners for pairs of currencies and passes the steps of an
// exchange on to the backend. ExchangeDetails is the core: it decides under exchangeCacheLock_
// which pairs need a request, asks without the lock and then reads the offers back from
// exchangeCache_; with an exchangeId it hands the answer over directly instead. The lock guards
// both the cache and the clock that SetExchangeClock may replace. Lists and texts go into caller
// buffers whose length comes in as capacity and goes out as the size needed.
constexpr int64_t kExchangeCacheSecs = 120;

// The upper-cased codes of a comma-separated list, blanks trimmed, empty pieces left out.
std::vector<std::string> CurrencyCodes(const char* text, bool upper)
{
    std::vector<std::string> codes;
    for (std::string& code : SplitString(text, ',', true)) {
        if (code.empty())
            continue;
        if (upper)
            std::transform(code.begin(), code.end(), code.begin(),
                [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
        codes.push_back(std::move(code));
    }
    return codes;
}

void AddOnce(std::vector<std::string>& list, const std::string& code)
{
    if (std::find(list.begin(), list.end(), code) == list.end())
        list.push_back(code);
}

pairExchangeDetailS PairRecord(const std::string& from, const std::string& to, const exchangeDetailsS& record)
{
    pairExchangeDetailS pair;
    pair.fromCurrency = from;
    pair.toCurrency = to;
    pair.fromAmount = record.fromAmount;
    pair.toAmount = record.toAmount;
    pair.minAmountFrom = record.minAmountFrom;
    pair.maxAmountFrom = record.maxAmountFrom;
    pair.exchangeId = record.exchangeId;
    pair.nameOrOfferId = record.nameOrOfferId;
    pair.validUntil = record.validUntil;
    pair.txType = record.txType;
    pair.signatureType = record.signatureType;
    return pair;
}

// A cached list that may answer without a request.
bool Reusable(
    const std::vector<exchangeDetailsS>& list, int64_t now, const uint256_t& fromAmount, int32_t txType)
{
    // The list must not be empty, since front() has no value then; ExchangeDetails sorts out empty
    // lists first.
    int64_t oldest = list.front().validUntil;
    bool typeFound = false;
    for (const exchangeDetailsS& record : list) {
        if (record.fromAmount != fromAmount)
            return false;
        oldest = std::min(oldest, record.validUntil);
        typeFound = typeFound || record.txType == txType;
    }
    // The record with the earliest validUntil decides for the whole list. With now at 1000, an
    // earliest value of 880 gives 120 and the list is reused; 879 gives 121 and the pair is
    // requested again.
    return typeFound && now - oldest <= kExchangeCacheSecs;
}

// A text into the caller's buffer without a NUL; *length: capacity in, text length out.
template <typename Length> uint16_t CopyTextOut(const std::string& text, char* out, Length* length)
{
    // The capacity is read before the needed length overwrites it. A 5-character text with
    // capacity 3 leaves 5 in *length, returns EC_WRONG_LENGTH and copies nothing, so the caller
    // can retry with a larger buffer.
    const Length capacity = *length;
    *length = static_cast<Length>(text.size());
    if (capacity < text.size())
        return EC_WRONG_LENGTH;
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    std::memcpy(out, text.data(), text.size());
    return EC_NO_ERROR;
}

} // namespace

// Backend and cache get the same clock, so that the two agree on the time. The backend takes its
// copy first, because the move below gives the function away. An empty function brings ExchangeNow
// back to the system time.
void Wallet::SetExchangeClock(std::function<int64_t()> clock)
{
    if (auto* backend = dynamic_cast<WebServiceHalvern*>(BackendService()))
        backend->SetExchangeClock(clock);
    std::lock_guard lock(exchangeCacheLock_);
    exchangeClock_ = std::move(clock);
}

// The clock is called with exchangeCacheLock_ held, so it must not call back into a method that
// takes this lock.
int64_t Wallet::ExchangeNow()
{
    std::lock_guard lock(exchangeCacheLock_);
    return exchangeClock_ ? exchangeClock_() : static_cast<int64_t>(std::time(nullptr));
}

// With exchangeId 0 the offers come from the cache after missing or old pairs have been requested;
// with another id they come straight from the backend's answer, and the cache stays as it is.
uint16_t Wallet::ExchangeDetails(const char* fromCurrencies, const char* toCurrencies,
    const uint256_t& fromAmount, int32_t txType, uint64_t exchangeId, uint8_t offer, pairExchangeDetailS* out,
    uint32_t* count)
{
    if (!fromCurrencies || !toCurrencies || !count)
        return EC_WRONG_PARAMETER_VALUE;
    const std::vector<std::string> allFrom = CurrencyCodes(fromCurrencies, true);
    const std::vector<std::string> allTo = CurrencyCodes(toCurrencies, true);
    if (allFrom.empty() || allTo.empty())
        return EC_WRONG_PARAMETER_VALUE;
    auto* backend = dynamic_cast<WebServiceHalvern*>(BackendService());
    if (!backend)
        return EC_REFERENCED_DATA_NOT_FOUND;

    // Read before the lock below is taken, because ExchangeNow takes the same one.
    const int64_t now = ExchangeNow();
    // The request names two lists, not pairs. If just A to X and B to Y are missing, fetchFrom is
    // A, B and fetchTo is X, Y, which also covers A to Y and B to X.
    std::vector<std::string> fetchFrom, fetchTo;
    {
        std::lock_guard lock(exchangeCacheLock_);
        for (const std::string& f : allFrom) {
            const auto cached = exchangeCache_.find(f);
            if (cached == exchangeCache_.end()) {
                AddOnce(fetchFrom, f);
                for (const std::string& t : allTo)
                    AddOnce(fetchTo, t);
                continue;
            }
            for (const std::string& t : allTo) {
                const auto list = cached->second.find(t);
                if (list != cached->second.end()) {
                    if (list->second.empty())
                        continue; // the backend had nothing for the pair
                    // Cached offers were fetched without an exchangeId, so they do not answer for
                    // a given one.
                    if (exchangeId == 0 && Reusable(list->second, now, fromAmount, txType))
                        continue;
                }
                AddOnce(fetchFrom, f);
                AddOnce(fetchTo, t);
            }
        }
    }

    // A single pair with an exchangeId is requested even if the cache holds an empty list for it,
    // since that mark comes from a request without an id.
    const bool onePair = allFrom.size() == 1 && allTo.size() == 1 && exchangeId != 0;
    const std::vector<std::string>& requestFrom = onePair ? allFrom : fetchFrom;
    const std::vector<std::string>& requestTo = onePair ? allTo : fetchTo;
    uint16_t status = EC_NO_ERROR;
    std::vector<pairExchangeDetailS> records;
    if (!requestFrom.empty() && !requestTo.empty()) {
        ExchangeDetailsMap answer;
        status = backend->ExchangeDetails(
            requestFrom, requestTo, fromAmount, txType, exchangeId, offer != 0, &answer);
        // An unfinished answer is still used: what has arrived is returned, and its status reaches
        // the caller at the end. Other failures return before *count changes.
        if (status != EC_NO_ERROR && status != EC_PREVIOUS_COMMAND_NOT_COMPLETED)
            return status;
        std::lock_guard lock(exchangeCacheLock_);
        if (exchangeId != 0) {
            // In key order, so that the same answer always gives the same list.
            const std::map<std::string, std::unordered_map<std::string, std::vector<exchangeDetailsS>>>
                sorted(answer.begin(), answer.end());
            for (const auto& [f, targets] : sorted) {
                const std::map<std::string, std::vector<exchangeDetailsS>> sortedTargets(
                    targets.begin(), targets.end());
                for (const auto& [t, list] : sortedTargets)
                    for (const exchangeDetailsS& record : list)
                        records.push_back(PairRecord(f, t, record));
            }
        } else {
            for (auto& [f, targets] : answer)
                for (auto& [t, list] : targets)
                    exchangeCache_[f][t] = std::move(list);
            // After a complete answer, pairs without offers get an empty list, which the check
            // above then skips; try_emplace leaves existing lists alone. An unfinished answer does
            // not prove that a pair has no offers, so nothing is marked then.
            if (status == EC_NO_ERROR)
                for (const std::string& f : allFrom)
                    for (const std::string& t : allTo)
                        exchangeCache_[f].try_emplace(t);
        }
    }
    if (exchangeId == 0) {
        std::lock_guard lock(exchangeCacheLock_);
        for (const std::string& f : allFrom) {
            const auto cached = exchangeCache_.find(f);
            if (cached == exchangeCache_.end())
                continue;
            for (const std::string& t : allTo) {
                const auto list = cached->second.find(t);
                if (list == cached->second.end())
                    continue;
                for (const exchangeDetailsS& record : list->second)
                    records.push_back(PairRecord(f, t, record));
            }
        }
    }

    // Three records with *count at 2 leave 3 in *count, return EC_WRONG_LENGTH and write nothing
    // to out.
    const uint32_t capacity = *count;
    *count = static_cast<uint32_t>(records.size());
    if (capacity < records.size())
        return EC_WRONG_LENGTH;
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    std::copy(records.begin(), records.end(), out);
    return status;
}

// An exchangeId or amount of 0 is refused. fromAddress may be null and becomes empty text;
// toExtraId, the refund fields and offerId are handed on as they came, null included.
uint16_t Wallet::CreateExchangeTransaction(uint64_t exchangeId, const char* fromCurrency,
    const char* toCurrency, const uint256_t& fromAmount, const char* fromAddress, const char* address,
    const char* toExtraId, const char* refundAddress, const char* refundExtraId, const char* offerId,
    const uint256_t& sigDestMultiplier, exchangeTransactionS* record)
{
    if (exchangeId == 0 || !fromCurrency || !toCurrency || fromAmount == uint256_t(0) || !address || !record)
        return EC_WRONG_PARAMETER_VALUE;
    auto* backend = dynamic_cast<WebServiceHalvern*>(BackendService());
    if (!backend)
        return EC_REFERENCED_DATA_NOT_FOUND;
    return backend->CreateExchangeTransaction(exchangeId, fromCurrency, toCurrency, fromAmount,
        fromAddress ? fromAddress : "", address, toExtraId, refundAddress, refundExtraId, offerId,
        sigDestMultiplier, record);
}

// A length query needs a real buffer here, because out is tested first; a capacity that is too
// small then yields the length. When verification fails, *length keeps the caller's value.
uint16_t Wallet::DecodeExchangeInfo(
    const exchangeSigInfoS& info, const uint256_t& value, char* out, uint64_t* length)
{
    if (!out || !length)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<std::string> texts;
    // A payload that does not verify must not read as a checked one with nothing in it.
    if (!VerifyExchangeInfo(&info, value, &texts))
        return EC_INVALID_SIGNATURE;
    return CopyTextOut(JoinStrings(texts, ";;", false), out, length);
}

// The codes go to the backend without the upper-casing of ExchangeDetails. The buffer is looked at
// after the answer, so a length query costs a request of its own.
uint16_t Wallet::ExchangeCurrencyID(uint64_t exchangeId, const char* currencies, char* out, uint32_t* length)
{
    if (exchangeId == 0 || !currencies || !length)
        return EC_WRONG_PARAMETER_VALUE;
    auto* backend = dynamic_cast<WebServiceHalvern*>(BackendService());
    if (!backend)
        return EC_REFERENCED_DATA_NOT_FOUND;
    std::vector<std::string> ids;
    const uint16_t status = backend->ExchangeCurrencyID(exchangeId, SplitString(currencies, ',', true), &ids);
    if (status != EC_NO_ERROR)
        return status;
    return CopyTextOut(JoinStrings(ids, ",", true), out, length);
}

uint16_t Wallet::ExchangeTransactionSent(uint64_t bundleHash)
{
    auto* backend = dynamic_cast<WebServiceHalvern*>(BackendService());
    return backend ? backend->ExchangeTransactionSent(bundleHash) : uint16_t(EC_REFERENCED_DATA_NOT_FOUND);
}

// Without the backend the reply function is not called; the returned status is the caller's sign
// of that.
uint16_t Wallet::MetaTransactions(const std::string& currency, const std::vector<std::string>& addresses,
    std::function<void(uint16_t, const std::vector<metaTransactionDetailS>&)> reply)
{
    auto* backend = dynamic_cast<WebServiceHalvern*>(BackendService());
    return backend ? backend->MetaTransactions(currency, addresses, {}, std::move(reply))
                   : uint16_t(EC_REFERENCED_DATA_NOT_FOUND);
}

} // namespace tamber
