#pragma once
// An EOS transfer, optionally creating the destination account: the values the send flow sets, which
// the library bridge packs when the transaction is generated, and the values the generation chose,
// written back through the setters. Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPEos : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(KtAmount amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(QString destinationOwner READ destinationOwner WRITE setDestinationOwner NOTIFY
            destinationOwnerChanged)
    Q_PROPERTY(QString destinationActive READ destinationActive WRITE setDestinationActive NOTIFY
            destinationActiveChanged)
    Q_PROPERTY(qlonglong netStake READ netStake WRITE setNetStake NOTIFY netStakeChanged)
    Q_PROPERTY(qlonglong cpuStake READ cpuStake WRITE setCpuStake NOTIFY cpuStakeChanged)
    Q_PROPERTY(qlonglong ramBytesValue READ ramBytesValue WRITE setRamBytesValue NOTIFY ramBytesValueChanged)
    Q_PROPERTY(qlonglong ramValue READ ramValue WRITE setRamValue NOTIFY ramValueChanged)
    Q_PROPERTY(KtAmount expiration READ expiration WRITE setExpiration NOTIFY expirationChanged)
    Q_PROPERTY(uint refBlockNum READ refBlockNum WRITE setRefBlockNum NOTIFY refBlockNumChanged)
    Q_PROPERTY(
        KtAmount refBlockPrefix READ refBlockPrefix WRITE setRefBlockPrefix NOTIFY refBlockPrefixChanged)
    Q_PROPERTY(QString memo READ memo WRITE setMemo NOTIFY memoChanged)

public:
    explicit TPEos(QObject* parent = nullptr);

    QString destination() const { return destination_; }
    KtAmount amount() const { return amount_; }
    QString destinationOwner() const { return destinationOwner_; }
    QString destinationActive() const { return destinationActive_; }
    qlonglong netStake() const { return netStake_; }
    qlonglong cpuStake() const { return cpuStake_; }
    qlonglong ramBytesValue() const { return ramBytesValue_; }
    qlonglong ramValue() const { return ramValue_; }
    KtAmount expiration() const { return expiration_; }
    uint refBlockNum() const { return refBlockNum_; }
    KtAmount refBlockPrefix() const { return refBlockPrefix_; }
    QString memo() const { return memo_; }

    void setDestination(const QString& value);
    void setAmount(const KtAmount& value);
    void setDestinationOwner(const QString& value);
    void setDestinationActive(const QString& value);
    void setNetStake(qlonglong value);
    void setCpuStake(qlonglong value);
    void setRamBytesValue(qlonglong value);
    void setRamValue(qlonglong value);
    void setExpiration(const KtAmount& value);
    void setRefBlockNum(uint value);
    void setRefBlockPrefix(const KtAmount& value);
    void setMemo(const QString& value);

    // Every value back to its start.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpEosS values() const;
    // Takes the values a generation chose: expiration, refBlockNum, refBlockPrefix.
    void acceptGenerated(const tpEosS& generated);

signals:
    void destinationChanged();
    void amountChanged();
    void destinationOwnerChanged();
    void destinationActiveChanged();
    void netStakeChanged();
    void cpuStakeChanged();
    void ramBytesValueChanged();
    void ramValueChanged();
    void expirationChanged();
    void refBlockNumChanged();
    void refBlockPrefixChanged();
    void memoChanged();

private:
    QString destination_;
    KtAmount amount_;
    QString destinationOwner_;
    QString destinationActive_;
    qlonglong netStake_ = 0;
    qlonglong cpuStake_ = 0;
    qlonglong ramBytesValue_ = 0;
    qlonglong ramValue_ = 0;
    KtAmount expiration_;
    uint refBlockNum_ = 0;
    KtAmount refBlockPrefix_;
    QString memo_;
};
