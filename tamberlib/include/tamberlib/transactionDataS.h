#pragma once
// One transaction of a history, or a transaction decoded for display.

#include <tamberlib/transactionIoS.h>

#include <cstdint>
#include <string>
#include <vector>

// Status of a transaction as a service reports it.
enum txStatusE : uint8_t {
    TXS_nonExistant = 0,
    TXS_inBlockchain = 1,
    TXS_inMempool = 2,
    TXS_rejected = 3,
    TXS_unknown = 4,
};

struct transactionDataS {
    std::string hash; // transaction id as the chain writes it
    std::vector<transactionIoS> inputs; // one entry per input or sending party
    std::vector<transactionIoS> outputs; // one entry per output or receiving party
    uint64_t feeUnits = 0; // the fee, or the gas limit / gas used (EVM)
    uint64_t feeUnitPrice = 0; // price of one fee unit; 1 where feeUnits is the fee
    uint64_t confirmations = 0;
    uint64_t time = 0; // seconds since 1970
    uint64_t size = 0; // bytes, where known
    uint64_t nonce = 0; // all ones when unknown
    uint64_t chainId = 0;
    uint8_t status = TXS_inBlockchain;
    std::string extraText;

    // The fee in smallest units (the product of two 64-bit numbers always fits).
    uint256_t Fee() const { return uint256_t(feeUnits) * uint256_t(feeUnitPrice); }
};
