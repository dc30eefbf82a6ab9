// Replies of the BNB Beacon Chain API come from the network. Every reader takes the same input;
// the checks hold whatever it holds.

#include "web/WebServiceBnbReplies.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    (void)tamber::BnbAmount(body);
    (void)tamber::ReadBnbAccountBalance(body, "BNB");
    if (auto ms = tamber::ReadBnbServerTimeMs(body); ms && *ms < 0)
        std::abort();
    std::vector<transactionDataS> records;
    const uint16_t status = tamber::ReadBnbHistory(body, records);
    if (status != 0x9000 && !records.empty())
        std::abort();
    for (const transactionDataS& record : records)
        if (record.inputs.empty() || record.outputs.size() != 1 || record.feeUnitPrice != 1)
            std::abort();
    std::string hash;
    (void)tamber::ReadBnbBroadcast(200, body, hash);
    uint64_t sequence = 0;
    (void)tamber::ReadBnbSequence(body, sequence);
    if (tamber::ReadBnbTransactionStatus(body) > 2)
        std::abort();
    std::vector<std::string> symbols;
    if (tamber::ReadBnbAccountSymbols(body, symbols) != 0x9000 && !symbols.empty())
        std::abort();
    for (const std::string& symbol : symbols)
        if (symbol == "BNB")
            std::abort();
    return 0;
}
