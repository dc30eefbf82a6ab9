// Replies of the Horizon, Subscan and TronGrid explorers: every reader takes any JSON document
// (and every element of its arrays) without crashing, and what it accepts is well formed.
#include "codec/JsonBody.h"
#include "web/WebServiceStellar.h"
#include "web/WebServiceSubScan.h"
#include "web/WebServiceTron.h"

#include <cstdlib>
#include <string>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void ReadElement(const rapidjson::Value& element, tamber::WebServiceSubScan& subscan, tamber::WebServiceTron& tron)
{
    if (auto record = tamber::HorizonPaymentRecord(element, "memo"))
        Check(record->inputs.size() == 1 && record->outputs.size() == 1);
    transactionDataS transfer;
    if (subscan.ParseTransfer(WT_polkadot, element, &transfer))
        Check(transfer.inputs.size() == 1 && transfer.outputs.size() == 1);
    for (const char* token : { "", "1002000", "TXYZopYRdj2D9XRtbG411XZZ3kM5VkAeBf" })
        if (auto record = tron.ParseHistoryElement(WT_tron, element, token))
            Check(record->inputs.size() == 1 && record->outputs.size() == 1);
    tamber::TronAccountBalance(element, "");
    tamber::TronAccountBalance(element, "1002000");
    tamber::HorizonNativeBalance(element);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::WebServiceSubScan subscan(nullptr, nullptr, nullptr, nullptr, {}, {});
    static tamber::WebServiceTron tron(nullptr, nullptr, nullptr, nullptr, {}, {});
    rapidjson::Document document;
    if (!tamber::ParseJsonBody(reinterpret_cast<const char*>(data), size, document))
        return 0;
    ReadElement(document, subscan, tron);
    for (const char* list : { "data", "records", "transfers" }) {
        const rapidjson::Value* array = tamber::JsonMember(document, list);
        if (array && array->IsArray())
            for (const auto& element : array->GetArray())
                ReadElement(element, subscan, tron);
    }
    tamber::StellarStroops(std::string(reinterpret_cast<const char*>(data), size));
    tamber::UtcTimeSeconds(std::string(reinterpret_cast<const char*>(data), size));
    tamber::AmountTextToUnits(std::string(reinterpret_cast<const char*>(data), size), 10);
    return 0;
}
