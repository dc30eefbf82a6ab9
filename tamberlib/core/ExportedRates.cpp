// The exported rate, market-data and fee functions.

#include "core/ExportFrame.h"

#include <tamberlib/TamberLib.h>

using namespace tamber;

// None of the functions here takes a device id: they run in WithCore and need the core alone.
TL_EXPORT uint16_t tl_ExchangeSupportedCurrencies(int32_t kind, char* out, uint32_t* length)
{
    return WithCore([&](Wallet& core) { return core.ExchangeSupportedCurrencies(kind, out, length); });
}

TL_EXPORT uint16_t tl_ExchangeFiatValue(
    const char* codes, const std::vector<int32_t>& fiats, std::vector<cryptoFiatValuesS>* out)
{
    return WithCore([&](Wallet& core) { return core.ExchangeFiatValue(codes, fiats, out); });
}

TL_EXPORT uint16_t tl_ExchangeMarketCap(const char* code, int32_t fiat, uint64_t* out)
{
    return WithCore([&](Wallet& core) { return core.ExchangeMarketCap(code, fiat, out); });
}

TL_EXPORT uint16_t tl_MinMaxFees(const std::vector<walletTypeE>& types,
    std::function<void(uint16_t status, const std::unordered_map<walletTypeE, minMaxFeesS>& fees)> completion)
{
    return WithCore([&](Wallet& core) -> uint16_t {
        // Tested before the move, because the fees are delivered through the completion and
        // calling an empty std::function throws.
        if (!completion)
            return EC_WRONG_PARAMETER_VALUE;
        // The completion is moved into the core, so nothing after this call may use it.
        return core.MinMaxFees(types, std::move(completion));
    });
}
