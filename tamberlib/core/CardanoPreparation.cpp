/*
 * Chooses Cardano inputs in two passes, first for the token sent and then for ADA, and works out
 * the change outputs and the final fee. Entries are grouped into outputs first, because an output
 * is spent whole with every asset it holds. Both passes go through Spend, which updates the
 * running totals in the selection; returning a foreign token raises the ADA needed, so the target
 * moves while inputs are taken.
 */
#include "core/CardanoPreparation.h"

#include "core/BitcoinInputSelection.h"
#include "currency/RuleHelpers.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <map>
#include <utility>

namespace tamber {

// The text comes back with its letter case as given. HoldsToken compares units exactly, so the
// case has to match that of the entries.
std::string CardanoTokenUnit(const char* currencyAddress)
{
    if (currencyAddress == nullptr)
        return {};
    const std::string text(currencyAddress);
    if (text.size() % 2 != 0 || FindNonHexDigit(text) != -1)
        return {};
    return text;
}

std::vector<CardanoUnspent> GroupCardanoEntries(const std::vector<unspentOutputS>& entries)
{
    std::vector<CardanoUnspent> outputs;
    std::map<std::pair<std::string, uint32_t>, size_t> where;
    for (const unspentOutputS& entry : entries) {
        // outputs.size() is the position a new output is about to get. Entries for a/0, a/0 and
        // b/1 give positions 0, 0 and 1, so the second joins the first output.
        const auto [it, added] = where.try_emplace({ entry.txHash, entry.index }, outputs.size());
        if (added) {
            CardanoUnspent output;
            output.txid = entry.txHash;
            output.vout = entry.index;
            outputs.push_back(std::move(output));
        }
        outputs[it->second].entries.push_back({ entry.amount, entry.address, entry.addressType });
    }
    return outputs;
}

namespace {

void SortOutputs(std::vector<CardanoUnspent>& outputs)
{
    SortByKey(outputs, [](const CardanoUnspent& o) { return InputKey(o.txid, o.vout); });
}

bool HoldsToken(const CardanoUnspent& output, const std::string& unit)
{
    return std::any_of(output.entries.begin(), output.entries.end(),
        [&unit](const CardanoAssetEntry& e) { return e.addressType == AT_CardanoToken && e.text == unit; });
}

// Spends one output: the token sent counts towards the token amount (in the token phase), every
// other token goes back as change with its minimum ADA, and the ADA becomes available.
void Spend(CardanoUnspent& output, const std::string& unit, bool collectUnit,
    const std::string& changeAddress, CardanoSelection& selection)
{
    unspentOutputS input;
    input.txHash = output.txid;
    input.index = output.vout;
    // Stays in place when the output has no ADA entry; otherwise the ADA entry below sets the
    // type.
    input.addressType = AT_errType;
    for (CardanoAssetEntry& entry : output.entries) {
        if (entry.addressType == AT_CardanoToken) {
            // With collectUnit false, even the token being sent goes back whole as change, so the
            // ADA phase leaves tokenCollected as it was.
            if (collectUnit && entry.text == unit) {
                selection.tokenCollected += entry.amount;
            } else {
                selection.change.push_back(BuildOutput(changeAddress, entry.amount, entry.text));
                selection.adaNeeded += uint256_t(kCardanoTokenOutputLovelace);
            }
        } else {
            selection.adaAvailable += entry.amount;
            input.amount = entry.amount;
            input.address = entry.text;
            input.addressType = entry.addressType;
        }
    }
    selection.inputs.push_back(std::move(input));
}

} // namespace

uint16_t SelectCardanoInputs(
    const CardanoSelectionRequest& request, std::vector<CardanoUnspent> unspent, CardanoSelection* selection)
{
    if (selection == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    CardanoSelection& s = *selection;
    // Clears whatever an earlier call left. After a failure the selection holds what was gathered
    // so far.
    s = CardanoSelection{};
    s.adaNeeded = request.adaNeeded;
    s.adaAvailable = request.adaAvailable;
    const uint256_t fee(request.fee);

    std::vector<CardanoUnspent> multi, single;
    for (CardanoUnspent& output : unspent)
        (output.entries.size() > 1 ? multi : single).push_back(std::move(output));
    SortOutputs(multi);
    SortOutputs(single);

    // Token phase: outputs holding the token, until there is enough of it.
    std::vector<CardanoUnspent> rest;
    // With tokenNeeded 0 the first test fails at once and every multi-asset output moves on to the
    // ADA phase.
    for (CardanoUnspent& output : multi) {
        if (s.tokenCollected < request.tokenNeeded && HoldsToken(output, request.unit))
            Spend(output, request.unit, true, request.changeAddress, s);
        else
            rest.push_back(std::move(output));
    }
    // Collecting 150 for a needed 100 returns 50 in an output of its own, which needs another
    // 1600000 lovelace.
    if (s.tokenCollected > request.tokenNeeded) {
        s.change.push_back(
            BuildOutput(request.changeAddress, s.tokenCollected - request.tokenNeeded, request.unit));
        s.adaNeeded += uint256_t(kCardanoTokenOutputLovelace);
    }

    // ADA phase: single-asset outputs first, then the other multi-asset ones.
    single.insert(single.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    for (CardanoUnspent& output : single) {
        // Evaluated anew for each output, since Spend can raise both sides: an output with 1500000
        // lovelace and one foreign token adds 1600000 to the need and widens the gap by 100000.
        if (s.adaAvailable >= s.adaNeeded + fee && !s.inputs.empty() && !request.spendAll)
            break;
        Spend(output, request.unit, false, request.changeAddress, s);
    }

    if (s.adaAvailable < s.adaNeeded + fee || s.tokenCollected < request.tokenNeeded)
        return EC_CANDIDATE_AMOUNT_TOO_LOW;
    // The check above keeps this subtraction from going below zero.
    const uint256_t adaChange = s.adaAvailable - (s.adaNeeded + fee);
    s.fee = request.fee;
    // With 3000000 needed and a fee of 200000, 5000000 available gives a change output of 1800000;
    // 4000000 leaves 800000, which lifts the fee to 1000000.
    if (adaChange >= uint256_t(kCardanoMinimumChange)) {
        s.change.push_back(BuildOutput(request.changeAddress, adaChange));
    } else {
        const uint256_t raised = fee + adaChange;
        if (raised.bits() > 64)
            return EC_WRONG_PARAMETER_VALUE;
        s.fee = raised.low64();
    }
    return EC_NO_ERROR;
}

} // namespace tamber
