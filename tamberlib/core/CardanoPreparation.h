#pragma once
// Choosing the unspent outputs of a Cardano transaction. Cardano outputs hold several assets, so
// the entries that the caller or the web service lists (one per asset of an output) are grouped
// by output first; outputs holding the token being sent are spent first, every other token that
// a spent output holds goes back to the change address with the minimum ADA such an output
// needs, and a change below one ADA is added to the fee. Pure functions: the core object gathers
// the entries, the network's deposit and the token record, and calls these.

#include <tamberlib/transactionIoS.h>
#include <tamberlib/uint256_t.h>
#include <tamberlib/unspentOutputS.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

// The ADA that goes with each output carrying a token, and the smallest change worth an output.
inline constexpr uint64_t kCardanoTokenOutputLovelace = 1600000;
inline constexpr uint64_t kCardanoMinimumChange = 1000000;

// The unit of the native token sent: the text when it has an even length and every character
// from the third on is a hexadecimal digit, else an empty text (ADA alone).
std::string CardanoTokenUnit(const char* currencyAddress);

struct CardanoAssetEntry {
    uint256_t amount;
    std::string text; // a token's unit, or the output's address for its ADA
    uint8_t addressType = 0; // 19 marks a token entry
};

struct CardanoUnspent {
    std::string txid;
    uint32_t vout = 0;
    std::vector<CardanoAssetEntry> entries;
};

// The entries grouped by {txid, vout}, each output's entries in the order they came.
std::vector<CardanoUnspent> GroupCardanoEntries(const std::vector<unspentOutputS>& entries);

struct CardanoSelectionRequest {
    std::string unit; // the token sent, empty for ADA alone
    std::string changeAddress;
    uint256_t adaNeeded; // the requested outputs' ADA, their tokens' minimum ADA and the deposit
    uint256_t adaAvailable; // refund and withdrawal
    uint256_t tokenNeeded;
    uint64_t fee = 0;
    bool spendAll = false; // every output is spent (moving a wallet's Byron funds)
};

struct CardanoSelection {
    std::vector<unspentOutputS> inputs; // the spent outputs with their ADA, in the order taken
    // Change outputs in the order they arose: foreign tokens of the token phase, the token's own
    // change, foreign tokens of the ADA phase, the ADA change.
    std::vector<transactionIoS> change;
    uint64_t fee = 0; // the request's fee with a small ADA change added
    uint256_t adaAvailable, adaNeeded, tokenCollected;
};

// 0x9000; 0x9403 when the outputs do not cover the ADA (with the fee) or the token amount;
// 0x6AF0 when the raised fee would not fit its 64 bits.
uint16_t SelectCardanoInputs(
    const CardanoSelectionRequest& request, std::vector<CardanoUnspent> unspent, CardanoSelection* selection);

} // namespace tamber
