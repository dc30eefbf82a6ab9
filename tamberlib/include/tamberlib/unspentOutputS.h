#pragma once
// One unspent output of an address.

#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>
#include <vector>

struct unspentOutputS {
    std::string txHash; // the transaction that created the output, 64 hexadecimal characters
    uint32_t index = 0; // output index in that transaction
    uint256_t amount;
    std::string address; // may be empty when the request named one address
    uint8_t addressType = 0; // AddressTypeE of the owning address
    // The whole transaction that created the output, when the caller asked for it (the Bitcoin
    // family's unsigned form proves input amounts with it).
    std::vector<uint8_t> previousTransaction;
};
