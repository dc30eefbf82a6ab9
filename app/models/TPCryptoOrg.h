#pragma once
// A Crypto.org transfer: the values the send flow sets, which the library bridge packs when the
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

class TPCryptoOrg : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")

    TP_PROPERTY(QString, destination, Destination)
    TP_PROPERTY(KtAmount, amount, Amount, tp::valid(0))
    // The whole fee of the transaction (its total fee), not a price per gas unit: the bridge hands
    // it to the library as the fee amount.
    TP_PROPERTY(KtAmount, gasPrice, GasPrice, tp::valid(0))
    TP_PROPERTY(KtAmount, gasLimit, GasLimit, tp::valid(500000))
    TP_PROPERTY(QString, memo, Memo)
    TP_PROPERTY(QString, currencyAddress, CurrencyAddress)
    TP_PROPERTY(KtAmount, nonce, Nonce, tp::allOnes64())
    TP_PROPERTY(KtAmount, timeOutBlock, TimeOutBlock, tp::allOnes64())
    TP_PROPERTY(KtAmount, multiplier, Multiplier, tp::valid(1))
    TP_PROPERTY(QString, currencyTicker, CurrencyTicker)

public:
    explicit TPCryptoOrg(QObject* parent = nullptr);

    // Every value back to its reset value, in property order, each signalling only a change.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpCryptoOrgS values() const;
    // Takes the values a generation chose: nonce, timeOutBlock.
    void acceptGenerated(const tpCryptoOrgS& generated);
};
