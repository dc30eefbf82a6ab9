// Crypto.org transfers (protocol-buffers SignDoc and TxRaw) and address texts from any input:
// the reader must never fail badly and never answer a length beyond the data of a signed form.
#include "currency/CurrencyCryptoOrg.h"

#include <tamberlib/AddressTypes.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::CurrencyCryptoOrg cro;
    if (size > 1 << 20)
        return 0;
    const uint32_t length = static_cast<uint32_t>(size);
    for (bool isSigned : { false, true }) {
        tamber::parsedTransactionS parsed;
        const uint32_t answer
            = cro.ParseTransaction(data, length, &parsed, isSigned, nullptr, uint256_t(100000000), "");
        if (answer != 0 && (parsed.parsed != 1 || parsed.outputs.size() != 1))
            abort();
        if (isSigned && answer > size)
            abort();
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string c = text.c_str();
    const uint8_t type = cro.AddressType(c.c_str());
    if (type != AT_errType && type != AT_Base && type != AT_B32)
        abort();
    const std::string address = cro.AddressForType(c, AT_B32, nullptr);
    if (!address.empty() && cro.AddressType(address.c_str()) != AT_B32)
        abort();
    return 0;
}
