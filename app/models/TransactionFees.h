#pragma once
// The fee of a transaction at one fee level for the coins whose fee follows the transaction's
// size (the Bitcoin family and Cardano): unspent outputs are taken in a fixed order until they
// cover the amount, the fee and the coin that must travel with token outputs, asking for the size
// after each one. Rates are per 1024 bytes; fee = rate x size / 1024, truncated, plus a base fee.

#include "bridge/KtLib.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace fees {

// The coin that travels with every Cardano output holding native tokens, in lovelace.
constexpr std::uint64_t kTokenOutputAda = 1600000;

enum class FeeFamily { CurrencyLevels, PolkadotTips, UnspentOutputs, None };
FeeFamily familyOf(KtInfo::WalletTypeE walletType);
bool isCardano(KtInfo::WalletTypeE walletType);
// Whether the user pays a price for the fee on the type's network, which no fee chosen by anyone
// makes zero: the gas price of the EVM networks, the fee rate of the Bitcoin family. A fixed or
// computed fee (Cardano, XRP, Stellar, Solana ...) and a Polkadot tip are none.
bool isUserPrice(KtInfo::WalletTypeE walletType);

// One spendable output: its coin and, for Cardano, the tokens it holds.
struct Candidate {
    QString txId;
    int outputIndex = 0;
    uint256_t coin;
    QList<QPair<uint256_t, QString>> tokens; // (quantity, asset name)
    KtInfo::AddressTypeE addressType = KtInfo::AddressTypeE(0);
};

// The unspent outputs as candidates in the order they are taken: the Bitcoin family by the text
// of the id followed by the output index; Cardano one entry per output (its token entries merged
// in), outputs without tokens first, each group in that text order.
QList<Candidate> sortedCandidates(const QList<KtLib::unspentTxS> &stored, bool cardano);

struct LevelInput {
    KtInfo::WalletTypeE walletType = KtInfo::WalletTypeE(0);
    KtAmount amount;
    KtAmount baseFee;
    KtAmount rate;
    QString token; // the asset sent; empty for the coin
    KtInfo::DelegationTaskE delegation = KtInfo::DT_None;
    bool cardano = false;
};

struct LevelResult {
    KtAmount fee; // empty when a size could not be computed
    KtAmount extra; // the coin that travels with token outputs
    bool sized = false;
};

// The library's fee-relevant size of a transaction with these inputs and outputs; false on failure.
using SizeFunction = std::function<bool(const QList<KtInfo::AddressTypeE> &inputs, const QList<KtInfo::AddressTypeE> &outputs,
                                        const KtAmount &inputSum, uint *feeSize)>;

LevelResult feeForLevel(const LevelInput &in, QList<Candidate> candidates, const SizeFunction &size);

// What the nodes of a Bitcoin-family network take as the replacement of a transaction waiting in
// their pool: at least the replaced fee plus the node's incremental relay fee rate times the
// replacement's own size, and a fee rate above the replaced one's. Sizes are virtual bytes where
// the network counts witness data apart, bytes elsewhere; rates are base units per 1000 of them,
// as the nodes count (the send dialog's levels are per 1024 bytes).
struct ReplacementRule {
    std::uint64_t incrementalRate = 0;
    // The size the incremental rate is applied to, rounded up to a multiple of this.
    std::uint32_t sizeStep = 1;
};

// The rule of a network whose transactions may be replaced; none for Bitcoin Cash and Dash (their
// transactions signal no replacement) and for every other family.
std::optional<ReplacementRule> replacementRule(KtInfo::WalletTypeE walletType);

// The least fee that a replacement of replacementSize pays under the rule for a replaced
// transaction of originalFee and originalSize (an originalSize of 0: no rate to exceed).
uint256_t leastReplacementFee(const ReplacementRule &rule, const uint256_t &originalFee, std::uint64_t originalSize, std::uint64_t replacementSize);

} // namespace fees
