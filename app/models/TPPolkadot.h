#pragma once
// A Polkadot or Kusama transfer: the values the send flow sets, which the library bridge packs when
// the transaction is generated, and the values the generation chose, written back through the setters.
// Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPPolkadot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(KtAmount amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(KtAmount tip READ tip WRITE setTip NOTIFY tipChanged)
    Q_PROPERTY(KtAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged)
    Q_PROPERTY(uint era READ era WRITE setEra NOTIFY eraChanged)
    Q_PROPERTY(KtInfo::DotFunctionE type READ type WRITE setType NOTIFY typeChanged)

public:
    explicit TPPolkadot(QObject* parent = nullptr);

    QString destination() const { return destination_; }
    KtAmount amount() const { return amount_; }
    KtAmount tip() const { return tip_; }
    KtAmount nonce() const { return nonce_; }
    uint era() const { return era_; }
    KtInfo::DotFunctionE type() const { return type_; }

    void setDestination(const QString& value);
    void setAmount(const KtAmount& value);
    void setTip(const KtAmount& value);
    void setNonce(const KtAmount& value);
    void setEra(uint value);
    void setType(KtInfo::DotFunctionE value);

    // Every value back to its start.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpPolkadotS values() const;
    // Takes the values a generation chose: nonce.
    void acceptGenerated(const tpPolkadotS& generated);

signals:
    void destinationChanged();
    void amountChanged();
    void tipChanged();
    void nonceChanged();
    void eraChanged();
    void typeChanged();

private:
    QString destination_;
    KtAmount amount_;
    KtAmount tip_;
    KtAmount nonce_;
    uint era_ = 0;
    KtInfo::DotFunctionE type_ = KtInfo::DF_BalanceSend;
};
