// The filter texts of the multi-filter proxy, the same texts as one-entry layers of the layered
// proxy, the layer grammar, and the sorting both inherit.

#include "TestListModel.h"

#include "models/KtSortMultiFilterProxyModel.h"
#include "models/KtSortMultiLayerFilterProxyModel.h"
#include "types/KtAmount.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives the two filter proxies over small in-memory models and compares the rows they let
// through. kindsModel supplies a source whose roles are marked as numeric, boolean or date-time, a
// test fills it and sets it on a proxy, and shown reads the surviving rows back in proxy order.
// The filter-text table runs twice, once through the flat proxy and once as a single test inside
// an AND layer, with oneRowOfTheCase and testOfTheCase fetching the current case for both. The
// later tests cover nested layers, name resolution when a source is set or replaced, signals, and
// sorting.
enum Role { Text = Qt::UserRole + 1, Number, Amount, Big, Flag, When, Real, Other };
// Must keep the order of Role: testOfTheCase finds a name at role - Qt::UserRole - 1, so Number,
// which is Qt::UserRole + 2, gives index 1, "number".
const QList<QByteArray> kNames = {"text", "number", "amount", "big", "flag", "when", "real", "other"};

// Text and Other are left out of the three kind lists, which is why integers stored under Other
// are matched as text in the filter cases.
TestListModel *kindsModel(QObject *owner)
{
    auto *model = new TestListModel(kNames, owner);
    model->numeric = {Number, Amount, Big, Real};
    model->booleans = {Flag};
    model->dateTimes = {When};
    return model;
}

// Takes the number as a string because the cases need values such as 90000000000000000000000,
// which no 64-bit literal can hold.
QVariant amount(const char *decimal)
{
    return QVariant::fromValue(KtAmount(uint256_t(std::string_view(decimal))));
}

// The texts carry no offset, so Qt reads them as local time.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Reads the role Text, Qt::UserRole + 1, so it suits sources whose first role is "text"; a test
// with another role layout has to read its rows itself.
QStringList shown(QAbstractItemModel *proxy)
{
    QStringList names;
    for (int row = 0; row < proxy->rowCount(); ++row)
        names.append(proxy->data(proxy->index(row, 0), Text).toString());
    return names;
}

// The one row of a filter-text case: a value in the case's role, or none.
TestListModel *oneRowOfTheCase(QObject *owner)
{
    // QFETCH reads the data row of the test that is running, so this works from a helper as long
    // as the calling test's table has the columns role and value.
    QFETCH(int, role);
    QFETCH(QVariant, value);
    TestListModel *model = kindsModel(owner);
    // The row always has a text, while any other tested role starts out absent. With an invalid
    // value it stays absent, which is what the "row without the role" cases need; a case on Text
    // overwrites "row".
    model->append({{{Text, "row"}, {role == Text ? Other : Text, "row"}}});
    if (value.isValid())
        model->set(0, role, value);
    return model;
}

// The case's filter entry: {role name: text}.
QVariantMap testOfTheCase()
{
    QFETCH(int, role);
    QFETCH(QString, text);
    return {{QString::fromLatin1(kNames.at(role - Qt::UserRole - 1)), text}};
}

} // namespace

class FilterProxiesTest : public QObject {
    Q_OBJECT

private slots:
    void parseCompareOperator_data();
    void parseCompareOperator();
    void filterText_data();
    void filterText();
    // Shares the table, so a case added to filterText_data is also demanded of the layered proxy
    // with the same verdict.
    void filterTextAsOneEntryLayer_data() { filterText_data(); }
    void filterTextAsOneEntryLayer();
    void layers_data();
    void layers();
    void multiFilterEntriesAndLists();
    void namesResolveWhenTheSourceArrives();
    void aNewSourceIsNeverAskedForTheOldSourcesRoles();
    void caseSensitivityFollowsTheSetting();
    void writesAlwaysRefilterAndSignal();
    void orFilterChangeWaitsForTheNextRefilter();
    void itemObject();
    void sorting_data();
    void sorting();
    void sortRolesSetTwiceIsSilent();
    void updatesDisabledSilencesThenResets();
};

