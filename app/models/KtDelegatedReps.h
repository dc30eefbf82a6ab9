#pragma once
// The delegated representatives known for one staking currency: their ids, keys, platform texts,
// deposit, voting power and whether they are active. The currency model fills the rows under the
// row lock; views read them on the GUI thread, also from change signals sent under the lock.

#include "models/KtRecordModel.h"
#include "types/KtInfo.h"

#include <QList>
#include <QMutex>
#include <QQmlEngine>

#include <atomic>

class KtDelegatedReps : public KtRecordModel<KtInfo::dRepInfoS> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KtDelegatedReps belongs to a currency")
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool errorFetching READ errorFetching NOTIFY errorFetchingChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    enum Roles {
        IdRole = 257,
        PaymentAddressRole,
        GivenNameRole,
        ObjectivesRole,
        MotivationsRole,
        QualificationsRole,
        ImageUrlRole,
        DepositRole,
        PowerRole,
        ActiveRole,
        DelegatedRepresentativeRole,
    };

    KtDelegatedReps(KtInfo::WalletTypeE walletType, QObject *parent = nullptr);
    ~KtDelegatedReps() override;

    KtInfo::WalletTypeE walletType() const { return walletType_; }

    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override
    {
        return KtRecordModel::data(index, role);
    }
    using KtItemModel::data;
    QList<int> numericRoles() const override { return {DepositRole, PowerRole}; }

    // The first row whose id (role 257, exact text) or key (role 267, hexadecimal text of any case)
    // equals value; -1 for no match or another role.
    int rowOf(int role, const QVariant &value) const;

    // The key text of a representative choice that names no representative: the type byte and 28
    // zero bytes in lower-case hexadecimal.
    Q_INVOKABLE QString delegatedRepresentative(KtInfo::DRepTypeE type) const;

    bool refreshing() const { return refreshCount_.load() != 0; }
    bool errorFetching() const { return errorFetching_.load(); }
    bool isEmpty() const { return isEmpty_.load(); }

    // ---- for the currency model, which fills the rows (KtRecordModel) ----
    // Counts an outstanding request up or down; the property changes between 0 and 1 only.
    void setRefreshing(bool up);
    void setErrorFetching(bool value);

signals:
    void refreshingChanged();
    void errorFetchingChanged();
    void isEmptyChanged();

protected:
    QVariant field(const KtInfo::dRepInfoS &rep, int role) const override;
    void rowsChanged() override;

private:
    const KtInfo::WalletTypeE walletType_;
    std::atomic<qint32> refreshCount_{0};
    std::atomic<bool> errorFetching_{false};
    std::atomic<bool> isEmpty_{true};
};
