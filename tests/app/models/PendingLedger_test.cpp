// The ledger of the program's own waiting sends: the nonce a new send takes over the sends of its
// account (coins, tokens and user-added networks of one chain share one), the chains a speed-up
// makes and the member that stands for each, the ids a status round asks about, and the waiting
// sends a mined transaction of their nonce replaced.

#include "models/PendingLedger.h"

#include <QtTest>

namespace {

// A record of an EVM send as the transaction model keeps it; its full type stands for the wallet
// type here ("<code in hex>", or "<code>/<network id>" for a user-added network), which the test's
// account function reads back.
StoredTransaction evmSend(const QString &network, const QString &from, qint64 nonce, KtInfo::TransactionStatusE status = KtInfo::TS_Pending)
{
    StoredTransaction r;
    r.fullType = network;
    r.from = from;
    r.nonce = nonce;
    r.status = status;
    return r;
}

// The account of a record, from the test's full type.
QString accountOf(const StoredTransaction &r)
{
    return PendingLedger::accountKey(r.fullType.section(u'/', 0, 0).toUInt(nullptr, 16), r.fullType.section(u'/', 1), r.from);
}

QString accountOfType(const QString &type, const QString &address)
{
    StoredTransaction r;
    r.fullType = type;
    r.from = address;
    return accountOf(r);
}

const QString kEth = QStringLiteral("1000000");
const QString kBsc = QStringLiteral("1003000");
const QString kEthToken = QStringLiteral("23000005"); // an ERC-20 token on Ethereum
const QString kEthNft = QStringLiteral("2b000002"); // an ERC-721 collection on Ethereum
const QString kUserNetwork7 = QStringLiteral("1021000/7"); // user-added networks: one family,
const QString kUserNetwork9 = QStringLiteral("1022000/9"); // told apart by their network ids
const QString kBitcoin = QStringLiteral("0");
const QString kOwn = QStringLiteral("abc0000000000000000000000000000000000001");
const QString kOther = QStringLiteral("def0000000000000000000000000000000000002");

QHash<QString, KtInfo::TransactionStatusE> statuses(std::initializer_list<std::pair<const char *, KtInfo::TransactionStatusE>> list)
{
    QHash<QString, KtInfo::TransactionStatusE> map;
    for (const auto &[id, status] : list)
        map.insert(QString::fromLatin1(id), status);
    return map;
}

} // namespace

