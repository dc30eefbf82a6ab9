#pragma once
// An EVM transaction read back from its bytes, with the library's blocks that follow it.

#include <tamberlib/EthCallE.h>
#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

struct evmTransactionS {
    std::vector<uint8_t> to;        // the recipient; the token recipient of a recognised token call
    std::vector<uint8_t> contract;  // the to item exactly as written
    uint256_t value;                // the coin value; the token amount or id of a recognised token call
    uint64_t gasLimit = 0;
    uint64_t gasPrice = 0;     // gas price, or maximum fee per gas
    int64_t priorityFee = -1;  // -1 for a legacy transaction
    uint64_t nonce = 0;
    std::vector<uint8_t> data;  // call data
    int64_t chainId = 0;
    uint32_t bodyLength = 0;   // bytes up to the end of the RLP list
    uint32_t totalLength = 0;  // bytes up to the end of the last block read
    uint32_t callKind = ETHC_errCall;
    std::vector<std::string> callArguments;
    std::vector<uint8_t> tokenRecord;  // payload of the token block
    uint8_t destinationType = 0;       // payload of the type block; 0 when absent
    std::string tickerText;            // payload of the ticker block
};

}  // namespace tamber
