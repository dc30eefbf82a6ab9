// The replies of the backend's rates API: fee levels and network records (after the envelope),
// currency lists, fiat values and market capitalisations. The first byte picks the reader.
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

using tamber::WebServiceHalvern;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<char> body(
        reinterpret_cast<const char*>(data) + 1, reinterpret_cast<const char*>(data) + size);
    switch (data[0] % 5) {
    case 0: {
        tamber::backendReplyS reply;
        tamber::ReadBackendEnvelope(0, body, reply, nullptr, tamber::BackendBodyCheck::Array);
        std::unordered_map<walletTypeE, minMaxFeesS> fees;
        if (WebServiceHalvern::ReadFeeRecommendations(reply, &fees) != EC_NO_ERROR && !fees.empty())
            std::abort(); // a failed reply carries no levels
        break;
    }
    case 1: {
        tamber::backendReplyS reply;
        tamber::ReadBackendEnvelope(0, body, reply, nullptr, tamber::BackendBodyCheck::Array);
        const std::unordered_map<std::string, walletTypeE> codes
            = { { "BTC", WT_bitCoin }, { "SOL", WT_solana }, { "DOT", WT_polkadot }, { "EOS", WT_eos },
                  { "ADA", WT_cardano }, { "BSC", WT_bsc } };
        tamber::CurrencyInfoMap records;
        const uint16_t status = WebServiceHalvern::ReadCurrencyInfo(reply, codes, &records);
        if (status != EC_NO_ERROR && !records.empty())
            std::abort();
        for (const auto& [type, record] : records)
            if (record.networkId[sizeof record.networkId - 1] != 0
                || record.family.polkadot.runtimeDataLength > 256)
                std::abort();
        break;
    }
    case 2: {
        std::vector<std::string> list{ "kept" };
        if (WebServiceHalvern::ReadSupportedCurrencies(0, body, &list) != EC_NO_ERROR
            && (list.size() != 1 || list[0] != "kept"))
            std::abort(); // a failed reply leaves the list
        break;
    }
    case 3: {
        const std::vector<std::string> codes = { "BTC", "eth", "BTC" };
        std::vector<cryptoFiatDetailS> out;
        const uint16_t status = WebServiceHalvern::ReadFiatValues(0, body, codes, &out);
        if (status == EC_NO_ERROR && out.size() != codes.size())
            std::abort(); // one record per code
        break;
    }
    default: {
        std::unordered_map<std::string, uint64_t> caps;
        WebServiceHalvern::ReadMarketCaps(0, body, &caps);
        for (const auto& [name, value] : caps)
            for (char c : name)
                if (c >= 'a' && c <= 'z')
                    std::abort(); // names are upper-cased
        break;
    }
    }
    return 0;
}
