// The exported exchange functions, each in the frame of ExportFrame.h.

#include "core/ExportFrame.h"

#include <tamberlib/TamberLib.h>

using namespace tamber;

TL_EXPORT uint16_t tl_ExchangeDetails(const char* fromCurrencies, const char* toCurrencies,
    const uint256_t& fromAmount, int32_t txType, uint64_t exchangeId, uint8_t offer, pairExchangeDetailS* out,
    uint32_t* count)
{
    // Capturing by reference is enough, because WithCore runs the body before it returns.
    return WithCore([&](Wallet& core) {
        return core.ExchangeDetails(
            fromCurrencies, toCurrencies, fromAmount, txType, exchangeId, offer, out, count);
    });
}

TL_EXPORT uint16_t tl_CreateExchangeTransaction(uint64_t exchangeId, const char* fromCurrency,
    const char* toCurrency, const uint256_t& fromAmount, const char* fromAddress, const char* address,
    const char* toExtraId, const char* refundAddress, const char* refundExtraId, const char* offerId,
    const uint256_t& sigDestMultiplier, exchangeTransactionS* record)
{
    // Several neighbouring arguments share the type const char*, so a swapped pair would still
    // compile; keep this order in step with the core's method.
    return WithCore([&](Wallet& core) {
        return core.CreateExchangeTransaction(exchangeId, fromCurrency, toCurrency, fromAmount, fromAddress,
            address, toExtraId, refundAddress, refundExtraId, offerId, sigDestMultiplier, record);
    });
}

TL_EXPORT uint16_t tl_DecodeExchangeInfo(
    const exchangeSigInfoS& info, const uint256_t& value, char* out, uint64_t* length)
{
    // The core's status passes through unchanged; an exception becomes EC_UNKNOWN.
    return WithCore([&](Wallet& core) { return core.DecodeExchangeInfo(info, value, out, length); });
}

TL_EXPORT uint16_t tl_ExchangeCurrencyID(
    uint64_t exchangeId, const char* currencies, char* out, uint32_t* length)
{
    return WithCore(
        [&](Wallet& core) { return core.ExchangeCurrencyID(exchangeId, currencies, out, length); });
}

TL_EXPORT uint16_t tl_ExchangeTransactionSent(uint64_t bundleHash)
{
    return WithCore([&](Wallet& core) { return core.ExchangeTransactionSent(bundleHash); });
}

// Standard library types cross the library boundary here, so the calling program must be built
// with a compatible C++ runtime and settings.
TL_EXPORT uint16_t tl_MetaTransactions(const std::string& currency, const std::vector<std::string>& addresses,
    void* /*reserved*/, std::function<void(uint16_t, const std::vector<metaTransactionDetailS>&)> reply)
{
    // The stated return type lets both returns convert to uint16_t. The core check runs before
    // this body, so an uninitialised library answers 0x6985 even for an empty reply.
    return WithCore([&](Wallet& core) -> uint16_t {
        if (!reply)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        // Moves this function's own copy of reply, which must not be used after this call.
        return core.MetaTransactions(currency, addresses, std::move(reply));
    });
}
