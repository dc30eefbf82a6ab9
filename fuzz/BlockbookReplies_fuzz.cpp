// Replies of the GroestlCoin Blockbook API come from the network. Every reader takes the same
// input; the checks hold whatever it holds.

#include "web/WebServiceGroestlReplies.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const tamber::AddressTypeFunction addressType
        = [](const std::string& address) { return uint8_t(address.size() % 25); };
    (void)tamber::ReadBlockbookBalance(body);
    std::vector<unspentOutputS> outputs;
    (void)tamber::ReadBlockbookUnspent(body, "F", 2, outputs);
    for (const unspentOutputS& output : outputs)
        if (output.amount.upper() != Unsigned128() || output.address != "F")
            std::abort();
    std::vector<transactionDataS> records;
    uint64_t pages = 0;
    bool hasHistory = false;
    if (tamber::ReadBlockbookHistoryPage(body, addressType, records, pages, hasHistory) != 0x9000
        && !records.empty())
        std::abort();
    transactionDataS record;
    (void)tamber::ReadBlockbookDetails(body, record, addressType);
    for (const transactionIoS& output : record.outputs)
        if (output.amount == uint256_t())
            std::abort();
    std::string txid;
    (void)tamber::ReadBlockbookSend(body, txid);
    return 0;
}
