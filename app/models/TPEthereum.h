#pragma once
// A transaction of Ethereum, an EVM chain or a user-added EVM network: the values the send flow sets,
// which the library bridge packs when the transaction is generated, and the values the generation
// chose, written back through the setters. Every setter emits its change signal only when the value
// differs.

#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPEthereum : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(KtAmount amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(KtAmount gasPrice READ gasPrice WRITE setGasPrice NOTIFY gasPriceChanged)
    Q_PROPERTY(KtAmount gasLimit READ gasLimit WRITE setGasLimit NOTIFY gasLimitChanged)
    Q_PROPERTY(KtAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged)
    Q_PROPERTY(QByteArray customData READ customData WRITE setCustomData NOTIFY customDataChanged)
    Q_PROPERTY(qlonglong chainId READ chainId WRITE setChainId NOTIFY chainIdChanged)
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
    explicit TPEthereum(QObject* parent = nullptr);

    QString destination() const { return destination_; }
    KtAmount amount() const { return amount_; }
    KtAmount gasPrice() const { return gasPrice_; }
    KtAmount gasLimit() const { return gasLimit_; }
    KtAmount nonce() const { return nonce_; }
    QByteArray customData() const { return customData_; }
    qlonglong chainId() const { return chainId_; }
    KtAmount multiplier() const { return multiplier_; }
    QString currencyTicker() const { return currencyTicker_; }
    KtInfo::EthCallE callFunction() const { return callFunction_; }
    QString currencyAddress() const { return currencyAddress_; }

    void setDestination(const QString& value);
    void setAmount(const KtAmount& value);
    void setGasPrice(const KtAmount& value);
    void setGasLimit(const KtAmount& value);
    void setNonce(const KtAmount& value);
    void setCustomData(const QByteArray& value);
    void setChainId(qlonglong value);
    void setMultiplier(const KtAmount& value);
    void setCurrencyTicker(const QString& value);
    void setCallFunction(KtInfo::EthCallE value);
    void setCurrencyAddress(const QString& value);

    // Every value back to its start.
    Q_INVOKABLE void reset();

    // ---- a decentralised application's transaction ----
    // The token kind its call addresses (CCT_None for a plain payment or an unknown call).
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
    tpEthereumS values() const;
    // Takes the values a generation chose: nonce.
    void acceptGenerated(const tpEthereumS& generated);

signals:
    void destinationChanged();
    void amountChanged();
    void gasPriceChanged();
    void gasLimitChanged();
    void nonceChanged();
    void customDataChanged();
    void chainIdChanged();
    void multiplierChanged();
    void currencyTickerChanged();
    void callFunctionChanged();
    void currencyAddressChanged();
    void currencyTypeChanged();

private:
    QString destination_;
    KtAmount amount_;
    KtAmount gasPrice_;
    KtAmount gasLimit_;
    KtAmount nonce_;
    QByteArray customData_;
    qlonglong chainId_ = 0;
    KtAmount multiplier_;
    QString currencyTicker_;
    KtInfo::EthCallE callFunction_ = KtInfo::ETHC_None;
    QString currencyAddress_;
    KtInfo::CustomizableCurrencyTypeE currencyType_ = KtInfo::CCT_None;
};
