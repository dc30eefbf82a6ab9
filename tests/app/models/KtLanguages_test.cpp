// The language list: built-in and user translations, the system's language, the stored choice,
// the watched user folder and the texts QML shows.

#include "models/KtLanguages.h"
#include "services/KtSettings.h"
#include "services/SettingsTesting.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

const char *const kSource = "safe by default";

QString shown()
{
    return QCoreApplication::translate("QObject", kSource);
}

QString builtIn(const QString &code)
{
    return QStringLiteral(":/Translations/Kettara_%1.qm").arg(code);
}

// The built-in translations of the message.
QString builtInText(const QString &code)
{
    static const QHash<QString, QString> texts{
        {"de", QStringLiteral("standardmäßig sicher")},
        {"en", QStringLiteral("safe by default")},
        {"fr", QStringLiteral("sûr par défaut")},
        {"zh", QStringLiteral("默认安全")},
        {"sl", QStringLiteral("privzeto varno")},
    };
    return texts.value(code);
}

// Compiles a translation of the message with lrelease, as the build does (unfinished messages left
// out): an unfinished one makes a file that loads as an empty translation.
void makeQm(const QString &path, const QString &text, bool finished = true)
{
    QTemporaryDir work;
    const QString ts = work.filePath(QStringLiteral("fixture.ts"));
    QFile file(ts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
                              "<context><name>QObject</name><message><source>%1</source>"
                              "<translation%2>%3</translation></message></context></TS>\n")
                   .arg(QLatin1String(kSource), finished ? QString() : QStringLiteral(" type=\"unfinished\""), text)
                   .toUtf8());
    file.close();
    const QString qm = work.filePath(QStringLiteral("fixture.qm"));
    QCOMPARE(QProcess::execute(QStringLiteral(KETTARA_LRELEASE), {QStringLiteral("-silent"), QStringLiteral("-nounfinished"), ts, QStringLiteral("-qm"), qm}), 0);
    QFile::remove(path);
    QVERIFY(QFile::copy(qm, path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
}

void setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

QDateTime modified(const QString &path)
{
    return QFileInfo(path).lastModified();
}

int rowOf(const KtLanguages &languages, const QString &path)
{
    return languages.indexOf(QStringLiteral("path"), path);
}

int rowOfCode(const KtLanguages &languages, const QString &code)
{
    return languages.indexOf(QStringLiteral("locale"), code);
}

// Data and config folders of the test's own.
struct Folders {
    Folders()
    {
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(KtLanguages::userFolder()));
    }
    QString user(const QString &name) const { return KtLanguages::userFolder() + QLatin1Char('/') + name; }
    QTemporaryDir data;
    settingstest::ConfigFolder config;
};

} // namespace

class KtLanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { settingstest::setProgramNames(); }

    void builtInLanguages();
    void systemLanguage_data();
    void systemLanguage();
    void userFilesAtStart();
    void watchedFolder();
    void qmlTextsTranslatedAgain();
    void instancesKeepTheirTranslations();
    void fileThatNoLongerLoads();
    void changedFileUnderTheTranslator();
    void dumpedList();
};

// The eight built-in translations, their names and markers, and the roles QML reads.
void KtLanguagesTest::builtInLanguages()
{
    Folders folders;
    KtLanguages languages(nullptr, nullptr);
    QAbstractItemModelTester tester(&languages, QAbstractItemModelTester::FailureReportingMode::QtTest);

    const QStringList codes{"de", "en", "es", "fr", "hr", "it", "sl", "zh"};
    const QStringList machineTranslated{"es", "fr", "hr", "it"};
    QCOMPARE(languages.rowCount(), int(codes.size()));
    QCOMPARE(languages.columnCount(), 1);
    for (const QString &code : codes) {
        const int row = rowOf(languages, builtIn(code));
        QVERIFY2(row >= 0, qPrintable(code));
        QCOMPARE(languages.dataFromRow(row, "locale").toString(), code);
        QCOMPARE(languages.dataFromRow(row, "name").toString(), QLocale(code).nativeLanguageName());
        QCOMPARE(languages.dataFromRow(row, "autoTranslated"), QVariant(machineTranslated.contains(code)));
    }
    QCOMPARE(languages.dataFromRow(rowOf(languages, builtIn("de")), "name").toString(), QStringLiteral("Deutsch"));

    const QModelIndex first = languages.index(0, 0);
    QCOMPARE(languages.data(first, KtLanguages::AutoTranslatedRole).typeId(), QMetaType::Bool);
    QCOMPARE(languages.data(first, KtLanguages::PathRole).typeId(), QMetaType::QString);
    QVERIFY(!languages.data(first).isValid());
    QVERIFY(!languages.data(first, KtLanguages::AutoTranslatedRole + 1).isValid());
    QVERIFY(!languages.data(first, Qt::DisplayRole).isValid());
    QVERIFY(!languages.data(QModelIndex(), KtLanguages::NameRole).isValid());
    QVERIFY(!languages.dataFromRow(8, "name").isValid());
    QCOMPARE(languages.roleForName("autoTranslated"), 260);
    QCOMPARE(languages.roleNames().value(257), QByteArray("name"));
    QCOMPARE(languages.roleNames().value(258), QByteArray("locale"));
    QCOMPARE(languages.roleNames().value(259), QByteArray("path"));

    // Without a settings store nothing is chosen, so nothing is translated.
    QCOMPARE(languages.selectedLanguage(), QString());
    QCOMPARE(shown(), QString::fromLatin1(kSource));
}

