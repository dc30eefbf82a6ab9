#pragma once
// A Tron transfer or contract call: the values the send flow sets, which the library bridge packs when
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

class TPTron : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")

    TP_PROPERTY(QString, destination, Destination)
    TP_PROPERTY(KtAmount, amount, Amount, tp::valid(0))
    TP_PROPERTY(KtAmount, timeStamp, TimeStamp, tp::allOnes64())
    TP_PROPERTY(KtAmount, expiration, Expiration, tp::allOnes64())
    TP_PROPERTY(uint, refBlockBytes, RefBlockBytes, 4294967295u)
    TP_PROPERTY(KtAmount, refBlockHash, RefBlockHash, tp::allOnes64())
    TP_PROPERTY(QByteArray*, customData, CustomData)
    TP_PROPERTY(KtAmount, multiplier, Multiplier, tp::valid(1))
    TP_PROPERTY(QString, currencyTicker, CurrencyTicker)
    TP_PROPERTY(KtInfo::EthCallE, callFunction, CallFunction, KtInfo::ETHC_None)
    TP_PROPERTY(QString, currencyAddress, CurrencyAddress)
    TP_PROPERTY(KtInfo::CustomizableCurrencyTypeE, currencyType, CurrencyType, KtInfo::CCT_None)

public:
    explicit TPTron(QObject* parent = nullptr);

    // Copies the bytes given (the application code's form of the property's setter).
    void setCustomData(const QByteArray& value) { setCustomData(&value); }
    // As TPEthereum's: the token fields come from the selected currency while true. No signal.
    bool useCurrencyDefaults() const { return useCurrencyDefaults_; }
    void setUseCurrencyDefaults(bool value) { useCurrencyDefaults_ = value; }
    // The fee limit of a contract call in the chain's base units; all bits set (initially and after
    // reset) lets the library use its own. No signal.
    qint64 feeLimit() const { return feeLimit_; }
    void setFeeLimit(qint64 value) { feeLimit_ = value; }

    // Every value back to its reset value, in property order, each signalling only a change.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpTronS values() const;
    // Takes the values a generation chose: expiration, timeStamp, refBlockBytes, refBlockHash.
    void acceptGenerated(const tpTronS& generated);

private:
    bool useCurrencyDefaults_ = true;
    qint64 feeLimit_ = -1;
};
