/*
 * Picks Bitcoin-family inputs by a fixed text order, settles the change, and pairs the picked
 * inputs with their raw previous transactions. SelectBitcoinInputs fixes the order of its chosen
 * list, and AttachPreviousTransactions matches reply entries to that list by position, so the list
 * must not be reordered between the two. ApplyChange works on the difference that the caller
 * computes from the selected total.
 */
#include "core/BitcoinInputSelection.h"

#include "codec/BinaryCodecs.h"
#include "codec/TextCodecs.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <cctype>

namespace tamber {

namespace {

void LowerInPlace(std::string& text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

// No separator and no padding: "ab" with index 10 gives "ab10", which sorts before "ab2" because
// the comparison is on text, not on numbers.
std::string InputKey(const std::string& txid, uint32_t vout)
{
    return txid + std::to_string(vout);
}

bool InputKeyLess(const unspentOutputS& a, const unspentOutputS& b)
{
    return InputKey(a.txHash, a.index) < InputKey(b.txHash, b.index);
}

void SortByInputKey(std::vector<unspentOutputS>& outputs)
{
    SortByKey(outputs, [](const unspentOutputS& o) { return InputKey(o.txHash, o.index); });
}

uint16_t SelectBitcoinInputs(
    std::vector<unspentOutputS> candidates, const uint256_t& needed, BitcoinSelection* selection)
{
    if (selection == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    // Only the outputs taken are moved, in key order; the others stay where they are.
    const std::vector<size_t> order
        = KeyOrder(candidates, [](const unspentOutputS& o) { return InputKey(o.txHash, o.index); });
    selection->chosen.clear();
    selection->total = 0;
    for (size_t position : order) {
        // Tested before each take, so even a needed amount of 0 spends one output. With 100 needed
        // and 60, 50, 30 in key order, 60 and 50 are taken and 30 stays.
        if (selection->total >= needed && !selection->chosen.empty())
            break;
        unspentOutputS& candidate = candidates[position];
        selection->total += candidate.amount;
        // Lowered after the order was made: the keys compare the ids as they came, where upper
        // case sorts before lower case.
        LowerInPlace(candidate.txHash);
        selection->chosen.push_back(std::move(candidate));
    }
    return selection->total >= needed ? EC_NO_ERROR : EC_CANDIDATE_AMOUNT_TOO_LOW;
}

transactionIoS BuildOutput(const std::string& address, const uint256_t& amount, const std::string& assetUnit)
{
    transactionIoS output;
    output.address = address;
    output.amount = amount;
    output.detail = assetUnit;
    output.flag = 0;
    output.index = 0;
    output.addressType = AT_errType;
    return output;
}

bool ApplyChange(const uint256_t& change, uint64_t dustLimit, const std::string& changeAddress,
    std::vector<transactionIoS>& outputs, uint64_t& fee)
{
    // A change equal to the limit goes to the fee: with a limit of 546 and a fee of 1000, a change
    // of 546 makes the fee 1546, while 547 becomes an output.
    if (change > uint256_t(dustLimit)) {
        outputs.push_back(BuildOutput(changeAddress, change));
        return true;
    }
    // Added in 256 bits, so a sum beyond 64 bits is seen here instead of wrapping.
    const uint256_t raised = uint256_t(fee) + change;
    if (raised.bits() > 64)
        return false;
    fee = raised.low64();
    return true;
}

std::vector<PreviousTransactionEntry> ReadPreviousTransactions(const uint8_t* data, size_t length)
{
    std::vector<PreviousTransactionEntry> entries;
    if (data == nullptr || length == 0)
        return entries;
    for (const std::vector<uint8_t>& item : ReadCompactSizeList(data, data + length))
        entries.push_back(ReadCompactSizeList(item.data(), item.data() + item.size()));
    return entries;
}

uint16_t AttachPreviousTransactions(
    std::vector<unspentOutputS>& chosen, const std::vector<PreviousTransactionEntry>& entries)
{
    if (entries.size() != chosen.size())
        return EC_REFERENCED_DATA_NOT_FOUND;
    // All entries are checked before the second loop writes, which keeps the inputs untouched on
    // failure.
    for (size_t i = 0; i < entries.size(); ++i) {
        const PreviousTransactionEntry& entry = entries[i];
        // The size test must come first, since it guards entry[0] and entry[1].
        if (entry.size() != 2 || entry[1].empty()
            || !EqualsIgnoringCase(HexEncode(entry[0], true), chosen[i].txHash))
            return EC_WRONG_DATA;
    }
    for (size_t i = 0; i < entries.size(); ++i)
        chosen[i].previousTransaction = entries[i][1];
    return EC_NO_ERROR;
}

} // namespace tamber
