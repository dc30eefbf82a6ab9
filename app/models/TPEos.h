#pragma once
// An EOS transfer, optionally creating the destination account: the values the send flow sets, which
// the library bridge packs when the transaction is generated, and the values the generation chose,
// written back through the setters. Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "models/TPProperty.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPEos : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")

    TP_PROPERTY(QString, destination, Destination)
    TP_PROPERTY(KtAmount, amount, Amount, tp::valid(0))
    TP_PROPERTY(QString, destinationOwner, DestinationOwner)
    TP_PROPERTY(QString, destinationActive, DestinationActive)
    TP_PROPERTY(qlonglong, netStake, NetStake, 0)
    TP_PROPERTY(qlonglong, cpuStake, CpuStake, 0)
    TP_PROPERTY(qlonglong, ramBytesValue, RamBytesValue, 0)
    TP_PROPERTY(qlonglong, ramValue, RamValue, 0)
    TP_PROPERTY(KtAmount, expiration, Expiration, tp::allOnes64())
    TP_PROPERTY(uint, refBlockNum, RefBlockNum, 4294967295u)
    TP_PROPERTY(KtAmount, refBlockPrefix, RefBlockPrefix, tp::allOnes64())
    TP_PROPERTY(QString, memo, Memo)

public:
    explicit TPEos(QObject* parent = nullptr);

    // Every value back to its reset value, in property order, each signalling only a change.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpEosS values() const;
    // Takes the values a generation chose: expiration, refBlockNum, refBlockPrefix.
    void acceptGenerated(const tpEosS& generated);
};
