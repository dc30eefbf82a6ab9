// The staking state of Cardano wallets: registration, current and next delegation, the delegated
// representative and the reward, kept in the row's extra balances. The reward is also part of the
// wallet's amounts (the balance answer starts a Cardano wallet's sums at the stored reward), so a
// changed reward moves both amounts by the difference.

#include "models/KtWallets.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"

namespace {

// The mask keeps bits 17 to 24 and ignores the others, so a type counts as Cardano when that field
// holds 7 (0xE0000 shifted right by 17).
constexpr quint32 kStakingFamilyMask = 0x1FE0000;
constexpr quint32 kStakingCardano = 0xE0000;

bool isCardano(KtInfo::WalletTypeE type)
{
    return (quint32(type) & kStakingFamilyMask) == kStakingCardano;
}

KtAmount storedAmount(const QVariant &value)
{
    // A missing key gives an invalid QVariant, which cannot be converted, so a row with no stored
    // reward falls back to a default KtAmount.
    return value.canConvert<KtAmount>() ? value.value<KtAmount>() : KtAmount();
}

// amount + added - taken, never below 0; state 0 stays 0, any other becomes 1.
KtAmount movedBy(const KtAmount &amount, const uint256_t &added, const uint256_t &taken)
{
    // The addition comes first because the values are unsigned: 2 + 5 - 4 gives 3, while 2 - 4
    // taken first would go below zero and wrap.
    const uint256_t raised = amount.value + added;
    KtAmount moved(raised > taken ? uint256_t(raised - taken) : uint256_t());
    moved.state = amount.state == KtAmount::Valid ? std::uint8_t(KtAmount::Valid) : std::uint8_t(KtAmount::Partial);
    return moved;
}

} // namespace

void KtWallets::connectStakingAndNames()
{
    // Either object may be absent, and the other is still connected. Call this once: Qt keeps
    // duplicate connections, so a second call would run each slot twice per signal.
    if (lib) {
        connect(lib, &KtLib::resolveNameFilled, this, &KtWallets::onResolveNameFilled);
        connect(lib, &KtLib::resolveAddressFilled, this, &KtWallets::onResolveAddressFilled);
    }
    if (currencies) {
        connect(currencies, &KtCurrencies::stakePoolsFilled, this, &KtWallets::onStakePoolsFilled);
        connect(currencies, &KtCurrencies::selectedCurrencyChanged, this, &KtWallets::onSelectedCurrencyChanged);
    }
}

