// Every proxy followed through the changes a source makes (inserts at the front, in the middle and
// at the end, removals, moves, changes of the key role and of other roles, resets, a re-sort), with
// Qt's model tester attached: after every step the proxy must show what a proxy built afresh on the
// same rows shows, and what it announced must add up to what it shows.

#include "TestListModel.h"

#include "models/KtAddSectionProxyModel.h"
#include "models/KtGroupProxyModel.h"
#include "models/KtSortFilterLimitProxyModel.h"
#include "models/KtSortMultiFilterProxyModel.h"
#include "models/KtSortMultiLayerFilterProxyModel.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The ids run 257, 258, 259, because Qt::UserRole is 256. The sources are read and written by
// these numbers while most proxies are set up by role name, so both must mean the same column.
enum Role { Key = Qt::UserRole + 1, Name, Amount };
// Same order as Role: the list model numbers its names from Qt::UserRole + 1, so moving a name
// here without moving its enumerator would make "key" and Key point at different values.
const QList<QByteArray> kNames = {"key", "name", "amount"};

// One source kind: how the script's changes are made on it.
struct Source {
    // The test holds either kind through a std::unique_ptr<Source>, so deletion goes through this
    // base.
    virtual ~Source() = default;
    virtual QAbstractItemModel *model() = 0;
    virtual void insert(int at, const QList<TestListModel::Row> &rows) = 0;
    virtual void remove(int first, int count) = 0;
    virtual void move(int from, int destination) = 0;
    virtual void set(int row, int role, const QVariant &value) = 0;
    virtual void reset(const QList<TestListModel::Row> &rows) = 0;
    virtual void sortByName() = 0;
    // Reads the current rows back through the model interface, whichever kind it is, so that a
    // second source can be filled with them. A role added to Role must be added to this loop too,
    // or the copy loses it.
    QList<TestListModel::Row> rows()
    {
        QList<TestListModel::Row> all;
        QAbstractItemModel *m = model();
        for (int row = 0; row < m->rowCount(); ++row) {
            TestListModel::Row values;
            for (int role : {int(Key), int(Name), int(Amount)})
                values.insert(role, m->data(m->index(row, 0), role));
            all.append(values);
        }
        return all;
    }
};

struct ListSource : Source {
    TestListModel list{kNames};
    ListSource() { list.numeric = {Amount}; }
    QAbstractItemModel *model() override { return &list; }
    void insert(int at, const QList<TestListModel::Row> &rows) override { list.insert(at, rows); }
    void remove(int first, int count) override { list.remove(first, count); }
    void move(int from, int destination) override { list.move(from, destination); }
    void set(int row, int role, const QVariant &value) override { list.set(row, role, value); }
    void reset(const QList<TestListModel::Row> &rows) override { list.reset(rows); }
    void sortByName() override { list.sortBy(Name); }
};

// The same changes on Qt's own item model, whose signals come in a different pattern from one
// scripted change.
struct StandardSource : Source {
    QStandardItemModel standard;
    StandardSource()
    {
        standard.setItemRoleNames({{Key, "key"}, {Name, "name"}, {Amount, "amount"}});
        // sort(0) compares by this role. The items carry no display text, so the default sort role
        // would leave nothing to order by.
        standard.setSortRole(Name);
    }
    QAbstractItemModel *model() override { return &standard; }
    // The values are set before the item joins a model, so filling it announces nothing. The
    // caller must hand the item to the model, by setItem() or appendRow(), which then owns it.
    static QStandardItem *item(const TestListModel::Row &row)
    {
        auto *item = new QStandardItem;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            item->setData(it.value(), it.key());
        return item;
    }
    void insert(int at, const QList<TestListModel::Row> &rows) override
    {
        QList<QStandardItem *> items;
        for (const auto &row : rows)
            items.append(item(row));
        // One insertion for the whole block, as a list model makes it.
        standard.insertRows(at, int(items.size()));
        // The block has already been announced by now, with rows that hold no items yet. Each row
        // gets its values afterwards, so a proxy must cope with blank rows that turn into real
        // ones.
        for (int i = 0; i < items.size(); ++i)
            standard.setItem(at + i, items.at(i));
    }
    void remove(int first, int count) override { standard.removeRows(first, count); }
    void move(int from, int destination) override { standard.moveRows(QModelIndex(), from, 1, QModelIndex(), destination); }
    // Relies on an item being in the row: item() gives null for a row that was inserted but never
    // filled.
    void set(int row, int role, const QVariant &value) override { standard.item(row)->setData(value, role); }
    void reset(const QList<TestListModel::Row> &rows) override
    {
        // The reset leaves the model empty and the rows then return one by one, so the script's
        // reset to four rows is seen here as a reset followed by four single appends.
        standard.clear();
        standard.setItemRoleNames({{Key, "key"}, {Name, "name"}, {Amount, "amount"}});
        for (const auto &row : rows)
            standard.appendRow(item(row));
    }
    void sortByName() override { standard.sort(0); }
};

