#pragma once
// Choosing the unspent outputs that a Bitcoin-family transaction spends: the order in which they
// are considered, the change rule, and the previous transactions that go with the chosen inputs
// so that the device can check their amounts. Pure functions: the core object fetches the
// candidates and the previous transactions and calls these.

#include <tamberlib/transactionIoS.h>
#include <tamberlib/uint256_t.h>
#include <tamberlib/unspentOutputS.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tamber {

// The key an unspent output sorts by: its transaction id text followed by its output index in
// decimal without leading zeros.
std::string InputKey(const std::string& txid, uint32_t vout);
// a comes first when its key is smaller bytewise (a proper prefix is smaller).
bool InputKeyLess(const unspentOutputS& a, const unspentOutputS& b);
// Sorts by InputKeyLess with each key made once; outputs with equal keys keep their order.
void SortByInputKey(std::vector<unspentOutputS>& outputs);

// Sorts items by the key that keyOf makes of each (once per item); equal keys keep their order.
// The positions of items in the order of their keys (equal keys keep their order); each key is
// made once.
template <typename T, typename KeyOf> std::vector<size_t> KeyOrder(const std::vector<T>& items, KeyOf keyOf)
{
    std::vector<std::pair<std::string, size_t>> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        keys.emplace_back(keyOf(items[i]), i);
    std::stable_sort(
        keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<size_t> order;
    order.reserve(keys.size());
    for (const auto& key : keys)
        order.push_back(key.second);
    return order;
}

template <typename T, typename KeyOf> void SortByKey(std::vector<T>& items, KeyOf keyOf)
{
    const std::vector<size_t> order = KeyOrder(items, keyOf);
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (size_t position : order)
        sorted.push_back(std::move(items[position]));
    items = std::move(sorted);
}

struct BitcoinSelection {
    std::vector<unspentOutputS> chosen; // in the order taken, transaction ids in lower case
    uint256_t total; // what the chosen outputs hold
};

// Takes the candidates in key order until they hold at least needed: 0x9000, or 0x9403 when all
// of them together hold less (the selection then holds every candidate).
uint16_t SelectBitcoinInputs(
    std::vector<unspentOutputS> candidates, const uint256_t& needed, BitcoinSelection* selection);

// The change rule: a change above the coin's dust limit becomes the last output (to
// changeAddress); a smaller one is added to fee. False, with nothing changed, when the raised
// fee would not fit its 64 bits.
bool ApplyChange(const uint256_t& change, uint64_t dustLimit, const std::string& changeAddress,
    std::vector<transactionIoS>& outputs, uint64_t& fee);

// An output of the kind the builders take: address, amount, an optional asset unit, no note,
// flags 0 and address type 24.
transactionIoS BuildOutput(
    const std::string& address, const uint256_t& amount, const std::string& assetUnit = {});

// One entry of the previous-transaction reply: the byte strings it holds (the transaction id,
// then the raw transaction).
using PreviousTransactionEntry = std::vector<std::vector<uint8_t>>;

// The reply of the previous-transaction request: a CompactSize list of entries, each itself a
// CompactSize list of byte strings. A malformed reply gives no entries; a malformed entry gives
// an entry without byte strings.
std::vector<PreviousTransactionEntry> ReadPreviousTransactions(const uint8_t* data, size_t length);

// Gives chosen input i the raw transaction of entry i: 0x6A88 when the counts differ, 0x6A80
// when an entry does not hold exactly two byte strings, its transaction is empty, or its id is
// not the input's (letter case ignored); the inputs are changed only on 0x9000.
uint16_t AttachPreviousTransactions(
    std::vector<unspentOutputS>& chosen, const std::vector<PreviousTransactionEntry>& entries);

} // namespace tamber
