// The list-model base: access by role name, first-hit search, batched change notification.

#include "TestListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Runs = QList<QPair<int, int>>;

namespace {

// The values follow the order of the names handed to TestListModel, the first name getting
// Qt::UserRole + 1. lookupsByRoleName() relies on it when "type" has to answer Type.
enum Role { Name = Qt::UserRole + 1, Type, Amount };

// The parent owns the model, so callers keep a plain pointer and let their QObject delete it. Type
// 7 stands in rows 0 and 2 on purpose, which lets a search show whether it stops at the first hit.
TestListModel *threeRows(QObject *parent)
{
    auto *model = new TestListModel({"name", "type", "amount"}, parent);
    model->append({{{Name, "a"}, {Type, 7}}, {{Name, "b"}, {Type, 8}}, {{Name, "c"}, {Type, 7}}});
    return model;
}

} // namespace

class KtItemModelTest : public QObject {
    Q_OBJECT

private slots:
    void lookupsByRoleName();
    void matchAnswersTheFirstHitOnly();
    void emptyModelAsksNoData();
    void setDataByNameNeedsAnEditableModel();
    void notifyRowsChangedGroupsRuns_data();
    void notifyRowsChangedGroupsRuns();
};

void KtItemModelTest::lookupsByRoleName()
{
    QObject owner;
    TestListModel *model = threeRows(&owner);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->roleForName("type"), int(Type));
    // Names match whole and by case, so neither another capital nor a prefix finds the role.
    QCOMPARE(model->roleForName("Type"), -1);
    QCOMPARE(model->roleForName("typ"), -1);
    QCOMPARE(model->dataFromRow(1, "name"), QVariant("b"));
    QVERIFY(!model->dataFromRow(0, "missing").isValid());
    // Rows run from 0 to 2, so 3 is the first one past the end.
    QVERIFY(!model->dataFromRow(3, "name").isValid());
    QCOMPARE(model->indexOf("type", 7), 0);
    QCOMPARE(model->indexOf("type", 9), -1);
    QCOMPARE(model->indexOf("missing", 7), -1);
    QCOMPARE(model->allIndexesOf("type", 7), (QList<int>{0, 2}));
    QVERIFY(model->allIndexesOf("missing", 7).isEmpty());
    QCOMPARE(model->roleNames().value(Amount), QByteArray("amount"));
}

void KtItemModelTest::matchAnswersTheFirstHitOnly()
{
    QObject owner;
    TestListModel *model = threeRows(&owner);
    model->append({{{Name, "d"}, {Type, 7}}});
    // Rows 0, 2 and 3 hold 7. Qt's own match, started at row 2 without wrapping and with -1 for no
    // limit, would answer rows 2 and 3. This model answers row 0 alone, whatever the start row and
    // limit.
    const QModelIndexList hits = model->match(model->index(2), Type, 7, -1, Qt::MatchExactly);
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.first().row(), 0);
    QVERIFY(model->match(model->index(0), Type, 5, -1).isEmpty());
}

void KtItemModelTest::emptyModelAsksNoData()
{
    // Counts the reads of data(); the counter is mutable because data() is const. A search in an
    // empty model has to answer -1 without a single read.
    struct Counting : TestListModel {
        using TestListModel::TestListModel;
        mutable int asked = 0;
        QVariant data(const QModelIndex &index, int role) const override
        {
            ++asked;
            return TestListModel::data(index, role);
        }
    } model({"name"});
    QCOMPARE(model.indexOf("name", "a"), -1);
    QCOMPARE(model.asked, 0);
}

void KtItemModelTest::setDataByNameNeedsAnEditableModel()
{
    QObject owner;
    TestListModel *model = threeRows(&owner);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    model->setData(1, "name", "B");
    QCOMPARE(model->dataFromRow(1, "name"), QVariant("B"));
    QCOMPARE(changed.size(), 1);
    model->setData(1, "missing", "x");
    // An unknown role name writes nothing, so the count stays at the one signal of the edit
    // before.
    QCOMPARE(changed.size(), 1);

    // A model that keeps the base's setData changes nothing and says nothing.
    model->editable = false;
    model->setData(0, "name", "z");
    QCOMPARE(model->dataFromRow(0, "name"), QVariant("a"));
    QCOMPARE(changed.size(), 1);
    QVERIFY(!model->setData(model->index(0), "z"));
}

void KtItemModelTest::notifyRowsChangedGroupsRuns_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<Runs>("runs");
    QTest::newRow("empty") << QList<int>{} << Runs{};
    QTest::newRow("one") << QList<int>{7} << Runs{{7, 7}};
    // Order does not matter: 9, 3, 5, 4 sorts to 3, 4, 5, 9, which gives the runs 3 to 5 and 9 to
    // 9.
    QTest::newRow("scattered") << QList<int>{9, 3, 5, 4} << Runs{{3, 5}, {9, 9}};
    // A run goes on only while the next row is one higher. The second 2 is not 3, so it closes 2
    // to 2 and opens 2 to 3.
    QTest::newRow("repeated ends a run") << QList<int>{2, 2, 3} << Runs{{2, 2}, {2, 3}};
    // The model has rows 0 to 9, so -1, 10 and 11 drop out.
    QTest::newRow("outside the model left out") << QList<int>{-1, 0, 1, 10, 11} << Runs{{0, 1}};
}

void KtItemModelTest::notifyRowsChangedGroupsRuns()
{
    QFETCH(QList<int>, rows);
    // The alias is needed here: the comma inside QPair<int, int> would split the macro's
    // arguments.
    QFETCH(Runs, runs);
    TestListModel model({"name"});
    QList<TestListModel::Row> ten;
    for (int i = 0; i < 10; ++i)
        ten.append({{Name, i}});
    model.append(ten);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.notifyRowsChanged(rows, {Name});
    // The count is compared first, as a failure returns before at(i) could reach past the recorded
    // signals.
    QCOMPARE(changed.size(), runs.size());
    for (int i = 0; i < runs.size(); ++i) {
        QCOMPARE(changed.at(i).at(0).toModelIndex().row(), runs.at(i).first);
        QCOMPARE(changed.at(i).at(1).toModelIndex().row(), runs.at(i).second);
        QCOMPARE(changed.at(i).at(2).value<QList<int>>(), QList<int>{Name});
    }
}

QTEST_GUILESS_MAIN(KtItemModelTest)

#include "KtItemModel_test.moc"
