// What the web services hand to the input selection: the previous-transaction reply (read and
// matched against chosen inputs) and unspent output lists (the Bitcoin-family selection and the
// Cardano grouping and selection). Nothing crashes, and what is accepted keeps its sums: the
// chosen outputs hold what the selection says, and a Cardano selection spends exactly what it
// makes available.
#include "core/BitcoinInputSelection.h"
#include "core/CardanoPreparation.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Unspent outputs from bytes: 1 byte id, 1 byte index, 3 bytes amount, 1 byte kind.
std::vector<unspentOutputS> Outputs(const uint8_t* data, size_t size)
{
    std::vector<unspentOutputS> list;
    for (size_t at = 0; at + 6 <= size; at += 6) {
        unspentOutputS o;
        o.txHash = std::string(1, char('a' + data[at] % 6)) + std::string(63, '0');
        o.index = data[at + 1] % 12;
        o.amount = uint64_t(data[at + 2]) << 16 | uint64_t(data[at + 3]) << 8 | data[at + 4];
        const uint8_t kind = data[at + 5] % 3;
        o.addressType = kind == 0 ? 16 : 19;
        o.address = kind == 0 ? "addr" : kind == 1 ? "aa00" : "bb00";
        list.push_back(std::move(o));
    }
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unspentOutputS> chosen(2);
    chosen[0].txHash = std::string(64, 'a');
    chosen[1].txHash = std::string(64, 'B');
    const auto entries = tamber::ReadPreviousTransactions(data, size);
    if (tamber::AttachPreviousTransactions(chosen, entries) == 0x9000)
        Check(!chosen[0].previousTransaction.empty() && !chosen[1].previousTransaction.empty());

    if (size < 4)
        return 0;
    const uint256_t needed(uint64_t(data[0]) << 16 | uint64_t(data[1]) << 8);
    const std::vector<unspentOutputS> outputs = Outputs(data + 4, size - 4);
    tamber::BitcoinSelection selection;
    const uint16_t status = tamber::SelectBitcoinInputs(outputs, needed, &selection);
    uint256_t total;
    for (const auto& o : selection.chosen)
        total += o.amount;
    Check(total == selection.total);
    Check(status != 0x9000 || selection.total >= needed);

    tamber::CardanoSelectionRequest request;
    request.unit = data[2] % 2 ? "aa00" : "";
    request.tokenNeeded = request.unit.empty() ? 0 : data[3];
    request.adaNeeded = needed;
    request.fee = data[3];
    request.changeAddress = "change";
    request.spendAll = data[2] & 2;
    tamber::CardanoSelection cardano;
    const auto groups = tamber::GroupCardanoEntries(outputs);
    if (tamber::SelectCardanoInputs(request, groups, &cardano) == 0x9000) {
        uint256_t ada, change;
        for (const auto& in : cardano.inputs)
            for (const auto& group : groups)
                if (group.txid == in.txHash && group.vout == in.index)
                    for (const auto& entry : group.entries)
                        if (entry.addressType != 19)
                            ada += entry.amount;
        for (const auto& o : cardano.change)
            if (o.detail.empty())
                change += o.amount;
        // Every lovelace of the spent outputs goes to the outputs asked for, the token outputs' minimum,
        // the ADA change or the fee.
        Check(ada == cardano.adaNeeded + change + uint256_t(cardano.fee));
        Check(cardano.tokenCollected >= request.tokenNeeded);
    }
    return 0;
}