void FilterProxiesTest::parseCompareOperator_data()
{
    QTest::addColumn<QString>("text");
    // The operator as a number: 0 is <, 1 is <=, 2 is >, 3 is >=, 4 is = or no operator at all, 5
    // is != and 6 is an exclamation mark that no equals sign follows.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("rest");
    QTest::newRow("empty") << "" << 4 << "";
    QTest::newRow("plain") << "5" << 4 << "5";
    QTest::newRow("equal") << "= 5" << 4 << "5";
    QTest::newRow("less") << "<" << 0 << "";
    // Blanks between the two characters of an operator are skipped, so this is <= and not < with
    // the operand "=5".
    QTest::newRow("less, blank, equal") << "<  =5" << 1 << "5";
    // The blank after the operand is dropped too.
    QTest::newRow("less or equal") << "<=7 " << 1 << "7";
    QTest::newRow("greater") << "> 3" << 2 << "3";
    QTest::newRow("greater or equal") << ">= 3" << 3 << "3";
    QTest::newRow("not equal") << "!=  spam" << 5 << "spam";
    // With a bare exclamation mark nothing is cut off: code 6 reports it and the text keeps the
    // mark, so a text filter can still use it as part of its expression.
    QTest::newRow("bare not") << "!x" << 6 << "!x";
    QTest::newRow("only not") << "!" << 6 << "!";
    // An operator counts only as the very first character. Behind a blank it is ordinary text, and
    // that text comes back untouched, blank included.
    QTest::newRow("leading blank") << " >3" << 4 << " >3";
    QTest::newRow("wide character") << QString::fromUtf8("\u2264 3") << 4 << QString::fromUtf8("\u2264 3");
}

void FilterProxiesTest::parseCompareOperator()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, rest);
    // The call strips the operator from text in place, so the comparison after it sees the operand
    // and must not be moved before it.
    QCOMPARE(int(KtFilterProxyModel::parseCompareOperator(text)), code);
    QCOMPARE(text, rest);
}

void FilterProxiesTest::filterText_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    const QVariant past = at("2001-02-03T04:05:06");
    // Taken relative to the clock, since the operand currentDateTime stands for the moment of
    // filtering; a fixed date would one day be in the past and turn the case round.
    const QVariant future = QDateTime::currentDateTime().addYears(5);
    // Booleans, whatever the role's kind.
    QTest::newRow("true passes true") << int(Flag) << QVariant(true) << "true" << true;
    QTest::newRow("true fails false") << int(Flag) << QVariant(false) << "true" << false;
    QTest::newRow("false passes false") << int(Flag) << QVariant(false) << "false" << true;
    // Only the exact text "true" asks for true; "TRUE" is one of the other texts, and those ask
    // for false.
    QTest::newRow("other text passes false") << int(Flag) << QVariant(false) << "TRUE" << true;
    QTest::newRow("boolean in a text role") << int(Text) << QVariant(true) << "true" << true;
    QTest::newRow("empty text passes") << int(Flag) << QVariant(true) << "" << true;
    // 256-bit amounts.
    QTest::newRow(">0 on a positive amount") << int(Amount) << amount("1") << ">0" << true;
    QTest::newRow(">0 on a zero amount") << int(Amount) << amount("0") << ">0" << false;
    // The operand is 2 to the power 64, one more than an unsigned 64-bit integer can hold, so a
    // comparison cut down to 64 bits would see 0 in its place.
    QTest::newRow("amount past 64 bits") << int(Amount) << amount("90000000000000000000000") << ">= 18446744073709551616" << true;
    QTest::newRow("amount operand with a point reads as 0") << int(Amount) << amount("5") << ">1.5" << true;
    QTest::newRow("amount hexadecimal operand") << int(Amount) << amount("255") << "=0xff" << true;
    // On numbers a bare exclamation mark is no negation and the row fails, here and in the "!x"
    // case below; on texts the mark belongs to the expression.
    QTest::newRow("amount and a bare not") << int(Amount) << amount("5") << "!5" << false;
    QTest::newRow("uint256_t value") << int(Big) << QVariant::fromValue(uint256_t(7)) << "!=7" << false;
    // 64-bit integers and doubles.
    QTest::newRow("!=0 on 3") << int(Number) << QVariant(3) << "!=0" << true;
    QTest::newRow("!=0 on 0") << int(Number) << QVariant(0) << "!=0" << false;
    QTest::newRow("<=100000 on 100000") << int(Number) << QVariant(100000) << "<=100000" << true;
    QTest::newRow("<  =5 on 5") << int(Number) << QVariant(5) << "<  =5" << true;
    QTest::newRow("!x on a number") << int(Number) << QVariant(5) << "!x" << false;
    // A text that is no number gives 0, so "=abc" passes exactly for the value 0 here.
    QTest::newRow("text operand reads as 0") << int(Number) << QVariant(0) << "=abc" << true;
    QTest::newRow("double value as an integer") << int(Real) << QVariant(2.0) << "=2" << true;
    QTest::newRow("negative integer") << int(Number) << QVariant(qlonglong(-4)) << "<-3" << true;
    // Date-times.
    QTest::newRow("before now") << int(When) << past << "<currentDateTime" << true;
    QTest::newRow("after now") << int(When) << future << "<currentDateTime" << false;
    // The operand names the very second of past, so the row passes through the equal half of >=;
    // the next case is one second later and fails.
    QTest::newRow("from a dotted time on") << int(When) << past << ">= 2001-02-03 04.05.06" << true;
    QTest::newRow("a second before") << int(When) << past << ">= 2001-02-03 04.05.07" << false;
    // An operand that does not fit the format is an invalid date-time, below every valid one.
    QTest::newRow("colons do not fit the format") << int(When) << past << "<= 2001-02-03 04:05:06" << false;
    QTest::newRow("an invalid operand is below every date") << int(When) << past << "> 2001-02-03 04:05:06" << true;
    // Texts: regular expressions.
    QTest::newRow("contains") << int(Text) << QVariant("the spammer") << "spam" << true;
    QTest::newRow("not contains") << int(Text) << QVariant("the spammer") << "!=spam" << false;
    // Matching is case-sensitive by default: "SPAM" does not contain "spam", so the negated test
    // passes.
    QTest::newRow("not contains, case differs") << int(Text) << QVariant("SPAM") << "!=spam" << true;
    QTest::newRow("empty tag passes !=spam") << int(Text) << QVariant("") << "!=spam" << true;
    // The operand is empty, an empty expression matches every text, and the negation therefore
    // rejects the row. This differs from a wholly empty filter text, which passes.
    QTest::newRow("!= alone fails a value") << int(Text) << QVariant("anything") << "!=" << false;
    QTest::newRow("a number is an expression") << int(Text) << QVariant("item 13") << "3" << true;
    QTest::newRow("invalid expression matches nothing") << int(Text) << QVariant("a(b") << "a(" << false;
    // An invalid expression matches nothing, so its negation passes even though the value holds
    // the same characters.
    QTest::newRow("negated invalid expression") << int(Text) << QVariant("a(b") << "!=a(" << true;
    QTest::newRow("bare not is part of the expression") << int(Text) << QVariant("!x") << "!x" << true;
    // The integer is matched as the text "10", which starts with 1.
    QTest::newRow("integer in a text role") << int(Other) << QVariant(10) << "^1" << true;
    QTest::newRow("a row without the role") << int(Other) << QVariant() << "x" << false;
    QTest::newRow("a row without the role, empty text") << int(Other) << QVariant() << "" << true;
}

