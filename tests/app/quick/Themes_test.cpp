// The theme model on a private user folder (XDG_DATA_HOME in a temporary folder): the built-in
// themes, user files with every kind of fault, base themes, selection onto a style object, and the
// watcher following edits, saves by rename and deletions of the user's files; the event decorations
// that a fetched event list puts into each theme's eventInfo and image store.

#include "support/ProgramTesting.h"

#include "quick/KtThemes.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

// Runs the theme model against real files and reads the results back through its roles, its style
// object and its signals. A test puts its files in place first and then calls make(), whose model
// has read them by the time it returns; files changed after that reach the model through its
// watcher, so those checks wait with QTRY macros. The helpers write(), saveByRename(), row(),
// value() and style() work on the folder and model held by the fixture, which init() and cleanup()
// renew around a test. Event lists come in by calling onEventsFetched() directly, with images
// whose widths tell them apart.
void qml_register_types_com_halvern_kettara();

namespace {

// The style members of every built-in theme, in file order.
const QStringList styleMembers = {
    "invertedExchangeLogo", "invertedLogo", "black", "disabled", "switchPadding", "accent",
    "speedupIconColor", "bg", "settingspanebg", "inputBorder", "moreButtonHover", "exchangeRowBGSelected",
    "capslockWarningIndicator", "exchangeRowBGSelectedLine", "popupinvertedbg", "sideMenuBG", "headerBGColor", "darkInputBG",
    "shadowColor10", "shadowColor25", "progressBarBG", "menuTextWhite", "menuTextWhiteDarker",
    "menuTextWhiteDark", "menuMouseHover", "transparent", "green", "coolgreen", "red", "yellow", "primaryColor", "yellowAlert",
    "yellowBright", "violet", "blue", "white", "whiteDisabled", "transactionIn", "transactionAmount",
    "transactionOut", "transactionFeeText", "transactionLightText", "transactionDarkText", "transactionBG",
    "transactionBGExtended", "buttonBG", "buttonText", "network", "button", "graphLine", "rangeGraphStart",
    "rangeGraphEnd", "portfolioItemHovered", "searchBarBorder", "searchBarText", "favoritesButton",
    "listViewBG", "listViewText", "switchEnabledColor", "switchDisabledColor", "switchHandleColor",
    "transaprentMenu", "lockScreenText", "lockScreenText2", "scrollBarBGColor", "scrollBar", "popup",
    "popupMobile", "sliderHandle", "buttonDark", "buttonDarkText", "buttonBorder", "textlowkey",
    "popupSeperatorColor", "missingSegmentBorder", "inputBG", "settingsTopMenuCOlor", "settingsSubMenuCOlor",
    "settingsTopMenuHoveredCOlor", "settingsButtonColor", "settingsButtonColorGrad", "settingsButtonColorText",
    "settingsButtonIcon", "settingsRightPanelBG", "walletNameText", "cryptoIcon", "amount",
    "amountFiat", "sliderHandleColor", "gradientStartColor", "gradientStopColor", "buttonGray",
    "buttonGrayColor", "portfolioBG", "ttIcon", "activeMenuColor", "transactionDetailsYellow",
    "transactionDetailsRed", "transactionDetailsOrange", "transactionDetailsBlue", "pikiceMenuBG",
    "toolTipText", "toolTipBG", "bgMobile", "drawerMobile", "whiteMobile", "buttonBGMobile",
    "gradientStopColorMobile", "lockScreenPasswordHintColor", "delegateBGMobile", "comboIndicator",
    "radiusMultiplier", "inputMobile", "inputMobileBorder", "inputMobileIcon", "popupInvertedMobile",
};

using Files = QList<std::pair<QString, QByteArray>>;

// The modification time write() gives a file by default. Two writes with it look unchanged by
// time, which unchangedTimeReloadsNothing() relies on; a test that wants an edit noticed passes a
// later time, such as baseTime.addSecs(10).
const QDateTime baseTime = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// An element of an event, its image a w x 1 picture of one colour.
KtInfo::eventItemS element(const QString &qmlId, const QString &baseTheme, int margin, int w = 1)
{
    // The width is the picture's mark: tests find out which image was kept under an id by asking
    // for its width, so elements that are to be told apart need different widths.
    QImage image(w, 1, QImage::Format_ARGB32);
    // The hue steps by 30 degrees a pixel of width and wraps at 360: w = 2 gives 60, w = 12 gives
    // 0 again.
    image.fill(QColor::fromHsv(w * 30 % 360, 200, 200));
    // The four margins differ by one, so a mix-up of two sides shows. For margin 5 the element has
    // left 5, right 6, top 7, bottom 8 and rotation 50, as eventsForEveryThemeAndForOne() reads
    // them back.
    return {qmlId, baseTheme, margin, margin + 1, margin + 2, margin + 3, margin * 10, image};
}

// The elements of a theme's eventInfo as "qmlId:imagePath:marginLeft" texts.
QStringList elementTexts(const QVariantMap &eventInfo)
{
    // An info without "elements" gives an empty list, not a failure. The order of the elements is
    // kept, so comparisons check it too.
    QStringList texts;
    for (const QVariant &e : eventInfo.value(QStringLiteral("elements")).toList()) {
        const QVariantMap m = e.toMap();
        // The left margin stands for the element's origin: elements with the same qmlId but
        // different margins give different texts.
        texts.append(m.value("qmlId").toString() + ":" + m.value("imagePath").toString() + ":"
                     + m.value("marginLeft").toString());
    }
    return texts;
}

} // namespace

// The private slots are what Qt Test runs: init() before and cleanup() after a test function, and
// again for each row of a function that has a _data partner. The helpers stand in the plain
// private section, or they would be run as tests.
class ThemesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void builtInThemesLoadWithoutError();
    void userFiles_data();
    void userFiles();
    void baseThemeFillsTheRest();
    void aLaterBaseResolves();
    void baseLoopEnds();
    void deepNesting();
    void selectWritesTheStyle();
    void selectRefusals();
    void editingTheSelectedFile();
    void unchangedTimeReloadsNothing();
    void addedFileIsListed();
    void unreadableFileIsLeftOutUntilMended();
    void windowFollowsTheDroppedFile();
    void eventsForEveryThemeAndForOne();
    void eventsOfSeveralEvents();
    void failedEventFetchChangesNothing_data();
    void failedEventFetchChangesNothing();
    void emptyEventListEmptiesQuietly();

