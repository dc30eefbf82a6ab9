#pragma once
// The holder of the per-chain transaction-parameter objects: one of each family, handed out by
// pointer, which the send flow fills and the library bridge reads when it generates a transaction
// (TransactionParameterSource) and writes back into on this object's thread. They belong to the GUI
// thread and have no lock: the bridge packs on the launching thread and its write-backs arrive
// queued, before the answer.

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
    Q_PROPERTY(TPBitcoin* bitcoin READ bitcoin CONSTANT FINAL)
    Q_PROPERTY(TPStellar* stellar READ stellar CONSTANT FINAL)
    Q_PROPERTY(TPRipple* ripple READ ripple CONSTANT FINAL)
    Q_PROPERTY(TPEthereum* ethereum READ ethereum CONSTANT FINAL)
    Q_PROPERTY(TPEos* eos READ eos CONSTANT FINAL)
    Q_PROPERTY(TPBnb* bnb READ bnb CONSTANT FINAL)
    Q_PROPERTY(TPTron* tron READ tron CONSTANT FINAL)
    Q_PROPERTY(TPCardano* cardano READ cardano CONSTANT FINAL)
    Q_PROPERTY(TPPolkadot* polkadot READ polkadot CONSTANT FINAL)
    Q_PROPERTY(TPSolana* solana READ solana CONSTANT FINAL)
    Q_PROPERTY(TPCryptoOrg* cryptoOrg READ cryptoOrg CONSTANT FINAL)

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

    // Resets the eleven objects, in property order.
    Q_INVOKABLE void resetAll();

    // TransactionParameterSource
    transactionParametersS transactionParameters(quint32 walletType) override;
    void acceptGeneratedParameters(quint32 walletType, const transactionParametersS& generated) override;
    void acceptChosenInputs(const QList<chosenInputS>& inputs) override;
    QObject* parametersObject() override { return this; }

private:
    // Members without a parent, made in this order and destroyed in the reverse one; the program
    // owns them, never the QML engine.
    TPBitcoin bitcoin_;
    TPStellar stellar_;
    TPRipple ripple_;
    TPEthereum ethereum_;
    TPEos eos_;
    TPBnb bnb_;
    TPTron tron_;
    TPCardano cardano_;
    TPPolkadot polkadot_;
    TPSolana solana_;
    TPCryptoOrg cryptoOrg_;
};
