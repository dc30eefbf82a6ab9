#pragma once
// A Stellar payment or account creation: the values the send flow sets, which the library bridge packs
// when the transaction is generated, and the values the generation chose, written back through the
// setters. Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "models/TPProperty.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPStellar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")

    TP_PROPERTY(QString, destination, Destination)
    TP_PROPERTY(KtAmount, amount, Amount, tp::valid(0))
    TP_PROPERTY(KtAmount, fee, Fee, tp::valid(0))
    TP_PROPERTY(KtAmount, nonce, Nonce, tp::allOnes64())
    TP_PROPERTY(QString, memo, Memo)
    TP_PROPERTY(uchar, createDestination, CreateDestination, 255)

public:
    explicit TPStellar(QObject* parent = nullptr);

    // Every value back to its reset value, in property order, each signalling only a change.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpStellarS values() const;
    // Takes the values a generation chose: nonce, createDestination.
    void acceptGenerated(const tpStellarS& generated);
};