private:
    // Declared first and so destroyed last, should cleanup() not have run: the folder outlives the
    // model that watches it.
    std::unique_ptr<QTemporaryDir> home_;
    // Owns the model under test; the pointer make() returns is good until cleanup().
    std::unique_ptr<KtThemes> themes_;
    // Watches the model in themes_ through a plain pointer, so it has to go before the model does.
    std::unique_ptr<QAbstractItemModelTester> tester_;
    QString folder() const;
    // Overwrites the file in place, so that a watch on it stays attached. The checks inside end
    // just this helper when they fail; the calling test is marked as failed but runs on.
    void write(const QString &name, const QByteArray &bytes, const QDateTime &time = baseTime);
    // Puts a new file in the place of the old one, the way many editors save.
    void saveByRename(const QString &name, const QByteArray &bytes, const QDateTime &time);
    KtThemes *make();
    int row(const QString &file) const;
    // Goes by the role's name, as QML does, so a test also notices when a role is renamed.
    QVariant value(int row, const char *role) const { return themes_->dataFromRow(row, QString::fromLatin1(role)); }
    // A theme without content or style gives an empty map, so a lookup in it gives an invalid
    // QVariant.
    QVariantMap style(int row) const { return value(row, "content").toMap().value(QStringLiteral("style")).toMap(); }
};

// A failed check here makes Qt Test skip the test function itself, so the tests can take the
// folder as given.
void ThemesTest::init()
{
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // Set before folder() is first asked and before a model exists: QStandardPaths takes the
    // variable's value at the time of the call. Without it the tests would work on the real themes
    // of whoever runs them.
    qputenv("XDG_DATA_HOME", home_->path().toUtf8());
    QDir().mkpath(folder());
}

// The order matters: the tester points at the model, and the model watches the folder. With the
// folder removed last, no live model sees its files vanish.
void ThemesTest::cleanup()
{
    tester_.reset();
    themes_.reset();
    home_.reset();
}

// Asked anew at each call, because the answer changes with the temporary folder of the running
// test. It has to name the same place the model reads; builtInThemesLoadWithoutError() checks that
// by letting the model create it.
QString ThemesTest::folder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Themes");
}

