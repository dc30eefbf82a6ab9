#pragma once
// One exchange record of an address, as the backend lists them.

#include <cstdint>
#include <string>
#include <vector>

// Positions in metaTransactionDetailS::fields.
enum metaTransactionFieldE : uint32_t {
    MTF_fromCurrency = 0,
    MTF_toCurrency,
    MTF_fromAmount,
    MTF_toAmount,
    MTF_payinTxId,
    MTF_payoutTxId,
    MTF_fromAddress,
    MTF_fromExtraId,
    MTF_toAddress,
    MTF_toExtraId,
    MTF_refundAddress,
    MTF_refundExtraId,
    MTF_exchangeTxString,
    MTF_exchangeId,
    MTF_txType, // decimal text
    MTF_kycAddress,
    MTF_count
};

struct metaTransactionDetailS {
    uint8_t recordKind = 0; // 0: an exchange
    uint32_t status = 0; // ExchangeTxStatusE: 0 waiting ... 10 invalid
    uint64_t timestamp = 0; // seconds since 1970
    std::vector<std::string> fields; // MTF_count texts
};