// One proxy kind: made on a source, and shown as texts.
struct ProxyKind {
    QString name;
    // Returns a proxy fully set up on the source and owned by owner; the test never deletes it
    // itself.
    std::function<QAbstractItemModel *(QAbstractItemModel *source, QObject *owner)> make;
};

// One text for each row, such as "A|a1" for key A and name a1, with "# " in front of a section
// header. Amount is not part of the text, so comparisons rest on key, name, order and headers.
QStringList show(QAbstractItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex at = model->index(row, 0);
        QString text = model->data(at, Key).toString() + QLatin1Char('|') + model->data(at, Name).toString();
        if (model->data(at, KtAddSectionProxyModel::IsSectionHeaderRole).toBool())
            text.prepend(QStringLiteral("# "));
        rows.append(text);
    }
    return rows;
}

// What a view knows of a model: a copy kept up to date from the model's signals alone. A proxy that
// announces a change at the wrong rows, or not at all, leaves it out of step.
class Mirror : public QObject {
public:
    explicit Mirror(QAbstractItemModel *model)
        : model_(model)
    {
        // The one free look at the model; from here on rows_ changes only when a signal says so.
        rows_ = show(model);
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            const QStringList now = show(model_);
            // Only the announced rows are taken from the fresh reading. If other rows changed too,
            // the mirror keeps their old texts and the difference shows. value() gives an empty
            // text past the end instead of asserting.
            for (int row = first; row <= last; ++row)
                rows_.insert(row, now.value(row));
        });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
            rows_.remove(first, last - first + 1);
        });
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                    const QStringList moved = rows_.mid(first, last - first + 1);
                    rows_.remove(first, last - first + 1);
                    // Qt counts the destination before the rows are taken out. Moving row 0 to
                    // destination 4 removes one row first, so it goes in at 4 - 1 = 3; a move
                    // upwards needs no correction.
                    const int at = destination > last ? destination - int(moved.size()) : destination;
                    for (int i = 0; i < moved.size(); ++i)
                        rows_.insert(at + i, moved.at(i));
                });
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            const QStringList now = show(model_);
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                rows_[row] = now.value(row);
        });
        // Neither a reset nor a layout change tells row by row what happened, so the whole content
        // is read again.
        auto all = [this] { rows_ = show(model_); };
        connect(model, &QAbstractItemModel::modelReset, this, all);
        connect(model, &QAbstractItemModel::layoutChanged, this, all);
    }
    const QStringList &rows() const { return rows_; }

private:
    QAbstractItemModel *model_;
    QStringList rows_;
};

// Each call builds the list afresh in the same order, which lets the test data pass a kind by its
// index.
QList<ProxyKind> proxyKinds()
{
    return {
        {QStringLiteral("multi-filter"),
         [](QAbstractItemModel *source, QObject *owner) {
             auto *proxy = new KtSortMultiFilterProxyModel;
             proxy->setParent(owner);
             proxy->setSourceModel(source);
             // Two sort roles with different orders, so rows that share a key still have a
             // definite place.
             proxy->setSortRoles({QStringLiteral("key"), QStringLiteral("name")});
             proxy->setSortOrders({0, 1});
             // The script later sets one name to x, and that row must then leave the proxy.
             proxy->setMultiFilter({{QStringLiteral("name"), QStringLiteral("!=x")}});
             // A QML engine would make this call once the properties are set; built from code, the
             // proxy has to be told.
             proxy->componentComplete();
             return proxy;
         }},
        {QStringLiteral("layered filter"),
         [](QAbstractItemModel *source, QObject *owner) {
             auto *proxy = new KtSortMultiLayerFilterProxyModel;
             proxy->setParent(owner);
             proxy->setSourceModel(source);
             proxy->setSortRoles({QStringLiteral("name")});
             // Keeps keys A and C, so the steps that touch only B, D or E rows must change nothing
             // shown. After the script's reset, only "A|a" of the four rows remains.
             proxy->setMultiFilter(QVariantMap{
                 {QStringLiteral("type"), QStringLiteral("OR")},
                 {QStringLiteral("filter"),
                  QVariantList{QVariantMap{{QStringLiteral("key"), QStringLiteral("A")}},
                               QVariantMap{{QStringLiteral("key"), QStringLiteral("C")}}}}});
             proxy->componentComplete();
             return proxy;
         }},
        {QStringLiteral("window"),
         [](QAbstractItemModel *source, QObject *owner) {
             auto *proxy = new KtSortFilterLimitProxyModel;
             proxy->setParent(owner);
             proxy->setSourceModel(source);
             // Starting after row 0 leaves rows outside on both sides: with six rows, an insert at
             // the front pushes one row into the window and another out of it.
             proxy->setStartPos(1);
             proxy->setEndPos(4);
             return proxy;
         }},
        {QStringLiteral("sections"),
         [](QAbstractItemModel *source, QObject *owner) {
             auto *proxy = new KtAddSectionProxyModel(owner);
             proxy->setSourceModel(source);
             proxy->setSectionGroup(QStringLiteral("key"));
             return proxy;
         }},
        {QStringLiteral("groups"),
         [](QAbstractItemModel *source, QObject *owner) {
             auto *proxy = new KtGroupProxyModel(owner);
             proxy->setSourceModel(source);
             // Grouping is set by role id here, whereas the sections proxy takes the role's name.
             proxy->setGroupRole(Key);
             return proxy;
         }},
    };
}

