#pragma once
// The stake pools known for one staking currency: names, ticker, costs, pledge, announced and
// effective retirement (as epochs and as times), active stake and saturation. The currency model
// fills the rows under the row lock; views read them on the GUI thread, also from change signals
// sent under the lock, through a sorting proxy and by row.

#include "models/KtRecordModel.h"
#include "types/KtInfo.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QQmlEngine>

#include <atomic>

class KtStakePools : public KtRecordModel<KtInfo::stakePoolInfoS> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KtStakePools belongs to a currency")
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool errorFetching READ errorFetching NOTIFY errorFetchingChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    enum Roles {
        NameRole = 257,
        DescriptionRole,
        TickerRole,
        IdRole,
        HashRole,
        FixedCostRole,
        MarginRole,
        PledgeRole,
        RetirementAnnouncedRole,
        RetirementAnnouncedTimeRole,
        RetirementEffectiveRole,
        RetirementEffectiveTimeRole,
        ActiveStakeRole,
        SaturationLevelRole,
    };

    KtStakePools(KtInfo::WalletTypeE walletType, QObject *parent = nullptr);
    ~KtStakePools() override;

    KtInfo::WalletTypeE walletType() const { return walletType_; }

    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override
    {
        return KtRecordModel::data(index, role);
    }
    using KtItemModel::data;
    QList<int> numericRoles() const override
    {
        return {FixedCostRole, MarginRole, PledgeRole, RetirementAnnouncedRole, RetirementEffectiveRole,
            ActiveStakeRole, SaturationLevelRole};
    }

    // The start of an epoch of this model's chain: every epoch lasts five days from the chain's
    // first one.
    QDateTime epochTime(quint32 epoch) const;

    bool refreshing() const { return refreshCount_.load() != 0; }
    bool errorFetching() const { return errorFetching_.load(); }
    bool isEmpty() const { return isEmpty_.load(); }

signals:
    void refreshingChanged();
    void errorFetchingChanged();
    void isEmptyChanged();

protected:
    QVariant field(const KtInfo::stakePoolInfoS &pool, int role) const override;
    void rowsChanged() override;

private:
    const KtInfo::WalletTypeE walletType_;
    std::atomic<qint32> refreshCount_{0};
    std::atomic<bool> errorFetching_{false};
    std::atomic<bool> isEmpty_{true};
};
