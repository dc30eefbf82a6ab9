// The stake pools of a staking currency: role values as the library gives them, the times of
// epochs, indexes that name no row, and the empty flag.

#include "models/KtStakePools.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Every field holds its own value, so a role wired to the wrong field shows up. The id also goes
// into name and hash, so that pool("b") gives "Pool b" and "hashb" and a wrong row is noticed too.
KtInfo::stakePoolInfoS pool(const QString &id)
{
    KtInfo::stakePoolInfoS p;
    p.id = id;
    p.name = "Pool " + id;
    p.description = "d";
    p.ticker = "TCK";
    p.hash = "hash" + id;
    p.fixedCost = 340000000ull;
    p.margin = 15000000000000000ull;
    p.pledge = 10000000000000ll; // 10 million coins of 10^6 units: beyond 32 bits
    // The two epochs differ so that roles 265 and 267, which give them as plain numbers, cannot be
    // swapped unseen: 267 must answer 1.
    p.retirementAnnounced = 0;
    p.retirementEffective = 1;
    p.activeStake = 0xFFFFFFFFFFull;
    p.saturationLevel = 912345ull;
    return p;
}

} // namespace

class KtStakePoolsTest : public QObject {
    Q_OBJECT

private slots:
    void freshModel();
    void roleValues();
    void epochTimes_data();
    void epochTimes();
    void indexesOfNoRow();
};

void KtStakePoolsTest::freshModel()
{
    KtStakePools model(KtInfo::WT_cardano);
    QVERIFY(model.isEmpty());
    QVERIFY(!model.refreshing());
    QVERIFY(!model.errorFetching());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 1);
    // The role numbers run without a gap from 257 to 270, which makes 14. The other tests use the
    // bare numbers, so inserting a role in the middle shifts the ones after it and breaks them.
    QCOMPARE(model.roleNames().size(), 14);
    QCOMPARE(model.roleForName("name"), 257);
    QCOMPARE(model.roleForName("id"), 260);
    QCOMPARE(model.roleForName("saturationLevel"), 270);
    // Roles 266 and 268 are absent here although they answer date-times, and dateTimeRoles() does
    // not list them either.
    QCOMPARE(model.numericRoles(), QList<int>({262, 263, 264, 265, 267, 269, 270}));
    QVERIFY(model.boolRoles().isEmpty());
    QVERIFY(model.dateTimeRoles().isEmpty());
    QCOMPARE(QQmlEngine::objectOwnership(&model), QQmlEngine::CppOwnership);
}

void KtStakePoolsTest::roleValues()
{
    KtStakePools model(KtInfo::WT_cardano);
    // The tester watches the model's signals and aborts the run at the first inconsistency, for
    // example a row count that does not fit the announced insertion.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy empty(&model, &KtStakePools::isEmptyChanged);
    model.appendRecord(pool("a"));
    model.appendRecord(pool("b"));
    // Two appends give one signal: only the first row changes the empty flag.
    QCOMPARE(empty.size(), 1);
    QVERIFY(!model.isEmpty());
    // The second row is read, since a model that answered from row 0 for every index would
    // otherwise pass.
    const QModelIndex at = model.index(1, 0);
    QCOMPARE(model.data(at, 257).toString(), QString("Pool b"));
    QCOMPARE(model.data(at, 258).toString(), QString("d"));
    QCOMPARE(model.data(at, 259).toString(), QString("TCK"));
    QCOMPARE(model.data(at, 260).toString(), QString("b"));
    QCOMPARE(model.data(at, 261).toString(), QString("hashb"));
    QCOMPARE(model.data(at, 262).value<qulonglong>(), 340000000ull);
    QCOMPARE(model.data(at, 263).value<qulonglong>(), 15000000000000000ull);
    const QVariant pledge = model.data(at, 264);
    // The type is compared as well as the number, because toLongLong() converts from other numeric
    // types and would hide a change of type.
    QCOMPARE(pledge.metaType(), QMetaType::fromType<qlonglong>());
    QCOMPARE(pledge.toLongLong(), 10000000000000ll);
    QCOMPARE(model.data(at, 265).metaType(), QMetaType::fromType<uint>());
    QCOMPARE(model.data(at, 267).toUInt(), 1u);
    QCOMPARE(model.data(at, 269).value<qulonglong>(), 0xFFFFFFFFFFull);
    QCOMPARE(model.data(at, 270).value<qulonglong>(), 912345ull);
    QCOMPARE(model.dataFromRow(0, "id").toString(), QString("a"));
    // The display role and roles outside the table answer nothing; nothing is writable.
    QVERIFY(!model.data(at, Qt::DisplayRole).isValid());
    QVERIFY(!model.data(at).isValid());
    QVERIFY(!model.data(at, 271).isValid());
    QVERIFY(!model.setData(at, "x", 257));
    QCOMPARE(model.data(at, 257).toString(), QString("Pool b"));
}

