// The backend's exchange replies from any input: the first byte picks the reader (details,
// registration, notice, currency ids, exchange records), the rest is the reply body.
#include "currency/ExchangeVerification.h"
#include "web/ExchangeReplies.h"

#include <tamberlib/StatusWords.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

tamber::backendReplyS Envelope(const uint8_t* data, size_t size, tamber::BackendBodyCheck check)
{
    tamber::backendReplyS reply;
    tamber::ReadBackendEnvelope(0, std::vector<char>(data, data + size), reply, nullptr, check);
    return reply;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t pick = data[0] % 5;
    ++data;
    --size;
    switch (pick) {
    case 0: {
        const std::vector<std::string> from = { "btc" }, to = { "ETH" };
        const uint256_t amount(7);
        // What the map held before: a record of an amount that was not asked about, which no
        // reading makes (every record read carries the amount asked about), whatever currencies
        // the reply names ("OLD" among them).
        exchangeDetailsS before;
        before.fromAmount = uint256_t(8);
        tamber::ExchangeDetailsMap map{ { "OLD", { { "OLD", { before } } } } };
        const uint16_t status = tamber::ReadExchangeDetailsReply(
            Envelope(data, size, tamber::BackendBodyCheck::Object), { from, to, amount, size & 1, 1 }, &map);
        const bool filled = status == EC_NO_ERROR || status == EC_PREVIOUS_COMMAND_NOT_COMPLETED;
        if (filled)
            for (const auto& [source, targets] : map)
                for (const auto& [target, records] : targets)
                    for (const exchangeDetailsS& record : records)
                        if (record.fromAmount != amount)
                            std::abort(); // a read answer replaces the whole map
        break;
    }
    case 1: {
        for (const char* from : { "BTC", "FIAT~EUR" }) {
            exchangeTransactionS record;
            record.kycAddress = "kept";
            std::optional<std::string> bundle;
            const uint256_t multiplier(1000);
            const uint16_t status
                = tamber::ReadCreateExchangeReply(Envelope(data, size, tamber::BackendBodyCheck::Any),
                    { from, "ETH", multiplier, multiplier }, &record, &bundle);
            if (status != EC_NO_ERROR
                && (bundle || record.kycAddress != "kept" || !record.depositAddress.empty()))
                std::abort(); // a refused reply changes nothing
            // Nothing forged gets through as a deposit to sign: a sale's payload always verifies.
            const bool sale = std::strcmp(from, "BTC") == 0;
            if (status == EC_NO_ERROR && sale && record.exchangeSigInfo.sigType != EST_refLink1
                && !tamber::VerifyExchangeInfo(&record.exchangeSigInfo, multiplier, nullptr))
                std::abort();
            if (bundle && !sale)
                std::abort();
        }
        break;
    }
    case 2:
        (void)tamber::ReadExchangeSentReply(Envelope(data, size, tamber::BackendBodyCheck::Any));
        break;
    case 3: {
        std::vector<std::string> ids = { "old" };
        const uint16_t status
            = tamber::ReadExchangeCurrencyIdsReply(Envelope(data, size, tamber::BackendBodyCheck::Any), &ids);
        if (status != EC_NO_ERROR && status != EC_BAD_CURRENCY && ids != std::vector<std::string>{ "old" })
            std::abort();
        break;
    }
    default:
        for (const metaTransactionDetailS& record :
            tamber::ReadMetaTransactionsReply(Envelope(data, size, tamber::BackendBodyCheck::Array)))
            if (record.fields.size() != MTF_count)
                std::abort();
        break;
    }
    return 0;
}