void FilterProxiesTest::filterText()
{
    QFETCH(bool, passes);
    QObject owner;
    KtSortMultiFilterProxyModel proxy;
    proxy.setSourceModel(oneRowOfTheCase(&owner));
    proxy.setMultiFilter(testOfTheCase());
    // The source has a single row, so the row count alone tells whether the text let it through.
    QCOMPARE(proxy.rowCount() == 1, passes);
}

void FilterProxiesTest::filterTextAsOneEntryLayer()
{
    QFETCH(bool, passes);
    QObject owner;
    KtSortMultiLayerFilterProxyModel proxy;
    proxy.setSourceModel(oneRowOfTheCase(&owner));
    // An AND with one test must decide exactly as that test does, which is what lets both proxies
    // share the table.
    proxy.setMultiFilter({{"type", "AND"}, {"filter", QVariantList{testOfTheCase()}}});
    QCOMPARE(proxy.rowCount() == 1, passes);
}

void FilterProxiesTest::layers_data()
{
    QTest::addColumn<QVariantMap>("layer");
    QTest::addColumn<QStringList>("rows");
    const QVariantMap nameHasA{{"text", "a"}};
    const QVariantMap otherIs2{{"other", "2"}};
    // The inner OR keeps abc for its a and cd for its c; both have other 2, so the outer AND keeps
    // them. bd and xyz already fail the OR.
    QTest::newRow("AND of an OR and a test")
        << QVariantMap{{"type", "AND"},
                       {"filter", QVariantList{QVariantMap{{"type", "OR"}, {"filter", QVariantList{nameHasA, QVariantMap{{"text", "c"}}}}},
                                               otherIs2}}}
        << QStringList{"abc", "cd"};
    // An empty OR is read differently by depth: on top it means no filter and passes each row,
    // while nested, as in the next case, it has no test that could succeed and fails.
    QTest::newRow("empty OR on top passes every row")
        << QVariantMap{{"type", "OR"}, {"filter", QVariantList{}}} << QStringList{"abc", "bd", "cd", "xyz"};
    QTest::newRow("nested empty OR fails every row")
        << QVariantMap{{"type", "AND"}, {"filter", QVariantList{QVariantMap{{"type", "OR"}, {"filter", QVariantList{}}}}}}
        << QStringList{};
    // A test with an undefined value passes, so this OR has one success, unlike the empty one
    // above.
    QTest::newRow("nested OR of an undefined test passes")
        << QVariantMap{{"type", "AND"}, {"filter", QVariantList{QVariantMap{{"type", "OR"}, {"filter", QVariantList{QVariantMap{{"other", QVariant()}}}}}}}}
        << QStringList{"abc", "bd", "cd", "xyz"};
    // The type is compared with its case: "or" is not OR and falls back to AND. Read as an OR, the
    // layer would let cd through as well, for its other 2.
    QTest::newRow("lower-case or is AND")
        << QVariantMap{{"type", "or"}, {"filter", QVariantList{nameHasA, otherIs2}}} << QStringList{"abc"};
    QTest::newRow("a non-map element ends the list")
        << QVariantMap{{"type", "AND"}, {"filter", QVariantList{nameHasA, QStringLiteral("plain"), otherIs2}}}
        << QStringList{"abc"};
    // A map counts as a test only with exactly one entry. This one has two, so it is taken for a
    // layer, and without a filter list it passes; its "zzz" and "9" are never tried, or no row
    // would be left.
    QTest::newRow("a two-entry element is an empty AND layer")
        << QVariantMap{{"type", "AND"}, {"filter", QVariantList{QVariantMap{{"text", "zzz"}, {"other", "9"}}}}}
        << QStringList{"abc", "bd", "cd", "xyz"};
    // A single entry makes a test whatever its key is. The source has no role named type, and an
    // unknown role under AND fails each row.
    QTest::newRow("one-entry type map is a test of a role named type")
        << QVariantMap{{"type", "AND"}, {"filter", QVariantList{QVariantMap{{"type", "OR"}}}}} << QStringList{};
    QTest::newRow("no filter key passes every row") << QVariantMap{{"type", "AND"}} << QStringList{"abc", "bd", "cd", "xyz"};
    QTest::newRow("filter that is no list passes every row")
        << QVariantMap{{"type", "AND"}, {"filter", "text"}} << QStringList{"abc", "bd", "cd", "xyz"};
    // Under OR an unknown role neither passes nor blocks a row, so the result rests on other being
    // 2: abc and cd.
    QTest::newRow("unknown role under OR never contributes")
        << QVariantMap{{"type", "OR"}, {"filter", QVariantList{QVariantMap{{"missing", "x"}}, otherIs2}}}
        << QStringList{"abc", "cd"};
}

