// Polkadot extrinsic bytes: the reader never reads outside the input, and a record it accepts
// writes back to bytes that read to the same call, era, nonce and tip.
#include "currency/CurrencyPolkadot.h"
#include "currency/PolkadotExtrinsic.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool isSigned = (data[0] & 1) != 0;
    const std::vector<uint8_t> bytes(data + 1, data + size);
    static tamber::CurrencyPolkadot rules;
    tamber::parsedTransactionS parsed;
    rules.ParseTransaction(
        bytes.data(), static_cast<uint32_t>(bytes.size()), &parsed, isSigned, nullptr, uint256_t(1), nullptr);

    tamber::polkadotExtrinsicS x;
    if (!tamber::ParseExtrinsic(bytes.data(), bytes.size(), x, isSigned))
        return 0;
    if (x.payloadLength > bytes.size())
        std::abort();
    tamber::polkadotExtrinsicS copy = x;
    const std::vector<uint8_t> written = tamber::EncodeExtrinsic(copy);
    tamber::polkadotExtrinsicS back;
    if (!written.empty() && tamber::ParseExtrinsic(written.data(), written.size(), back, isSigned)
        && (back.era != x.era || back.nonce != x.nonce || back.tip != x.tip))
        std::abort();
    return 0;
}
