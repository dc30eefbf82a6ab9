// The Solana container reader on arbitrary bytes, unsigned and signed: whatever it accepts must
// stay within the input, and written again and read back must give the same transaction.
#include "currency/CurrencySolana.h"

#include <cstdlib>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void RoundTrip(const uint8_t* data, size_t size, bool isSigned)
{
    using tamber::CurrencySolana;
    tamber::solanaMessageS first;
    if (!CurrencySolana::ParseMessage(data, static_cast<uint32_t>(size), first, isSigned))
        return;
    Check(first.messageEnd <= first.totalLength && first.totalLength <= size);
    Check(!first.staticKeys.empty() && first.recentBlockhash.size() == 32);

    tamber::solanaMessageS toWrite = first;
    if (!isSigned)
        toWrite.signatures.clear(); // a signature-list section is not written back
    std::vector<uint8_t> again = CurrencySolana::SerializeMessage(toWrite);
    Check(!again.empty());
    again.resize(again.size() + CurrencySolana::kUnsignedPadding, 0);
    tamber::solanaMessageS second;
    Check(CurrencySolana::ParseMessage(again.data(), static_cast<uint32_t>(again.size()), second, isSigned));
    Check(second.instructions == first.instructions && second.staticKeys == first.staticKeys);
    Check(second.kind == first.kind && second.amount == first.amount && second.version == first.version);
    Check(second.lookupTables == first.lookupTables && second.recentBlockhash == first.recentBlockhash);
    Check(second.mint == first.mint && second.destination == first.destination
        && second.tokenInfo == first.tokenInfo && second.createAccount == first.createAccount);
    Check(second.numRequiredSignatures == first.numRequiredSignatures
        && second.numReadonlySigned == first.numReadonlySigned
        && second.numReadonlyUnsigned == first.numReadonlyUnsigned);
    if (isSigned)
        Check(second.signatures == first.signatures);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    RoundTrip(data, size, false);
    RoundTrip(data, size, true);

    static tamber::CurrencySolana sol;
    tamber::parsedTransactionS parsed;
    for (bool isSigned : { false, true }) {
        const uint32_t length = sol.ParseTransaction(
            data, static_cast<uint32_t>(size), &parsed, isSigned, nullptr, uint256_t(1000000000), "TOK");
        Check(length == 0 || parsed.parsed == 1);
        transactionDataS decoded;
        sol.DecodeTransaction(data, static_cast<uint32_t>(size), isSigned, &decoded);
    }
    char id[128];
    uint32_t capacity = sizeof id;
    sol.TransactionIdFromData(data, static_cast<uint32_t>(size), id, &capacity);
    return 0;
}
