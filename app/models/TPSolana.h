#pragma once
// A Solana or Velas native transaction: the values the send flow sets, which the library bridge packs
// when the transaction is generated, and the values the generation chose, written back through the
// setters. Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPSolana : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(KtAmount amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(KtInfo::SolFunctionE type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString refBlockHash READ refBlockHash WRITE setRefBlockHash NOTIFY refBlockHashChanged)
    Q_PROPERTY(
        QString currencyAddress READ currencyAddress WRITE setCurrencyAddress NOTIFY currencyAddressChanged)
    Q_PROPERTY(KtAmount multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged)
    Q_PROPERTY(
        QString currencyTicker READ currencyTicker WRITE setCurrencyTicker NOTIFY currencyTickerChanged)

public:
    explicit TPSolana(QObject* parent = nullptr);

    QString destination() const { return destination_; }
    KtAmount amount() const { return amount_; }
    KtInfo::SolFunctionE type() const { return type_; }
    QString refBlockHash() const { return refBlockHash_; }
    QString currencyAddress() const { return currencyAddress_; }
    KtAmount multiplier() const { return multiplier_; }
    QString currencyTicker() const { return currencyTicker_; }

    void setDestination(const QString& value);
    void setAmount(const KtAmount& value);
    void setType(KtInfo::SolFunctionE value);
    void setRefBlockHash(const QString& value);
    void setCurrencyAddress(const QString& value);
    void setMultiplier(const KtAmount& value);
    void setCurrencyTicker(const QString& value);

    // A decentralised application's transaction as its decoder prepared it (not a property); the
    // library builds it as it is.
    const solanaPreparedS& prepared() const { return prepared_; }
    void setPrepared(const solanaPreparedS& prepared) { prepared_ = prepared; }

    // Every value back to its start.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpSolanaS values() const;
    // Takes the values a generation chose: refBlockHash.
    void acceptGenerated(const tpSolanaS& generated);

signals:
    void destinationChanged();
    void amountChanged();
    void typeChanged();
    void refBlockHashChanged();
    void currencyAddressChanged();
    void multiplierChanged();
    void currencyTickerChanged();

private:
    QString destination_;
    KtAmount amount_;
    KtInfo::SolFunctionE type_ = KtInfo::SF_Transfer;
    QString refBlockHash_;
    QString currencyAddress_;
    KtAmount multiplier_;
    QString currencyTicker_;
    solanaPreparedS prepared_;
};