void FilterProxiesTest::layers()
{
    QFETCH(QVariantMap, layer);
    QFETCH(QStringList, rows);
    QObject owner;
    TestListModel *model = kindsModel(&owner);
    model->append({{{Text, "abc"}, {Other, "2"}}, {{Text, "bd"}, {Other, "3"}}, {{Text, "cd"}, {Other, "2"}}, {{Text, "xyz"}, {Other, "4"}}});
    KtSortMultiLayerFilterProxyModel proxy;
    // Attached before the source and the filter are set, so the tester also checks the signals and
    // indexes of those changes and reports a breach as a test failure.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(model);
    proxy.setMultiFilter(layer);
    QCOMPARE(shown(&proxy), rows);
    // The layer reads back as it was written, also where parts of it were not understood as tests.
    QCOMPARE(proxy.multiFilter(), layer);
}

void FilterProxiesTest::multiFilterEntriesAndLists()
{
    QObject owner;
    TestListModel *model = kindsModel(&owner);
    model->append({{{Text, "a"}, {Number, 1}}, {{Text, "b"}, {Number, 2}}, {{Text, "c"}, {Number, 3}}});
    KtSortMultiFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(model);

    QCOMPARE(shown(&proxy), (QStringList{"a", "b", "c"}));
    // An unknown role under AND: no row; with the empty text it always passes.
    proxy.setMultiFilter({{"missing", "x"}});
    QCOMPARE(proxy.rowCount(), 0);
    proxy.setMultiFilter({{"missing", ""}});
    QCOMPARE(proxy.rowCount(), 3);
    // An undefined value always passes.
    proxy.setMultiFilter({{"number", QVariant()}});
    QCOMPARE(proxy.rowCount(), 3);

    // A list of one-entry maps under OR: two entries on one role.
    proxy.setOrFilter(true);
    // Two tests on one role cannot be written as a map, whose keys are unique; the list form
    // allows it, and the element that is no map is passed over.
    proxy.setMultiFilterList({QVariantMap{{"number", 1}}, QVariantMap{{"number", 3}}, QStringLiteral("not a map")});
    QCOMPARE(shown(&proxy), (QStringList{"a", "c"}));
    // The list's entries filter the rows but do not show in the getters: one key and one entry
    // come back although two tests are at work.
    QCOMPARE(proxy.multiFilter().keys(), QStringList{"number"});
    QCOMPARE(proxy.multiFilterList().size(), 1);
    // A reset brings the stored map back: the list's entries are gone.
    model->reset({{{Text, "a"}, {Number, 1}}, {{Text, "b"}, {Number, 2}}});
    // Row b has number 2 and shows again, which fits the undefined value that setMultiFilter
    // stored last under "number", not the list's 1 and 3.
    QCOMPARE(shown(&proxy), (QStringList{"a", "b"}));
}

