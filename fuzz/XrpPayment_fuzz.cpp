// XRP Ledger payments and addresses from any input. The first byte picks the signed form; every
// payment that reads must write back to bytes that read as the same payment.
#include "currency/CurrencyRipple.h"

#include <tamberlib/exchangeSigInfoS.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::CurrencyRipple xrp;
    if (size == 0)
        return 0;
    const bool isSigned = (data[0] & 1) != 0;
    ++data;
    --size;

    const std::string text(reinterpret_cast<const char*>(data), size);
    const tamber::xrpAddressS address = xrp.DecodeXrpAddress(text);
    if (address.type != AT_errType
        && xrp.DecodeXrpAddress(xrp.EncodeXrpAddress(address)).accountId != address.accountId)
        std::abort();

    tamber::parsedTransactionS parsed;
    const exchangeSigInfoS none;
    const uint32_t length = static_cast<uint32_t>(size);
    const uint32_t answer
        = xrp.ParseTransaction(data, length, &parsed, isSigned, &none, uint256_t(1), nullptr);
    if (answer > size || (answer != 0 && parsed.outputs.size() != 1))
        std::abort();
    char id[65];
    uint32_t capacity = sizeof id;
    (void)xrp.TransactionIdFromData(data, length, id, &capacity);

    tamber::xrpPaymentS payment, again;
    if (!xrp.ParsePayment(data, size, payment, isSigned))
        return 0;
    std::vector<uint8_t> written, rewritten;
    xrp.SerializePayment(payment, written, false);
    if (!xrp.ParsePayment(written.data(), written.size(), again, isSigned)
        || again.consumed != written.size())
        std::abort();
    xrp.SerializePayment(again, rewritten, false);
    if (rewritten != written)
        std::abort();
    return 0;
}
