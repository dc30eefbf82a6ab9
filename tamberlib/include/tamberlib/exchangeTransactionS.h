#pragma once
// An exchange registered with the backend: where the deposit goes, what comes back, and the
// partner's signed payload that the signing step checks the deposit against.

#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>

struct exchangeTransactionS {
    uint64_t bundleHash = 0; // key of the deposit notice (tl_ExchangeTransactionSent)
    std::string exchangeTxString; // the backend's id of the exchange
    uint256_t expectedTo; // what the user is expected to receive
    std::string depositAddress; // where the deposit goes; for a link partner the link
    std::string depositExtraId; // memo, tag or extra id that must go with the deposit
    // In: sigData may hold a JSON object text whose "deviceTxId" is the device's exchange order id.
    // Out: the partner's signed payload.
    exchangeSigInfoS exchangeSigInfo = [] {
        exchangeSigInfoS info;
        info.sigType = EST_unknown;
        info.sigDestType = 0xFFFFFFFF;
        info.sigDestMultiplier = uint256_t(1);
        return info;
    }();
    int64_t validUntil = 0; // until when the deposit is accepted (s since 1970)
    bool kycRequired = false;
    std::string kycAddress; // where the identity verification is done
};
