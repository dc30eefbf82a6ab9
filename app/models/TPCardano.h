#pragma once
// A Cardano transaction: a payment, staking or delegation: the values the send flow sets, which the
// library bridge packs when the transaction is generated, and the values the generation chose, written
// back through the setters. Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "models/TPProperty.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPCardano : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")

    TP_PROPERTY(QString, destination, Destination)
    TP_PROPERTY(QString, changeAddress, ChangeAddress)
    TP_PROPERTY(KtAmount, amount, Amount, tp::valid(0))
    TP_PROPERTY(KtAmount, fee, Fee, tp::valid(0))
    TP_PROPERTY(qulonglong, ttl, Ttl, ~0ull)
    TP_PROPERTY(KtInfo::DelegationTaskE, delegation, Delegation, KtInfo::DT_None)
    TP_PROPERTY(KtAmount, withdrawAmount, WithdrawAmount, tp::valid(0))
    TP_PROPERTY(QString, poolHash, PoolHash)
    TP_PROPERTY(QString, currencyAddress, CurrencyAddress)
    TP_PROPERTY(KtAmount, multiplier, Multiplier)
    TP_PROPERTY(QString, currencyTicker, CurrencyTicker)
    TP_PROPERTY(QString, delegatedRep, DelegatedRep, QStringLiteral("FF"))

public:
    explicit TPCardano(QObject* parent = nullptr);

    // Every value back to its reset value, in property order, each signalling only a change.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpCardanoS values() const;
    // Takes the values a generation chose: ttl, fee.
    void acceptGenerated(const tpCardanoS& generated);
};
