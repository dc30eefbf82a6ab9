// The row window, the section headers and the groups: their rows for the cases screens meet.

#include "TestListModel.h"

#include "models/KtAddSectionProxyModel.h"
#include "models/KtGroupProxyModel.h"
#include "models/KtSortFilterLimitProxyModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Checks three list proxies (a row window, section headers, groups) over a small in-memory source.
// Each test builds its source with rowsOf(), where row i is called "r<i>", puts a proxy over it,
// and mostly compares what the proxy shows through names(). Changes are made on the source, so the
// tests also cover how a proxy follows inserts, removals and changed roles. The owner object is
// declared first in each test and so destroyed last, after the proxies that read its models.
enum Role { Name = Qt::UserRole + 1, Key, Extra };

TestListModel *rowsOf(const QList<QVariant> &keys, QObject *owner)
{
    auto *model = new TestListModel({"name", "key", "extra"}, owner);
    QList<TestListModel::Row> rows;
    for (int i = 0; i < keys.size(); ++i) {
        TestListModel::Row row{{Name, QStringLiteral("r%1").arg(i)}};
        // An invalid key leaves the role out of the row altogether, which is how sections() gets a
        // row without a value.
        if (keys.at(i).isValid())
            row.insert(Key, keys.at(i));
        rows.append(row);
    }
    model->append(rows);
    return model;
}

// A header row is marked with "# " before the name the proxy answers for it, so "# r2" also shows
// which source row the header takes its data from.
QStringList names(QAbstractItemModel *proxy)
{
    QStringList shown;
    for (int row = 0; row < proxy->rowCount(); ++row) {
        const QModelIndex at = proxy->index(row, 0);
        QString name = proxy->data(at, Name).toString();
        if (proxy->data(at, KtAddSectionProxyModel::IsSectionHeaderRole).toBool())
            name.prepend(QStringLiteral("# "));
        shown.append(name);
    }
    return shown;
}

// The keys are all different: repeated(3) gives 0, 1, 2.
QList<QVariant> repeated(int count)
{
    QList<QVariant> keys;
    for (int i = 0; i < count; ++i)
        keys.append(i);
    return keys;
}

} // namespace

// Qt Test runs the private slots as tests and pairs window_data() with window() by name, so the
// two must be renamed together.
class ListProxiesTest : public QObject {
    Q_OBJECT

private slots:
    void window_data();
    void window();
    void windowFollowsInsertionsAndRemovals();
    void windowSortsByRoleColumn();
    void sections();
    void sectionHeaderData();
    void sectionWithoutTheRole();
    void sectionStartMovesOnAChange();
    void groups();
    void groupInsertions();
    void groupColumnsAndChanges();
};

// Both ends are inclusive and are cut to the rows that exist: 30 rows with 12 to 23 show 12 rows,
// and 5 rows with 3 to 99999 show rows 3 and 4. Where the count is 0, "first" is not used.
void ListProxiesTest::window_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("a printed page") << 30 << 12 << 23 << 12 << 12;
    QTest::newRow("up to the last row") << 5 << 3 << 99999 << 3 << 2;
    // A window from 0 to 0 holds one row, not none. The second proxy of
    // windowFollowsInsertionsAndRemovals() relies on this without setting either end.
    QTest::newRow("defaults") << 5 << 0 << 0 << 0 << 1;
    QTest::newRow("start after end") << 5 << 5 << 4 << 0 << 0;
    QTest::newRow("negative start") << 5 << -3 << 1 << 0 << 2;
    QTest::newRow("negative end") << 5 << 0 << -1 << 0 << 0;
    QTest::newRow("past the last row") << 5 << 7 << 9 << 0 << 0;
    QTest::newRow("empty source") << 0 << 0 << 0 << 0 << 0;
}

