#pragma once
// A Bitcoin-family transaction (Bitcoin, Bitcoin Cash, Litecoin, Dash, Dogecoin, Groestlcoin): the
// values the send flow sets, which the library bridge packs when the transaction is generated, and the
// values the generation chose, written back through the setters. Every setter emits its change signal
// only when the value differs.

#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPBitcoin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(QString changeAddress READ changeAddress WRITE setChangeAddress NOTIFY changeAddressChanged)
    Q_PROPERTY(KtAmount amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(KtAmount fee READ fee WRITE setFee NOTIFY feeChanged)

public:
    explicit TPBitcoin(QObject* parent = nullptr);

    QString destination() const { return destination_; }
    QString changeAddress() const { return changeAddress_; }
    KtAmount amount() const { return amount_; }
    KtAmount fee() const { return fee_; }

    void setDestination(const QString& value);
    void setChangeAddress(const QString& value);
    void setAmount(const KtAmount& value);
    void setFee(const KtAmount& value);

    // The inputs the send flow chose, in order (not a property): replaced when a transaction is
    // signed from its bytes, emptied by reset.
    const QList<chosenInputS>& inputs() const { return inputs_; }
    void setInputs(const QList<chosenInputS>& inputs) { inputs_ = inputs; }

    // Every value back to its start.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpBitcoinS values() const;
    // Takes the values a generation chose: fee.
    void acceptGenerated(const tpBitcoinS& generated);

signals:
    void destinationChanged();
    void changeAddressChanged();
    void amountChanged();
    void feeChanged();

private:
    QString destination_;
    QString changeAddress_;
    KtAmount amount_;
    KtAmount fee_;
    QList<chosenInputS> inputs_;
};
