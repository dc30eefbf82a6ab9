#pragma once
// One Crypto.org bank transfer: what the builder writes and the reader reads back.

#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

struct cryptoOrgTransferS {
    std::string destination;
    std::string denom; // denomination of the transferred coin
    uint256_t amount;
    uint64_t accountNumber = 0;
    uint64_t sequence = 0;
    uint64_t gasLimit = 0;
    uint64_t feeAmount = 0; // smallest units of the chain's own denomination
    std::string memo;
    std::string chainId;
    uint64_t timeoutHeight = 0;
    std::vector<uint8_t> publicKey; // 33 bytes, compressed secp256k1
    std::vector<uint8_t> signature; // signed form only
    uint32_t length = 0; // bytes consumed
};

} // namespace tamber
