// The fee levels of a planned transaction: the currency's levels, Polkadot's base fee and tips, and
// for the Bitcoin family and Cardano the fee of the transaction that would be built at each level,
// with unspent outputs picked in a fixed order until they cover the amount and the fee. Also the
// least fee a Bitcoin-family network takes for the replacement of a pending transaction.

#include "models/KtTransactions.h"

#include "models/KtCurrencies.h"
#include "models/KtWallets.h"
#include "models/TransactionFees.h"

#include <QMutexLocker>

#include <algorithm>

// Answers with a map of amounts. Depending on the currency's family, the levels are read from the
// currency list, are tips beside a base fee, or are worked out from the unspent outputs by
// fees::feeForLevel.
QVariantMap KtTransactions::feeForAmount(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, const KtAmount &amount,
                                         KtInfo::DelegationTaskE delegation)
{
    // Filled in before the first return, so that these keys exist on every path and "valid" stays
    // 0 until a path has something to offer.
    QVariantMap result{{QStringLiteral("low"), QVariant::fromValue(KtAmount())},
                       {QStringLiteral("recommended"), QVariant::fromValue(KtAmount())},
                       {QStringLiteral("high"), QVariant::fromValue(KtAmount())},
                       {QStringLiteral("base"), QVariant::fromValue(KtAmount())},
                       {QStringLiteral("valid"), 0}};
    const int row = currencies ? currencies->indexOfType(walletType) : -1;
    const QModelIndex index = row >= 0 ? currencies->index(row, 0) : QModelIndex();
    // Reads through currencies without a check. A valid index exists only when there is a currency
    // list, so the paths below test the index before using this.
    auto role = [&](int r) { return currencies->data(index, r).value<KtAmount>(); };
    const fees::FeeFamily family = fees::familyOf(walletType);
    switch (family) {
    case fees::FeeFamily::CurrencyLevels:
        if (index.isValid()) {
            result.insert(QStringLiteral("valid"), 1);
            result.insert(QStringLiteral("low"), QVariant::fromValue(role(KtCurrencies::MinFeeRole)));
            result.insert(QStringLiteral("recommended"), QVariant::fromValue(role(KtCurrencies::AvgFeeRole)));
            result.insert(QStringLiteral("high"), QVariant::fromValue(role(KtCurrencies::MaxFeeRole)));
        }
        return result;
    case fees::FeeFamily::PolkadotTips: {
        if (!index.isValid() || !lib)
            return result;
        KtAmount base = role(KtCurrencies::BaseFeeRole);
        const KtAmount perByte = role(KtCurrencies::MinFeeRole);
        uint feeSize = 0;
        int signedSize = 0;
        // With a base of 100, 2 per byte and a signed size of 150, the base fee becomes 100 + 2 *
        // 150 = 400. The size is kept from going below zero, as a negative one would turn into a
        // huge unsigned number. If the size cannot be had, the currency's base fee stands alone.
        if (lib->TransactionSize(device, walletType, 0, 1, true, {}, {}, amount, KtInfo::DT_None, &feeSize, &signedSize) == KtInfo::EC_NO_ERROR)
            base = base + perByte * uint256_t(std::uint64_t(std::max(signedSize, 0)));
        const KtAmount multiplier = currencies->data(index, KtCurrencies::MultiplierRole).value<KtAmount>();
        result.insert(QStringLiteral("valid"), 1);
        // The levels of this family are tips on top of "base", so zero is a usable value here and
        // does not mean that the fee is unknown.
        result.insert(QStringLiteral("low"), QVariant::fromValue(KtAmount(std::uint64_t(0))));
        result.insert(QStringLiteral("recommended"), QVariant::fromValue(KtAmount(std::uint64_t(0))));
        // Half the currency's multiplier: 500 for a multiplier of 1000.
        result.insert(QStringLiteral("high"), QVariant::fromValue(multiplier / uint256_t(2)));
        result.insert(QStringLiteral("base"), QVariant::fromValue(base));
        return result;
    }
    case fees::FeeFamily::UnspentOutputs:
        break;
    case fees::FeeFamily::None:
        return result;
    }

    const auto stored = unspentOutputs.constFind(sourcePublicID);
    // Nothing is known of this wallet's outputs yet, so its balance is asked for. The present call
    // does not wait for it and goes on with an empty list, which ends in "valid" 0.
    if (stored == unspentOutputs.constEnd() && wallets && wallets->findAddress(walletType, sourcePublicID) >= 0)
        wallets->updateBalance(walletType, {sourcePublicID});
    // Tested after the balance request, so that the request goes out even if no fee can be worked
    // out now.
    if (!index.isValid() || !lib)
        return result;
    const bool cardano = fees::isCardano(walletType);
    const QList<fees::Candidate> candidates = fees::sortedCandidates(stored == unspentOutputs.constEnd() ? QList<KtLib::unspentTxS>() : stored.value(), cardano);
    fees::LevelInput in;
    in.walletType = walletType;
    in.amount = amount;
    in.baseFee = role(KtCurrencies::BaseFeeRole);
    in.token = currencies->currencyAddress(walletType);
    in.delegation = delegation;
    in.cardano = cardano;
    // Lets the fee code ask for a transaction's size without knowing the device or the bridge. The
    // size to pay for comes back through feeSize; false means the bridge reported an error.
    fees::SizeFunction size = [this, device, walletType, delegation](const QList<KtInfo::AddressTypeE> &inputs, const QList<KtInfo::AddressTypeE> &outputs,
                                                                      const KtAmount &inputSum, uint *feeSize) {
        int signedSize = 0;
        return lib->TransactionSize(device, walletType, uint(inputs.size()), uint(outputs.size()), true, inputs, outputs, inputSum, delegation, feeSize,
                                    &signedSize)
            == KtInfo::EC_NO_ERROR;
    };
    const struct {
        const char *key;
        int rateRole;
    } levels[] = {{"low", KtCurrencies::MinFeeRole}, {"recommended", KtCurrencies::AvgFeeRole}, {"high", KtCurrencies::MaxFeeRole}};
    // Outputs are picked anew for each level, since a higher rate can need more of them to cover
    // the amount and the fee. Only the rate in the input differs from one pass to the next.
    for (const auto &level : levels) {
        in.rate = role(level.rateRole);
        const fees::LevelResult out = fees::feeForLevel(in, candidates, size);
        result.insert(QLatin1String(level.key), QVariant::fromValue(out.fee));
        // There is one "base" for all three levels, and it is taken from the high one. If that
        // could not be sized, zero is given.
        if (qstrcmp(level.key, "high") == 0) {
            if (out.sized)
                result.insert(QStringLiteral("base"), QVariant::fromValue(out.extra));
            else
                result.insert(QStringLiteral("base"), QVariant::fromValue(KtAmount(std::uint64_t(0))));
            result.insert(QStringLiteral("baseNFTFee"), QVariant::fromValue(KtAmount(std::uint64_t(cardano ? fees::kTokenOutputAda : 0))));
        }
    }
    // Tells whether there were outputs to pick from, not whether they cover the amount.
    result.insert(QStringLiteral("valid"), candidates.isEmpty() ? 0 : 1);
    return result;
}

