// Stellar transactions in both forms and account addresses from any input. Whatever reads must
// write back to bytes that read as the same transaction.
#include "currency/CurrencyStellar.h"

#include <tamberlib/exchangeSigInfoS.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::CurrencyStellar xlm;
    if (size == 0)
        return 0;
    const bool isSigned = (data[0] & 1) != 0;
    ++data;
    --size;

    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<uint8_t> key = xlm.DecodeStellarAddress(text);
    if (key.size() == 32 && xlm.DecodeStellarAddress(xlm.EncodeStellarAddress(key)) != key)
        std::abort();
    (void)xlm.AddressType(text.c_str());

    tamber::parsedTransactionS parsed;
    const exchangeSigInfoS none;
    const uint32_t length = static_cast<uint32_t>(size);
    const uint32_t answer
        = xlm.ParseTransaction(data, length, &parsed, isSigned, &none, uint256_t(1), nullptr);
    if (answer > size || (answer != 0 && parsed.outputs.size() != 1))
        std::abort();
    char id[65];
    uint32_t capacity = sizeof id;
    (void)xlm.TransactionIdFromData(data, length, id, &capacity);

    tamber::stellarTransactionS transaction, again;
    if (!xlm.ParseXdr(data, size, transaction, isSigned))
        return 0;
    // A signed transaction without signatures writes the unsigned form.
    const bool writesSigned = !transaction.signatures.empty();
    if (isSigned && !writesSigned) {
        transaction.networkId.assign(xlm.NetworkId(), xlm.NetworkId() + 32);
        transaction.envelopeType = 2;
    }
    const std::vector<uint8_t> written = xlm.SerializeXdr(transaction);
    if (!xlm.ParseXdr(written.data(), written.size(), again, writesSigned)
        || again.consumed != written.size())
        std::abort();
    if (xlm.SerializeXdr(again) != written)
        std::abort();
    return 0;
}
