// Transaction lists of Etherscan-compatible explorers and transactions of EVM nodes. The first
// byte chooses the wallet type (coin, ERC-20, ERC-721), the contract and the contract mode.

#include "web/EvmReplyCheck.h"
#include "web/WebServiceEtherScan.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::WebServiceEtherScan client(nullptr, nullptr, nullptr, nullptr, {}, {});
    if (size == 0)
        return 0;
    uint8_t choice = data[0];
    rapidjson::Document doc;
    if (!tamber::ParseReplyJson(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), doc))
        return 0;
    static const walletTypeE types[3] = { WT_ethereum, WT_ethErc20Custom, WT_ethErc721Custom };
    walletTypeE type = types[choice % 3];
    bool contractMode = choice & 4;
    std::string contract = choice & 8 ? "3333333333333333333333333333333333333333" : "";

    tamber::WebServiceEtherScan::HistoryMap history;
    const rapidjson::Value* list = &doc;
    if (doc.IsObject() && doc.HasMember("result"))
        list = &doc["result"];
    client.ReadHistoryList(type, *list, contract, contractMode, history);
    for (const auto& record : history.records)
        if (record.inputs.empty() || record.outputs.empty() || record.inputs.size() != record.outputs.size())
            std::abort();

    transactionDataS record;
    if (client.ParseHistoryRecord(type, *list, record, contractMode))
        if (record.inputs.size() != 1 || record.outputs.size() != 1)
            std::abort();
    return 0;
}