TestListModel::Row row(const char *key, const char *name)
{
    return {{Key, QString::fromLatin1(key)}, {Name, QString::fromLatin1(name)}, {Amount, 1}};
}

// The script: each step changes the source once.
QList<QPair<QString, std::function<void(Source &)>>> script()
{
    // The steps build on one another, so their row numbers hold only in this order. The seven
    // inserts bring the source to 11 rows, reading c0 a1 a3 d1 d2 e1 a2 b1 b2 c1 c2. The D rows
    // split the A run there, and after row 1 is removed, row 2 is d1, the first of its section.
    // The joining step copies the key of row 1 to row 0, whatever that key is by then.
    return {
        {QStringLiteral("append"), [](Source &s) { s.insert(s.model()->rowCount(), {row("A", "a1"), row("A", "a2"), row("B", "b1")}); }},
        {QStringLiteral("append to the last key"), [](Source &s) { s.insert(s.model()->rowCount(), {row("B", "b2")}); }},
        {QStringLiteral("append a new key"), [](Source &s) { s.insert(s.model()->rowCount(), {row("C", "c1"), row("C", "c2")}); }},
        {QStringLiteral("insert at the front"), [](Source &s) { s.insert(0, {row("C", "c0")}); }},
        {QStringLiteral("insert in the middle, same key"), [](Source &s) { s.insert(2, {row("A", "a3")}); }},
        {QStringLiteral("insert in the middle, new key"), [](Source &s) { s.insert(3, {row("D", "d1"), row("D", "d2")}); }},
        {QStringLiteral("insert between two keys"), [](Source &s) { s.insert(5, {row("E", "e1")}); }},
        {QStringLiteral("remove one row"), [](Source &s) { s.remove(1, 1); }},
        {QStringLiteral("remove a section's first row"), [](Source &s) { s.remove(2, 1); }},
        {QStringLiteral("remove a block"), [](Source &s) { s.remove(3, 3); }},
        {QStringLiteral("move down"), [](Source &s) { s.move(0, 4); }},
        {QStringLiteral("move up"), [](Source &s) { s.move(3, 0); }},
        {QStringLiteral("key change"), [](Source &s) { s.set(1, Key, QStringLiteral("C")); }},
        {QStringLiteral("key change that joins sections"), [](Source &s) { s.set(0, Key, s.model()->data(s.model()->index(1, 0), Key)); }},
        {QStringLiteral("other role change"), [](Source &s) { s.set(2, Name, QStringLiteral("zz")); }},
        {QStringLiteral("filtered out by a change"), [](Source &s) { s.set(1, Name, QStringLiteral("x")); }},
        {QStringLiteral("re-sort"), [](Source &s) { s.sortByName(); }},
        {QStringLiteral("reset"), [](Source &s) { s.reset({row("B", "b"), row("B", "c"), row("A", "a"), row("B", "d")}); }},
        {QStringLiteral("remove everything"), [](Source &s) { s.remove(0, s.model()->rowCount()); }},
        {QStringLiteral("insert into an empty source"), [](Source &s) { s.insert(0, {row("A", "a"), row("B", "b")}); }},
    };
}

} // namespace

class ProxyChangesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the function of the same name without "_data" and runs that once for
    // each row added.
    void proxiesFollowTheirSource_data();
    void proxiesFollowTheirSource();
    void aNewSourceIsAskedOnlyForItsOwnRoles();
};

