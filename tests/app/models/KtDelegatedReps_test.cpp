// The delegated representatives of a currency: role values, the row search by id and key, the key
// texts of the special choices, and change announcements.

#include "models/KtDelegatedReps.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Checks how the model stores, finds and announces representatives. Tests fill a fresh model
// through appendRecord with records built here, then read them back by role number or role name.
// rowOf and delegatedRepresentative take their cases from the _data slot of the same name. No
// model outlives its test, so the tests can run in any order. The last test follows one model
// through filling, updating and emptying, and counts its signals.
KtInfo::dRepInfoS rep(const QString &id, const QByteArray &hash)
{
    KtInfo::dRepInfoS r;
    r.id = id;
    r.hash = hash;
    r.paymentAddress = "addr1" + id;
    r.givenName = "Name " + id;
    r.objectives = "o";
    r.motivations = "m";
    r.qualifications = "q";
    r.imageUrl = "https://halvern.test/" + id + ".png";
    r.deposit = 500000000ull;
    r.amount = 0x1234567890ull;
    r.active = true;
    return r;
}

} // namespace

class KtDelegatedRepsTest : public QObject {
    Q_OBJECT

private slots:
    void emptyModel();
    void roleValues();
    void rowOf_data();
    void rowOf();
    void delegatedRepresentative_data();
    void delegatedRepresentative();
    void fillerChangesAreAnnounced();
};

void KtDelegatedRepsTest::emptyModel()
{
    KtDelegatedReps model(KtInfo::WT_cardano);
    QVERIFY(model.isEmpty());
    QVERIFY(!model.refreshing());
    QVERIFY(!model.errorFetching());
    // With no rows, index(0, 0) is an invalid index, and data has to answer it with an invalid
    // QVariant.
    QVERIFY(!model.data(model.index(0, 0), KtDelegatedReps::IdRole).isValid());
    QCOMPARE(model.rowOf(KtDelegatedReps::IdRole, "x"), -1);
    QCOMPARE(model.walletType(), KtInfo::WT_cardano);
}

void KtDelegatedRepsTest::roleValues()
{
    KtDelegatedReps model(KtInfo::WT_cardano);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The key goes in as the three bytes 00 AB CD and is read back below as the text "00abcd":
    // lower case, with the leading zero byte kept.
    model.appendRecord(rep("drep1a", QByteArray::fromHex("00ABCD")));
    QCOMPARE(model.roleNames().size(), 11);
    QCOMPARE(model.roleForName("delegatedRepresentative"), 267);
    QCOMPARE(model.roleForName("power"), 265);
    QCOMPARE(model.dataFromRow(0, "id"), QVariant("drep1a"));
    QCOMPARE(model.dataFromRow(0, "delegatedRepresentative"), QVariant("00abcd"));
    QCOMPARE(model.dataFromRow(0, "paymentAddress"), QVariant("addr1drep1a"));
    QCOMPARE(model.dataFromRow(0, "qualifications"), QVariant("q"));
    QCOMPARE(model.dataFromRow(0, "deposit"), QVariant::fromValue<quint64>(500000000ull));
    // 0x1234567890 needs more than 32 bits; a value cut to 32 bits would read 0x34567890 and fail
    // here.
    QCOMPARE(model.dataFromRow(0, "power"), QVariant::fromValue<quint64>(0x1234567890ull));
    QCOMPARE(model.dataFromRow(0, "active"), QVariant(true));
    // The eleven roles run from 257 to 267, so 256 and 268 lie just outside at either end. The
    // check after them uses a valid role with a row past the end.
    QVERIFY(!model.data(model.index(0, 0), 256).isValid());
    QVERIFY(!model.data(model.index(0, 0), 268).isValid());
    QVERIFY(!model.data(model.index(1, 0), 257).isValid());
    QCOMPARE(model.numericRoles(), (QList<int>{264, 265}));
    QVERIFY(model.boolRoles().isEmpty());
}

void KtDelegatedRepsTest::rowOf_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("row");
    QTest::newRow("id") << 257 << "drep1b" << 1;
    QTest::newRow("id is exact") << 257 << "DREP1B" << -1;
    QTest::newRow("key upper case") << 267 << "ABCD" << 0;
    QTest::newRow("key lower case") << 267 << "abcd" << 0;
    // The key of row 0, abcd, is the tail of this text. The search must compare whole keys and
    // pass over row 0 to reach row 1.
    QTest::newRow("key with the type byte") << 267 << "01abcd" << 1;
    QTest::newRow("key prefix is no match") << 267 << "ab" << -1;
    // Row 0 does hold this text as its payment address, yet a search under role 258 gives -1.
    QTest::newRow("other role") << 258 << "addr1drep1a" << -1;
    QTest::newRow("unknown id") << 257 << "drep1z" << -1;
}

