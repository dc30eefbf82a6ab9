#pragma once
// A BNB Beacon Chain transfer: the values the send flow sets, which the library bridge packs when the
// transaction is generated, and the values the generation chose, written back through the setters.
// Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPBnb : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(KtAmount amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(KtAmount accountNumber READ accountNumber WRITE setAccountNumber NOTIFY accountNumberChanged)
    Q_PROPERTY(KtAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged)
    Q_PROPERTY(QString memo READ memo WRITE setMemo NOTIFY memoChanged)
    Q_PROPERTY(
        QString currencyAddress READ currencyAddress WRITE setCurrencyAddress NOTIFY currencyAddressChanged)
    Q_PROPERTY(QString networkId READ networkId WRITE setNetworkId NOTIFY networkIdChanged)
    Q_PROPERTY(
        KtInfo::BnbCallE callFunction READ callFunction WRITE setCallFunction NOTIFY callFunctionChanged)
    Q_PROPERTY(qulonglong sourceNum READ sourceNum WRITE setSourceNum NOTIFY sourceNumChanged)

public:
    explicit TPBnb(QObject* parent = nullptr);

    QString destination() const { return destination_; }
    KtAmount amount() const { return amount_; }
    KtAmount accountNumber() const { return accountNumber_; }
    KtAmount nonce() const { return nonce_; }
    QString memo() const { return memo_; }
    QString currencyAddress() const { return currencyAddress_; }
    QString networkId() const { return networkId_; }
    KtInfo::BnbCallE callFunction() const { return callFunction_; }
    qulonglong sourceNum() const { return sourceNum_; }

    void setDestination(const QString& value);
    void setAmount(const KtAmount& value);
    void setAccountNumber(const KtAmount& value);
    void setNonce(const KtAmount& value);
    void setMemo(const QString& value);
    void setCurrencyAddress(const QString& value);
    void setNetworkId(const QString& value);
    void setCallFunction(KtInfo::BnbCallE value);
    void setSourceNum(qulonglong value);

    // Every value back to its start.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpBnbS values() const;
    // Takes the values a generation chose: nonce, accountNumber.
    void acceptGenerated(const tpBnbS& generated);

signals:
    void destinationChanged();
    void amountChanged();
    void accountNumberChanged();
    void nonceChanged();
    void memoChanged();
    void currencyAddressChanged();
    void networkIdChanged();
    void callFunctionChanged();
    void sourceNumChanged();

private:
    QString destination_;
    KtAmount amount_;
    KtAmount accountNumber_;
    KtAmount nonce_;
    QString memo_;
    QString currencyAddress_;
    QString networkId_;
    KtInfo::BnbCallE callFunction_ = KtInfo::BNBC_Transfer;
    qulonglong sourceNum_ = 0;
};
