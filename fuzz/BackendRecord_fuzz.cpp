// History records of the maker backend: every element of any JSON document, read for each chain
// family, is either refused with the record untouched or read into a well-formed record.
#include "codec/JsonBody.h"
#include "web/WebServiceHalvern.h"

#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void ReadElement(tamber::WebServiceHalvern& service, const rapidjson::Value& element)
{
    for (walletTypeE type : { WT_bitCoin, WT_groestlCoin, WT_cardano, WT_ethereum, WT_ethErc20Custom, WT_velas,
             WT_cryptoOrg, WT_ripple, WT_stellar, WT_eos, WT_solana, WT_polkadot }) {
        transactionDataS record;
        record.hash = "\x01untouched";
        if (!service.ParseTransactionRecord(type, element, &record)) {
            Check(record.hash == "\x01untouched" && record.inputs.empty() && record.outputs.empty());
            continue;
        }
        const uint32_t family = type & WTM_family;
        if (family == BT_ethereum || family == BT_cryptoOrg || type == WT_ripple)
            Check(!record.inputs.empty() && !record.outputs.empty());
        if (family == BT_eos)
            Check(record.inputs.size() == 1 && record.feeUnitPrice == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::WebServiceHalvern service(nullptr, nullptr, nullptr, nullptr, {}, {});
    rapidjson::Document document;
    if (!tamber::ParseJsonBody(reinterpret_cast<const char*>(data), size, document))
        return 0;
    ReadElement(service, document);
    if (document.IsArray())
        for (const auto& element : document.GetArray())
            ReadElement(service, element);
    return 0;
}
