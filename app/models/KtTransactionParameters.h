#pragma once
// The holder of the per-chain transaction-parameter objects: one of each family, handed out by
// pointer, which the send flow fills and the library bridge reads when it generates a transaction
// (TransactionParameterSource) and writes back into on this object's thread.

#include "bridge/TransactionParameters.h"
#include "models/TPBitcoin.h"
#include "models/TPBnb.h"
#include "models/TPCardano.h"
#include "models/TPCryptoOrg.h"
#include "models/TPEos.h"
#include "models/TPEthereum.h"
#include "models/TPPolkadot.h"
#include "models/TPRipple.h"
#include "models/TPSolana.h"
#include "models/TPStellar.h"
#include "models/TPTron.h"
#include "types/RootInstance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class KtTransactionParameters : public QObject, public TransactionParameterSource {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(TPBitcoin* bitcoin READ bitcoin CONSTANT)
    Q_PROPERTY(TPStellar* stellar READ stellar CONSTANT)
    Q_PROPERTY(TPRipple* ripple READ ripple CONSTANT)
    Q_PROPERTY(TPEthereum* ethereum READ ethereum CONSTANT)
    Q_PROPERTY(TPEos* eos READ eos CONSTANT)
    Q_PROPERTY(TPBnb* bnb READ bnb CONSTANT)
    Q_PROPERTY(TPTron* tron READ tron CONSTANT)
    Q_PROPERTY(TPCardano* cardano READ cardano CONSTANT)
    Q_PROPERTY(TPPolkadot* polkadot READ polkadot CONSTANT)
    Q_PROPERTY(TPSolana* solana READ solana CONSTANT)
    Q_PROPERTY(TPCryptoOrg* cryptoOrg READ cryptoOrg CONSTANT)

public:
    explicit KtTransactionParameters(QObject* parent);
    ~KtTransactionParameters() override;

    static KtTransactionParameters* create(QQmlEngine* engine, QJSEngine* scriptEngine)
    {
        return RootInstance<KtTransactionParameters>::create(engine, scriptEngine);
    }

    TPBitcoin* bitcoin() { return &bitcoin_; }
    TPStellar* stellar() { return &stellar_; }
    TPRipple* ripple() { return &ripple_; }
    TPEthereum* ethereum() { return &ethereum_; }
    TPEos* eos() { return &eos_; }
    TPBnb* bnb() { return &bnb_; }
    TPTron* tron() { return &tron_; }
    TPCardano* cardano() { return &cardano_; }
    TPPolkadot* polkadot() { return &polkadot_; }
    TPSolana* solana() { return &solana_; }
    TPCryptoOrg* cryptoOrg() { return &cryptoOrg_; }

    // TransactionParameterSource
    transactionParametersS transactionParameters(quint32 walletType) override;
    void acceptGeneratedParameters(quint32 walletType, const transactionParametersS& generated) override;
    void acceptChosenInputs(const QList<chosenInputS>& inputs) override;
    QObject* parametersObject() override { return this; }

private:
    // Children of this object, destroyed before it.
    TPBitcoin bitcoin_{ this };
    TPStellar stellar_{ this };
    TPRipple ripple_{ this };
    TPEthereum ethereum_{ this };
    TPEos eos_{ this };
    TPBnb bnb_{ this };
    TPTron tron_{ this };
    TPCardano cardano_{ this };
    TPPolkadot polkadot_{ this };
    TPSolana solana_{ this };
    TPCryptoOrg cryptoOrg_{ this };
};
