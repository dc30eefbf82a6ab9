#pragma once
// What a family's ParseTransaction reads out of transaction bytes: the outputs that the user
// confirms and the texts shown with them.

#include <tamberlib/transactionIoS.h>
#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

struct parsedTransactionS {
    int64_t parsed = 0; // 1 once a parse completed
    std::vector<transactionIoS> outputs;
    std::vector<std::string> details; // shown with the transaction; not compared
    std::vector<std::string> notices; // must be equal for the unsigned and the signed form
    std::vector<std::string> warnings; // compared like notices
    std::vector<std::string> remarks; // not compared
    uint256_t multiplier; // smallest units per coin of the amounts
    // The fee in smallest units (-1 when the transaction carries no input amounts), or the number
    // of fee units when feeUnitPrice is not 1.
    int64_t fee = 0;
    uint64_t feeUnitPrice = 0;
    uint64_t priorityFee = 0;
    uint32_t size = 0; // bytes the parse consumed
    std::string tickerText;
};

} // namespace tamber
