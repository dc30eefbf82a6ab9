#pragma once
// The Bitcoin-family arm of generateTransactionParameters (Bitcoin, Bitcoin Cash, Litecoin, Dash,
// Dogecoin, Groestlcoin): the outputs the program asks for; the core chooses the inputs, adds a
// change output or folds a small remainder into the fee.

#include <tamberlib/transactionOutputRequestS.h>
#include <tamberlib/unspentInputS.h>

#include <cstdint>

struct bitcoinTransactionParametersS {
    const transactionOutputRequestS* outputs;
    uint64_t outputCount;
    uint64_t fee; // the whole fee; a change of at most 546 is added to it (written back)
    uint8_t fetchPreviousTransactions; // non-zero: attach each chosen input's previous transaction
    const char* changeAddress; // null or empty: the default change address of the wallet
    const unspentInputS* inputs; // null, or the caller's own unspent outputs
    uint64_t inputCount; // 0 asks the core to fetch the unspent outputs
};