void ThemesTest::write(const QString &name, const QByteArray &bytes, const QDateTime &time)
{
    QFile file(folder() + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    // The bytes have to be in the file before its time is set. Left in the buffer, they would be
    // written on closing and move the modification time to the present.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

void ThemesTest::saveByRename(const QString &name, const QByteArray &bytes, const QDateTime &time)
{
    const QString path = folder() + QLatin1Char('/') + name;
    // Collects the bytes in a temporary file beside the target; commit() renames that over the
    // target. The path then names a different file, and a watch on the old one ends.
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
    QFile saved(path);
    // ReadWrite opens the file without emptying it, where WriteOnly alone would truncate what was
    // just saved. It is opened only to set its time, which the rename left at the present.
    QVERIFY(saved.open(QIODevice::ReadWrite));
    QVERIFY(saved.setFileTime(time, QFileDevice::FileModificationTime));
}

// Call it once in a test and after the files that are to be found at start. A second call would
// destroy the first model while the old tester still points at it.
KtThemes *ThemesTest::make()
{
    themes_ = std::make_unique<KtThemes>(nullptr, nullptr);
    // Checks the model's signals and indexes during the whole test and reports a breach as a
    // failure of that test, so row insertions, removals and changes are covered without checks of
    // their own.
    tester_ = std::make_unique<QAbstractItemModelTester>(themes_.get(),
                                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    return themes_.get();
}

// Finds a user file's row by path and not by key, since a key can be empty or replaced by "Wrong
// ID: 1". Gives -1 for a file that is not listed. Built-in themes cannot match, as their paths
// start with ":/".
int ThemesTest::row(const QString &file) const
{
    const QString path = folder() + QLatin1Char('/') + file;
    for (int r = 0; r < themes_->rowCount(); ++r) {
        if (value(r, "path").toString() == path)
            return r;
    }
    return -1;
}

void ThemesTest::builtInThemesLoadWithoutError()
{
    // Takes away the folder init() made, so the check below shows that the model creates it.
    QDir(folder()).removeRecursively();
    KtThemes *themes = make();
    QVERIFY(QFileInfo(folder()).isDir());
    QCOMPARE(themes->rowCount(), 3);
    QCOMPARE(themes->columnCount(), 1);
    const QStringList keys = {"classic", "dark", "light"};
    const QStringList names = {"Classic Mode", "Dark Mode", "Light Mode"};
    for (int r = 0; r < 3; ++r) {
        // The built-in themes hold rows 0 to 2 in this order; the other tests count on it, with
        // user files from row 3 on.
        QCOMPARE(themes->indexOfKey(keys[r]), r);
        QCOMPARE(value(r, "key").toString(), keys[r]);
        QCOMPARE(value(r, "ID").toString(), keys[r]);
        QCOMPARE(value(r, "name").toString(), names[r]);
        QCOMPARE(value(r, "baseID").toString(), QString());
        QCOMPARE(value(r, "author").toString(), QStringLiteral("Halvern"));
        QCOMPARE(value(r, "apiVersion").toInt(), 0);
        QCOMPARE(value(r, "internal").toBool(), true);
        QCOMPARE(value(r, "error").toInt(), int(KtInfo::THE_NoError));
        QCOMPARE(value(r, "errorInfo").toString(), QString());
        QCOMPARE(value(r, "path").toString(), QStringLiteral(":/Themes/Common/Themes/%1.json").arg(keys[r]));
        QCOMPARE(value(r, "content").toMap().value(QStringLiteral("appVersion")), QVariant(1.0));
        const QVariantMap s = style(r);
        // A QVariantMap hands out its keys sorted, so the list in file order is sorted in a copy
        // before the two are compared. A missing member and an extra one both fail.
        QStringList members = styleMembers;
        members.sort();
        QCOMPARE(s.keys(), members);
        int colours = 0;
        for (const QVariant &v : s)
            colours += v.typeId() == QMetaType::QColor;
        // Of the 116 names, invertedExchangeLogo and invertedLogo are booleans, switchPadding and
        // radiusMultiplier numbers; the remaining 112 have to be real QColor values. A colour left
        // as text would lower the count.
        QCOMPARE(colours, 112);
        QCOMPARE(s.value("switchPadding"), QVariant(1.0));
        QCOMPARE(s.value("radiusMultiplier"), QVariant(1.0));
        QCOMPARE(s.value("accent").value<QColor>(), QColor("#DE6F00"));
    }
    QCOMPARE(style(0).value("bg").value<QColor>(), QColor("#14161F"));
    QCOMPARE(style(1).value("bg").value<QColor>(), QColor("#171717"));
    QCOMPARE(style(2).value("bg").value<QColor>(), QColor("#FFFFFF"));
    // The light theme swaps the two: "white" is its dark text colour and "black" a near white. The
    // names tell a colour's part, not its look.
    QCOMPARE(style(2).value("white").value<QColor>(), QColor("#0F172A"));
    QCOMPARE(style(2).value("black").value<QColor>(), QColor("#F5F7FA"));
    QCOMPARE(style(0).value("black").value<QColor>(), QColor("#FFFFFF"));
    QCOMPARE(style(0).value("invertedLogo"), QVariant(false));
    QCOMPARE(style(2).value("invertedLogo"), QVariant(true));
    QCOMPARE(style(1).value("invertedExchangeLogo"), QVariant(true));
    QCOMPARE(style(2).value("invertedExchangeLogo"), QVariant(false));
    // The later of classic's two popupMobile members counts.
    QCOMPARE(style(0).value("popupMobile").value<QColor>(), QColor("#1B1E2E"));
    // Thin lines and separators (and the fee slider's handle, under its coloured labels) stay quiet.
    QCOMPARE(style(0).value("graphLine").value<QColor>(), QColor("#30344A"));
    QCOMPARE(style(1).value("graphLine").value<QColor>(), QColor("#454444"));
    QCOMPARE(style(2).value("graphLine").value<QColor>(), QColor("#DCE3EF"));
    // A menu entry's forced fill (sideMenuBG) stands out on the menu's panel (transaprentMenu) in
    // every theme: at least 16 levels apart in one channel and 30 over the three.
    for (int r = 0; r < 3; ++r) {
        const QColor fill = style(r).value("sideMenuBG").value<QColor>();
        const QColor panel = style(r).value("transaprentMenu").value<QColor>();
        const int red = qAbs(fill.red() - panel.red());
        const int green = qAbs(fill.green() - panel.green());
        const int blue = qAbs(fill.blue() - panel.blue());
        // Both limits have to hold. Differences of 10, 10 and 10 add up to 30 but fail for want of
        // one channel at 16; 16, 7 and 7 just pass.
        QVERIFY2(qMax(red, qMax(green, blue)) >= 16 && red + green + blue >= 30,
            qPrintable(keys[r] + QLatin1Char(' ') + fill.name() + QLatin1Char(' ') + panel.name()));
    }
    // The quiet texts of lists and tables (addresses, hashes, a representative's power) stay
    // readable on the screen's background and on their rows: a contrast of at least 4 to 1.
    const auto luminance = [](const QColor &colour) {
        // Undoes the sRGB curve: the channels have to be linear before they are weighted, and very
        // dark values lie on the curve's straight part.
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    for (int r = 0; r < 3; ++r) {
        const double text = luminance(style(r).value("transactionDarkText").value<QColor>());
        for (const char *background : {"bg", "transactionBG"}) {
            const double ground = luminance(style(r).value(background).value<QColor>());
            // The WCAG contrast ratio, with the lighter colour on top whichever of the two it is,
            // so it works for dark and light themes alike. Black on white gives (1 + 0.05) / (0 +
            // 0.05) = 21, equal colours give 1.
            const double contrast = (std::max(text, ground) + 0.05) / (std::min(text, ground) + 0.05);
            QVERIFY2(contrast >= 4.0, qPrintable(keys[r] + QLatin1Char(' ') + QLatin1String(background) + QLatin1Char(' ')
                                                 + QString::number(contrast)));
        }
    }
    // Without a role, data() is asked for the display role, which the model does not serve.
    QCOMPARE(themes->data(themes->index(0, 0)), QVariant());
    // Row 3 is one past the end, so index() gives an invalid index, and data() has to answer that
    // with an empty value.
    QCOMPARE(themes->data(themes->index(3, 0), KtThemes::NameRole), QVariant());
    QVERIFY(!themes->setData(themes->index(0, 0), QStringLiteral("x"), KtThemes::NameRole));
}

// The three expectation lists run parallel to the files: entry i belongs to file i, so they need
// the same length. Files are named in the order in which their rows are expected.
void ThemesTest::userFiles_data()
{
    QTest::addColumn<Files>("files");
    // Per user file, in file order: key, error, errorInfo; a file of which nothing reads is left
    // out of the list (key "-").
    QTest::addColumn<QStringList>("keys");
    // For a listed file this is its error role; for one left out, the number expected in the
    // logged warning.
    QTest::addColumn<QList<int>>("errors");
    QTest::addColumn<QStringList>("infos");

    // Pasted into the object below, which closes its own brace after it.
    const QByteArray style = R"("style": {"bg": "#102030"})";
    // A key that is already taken does not keep the file out: it gets a made-up key, and errorInfo
    // holds the one it asked for. The built-in theme keeps "dark".
    QTest::newRow("builtInKeyRepeated")
        << Files{{"a.json", R"({"themeId": "dark", )" + style + "}"}} << QStringList{"Wrong ID: 1"}
        << QList<int>{KtInfo::THE_DuplicateThemeID} << QStringList{"dark"};
    // The made-up keys count on through the folder, so two repeats do not end up repeating each
    // other.
    QTest::newRow("twoRepeats") << Files{{"a.json", R"({"themeId": "dark"})"}, {"b.json", R"({"themeId": "classic"})"}}
                                << QStringList{"Wrong ID: 1", "Wrong ID: 2"}
                                << QList<int>{KtInfo::THE_DuplicateThemeID, KtInfo::THE_DuplicateThemeID}
                                << QStringList{"dark", "classic"};
    QTest::newRow("redIsAColour") << Files{{"a.json", R"({"themeId": "mine", "style": {"bg": "red"}})"}}
                                  << QStringList{"mine"} << QList<int>{KtInfo::THE_NoError} << QStringList{""};
    // A colour that does not read as one is a soft fault: the theme keeps its key and stays
    // listed, and errorInfo gives the member's path. The short form "#000" is a proper colour.
    QTest::newRow("otherTextIsNoColour")
        << Files{{"a.json", R"({"themeId": "mine", "style": {"bg": "reddish", "accent": "#000"}})"}}
        << QStringList{"mine"} << QList<int>{KtInfo::THE_WrongMemberType} << QStringList{"style.bg"};
    // Text that names a colour is read as a colour wherever it stands, so a theme called "red" has
    // the wrong type for its name; userFiles() then finds the name "#ff0000".
    QTest::newRow("colourName") << Files{{"a.json", R"({"themeId": "mine", "themeName": "red"})"}}
                                << QStringList{"mine"} << QList<int>{KtInfo::THE_WrongMemberType}
                                << QStringList{"themeName"};
    QTest::newRow("boolForColour") << Files{{"a.json", R"({"themeId": "mine", "style": {"accent": true}})"}}
                                   << QStringList{"mine"} << QList<int>{KtInfo::THE_WrongMemberType}
                                   << QStringList{"style.accent"};
    // Names the model does not know are let through, even with an object inside, as long as their
    // values are of a kind it reads. The next row shows a kind it does not.
    QTest::newRow("unknownMembersPass")
        << Files{{"a.json", R"({"themeId": "mine", "extra": "x", "style": {"tint": {"a": 1}}})"}}
        << QStringList{"mine"} << QList<int>{KtInfo::THE_NoError} << QStringList{""};
    QTest::newRow("arrayMember") << Files{{"a.json", R"({"themeId": "mine", "extra": [1]})"}} << QStringList{"-"}
                                 << QList<int>{KtInfo::THE_WrongMemberType} << QStringList{"extra"};
    // An empty object at the top is a theme with an empty key and no error, while an empty object
    // inside a theme, in a row further down, keeps the file out.
    QTest::newRow("emptyObject") << Files{{"a.json", "{}"}} << QStringList{""} << QList<int>{KtInfo::THE_NoError}
                                 << QStringList{""};
    // Counted from 0, the closing brace after the comma is byte 16.
    QTest::newRow("trailingComma") << Files{{"a.json", R"({"themeId": "x",})"}} << QStringList{"-"}
                                   << QList<int>{KtInfo::THE_ParseError}
                                   << QStringList{"Missing a name for object member., offset 16"};
    QTest::newRow("bom") << Files{{"a.json", "\xEF\xBB\xBF" R"({"themeId": "mine"})"}} << QStringList{"mine"}
                         << QList<int>{KtInfo::THE_NoError} << QStringList{""};
    // The same text as in "trailingComma" behind a byte order mark of three bytes: 16 + 3 = 19.
    QTest::newRow("bomCountsInOffsets") << Files{{"a.json", "\xEF\xBB\xBF" R"({"themeId": "x",})"}} << QStringList{"-"}
                                        << QList<int>{KtInfo::THE_ParseError}
                                        << QStringList{"Missing a name for object member., offset 19"};
    QTest::newRow("emptyFile") << Files{{"a.json", ""}} << QStringList{"-"} << QList<int>{KtInfo::THE_ParseError}
                               << QStringList{"The document is empty., offset 0"};
    // Both files stop too early, and the offsets are their lengths: 1 for "{" and 3 for "[1,".
    // With two files left out, the list is back at the three built-in themes.
    QTest::newRow("twoBrokenFiles") << Files{{"a.json", "{"}, {"b.json", "[1,"}} << QStringList{"-", "-"}
                                    << QList<int>{KtInfo::THE_ParseError, KtInfo::THE_ParseError}
                                    << QStringList{"Missing a name for object member., offset 1",
                                                   "Invalid value., offset 3"};
    // A null is no value of any known kind, so it keeps the file out even under a name the model
    // does not know.
    QTest::newRow("nullInStyle") << Files{{"a.json", R"({"themeId": "mine", "style": {"tint": null}})"}}
                                 << QStringList{"-"} << QList<int>{KtInfo::THE_WrongMemberType}
                                 << QStringList{"style.tint"};
    QTest::newRow("nullAtTop") << Files{{"a.json", R"({"x": null, "themeId": "mine"})"}} << QStringList{"-"}
                               << QList<int>{KtInfo::THE_WrongMemberType} << QStringList{"x"};
    // A number beyond a double's range: one the parser reads as infinity is no value, one it
    // refuses itself no JSON.
    QTest::newRow("numberPastADouble")
        << Files{ { "a.json", R"({"themeId": "mine", "style": {"size": 1.8e308}})" } } << QStringList{ "-" }
        << QList<int>{ KtInfo::THE_WrongMemberType } << QStringList{ "style.size" };
    // Byte 38 is where the number begins, not where it ends.
    QTest::newRow("numberTooBigToRead")
        << Files{ { "a.json", R"({"themeId": "mine", "style": {"size": 1e400}})" } } << QStringList{ "-" }
        << QList<int>{ KtInfo::THE_ParseError }
        << QStringList{ "Number too big to be stored in double., offset 38" };
    QTest::newRow("emptyInnerObject") << Files{{"a.json", R"({"style": {"tint": {}}})"}} << QStringList{"-"}
                                      << QList<int>{KtInfo::THE_WrongMemberType} << QStringList{"style.tint"};
    QTest::newRow("rootArray") << Files{{"a.json", R"([{"themeId": "mine"}])"}} << QStringList{"-"}
                               << QList<int>{KtInfo::THE_WrongMemberType} << QStringList{""};
    QTest::newRow("rootText") << Files{{"a.json", R"("red")"}} << QStringList{"-"}
                              << QList<int>{KtInfo::THE_WrongMemberType} << QStringList{""};
    // 0xC3 opens a sequence of two bytes, but 0x28 is an ordinary bracket and cannot continue it.
    // The bad byte stands at offset 13, right after the opening quote.
    QTest::newRow("invalidUtf8") << Files{{"a.json", "{\"themeId\": \"\xC3\x28\"}"}} << QStringList{"-"}
                                 << QList<int>{KtInfo::THE_ParseError}
                                 << QStringList{"Invalid encoding in string., offset 13"};
    // Folders inside the themes folder are searched as well.
    QTest::newRow("subfolder") << Files{{"more/a.json", R"({"themeId": "mine"})"}} << QStringList{"mine"}
                               << QList<int>{KtInfo::THE_NoError} << QStringList{""};
}

void ThemesTest::userFiles()
{
    QFETCH(Files, files);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, errors);
    QFETCH(QStringList, infos);
    // The files and the expected warnings both have to be in place before make(), because the
    // model reads and logs while it is being built.
    for (int i = 0; i < files.size(); ++i) {
        const auto &[name, bytes] = files[i];
        QDir().mkpath(QFileInfo(folder() + QLatin1Char('/') + name).path());
        write(name, bytes);
        // An announced message that does not come fails the test, so this is a check and not just
        // a way to keep the log quiet. The blank after the number in the pattern ends it, so 10
        // would not pass for 101. The text after that is left open.
        if (keys[i] == QLatin1String("-"))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Themes: %1 is left out: it does not read as a theme "
                                                                   "\\(error %2 ")
                                                        .arg(QRegularExpression::escape(QFileInfo(name).fileName()))
                                                        .arg(errors[i])));
    }
    KtThemes *themes = make();
    // Three built-in themes plus the files not marked "-". For "twoBrokenFiles" that is 3 + 2 - 2
    // = 3.
    QCOMPARE(themes->rowCount(), 3 + keys.size() - keys.count(QStringLiteral("-")));
    // The counter listed runs over the shown files alone, so a file that is left out leaves no gap
    // in the rows.
    for (int i = 0, listed = 0; i < files.size(); ++i) {
        const int r = row(files[i].first);
        if (keys[i] == QLatin1String("-")) {
            QCOMPARE(r, -1);
            continue;
        }
        QCOMPARE(r, 3 + listed++);
        QCOMPARE(value(r, "key").toString(), keys[i]);
        QCOMPARE(value(r, "error").toInt(), errors[i]);
        QCOMPARE(value(r, "errorInfo").toString(), infos[i]);
        QCOMPARE(value(r, "internal").toBool(), false);
        if (errors[i] == KtInfo::THE_ParseError || (errors[i] == KtInfo::THE_WrongMemberType && keys[i].isEmpty())) {
            QVERIFY(value(r, "content").toMap().isEmpty());
            QCOMPARE(value(r, "name").toString(), QString());
        }
    }
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag == "redIsAColour")
        QCOMPARE(style(3).value("bg"), QVariant(QColor(Qt::red)));
    if (tag == "otherTextIsNoColour")
        QCOMPARE(style(3).value("bg"), QVariant(QStringLiteral("reddish"))); // the content stays
    // The name comes back as the colour's text, which shows that "red" was turned into a colour
    // before its member was looked at.
    if (tag == "colourName")
        QCOMPARE(value(3, "name").toString(), QStringLiteral("#ff0000"));
    // The empty key is in the list, yet it cannot be selected: the theme has no style to write. A
    // style object is set first, so that its absence is not the reason for the refusal.
    if (tag == "emptyObject") {
        QVERIFY(value(3, "content").toMap().isEmpty());
        QObject style;
        themes->setStyleObject(&style);
        QVERIFY(!themes->selectKey(QString()));
        QCOMPARE(themes->selectedKey(), QString());
    }
}

void ThemesTest::baseThemeFillsTheRest()
{
    // The version 2.9 is to come out as 2. QVariant::toInt() would round a double to 3, so the
    // model itself has to cut it.
    write("mine.json", R"({"themeId": "mine", "themeBaseId": "dark", "themeApiVersion": 2.9, "style": {"bg": "#123456"}})");
    KtThemes *themes = make();
    const int r = row("mine.json");
    QCOMPARE(value(r, "error").toInt(), int(KtInfo::THE_NoError));
    QCOMPARE(value(r, "baseID").toString(), QStringLiteral("dark"));
    QCOMPARE(value(r, "apiVersion").toInt(), 2);
    const QVariantMap own = style(r);
    const QVariantMap dark = style(themes->indexOfKey("dark"));
    // The dark theme has all the style members, so a theme based on it ends up with the full set
    // although its file names one.
    QCOMPARE(own.size(), int(styleMembers.size()));
    QCOMPARE(own.value("bg").value<QColor>(), QColor("#123456"));
    for (auto it = dark.cbegin(); it != dark.cend(); ++it) {
        if (it.key() != "bg")
            QCOMPARE(own.value(it.key()), it.value());
    }
    // The base's own header members come along too, where the theme has none.
    QCOMPARE(value(r, "content").toMap().value("author"), QVariant(QStringLiteral("Halvern")));
    // The role tells what the theme's own file says, so it stays empty although the merged content
    // has the base's author.
    QCOMPARE(value(r, "author").toString(), QString());
}

void ThemesTest::aLaterBaseResolves()
{
    // The file names set the order of reading: the child comes before its parent, so its base is
    // unknown when it is read.
    write("a_child.json", R"({"themeId": "child", "themeBaseId": "parent", "style": {"bg": "#010203"}})");
    write("b_parent.json", R"({"themeId": "parent", "themeBaseId": "light", "style": {"accent": "#0000FF"}})");
    KtThemes *themes = make();
    const int child = row("a_child.json");
    // A missing base is a soft fault too: the theme stays listed, and errorInfo names the base it
    // waits for.
    QCOMPARE(value(child, "error").toInt(), int(KtInfo::THE_MissingBaseClass));
    QCOMPARE(value(child, "errorInfo").toString(), QStringLiteral("parent"));
    QCOMPARE(value(row("b_parent.json"), "error").toInt(), int(KtInfo::THE_NoError));

    // Any later load resolves it: here a file the watcher finds.
    QSignalSpy changed(themes, &QAbstractItemModel::dataChanged);
    write("c_other.json", R"({"themeId": "other"})");
    QTRY_COMPARE_WITH_TIMEOUT(value(child, "error").toInt(), int(KtInfo::THE_NoError), 5000);
    // Resolving the child has to be announced for its own row, or a view would go on showing the
    // old error. The first argument of dataChanged is the top left index.
    QVERIFY(std::any_of(changed.cbegin(), changed.cend(),
                        [&](const QList<QVariant> &args) { return args[0].toModelIndex().row() == child; }));
    // Three layers meet here: bg from the child, accent from the parent, and white from the light
    // theme under both. The base's own base counts too.
    const QVariantMap s = style(child);
    QCOMPARE(s.value("bg").value<QColor>(), QColor("#010203"));
    QCOMPARE(s.value("accent").value<QColor>(), QColor("#0000FF"));
    QCOMPARE(s.value("white").value<QColor>(), QColor("#0F172A"));
    QCOMPARE(s.size(), int(styleMembers.size()));
}

// The themes a and b name each other and c names itself. That make() returns at all is the main
// point: following bases without a check for loops would not end.
void ThemesTest::baseLoopEnds()
{
    write("a.json", R"({"themeId": "a", "themeBaseId": "b"})");
    write("b.json", R"({"themeId": "b", "themeBaseId": "a"})");
    write("c.json", R"({"themeId": "c", "themeBaseId": "c"})");
    write("d.json", R"({"themeId": "d"})");
    make();
    for (const char *file : {"a.json", "b.json"}) {
        const int error = value(row(file), "error").toInt();
        // Either error is accepted, since a theme in a loop may be met while its base is still
        // unknown.
        QVERIFY2(error == KtInfo::THE_MissingBaseClass || error == KtInfo::THE_BaseClassLoop, file);
    }
    // A theme outside the loop must not suffer from it.
    QCOMPARE(value(row("d.json"), "error").toInt(), int(KtInfo::THE_NoError));
}

void ThemesTest::deepNesting()
{
    // Builds a text with that many objects in all, the root included, which is why both loops
    // start at 1. nested(3) gives {"themeId": "deep", "style": {"a": {"a": 1}}}.
    const auto nested = [](int objects) {
        QByteArray text = R"({"themeId": "deep", "style": )";
        for (int i = 1; i < objects; ++i)
            text += R"({"a": )";
        text += "1";
        for (int i = 1; i < objects; ++i)
            text += "}";
        return text + "}";
    };
    write("a63.json", nested(63)); // the root and 62 objects inside it
    // One object more than in a63.json and already refused, so the two files pin the limit from
    // both sides.
    write("b64.json", nested(64));
    // The root and 100000 objects inside it, hence the 100001 closing braces below. A reader that
    // went down without a limit could run out of stack.
    QByteArray deep = R"({"style": )";
    for (int i = 0; i < 100000; ++i)
        deep += R"({"a": )";
    write("c_deep.json", deep + "1" + QByteArray(100001, '}'));
    // Opening brackets without an end: neither complete JSON nor an object at the top, so it is
    // expected under another error number than the deep objects.
    write("d_deeper.json", QByteArray(200000, '['));
    // Too deep to read: left out, each logged with where its reading stopped.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Themes: b64.json is left out: it does not read "
                                                                         "as a theme \\(error 101 style\\.a\\.a")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Themes: c_deep.json is left out: .*error 101")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Themes: d_deeper.json is left out: .*error 100")));
    KtThemes *themes = make();
    QCOMPARE(value(row("a63.json"), "error").toInt(), int(KtInfo::THE_NoError));
    QCOMPARE(row("b64.json"), -1);
    QCOMPARE(row("c_deep.json"), -1);
    QCOMPARE(row("d_deeper.json"), -1);
    // The three built-in themes and a63.json.
    QCOMPARE(themes->rowCount(), 4);
}