void FilterProxiesTest::namesResolveWhenTheSourceArrives()
{
    QObject owner;
    TestListModel *model = kindsModel(&owner);
    model->append({{{Text, "b"}, {Number, 2}}, {{Text, "a"}, {Number, 1}}, {{Text, "c"}, {Number, 3}}});

    KtSortMultiFilterProxyModel flat;
    QSignalSpy flatChanged(&flat, &KtSortMultiFilterProxyModel::multiFilterChanged);
    // No source is set yet, so neither "number" nor "text" can be turned into a role id here; the
    // proxy has to keep the names and look them up later.
    flat.setMultiFilter({{"number", ">1"}});
    flat.setSortRoles({"text"});
    flat.setSourceModel(model);
    // Called by hand, as no QML engine creates the proxy here.
    flat.componentComplete();
    // The filter is written once, yet two signals are expected by the time the source is set and
    // the component is complete.
    QCOMPARE(flatChanged.size(), 2);
    QCOMPARE(shown(&flat), (QStringList{"b", "c"}));
    QCOMPARE(flat.sortRoles(), QStringList{"text"});

    KtSortMultiLayerFilterProxyModel layered;
    layered.setMultiFilter({{"type", "AND"}, {"filter", QVariantList{QVariantMap{{"number", "<3"}}}}});
    layered.setSourceModel(model);
    // No sort roles are set, so the rows keep the source's order, b with 2 before a with 1.
    QCOMPARE(shown(&layered), (QStringList{"b", "a"}));
}

// A source that notes every role it is asked for that it does not have: a list model of QML reads
// past its own roles' table when asked for one.
class RoleCheckingModel : public TestListModel {
public:
    using TestListModel::TestListModel;
    // Mutable because data() is const and still has to note the roles.
    mutable QList<int> unknownRolesAsked;
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The unknown role is noted and the call still goes on to the base class, so a wrong
        // request shows up in the list without changing what the proxy gets.
        if (!roleNames().contains(role))
            unknownRolesAsked.append(role);
        return TestListModel::data(index, role);
    }
};

void FilterProxiesTest::aNewSourceIsNeverAskedForTheOldSourcesRoles()
{
    QObject owner;
    TestListModel *first = kindsModel(&owner);
    first->append({{{Text, "b"}, {Other, "keep"}}, {{Text, "a"}, {Other, "keep"}}});
    // "text" is another role id here, and the first source's "other" is no role at all.
    auto *second = new RoleCheckingModel({"name", "text", "other"}, &owner);
    const int secondText = Qt::UserRole + 2, secondOther = Qt::UserRole + 3;
    second->append({{{secondText, "z"}, {secondOther, "keep"}}, {{secondText, "y"}, {secondOther, "drop"}},
                    {{secondText, "x"}, {secondOther, "keep"}}});

    KtSortMultiFilterProxyModel proxy;
    proxy.setMultiFilter({{"other", "keep"}});
    proxy.setSortRoles({"text"});
    proxy.setSourceModel(first);
    proxy.componentComplete();
    QCOMPARE(shown(&proxy), (QStringList{"a", "b"}));

    // A view counts the rows again at once when the layout or the whole model changes.
    auto view = [&proxy] { proxy.rowCount(); };
    connect(&proxy, &QAbstractItemModel::layoutChanged, &proxy, view);
    connect(&proxy, &QAbstractItemModel::modelReset, &proxy, view);
    // The lambda runs inside this call, while the proxy is changing over. Counting rows makes it
    // filter at that moment, so a role id left from the first source, such as Qt::UserRole + 8 for
    // "other", would reach the second source and be noted.
    proxy.setSourceModel(second);
    QCOMPARE(second->unknownRolesAsked, QList<int>{});
    QStringList texts;
    for (int row = 0; row < proxy.rowCount(); ++row)
        texts.append(proxy.data(proxy.index(row, 0), secondText).toString());
    // The filter drops y. The order matters too: the old id of "text" is "name" here, a role the
    // second source does know, so sorting by it would not be noted but would leave z before x.
    QCOMPARE(texts, (QStringList{"x", "z"}));
}

