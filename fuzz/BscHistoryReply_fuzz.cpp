// Batch replies of the BSC history provider. The first byte chooses the wallet type and whether
// a token contract is wanted.

#include "web/EvmReplyCheck.h"
#include "web/WebServiceBscTrace.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::WebServiceBscTrace client(
        nullptr, nullptr, nullptr, nullptr, { { WT_bsc, { "", "", "", "56" } } }, {});
    if (size == 0)
        return 0;
    uint8_t choice = data[0];
    rapidjson::Document doc;
    if (!tamber::ParseReplyJson(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), doc))
        return 0;
    static const walletTypeE types[3] = { WT_bsc, WT_bscErc20Custom, WT_bscErc721Custom };
    std::string wanted = choice & 4 ? "cccccccccccccccccccccccccccccccccccccccc" : "";
    std::vector<transactionDataS> records;
    client.ReadHistoryTransfers(types[choice % 3], doc, wanted, records);
    std::set<std::string> hashes;
    for (const auto& record : records) {
        if (record.inputs.empty() || record.outputs.empty() || !hashes.insert(record.hash).second)
            std::abort();
        if (record.status != TXS_inBlockchain && record.status != TXS_rejected)
            std::abort();
    }
    return 0;
}
