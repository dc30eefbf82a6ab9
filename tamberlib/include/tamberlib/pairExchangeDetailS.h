#pragma once
// One exchange offer or supported conversion written to the program, with its currency pair.

#include <tamberlib/ExchangeSigType.h>
#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>

struct pairExchangeDetailS {
    std::string fromCurrency; // asset identifiers, upper case
    std::string toCurrency;
    uint256_t fromAmount;
    uint256_t toAmount;
    uint256_t minAmountFrom;
    uint256_t maxAmountFrom;
    uint64_t exchangeId = 0; // the partner's 8-character id, first character in the lowest byte
    std::string nameOrOfferId;
    int64_t validUntil = 0;
    int32_t txType = 0;
    int32_t signatureType = EST_unknown;
};
