// TON transfers (bag of cells and raw form) and addresses from any input. A transfer that reads
// must write a bag of cells that reads as the same transfer.
#include "currency/CurrencyTon.h"

#include <tamberlib/exchangeSigInfoS.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::CurrencyTon ton;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const tamber::tonAddressS address = ton.DecodeTonAddress(text);
    if (!address.account.empty() && address.account.size() != 32)
        std::abort();

    tamber::parsedTransactionS parsed;
    const exchangeSigInfoS none;
    const uint32_t length = static_cast<uint32_t>(size);
    const uint32_t answer = ton.ParseTransaction(data, length, &parsed, false, &none, uint256_t(1), nullptr);
    if (answer != 0 && (answer != 256 || parsed.outputs.size() != 1))
        std::abort();
    char id[65];
    uint32_t capacity = sizeof id;
    (void)ton.TransactionIdFromData(data, length, id, &capacity);

    tamber::tonTransferS transfer, again;
    if (!ton.ReadTransfer(data, size, transfer))
        return 0;
    transfer.signature.clear();
    const std::vector<uint8_t> bag = ton.WriteTransfer(transfer);
    if (bag.empty())
        return 0; // a raw-form message too long for one cell
    if (!ton.ReadTransfer(bag.data(), bag.size(), again))
        std::abort();
    if (again.amount != transfer.amount || again.comment != transfer.comment
        || again.account != transfer.account || again.workchain != transfer.workchain
        || again.bounceable != transfer.bounceable || again.seqno != transfer.seqno
        || again.validUntil != transfer.validUntil)
        std::abort();
    return 0;
}