// Returns zero when no least fee can be told: no rule for the network, no such sent row, a foreign
// sender, or a size the bridge cannot give.
KtAmount KtTransactions::speedupLeastFee(uchar device, KtInfo::WalletTypeE walletType, const QString &txHash, const KtAmount &amount)
{
    const KtAmount none(std::uint64_t(0));
    const std::optional<fees::ReplacementRule> rule = fees::replacementRule(walletType);
    if (!rule || !lib || !wallets)
        return none;
    transactionRowS row;
    QString source;
    QList<KtLib::unspentTxS> available;
    {
        // Row and outputs are copied under the lock, so the bridge calls that follow run without
        // holding the list.
        QMutexLocker lock(&modelMutex);
        const auto found = std::find_if(rows.cbegin(), rows.cend(), [&](const transactionRowS &r) {
            return r.walletType == walletType && r.transactionDirection == KtInfo::TD_Sent && r.hash.compare(txHash, Qt::CaseInsensitive) == 0;
        });
        const int walletRow = found != rows.cend() ? wallets->findAddress(walletType, found->from) : -1;
        // A row that was not found has already given walletRow -1, so the test stops before
        // "found" is read. Without inputs the transaction's size could not be worked out.
        if (walletRow < 0 || found->inputs.isEmpty())
            return none;
        row = *found;
        source = wallets->data(wallets->index(walletRow, 0), KtWallets::kPublicAddressRole).toString();
        available = unspentOutputs.value(source);
    }
    const KtInfo::AddressTypeE paid = lib->AddressType(device, walletType, row.to);
    const KtInfo::AddressTypeE change = lib->AddressType(device, walletType, source);
    if (paid == KtInfo::AT_errType || change == KtInfo::AT_errType)
        return none;
    // Turns an error of the bridge into size 0, which the loop below takes as the sign to give up.
    auto sizeOf = [&](const QList<KtInfo::AddressTypeE> &inputs, const QList<KtInfo::AddressTypeE> &outputs) -> std::uint64_t {
        uint feeSize = 0;
        int signedSize = 0;
        return lib->TransactionSize(device, walletType, uint(inputs.size()), uint(outputs.size()), true, inputs, outputs, KtAmount(), KtInfo::DT_None,
                                    &feeSize, &signedSize)
                == KtInfo::EC_NO_ERROR
            ? feeSize
            : 0;
    };
    // The replaced transaction paid the destination and, where the wallet's outputs (which hold
    // those of its waiting transactions when a speed-up asks for them) show one, its change;
    // without them it counts as the smaller transaction, whose rate is the higher.
    QList<KtInfo::AddressTypeE> originalOutputs{paid};
    for (const KtLib::unspentTxS &u : std::as_const(available))
        if (u.txId.compare(row.hash, Qt::CaseInsensitive) == 0)
            originalOutputs.append(KtInfo::AddressTypeE(u.addressType));
    QList<KtInfo::AddressTypeE> inputs;
    uint256_t inputSum;
    for (const txInputS &in : std::as_const(row.inputs)) {
        inputs.append(KtInfo::AddressTypeE(in.kind));
        inputSum += in.amount;
    }
    // The program's own record of the send tells its change exactly, also where the wallet's
    // outputs (those in blocks) do not show it.
    bool recorded = false;
    const StoredTransaction record = pendingTransaction(row.hash, &recorded);
    // Inputs of 1000 for an amount of 700 and a fee of 50 leave 250, so there was a change output;
    // inputs of 750 leave none. The size test keeps the change from being counted twice when the
    // wallet's outputs already showed it.
    if (originalOutputs.size() == 1 && recorded && inputSum > record.amount.value + uint256_t(record.fee))
        originalOutputs.append(change);
    // The replacement spends the replaced one's inputs and, where they do not cover the amount and
    // the fee, the outputs the speed-up may add, in their order, as it picks them.
    available = replacementCandidates(row, source, available);
    // Worked out before the loop, since the loop adds to "inputs" and the replaced transaction's
    // size must not grow with them.
    const std::uint64_t originalSize = sizeOf(inputs, originalOutputs);
    const uint256_t originalFee(std::uint64_t(row.fee));
    // Each added input makes the transaction larger and so can raise the least fee, which is why
    // it is worked out again on every pass. With inputs of 1000, an amount of 900 and a least fee
    // of 150, 1050 is needed; an output of 200 brings 1200, which is then held against the new
    // fee. The loop ends because each pass takes one candidate away.
    for (;;) {
        const std::uint64_t size = sizeOf(inputs, {paid, change});
        if (originalSize == 0 || size == 0)
            return none;
        const uint256_t least = fees::leastReplacementFee(*rule, originalFee, originalSize, size);
        // With no candidates left the fee is returned even if the inputs do not cover it: it tells
        // what the network asks, not what the wallet can pay.
        if (inputSum >= amount.value + least || available.isEmpty())
            return KtAmount(uint256_t(least));
        const KtLib::unspentTxS next = available.takeFirst();
        inputs.append(KtInfo::AddressTypeE(next.addressType));
        inputSum += next.amount;
    }
}
