#pragma once
// A Tron transfer or contract call: the values the send flow sets, which the library bridge packs when
// the transaction is generated, and the values the generation chose, written back through the setters.
// Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPTron : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(KtAmount amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(KtAmount timeStamp READ timeStamp WRITE setTimeStamp NOTIFY timeStampChanged)
    Q_PROPERTY(KtAmount expiration READ expiration WRITE setExpiration NOTIFY expirationChanged)
    Q_PROPERTY(uint refBlockBytes READ refBlockBytes WRITE setRefBlockBytes NOTIFY refBlockBytesChanged)
    Q_PROPERTY(KtAmount refBlockHash READ refBlockHash WRITE setRefBlockHash NOTIFY refBlockHashChanged)
    Q_PROPERTY(QByteArray customData READ customData WRITE setCustomData NOTIFY customDataChanged)
    Q_PROPERTY(KtAmount multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged)
    Q_PROPERTY(
        QString currencyTicker READ currencyTicker WRITE setCurrencyTicker NOTIFY currencyTickerChanged)
    Q_PROPERTY(
        KtInfo::EthCallE callFunction READ callFunction WRITE setCallFunction NOTIFY callFunctionChanged)
    Q_PROPERTY(
        QString currencyAddress READ currencyAddress WRITE setCurrencyAddress NOTIFY currencyAddressChanged)
    Q_PROPERTY(KtInfo::CustomizableCurrencyTypeE currencyType READ currencyType WRITE setCurrencyType NOTIFY
            currencyTypeChanged)

public:
    explicit TPTron(QObject* parent = nullptr);

    QString destination() const { return destination_; }
    KtAmount amount() const { return amount_; }
    KtAmount timeStamp() const { return timeStamp_; }
    KtAmount expiration() const { return expiration_; }
    uint refBlockBytes() const { return refBlockBytes_; }
    KtAmount refBlockHash() const { return refBlockHash_; }
    QByteArray customData() const { return customData_; }
    KtAmount multiplier() const { return multiplier_; }
    QString currencyTicker() const { return currencyTicker_; }
    KtInfo::EthCallE callFunction() const { return callFunction_; }
    QString currencyAddress() const { return currencyAddress_; }

    void setDestination(const QString& value);
    void setAmount(const KtAmount& value);
    void setTimeStamp(const KtAmount& value);
    void setExpiration(const KtAmount& value);
    void setRefBlockBytes(uint value);
    void setRefBlockHash(const KtAmount& value);
    void setCustomData(const QByteArray& value);
    void setMultiplier(const KtAmount& value);
    void setCurrencyTicker(const QString& value);
    void setCallFunction(KtInfo::EthCallE value);
    void setCurrencyAddress(const QString& value);

    // The fee limit handed to the library: all bits set (its own limit) after reset, or the limit
    // a decentralised application's transaction carries.
    qint64 feeLimit() const { return feeLimit_; }
    void setFeeLimit(qint64 value) { feeLimit_ = value; }

    // Every value back to its start.
    Q_INVOKABLE void reset();

    // ---- a decentralised application's transaction ----
    // The token kind its call addresses (CCT_None for a TRX transfer or a plain contract call).
    KtInfo::CustomizableCurrencyTypeE currencyType() const { return currencyType_; }
    void setCurrencyType(KtInfo::CustomizableCurrencyTypeE value)
    {
        if (currencyType_ == value)
            return;
        currencyType_ = value;
        emit currencyTypeChanged();
    }
    // While true (after reset) the send flow fills the currency fields from the selected wallet's
    // currency; a token call clears it so that they stay as its request set them.
    bool useWalletCurrency = true;

    // The values as the bridge reads them.
    tpTronS values() const;
    // Takes the values a generation chose: expiration, timeStamp, refBlockBytes, refBlockHash.
    void acceptGenerated(const tpTronS& generated);

signals:
    void destinationChanged();
    void amountChanged();
    void timeStampChanged();
    void expirationChanged();
    void refBlockBytesChanged();
    void refBlockHashChanged();
    void customDataChanged();
    void multiplierChanged();
    void currencyTickerChanged();
    void callFunctionChanged();
    void currencyAddressChanged();
    void currencyTypeChanged();

private:
    QString destination_;
    KtAmount amount_;
    KtAmount timeStamp_;
    KtAmount expiration_;
    uint refBlockBytes_ = 0;
    KtAmount refBlockHash_;
    QByteArray customData_;
    KtAmount multiplier_;
    QString currencyTicker_;
    KtInfo::EthCallE callFunction_ = KtInfo::ETHC_None;
    QString currencyAddress_;
    qint64 feeLimit_ = -1;
    KtInfo::CustomizableCurrencyTypeE currencyType_ = KtInfo::CCT_None;
};
