// Replies of the BlockCypher API come from the network. Every reader takes the same input; the
// checks hold whatever it holds.

#include "web/WebServiceBlockCypherReplies.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    (void)tamber::ReadBlockCypherBalance(body);
    std::vector<unspentOutputS> outputs;
    (void)tamber::ReadBlockCypherUnspent(body, outputs);
    for (const unspentOutputS& output : outputs)
        if (output.amount == uint256_t())
            std::abort();
    std::vector<transactionDataS> records;
    std::optional<int64_t> before;
    bool hasMore = false;
    if (tamber::ReadBlockCypherHistoryPage(body, records, before, hasMore) != 0x9000
        && (!records.empty() || hasMore))
        std::abort();
    // The next page lies below a confirmed block, or there is none to page below.
    if (before && *before < 0)
        std::abort();
    (void)tamber::BlockCypherPushAccepted(200, body);
    return 0;
}