class PendingLedgerTest : public QObject {
    Q_OBJECT

private slots:
    // One account: a chain's coin, its tokens and NFTs from one address; each user-added network
    // its own, whatever type code names it; an address in any letter case, with or without "0x".
    void accountKeys_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("coin and token") << kEth << kEthToken << true;
        QTest::newRow("coin and NFT") << kEth << kEthNft << true;
        QTest::newRow("two chains") << kEth << kBsc << false;
        QTest::newRow("a chain and a user-added network") << kEth << kUserNetwork7 << false;
        QTest::newRow("two user-added networks") << kUserNetwork7 << kUserNetwork9 << false;
        QTest::newRow("a user-added network by its row and by its stored type") << kUserNetwork7 << "1020000/7" << true;
        QTest::newRow("a token of a user-added network") << kUserNetwork7 << "21020005/7" << true;
    }

    void accountKeys()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QVERIFY(!accountOfType(a, kOwn).isEmpty());
        QCOMPARE(accountOfType(a, kOwn) == accountOfType(b, "0x" + kOwn.toUpper()), same);
        QVERIFY(accountOfType(a, kOwn) != accountOfType(b, kOther));
    }

    void noAccount()
    {
        QVERIFY(accountOfType(kBitcoin, kOwn).isEmpty());
        QVERIFY(accountOfType(QString::number(KtInfo::WT_ripple, 16), kOwn).isEmpty());
        QVERIFY(accountOfType(kEth, "0x").isEmpty());
        QVERIFY(accountOfType(kEth, "").isEmpty());
    }

    // records: "id network sender nonce status [lost|signed|replaced]" separated by "|".
    void nonceFloor_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("network");
        QTest::addColumn<qint64>("floor");
        const QString o = kOwn, x = kOther;
        QTest::newRow("nothing waits") << "" << kEth << qint64(-1);
        QTest::newRow("one waits") << "A " + kEth + " " + o + " 4 1" << kEth << qint64(5);
        QTest::newRow("the highest of several") << "A " + kEth + " " + o + " 4 1|B " + kEth + " " + o + " 6 1|C " + kEth + " " + o + " 5 1"
                                                << kEth << qint64(7);
        QTest::newRow("signed, never handed to the network") << "A " + kEth + " " + o + " 4 1|B " + kEth + " " + o + " 5 1 signed" << kEth << qint64(5);
        QTest::newRow("handed to the network, its answer awaited")
            << "A " + kEth + " " + o + " 4 1|B " + kEth + " " + o + " 5 1 broadcasting" << kEth << qint64(6);
        QTest::newRow("finished and rejected ones wait no more")
            << "A " + kEth + " " + o + " 8 0|B " + kEth + " " + o + " 9 2|C " + kEth + " " + o + " 3 1" << kEth << qint64(4);
        QTest::newRow("replaced waits no more") << "A " + kEth + " " + o + " 8 2 replaced" << kEth << qint64(-1);
        QTest::newRow("a lost member of a chain") << "A " + kEth + " " + o + " 9 1 lost|B " + kEth + " " + o + " 2 1" << kEth << qint64(3);
        QTest::newRow("another sender's") << "A " + kEth + " " + x + " 4 1" << kEth << qint64(-1);
        QTest::newRow("another network's") << "A " + kBsc + " " + o + " 4 1" << kEth << qint64(-1);
        QTest::newRow("a token's send counts for the coin") << "A " + kEthToken + " " + o + " 4 1" << kEth << qint64(5);
        QTest::newRow("an NFT's for a token") << "A " + kEthNft + " " + o + " 4 1" << kEthToken << qint64(5);
        QTest::newRow("a user-added network's") << "A " + kUserNetwork7 + " " + o + " 4 1" << kUserNetwork7 << qint64(5);
        QTest::newRow("another user-added network's") << "A " + kUserNetwork9 + " " + o + " 4 1" << kUserNetwork7 << qint64(-1);
        QTest::newRow("no nonce") << "A " + kEth + " " + o + " -1 1" << kEth << qint64(-1);
        QTest::newRow("another family") << "A " + kBitcoin + " " + o + " 4 1" << kEth << qint64(-1);
    }

    void nonceFloor()
    {
        QFETCH(QString, records);
        QFETCH(QString, network);
        QFETCH(qint64, floor);
        PendingLedger ledger;
        QStringList lost;
        for (const QString &line : records.split(u'|', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(u' ');
            StoredTransaction r = evmSend(f[1], f[2], f[3].toLongLong(), KtInfo::TransactionStatusE(f[4].toInt()));
            r.replaced = f.value(5) == QLatin1String("replaced");
            ledger.records.insert(f[0], r);
            if (f.value(5) == QLatin1String("signed") || f.value(5) == QLatin1String("broadcasting"))
                ledger.addSigned(f[0], r);
            if (f.value(5) == QLatin1String("broadcasting"))
                QVERIFY(ledger.startBroadcast(f[0]));
            if (f.value(5) == QLatin1String("lost"))
                lost.append(f[0]);
        }
        for (const QString &id : lost) {
            // A member another one of its chain was settled on.
            ledger.setChains({{id, QStringLiteral("W")}});
            ledger.records.insert(QStringLiteral("W"), evmSend(kEth, kOwn, 0, KtInfo::TS_Finished));
            ledger.settleChain({id, QStringLiteral("W")}, QStringLiteral("W"));
            ledger.records.insert(id, evmSend(kEth, kOwn, 9));
        }
        QCOMPARE(ledger.nonceFloor(accountOfType(network, "0x" + kOwn), accountOf), floor);
    }

    void chainsGrowAndAreAskedWhole()
    {
        PendingLedger ledger;
        QCOMPARE(ledger.addReplacement("A", "B"), QStringList({"A", "B"}));
        QCOMPARE(ledger.addReplacement("b", "C"), QStringList({"A", "B", "C"}));
        QCOMPARE(ledger.chains(), QList<QStringList>{QStringList({"A", "B", "C"})});
        QCOMPARE(ledger.chainOf("c"), QStringList({"A", "B", "C"}));
        QVERIFY(ledger.chainOf("D").isEmpty());
        // Only the newest stands while none is mined.
        QVERIFY(ledger.stands("C"));
        QVERIFY(!ledger.stands("A"));
        QVERIFY(!ledger.stands("B"));
        QVERIFY(ledger.stands("D"));
        // A status round asks for every member, each once.
        QCOMPARE(ledger.withChainMembers({"C", "D", "A"}), QStringList({"C", "A", "B", "D"}));
        QCOMPARE(ledger.withChainMembers({"D"}), QStringList({"D"}));
    }

    // Whichever member the network mined (in a block, succeeded or failed) settles the chain: it
    // stands, the others leave the records and are lost.
    void eachMemberCanBeTheMinedOne_data()
    {
        QTest::addColumn<QString>("mined");
        QTest::addColumn<int>("status");
        QTest::newRow("the original") << "A" << int(KtInfo::TS_Finished);
        QTest::newRow("the first speed-up") << "B" << int(KtInfo::TS_Finished);
        QTest::newRow("the newest") << "C" << int(KtInfo::TS_Finished);
        QTest::newRow("the original, failed in its block") << "A" << int(KtInfo::TS_Rejected);
    }

    void eachMemberCanBeTheMinedOne()
    {
        QFETCH(QString, mined);
        QFETCH(int, status);
        PendingLedger ledger;
        const QStringList chain{"A", "B", "C"};
        ledger.setChains({chain, {"X", "Y"}});
        for (const QString &id : chain)
            ledger.records.insert(id, evmSend(kEth, kOwn, 7));
        QHash<QString, KtInfo::TransactionStatusE> reported;
        for (const QString &id : chain)
            reported.insert(id, id == mined ? KtInfo::TransactionStatusE(status) : KtInfo::TS_NonExistant);
        QCOMPARE(PendingLedger::minedMember(chain, reported), mined);
        QStringList others = chain;
        others.removeAll(mined);
        QCOMPARE(ledger.settleChain(chain, mined), others);
        QCOMPARE(ledger.chains(), QList<QStringList>{QStringList({"X", "Y"})});
        QVERIFY(ledger.stands(mined));
        for (const QString &id : others) {
            QVERIFY(ledger.isLost(id));
            QVERIFY(ledger.isLost(id.toLower()));
            QVERIFY(!ledger.stands(id));
            QVERIFY(!ledger.records.contains(id));
        }
        QVERIFY(ledger.records.contains(mined));
        // Its nonce is the mined one's now: only that record is left at it.
        QCOMPARE(ledger.nonceFloor(accountOfType(kEth, kOwn), accountOf), qint64(8));
    }

    void noMinedMember_data()
    {
        QTest::addColumn<QString>("answers"); // id=status ...
        QTest::newRow("waiting and unknown") << "A=1 B=3 C=3";
        QTest::newRow("none answered") << "";
        QTest::newRow("another chain's mined") << "X=0";
    }

    void noMinedMember()
    {
        QFETCH(QString, answers);
        QHash<QString, KtInfo::TransactionStatusE> reported;
        for (const QString &a : answers.split(u' ', Qt::SkipEmptyParts))
            reported.insert(a.section(u'=', 0, 0), KtInfo::TransactionStatusE(a.section(u'=', 1).toInt()));
        QVERIFY(PendingLedger::minedMember({"A", "B", "C"}, reported).isEmpty());
    }

    void minedMemberInAnotherLetterCase()
    {
        QCOMPARE(PendingLedger::minedMember({"0xaa", "0xbb"}, statuses({{"0XAA", KtInfo::TS_Finished}})), QStringLiteral("0xaa"));
    }

    // A mined transaction of the account at a nonce: the account's waiting sends at that nonce,
    // outside its chain, were replaced.
    void waitingAtANonce()
    {
        PendingLedger ledger;
        ledger.records.insert("A", evmSend(kEth, kOwn, 5));
        ledger.records.insert("B", evmSend(kEth, kOwn, 6));
        ledger.records.insert("C", evmSend(kEth, kOwn, 5, KtInfo::TS_Finished));
        ledger.records.insert("D", evmSend(kEth, kOther, 5));
        ledger.records.insert("E", evmSend(kBsc, kOwn, 5));
        ledger.records.insert("F", evmSend(kEth, kOwn, 5));
        ledger.setChains({{"F", "G"}});
        ledger.records.insert("G", evmSend(kEth, kOwn, 5));
        const QString account = accountOfType(kEth, kOwn);
        // Mined elsewhere: A, and the chain F-G, lost their nonce.
        QCOMPARE(ledger.waitingAtNonce(account, 5, "OUTSIDE", accountOf), QStringList({"A", "F", "G"}));
        // The chain's own member mined: only A.
        QCOMPARE(ledger.waitingAtNonce(account, 5, "G", accountOf), QStringList({"A"}));
        QCOMPARE(ledger.waitingAtNonce(account, 5, "a", accountOf), QStringList({"F", "G"}));
        QVERIFY(ledger.waitingAtNonce(account, 7, "OUTSIDE", accountOf).isEmpty());
        QVERIFY(ledger.waitingAtNonce(account, -1, "OUTSIDE", accountOf).isEmpty());
    }

    // What each outcome of a signed transaction makes of its record (A, nonce 4; a send of the
    // account waits at nonce 2): whether the list shows it, the next send's least nonce, whether
    // status rounds ask about it, and whether it holds nothing any more. events: sign (the device
    // signed it), broadcast (handed to the network), the broadcast's answer (taken, refused, none),
    // and status answers "reported>judged" (the network's word, and the status the model judged
    // from it and the time: an unknown send turns rejected once unknown for long enough), by status
    // number (0 finished, 1 pending, 2 rejected, 3 unknown).
    void outcomes_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<bool>("rowShown");
        QTest::addColumn<qint64>("floor");
        QTest::addColumn<bool>("statusAsked");
        QTest::addColumn<bool>("released");
        QTest::newRow("signed, never broadcast (dropped by the form, a WalletConnect signing only)") << "sign" << false << qint64(3) << false << true;
        QTest::newRow("handed to the network, answer awaited") << "sign broadcast" << false << qint64(5) << false << false;
        QTest::newRow("taken") << "sign broadcast taken" << true << qint64(5) << true << false;
        QTest::newRow("refused in words") << "sign broadcast refused" << false << qint64(3) << false << true;
        QTest::newRow("a WalletConnect broadcast, taken") << "sign taken" << true << qint64(5) << true << false;
        QTest::newRow("a WalletConnect broadcast, refused") << "sign refused" << false << qint64(3) << false << true;
        QTest::newRow("no answer") << "sign broadcast none" << true << qint64(5) << true << false;
        QTest::newRow("no answer, unknown to the network a while") << "sign broadcast none 3>1" << true << qint64(5) << true << false;
        QTest::newRow("no answer, then in the pool") << "sign broadcast none 3>1 1>1" << true << qint64(5) << true << false;
        QTest::newRow("no answer, then mined") << "sign broadcast none 0>0" << true << qint64(3) << false << true;
        QTest::newRow("no answer, unknown too long: not sent") << "sign broadcast none 3>1 3>2" << true << qint64(3) << false << true;
        QTest::newRow("taken, unknown too long: not sent") << "sign broadcast taken 3>2" << true << qint64(3) << false << true;
        QTest::newRow("taken, mined and failed") << "sign broadcast taken 2>2" << true << qint64(3) << false << true;
        QTest::newRow("a status answer while the broadcast is awaited") << "sign broadcast 3>2" << false << qint64(5) << false << false;
    }

    void outcomes()
    {
        QFETCH(QString, events);
        QFETCH(bool, rowShown);
        QFETCH(qint64, floor);
        QFETCH(bool, statusAsked);
        QFETCH(bool, released);
        PendingLedger ledger;
        ledger.records.insert("W", evmSend(kEth, kOwn, 2));
        const QString id = QStringLiteral("A");
        for (const QString &event : events.split(u' ')) {
            if (event == QLatin1String("sign"))
                ledger.addSigned(id, evmSend(kEth, kOwn, 4));
            else if (event == QLatin1String("broadcast"))
                QVERIFY(ledger.startBroadcast(id));
            else if (event == QLatin1String("taken"))
                ledger.answerBroadcast(id, PendingLedger::answerOf(KtInfo::EC_NO_ERROR));
            else if (event == QLatin1String("refused"))
                ledger.answerBroadcast(id, PendingLedger::answerOf(KtInfo::EC_WRONG_DATA));
            else if (event == QLatin1String("none"))
                ledger.answerBroadcast(id, PendingLedger::answerOf(KtInfo::EC_SERVICE_NOT_AVAILABLE));
            else
                ledger.takeStatus(id, KtInfo::TransactionStatusE(event.section(u'>', 0, 0).toInt()),
                                  KtInfo::TransactionStatusE(event.section(u'>', 1).toInt()));
        }
        const auto record = ledger.records.constFind(id);
        const bool kept = record != ledger.records.constEnd();
        const PendingLedger::Course course = PendingLedger::courseTable(kept ? record->course : SendCourse::Signed);
        QCOMPARE(kept && course.rowShown && ledger.stands(id), rowShown);
        QCOMPARE(kept && course.stored, rowShown);
        QCOMPARE(ledger.nonceFloor(accountOfType(kEth, kOwn), accountOf), floor);
        QCOMPARE(kept && course.statusAsked && PendingLedger::waits(record.value()), statusAsked);
        QCOMPARE(!kept || !PendingLedger::waits(record.value()), released);
    }

    // A send the network did not know for long enough (A at nonce 4, not sent) behind which others
    // of the account wait: the next send takes its nonce, the ones behind wait for it, until a
    // send takes it again or one of the account at or above it is mined. records as in nonceFloor,
    // with "notsent" for a record of that course; waitsFor: what the send at nonce 6 waits for.
    void gapOfANonceNotSent_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<qint64>("floor");
        QTest::addColumn<qint64>("waitsFor");
        const QString o = kOwn, x = kOther, e = kEth;
        const QString gap = "A " + e + " " + o + " 4 2 notsent|B " + e + " " + o + " 5 1|C " + e + " " + o + " 6 1";
        QTest::newRow("the gap") << gap << qint64(4) << qint64(4);
        QTest::newRow("a send took it again") << gap + "|D " + e + " " + o + " 4 1" << qint64(7) << qint64(-1);
        QTest::newRow("one of the account mined above it") << gap + "|D " + e + " " + o + " 7 0" << qint64(7) << qint64(-1);
        QTest::newRow("the lowest of two gaps") << gap + "|D " + e + " " + o + " 3 2 notsent" << qint64(3) << qint64(3);
        QTest::newRow("nothing waits behind it") << "A " + e + " " + o + " 4 2 notsent" << qint64(-1) << qint64(-1);
        QTest::newRow("a send replaced by another of its nonce leaves no gap")
            << "A " + e + " " + o + " 4 2 replaced|B " + e + " " + o + " 5 1|C " + e + " " + o + " 6 1" << qint64(7) << qint64(-1);
        QTest::newRow("another sender's") << "A " + e + " " + x + " 4 2 notsent|C " + e + " " + o + " 6 1" << qint64(7) << qint64(-1);
        QTest::newRow("another network's") << "A " + kBsc + " " + o + " 4 2 notsent|C " + e + " " + o + " 6 1" << qint64(7) << qint64(-1);
    }

    void gapOfANonceNotSent()
    {
        QFETCH(QString, records);
        QFETCH(qint64, floor);
        QFETCH(qint64, waitsFor);
        PendingLedger ledger;
        for (const QString &line : records.split(u'|')) {
            const QStringList f = line.split(u' ');
            StoredTransaction r = evmSend(f[1], f[2], f[3].toLongLong(), KtInfo::TransactionStatusE(f[4].toInt()));
            r.replaced = f.value(5) == QLatin1String("replaced");
            if (f.value(5) == QLatin1String("notsent"))
                r.course = SendCourse::NotSent;
            ledger.records.insert(f[0], r);
        }
        const QString account = accountOfType(kEth, kOwn);
        QCOMPARE(ledger.nonceFloor(account, accountOf), floor);
        QCOMPARE(ledger.gapBelow(account, 6, accountOf), waitsFor);
    }

    // Records go with the device; the chains stay until the next device's are read, which ends
    // what was lost.
    void recordsClearedChainsKept()
    {
        PendingLedger ledger;
        ledger.records.insert("A", evmSend(kEth, kOwn, 1));
        ledger.addSigned("S", evmSend(kEth, kOwn, 2));
        ledger.setChains({{"A", "B"}, {"C", "D"}});
        ledger.settleChain({"C", "D"}, "D");
        ledger.clearRecords();
        QVERIFY(ledger.records.isEmpty());
        QVERIFY(!ledger.awaitsBroadcast("S"));
        QCOMPARE(ledger.chains(), QList<QStringList>{QStringList({"A", "B"})});
        QVERIFY(ledger.isLost("C"));
        ledger.setChains({});
        QVERIFY(!ledger.isLost("C"));
    }
};

QTEST_GUILESS_MAIN(PendingLedgerTest)
#include "PendingLedger_test.moc"