void FilterProxiesTest::caseSensitivityFollowsTheSetting()
{
    QObject owner;
    TestListModel *model = kindsModel(&owner);
    model->append({{{Text, "Spam"}}, {{Text, "ham"}}});
    KtSortMultiFilterProxyModel proxy;
    proxy.setSourceModel(model);
    proxy.setMultiFilter({{"text", "!=spam"}});
    QCOMPARE(shown(&proxy), (QStringList{"Spam", "ham"}));
    // The setting alone refilters: "Spam" now matches spam and its negated test fails, without the
    // filter being written again.
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QCOMPARE(shown(&proxy), QStringList{"ham"});

    KtSortMultiLayerFilterProxyModel layered;
    layered.setSourceModel(model);
    layered.setMultiFilter({{"type", "AND"}, {"filter", QVariantList{QVariantMap{{"text", "SPAM"}}}}});
    QCOMPARE(layered.rowCount(), 0);
    layered.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QCOMPARE(shown(&layered), QStringList{"Spam"});

    // Without entries the inherited pattern is read with the same grammar.
    KtSortMultiFilterProxyModel plain;
    plain.setSourceModel(model);
    plain.setFilterRole(Text);
    // The operator is split off the pattern first: Spam and ham both end in am, so the negated
    // test rejects both.
    plain.setFilterRegularExpression(QStringLiteral("!=am$"));
    QCOMPARE(plain.rowCount(), 0);
    plain.setFilterRegularExpression(QStringLiteral("^h"));
    QCOMPARE(shown(&plain), QStringList{"ham"});
}

void FilterProxiesTest::writesAlwaysRefilterAndSignal()
{
    QObject owner;
    TestListModel *model = kindsModel(&owner);
    model->append({{{Text, "a"}}});
    KtSortMultiFilterProxyModel flat;
    flat.setSourceModel(model);
    QSignalSpy flatChanged(&flat, &KtSortMultiFilterProxyModel::multiFilterChanged);
    const QVariantMap filter{{"text", "a"}};
    flat.setMultiFilter(filter);
    // An equal map still counts as a write, unlike an equal value in setOrFilter or setSortRoles,
    // which stays silent.
    flat.setMultiFilter(filter);
    QCOMPARE(flatChanged.size(), 2);

    KtSortMultiLayerFilterProxyModel layered;
    layered.setSourceModel(model);
    QSignalSpy layeredChanged(&layered, &KtSortMultiLayerFilterProxyModel::multiFilterChanged);
    const QVariantMap layer{{"type", "AND"}, {"filter", QVariantList{filter}}};
    layered.setMultiFilter(layer);
    layered.setMultiFilter(layer);
    QCOMPARE(layeredChanged.size(), 2);
}

void FilterProxiesTest::orFilterChangeWaitsForTheNextRefilter()
{
    QObject owner;
    TestListModel *model = kindsModel(&owner);
    model->append({{{Text, "a"}, {Number, 1}}, {{Text, "b"}, {Number, 2}}});
    KtSortMultiFilterProxyModel proxy;
    proxy.setSourceModel(model);
    // Joined by AND, the tests fit no row: a has number 1, and b has another text.
    proxy.setMultiFilter({{"text", "a"}, {"number", "2"}});
    QCOMPARE(proxy.rowCount(), 0);
    QSignalSpy orChanged(&proxy, &KtSortMultiFilterProxyModel::orFilterChanged);
    proxy.setOrFilter(true);
    proxy.setOrFilter(true);
    QCOMPARE(orChanged.size(), 1);
    // The mode is already OR, but the rows still follow the last AND filtering; a caller that
    // needs the new result at once has to refilter, as invalidate does below.
    QCOMPARE(proxy.rowCount(), 0);
    proxy.invalidate();
    // Under OR row a passes by its text and row b by its number.
    QCOMPARE(proxy.rowCount(), 2);
}

