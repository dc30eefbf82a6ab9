// Replies of Etherscan-compatible explorers and EVM nodes: the shared reply check, then the readers
// of balances, statuses, broadcast answers and amounts. The first byte chooses the reader's inputs.

#include "codec/AmountText.h"
#include "web/EvmReplyCheck.h"
#include "web/WebServiceEtherScan.h"

#include <tamberlib/StatusWords.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    uint8_t choice = data[0];
    const char* body = reinterpret_cast<const char*>(data + 1);
    std::size_t length = size - 1;

    rapidjson::Document doc;
    auto verdict = tamber::CheckEvmReply(body, length, choice & 1 ? 0 : 1, doc);
    if (verdict.repeat && verdict.status != 0)
        std::abort();

    std::unordered_map<std::string, balanceReply> balances;
    if (doc.IsObject() && doc.HasMember("result"))
        tamber::WebServiceEtherScan::StoreBalanceList(doc["result"], balances);
    tamber::WebServiceEtherScan::StoreBalanceList(doc, balances);

    std::vector<std::string> hashes = { std::string(64, 'a'), "0x" + std::string(64, 'b'), "" };
    uint8_t statuses[4] = { 0, 0, 0, 0xEE };
    uint32_t count = choice % 4;
    tamber::WebServiceEtherScan::ReadStatusBatch(doc, hashes, statuses, count);
    if (statuses[3] != 0xEE)
        std::abort();
    for (uint32_t i = 0; i < count; ++i)
        if (statuses[i] > TXS_rejected)
            std::abort();

    std::vector<char> raw(body, body + length);
    uint8_t buffer[33];
    std::memset(buffer, 0xEE, sizeof buffer);
    uint32_t room = 1 + choice % 32;
    tamber::WebServiceEtherScan::ReadBroadcastReply(
        verdict.repeat ? 0 : verdict.status, doc, raw, buffer, room);
    if (buffer[32] != 0xEE)
        std::abort();

    tamber::ReadAmount(std::string_view(body, length));
    tamber::ReadLeadingDecimal(std::string_view(body, length));
    return 0;
}
