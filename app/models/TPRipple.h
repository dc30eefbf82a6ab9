#pragma once
// An XRP payment: the values the send flow sets, which the library bridge packs when the transaction
// is generated, and the values the generation chose, written back through the setters. Every setter
// emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPRipple : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(KtAmount amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(KtAmount fee READ fee WRITE setFee NOTIFY feeChanged)
    Q_PROPERTY(KtAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged)
    Q_PROPERTY(
        QString destinationTag READ destinationTag WRITE setDestinationTag NOTIFY destinationTagChanged)

public:
    explicit TPRipple(QObject* parent = nullptr);

    QString destination() const { return destination_; }
    KtAmount amount() const { return amount_; }
    KtAmount fee() const { return fee_; }
    KtAmount nonce() const { return nonce_; }
    QString destinationTag() const { return destinationTag_; }

    void setDestination(const QString& value);
    void setAmount(const KtAmount& value);
    void setFee(const KtAmount& value);
    void setNonce(const KtAmount& value);
    void setDestinationTag(const QString& value);

    // Every value back to its start.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpRippleS values() const;
    // Takes the values a generation chose: nonce.
    void acceptGenerated(const tpRippleS& generated);

signals:
    void destinationChanged();
    void amountChanged();
    void feeChanged();
    void nonceChanged();
    void destinationTagChanged();

private:
    QString destination_;
    KtAmount amount_;
    KtAmount fee_;
    KtAmount nonce_;
    QString destinationTag_;
};