void FilterProxiesTest::itemObject()
{
    QObject owner;
    TestListModel *model = kindsModel(&owner);
    model->append({{{Text, "a"}, {Number, 1}}});
    KtSortMultiFilterProxyModel proxy;
    proxy.setSourceModel(model);
    const QVariantMap some = proxy.itemObject(0, {"text", "number"});
    // The keys come back sorted because a QVariantMap orders them, not in the order they were
    // asked for.
    QCOMPARE(some.keys(), (QStringList{"number", "text"}));
    QCOMPARE(some.value("number"), QVariant(1));
    // Without a list of names each role of the source gets an entry, also those the row has no
    // value for, such as "when".
    QCOMPARE(proxy.itemObject(0).size(), kNames.size());
    QVERIFY(proxy.itemObject(0).contains("when"));
    // Row 1 is one past the end; a bad row gives an empty map, and an unknown role name is left
    // out in the same way.
    QVERIFY(proxy.itemObject(1).isEmpty());
    QVERIFY(proxy.itemObject(0, {"missing"}).isEmpty());
}

void FilterProxiesTest::sorting_data()
{
    QTest::addColumn<QStringList>("roles");
    // One entry per sort role, 0 for ascending and 1 for descending, as in Qt::SortOrder.
    QTest::addColumn<QVariantList>("orders");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<int>("sortRole");
    QTest::addColumn<QStringList>("expected");
    // The rows and roles are those of sorting() below; role 258 is "other" there.
    QTest::newRow("parent up, name down, whatever the direction")
        << QStringList{"other", "text"} << QVariantList{0, 1} << false << int(Text) << QStringList{"b2", "a1", "d4", "c3", "e5"};
    // A single order holds for both roles and outranks ascending: R, Q, P, and within Q d4 before
    // c3.
    QTest::newRow("one direction for two roles")
        << QStringList{"other", "text"} << QVariantList{1} << true << int(Text) << QStringList{"e5", "d4", "c3", "b2", "a1"};
    // Without sort roles the plain sortRole decides. Descending must not simply reverse the rows:
    // c3 and d4 are both Q and stay in source order.
    QTest::newRow("sortRole descending keeps equal rows in order")
        << QStringList{} << QVariantList{} << false << int(Qt::UserRole + 2) << QStringList{"e5", "c3", "d4", "a1", "b2"};
    // The amounts of a1 and d4 differ by one in their 22nd digit, which a double cannot tell
    // apart, and they come last only if 5 and 10 are compared as numbers too.
    QTest::newRow("amounts as numbers")
        << QStringList{"amount"} << QVariantList{} << true << int(Text) << QStringList{"c3", "e5", "b2", "a1", "d4"};
    // As texts the values run 1, 10, 100, 9, 90, so c3 with 100 comes before a1 with 9.
    QTest::newRow("integers not listed as numeric compare as text")
        << QStringList{"where"} << QVariantList{} << true << int(Text) << QStringList{"d4", "b2", "c3", "a1", "e5"};
    // Capital B has a lower code than small a, so c3 comes first; b2 and d4 share an a and keep
    // their source order.
    QTest::newRow("texts by code unit")
        << QStringList{"word"} << QVariantList{} << true << int(Text) << QStringList{"c3", "b2", "d4", "a1", "e5"};
    QTest::newRow("missing values first ascending")
        << QStringList{"gap"} << QVariantList{} << true << int(Text) << QStringList{"b2", "d4", "a1", "c3", "e5"};
    // Descending turns the values round and moves the missing ones to the end, but b2 and d4, both
    // without a value, still keep their source order.
    QTest::newRow("missing values last descending")
        << QStringList{"gap"} << QVariantList{1} << true << int(Text) << QStringList{"e5", "c3", "a1", "b2", "d4"};
    // NaN compares false with every number; without a fixed place it would look equal to all of
    // them and the comparison would no longer give a consistent order.
    QTest::newRow("NaN below numbers, above missing values")
        << QStringList{"real"} << QVariantList{} << true << int(Text) << QStringList{"c3", "b2", "e5", "a1", "d4"};
    // The two rows with false come first, then the texts "true" of a1 and d4 and the boolean true
    // of e5; rows with equal flags are ordered by text.
    QTest::newRow("booleans against texts")
        << QStringList{"flag", "text"} << QVariantList{} << true << int(Text) << QStringList{"b2", "c3", "a1", "d4", "e5"};
}

