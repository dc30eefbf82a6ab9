#pragma once
// A Bitcoin-family transaction (Bitcoin, Bitcoin Cash, Litecoin, Dash, Dogecoin, Groestlcoin): the
// values the send flow sets, which the library bridge packs when the transaction is generated, and the
// values the generation chose, written back through the setters. Every setter emits its change signal
// only when the value differs.

#include "bridge/TransactionParameters.h"
#include "models/TPProperty.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPBitcoin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")

    TP_PROPERTY(QString, destination, Destination)
    TP_PROPERTY(QString, changeAddress, ChangeAddress)
    TP_PROPERTY(KtAmount, amount, Amount, tp::valid(0))
    TP_PROPERTY(KtAmount, fee, Fee, tp::valid(0))

public:
    explicit TPBitcoin(QObject* parent = nullptr);

    // The inputs to spend, in order (not a property): filled when a transaction is signed from its
    // bytes and by a speed-up; emptied by reset without a signal.
    const QList<chosenInputS>& inputs() const { return inputs_; }
    void setInputs(const QList<chosenInputS>& inputs) { inputs_ = inputs; }

    // Every value back to its reset value, in property order, each signalling only a change.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpBitcoinS values() const;
    // Takes the values a generation chose: fee.
    void acceptGenerated(const tpBitcoinS& generated);

private:
    QList<chosenInputS> inputs_;
};
