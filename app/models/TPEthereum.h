#pragma once
// A transaction of Ethereum, an EVM chain or a user-added EVM network: the values the send flow sets,
// which the library bridge packs when the transaction is generated, and the values the generation
// chose, written back through the setters. Every setter emits its change signal only when the value
// differs.

#include "bridge/TransactionParameters.h"
#include "models/TPProperty.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPEthereum : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")

    TP_PROPERTY(QString, destination, Destination)
    TP_PROPERTY(KtAmount, amount, Amount, tp::valid(0))
    TP_PROPERTY(KtAmount, gasPrice, GasPrice, tp::valid(0))
    TP_PROPERTY(KtAmount, gasLimit, GasLimit, tp::valid(0))
    TP_PROPERTY(KtAmount, nonce, Nonce, tp::allOnes64())
    TP_PROPERTY(QByteArray*, customData, CustomData)
    TP_PROPERTY(qlonglong, chainId, ChainId, 2147483647)
    TP_PROPERTY(KtAmount, multiplier, Multiplier, tp::valid(1))
    TP_PROPERTY(QString, currencyTicker, CurrencyTicker)
    TP_PROPERTY(KtInfo::EthCallE, callFunction, CallFunction, KtInfo::ETHC_None)
    TP_PROPERTY(QString, currencyAddress, CurrencyAddress)
    TP_PROPERTY(KtInfo::CustomizableCurrencyTypeE, currencyType, CurrencyType, KtInfo::CCT_None)

public:
    explicit TPEthereum(QObject* parent = nullptr);

    // Copies the bytes given (the application code's form of the property's setter).
    void setCustomData(const QByteArray& value) { setCustomData(&value); }
    // While true (and after reset), the token fields are filled from the selected currency before a
    // generation; a web application's request that brings its own sets it false. No signal.
    bool useCurrencyDefaults() const { return useCurrencyDefaults_; }
    void setUseCurrencyDefaults(bool value) { useCurrencyDefaults_ = value; }
    // The least nonce a nonce the library fetches is raised to: the one after the highest that
    // the account's own sends still waiting hold (-1, after reset: none). Set by the transaction
    // model before each generation; a nonce given is signed as it is. No signal.
    qint64 nonceFloor() const { return nonceFloor_; }
    void setNonceFloor(qint64 value) { nonceFloor_ = value; }

    // Every value back to its reset value, in property order, each signalling only a change.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpEthereumS values() const;
    // Takes the values a generation chose: nonce.
    void acceptGenerated(const tpEthereumS& generated);

private:
    bool useCurrencyDefaults_ = true;
    qint64 nonceFloor_ = -1;
};