void FilterProxiesTest::sorting()
{
    QFETCH(QStringList, roles);
    QFETCH(QVariantList, orders);
    QFETCH(bool, ascending);
    QFETCH(int, sortRole);
    QFETCH(QStringList, expected);
    // These ids follow from the places in the name list below, where "where" is ninth; moving a
    // name there, even "unused", shifts them.
    enum Extra { Where = Qt::UserRole + 9, Word, Gap };
    QObject owner;
    auto *model = new TestListModel({"text", "other", "number", "amount", "real", "flag", "when", "unused", "where", "word", "gap"}, &owner);
    // Covers number, amount and real as laid out in this model, not the file's Role values.
    // "where" and "gap" hold integers but stay unlisted and so compare as text; the one-digit
    // values of "gap" sort the same either way.
    model->numeric = {Qt::UserRole + 3, Qt::UserRole + 4, Qt::UserRole + 5};
    const int other = Qt::UserRole + 2;
    const int amountRole = Qt::UserRole + 4;
    const int real = Qt::UserRole + 5;
    const int flag = Qt::UserRole + 6;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    model->append({
        {{Text, "a1"}, {other, "P"}, {amountRole, amount("9000000000000000000000")}, {real, 1.5}, {flag, QVariant("true")}, {Where, 9}, {Word, "b"}, {Gap, 3}},
        {{Text, "b2"}, {other, "P"}, {amountRole, amount("10")}, {real, nan}, {flag, false}, {Where, 10}, {Word, "a"}},
        {{Text, "c3"}, {other, "Q"}, {amountRole, amount("0")}, {flag, false}, {Where, 100}, {Word, "B"}, {Gap, 4}},
        {{Text, "d4"}, {other, "Q"}, {amountRole, amount("9000000000000000000001")}, {real, 2.0}, {flag, QVariant("true")}, {Where, 1}, {Word, "a"}},
        {{Text, "e5"}, {other, "R"}, {amountRole, amount("5")}, {real, -1.0}, {flag, true}, {Where, 90}, {Word, "c"}, {Gap, 5}},
    });
    KtSortMultiFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(model);
    proxy.setSortRole(sortRole);
    proxy.setSortRoles(roles);
    proxy.setSortOrders(orders);
    proxy.setSortAscending(ascending);
    // Comes after the source and the sort settings, so the expected order is read once all of them
    // are in place.
    proxy.componentComplete();
    QCOMPARE(shown(&proxy), expected);
}

void FilterProxiesTest::sortRolesSetTwiceIsSilent()
{
    QObject owner;
    TestListModel *model = kindsModel(&owner);
    model->append({{{Text, "b"}}, {{Text, "a"}}});
    KtSortMultiFilterProxyModel proxy;
    proxy.setSourceModel(model);
    QSignalSpy changed(&proxy, &KtFilterProxyModel::sortRolesChanged);
    proxy.setSortRoles({"text", "missing"});
    QCOMPARE(changed.size(), 1);
    // The unknown name was dropped, so the later write of "text" alone equals what is stored and
    // changes nothing.
    QCOMPARE(proxy.sortRoles(), QStringList{"text"});
    // Created after the first write, so it counts only a new sort caused by the second one.
    QSignalSpy layout(&proxy, &QAbstractItemModel::layoutChanged);
    proxy.setSortRoles({"text"});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(layout.size(), 0);
}

void FilterProxiesTest::updatesDisabledSilencesThenResets()
{
    QObject owner;
    TestListModel *model = kindsModel(&owner);
    model->append({{{Text, "a"}}});
    KtSortMultiFilterProxyModel proxy;
    proxy.setSourceModel(model);
    QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&proxy, &KtFilterProxyModel::updatesDisabledChanged);
    proxy.setUpdatesDisabled(true);
    model->append({{{Text, "b"}}});
    QCOMPARE(inserted.size(), 0);
    // The proxy holds back even the signal for this property while updates are disabled; a
    // listener hears of the change only once they are enabled again.
    QCOMPARE(changed.size(), 0);
    // Only the signals are held back: the proxy has taken the new row in and answers with it.
    QCOMPARE(proxy.rowCount(), 2);
    proxy.setUpdatesDisabled(false);
    QCOMPARE(changed.size(), 1);
    // The row added in silence is announced by one reset, not by a late insertion, so a view must
    // read the whole model again.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(inserted.size(), 0);
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(FilterProxiesTest)

#include "FilterProxies_test.moc"
