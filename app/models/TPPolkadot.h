#pragma once
// A Polkadot or Kusama transfer: the values the send flow sets, which the library bridge packs when
// the transaction is generated, and the values the generation chose, written back through the setters.
// Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "models/TPProperty.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPPolkadot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")

    TP_PROPERTY(QString, destination, Destination)
    TP_PROPERTY(KtAmount, amount, Amount, tp::valid(0))
    TP_PROPERTY(KtAmount, tip, Tip, tp::valid(0))
    TP_PROPERTY(KtAmount, nonce, Nonce, tp::allOnes64())
    TP_PROPERTY(uint, era, Era, 128)
    TP_PROPERTY(KtInfo::DotFunctionE, type, Type, KtInfo::DF_BalanceSendKeepAlive)

public:
    explicit TPPolkadot(QObject* parent = nullptr);

    // Every value back to its reset value, in property order, each signalling only a change.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpPolkadotS values() const;
    // Takes the values a generation chose: nonce.
    void acceptGenerated(const tpPolkadotS& generated);
};
