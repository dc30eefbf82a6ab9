// The exchange offers of a currency: role values, the offer search, the summary flags and the busy
// counter, each announced only on a change.

#include "models/KtExchangeData.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A fiat wallet type is the BT_fiat bits with the currency number in the low bits. kEuro must read
// back as fiat number 0 and kFiat3 as 3, while kEth lacks the full set of fiat bits and counts as
// crypto.
const KtInfo::WalletTypeE kEuro = KtInfo::WalletTypeE(int(KtInfo::BT_fiat) | int(KtInfo::FT_Euro));
const KtInfo::WalletTypeE kFiat3 = KtInfo::WalletTypeE(int(KtInfo::BT_fiat) | 3);
const KtInfo::WalletTypeE kEth = KtInfo::WalletTypeE(0x1000000);

// Tests read these fixed values back (25, 1000, "target"), so changing a default here breaks
// comparisons further down. Only the fields a test varies are parameters.
exchangeOfferS offer(KtInfo::walletTypeWithAddressS target, quint32 direction, const QString &exchangeId = "CHANGE01",
                     quint32 offerType = KtInfo::EOT_Floating)
{
    exchangeOfferS o;
    o.target = target;
    o.targetName = "target";
    o.value = KtAmount(std::uint64_t(25));
    o.minAmount = KtAmount(std::uint64_t(1));
    o.maxAmount = KtAmount(std::uint64_t(1000));
    o.exchangeId = exchangeId;
    o.exchangeName = "Partner";
    o.offerType = offerType;
    o.direction = direction;
    o.sigType = KtInfo::EST_changelly;
    return o;
}

struct Flags {
    bool canBuy, canExchange, isEmpty;
};

} // namespace

// addColumn and QFETCH pass the offer list through the meta-type system. The macro specialises a
// global template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<exchangeOfferS>)

class KtExchangeDataTest : public QObject {
    Q_OBJECT

private slots:
    void roleValues();
    void flagsFollowTheOffers_data();
    void flagsFollowTheOffers();
    void flagsAreAnnouncedOnceEach();
    void refreshingMovesBetweenZeroAndOne();
    void findOffer();
    void updateAnnouncesOnlyChangedRoles();
    void dataIsReadFromChangeSignalsUnderTheLock();
};

void KtExchangeDataTest::roleValues()
{
    KtExchangeData model("ADA");
    // The tester listens to the model's signals and checks its consistency at each insert, so it
    // must exist before the first appendRecord. Being declared after the model, it is also
    // destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.shortName(), QString("ADA"));
    QVERIFY(model.isEmpty());
    QVERIFY(!model.data(model.index(0, 0), KtExchangeData::ToTypeRole).isValid());
    model.appendRecord(offer({kEuro}, KtInfo::ED_Buy));
    model.appendRecord(offer({kFiat3}, KtInfo::ED_Buy));
    model.appendRecord(offer({kEth, "0xAbC"}, KtInfo::ED_Sell));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 1);
    // Eleven roles fill the range 257 to 267 without a gap, which is why 256 and 268 serve below
    // as the nearest invalid roles.
    QCOMPARE(model.roleNames().size(), 11);
    QCOMPARE(model.roleForName("fiatType"), 267);
    QCOMPARE(model.roleForName("exchangeSigType"), 266);
    // Euro yields 0, so 0 cannot stand for "not a fiat currency"; the crypto target in row 2
    // yields 0xFFFFFFFF instead.
    QCOMPARE(model.dataFromRow(0, "fiatType"), QVariant(0u));
    QCOMPARE(model.dataFromRow(1, "fiatType"), QVariant(3u));
    QCOMPARE(model.dataFromRow(2, "fiatType"), QVariant(0xFFFFFFFFu));
    QCOMPARE(model.dataFromRow(2, "toType"), QVariant(quint32(kEth)));
    QCOMPARE(model.dataFromRow(0, "value").value<KtAmount>(), KtAmount(std::uint64_t(25)));
    QCOMPARE(model.dataFromRow(0, "maxAmount").value<KtAmount>(), KtAmount(std::uint64_t(1000)));
    QCOMPARE(model.dataFromRow(0, "exchangeId"), QVariant("CHANGE01"));
    QCOMPARE(model.dataFromRow(2, "direction"), QVariant(quint32(KtInfo::ED_Sell)));
    QVERIFY(!model.data(model.index(0, 0), 256).isValid());
    QVERIFY(!model.data(model.index(0, 0), 268).isValid());
    // Row 3 is one past the last of the three offers.
    QVERIFY(!model.data(model.index(3, 0), 257).isValid());
    QVERIFY(!model.setData(model.index(0, 0), "x", KtExchangeData::ToNameRole));
    // Lists compare element by element, so the ascending order matters as well as the content.
    // Role 267 is not expected here.
    QCOMPARE(model.numericRoles(), (QList<int>{257, 259, 260, 261, 264, 265, 266}));
}

