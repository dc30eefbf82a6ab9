// The exchange partner's 512-byte payload from any input: the first byte is the partner kind,
// the rest fills the payload.
#include "currency/CurrencyBitCoin.h"
#include "currency/ExchangeVerification.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    exchangeSigInfoS info;
    info.sigType = data[0] % 6;
    std::memcpy(info.sigData, data + 1, std::min(size - 1, sizeof info.sigData));
    info.sigDestMultiplier = uint256_t(100000000);
    std::vector<std::string> texts;
    const bool ok = tamber::VerifyExchangeInfo(&info, uint256_t(1000000), &texts);
    // A success unpacks thirteen texts (none for "no exchange"); a failure leaves none.
    const bool expectedTexts = ok && info.sigType != 4;
    if (texts.size() != (expectedTexts ? 13u : 0u))
        std::abort();
    static tamber::CurrencyBitCoin btc;
    transactionIoS out;
    out.address = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";
    (void)btc.CheckExchangeOutputs({ out }, texts);
    (void)btc.CheckExchangeOutput({ out }, texts);
    return 0;
}
