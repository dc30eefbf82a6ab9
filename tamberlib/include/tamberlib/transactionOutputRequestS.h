#pragma once
// One output that the program asks for in a Bitcoin-family or Cardano transaction: the same two
// head fields as the account-family arms of generateTransactionParameters.

#include <cstdint>

struct transactionOutputRequestS {
    char destination[129]; // the recipient address
    uint64_t amount[4]; // smallest units, least significant word first
};