// Values are streamed in the order of the addColumn calls, and the column names must match the
// variables QFETCH declares.
void KtExchangeDataTest::flagsFollowTheOffers_data()
{
    QTest::addColumn<QList<exchangeOfferS>>("offers");
    QTest::addColumn<bool>("canBuy");
    QTest::addColumn<bool>("canExchange");
    QTest::addColumn<bool>("isEmpty");
    QTest::newRow("none") << QList<exchangeOfferS>{} << false << false << true;
    // A buy offer raises canBuy only when its target is fiat, so buying against kEth leaves both
    // flags false although the model is not empty.
    QTest::newRow("buy crypto only") << QList<exchangeOfferS>{offer({kEth}, KtInfo::ED_Buy)} << false << false << false;
    QTest::newRow("buy with euro") << QList<exchangeOfferS>{offer({kEuro}, KtInfo::ED_Buy)} << true << false << false;
    // For sell offers the target kind does not matter: canExchange is expected for a euro target
    // here and for kEth in the next row.
    QTest::newRow("sell to fiat") << QList<exchangeOfferS>{offer({kEuro}, KtInfo::ED_Sell)} << false << true << false;
    QTest::newRow("both") << QList<exchangeOfferS>{offer({kEth}, KtInfo::ED_Sell), offer({kFiat3}, KtInfo::ED_Buy)}
                          << true << true << false;
    // A type with only some of the fiat bits is no fiat currency.
    QTest::newRow("partial fiat bits")
        << QList<exchangeOfferS>{offer({KtInfo::WalletTypeE(0x1000000 | 0x20000)}, KtInfo::ED_Buy)} << false << false
        << false;
}

void KtExchangeDataTest::flagsFollowTheOffers()
{
    QFETCH(QList<exchangeOfferS>, offers);
    QFETCH(bool, canBuy);
    QFETCH(bool, canExchange);
    QFETCH(bool, isEmpty);
    KtExchangeData model("ETH");
    for (const exchangeOfferS &o : offers)
        model.appendRecord(o);
    // Appending does not recompute the flags, so this call has to come before they are read.
    model.updateOfferFlags();
    QCOMPARE(model.canBuy(), canBuy);
    QCOMPARE(model.canExchange(), canExchange);
    QCOMPARE(model.isEmpty(), isEmpty);
    // Reading by name goes through the meta-object, as a QML binding does. An unknown property
    // would also convert to false, so the rows expecting true are the ones that prove it exists.
    QCOMPARE(model.property("canBuy").toBool(), canBuy);
}

void KtExchangeDataTest::flagsAreAnnouncedOnceEach()
{
    KtExchangeData model("ETH");
    QStringList order;
    // One shared list records the order across the three signals, which separate spies would not
    // show.
    connect(&model, &KtExchangeData::canBuyChanged, [&] { order << "canBuy"; });
    connect(&model, &KtExchangeData::canExchangeChanged, [&] { order << "canExchange"; });
    connect(&model, &KtExchangeData::isEmptyChanged, [&] { order << "isEmpty"; });
    model.appendRecord(offer({kEuro}, KtInfo::ED_Buy));
    model.appendRecord(offer({kEth}, KtInfo::ED_Sell));
    QVERIFY(order.isEmpty()); // the filler recomputes the flags when it is done
    model.updateOfferFlags();
    QCOMPARE(order, (QStringList{"canBuy", "canExchange", "isEmpty"}));
    order.clear();
    // Removing from the end keeps the remaining index valid: row 0 is still row 0 after row 1 has
    // gone.
    model.removeRecord(1);
    model.removeRecord(0);
    model.updateOfferFlags();
    QCOMPARE(order, (QStringList{"canBuy", "canExchange", "isEmpty"}));
    order.clear();
    model.updateOfferFlags();
    QVERIFY(order.isEmpty());
    model.removeRecord(0); // nothing left to remove
    QCOMPARE(model.rowCount(), 0);
}

// Calls nest: true, true, false, false takes the counter through 1, 2, 1, 0. Only the steps 0 to 1
// and 1 to 0 are announced, so an overlapping second refresh keeps the model busy until both have
// ended.
void KtExchangeDataTest::refreshingMovesBetweenZeroAndOne()
{
    KtExchangeData model("ETH");
    QSignalSpy refreshing(&model, &KtExchangeData::refreshingChanged);
    QSignalSpy error(&model, &KtExchangeData::errorFetchingChanged);
    model.setRefreshing(true);
    model.setRefreshing(true);
    QCOMPARE(refreshing.count(), 1);
    QVERIFY(model.refreshing());
    model.setRefreshing(false);
    QCOMPARE(refreshing.count(), 1);
    QVERIFY(model.refreshing());
    model.setRefreshing(false);
    QCOMPARE(refreshing.count(), 2);
    QVERIFY(!model.refreshing());
    // The error flag starts as false, so this call changes nothing and must stay silent.
    model.setErrorFetching(false);
    QCOMPARE(error.count(), 0);
    model.setErrorFetching(true);
    model.setErrorFetching(true);
    QCOMPARE(error.count(), 1);
    QVERIFY(model.errorFetching());
}