void KtStakePoolsTest::epochTimes_data()
{
    QTest::addColumn<quint32>("walletType");
    QTest::addColumn<quint32>("epoch");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("Cardano epoch 0") << quint32(KtInfo::WT_cardano) << 0u << qint64(1506203091);
    // One epoch is 432000 seconds, five days: 1506203091 + 432000 = 1506635091.
    QTest::newRow("Cardano epoch 1") << quint32(KtInfo::WT_cardano) << 1u << qint64(1506635091);
    QTest::newRow("Cardano epoch 500") << quint32(KtInfo::WT_cardano) << 500u << qint64(1506203091 + 500ll * 432000);
    // The wallet type selects the start time. With epoch 0 this row checks that start alone, not
    // the length of an epoch.
    QTest::newRow("other chain epoch 0") << 0x120000u << 0u << qint64(1563999616);
    // The product is 1855425871440000, far beyond 32 bits, so the epoch has to be widened before
    // it is multiplied.
    QTest::newRow("largest epoch, 64-bit seconds") << quint32(KtInfo::WT_cardano) << 0xFFFFFFFFu
                                                   << qint64(0xFFFFFFFFll * 432000 + 1506203091);
}

void KtStakePoolsTest::epochTimes()
{
    QFETCH(quint32, walletType);
    QFETCH(quint32, epoch);
    QFETCH(qint64, seconds);
    // The braces matter: with parentheses this line would declare a function taking a parameter
    // called walletType, not a model.
    KtStakePools model{KtInfo::WalletTypeE(walletType)};
    KtInfo::stakePoolInfoS p = pool("x");
    p.retirementAnnounced = epoch;
    p.retirementEffective = epoch;
    model.appendRecord(p);
    const QDateTime announced = model.data(model.index(0, 0), 266).toDateTime();
    const QDateTime effective = model.data(model.index(0, 0), 268).toDateTime();
    QCOMPARE(announced.toSecsSinceEpoch(), seconds);
    QCOMPARE(effective, announced);
    // Comparing seconds or two QDateTime values looks at the instant only, so the time
    // specification needs a check of its own.
    QCOMPARE(announced.timeSpec(), Qt::LocalTime);
}

void KtStakePoolsTest::indexesOfNoRow()
{
    KtStakePools model(KtInfo::WT_cardano);
    model.appendRecord(pool("a"));
    KtStakePools other(KtInfo::WT_cardano);
    // The valid index comes first: without it the checks below would also pass on a model that
    // never answers.
    QVERIFY(model.data(model.index(0, 0), 257).isValid());
    QVERIFY(!model.data(model.index(1, 0), 257).isValid()); // the row count
    QVERIFY(!model.data(model.index(-1, 0), 257).isValid());
    QVERIFY(!model.data(model.index(0, -1), 257).isValid());
    QVERIFY(!model.data(model.index(0, 1), 257).isValid());
    QVERIFY(!model.data(QModelIndex(), 257).isValid());
    QVERIFY(!model.data(other.index(0, 0), 257).isValid());
}

QTEST_GUILESS_MAIN(KtStakePoolsTest)
#include "KtStakePools_test.moc"