void KtDelegatedRepsTest::rowOf()
{
    QFETCH(int, role);
    QFETCH(QString, value);
    QFETCH(int, row);
    KtDelegatedReps model(KtInfo::WT_cardano);
    model.appendRecord(rep("drep1a", QByteArray::fromHex("abcd")));
    model.appendRecord(rep("drep1b", QByteArray::fromHex("01abcd")));
    QCOMPARE(model.rowOf(role, value), row);
}

void KtDelegatedRepsTest::delegatedRepresentative_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    // All four texts have 58 hex digits, that is 29 bytes: one leading byte and 28 zero bytes. For
    // a key hash the leading byte is 00 as well.
    QTest::newRow("key hash") << int(KtInfo::DRT_KeyHash) << QString(58, '0');
    QTest::newRow("abstain") << int(KtInfo::DRT_Abstain) << "02" + QString(56, '0');
    QTest::newRow("no confidence") << int(KtInfo::DRT_NoConfidence) << "03" + QString(56, '0');
    QTest::newRow("none") << int(KtInfo::DRT_None) << "ff" + QString(56, '0');
}

void KtDelegatedRepsTest::delegatedRepresentative()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    KtDelegatedReps model(KtInfo::WT_cardano);
    // This row must not influence the result. Its key also starts with 02, but the abstain text
    // stays 02 followed by 56 zeros.
    model.appendRecord(rep("drep1a", QByteArray::fromHex("02ff")));
    QCOMPARE(model.delegatedRepresentative(KtInfo::DRepTypeE(type)), text);
    QString viaQml;
    // The call by name works while the method is known to the meta-object system and the argument
    // type matches; otherwise invokeMethod returns false.
    QVERIFY(QMetaObject::invokeMethod(&model, "delegatedRepresentative", Q_RETURN_ARG(QString, viaQml),
                                      Q_ARG(KtInfo::DRepTypeE, KtInfo::DRepTypeE(type))));
    QCOMPARE(viaQml, text);
}

void KtDelegatedRepsTest::fillerChangesAreAnnounced()
{
    KtDelegatedReps model(KtInfo::WT_cardano);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy empty(&model, &KtDelegatedReps::isEmptyChanged);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy refreshing(&model, &KtDelegatedReps::refreshingChanged);
    model.setRefreshing(true);
    // Refreshing is counted, not just switched. Two calls with true announce one change, and at
    // the end the first false announces nothing; the second one does.
    model.setRefreshing(true);
    QCOMPARE(refreshing.count(), 1);
    {
        QMutexLocker locker(&model.rowLock());
        model.appendRecord(rep("drep1a", "\x01"));
        model.appendRecord(rep("drep1b", "\x02"));
        KtInfo::dRepInfoS update = model.recordAt(1);
        // Writing back an unchanged record must stay silent, which the count of 0 confirms.
        model.updateRecord(1, update);
        QCOMPARE(changes.count(), 0);
        update.amount = 7;
        update.active = false;
        // Two fields differ now, amount and active. They are announced in one dataChanged that
        // names exactly their roles, 265 and 266.
        model.updateRecord(1, update);
    }
    // Two rows were added, but emptiness changed once, with the first. The next announcement comes
    // when the last row goes.
    QCOMPARE(empty.count(), 1);
    QVERIFY(!model.isEmpty());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes[0][0].toModelIndex().row(), 1);
    QCOMPARE(changes[0][2].value<QList<int>>(), (QList<int>{265, 266}));
    model.removeRecord(0);
    // Removing row 0 moves the second record up, so the next removal takes row 0 again.
    QCOMPARE(model.dataFromRow(0, "id"), QVariant("drep1b"));
    model.removeRecord(0);
    QCOMPARE(empty.count(), 2);
    QVERIFY(model.isEmpty());
    model.setRefreshing(false);
    QCOMPARE(refreshing.count(), 1);
    model.setRefreshing(false);
    QCOMPARE(refreshing.count(), 2);
}

QTEST_GUILESS_MAIN(KtDelegatedRepsTest)
#include "KtDelegatedReps_test.moc"