void KtLanguagesTest::systemLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("code");

    QTest::newRow("German system") << "de_DE.UTF-8" << "" << "de";
    QTest::newRow("Austrian German") << "de_AT.UTF-8" << "" << "de";
    QTest::newRow("Chinese system") << "zh_CN.UTF-8" << "" << "zh";
    QTest::newRow("Slovenian system") << "sl_SI.UTF-8" << "" << "sl";
    QTest::newRow("no translation: English") << "ja_JP.UTF-8" << "" << "en";
    QTest::newRow("C locale: English") << "C" << "" << "en";
    QTest::newRow("stored default") << "de_DE.UTF-8" << "default" << "de";
    QTest::newRow("stored choice") << "de_DE.UTF-8" << builtIn("fr") << "fr";
    QTest::newRow("stored choice not listed") << "de_DE.UTF-8" << "/nowhere/Kettara_de.qm" << "";
}

// Each case in a process of its own, whose LANG gives the system's language.
void KtLanguagesTest::systemLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, stored);
    QFETCH(QString, code);

    if (qEnvironmentVariableIsSet("KETTARA_LANGUAGES_CASE")) {
        Folders folders;
        KtSettings settings;
        if (!stored.isEmpty())
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.selectedLanguage"), stored));
        KtLanguages languages(nullptr, &settings);
        QCOMPARE(languages.selectedLanguage(), code.isEmpty() ? QString() : builtIn(code));
        QCOMPARE(shown(), code.isEmpty() ? QString::fromLatin1(kSource) : builtInText(code));
        return;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANGUAGE"))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("KETTARA_LANGUAGES_CASE"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("systemLanguage:") + QString::fromUtf8(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    QVERIFY2(output.contains(" 0 failed"), output.constData());
}