// A source that notes every role it is asked for that it does not have.
class RoleRecordingModel : public TestListModel {
public:
    using TestListModel::TestListModel;
    // Mutable because data() is const and still has to take notes.
    mutable QList<int> foreign;
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Compared with this model's own names, so an id left over from another source is noted
        // even though the base class is still asked for it.
        if (!roleNames().contains(role))
            foreign.append(role);
        return TestListModel::data(index, role);
    }
};

// A filter by role name, set over a source whose role ids differ from the next one's: while the next
// source is set (a view asks for the rows when its reset is announced) the proxy asks it for no role
// id of the old source, then filters it by the name.
void ProxyChangesTest::aNewSourceIsAskedOnlyForItsOwnRoles()
{
    // "name" is the third role here, id 259, but the first in the next source, id 257. Asking the
    // next source for 259 would therefore be noted as foreign.
    TestListModel first({"kind", "extra", "name"});
    first.insert(0, {{{259, QStringLiteral("b")}}, {{259, QStringLiteral("a")}}});
    RoleRecordingModel next({"name"});
    next.insert(0, {{{257, QStringLiteral("ab")}}, {{257, QStringLiteral("c")}}, {{257, QStringLiteral("aa")}}});
    KtSortMultiFilterProxyModel proxy;
    proxy.setSourceModel(&first);
    proxy.setMultiFilter({{QStringLiteral("name"), QStringLiteral("a")}});
    QCOMPARE(proxy.rowCount(), 1);
    // Makes the proxy work out its rows at the very moment the reset is announced, when a role id
    // kept from the old source would still be in use.
    QObject::connect(&proxy, &QAbstractItemModel::modelReset, &proxy, [&proxy] { (void)proxy.rowCount(); });
    proxy.setSourceModel(&next);
    QCOMPARE(next.foreign, QList<int>());
    // "ab" and "aa" contain the filter's text and "c" does not.
    QCOMPARE(proxy.rowCount(), 2);
}

void ProxyChangesTest::proxiesFollowTheirSource_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("standard");
    const QList<ProxyKind> kinds = proxyKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        // Five kinds over two sources make ten runs, each taking the whole script from an empty
        // source.
        QTest::newRow(qPrintable(kinds.at(i).name + QStringLiteral(" over a list model"))) << i << false;
        QTest::newRow(qPrintable(kinds.at(i).name + QStringLiteral(" over a standard item model"))) << i << true;
    }
}

void ProxyChangesTest::proxiesFollowTheirSource()
{
    QFETCH(int, kind);
    QFETCH(bool, standard);
    const ProxyKind proxyKind = proxyKinds().at(kind);
    std::unique_ptr<Source> source;
    if (standard)
        source = std::make_unique<StandardSource>();
    else
        source = std::make_unique<ListSource>();
    // Locals go in reverse order: the mirror and the tester first, then owner with the proxy, and
    // the source last, so the proxy does not outlive the model it reads.
    QObject owner;
    QAbstractItemModel *proxy = proxyKind.make(source->model(), &owner);
    // In this mode a broken model rule is recorded as a test failure but does not leave this
    // function, which is why the loop asks for it after each change.
    QAbstractItemModelTester tester(proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Mirror mirror(proxy);

    for (const auto &[step, change] : script()) {
        // Nothing runs the event loop between the change and the comparison, so the proxy must
        // have updated and announced everything by the time this returns.
        change(*source);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("the model tester failed at: ") + step));
        // The same rows in a new source, under a new proxy.
        ListSource fresh;
        // Filled before its proxy exists, so the reference reads finished rows and has no change
        // to follow. It is a list source even when a standard item model is under test.
        fresh.reset(source->rows());
        QObject freshOwner;
        QAbstractItemModel *reference = proxyKind.make(fresh.model(), &freshOwner);
        const QStringList shown = show(proxy);
        const QStringList expected = show(reference);
        // Content comes first: a failure here means wrong rows, while a failure of the mirror
        // check below means right rows with wrong or lacking signals.
        if (shown != expected)
            QFAIL(qPrintable(QStringLiteral("after \"%1\" the proxy shows [%2] instead of [%3]")
                                 .arg(step, shown.join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")))));
        if (mirror.rows() != shown)
            QFAIL(qPrintable(QStringLiteral("after \"%1\" the proxy announced [%2] but shows [%3]")
                                 .arg(step, mirror.rows().join(QStringLiteral(", ")), shown.join(QStringLiteral(", ")))));
    }
}

// No GUI application is needed, even with QStandardItemModel, since the items hold only plain
// values and nothing is drawn.
QTEST_GUILESS_MAIN(ProxyChangesTest)

#include "ProxyChanges_test.moc"
