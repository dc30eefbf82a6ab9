/*
 * Estimates the fee of a send by choosing inputs until they cover amount and fee, and computes the
 * least fee at which a transaction can replace another. Stored unspent outputs first become sorted
 * candidates, and feeForLevel takes them in that order, asking a size callback for the new size
 * after every input it adds. On Cardano, candidates also carry tokens, which add outputs and coin
 * to the need. The replacement rules are also what the transaction list consults to decide whether
 * a Bitcoin-family row can be sped up.
 */
#include "models/TransactionFees.h"

#include "types/WalletTypeTable.h"

#include <algorithm>

namespace fees {

namespace {

// The type assumed for the two outputs that each estimate starts with.
constexpr KtInfo::AddressTypeE kBase = KtInfo::AddressTypeE(1);
constexpr quint32 kTestnetBit = 0x40000000;
constexpr KtInfo::AddressTypeE kCardanoToken = KtInfo::AddressTypeE(19);

// The index is appended as text, so the order is alphabetical: within one transaction, output 10
// sorts before output 2.
QString keyOf(const Candidate &c)
{
    return c.txId + QString::number(c.outputIndex);
}

} // namespace

FeeFamily familyOf(KtInfo::WalletTypeE walletType)
{
    const quint32 type = quint32(walletType);
    if (type == KtInfo::WT_ripple || type == KtInfo::WT_stellar)
        return FeeFamily::CurrencyLevels;
    // The mask keeps bits 17 to 24, so flags outside them do not change the family: 0x40100000 is
    // reduced to 0x100000 and gives PolkadotTips.
    switch (type & 0x1FE0000u) {
    case 0:
    case 0xE0000:
        return FeeFamily::UnspentOutputs;
    case 0x100000:
        return FeeFamily::PolkadotTips;
    case 0x20000:
    case 0x40000:
    case 0x60000:
    case 0x80000:
    case 0xA0000:
    case 0xC0000:
    case 0x120000:
    case 0x140000:
    case 0x1000000:
    case 0x1020000:
        return FeeFamily::CurrencyLevels;
    default:
        return FeeFamily::None;
    }
}

bool isCardano(KtInfo::WalletTypeE walletType)
{
    return (quint32(walletType) & 0x1FE0000u) == 0xE0000u;
}

bool isUserPrice(KtInfo::WalletTypeE walletType)
{
    switch (baseType(quint32(walletType))) {
    case KtInfo::BT_bitcoin:
    case KtInfo::BT_ethereum:
    case KtInfo::BT_ethereumCustom:
        return true;
    default:
        return false;
    }
}

QList<Candidate> sortedCandidates(const QList<KtLib::unspentTxS> &stored, bool cardano)
{
    QList<Candidate> list;
    list.reserve(stored.size());
    if (!cardano) {
        for (const KtLib::unspentTxS &u : stored)
            list.append(Candidate{u.txId, u.outputIndex, u.amount, {}, KtInfo::AddressTypeE(u.addressType)});
    } else {
        // The store has one entry per asset of a Cardano output. Entries with the same id and
        // index merge: 5 coins and 7 tokens of one output become one candidate with coin 5 and one
        // token.
        for (const KtLib::unspentTxS &u : stored) {
            auto it = std::find_if(list.begin(), list.end(), [&u](const Candidate &c) { return c.txId == u.txId && c.outputIndex == u.outputIndex; });
            if (it == list.end()) {
                list.append(Candidate{u.txId, u.outputIndex, uint256_t(), {}, KtInfo::AddressTypeE(u.addressType)});
                // Appending may move the list's storage and invalidate iterators, so the position
                // is taken afresh.
                it = list.end() - 1;
            }
            if (u.addressType == kCardanoToken) {
                it->tokens.append({u.amount, u.outputs.isEmpty() ? QString() : u.outputs.first().second});
                it->addressType = kCardanoToken;
            } else {
                it->coin = u.amount;
                // The entries may come in either order; a coin entry after a token entry must not
                // take the token type away.
                if (it->tokens.isEmpty())
                    it->addressType = KtInfo::AddressTypeE(u.addressType);
            }
        }
    }
    // Keys are computed once: the comparison runs n log n times.
    QList<QPair<QString, qsizetype>> keys;
    keys.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        keys.append({keyOf(list.at(i)), i});
    std::sort(keys.begin(), keys.end(), [&](const QPair<QString, qsizetype> &a, const QPair<QString, qsizetype> &b) {
        if (cardano) {
            const bool aToken = list.at(a.second).addressType == kCardanoToken;
            const bool bToken = list.at(b.second).addressType == kCardanoToken;
            // Candidates without tokens come first, so the fill-up in feeForLevel reaches those
            // with tokens, which need extra outputs, last.
            if (aToken != bToken)
                return !aToken;
        }
        return a.first < b.first;
    });
    QList<Candidate> sorted;
    sorted.reserve(list.size());
    for (const auto &k : std::as_const(keys))
        sorted.append(list.at(k.second));
    return sorted;
}

// Works on its own copy of the candidates, because inputs chosen for their token are removed from
// it. If the size callback fails, the result is returned before sized is set.
LevelResult feeForLevel(const LevelInput &in, QList<Candidate> candidates, const SizeFunction &size)
{
    LevelResult result;
    const bool coin = in.token.isEmpty();
    uint256_t coinAmount = coin ? in.amount.value : uint256_t();
    const uint256_t tokenAmount = coin ? uint256_t() : in.amount.value;
    QList<KtInfo::AddressTypeE> inputTypes;
    QList<KtInfo::AddressTypeE> outputTypes{kBase, kBase};
    uint256_t inputSum, tokenSum, extra;
    const uint256_t ada(kTokenOutputAda);

    if (in.cardano) {
        if (!coin) {
            outputTypes[1] = kCardanoToken;
            extra += ada;
        }
        // Collects inputs that hold the wanted token. A coin send skips this, as both sums are
        // zero. After a removal the next candidate moves to index i, so i advances only past
        // candidates that are not taken.
        for (qsizetype i = 0; tokenSum < tokenAmount && i < candidates.size();) {
            const Candidate &c = candidates.at(i);
            const bool holds = std::any_of(c.tokens.cbegin(), c.tokens.cend(), [&](const QPair<uint256_t, QString> &t) { return t.second == in.token; });
            if (!holds) {
                ++i;
                continue;
            }
            inputTypes.append(c.addressType);
            inputSum += c.coin;
            for (const auto &t : c.tokens) {
                if (t.second == in.token) {
                    tokenSum += t.first;
                } else {
                    // A foreign token in a chosen input has to go back to the sender, which takes
                    // another output with its own coin.
                    outputTypes.append(kCardanoToken);
                    coinAmount += ada;
                }
            }
            candidates.removeAt(i);
        }
        // Change in the sent token needs an output too: inputs of 70 for an amount of 50 leave 20
        // to return.
        if (tokenSum > tokenAmount) {
            outputTypes.append(kCardanoToken);
            coinAmount += ada;
        }
    }

    uint feeSize = 0;
    if (!size(inputTypes, outputTypes, KtAmount(uint256_t(inputSum)), &feeSize))
        return result;
    const bool fixByron = (in.delegation & KtInfo::DT_FixByron) != 0;
    uint256_t total;
    // Every added input enlarges the transaction and so the fee, which is why fee and need are
    // computed again on each turn. Running out of candidates also ends the loop, so a sized result
    // does not prove that the inputs cover the amount.
    for (qsizetype next = 0;;) {
        // The rate is per 1024 units of size and the division rounds down: rate 1000 and size 226
        // give 226000 / 1024 = 220.
        const uint256_t fee = in.rate.value * uint256_t(std::uint64_t(feeSize)) / uint256_t(1024);
        total = in.baseFee.value + fee;
        const uint256_t needed = coinAmount + total + extra;
        // With the Byron flag set the sum is ignored and the loop goes on until all candidates are
        // inputs.
        if ((inputSum >= needed && !fixByron) || next >= candidates.size())
            break;
        const Candidate &c = candidates.at(next++);
        inputSum += c.coin;
        inputTypes.append(c.addressType);
        for (qsizetype t = 0; t < c.tokens.size(); ++t) {
            outputTypes.append(kCardanoToken);
            coinAmount += ada;
            extra += ada;
        }
        if (!size(inputTypes, outputTypes, KtAmount(uint256_t(inputSum)), &feeSize))
            return result;
    }
    const bool valid = in.rate.isValid() && in.baseFee.isValid();
    result.fee = KtAmount(uint256_t(total));
    // The number is computed even from an invalid rate or base fee, so callers have to look at the
    // state.
    result.fee.state = valid ? KtAmount::Valid : KtAmount::Partial;
    result.extra = KtAmount(uint256_t(extra));
    result.sized = true;
    return result;
}

std::optional<ReplacementRule> replacementRule(KtInfo::WalletTypeE walletType)
{
    if (baseType(quint32(walletType)) != KtInfo::BT_bitcoin)
        return std::nullopt;
    // The test network bit is cleared so that a test network follows the rule of its main network.
    switch (quint32(walletType) & ~kTestnetBit) {
    case KtInfo::WT_bitCoin:
    case KtInfo::WT_liteCoin:
    case KtInfo::WT_groestlCoin:
        // 1 base unit a virtual byte: the nodes' default incremental relay fee.
        return ReplacementRule{1000, 1};
    case KtInfo::WT_dogeCoin:
        // 0.0001 DOGE a kilobyte, every begun kilobyte counted whole.
        return ReplacementRule{10000, 1000};
    default:
        return std::nullopt;
    }
}

// Two demands are met by taking the larger. With rate 1000, step 1, an original of fee 1000 and
// size 200, and a replacement of size 250, the sum asks for 1000 + 250 = 1250, the rate for 5001 *
// 250 / 1000 rounded up, 1251; the result is 1251.
uint256_t leastReplacementFee(const ReplacementRule &rule, const uint256_t &originalFee, std::uint64_t originalSize, std::uint64_t replacementSize)
{
    const uint256_t kilo(1000);
    // A step of at least 1 keeps the division below from dividing by zero.
    const std::uint64_t step = std::max<std::uint64_t>(rule.sizeStep, 1);
    // Rounds the size up to a whole step: 226 with a step of 1000 counts as 1000.
    const uint256_t counted((replacementSize + step - 1) / step * step);
    const uint256_t incremental = (uint256_t(rule.incrementalRate) * counted + kilo - 1) / kilo;
    uint256_t least = originalFee + incremental;
    // An original size of 0 means its rate cannot be computed, and the sum alone decides.
    if (originalSize > 0) {
        // The nodes compare rates in whole base units per 1000, rounded down: one unit more.
        const uint256_t above = originalFee * kilo / uint256_t(originalSize) + 1;
        const uint256_t byRate = (above * uint256_t(replacementSize) + kilo - 1) / kilo;
        least = std::max(least, byRate);
    }
    return least;
}

} // namespace fees