void ListProxiesTest::window()
{
    QFETCH(int, rows);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, first);
    QFETCH(int, count);
    QObject owner;
    TestListModel *model = rowsOf(repeated(rows), &owner);
    KtSortFilterLimitProxyModel proxy;
    // Attached before the source is set, so the tester also watches the model signals of the
    // setup; in QtTest mode a broken model rule fails the running test.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(model);
    proxy.setStartPos(start);
    proxy.setEndPos(end);
    QCOMPARE(proxy.rowCount(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(proxy.dataFromRow(i, "name"), QVariant(QStringLiteral("r%1").arg(first + i)));
    // The row just past the window must give nothing even if the source goes on: with 12 to 23 of
    // 30, proxy row 12 is invalid although source row 24 exists.
    QVERIFY(!proxy.dataFromRow(count, "name").isValid());
    QVERIFY(!proxy.dataFromRow(0, "missing").isValid());
    QCOMPARE(proxy.roleForName("key"), int(Key));
    QCOMPARE(proxy.roleForName("Key"), -1);
}

void ListProxiesTest::windowFollowsInsertionsAndRemovals()
{
    QObject owner;
    TestListModel *model = rowsOf(repeated(5), &owner);
    KtSortFilterLimitProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(model);
    QSignalSpy startChanged(&proxy, &KtSortFilterLimitProxyModel::startPosChanged);
    proxy.setStartPos(0);
    // The start is 0 already, so setting it to 0 must not announce a change.
    QCOMPARE(startChanged.size(), 0);
    proxy.setEndPos(2);
    // The window holds positions, not particular rows: the new front row pushes r2 out of 0 to 2.
    model->insert(0, {{{Name, "new"}}});
    QCOMPARE(names(&proxy), (QStringList{"new", "r0", "r1"}));

    proxy.setStartPos(2);
    proxy.setEndPos(4);
    // With six rows, positions 2 to 4 show r1, r2 and r3; removing the front row moves every row
    // up by one, so r4 comes in.
    model->remove(0, 1);
    QCOMPARE(names(&proxy), (QStringList{"r2", "r3", "r4"}));

    // An empty source gains a row.
    TestListModel *empty = rowsOf({}, &owner);
    KtSortFilterLimitProxyModel second;
    second.setSourceModel(empty);
    QCOMPARE(second.rowCount(), 0);
    empty->append({{{Name, "only"}}});
    QCOMPARE(second.rowCount(), 1);
    // A replaced source: the old one no longer moves the window.
    second.setSourceModel(model);
    empty->insert(0, {{{Name, "ignored"}}});
    QCOMPARE(names(&second), QStringList{"r0"});
}

void ListProxiesTest::windowSortsByRoleColumn()
{
    QObject owner;
    TestListModel *model = rowsOf(repeated(3), &owner);
    model->set(0, Name, "c");
    model->set(1, Name, "a");
    model->set(2, Name, "b");
    KtSortFilterLimitProxyModel unsorted;
    unsorted.setSourceModel(model);
    unsorted.setEndPos(9);
    // Called by hand after the properties are set, as a QML engine would do. Without a sort role
    // the source order stays.
    unsorted.componentComplete();
    QCOMPARE(names(&unsorted), (QStringList{"c", "a", "b"}));

    KtSortFilterLimitProxyModel sorted;
    sorted.setSourceModel(model);
    sorted.setEndPos(9);
    sorted.setSortRole(Name);
    sorted.componentComplete();
    QCOMPARE(names(&sorted), (QStringList{"a", "b", "c"}));
}

void ListProxiesTest::sections()
{
    QObject owner;
    TestListModel *model = rowsOf({"A", "A", "B", "B", "B", "A"}, &owner);
    KtAddSectionProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(model);
    proxy.setSectionGroup("key");
    // A header stands above each run of equal neighbours, not above each distinct value: "A"
    // returns at r5 and gets a second header, so six rows and three headers make nine.
    QCOMPARE(proxy.rowCount(), 9);
    QCOMPARE(names(&proxy), (QStringList{"# r0", "r0", "r1", "# r2", "r2", "r3", "r4", "# r5", "r5"}));

    // No header above rows without a value.
    TestListModel *gap = rowsOf({QVariant(), "A", "A", "B"}, &owner);
    KtAddSectionProxyModel second;
    QAbstractItemModelTester secondTester(&second, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The group is set before the source here and after it above; both orders must give headers.
    second.setSectionGroup("key");
    second.setSourceModel(gap);
    QCOMPARE(names(&second), (QStringList{"r0", "# r1", "r1", "r2", "# r3", "r3"}));
    // Headers shift the rows: source row 2 lies below one header, at proxy row 3. The header at
    // proxy row 4 maps to source row 3, the first row of its section.
    QCOMPARE(second.mapFromSource(gap->index(2)).row(), 3);
    QCOMPARE(second.mapToSource(second.index(4, 0)).row(), 3);
    QVERIFY(!second.index(6, 0).isValid());
}

void ListProxiesTest::sectionHeaderData()
{
    QObject owner;
    TestListModel *model = rowsOf({"A", "B"}, &owner);
    model->set(0, Extra, 42);
    KtAddSectionProxyModel proxy;
    proxy.setSourceModel(model);
    proxy.setSectionGroup("key");
    // A header answers the source's roles with the data of its section's first row.
    QCOMPARE(proxy.data(proxy.index(0, 0), Extra), QVariant(42));
    QCOMPARE(proxy.data(proxy.index(1, 0), KtAddSectionProxyModel::IsSectionHeaderRole), QVariant(false));
    // Qt::UserRole is 256, so the roles of these rows are 257 to 259 and do not meet the header
    // role's number.
    QCOMPARE(proxy.roleNames().value(511), QByteArray("isSectionHeader"));
    QCOMPARE(proxy.roleNames().value(Key), QByteArray("key"));
}

void ListProxiesTest::sectionWithoutTheRole()
{
    QObject owner;
    TestListModel *model = rowsOf({"A", "B"}, &owner);
    KtAddSectionProxyModel proxy;
    proxy.setSourceModel(model);
    proxy.setSectionGroup("title");
    QCOMPARE(names(&proxy), (QStringList{"r0", "r1"}));
    KtAddSectionProxyModel none;
    QCOMPARE(none.rowCount(), 0);
    // Without a source index(0, 0) is invalid, and data() must accept it.
    QVERIFY(!none.data(none.index(0, 0), Name).isValid());
}

void ListProxiesTest::sectionStartMovesOnAChange()
{
    QObject owner;
    TestListModel *model = rowsOf({"A", "A", "B", "B"}, &owner);
    KtAddSectionProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(model);
    proxy.setSectionGroup("key");
    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    // r2 joins the first section, so the header moves from above r2 to above r3. The row count
    // stays six, and the move is announced as one reset without dataChanged, as the count of 1
    // further down shows.
    model->set(2, Key, "A");
    QCOMPARE(names(&proxy), (QStringList{"# r0", "r0", "r1", "r2", "# r3", "r3"}));
    QCOMPARE(reset.size(), 1);
    // A change of another role announces the row and, for a section's first row, its header.
    model->set(3, Extra, 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 4);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), 5);
    // Destroying the source leaves an empty proxy.
    delete model;
    QCOMPARE(proxy.rowCount(), 0);
}

