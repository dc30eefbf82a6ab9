#pragma once
// One exchange offer, or one conversion an exchange partner supports, as the backend answers it.

#include <tamberlib/ExchangeSigType.h>
#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>

struct exchangeDetailsS {
    uint64_t exchangeId = 0; // the partner's 8-character id, first character in the lowest byte
    std::string nameOrOfferId; // the partner's name (conversions) or the offer id (fixed offers)
    uint256_t fromAmount; // the amount that was asked about
    uint256_t toAmount; // what the user would receive
    uint256_t minAmountFrom;
    uint256_t maxAmountFrom;
    int64_t validUntil = 0; // offers: end of validity; conversions: time of the answer (s since 1970)
    int32_t txType = 0; // ExchangeOfferTypeE: 0 floating, 1 fixed, 2 invalid
    int32_t signatureType = EST_unknown; // ExchangeSigTypeE of the partner's signature
};
