#pragma once
// A BNB Beacon Chain transfer: the values the send flow sets, which the library bridge packs when the
// transaction is generated, and the values the generation chose, written back through the setters.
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

class TPBnb : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")

    TP_PROPERTY(QString, destination, Destination)
    TP_PROPERTY(KtAmount, amount, Amount, tp::valid(0))
    TP_PROPERTY(KtAmount, accountNumber, AccountNumber, tp::allOnes64())
    TP_PROPERTY(KtAmount, nonce, Nonce, tp::allOnes64())
    TP_PROPERTY(QString, memo, Memo)
    TP_PROPERTY(QString, currencyAddress, CurrencyAddress)
    TP_PROPERTY(QString, networkId, NetworkId)
    TP_PROPERTY(KtInfo::BnbCallE, callFunction, CallFunction, KtInfo::BNBC_Transfer)
    TP_PROPERTY(qulonglong, sourceNum, SourceNum, 0)

public:
    explicit TPBnb(QObject* parent = nullptr);

    // Every value back to its reset value, in property order, each signalling only a change.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpBnbS values() const;
    // Takes the values a generation chose: nonce, accountNumber.
    void acceptGenerated(const tpBnbS& generated);
};