void ThemesTest::selectWritesTheStyle()
{
    // The member "unknown" has no property on the style object; selecting has to work all the
    // same.
    write("mine.json", R"({"themeId": "mine", "themeBaseId": "dark", "style": {"bg": "#123456", "unknown": 3}})");
    KtThemes *themes = make();
    // Writes a QML object that declares one property per style member. Declared properties are
    // needed, since selecting does not write dynamic ones, as selectRefusals() shows.
    QString qml = QStringLiteral("import QtQuick\nQtObject {\n");
    const QVariantMap dark = style(themes->indexOfKey("dark"));
    for (const QString &name : styleMembers) {
        // The property types follow the values of a built-in theme: booleans to bool, numbers to
        // real and the rest to color. With a wrong type the value read back could differ from the
        // one written.
        const int type = dark.value(name).typeId();
        const char *kind = type == QMetaType::Bool ? "bool" : type == QMetaType::Double ? "real" : "color";
        qml += QStringLiteral("    property %1 %2\n").arg(QLatin1String(kind), name);
    }
    qml += QStringLiteral("}\n");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/Style.qml")));
    std::unique_ptr<QObject> styleObject(component.create());
    QVERIFY2(styleObject, qPrintable(component.errorString()));

    QVERIFY(!themes->selectKey("dark")); // no style object yet
    QCOMPARE(themes->selectedKey(), QString());
    themes->setStyleObject(styleObject.get());
    QVERIFY(themes->selectKey("mine"));
    QCOMPARE(themes->selectedKey(), QStringLiteral("mine"));
    const QVariantMap mine = style(row("mine.json"));
    // Compares with the merged style, so the members that come from the dark base have to be
    // written as well as the theme's own.
    for (const QString &name : styleMembers)
        QVERIFY2(styleObject->property(name.toLatin1()) == mine.value(name), qPrintable(name));
    QCOMPARE(styleObject->property("bg").value<QColor>(), QColor("#123456"));

    // A second selection has to overwrite what the first one wrote.
    QVERIFY(themes->selectKey("light"));
    QCOMPARE(styleObject->property("bg").value<QColor>(), QColor("#FFFFFF"));
    QCOMPARE(styleObject->property("invertedLogo").toBool(), true);
    QCOMPARE(themes->selectedKey(), QStringLiteral("light"));
}

void ThemesTest::selectRefusals()
{
    // A theme that reads well but has no style: listed, yet not to be selected.
    write("plain.json", R"({"themeId": "plain", "author": "me"})");
    KtThemes *themes = make();
    QObject styleObject;
    styleObject.setProperty("bg", QColor(Qt::black));
    themes->setStyleObject(&styleObject);
    QVERIFY(themes->selectKey("classic"));
    QVERIFY(!themes->selectKey("nothing"));
    QVERIFY(!themes->selectKey("plain"));
    QVERIFY(!themes->selectKey("Classic"));
    // Three refusals in a row, for an unknown key, a theme without style and a key in other case,
    // leave the earlier selection as it was.
    QCOMPARE(themes->selectedKey(), QStringLiteral("classic"));
    // Dynamic properties are not the style object's own: nothing is written.
    QCOMPARE(styleObject.property("bg").value<QColor>(), QColor(Qt::black));
    QCOMPARE(themes->indexOfKey("nothing"), -1);
    themes->bgColorChanged(QStringLiteral("#000000"));
}

// Times rise from step to step (10, 40 and 50 seconds after baseTime), because a file whose time
// stands still is not read again.
void ThemesTest::editingTheSelectedFile()
{
    write("mine.json", R"({"themeId": "mine", "style": {"bg": "#000001"}})");
    write("other.json", R"({"themeId": "other", "style": {"bg": "#000002"}})");
    KtThemes *themes = make();
    QObject styleObject;
    themes->setStyleObject(&styleObject);
    QVERIFY(themes->selectKey("mine"));
    // Set up after the selection, so that the count starts with the edits.
    QSignalSpy modified(themes, &KtThemes::currentThemeModified);

    // An edit in place.
    write("mine.json", R"({"themeId": "mine", "style": {"bg": "#000003"}})", baseTime.addSecs(10));
    QTRY_COMPARE_WITH_TIMEOUT(style(row("mine.json")).value("bg").value<QColor>(), QColor("#000003"), 5000);
    QTRY_VERIFY(modified.count() >= 1);

    // Two saves by rename: each ends the old file's watch, and both are seen.
    for (int i = 4; i <= 5; ++i) {
        // Taken anew for each save, because one save may be announced more than once: the check
        // asks for more than before, not for an exact number.
        const int before = int(modified.count());
        saveByRename("mine.json", QStringLiteral(R"({"themeId": "mine", "style": {"bg": "#00000%1"}})").arg(i).toUtf8(),
                     baseTime.addSecs(10 * i));
        QTRY_COMPARE_WITH_TIMEOUT(style(row("mine.json")).value("bg").value<QColor>(),
                                  QColor(QStringLiteral("#00000%1").arg(i)), 5000);
        QTRY_VERIFY(modified.count() > before);
    }

    // Another theme's edit is no change of the current one.
    QTest::qWait(200);
    const int before = int(modified.count());
    write("other.json", R"({"themeId": "other", "style": {"bg": "#000009"}})", baseTime.addSecs(100));
    QTRY_COMPARE_WITH_TIMEOUT(style(row("other.json")).value("bg").value<QColor>(), QColor("#000009"), 5000);
    // A signal that must not come can only be waited for, so this gives it time to show up before
    // the count is compared.
    QTest::qWait(200);
    QCOMPARE(int(modified.count()), before);

    // Deleting it removes its row, without a word.
    QVERIFY(QFile::remove(folder() + "/mine.json"));
    // Five rows less one. The other user theme and the built-in ones stay.
    QTRY_COMPARE_WITH_TIMEOUT(themes->rowCount(), 4, 5000);
    QCOMPARE(row("mine.json"), -1);
    QTest::qWait(200);
    QCOMPARE(int(modified.count()), before);
    // The selected key outlives its row. A file of that key that comes back can be selected again
    // by it.
    QCOMPARE(themes->selectedKey(), QStringLiteral("mine"));
}

void ThemesTest::unchangedTimeReloadsNothing()
{
    write("mine.json", R"({"themeId": "mine", "style": {"bg": "#000001"}})");
    KtThemes *themes = make();
    QSignalSpy changed(themes, &QAbstractItemModel::dataChanged);
    // The new text has the same length and the same time as the old one; just the colour differs,
    // so nothing but the bytes tells of the edit.
    write("mine.json", R"({"themeId": "mine", "style": {"bg": "#0000FF"}})", baseTime);
    QTest::qWait(500);
    // Calls the slots directly as well, so the result does not hang on whether the watcher
    // reported anything during the wait.
    themes->onFileChanged(folder() + "/mine.json");
    themes->onDirectoryChanged(folder());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(style(row("mine.json")).value("bg").value<QColor>(), QColor("#000001"));
}

void ThemesTest::addedFileIsListed()
{
    KtThemes *themes = make();
    QSignalSpy inserted(themes, &QAbstractItemModel::rowsInserted);
    // A repeated key is handled for a file found later just as for one found at the start.
    write("a.json", R"({"themeId": "dark"})");
    QTRY_COMPARE_WITH_TIMEOUT(themes->rowCount(), 4, 5000);
    QCOMPARE(value(3, "key").toString(), QStringLiteral("Wrong ID: 1"));
    QCOMPARE(value(3, "error").toInt(), int(KtInfo::THE_DuplicateThemeID));
    write("b.json", R"({"themeId": "mine"})");
    QTRY_COMPARE_WITH_TIMEOUT(themes->rowCount(), 5, 5000);
    QCOMPARE(value(row("b.json"), "key").toString(), QStringLiteral("mine"));
    // Edited so that its key repeats another's: it gets a free key again.
    write("b.json", R"({"themeId": "light"})", baseTime.addSecs(5));
    // The number is 2 because a.json still holds "Wrong ID: 1".
    QTRY_COMPARE_WITH_TIMEOUT(value(row("b.json"), "key").toString(), QStringLiteral("Wrong ID: 2"), 5000);
    // The built-in theme keeps its key and its row when a user file lays claim to the key.
    QCOMPARE(themes->indexOfKey("light"), 2);
    // New files come in as inserted rows and not by a reset of the model, so views keep their
    // place.
    QVERIFY(inserted.count() >= 2);
}

void ThemesTest::unreadableFileIsLeftOutUntilMended()
{
    // Has to stand before make(), which reads and logs the broken file.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Themes: broken.json is left out")));
    write("broken.json", R"({"themeId": "broken",)");
    KtThemes *themes = make();
    QCOMPARE(themes->rowCount(), 3);
    QCOMPARE(themes->indexOfKey(QStringLiteral("broken")), -1);
    QObject style;
    themes->setStyleObject(&style);
    QVERIFY(!themes->selectKey(QStringLiteral("broken")));
    // A file that does not read gets no made-up key either; those are for files that read but
    // repeat a key.
    QVERIFY(!themes->selectKey(QStringLiteral("Wrong ID: 1")));
    // Mended, it shows.
    write("broken.json", R"({"themeId": "broken", "style": {"bg": "#102030"}})", baseTime.addSecs(5));
    QTRY_COMPARE_WITH_TIMEOUT(themes->indexOfKey(QStringLiteral("broken")), 3, 5000);
    // Broken again by an edit, it goes; a second broken file never shows.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Themes: broken.json is left out")));
    // Both messages are announced before the files are written, since the watcher can have them
    // read as soon as the wait below runs the event loop.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Themes: other.json is left out")));
    write("other.json", "[1,");
    write("broken.json", "{", baseTime.addSecs(10));
    // A listed theme whose file stops reading loses its row instead of staying with its old
    // content.
    QTRY_COMPARE_WITH_TIMEOUT(themes->rowCount(), 3, 5000);
    // Whether or not the watcher has told of the new file yet: it is read (and logged) once.
    themes->onDirectoryChanged(folder());
    themes->onDirectoryChanged(folder());
    QCOMPARE(themes->rowCount(), 3);
    for (int r = 0; r < themes->rowCount(); ++r)
        QVERIFY(!value(r, "key").toString().startsWith(QLatin1String("Wrong ID")));
}

void ThemesTest::windowFollowsTheDroppedFile()
{
    write("mine.json", R"({"themeId": "mine", "themeBaseId": "dark", "style": {"bg": "#2050E0"}})");
    KtThemes *themes = make();
    // Called by hand so that the import of com.halvern.kettara in the QML below finds its types.
    qml_register_types_com_halvern_kettara();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The colours of the window are bound to the style object, so writing the style is enough to
    // repaint it. The handler selects the current key again on each notice, which brings the
    // changed file's values into colors.
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import com.halvern.kettara
        Window {
            id: window
            width: 160; height: 120; visible: true
            QtObject {
                id: colors
                property color bg
                property color accent
            }
            color: colors.bg
            Rectangle { x: 40; y: 30; width: 80; height: 60; color: colors.accent }
            Component.onCompleted: {
                KtThemes.setStyleObject(colors)
                KtThemes.selectKey("mine")
            }
            Connections {
                target: KtThemes
                function onCurrentThemeModified() { KtThemes.selectKey(KtThemes.selectedKey()) }
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/ThemeWindow.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The selection was made in QML and is read here from the C++ pointer: both have to be the
    // same model.
    QCOMPARE(themes->selectedKey(), QStringLiteral("mine"));

    QImage image;
    // The pixel (5, 5) lies outside the rectangle and shows bg. The image is assigned inside the
    // condition, so the check below looks at the very picture that passed.
    QTRY_COMPARE_WITH_TIMEOUT((image = window->grabWindow()).pixelColor(5, 5), QColor("#2050E0"), 5000);
    ktest::saveScreenshot(image, "theme-before");
    // The middle of the rectangle, with the accent that the file does not name and the dark base
    // supplies.
    QCOMPARE(image.pixelColor(80, 60), QColor("#DE6F00"));

    // A new version of the file dropped over the old one.
    saveByRename("mine.json", R"({"themeId": "mine", "themeBaseId": "light", "style": {"bg": "#20A040", "accent": "#E02050"}})",
                 baseTime.addSecs(60));
    QTRY_COMPARE_WITH_TIMEOUT((image = window->grabWindow()).pixelColor(5, 5), QColor("#20A040"), 5000);
    QVERIFY(!ktest::saveScreenshot(image, "theme-after").isEmpty());
    // The new file names its own accent, which now has to win over the one of its base.
    QCOMPARE(image.pixelColor(80, 60), QColor("#E02050"));
}

void ThemesTest::eventsForEveryThemeAndForOne()
{
    KtThemes *themes = make();
    QCOMPARE(value(1, "eventInfo").toMap(), QVariantMap());
    QSignalSpy changed(themes, &QAbstractItemModel::dataChanged);
    // "menu" for every theme, then for dark; "logo" for dark with nothing before it; "a"+"bc" and
    // "ab"+"c" join to one image id.
    themes->onEventsFetched(KtInfo::EC_NO_ERROR,
                            {{"Winter", "Snow",
                              {element("menu", "", 1, 2), element("menu", "dark", 5, 3), element("logo", "dark", 7, 4),
                               element("a", "bc", 0, 5), element("ab", "c", 0, 6)}}});
    // One event touches the three themes, with one change for each row.
    QCOMPARE(changed.count(), 3);
    for (int r = 0; r < 3; ++r) {
        const QVariantMap info = value(r, "eventInfo").toMap();
        QCOMPARE(info.value("name"), QVariant("Winter"));
        QCOMPARE(info.value("description"), QVariant("Snow"));
        // The element made for dark takes the place of the general one with the same qmlId, with
        // its own image and margins; the other themes keep the general one. "logo" is missing
        // everywhere, as no general element came before it.
        if (value(r, "key") == QVariant("dark"))
            QCOMPARE(elementTexts(info), QStringList{"menu:image://events/menudark:5"});
        else
            QCOMPARE(elementTexts(info), QStringList{"menu:image://events/menu:1"});
    }
    const QVariantMap dark = value(1, "eventInfo").toMap().value("elements").toList().value(0).toMap();
    QCOMPARE(dark.value("marginRight"), QVariant(6));
    QCOMPARE(dark.value("marginTop"), QVariant(7));
    QCOMPARE(dark.value("marginBottom"), QVariant(8));
    QCOMPARE(dark.value("rotation"), QVariant(50));
    // The four margins, the rotation, the qmlId and the image path, and nothing else.
    QCOMPARE(dark.size(), 7);
    QCOMPARE(themes->eventImage("menu").width(), 2);
    QCOMPARE(themes->eventImage("menudark").width(), 3);
    QCOMPARE(themes->eventImage("logodark").width(), 4); // in no list, still served
    QCOMPARE(themes->eventImage("abc").width(), 6); // the later of the two
    // The image was stored under "logodark" alone; an element for one theme does not serve the
    // plain id.
    QVERIFY(themes->eventImage("logo").isNull());
}

void ThemesTest::eventsOfSeveralEvents()
{
    write("mine.json", R"({"themeId": "mine", "themeBaseId": "dark"})");
    KtThemes *themes = make();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nQtObject { property color bg }", QUrl(QStringLiteral("qrc:/Style.qml")));
    std::unique_ptr<QObject> styleObject(component.create());
    QVERIFY(styleObject);
    // A selection is needed here because currentThemeModified tells of the selected theme alone.
    themes->setStyleObject(styleObject.get());
    QVERIFY(themes->selectKey("mine"));
    QSignalSpy modified(themes, &KtThemes::currentThemeModified);
    themes->onEventsFetched(KtInfo::EC_NO_ERROR, {{"First", "one", {element("menu", "", 1)}},
                                                  {"Second", "two", {element("logo", "mine", 2), element("logo", "", 3)}}});
    QCOMPARE(modified.count(), 2); // one row change of the selected theme per event
    const int mine = themes->indexOfKey("mine");
    for (int r = 0; r < themes->rowCount(); ++r) {
        // The name and description are those of the last event, while the elements of both events
        // add up in the order they came.
        const QVariantMap info = value(r, "eventInfo").toMap();
        QCOMPARE(info.value("name"), QVariant("Second"));
        QCOMPARE(info.value("description"), QVariant("two"));
        // The element for "mine" came before any "logo" for every theme: it replaces nothing.
        QCOMPARE(elementTexts(info), (QStringList{"menu:image://events/menu:1", "logo:image://events/logo:3"}));
    }
    QVERIFY(mine >= 0);

    // The next list names other elements: the images of the old ones go.
    themes->onEventsFetched(KtInfo::EC_NO_ERROR, {{"Third", "", {element("menu", "", 4, 9)}}});
    // A new list replaces the old one as a whole: the same id now gives the new image of width 9.
    QCOMPARE(themes->eventImage("menu").width(), 9);
    QVERIFY(themes->eventImage("logo").isNull());
    QVERIFY(themes->eventImage("logomine").isNull());
    QCOMPARE(elementTexts(value(mine, "eventInfo").toMap()), QStringList{"menu:image://events/menu:4"});
}

void ThemesTest::failedEventFetchChangesNothing_data()
{
    // Plain numbers in the table, cast to the status type in the test itself.
    QTest::addColumn<int>("status");
    QTest::newRow("no service") << 0x9789;
    QTest::newRow("bad reply") << 0x6602;
    QTest::newRow("timed out") << 0x6401;
}

void ThemesTest::failedEventFetchChangesNothing()
{
    QFETCH(int, status);
    KtThemes *themes = make();
    // A good fetch first, so that there is something a failed one could spoil.
    themes->onEventsFetched(KtInfo::EC_NO_ERROR, {{"Winter", "Snow", {element("menu", "", 1, 2)}}});
    const QVariantMap before = value(0, "eventInfo").toMap();
    QSignalSpy changed(themes, &QAbstractItemModel::dataChanged);
    // The failed call carries a complete list on purpose: the status alone has to decide, and
    // neither the list nor its image may get in.
    themes->onEventsFetched(KtInfo::ErrorCodeE(status), {{"Summer", "Sun", {element("sun", "", 2, 5)}}});
    QCOMPARE(changed.count(), 0);
    QCOMPARE(value(0, "eventInfo").toMap(), before);
    QCOMPARE(themes->eventImage("menu").width(), 2);
    QVERIFY(themes->eventImage("sun").isNull());
}

void ThemesTest::emptyEventListEmptiesQuietly()
{
    KtThemes *themes = make();
    themes->onEventsFetched(KtInfo::EC_NO_ERROR, {{"Winter", "Snow", {element("menu", "", 1, 2)}}});
    QVERIFY(!value(2, "eventInfo").toMap().isEmpty());
    // Attached after the first fetch, whose own changes are not to be counted.
    QSignalSpy changed(themes, &QAbstractItemModel::dataChanged);
    themes->onEventsFetched(KtInfo::EC_NO_ERROR, {});
    // Changes are announced event by event, so a list without events clears the infos and images
    // without a signal.
    QCOMPARE(changed.count(), 0);
    for (int r = 0; r < themes->rowCount(); ++r)
        QCOMPARE(value(r, "eventInfo").toMap(), QVariantMap());
    QVERIFY(themes->eventImage("menu").isNull());
}

// Makes the application object before the tests run. The fixture needs its event loop for the
// watcher, and windowFollowsTheDroppedFile() needs it to be a GUI application.
QTEST_MAIN(ThemesTest)
#include "Themes_test.moc"
