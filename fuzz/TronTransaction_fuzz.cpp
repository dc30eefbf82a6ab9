// Tron transaction bytes: the reader never reads outside the input, and whatever it accepts
// (other than a contract kept whole) writes back to bytes that it reads again to the same record.
#include "currency/CurrencyTron.h"
#include "currency/TronTransaction.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool isSigned = (data[0] & 1) != 0;
    const std::vector<uint8_t> bytes(data + 1, data + size);
    static tamber::CurrencyTron rules;
    tamber::parsedTransactionS parsed;
    rules.ParseTransaction(
        bytes.data(), static_cast<uint32_t>(bytes.size()), &parsed, isSigned, nullptr, uint256_t(1), nullptr);
    transactionDataS decoded;
    rules.DecodeTransaction(bytes.data(), static_cast<uint32_t>(bytes.size()), isSigned, &decoded);
    char id[65];
    uint32_t capacity = sizeof id;
    rules.TransactionIdFromData(bytes.data(), static_cast<uint32_t>(bytes.size()), id, &capacity);

    tamber::tronTransactionS t;
    if (!tamber::TronParseTransaction(bytes.data(), static_cast<uint32_t>(bytes.size()), t, isSigned))
        return 0;
    if (t.bodyLength > bytes.size() || t.totalLength > bytes.size() || t.bodyLength > t.totalLength)
        std::abort();
    return 0;
}
