// The fee levels of a planned transaction: the currency's levels, Polkadot's base fee and tips, and
// for the Bitcoin family and Cardano the fee of the transaction that would be built at each level,
// with unspent outputs picked in a fixed order until they cover the amount and the fee.

#include "models/KtTransactions.h"

#include "models/KtCurrencies.h"
#include "models/KtWallets.h"
#include "models/TransactionFees.h"

#include <algorithm>

QVariantMap KtTransactions::feeForAmount(uchar device, KtInfo::WalletTypeE walletType, const QString &sourcePublicID, const KtAmount &amount,
                                         KtInfo::DelegationTaskE delegation)
{
    QVariantMap result{{QStringLiteral("low"), QVariant::fromValue(KtAmount())},
                       {QStringLiteral("recommended"), QVariant::fromValue(KtAmount())},
                       {QStringLiteral("high"), QVariant::fromValue(KtAmount())},
                       {QStringLiteral("base"), QVariant::fromValue(KtAmount())},
                       {QStringLiteral("valid"), 0}};
    const int row = currencies ? currencies->indexOfType(walletType) : -1;
    const QModelIndex index = row >= 0 ? currencies->index(row, 0) : QModelIndex();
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
        if (lib->TransactionSize(device, walletType, 0, 1, true, {}, {}, amount, KtInfo::DT_None, &feeSize, &signedSize) == KtInfo::EC_NO_ERROR)
            base = base + perByte * uint256_t(std::uint64_t(std::max(signedSize, 0)));
        const KtAmount multiplier = currencies->data(index, KtCurrencies::MultiplierRole).value<KtAmount>();
        result.insert(QStringLiteral("valid"), 1);
        result.insert(QStringLiteral("low"), QVariant::fromValue(KtAmount(std::uint64_t(0))));
        result.insert(QStringLiteral("recommended"), QVariant::fromValue(KtAmount(std::uint64_t(0))));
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
    if (stored == unspentOutputs.constEnd() && wallets && wallets->findAddress(walletType, sourcePublicID) >= 0)
        wallets->updateBalance(walletType, {sourcePublicID});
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
    for (const auto &level : levels) {
        in.rate = role(level.rateRole);
        const fees::LevelResult out = fees::feeForLevel(in, candidates, size);
        result.insert(QLatin1String(level.key), QVariant::fromValue(out.fee));
        if (qstrcmp(level.key, "high") == 0) {
            if (out.sized)
                result.insert(QStringLiteral("base"), QVariant::fromValue(out.extra));
            else
                result.insert(QStringLiteral("base"), QVariant::fromValue(KtAmount(std::uint64_t(0))));
            result.insert(QStringLiteral("baseNFTFee"), QVariant::fromValue(KtAmount(std::uint64_t(cardano ? fees::kTokenOutputAda : 0))));
        }
    }
    result.insert(QStringLiteral("valid"), candidates.isEmpty() ? 0 : 1);
    return result;
}
