// The core's rate, market and currency-list answers, each kept 120 seconds.
#include "core/Wallet.h"

#include "codec/AssetIds.h"
#include "codec/TextCodecs.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

namespace tamber {

namespace {

// Answers currency-list, fiat-value and market-cap questions from memory where it can, and asks
// the web service otherwise. Three caches, each under its own lock, share one clock and one time
// window, but treat a failed request differently: a list is retried on the next call, a market cap
// only after the window has passed. Codes are put in upper case before they serve as keys, so
// "btc" and "BTC" share an entry. Outdated lists and market caps may still be returned when a
// refresh fails, while outdated fiat values are not.
constexpr int64_t kRatesWindowSecs = 120;
constexpr size_t kMaxCodeLength = 256;

// Yields null when the backend is absent or of another class, so callers must test the result
// before using it.
WebServiceHalvern* RateService(const Wallet& core)
{
    return dynamic_cast<WebServiceHalvern*>(core.BackendService());
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool Fresh(int64_t then, int64_t now)
{
    // The limit is inclusive: a value 120 seconds old is still fresh, one 121 seconds old is not.
    return now - then <= kRatesWindowSecs;
}

// The market block of a record: everything but the fiat map.
void CopyMarketBlock(const cryptoFiatValuesS& from, cryptoFiatValuesS& to)
{
    to.milPercent1h = from.milPercent1h;
    to.milPercent24h = from.milPercent24h;
    to.milPercent7d = from.milPercent7d;
    to.milPercent30d = from.milPercent30d;
    to.milPercentBtc24h = from.milPercentBtc24h;
    to.milTradingVol24h = from.milTradingVol24h;
    to.totalSupply = from.totalSupply;
    to.circulatingSupply = from.circulatingSupply;
    to.milBtcValue = from.milBtcValue;
}

template <class T> void AddOnce(std::vector<T>& list, const T& value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

} // namespace

int64_t Wallet::RatesNow() const
{
    if (ratesClock_)
        return ratesClock_();
    using namespace std::chrono;
    // A steady clock keeps ages right when the system time is changed; its readings are useful
    // only as differences.
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

// The caller must hold supportedLock_, since the map is read and written here without locking. No
// status is returned: callers look in the map afterwards to see whether a list exists.
void Wallet::RefreshSupportedList(int kind)
{
    const int64_t now = RatesNow();
    const auto held = supported_.find(kind);
    if (held != supported_.end() && now - held->second.fetched <= kRatesWindowSecs)
        return;
    WebServiceHalvern* backend = RateService(*this);
    if (!backend)
        return;
    std::vector<std::string> codes;
    if (backend->ExchangeSupportedCurrencies(kind != 0, &codes) != EC_NO_ERROR)
        return; // the older list, if any, stays with its old time
    for (std::string& code : codes)
        code = Upper(std::move(code));
    // The clock is read again so that the window starts when the answer arrived, not when the
    // request began.
    supported_[kind] = { std::move(codes), RatesNow() };
}

uint16_t Wallet::ExchangeSupportedCurrencies(int32_t kind, char* out, uint32_t* length)
{
    if (!length)
        return EC_WRONG_PARAMETER_VALUE;
    // Any nonzero kind, including a negative one, means list 1, so no more than two lists are
    // held.
    const int list = kind == 0 ? 0 : 1;
    std::string text;
    {
        std::lock_guard<std::mutex> lock(supportedLock_);
        RefreshSupportedList(list);
        // After a failed refresh an older list still answers; the error is returned only if no
        // list was ever fetched.
        const auto held = supported_.find(list);
        if (held == supported_.end())
            return EC_SERVICE_NOT_AVAILABLE;
        text = JoinStrings(held->second.codes, ",", true);
    }
    const uint32_t capacity = *length;
    *length = uint32_t(text.size() + 1);
    if (capacity < text.size() + 1)
        return EC_WRONG_LENGTH;
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return EC_NO_ERROR;
}

uint16_t Wallet::ExchangeFiatValue(
    const char* codes, const std::vector<int32_t>& fiats, std::vector<cryptoFiatValuesS>* out)
{
    if (!codes || fiats.empty() || !out)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<std::string> pieces = SplitString(codes, ',', true);
    if (pieces.empty())
        return EC_WRONG_PARAMETER_VALUE;
    {
        // Both lists must be known before values are asked for (an old list will do); they do
        // not filter the codes.
        std::lock_guard<std::mutex> lock(supportedLock_);
        for (int kind : { 0, 1 })
            if (!supported_.count(kind))
                RefreshSupportedList(kind);
        if (!supported_.count(0) || !supported_.count(1))
            return EC_SERVICE_NOT_AVAILABLE;
    }
    out->resize(pieces.size());
    // The maps must start empty even when the caller reuses the vector, because a size of 1
    // further down marks the first value a record receives.
    for (cryptoFiatValuesS& record : *out)
        record.fiatValues.clear();

    using pairKey = std::pair<std::string, int32_t>;
    // Maps each code and fiat pair to the records waiting for it. With "BTC,btc" and one uncached
    // fiat, the pair holds positions 0 and 1 and the code is requested once.
    std::map<pairKey, std::vector<size_t>> missing;
    std::vector<std::string> requestCodes;
    std::vector<int32_t> requestFiats;
    {
        // This lock is released before the web request and taken again afterwards, so a slow
        // service does not block cached answers. Two callers may therefore request the same pair,
        // and the later answer replaces the earlier.
        std::lock_guard<std::mutex> lock(ratesLock_);
        const int64_t now = RatesNow();
        for (size_t i = 0; i < pieces.size(); ++i) {
            pieces[i] = Upper(std::move(pieces[i]));
            for (int32_t fiat : fiats) {
                const pairKey key{ pieces[i], fiat };
                const auto cached = fiatValues_.find(key);
                if (cached != fiatValues_.end() && Fresh(cached->second.fetched, now)) {
                    (*out)[i].fiatValues[FiatTypeE(uint32_t(fiat))] = cached->second.value;
                    if (const auto market = marketFigures_.find(pieces[i]); market != marketFigures_.end())
                        CopyMarketBlock(market->second, (*out)[i]);
                    continue;
                }
                missing[key].push_back(i);
                AddOnce(requestCodes, pieces[i]);
                AddOnce(requestFiats, fiat);
            }
        }
    }
    if (missing.empty())
        return EC_NO_ERROR;

    WebServiceHalvern* backend = RateService(*this);
    if (!backend)
        return EC_SERVICE_NOT_AVAILABLE;
    std::vector<FiatTypeE> fiatTypes;
    for (int32_t fiat : requestFiats)
        fiatTypes.push_back(FiatTypeE(uint32_t(fiat)));
    std::vector<cryptoFiatValuesS> answer;
    if (const uint16_t status = backend->ExchangeFiatValue(requestCodes, fiatTypes, &answer);
        status != EC_NO_ERROR)
        return status;

    std::lock_guard<std::mutex> lock(ratesLock_);
    const int64_t now = RatesNow();
    // Answers are matched to codes by position. A shorter answer or an absent fiat still ends in
    // EC_NO_ERROR, so callers must look in each record's map for gaps.
    for (size_t k = 0; k < requestCodes.size() && k < answer.size(); ++k) {
        for (int32_t fiat : requestFiats) {
            // The request covers every listed code with every listed fiat, which can exceed what
            // was missing. If BTC lacked only USD and ETH lacked EUR, a BTC/EUR value also comes
            // back and is skipped here, leaving the cached one in place.
            const auto noted = missing.find({ requestCodes[k], fiat });
            const auto value = answer[k].fiatValues.find(FiatTypeE(uint32_t(fiat)));
            if (noted == missing.end() || value == answer[k].fiatValues.end())
                continue;
            fiatValues_[noted->first] = { now, value->second };
            for (size_t i : noted->second) {
                (*out)[i].fiatValues[value->first] = value->second;
                // The market block is copied with the record's first value only; a record that
                // already took another fiat from the cache is past size 1 and keeps its block.
                if ((*out)[i].fiatValues.size() == 1) {
                    CopyMarketBlock(answer[k], (*out)[i]);
                    CopyMarketBlock(answer[k], marketFigures_[requestCodes[k]]);
                }
            }
        }
    }
    return EC_NO_ERROR;
}

uint16_t Wallet::ExchangeMarketCap(const char* code, int32_t fiat, uint64_t* out)
{
    const std::string iso = FiatCodeName(FiatTypeE(uint32_t(fiat)));
    if (iso.empty())
        return EC_REFERENCED_DATA_NOT_FOUND;
    // strnlen reads at most 256 characters, so an unterminated text is not followed further. The
    // longest code accepted has 255, and the null test must come first.
    if (!out || !code || strnlen(code, kMaxCodeLength) >= kMaxCodeLength)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string wanted = Upper(code);
    // Held across the request: concurrent callers wait for one request.
    std::lock_guard<std::mutex> lock(marketCapLock_);
    marketCapsS& held = marketCaps_[iso];
    const int64_t now = RatesNow();
    // The tried flag is needed because a steady clock may start near zero: at 50 seconds, an
    // attempt time of 0 would pass for a recent one.
    if (!held.tried || now - held.attempted > kRatesWindowSecs) {
        held.tried = true;
        // Stamped before the request, so a failure also counts as an attempt: for the next 120
        // seconds callers get the older figures, if any, without a new request.
        held.attempted = now;
        if (WebServiceHalvern* backend = RateService(*this)) {
            std::unordered_map<std::string, uint64_t> caps;
            if (backend->ExchangeMarketCap(iso, &caps) == EC_NO_ERROR)
                held.caps = std::move(caps);
        }
    }
    // A code unknown to the service and a service that never answered both end in
    // EC_SERVICE_NOT_AVAILABLE, with out left unwritten.
    const auto found = held.caps.find(wanted);
    if (found == held.caps.end())
        return EC_SERVICE_NOT_AVAILABLE;
    *out = found->second;
    return EC_NO_ERROR;
}

} // namespace tamber