// A user file of a listed language takes that language's row; files that are no translations are
// left out.
void KtLanguagesTest::userFilesAtStart()
{
    Folders folders;
    makeQm(folders.user("Mine_de.qm"), QStringLiteral("meine Sicherheit"));
    makeQm(folders.user("Extra_pt_BR.qm"), QStringLiteral("seguro por padrão"));
    makeQm(folders.user("Mine.qm"), QStringLiteral("no code"));
    makeQm(folders.user("Empty_fr.qm"), QStringLiteral("vide"), false);
    QFile broken(folders.user("Broken_it.qm"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();

    KtLanguages languages(nullptr, nullptr);
    QAbstractItemModelTester tester(&languages, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(languages.rowCount(), 9);
    QCOMPARE(rowOf(languages, builtIn("de")), -1);
    const int german = rowOf(languages, folders.user("Mine_de.qm"));
    QVERIFY(german >= 0);
    QCOMPARE(languages.dataFromRow(german, "name").toString(), QStringLiteral("Deutsch"));
    QCOMPARE(languages.dataFromRow(german, "autoTranslated"), QVariant(false));
    const int portuguese = rowOf(languages, folders.user("Extra_pt_BR.qm"));
    QVERIFY(portuguese >= 0);
    QCOMPARE(languages.dataFromRow(portuguese, "locale").toString(), QStringLiteral("pt"));
    QCOMPARE(languages.dataFromRow(portuguese, "autoTranslated"), QVariant(true));
    QVERIFY(rowOf(languages, builtIn("fr")) >= 0);
    QVERIFY(rowOf(languages, builtIn("it")) >= 0);

    languages.selectLanguage(folders.user("Mine_de.qm"));
    QCOMPARE(shown(), QStringLiteral("meine Sicherheit"));

    // Deleting the user's German takes the German row away: the built-in one is back only at the
    // next start. What is installed and chosen stays.
    QVERIFY(QFile::remove(folders.user("Mine_de.qm")));
    QTRY_COMPARE(languages.rowCount(), 8);
    QCOMPARE(rowOfCode(languages, "de"), -1);
    QCOMPARE(languages.selectedLanguage(), folders.user("Mine_de.qm"));
    QCOMPARE(shown(), QStringLiteral("meine Sicherheit"));
    KtLanguages next(nullptr, nullptr);
    QVERIFY(rowOf(next, builtIn("de")) >= 0);
}

// Files dropped in, replaced (in place and by a rename), touched and deleted while the list runs.
void KtLanguagesTest::watchedFolder()
{
    Folders folders;
    QQmlEngine engine;
    KtLanguages languages(&engine, nullptr);
    QAbstractItemModelTester tester(&languages, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&languages, &KtLanguages::languageChanged);
    languages.selectLanguage(builtIn("de"));
    QCOMPARE(changed.count(), 1);

    // A new language is listed, not applied.
    makeQm(folders.user("Extra_pt.qm"), QStringLiteral("seguro por padrão"));
    QTRY_COMPARE(languages.rowCount(), 9);
    QCOMPARE(languages.dataFromRow(rowOf(languages, folders.user("Extra_pt.qm")), "autoTranslated"), QVariant(true));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shown(), builtInText("de"));

    // One of a listed language takes its row and is applied at once; the choice stays.
    const QString italian = folders.user("Mine_it.qm");
    makeQm(italian, QStringLiteral("sicuro il mio"));
    QTRY_COMPARE(shown(), QStringLiteral("sicuro il mio"));
    QCOMPARE(languages.rowCount(), 9);
    QCOMPARE(rowOf(languages, builtIn("it")), -1);
    QVERIFY(rowOf(languages, italian) >= 0);
    QCOMPARE(languages.selectedLanguage(), builtIn("de"));
    QCOMPARE(changed.count(), 2);

    // Rewritten in place with a new time: read and applied again.
    const QDateTime start = modified(italian);
    makeQm(italian, QStringLiteral("sicuro due"));
    setModified(italian, start.addSecs(60));
    QTRY_COMPARE(shown(), QStringLiteral("sicuro due"));
    const int afterRewrite = changed.count();

    // Touched with the same time: nothing happens. A later drop-in shows the notice was handled.
    setModified(italian, start.addSecs(60));
    makeQm(folders.user("Extra_nl.qm"), QStringLiteral("standaard veilig"));
    QTRY_COMPARE(languages.rowCount(), 10);
    QCOMPARE(changed.count(), afterRewrite);

    // Replaced by a rename (the watch on the old file ends with it), then rewritten in place: both
    // are seen, so the file is watched again after each read.
    const QString staged = folders.data.filePath(QStringLiteral("staged.qm"));
    makeQm(staged, QStringLiteral("sicuro tre"));
    setModified(staged, start.addSecs(120));
    QVERIFY(::rename(QFile::encodeName(staged).constData(), QFile::encodeName(italian).constData()) == 0);
    QTRY_COMPARE(shown(), QStringLiteral("sicuro tre"));
    makeQm(italian, QStringLiteral("sicuro quattro"));
    setModified(italian, start.addSecs(180));
    QTRY_COMPARE(shown(), QStringLiteral("sicuro quattro"));
    QCOMPARE(languages.dataFromRow(rowOf(languages, italian), "locale").toString(), QStringLiteral("it"));

    // Deleted: the rows go, the built-in Italian does not come back in this run.
    QVERIFY(QFile::remove(italian));
    QVERIFY(QFile::remove(folders.user("Extra_pt.qm")));
    QTRY_COMPARE(languages.rowCount(), 8);
    QCOMPARE(rowOfCode(languages, "it"), -1);
    QCOMPARE(rowOfCode(languages, "pt"), -1);
    QVERIFY(rowOfCode(languages, "nl") >= 0);
    QCOMPARE(languages.selectedLanguage(), builtIn("de"));
}

// A QML text follows the chosen translation; choosing the chosen one again or an unknown path
// changes nothing.
void KtLanguagesTest::qmlTextsTranslatedAgain()
{
    Folders folders;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { property string text: qsTranslate(\"QObject\", \"safe by default\") }",
                      QUrl(QStringLiteral("qrc:/Tagline.qml")));
    std::unique_ptr<QObject> tagline(component.create());
    QVERIFY2(tagline, qPrintable(component.errorString()));
    QCOMPARE(tagline->property("text").toString(), QString::fromLatin1(kSource));

    KtLanguages languages(&engine, nullptr);
    QSignalSpy changed(&languages, &KtLanguages::languageChanged);
    QCOMPARE(QQmlEngine::objectOwnership(&languages), QQmlEngine::CppOwnership);
    languages.selectLanguage(builtIn("zh"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tagline->property("text").toString(), builtInText("zh"));

    languages.selectLanguage(builtIn("zh"));
    languages.selectLanguage(QStringLiteral("/nowhere/Kettara_fr.qm"));
    languages.selectLanguage(QStringLiteral("Kettara_fr.qm"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(languages.selectedLanguage(), builtIn("zh"));

    languages.selectLanguage(builtIn("de"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(tagline->property("text").toString(), builtInText("de"));
}

// Start-up's instance has no engine: it installs without a signal, and its translation stays under
// the one installed later by the second instance.
void KtLanguagesTest::instancesKeepTheirTranslations()
{
    Folders folders;
    KtSettings settings;
    QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.selectedLanguage"), builtIn("sl")));
    auto first = std::make_unique<KtLanguages>(nullptr, &settings);
    QSignalSpy firstChanged(first.get(), &KtLanguages::languageChanged);
    QCOMPARE(first->selectedLanguage(), builtIn("sl"));
    QCOMPARE(shown(), builtInText("sl"));
    first->selectLanguage(builtIn("de"));
    QCOMPARE(shown(), builtInText("de"));
    QCOMPARE(firstChanged.count(), 0);

    QQmlEngine engine;
    auto second = std::make_unique<KtLanguages>(&engine, &settings);
    QCOMPARE(second->selectedLanguage(), builtIn("sl"));
    QCOMPARE(shown(), builtInText("sl"));
    second.reset();
    QCOMPARE(shown(), builtInText("de"));
    first.reset();
    QCOMPARE(shown(), QString::fromLatin1(kSource));
}

// A listed file that no longer loads when it is chosen: the previous translation is gone, none
// takes its place, and the choice names the new file.
void KtLanguagesTest::fileThatNoLongerLoads()
{
    Folders folders;
    makeQm(folders.user("Mine_de.qm"), QStringLiteral("meine Sicherheit"));
    QQmlEngine engine;
    KtLanguages languages(&engine, nullptr);
    QSignalSpy changed(&languages, &KtLanguages::languageChanged);
    languages.selectLanguage(builtIn("fr"));
    QCOMPARE(shown(), builtInText("fr"));

    // Spoilt before the watcher's notice arrives.
    QFile file(folders.user("Mine_de.qm"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("spoilt");
    file.close();
    languages.selectLanguage(folders.user("Mine_de.qm"));
    QCOMPARE(languages.selectedLanguage(), folders.user("Mine_de.qm"));
    QCOMPARE(shown(), QString::fromLatin1(kSource));
    QCOMPARE(changed.count(), 1);

    // The notice then leaves the row as it was.
    makeQm(folders.user("Extra_nl.qm"), QStringLiteral("standaard veilig"));
    QTRY_COMPARE(languages.rowCount(), 9);
    QVERIFY(rowOf(languages, folders.user("Mine_de.qm")) >= 0);
}

// The installed translation reads its own copy of the file: cutting the file short on disk neither
// changes nor breaks what is shown, and the row stays.
void KtLanguagesTest::changedFileUnderTheTranslator()
{
    Folders folders;
    const QString path = folders.user("Mine_de.qm");
    makeQm(path, QStringLiteral("meine Sicherheit"));
    KtLanguages languages(nullptr, nullptr);
    languages.selectLanguage(path);
    QCOMPARE(shown(), QStringLiteral("meine Sicherheit"));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(0));
    file.close();
    QCOMPARE(shown(), QStringLiteral("meine Sicherheit"));
    makeQm(folders.user("Extra_nl.qm"), QStringLiteral("standaard veilig"));
    QTRY_COMPARE(languages.rowCount(), 9);
    QCOMPARE(shown(), QStringLiteral("meine Sicherheit"));
    QVERIFY(rowOf(languages, path) >= 0);
}

namespace {
QStringList debugLines;
void keepDebugLine(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg)
        debugLines.append(text);
}
} // namespace

void KtLanguagesTest::dumpedList()
{
    Folders folders;
    KtLanguages languages(nullptr, nullptr);
    debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    languages.dumpLanugages();
    qInstallMessageHandler(previous);
    QCOMPARE(debugLines.size(), 9);
    QCOMPARE(debugLines.first(), QStringLiteral("Languages:"));
    const int german = rowOf(languages, builtIn("de"));
    QCOMPARE(debugLines.at(german + 1), QStringLiteral("Name: Deutsch Locale: de Path: :/Translations/Kettara_de.qm"));
}

QTEST_MAIN(KtLanguagesTest)
#include "KtLanguages_test.moc"
