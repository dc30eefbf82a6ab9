/*
 * Gathers the values of the eleven per-chain parameter objects into one struct for generating a
 * transaction, and writes generated values back. Reading packs the objects of all chains whatever
 * the wallet type, while writing back touches just the object of the wallet type's family. A new
 * chain needs its place in the constructor's list, resetAll, transactionParameters and the switch
 * of acceptGeneratedParameters.
 */
#include "models/KtTransactionParameters.h"

#include <QJSEngine>

KtTransactionParameters::KtTransactionParameters(QObject* parent)
    : QObject(parent)
{
    // These are plain members without a QObject parent. If the script engine took ownership of
    // one, it would delete memory that is part of this object.
    const QList<QObject*> members { &bitcoin_, &stellar_, &ripple_, &ethereum_, &eos_, &bnb_, &tron_, &cardano_,
        &polkadot_, &solana_, &cryptoOrg_ };
    for (QObject* member : members)
        QJSEngine::setObjectOwnership(member, QJSEngine::CppOwnership);
}

void KtTransactionParameters::resetAll()
{
    bitcoin_.reset();
    stellar_.reset();
    ripple_.reset();
    ethereum_.reset();
    eos_.reset();
    bnb_.reset();
    tron_.reset();
    cardano_.reset();
    polkadot_.reset();
    solana_.reset();
    cryptoOrg_.reset();
}

KtTransactionParameters::~KtTransactionParameters() = default;

transactionParametersS KtTransactionParameters::transactionParameters(quint32 walletType)
{
    // This changes solana_ itself, so it must come before solana_.values() below, and the type
    // stays set after the call. Without a usable mint the type is left as it was.
    if (parameterFamily(walletType) == KtInfo::BT_solana) {
        // A mint of a token (32 bytes, not all zero) makes the transfer a token transfer.
        QByteArray mint;
        if (solanaMintBytes(solana_.currencyAddress(), &mint) && mint.count('\0') != mint.size())
            solana_.setType(KtInfo::SF_TransferToken);
    }
    transactionParametersS p;
    p.bitcoin = bitcoin_.values();
    p.stellar = stellar_.values();
    p.ripple = ripple_.values();
    p.ethereum = ethereum_.values();
    p.eos = eos_.values();
    p.bnb = bnb_.values();
    p.tron = tron_.values();
    p.cardano = cardano_.values();
    p.polkadot = polkadot_.values();
    p.solana = solana_.values();
    p.cryptoOrg = cryptoOrg_.values();
    return p;
}

void KtTransactionParameters::acceptGeneratedParameters(
    quint32 walletType, const transactionParametersS& generated)
{
    switch (parameterFamily(walletType)) {
    case KtInfo::BT_bitcoin:
        bitcoin_.acceptGenerated(generated.bitcoin);
        break;
    case KtInfo::BT_stellar:
        stellar_.acceptGenerated(generated.stellar);
        break;
    case KtInfo::BT_ripple:
        ripple_.acceptGenerated(generated.ripple);
        break;
    case KtInfo::BT_eos:
        eos_.acceptGenerated(generated.eos);
        break;
    case KtInfo::BT_bnb:
        bnb_.acceptGenerated(generated.bnb);
        break;
    case KtInfo::BT_tron:
        tron_.acceptGenerated(generated.tron);
        break;
    case KtInfo::BT_cardano:
        cardano_.acceptGenerated(generated.cardano);
        break;
    case KtInfo::BT_polkadot:
        polkadot_.acceptGenerated(generated.polkadot);
        break;
    case KtInfo::BT_solana:
        solana_.acceptGenerated(generated.solana);
        break;
    case KtInfo::BT_cryptoOrg:
        cryptoOrg_.acceptGenerated(generated.cryptoOrg);
        break;
    // Custom Ethereum chains share the one Ethereum object.
    case KtInfo::BT_ethereum:
    case KtInfo::BT_ethereumCustom:
        ethereum_.acceptGenerated(generated.ethereum);
        break;
    // A family without a case leaves the parameter objects unchanged.
    default:
        break;
    }
}

void KtTransactionParameters::acceptChosenInputs(const QList<chosenInputS>& inputs)
{
    // Chosen inputs carry no wallet type and go to the Bitcoin object.
    bitcoin_.setInputs(inputs);
}
