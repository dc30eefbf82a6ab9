// Call data from any input, classified by the call-data decoder and decoded for display as bare
// call data (the tag 0xFEED0002 in front).
#include "currency/CurrencyBnbBsc.h"
#include "currency/CurrencyVelas.h"
#include "currency/EvmCallData.h"

#include <tamberlib/EthCallE.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::CurrencyBnbBsc bsc;
    static tamber::CurrencyVelas velas;
    const std::vector<uint8_t> callData(data, data + size);
    uint32_t kind = 0;
    std::vector<uint8_t> to(20, 0xAB);
    uint256_t value(size % 2);
    std::vector<std::string> arguments;
    tamber::DecodeEvmCall(callData, kind, to, value, arguments);
    const bool token = kind == ETHC_Transfer || kind == ETHC_Approve || kind == ETHC_TransferFrom
        || kind == ETHC_SafeTransferFrom;
    if (token && (to.size() != 20 || value.bits() > 256))
        std::abort();

    std::vector<uint8_t> bare = { 0x02, 0x00, 0xED, 0xFE };
    bare.insert(bare.end(), data, data + size);
    transactionDataS decoded;
    if (!bsc.DecodeTransaction(bare.data(), static_cast<uint32_t>(bare.size()), false, &decoded) && size >= 4
        && kind != ETHC_errCall && kind != ETHC_TransferOut)
        std::abort();
    (void)velas.DecodeTransaction(bare.data(), static_cast<uint32_t>(bare.size()), true, &decoded);

    // The same bytes as address texts.
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)velas.AddressType(text.c_str());
    (void)velas.AddressForType(text, 2, nullptr);
    (void)velas.AddressForType(text, 23, nullptr);
    (void)bsc.CrossChainAddressToHex(text);
    (void)bsc.ValidatedAddress(text.c_str());
    return 0;
}
