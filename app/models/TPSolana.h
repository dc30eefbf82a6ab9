#pragma once
// A Solana or Velas native transaction: the values the send flow sets, which the library bridge packs
// when the transaction is generated, and the values the generation chose, written back through the
// setters. Every setter emits its change signal only when the value differs.

#include "bridge/TransactionParameters.h"
#include "models/TPProperty.h"
#include "types/KtAmount.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TPSolana : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by KtTransactionParameters")

    TP_PROPERTY(QString, destination, Destination)
    TP_PROPERTY(KtAmount, amount, Amount, tp::valid(0))
    TP_PROPERTY(KtInfo::SolFunctionE, type, Type, KtInfo::SF_Transfer)
    TP_PROPERTY(QString, refBlockHash, RefBlockHash, QStringLiteral(""))
    TP_PROPERTY(bool, createAccount, CreateAccount, false)
    TP_PROPERTY(QString, currencyAddress, CurrencyAddress, QStringLiteral(""))
    TP_PROPERTY(KtAmount, multiplier, Multiplier)
    TP_PROPERTY(QString, currencyTicker, CurrencyTicker)

public:
    explicit TPSolana(QObject* parent = nullptr);

    // A web application's transaction message as its decoder prepared it (not a property): the
    // instructions, signature slots, account keys, header bytes and extra message data, passed to
    // the library unchanged. reset restores them without signals of their own.
    const solanaPreparedS& prepared() const { return prepared_; }
    void setPrepared(const solanaPreparedS& prepared) { prepared_ = prepared; }
    // Replaces the instruction list; the type follows it: SF_Transfer for none, SF_CustomInstructions
    // otherwise (typeChanged only when the type changes).
    void setCustomInstructions(const std::vector<solanaInstructionS>& instructions);

    // Every value back to its reset value, in property order, each signalling only a change.
    Q_INVOKABLE void reset();

    // The values as the bridge reads them.
    tpSolanaS values() const;
    // Takes the values a generation chose: refBlockHash.
    void acceptGenerated(const tpSolanaS& generated);

private:
    solanaPreparedS prepared_ = freshMessage();
    static solanaPreparedS freshMessage();
};
