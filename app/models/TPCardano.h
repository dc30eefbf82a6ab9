#pragma once
// A Cardano transaction: a payment, staking or delegation: the values the send flow sets, which the
// library bridge packs when the transaction is generated, and the values the generation chose, written
// back through the setters. Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPCardano : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(QString changeAddress READ changeAddress WRITE setChangeAddress NOTIFY changeAddressChanged)
    Q_PROPERTY(KtAmount amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(KtAmount fee READ fee WRITE setFee NOTIFY feeChanged)
    Q_PROPERTY(qulonglong ttl READ ttl WRITE setTtl NOTIFY ttlChanged)
    Q_PROPERTY(
        KtInfo::DelegationTaskE delegation READ delegation WRITE setDelegation NOTIFY delegationChanged)
    Q_PROPERTY(
        KtAmount withdrawAmount READ withdrawAmount WRITE setWithdrawAmount NOTIFY withdrawAmountChanged)
    Q_PROPERTY(QString poolHash READ poolHash WRITE setPoolHash NOTIFY poolHashChanged)
    Q_PROPERTY(
        QString currencyAddress READ currencyAddress WRITE setCurrencyAddress NOTIFY currencyAddressChanged)
    Q_PROPERTY(KtAmount multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged)
    Q_PROPERTY(
        QString currencyTicker READ currencyTicker WRITE setCurrencyTicker NOTIFY currencyTickerChanged)
    Q_PROPERTY(QString delegatedRep READ delegatedRep WRITE setDelegatedRep NOTIFY delegatedRepChanged)

public:
    explicit TPCardano(QObject* parent = nullptr);

    QString destination() const { return destination_; }
    QString changeAddress() const { return changeAddress_; }
    KtAmount amount() const { return amount_; }
    KtAmount fee() const { return fee_; }
    qulonglong ttl() const { return ttl_; }
    KtInfo::DelegationTaskE delegation() const { return delegation_; }
    KtAmount withdrawAmount() const { return withdrawAmount_; }
    QString poolHash() const { return poolHash_; }
    QString currencyAddress() const { return currencyAddress_; }
    KtAmount multiplier() const { return multiplier_; }
    QString currencyTicker() const { return currencyTicker_; }
    QString delegatedRep() const { return delegatedRep_; }

    void setDestination(const QString& value);
    void setChangeAddress(const QString& value);
    void setAmount(const KtAmount& value);
    void setFee(const KtAmount& value);
    void setTtl(qulonglong value);
    void setDelegation(KtInfo::DelegationTaskE value);
    void setWithdrawAmount(const KtAmount& value);
    void setPoolHash(const QString& value);
    void setCurrencyAddress(const QString& value);
    void setMultiplier(const KtAmount& value);
    void setCurrencyTicker(const QString& value);
    void setDelegatedRep(const QString& value);

    // Every value back to its start.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpCardanoS values() const;
    // Takes the values a generation chose: ttl, fee.
    void acceptGenerated(const tpCardanoS& generated);

signals:
    void destinationChanged();
    void changeAddressChanged();
    void amountChanged();
    void feeChanged();
    void ttlChanged();
    void delegationChanged();
    void withdrawAmountChanged();
    void poolHashChanged();
    void currencyAddressChanged();
    void multiplierChanged();
    void currencyTickerChanged();
    void delegatedRepChanged();

private:
    QString destination_;
    QString changeAddress_;
    KtAmount amount_;
    KtAmount fee_;
    qulonglong ttl_ = 0;
    KtInfo::DelegationTaskE delegation_ = KtInfo::DT_None;
    KtAmount withdrawAmount_;
    QString poolHash_;
    QString currencyAddress_;
    KtAmount multiplier_;
    QString currencyTicker_;
    QString delegatedRep_;
};
