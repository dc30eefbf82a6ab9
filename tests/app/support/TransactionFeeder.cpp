/*
 * Turns maps written in QML into the transaction list's own record types and hands them to the
 * model. exchanges() delivers its records through the model's slot for a service answer, while
 * fill(), clear() and settle() call methods the model offers for tests. fill() tries to link each
 * row to an exchange while building it, so a test that relies on this feeds exchanges() first. The
 * feeder holds no state of its own: everything fed lives in the model passed to each call.
 */
#include "support/TransactionFeeder.h"

#include "models/KtTransactions.h"
#include "types/AddressRules.h"
#include "types/FullTypeText.h"

#include <QDateTime>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>

namespace ktest {

TransactionFeeder::TransactionFeeder(QObject* parent)
    : QObject(parent)
{
}

// The slot is found by name at run time, so its name and argument types must match the model's, or
// the call fails and gives -1. The direct connection runs it before invokeMethod returns, so the
// count below already reflects the answer.
int TransactionFeeder::exchanges(QObject* model, const QVariantList& records)
{
    auto* transactions = qobject_cast<KtTransactions*>(model);
    if (!transactions)
        return -1;
    QList<KtInfo::metaTransactionS> answer;
    for (const QVariant& entry : records) {
        const QVariantMap m = entry.toMap();
        KtInfo::metaTransactionS r;
        r.kind = 0;
        r.status = m.value("status").toInt();
        r.time = QDateTime::fromSecsSinceEpoch(m.value("time", 1700000000).toLongLong());
        // A missing key becomes wallet type -1 rather than 0, so it is not mistaken for the type
        // numbered 0.
        const auto type = [&](const char* key) {
            return fullTypeString(
                KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(m.value(key, -1).toInt())));
        };
        const auto text = [&](const char* key) { return m.value(key).toString(); };
        // A target given by its full type text (a token's, say) stands for toType.
        const QString toTypeFull = m.contains("toTypeFull") ? text("toTypeFull") : type("toType");
        // The values are matched by position. The empty strings hold the places of values the
        // tables do not carry; dropping one would shift all that follow, such as exchangeTxId,
        // which must stay at index 12.
        r.details = { type("fromType"), toTypeFull, m.value("amountFrom", "1").toString(),
            m.value("amountTo", "1").toString(), text("payin"), text("payout"), text("fromAddress"),
            QString(), text("toAddress"), QString(), QString(), QString(), text("exchangeTxId"),
            m.value("exchangeId", "partner").toString(), m.value("offerType", "1").toString(),
            text("kycAddress") };
        answer.append(r);
    }
    // The service's answer as the bridge delivers it.
    if (!QMetaObject::invokeMethod(transactions, "onMetaTransactionsFilled", Qt::DirectConnection,
            Q_ARG(KtInfo::ErrorCodeE, KtInfo::EC_NO_ERROR),
            Q_ARG(KtInfo::walletTypeWithAddressS, KtInfo::walletTypeWithAddressS(KtInfo::WT_bitCoin)),
            Q_ARG(QStringList, QStringList()), Q_ARG(QList<KtInfo::metaTransactionS>, answer)))
        return -1;
    // This is the size of the model's whole record list, not the number of records passed in.
    return int(transactions->exchangeRecordList().size());
}

