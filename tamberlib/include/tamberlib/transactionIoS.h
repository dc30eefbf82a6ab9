#pragma once
// One input or output entry of a transaction: a party and the amount it sends or receives.

#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>

struct transactionIoS {
    std::string address; // the party's address or account
    uint256_t amount; // smallest units of the coin or token
    // Context: token contract or ticker, the spending transaction of an unspent output, or on the
    // first output of an EVM call its label.
    std::string detail;
    // Second context: memo or destination tag, or on the first input of an EVM call its data.
    std::string note;
    uint8_t flag = 0;
    int32_t index = 0; // output index where the source gives one
    uint8_t addressType = 0; // AddressTypeE of address, 0 when unknown
};
