#pragma once
// A Crypto.org transfer: the values the send flow sets, which the library bridge packs when the
// transaction is generated, and the values the generation chose, written back through the setters.
// Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPCryptoOrg : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(KtAmount amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(KtAmount gasPrice READ gasPrice WRITE setGasPrice NOTIFY gasPriceChanged)
    Q_PROPERTY(KtAmount gasLimit READ gasLimit WRITE setGasLimit NOTIFY gasLimitChanged)
    Q_PROPERTY(QString memo READ memo WRITE setMemo NOTIFY memoChanged)
    Q_PROPERTY(
        QString currencyAddress READ currencyAddress WRITE setCurrencyAddress NOTIFY currencyAddressChanged)
    Q_PROPERTY(KtAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged)
    Q_PROPERTY(KtAmount timeOutBlock READ timeOutBlock WRITE setTimeOutBlock NOTIFY timeOutBlockChanged)

public:
    explicit TPCryptoOrg(QObject* parent = nullptr);

    QString destination() const { return destination_; }
    KtAmount amount() const { return amount_; }
    KtAmount gasPrice() const { return gasPrice_; }
    KtAmount gasLimit() const { return gasLimit_; }
    QString memo() const { return memo_; }
    QString currencyAddress() const { return currencyAddress_; }
    KtAmount nonce() const { return nonce_; }
    KtAmount timeOutBlock() const { return timeOutBlock_; }

    void setDestination(const QString& value);
    void setAmount(const KtAmount& value);
    void setGasPrice(const KtAmount& value);
    void setGasLimit(const KtAmount& value);
    void setMemo(const QString& value);
    void setCurrencyAddress(const QString& value);
    void setNonce(const KtAmount& value);
    void setTimeOutBlock(const KtAmount& value);

    // Every value back to its start.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpCryptoOrgS values() const;
    // Takes the values a generation chose: nonce, timeOutBlock.
    void acceptGenerated(const tpCryptoOrgS& generated);

signals:
    void destinationChanged();
    void amountChanged();
    void gasPriceChanged();
    void gasLimitChanged();
    void memoChanged();
    void currencyAddressChanged();
    void nonceChanged();
    void timeOutBlockChanged();

private:
    QString destination_;
    KtAmount amount_;
    KtAmount gasPrice_;
    KtAmount gasLimit_;
    QString memo_;
    QString currencyAddress_;
    KtAmount nonce_;
    KtAmount timeOutBlock_;
};
