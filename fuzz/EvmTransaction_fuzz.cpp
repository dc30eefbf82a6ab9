// EVM transaction bytes from any input, read by the EVM chains and Velas: the reader, the display
// texts, the decoded entries and the id. The first byte picks the rules and the form.
#include "currency/CurrencyBnbBsc.h"
#include "currency/CurrencyEthereum.h"
#include "currency/CurrencyVelas.h"
#include "currency/EvmTransactionReader.h"

#include <tamberlib/exchangeSigInfoS.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::CurrencyEthereum eth;
    static tamber::CurrencyBnbBsc bsc;
    static tamber::CurrencyVelas velas;
    if (size == 0)
        return 0;
    const uint8_t control = data[0];
    ++data;
    --size;
    tamber::CurrencyEthereum& rules = control % 3 == 0 ? eth
        : control % 3 == 1                             ? static_cast<tamber::CurrencyEthereum&>(bsc)
                                                       : velas;
    const bool isSigned = (control >> 2) & 1;
    const uint32_t length = static_cast<uint32_t>(size);

    tamber::evmTransactionS read;
    if (tamber::ParseEvmTransaction(rules, data, length, read, isSigned)
        && (read.bodyLength > size || read.totalLength > size || read.totalLength < read.bodyLength))
        std::abort();
    tamber::parsedTransactionS parsed;
    const exchangeSigInfoS none;
    const uint32_t answer
        = rules.ParseTransaction(data, length, &parsed, isSigned, &none, uint256_t(1000000), "T");
    if (answer != 0 && (parsed.size > size || parsed.parsed != 1))
        std::abort();
    transactionDataS decoded;
    (void)rules.DecodeTransaction(data, length, isSigned, &decoded);
    char id[65];
    uint32_t capacity = sizeof id;
    (void)rules.TransactionIdFromData(data, length, id, &capacity);
    return 0;
}