void KtExchangeDataTest::findOffer()
{
    KtExchangeData model("ADA");
    // Rows 0 and 1 have the same target apart from letter case, so only partner and offer type
    // tell them apart; row 2 has neither address nor network.
    model.appendRecord(offer({kEth, "0xabc", "net1"}, KtInfo::ED_Sell, "CHGNOW01", KtInfo::EOT_Fixed));
    model.appendRecord(offer({kEth, "0xABC", "NET1"}, KtInfo::ED_Sell, "CHANGE01", KtInfo::EOT_Floating));
    model.appendRecord(offer({kEth}, KtInfo::ED_Sell, "CHANGE01", KtInfo::EOT_Floating));
    struct Case {
        KtInfo::walletTypeWithAddressS target;
        QString exchangeId;
        quint32 offerType;
        int row;
    } cases[] = {
        {{kEth, "0xAbC", "Net1"}, "", KtInfo::EOT_Invalid, 0}, // any partner, any type: the first
        {{kEth, "0xabc", "net1"}, "CHANGE01", KtInfo::EOT_Floating, 1},
        {{kEth, "0xabc", "net1"}, "change01", KtInfo::EOT_Floating, -1}, // the partner id is exact
        {{kEth, "0xabc", "net1"}, "CHANGE01", KtInfo::EOT_Fixed, -1},
        {{kEth}, "CHANGE01", KtInfo::EOT_Floating, 2},
        {{kEth, "0xabc"}, "", KtInfo::EOT_Invalid, -1}, // the network takes part
        {{kEuro}, "", KtInfo::EOT_Invalid, -1},
    };
    // The search ignores case in address and network. Where several rows match, the lowest wins,
    // and -1 means none fits.
    for (const Case &c : cases) {
        // A found row number means something only while the rows cannot move, so the lock is held
        // across the search. It is released at the end of each pass, also when a failed QCOMPARE
        // returns early.
        QMutexLocker locker(&model.rowLock());
        QCOMPARE(model.findOffer(c.target, c.exchangeId, c.offerType), c.row);
    }
}

void KtExchangeDataTest::updateAnnouncesOnlyChangedRoles()
{
    KtExchangeData model("ADA");
    model.appendRecord(offer({kEuro}, KtInfo::ED_Buy));
    // Created after the append, and the first update passes an identical record, so the count
    // stays 0 until a field really differs.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    exchangeOfferS changed = model.recordAt(0);
    model.updateRecord(0, changed);
    QCOMPARE(changes.count(), 0);
    changed.value = KtAmount(std::uint64_t(26));
    changed.exchangeName = "Other";
    model.updateRecord(0, changed);
    QCOMPARE(changes.count(), 1);
    // Argument 2 of dataChanged is the role list: 259 for the value and 263 for the partner name.
    QCOMPARE(changes[0][2].value<QList<int>>(), (QList<int>{259, 263}));
    // One changed field touches two roles, since fiatType (267) is derived from the target type
    // (257) and goes from 0 to 3.
    changed.target = {kFiat3};
    model.updateRecord(0, changed);
    QCOMPARE(changes[1][2].value<QList<int>>(), (QList<int>{257, 267}));
    QCOMPARE(model.dataFromRow(0, "value").value<KtAmount>(), KtAmount(std::uint64_t(26)));
}

void KtExchangeDataTest::dataIsReadFromChangeSignalsUnderTheLock()
{
    KtExchangeData model("ADA");
    QVariant seen;
    // A lambda connected without a context object runs directly inside the emitting call, so seen
    // is filled before appendRecord returns.
    connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int) {
        seen = model.data(model.index(first, 0), KtExchangeData::ToNameRole);
    });
    // This thread already holds the row lock when appendRecord runs and its signal handler calls
    // data(). Whatever locking those two do must therefore allow re-entry from the same thread, or
    // the test would hang here.
    QMutexLocker locker(&model.rowLock());
    model.appendRecord(offer({kEuro}, KtInfo::ED_Buy));
    QCOMPARE(seen, QVariant("target"));
}

// Runs on QCoreApplication, so no display is needed. The moc include after it is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(KtExchangeDataTest)
#include "KtExchangeData_test.moc"
