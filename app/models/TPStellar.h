#pragma once
// A Stellar payment or account creation: the values the send flow sets, which the library bridge packs
// when the transaction is generated, and the values the generation chose, written back through the
// setters. Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPStellar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(KtAmount amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(KtAmount fee READ fee WRITE setFee NOTIFY feeChanged)
    Q_PROPERTY(KtAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged)
    Q_PROPERTY(QString memo READ memo WRITE setMemo NOTIFY memoChanged)
    Q_PROPERTY(uchar createDestination READ createDestination WRITE setCreateDestination NOTIFY
            createDestinationChanged)

public:
    explicit TPStellar(QObject* parent = nullptr);

    QString destination() const { return destination_; }
    KtAmount amount() const { return amount_; }
    KtAmount fee() const { return fee_; }
    KtAmount nonce() const { return nonce_; }
    QString memo() const { return memo_; }
    uchar createDestination() const { return createDestination_; }

    void setDestination(const QString& value);
    void setAmount(const KtAmount& value);
    void setFee(const KtAmount& value);
    void setNonce(const KtAmount& value);
    void setMemo(const QString& value);
    void setCreateDestination(uchar value);

    // Every value back to its start.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpStellarS values() const;
    // Takes the values a generation chose: nonce, createDestination.
    void acceptGenerated(const tpStellarS& generated);

signals:
    void destinationChanged();
    void amountChanged();
    void feeChanged();
    void nonceChanged();
    void memoChanged();
    void createDestinationChanged();

private:
    QString destination_;
    KtAmount amount_;
    KtAmount fee_;
    KtAmount nonce_;
    QString memo_;
    uchar createDestination_ = 0;
};