void ListProxiesTest::groups()
{
    QObject owner;
    TestListModel *model = rowsOf({"X", "Y", "X", "Z"}, &owner);
    KtGroupProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(model);
    proxy.setGroupRole(Key);
    // Equal keys form one group even when they are apart, unlike sections, and the first source
    // row of a key stands for it.
    QCOMPARE(names(&proxy), (QStringList{"r0", "r1", "r3"}));
    QCOMPARE(proxy.dataFromRow(2, "key"), QVariant("Z"));
    QCOMPARE(proxy.roleForName("key"), int(Key));
    // The second "X" has no row of its own, so it maps to the row of its group.
    QCOMPARE(proxy.mapFromSource(model->index(2)).row(), 0);

    // A number and its digit as text are one group; a role the source lacks makes one group.
    TestListModel *mixed = rowsOf({1, "1", 2}, &owner);
    KtGroupProxyModel second;
    second.setSourceModel(mixed);
    second.setGroupRole(Key);
    QCOMPARE(names(&second), (QStringList{"r0", "r2"}));
    // Role 0 is Qt::DisplayRole, which rowsOf() never fills, so all three rows fall together.
    second.setGroupRole(0);
    QCOMPARE(names(&second), QStringList{"r0"});
}

void ListProxiesTest::groupInsertions()
{
    QObject owner;
    TestListModel *model = rowsOf({"X", "Y"}, &owner);
    KtGroupProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setGroupRole(Key);
    proxy.setSourceModel(model);
    QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
    model->append({{{Name, "new"}, {Key, "Z"}}});
    QCOMPARE(inserted.size(), 1);
    // Argument 1 of rowsInserted is the first new row: "Z" becomes the third group, at row 2.
    QCOMPARE(inserted.first().at(1).toInt(), 2);
    model->append({{{Name, "known"}, {Key, "X"}}});
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(reset.size(), 0);
    // In the middle (a sorted source): the groups are rebuilt and name the rows that stand there.
    model->insert(0, {{{Name, "front"}, {Key, "Y"}}});
    QCOMPARE(reset.size(), 1);
    QCOMPARE(names(&proxy), (QStringList{"front", "r0", "new"}));
}

void ListProxiesTest::groupColumnsAndChanges()
{
    QObject owner;
    TestListModel *model = rowsOf({"X", "Y", "X"}, &owner);
    KtGroupProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(model);
    proxy.setGroupRole(Key);
    QCOMPARE(proxy.columnCount(), 1);
    QCOMPARE(proxy.rowCount(proxy.index(0, 0)), 0);
    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    // Source row 2 is the second "X" and not the one shown, so its change is not announced; row 1
    // stands for "Y", so its change is.
    model->set(2, Extra, 5);
    QCOMPARE(reset.size(), 0);
    QCOMPARE(changed.size(), 0);
    model->set(1, Extra, 5);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
    // A change of the group role itself can merge groups: all three rows are "X" now, so the proxy
    // resets to one row.
    model->set(1, Key, "X");
    QCOMPARE(reset.size(), 1);
    QCOMPARE(names(&proxy), QStringList{"r0"});
    // The row that stood for the group goes, and the next of the same key takes its place.
    model->remove(0, 1);
    QCOMPARE(reset.size(), 2);
    QCOMPARE(names(&proxy), QStringList{"r1"});
}

QTEST_GUILESS_MAIN(ListProxiesTest)

#include "ListProxies_test.moc"
