// The exchange operations of the backend client: partners, conversions and offers, registering an
// exchange, the deposit notice, the partners' currency ids and the exchange records of addresses.

#include "web/WebServiceHalvern.h"

#include "codec/DeviceTypeIds.h"
#include "codec/JsonText.h"
#include "codec/TextCodecs.h"
#include "web/ExchangeReplies.h"

#include <tamberlib/StatusWords.h>

#include <ctime>
#include <optional>

namespace tamber {

namespace {

// Builds the JSON bodies of the exchange requests by hand, posts them to the backend and leaves
// the answers to separate reader functions. Creating an exchange and reporting its deposit belong
// together: a successful create stores the returned bundle in exchangeBundles_ under its hash, and
// the later notice finds it by that hash and posts it back. The notice therefore works only after
// such a create. The stored bundles and the replaceable clock are shared between calls and guarded
// by exchangeLock_, which is not held while a request is posted.
constexpr int64_t kBundleLifetimeSecs = 300;

std::string Quoted(std::string_view text)
{
    return JsonStringContents(text);
}

// The list is joined before it is escaped, so it becomes the contents of one JSON string and not a
// JSON array: BTC and ETH give BTC,ETH.
std::string Joined(const std::vector<std::string>& texts)
{
    return JsonStringContents(JoinStrings(texts, ",", true));
}

// An optional text as a JSON member value: the quoted text, or null when missing or empty.
std::string TextOrNull(const char* text)
{
    return text && *text ? ConcatStrings({ "\"", Quoted(text), "\"" }) : std::string("null");
}

// An exchangeId of 0 stands for no particular exchange: the body then ends after the two currency
// lists, and neither fromAmount nor offerType is sent.
std::string DetailsBody(const std::vector<std::string>& from, const std::vector<std::string>& to,
    const uint256_t& fromAmount, int32_t offerType, uint64_t exchangeId, bool isOffer)
{
    std::string body = "{ \"fromCurrency\":\"" + Joined(from) + "\", \"toCurrency\":\"" + Joined(to) + "\"";
    if (exchangeId != 0) {
        body += ", \"exchangeId\":\"" + Quoted(ExchangeIdText(exchangeId)) + "\", \"fromAmount\":\""
            + fromAmount.str(10) + "\"";
        // The two requests carry the same value in different forms: an offerType of 2 goes out as
        // the bare number 2 under txType for an offer, but as the text "2" under txTypeFilterValue
        // for details.
        if (isOffer)
            body += ", \"txType\":" + std::to_string(offerType);
        else
            body += ", \"txTypeFilterValue\":\"" + std::to_string(offerType) + "\"";
    }
    return body + "}";
}

// refundAddress must not be null, since it is quoted without a check; CreateExchangeTransaction
// turns null away first. The extra ids may be null or empty and are then sent as JSON null, while
// a missing offerId leaves its member out altogether.
std::string CreateBody(uint64_t exchangeId, const std::string& fromCurrency, const std::string& toCurrency,
    const uint256_t& fromAmount, const std::string& fromAddress, const std::string& toAddress,
    const char* toExtraId, const char* refundAddress, const char* refundExtraId, const char* offerId,
    const exchangeTransactionS& record)
{
    const std::string id = ExchangeIdText(exchangeId);
    std::string body = "{\"exchangeId\": \"" + Quoted(id) + "\", \"fromCurrency\": \"" + Quoted(fromCurrency)
        + "\", \"toCurrency\": \"" + Quoted(toCurrency) + "\", \"fromAmount\": \"" + fromAmount.str(10)
        + "\", \"fromAddress\": { \"publicAddress\": \"" + Quoted(fromAddress) + "\", \"extraId\": null}, "
        + "\"toAddress\": {\"publicAddress\": \"" + Quoted(toAddress)
        + "\", \"extraId\": " + TextOrNull(toExtraId) + "}, \"refundAddress\": {\"publicAddress\": \""
        + Quoted(refundAddress) + "\", \"extraId\": " + TextOrNull(refundExtraId) + "}";
    if (offerId && *offerId)
        body += ", \"offerId\": \"" + Quoted(offerId) + "\"";
    // This depends on the order of the signature type enumeration: types up to and including
    // EST_changeHero get the device's order id. Moving or inserting values there changes which
    // exchanges receive providedInfo.
    if (ExchangeSignatureType(id) <= EST_changeHero) {
        const std::string order = DeviceExchangeOrderId(record.exchangeSigInfo);
        if (!order.empty())
            body += ", \"providedInfo\":{ \"device_transaction_id\": \"" + Quoted(order) + "\" }";
    }
    return body + "}";
}

} // namespace

void WebServiceHalvern::SetExchangeClock(std::function<int64_t()> clock)
{
    std::lock_guard lock(exchangeLock_);
    // Setting an empty function brings back the system time.
    exchangeClock_ = std::move(clock);
}

int64_t WebServiceHalvern::ExchangeNow() const
{
    std::lock_guard lock(exchangeLock_);
    // The clock runs with exchangeLock_ held, so it must not call back into SetExchangeClock or
    // ExchangeNow.
    return exchangeClock_ ? exchangeClock_() : static_cast<int64_t>(std::time(nullptr));
}

uint16_t WebServiceHalvern::ExchangeDetails(const std::vector<std::string>& fromCurrencies,
    const std::vector<std::string>& toCurrencies, const uint256_t& fromAmount, int32_t offerType,
    uint64_t exchangeId, bool isOffer,
    std::unordered_map<std::string, std::unordered_map<std::string, std::vector<exchangeDetailsS>>>* result)
{
    if (!result)
        return EC_WRONG_PARAMETER_VALUE;
    requestOptionsS options;
    options.check = BackendBodyCheck::Object;
    const backendReplyS reply = Post(BackendUrl(isOffer ? "blockChain/exchange/getExchangeOffer"
                                                        : "blockChain/exchange/getExchangeDetails"),
        DetailsBody(fromCurrencies, toCurrencies, fromAmount, offerType, exchangeId, isOffer), options);
    // The time given to the reader is taken after the answer has come, not when the request was
    // sent.
    const exchangeDetailsRequestS request{ fromCurrencies, toCurrencies, fromAmount, exchangeId,
        ExchangeNow() };
    return ReadExchangeDetailsReply(reply, request, result);
}

uint16_t WebServiceHalvern::CreateExchangeTransaction(uint64_t exchangeId, const std::string& fromCurrency,
    const std::string& toCurrency, const uint256_t& fromAmount, const std::string& fromAddress,
    const std::string& toAddress, const char* toExtraId, const char* refundAddress, const char* refundExtraId,
    const char* offerId, const uint256_t& sigDestMultiplier, exchangeTransactionS* record)
{
    // record is input as well as output: CreateBody reads its exchangeSigInfo before the reader
    // fills in the answer, so the caller must have set that part.
    if (!record || !refundAddress)
        return EC_WRONG_PARAMETER_VALUE;
    const backendReplyS reply = Post(BackendUrl("blockChain/exchange/createExchangeTransaction"),
        CreateBody(exchangeId, fromCurrency, toCurrency, fromAmount, fromAddress, toAddress, toExtraId,
            refundAddress, refundExtraId, offerId, *record));
    std::optional<std::string> bundle;
    const uint16_t status = ReadCreateExchangeReply(
        reply, { fromCurrency, toCurrency, sigDestMultiplier, fromAmount }, record, &bundle);
    // A failed create and an EST_refLink1 exchange leave the stored bundles untouched.
    if (status != EC_NO_ERROR || record->exchangeSigInfo.sigType == EST_refLink1)
        return status;
    // Read before locking, because ExchangeNow takes exchangeLock_ itself.
    const int64_t now = ExchangeNow();
    std::lock_guard lock(exchangeLock_);
    // Old bundles are swept out on each create that gets this far. The limit itself is still kept:
    // a bundle stored at 1000 stays at 1300 (age 300) and goes at 1301.
    std::erase_if(exchangeBundles_,
        [now](const auto& entry) { return now - entry.second.stored > kBundleLifetimeSecs; });
    // A bundle with a hash already present replaces the old one and restarts its lifetime.
    if (bundle)
        exchangeBundles_[record->bundleHash] = { std::move(*bundle), now };
    return status;
}

uint16_t WebServiceHalvern::ExchangeTransactionSent(uint64_t bundleHash)
{
    std::string bundle;
    {
        std::lock_guard lock(exchangeLock_);
        const auto found = exchangeBundles_.find(bundleHash);
        if (found == exchangeBundles_.end())
            return EC_WRONG_PARAMETER_VALUE;
        // Copied out so that the lock can be released before the post; another call may erase the
        // entry meanwhile.
        bundle = found->second.bundle;
    }
    const backendReplyS reply = Post(BackendUrl("blockChain/exchange/exchangeTransactionSent"),
        "{\"txInfoBundle\": \"" + Quoted(bundle) + "\"}");
    const uint16_t status = ReadExchangeSentReply(reply);
    // The bundle is forgotten only once the backend has accepted the notice, so after a failure
    // the caller can send it again with the same hash.
    if (status == EC_NO_ERROR) {
        std::lock_guard lock(exchangeLock_);
        exchangeBundles_.erase(bundleHash);
    }
    return status;
}

uint16_t WebServiceHalvern::ExchangeCurrencyID(
    uint64_t exchangeId, const std::vector<std::string>& currencies, std::vector<std::string>* ids)
{
    if (!ids)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string joined = JoinStrings(currencies, ",", true);
    // With no currency to ask about, the call ends here without a request.
    if (joined.empty())
        return EC_WRONG_PARAMETER_VALUE;
    const backendReplyS reply = Post(BackendUrl("blockChain/exchange/getExchangeCurrencyID"),
        "{\"exchangeId\": \"" + Quoted(ExchangeIdText(exchangeId)) + "\", \"fromCurrency\": \""
            + Quoted(joined) + "\"}");
    return ReadExchangeCurrencyIdsReply(reply, ids);
}

uint16_t WebServiceHalvern::MetaTransactions(const std::string& currency,
    const std::vector<std::string>& addresses, const std::vector<std::string>&,
    std::function<void(uint16_t, const std::vector<metaTransactionDetailS>&)> reply) const
{
    requestOptionsS options;
    options.check = BackendBodyCheck::Array;
    // The callback gets the answer's status together with whatever the reader makes of it, on
    // errors too. An empty callback is allowed, and the request is still sent.
    return PostAsync(
        BackendUrl("blockChain/exchange/getMetaTransactions"),
        "{ \"currency\":\"" + Quoted(currency) + "\", \"address\":\"" + Joined(addresses) + "\"}",
        [reply = std::move(reply)](backendReplyS& answer) {
            if (reply)
                reply(answer.status, ReadMetaTransactionsReply(answer));
        },
        options);
}

} // namespace tamber