// Gives the number of rows handed over, 0 for an empty table, or -1 when the object is not a
// transaction list. Missing keys fall back to zero, empty text or the default named beside the
// key.
int TransactionFeeder::fill(QObject* model, const QVariantList& rows)
{
    auto* transactions = qobject_cast<KtTransactions*>(model);
    if (!transactions)
        return -1;
    QList<transactionRowS> added;
    for (const QVariant& entry : rows) {
        const QVariantMap m = entry.toMap();
        transactionRowS r;
        r.walletType = KtInfo::WalletTypeE(m.value("walletType").toInt());
        r.transactionDirection
            = KtInfo::TransactionDirectionE(m.value("direction", int(KtInfo::TD_Sent)).toInt());
        r.transactionType = KtInfo::TransactionTypeE(m.value("type", int(KtInfo::TT_Transfer)).toInt());
        r.from = m.value("from").toString();
        r.to = m.value("to").toString();
        r.fee = m.value("fee").toULongLong();
        r.feePrice = m.value("feePrice").toULongLong();
        // The amount travels as decimal text because it may exceed 64 bits; fee and feePrice are
        // read as 64-bit numbers.
        r.amount = KtAmount(uint256_t(m.value("amount", "0").toString().toStdString()));
        r.time = QDateTime::fromSecsSinceEpoch(m.value("time", 1700000000).toLongLong());
        // Ids in the case the history keeps them.
        r.hash = normalizeCaseForType(quint32(r.walletType), m.value("hash").toString());
        // The row's own id goes in already normalized. A given allHashes replaces the list as
        // written, so its ids must already be in the history's case to match r.hash.
        r.allHashes = QStringList{ r.hash };
        if (m.contains("allHashes"))
            r.allHashes = m.value("allHashes").toStringList();
        r.description = m.value("description").toString();
        r.confirmations = m.value("confirmations").toULongLong();
        r.sizeBytes = m.value("sizeBytes").toULongLong();
        r.status = KtInfo::TransactionStatusE(m.value("status", int(KtInfo::TS_Finished)).toInt());
        r.memo = m.value("memo").toString();
        r.canSpeedup = m.value("canSpeedup").toBool();
        r.replaced = m.value("replaced").toBool();
        r.contract = m.value("contract").toString();
        r.tokenAddress = m.value("tokenAddress").toString();
        r.delegation = m.value("delegation").toInt();
        r.delegatedTo = m.value("delegatedTo").toString();
        r.delegatedRepresentativeId = m.value("delegatedRepresentativeId").toString();
        r.registrationAddress = m.value("registrationAddress").toString();
        r.tag = m.value("tag").toString();
        // A row without inputs yields an empty list here, so the loop does not run and r.inputs
        // stays empty.
        for (const QVariant& input : m.value("inputs").toList()) {
            const QVariantMap in = input.toMap();
            txInputS spent;
            spent.txid = in.value("txid").toString();
            spent.outputIndex = in.value("index").toUInt();
            spent.amount = uint256_t(in.value("amount", "0").toString().toStdString());
            spent.kind = quint8(in.value("kind").toUInt());
            r.inputs.append(spent);
        }
        // A transfer whose hash is an exchange's pay-in becomes an exchange row, as in the history.
        transactions->linkRowToExchange(r, {});
        added.append(r);
    }
    // The rows stand for the whole history: the list stops following the wallet selection of the
    // wallets view, whose next change would replace them by the library's answers.
    transactions->selectWallets(nullptr);
    transactions->appendRowsForTest(added);
    return int(added.size());
}

bool TransactionFeeder::clear(QObject* model)
{
    auto* transactions = qobject_cast<KtTransactions*>(model);
    if (!transactions)
        return false;
    transactions->removeAllRowsForTest();
    return true;
}

// The standing id must equal a chain member exactly, case included: with the chain "a", "b", a
// standing "B" returns false and leaves the model untouched.
bool TransactionFeeder::settle(QObject* model, const QStringList& chain, const QString& standing)
{
    auto* transactions = qobject_cast<KtTransactions*>(model);
    if (!transactions || !chain.contains(standing))
        return false;
    transactions->settleChainForTest(chain, standing);
    return true;
}

void installTransactionFeeder(QQmlEngine* engine)
{
    // The context property does not own the object; the engine is its parent and deletes it, so
    // each engine needs its own feeder.
    engine->rootContext()->setContextProperty(QStringLiteral("txFeeder"), new TransactionFeeder(engine));
}

} // namespace ktest