// Rebuilds the staking entries of each answered row, compares them with the stored ones and
// announces only rows that differ. An unregistered address gets blank entries instead of leftovers
// from an earlier delegation.
void KtWallets::onWalletStakingInfoFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType,
    const QHash<QString, KtInfo::walletStakingInfoS> &walletStakingInfoS)
{
    if (err == KtInfo::EC_NO_ERROR && isCardano(walletType) && lib) {
        const uchar device = lib->currentDevice();
        // Parallel lists: rowsOfList[i] holds the rows whose changed roles are roleLists[i]. At
        // most two groups arise, extra balances alone or together with the amount roles.
        QList<QList<int>> roleLists;
        QList<QList<int>> rowsOfList;
        for (auto it = walletStakingInfoS.cbegin(); it != walletStakingInfoS.cend(); ++it) {
            const int row = findAddress(walletType, it.key());
            if (row < 0)
                continue;
            // Only Shelley addresses have a stake key (KtLib::AddressType clears a token's index).
            if (lib->AddressType(device, walletType, it.key()) != KtInfo::AT_CardanoShelley)
                continue;
            const KtInfo::walletStakingInfoS &info = it.value();
            walletInfo &w = wallets[row];
            // This copy keeps the state before the answer; both the change test and the old reward
            // below are read from it.
            const QVariantMap old = w.extraBalances;
            QVariantMap map = old;
            const bool on = info.registered;
            const QString none;
            map.insert(QStringLiteral("stakeReward"), QVariant::fromValue(KtAmount(uint256_t(info.stakeReward))));
            map.insert(QStringLiteral("registered"), on);
            map.insert(QStringLiteral("curDelegatedPoolHash"), on ? info.currentPool : none);
            // The ID is derived from the hash and needs currencies. onStakePoolsFilled derives it
            // again from the stored hash when the pools arrive.
            map.insert(QStringLiteral("curDelegatedPoolID"),
                on && currencies ? currencies->stakePoolIdFromHash(walletType, info.currentPool) : none);
            map.insert(QStringLiteral("curDelegatedEpoch"), on ? qlonglong(info.currentEpoch) : qlonglong(0));
            map.insert(QStringLiteral("nextDelegatedPoolHash"), on ? info.nextPool : none);
            map.insert(QStringLiteral("nextDelegatedPoolID"),
                on && currencies ? currencies->stakePoolIdFromHash(walletType, info.nextPool) : none);
            map.insert(QStringLiteral("nextDelegatedEpoch"), on ? qlonglong(info.nextEpoch) : qlonglong(0));
            map.insert(QStringLiteral("delegatedRepresentative"), on ? info.drep : QByteArray(1, char(0xFF)));
            map.insert(QStringLiteral("delegatedRepresentativeId"), on ? info.drepId : none);
            // The first byte of the representative is its type. Registration and emptiness are
            // tested first, so the 0xFF placeholder is never read as a type and at(0) never runs
            // on an empty array.
            const KtInfo::DRepTypeE drepType = !on || info.drep.isEmpty()
                ? KtInfo::DRT_None
                : KtInfo::DRepTypeE(quint8(info.drep.at(0)));
            map.insert(QStringLiteral("delegatedRepresentativeType"), QVariant::fromValue(drepType));
            if (map == old)
                continue;
            // Taken before movedBy overwrites the current amounts, or the previous values would be
            // lost.
            w.prevFullAmount = w.fullAmount;
            w.prevAvailableAmount = w.availableAmount;
            QList<int> roles{ExtraBalancesRole};
            const uint256_t oldReward = storedAmount(old.value(QStringLiteral("stakeReward"))).value;
            // Only the difference is applied because the amounts already contain the old reward:
            // with 100 in full and a reward going from 5 to 8, the result is 103, not 108.
            if (oldReward != info.stakeReward) {
                w.fullAmount = movedBy(w.fullAmount, info.stakeReward, oldReward);
                w.availableAmount = movedBy(w.availableAmount, info.stakeReward, oldReward);
                roles << FullAmountRole << PrevFullAmountRole << FullFiatRole << AvailableAmountRole
                      << PrevAvailableAmountRole << AvailableFiatRole;
            }
            w.extraBalances = map;
            // Comparing role lists works because they are always built in the same order.
            const qsizetype at = roleLists.indexOf(roles);
            if (at < 0) {
                roleLists.append(roles);
                rowsOfList.append(QList<int>{row});
            } else if (!rowsOfList[at].contains(row)) {
                rowsOfList[at].append(row);
            }
        }
        // Sent after the loop, so whoever reads the model on a notification finds all answered
        // rows updated.
        for (qsizetype i = 0; i < roleLists.size(); ++i)
            notifyRowsChanged(rowsOfList.at(i), roleLists.at(i));
    }
    // Stands outside the success branch so that a failed or non-Cardano answer also ends its
    // request; otherwise the request count would stay raised.
    if (takeStakingRequest(walletType))
        uncountRequest();
}

// Fills in pool IDs when the pool list arrives after the staking answer, working from the hashes
// already stored in the rows.
void KtWallets::onStakePoolsFilled(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType)
{
    if (err != KtInfo::EC_NO_ERROR || !currencies || !isCardano(walletType))
        return;
    QList<int> listed;
    for (int row : addressIndex.rowsOfType(quint32(walletType))) {
        walletInfo &w = wallets[row];
        QVariantMap map = w.extraBalances;
        map.insert(QStringLiteral("curDelegatedPoolID"),
            currencies->stakePoolIdFromHash(walletType, map.value(QStringLiteral("curDelegatedPoolHash")).toString()));
        map.insert(QStringLiteral("nextDelegatedPoolID"),
            currencies->stakePoolIdFromHash(walletType, map.value(QStringLiteral("nextDelegatedPoolHash")).toString()));
        // Rows whose IDs came out the same are left out of the notification.
        if (map == w.extraBalances)
            continue;
        w.extraBalances = map;
        listed.append(row);
    }
    notifyRowsChanged(listed, {ExtraBalancesRole});
}
