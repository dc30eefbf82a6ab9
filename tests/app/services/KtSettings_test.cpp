/*
 * Exercises the settings store through its public calls and through the JSON text it leaves on
 * disk. A test makes its temporary config folder before its first store. Many tests then end that
 * store in an inner block and open a second one, so that what reached the file is judged apart
 * from what the first object remembered. Functions ending in _data supply the rows for the test of
 * the same name. The program has two roles: normally it runs the tests, but with one environment
 * variable set it becomes an endless writer, which the crash test starts and kills.
 */
#include "services/KtSettings.h"
#include "services/SettingsTesting.h"
#include "services/SettingsJsonFormat.h"
#include "types/SettingsKeyParts.h"

#include "support/ProgramTesting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <QUrl>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <sys/stat.h>

using settingstest::ConfigFolder;

namespace {

// Gives the permission bits of a path, or -1 when stat fails. No masked mode can be negative, so a
// missing file fails the comparison in fileModes instead of matching by accident.
int mode(const QString &path)
{
    struct stat st {};
    // stat wants bytes in the file system's encoding. The temporary array from encodeName lives
    // until the end of this whole condition, so the pointer stays valid for the call.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // st_mode also carries the file type: a regular file with mode 0600 reads as 0100600, and the
    // mask leaves 0600.
    return int(st.st_mode & 0777);
}

// The child of the crash test: writes without end until it is killed.
int runWriter()
{
    KtSettings settings;
    // The file keeps changing but stops growing: i % 50 reuses fifty entries, while the letter
    // cycles through 26. At i = 3 entry3 gets 200 times "d", and at i = 53 it is overwritten with
    // "b", since 53 % 26 is 1.
    for (quint64 i = 0;; ++i) {
        settings.writeSetting(QStringLiteral("programSettings.counter"), i);
        settings.writeSetting(QStringLiteral("AppSettings.entry%1").arg(i % 50), QString(200, QChar(char16_t(u'a' + i % 26))));
        // This loop never returns to an event loop, so work queued for one, such as a delayed
        // save, gets its chance to run only here.
        QCoreApplication::processEvents();
    }
}

// The cached copy of a bounded setting as a number; invalid for a setting without one.
QVariant cachedValue(const KtSettings &settings, const QString &key)
{
    // Everything is widened to double so that signed and unsigned getters fit one table; the
    // largest bound among the test rows, 2592000, is exact in a double. The lambdas hold a
    // reference to settings and are called only before this function returns.
    const std::pair<const char *, std::function<double()>> accessors[] = {
        {"programSettings.confirmationsForConfirmed", [&] { return double(settings.confirmationsForConfirmed()); }},
        {"programSettings.transactionsCacheSecs", [&] { return double(settings.transactionsCacheSecs()); }},
        {"programSettings.transactionsUpdateInterval", [&] { return double(settings.transactionsUpdateInterval()); }},
        {"programSettings.fiatUpdateInterval", [&] { return double(settings.fiatUpdateInterval()); }},
        {"programSettings.feeUpdateInterval", [&] { return double(settings.feeUpdateInterval()); }},
        {"programSettings.blockChainRejectedTime", [&] { return double(settings.blockChainRejectedTime()); }},
        {"programSettings.inactivityTimeoutMinutes", [&] { return double(settings.inactivityTimeoutMinutes()); }},
    };
    // Unlike the store's lookup, this comparison minds case. A key in boundedSettings_data has to
    // be spelled as in the table, or the cache check is skipped for its row.
    for (const auto &[name, read] : accessors)
        if (key == QLatin1String(name))
            return read();
    // The two ratio settings of boundedSettings_data end here; the invalid result tells the caller
    // to check the stored value alone.
    return {};
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. The object has no fields, so
// what passes from one test to the next is process-wide: the lists behind
// settingsjson::keptAside() and leftOut(), and the default locale. Tests that look at those lists
// allow for entries left by earlier ones.
class KtSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. The child writer never gets here, which is
    // why main makes the same setProgramNames call for it.
    void initTestCase()
    {
        settingstest::setProgramNames();
        qRegisterMetaType<QVariant>();
    }

    // The exact C++ type of each value matters as much as its content, because typesReadBack
    // compares meta types: 1.25f must stay a float, and a hash must not return as a map. Keep the
    // suffixes and casts when editing rows.
    void typesReadBack_data()
    {
        QTest::addColumn<QVariant>("value");
        // An invalid variant has no type at all, while the null row below is a valid variant
        // holding nullptr. They take different branches in typesReadBack.
        QTest::newRow("invalid") << QVariant();
        QTest::newRow("null") << QVariant::fromValue(nullptr);
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("int") << QVariant(-7);
        QTest::newRow("uint") << QVariant(4000000000u);
        // This is -(2^53 + 1), which a double cannot hold: a trip through a double would come back
        // as -9007199254740992.
        QTest::newRow("int64 above 2^53") << QVariant(qlonglong(-9007199254740993LL));
        QTest::newRow("uint64 max") << QVariant(qulonglong(18446744073709551615ULL));
        QTest::newRow("double") << QVariant(0.1);
        QTest::newRow("double inf") << QVariant(-std::numeric_limits<double>::infinity());
        QTest::newRow("float") << QVariant(1.25f);
        // The explicit length of 7 carries the text past its NUL. The bytes are a, NUL, b, the two
        // of é, a quote and a backslash, which make six characters, several needing escapes in
        // JSON.
        QTest::newRow("text with NUL") << QVariant(QString::fromUtf8("a\0b\xc3\xa9\"\\", 7));
        QTest::newRow("empty text") << QVariant(QString(""));
        // Neither text nor valid UTF-8, so the bytes cannot be written to JSON as a plain string.
        // The length is given because the first byte is zero.
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\xff\x10", 3));
        QTest::newRow("string list") << QVariant(QStringList{QStringLiteral("x"), QString()});
        // Numbers, text, a nested list and an invalid element in one list: types have to be kept
        // for each element, not just for the list as a whole.
        QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("two"), QVariantList{3.5}, QVariant()});
        // The slash sits in a key inside the value, where it must remain plain text and not split
        // anything as it does in the name of an entry.
        QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("a/b"), 1}, {QStringLiteral("c"), QVariantMap{}}});
        QTest::newRow("hash") << QVariant(QVariantHash{{QStringLiteral("k"), qulonglong(1) << 60}});
        QTest::newRow("utc time") << QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678), Qt::UTC));
        // 5 * 3600 + 1800 is 19800 seconds, an offset of +05:30, so one rounded to whole hours
        // would show.
        QTest::newRow("offset time") << QVariant(QDateTime(QDate(2026, 6, 1), QTime(23, 59, 59, 1), Qt::OffsetFromUTC, 5 * 3600 + 1800));
        // Where clocks go back that night, as in Berlin, 02:30 happens twice, at +02:00 and again
        // at +01:00. The offset comparison in typesReadBack tells the two apart.
        QTest::newRow("local time") << QVariant(QDateTime(QDate(2025, 10, 26), QTime(2, 30), Qt::LocalTime));
        // Summer time starts in Berlin on this day, so noon is already at +02:00 although midnight
        // was at +01:00.
        QTest::newRow("zone time") << QVariant(QDateTime(QDate(2026, 3, 29), QTime(12, 0), QTimeZone("Europe/Berlin")));
        // Before standard time the zone's offset has seconds (+00:53:28), which an ISO offset cannot hold.
        QTest::newRow("zone time in local mean time") << QVariant(QDateTime(QDate(1013, 3, 29), QTime(12, 0), QTimeZone("Europe/Berlin")));
        // The variant is valid but the date-time in it is not, so this row still has to come back
        // with the type QDateTime.
        QTest::newRow("invalid time") << QVariant(QDateTime());
        QTest::newRow("date") << QVariant(QDate(1999, 12, 31));
        QTest::newRow("time") << QVariant(QTime(13, 14, 15, 16));
        QTest::newRow("url") << QVariant(QUrl(QStringLiteral("https://example.org/a%20b?c=d")));
    }

    // Every value comes back from the file with its type and value.
    void typesReadBack()
    {
        // One value is checked at three levels: the member in the JSON object, the entry as
        // settingsjson::read decodes it, and the result of a second store.
        QFETCH(QVariant, value);
        ConfigFolder config;
        {
            // The block ends the store before the file is read, so the write has to be on disk by
            // then.
            KtSettings settings;
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.value"), value));
        }
        const QJsonObject file = config.fileObject();
        // The dot of the setting key becomes a slash in the file, and the member is itself an
        // object. An invalid value gets a member too; this line is what proves it, since looking
        // up a missing entry below would give an invalid variant as well.
        QVERIFY(file.value(QStringLiteral("AppSettings/value")).isObject());
        QSettings::SettingsMap entries;
        {
            QFile raw(config.file());
            QVERIFY(raw.open(QIODevice::ReadOnly));
            QVERIFY(settingsjson::read(raw.readAll(), entries));
        }
        KtSettings again;
        const QVariant back = again.readSetting(QStringLiteral("AppSettings.value"));
        // Types are compared apart from values because QVariant equality converts between numbers:
        // an int 3 equals a double 3.0.
        QCOMPARE(entries.value(QStringLiteral("AppSettings/value")).metaType(), value.metaType());
        if (value.isValid()) {
            // The file's own text, not only what the store kept in memory, gives the value back.
            QCOMPARE(entries.value(QStringLiteral("AppSettings/value")), value);
            QCOMPARE(back.metaType(), value.metaType());
            QCOMPARE(back, value);
        } else {
            QVERIFY(!back.isValid());
        }
        // QDateTime equality compares instants, so 12:00 UTC equals 13:00 at +01:00. A lost zone
        // or offset shows up only in these two extra comparisons.
        if (value.metaType().id() == QMetaType::QDateTime) {
            QCOMPARE(back.toDateTime().timeSpec(), value.toDateTime().timeSpec());
            QCOMPARE(back.toDateTime().offsetFromUtc(), value.toDateTime().offsetFromUtc());
        }
    }

    // A refused write returns false, emits no signal and leaves nothing to read. The first three
    // calls fail for their value, the last three for their key.
    void refusesWhatTheFileCannotHold()
    {
        ConfigFolder config;
        KtSettings settings;
        QSignalSpy changed(&settings, &KtSettings::settingChanged);
        QVERIFY(!settings.writeSetting(QStringLiteral("AppSettings.object"), QVariant::fromValue<QObject *>(this)));
        // The pointer is hidden inside a list, so a check of the outermost type alone would let it
        // through.
        QVERIFY(!settings.writeSetting(QStringLiteral("AppSettings.list"), QVariantList{QVariant::fromValue<QObject *>(this)}));
        // A lone surrogate half has no UTF-8 form and would not survive being written as text.
        QVERIFY(!settings.writeSetting(QStringLiteral("AppSettings.surrogate"), QString(QChar(0xd800))));
        QVERIFY(!settings.writeSetting(QString(), 1));
        // A section followed only by separators names no entry, so this key and the next are
        // refused like the empty one.
        QVERIFY(!settings.writeSetting(QStringLiteral("AppSettings."), 1));
        QVERIFY(!settings.writeSetting(QStringLiteral("AppSettings.//"), 1));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!settings.readSetting(QStringLiteral("AppSettings.object")).isValid());
    }

    // Components match ignoring case and keep the spelling first written; only "/" opens a group.
    void keyComponents()
    {
        ConfigFolder config;
        KtSettings settings;
        QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.Theme"), QStringLiteral("dark")));
        // The same entry in other letters: this replaces "dark" and does not add a second entry.
        QVERIFY(settings.writeSetting(QStringLiteral("APPSETTINGS.theme"), QStringLiteral("light")));
        QCOMPARE(settings.readSetting(QStringLiteral("appsettings.THEME")).toString(), QStringLiteral("light"));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.custom.Net.url"), 1));
        // With true as second argument the call lists the groups below a key, here Net and not its
        // entry url; without it, as for esc further down, it lists the entries.
        QCOMPARE(settings.enumerateKeys(QStringLiteral("PROGRAMSETTINGS.CUSTOM"), true), QStringList{QStringLiteral("Net")});
        // A slash inside a key separates just as a dot does, so this entry is reached as A.B.C
        // below.
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.a/b.c"), 2));
        QCOMPARE(settings.readSetting(QStringLiteral("programSettings.A.B.C")).toInt(), 2);
        // Escaping lets one component contain dots, slashes and backslashes. Enumeration hands
        // back the escaped form, which can be put straight into another key.
        const QString escaped = escapeKeyPart(QStringLiteral("x.y/z\\w"));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.esc.") + escaped, 3));
        QCOMPARE(settings.enumerateKeys(QStringLiteral("programSettings.esc")), QStringList{escaped});
        // Empty components vanish, so the doubled dots lead to the same entry as single ones.
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings..double..dots"), 4));
        QCOMPARE(settings.readSetting(QStringLiteral("programSettings.double.dots")).toInt(), 4);
        // Removing the group also frees its first spelling. The next write uses CUSTOM, and the
        // list below must show that and not the earlier "custom".
        QVERIFY(settings.removeSetting(QStringLiteral("programsettings.CUSTOM")));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.CUSTOM.x"), 5));
        // The comparison includes the order: uppercase letters sort before lowercase ones, which
        // puts CUSTOM first.
        QCOMPARE(settings.enumerateKeys(QStringLiteral("programSettings"), true),
                 (QStringList{QStringLiteral("CUSTOM"), QStringLiteral("a"), QStringLiteral("double"), QStringLiteral("esc")}));

        // Other store objects on the file see the same spellings.
        KtSettings other;
        // Both stores are alive and nothing is flushed in between, yet the first must see the
        // second's write at once.
        QVERIFY(other.writeSetting(QStringLiteral("appSETTINGS.THEME"), QStringLiteral("blue")));
        QCOMPARE(settings.readSetting(QStringLiteral("AppSettings.Theme")).toString(), QStringLiteral("blue"));
        // This empties the group CUSTOM, so the other store may choose a new spelling, even though
        // it was opened while the old one still existed. Finding "custom" exactly once confirms
        // it.
        settings.removeSetting(QStringLiteral("programSettings.CUSTOM.x"));
        QVERIFY(other.writeSetting(QStringLiteral("programSettings.custom.y"), 6));
        QCOMPARE(other.enumerateKeys(QStringLiteral("programSettings"), true).count(QStringLiteral("custom")), 1);
        // A key read before keeps up with a removal and a new spelling by another store object.
        QCOMPARE(settings.readSetting(QStringLiteral("programSettings.double.dots")).toInt(), 4);
        QVERIFY(other.removeSetting(QStringLiteral("programSettings.DOUBLE")));
        QVERIFY(other.writeSetting(QStringLiteral("programSettings.DOUBLE.DOTS"), 8));
        QCOMPARE(settings.readSetting(QStringLiteral("programSettings.double.dots")).toInt(), 8);
    }

    // The file must be readable and writable by its owner alone, and its folder open to nobody
    // else. The modes are compared whole, so one extra bit for group or others fails the test.
    void fileModes()
    {
        ConfigFolder config;
        {
            KtSettings settings;
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.x"), 1));
        }
        QCOMPARE(mode(config.file()), 0600);
        QCOMPARE(mode(QFileInfo(config.file()).absolutePath()), 0700);
        // Pins down the form of an entry on disk, a type name beside a value. Files from earlier
        // runs depend on it, so changing it takes more than changing this line.
        QCOMPARE(config.fileObject().value(QStringLiteral("AppSettings/x")).toObject(),
                 (QJsonObject{{QStringLiteral("type"), QStringLiteral("int")}, {QStringLiteral("value"), 1}}));
    }

    // A file that is not JSON (nor one object of members) is kept aside whole, and the store says
    // where (what the program tells the user at the start).
    void unparsableFileMovedAside_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("AppSettings/x=not a number\n");
        // The square bracket is closed by a curly one, so the text looks like settings at first
        // and fails only near its end.
        QTest::newRow("brackets that do not pair") << QByteArray("{\"AppSettings/x\": [\"not a number\"}}");
        // This is well-formed JSON, but a list at the top has no member names to serve as keys.
        QTest::newRow("a list, not an object")
            << QByteArray("[{\"type\": \"string\", \"value\": \"not a number\"}]");
        QTest::newRow("cut short") << QByteArray(
            "{\"AppSettings/x\": {\"type\": \"string\", \"value\": \"not a number");
    }

    void unparsableFileMovedAside()
    {
        QFETCH(QByteArray, text);
        ConfigFolder config;
        // No store has run yet in this fresh folder, so the directory has to be made before the
        // file can be opened for writing.
        QDir().mkpath(QFileInfo(config.file()).absolutePath());
        {
            QFile file(config.file());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        {
            // An unreadable file must not stop the store: the old setting reads as absent, and a
            // new one can be written and saved under the usual name.
            KtSettings settings;
            QVERIFY(!settings.readSetting(QStringLiteral("AppSettings.x")).isValid());
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.y"), 2));
        }
        // The end of the name varies, hence the wildcard. Exactly one match also shows that the
        // newly saved file was not moved aside in turn.
        const QStringList aside = QDir(QFileInfo(config.file()).absolutePath())
                                      .entryList({QStringLiteral("Kettara.json.unreadable-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        const QString keptPath = QFileInfo(config.file()).absolutePath() + QLatin1Char('/') + aside.first();
        QFile kept(keptPath);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), text);
        // The list is shared by the whole process and earlier rows have added to it, so only its
        // last element belongs to this row.
        QCOMPARE(settingsjson::keptAside().value(settingsjson::keptAside().size() - 1), keptPath);
        // This store loads a file that parses, but still reports the path kept earlier in the
        // process.
        KtSettings again;
        QCOMPARE(again.keptAside(), keptPath);
        QCOMPARE(again.readSetting(QStringLiteral("AppSettings.y")).toInt(), 2);
    }

    // One member that does not read is left out alone, named by its key (never its value) in the
    // log; the rest of the file is kept, the file is not moved aside, and the next save drops
    // that member.
    void aMemberThatDoesNotReadIsLeftOut_data()
    {
        // Each row uses its own key, bad1 to bad6, because leftOut() is shared across rows: with a
        // repeated name, an entry from one row could satisfy the check in the next.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("member");
        // The brackets pair up, so the text is correct JSON apart from its depth. A parser that
        // calls itself for each level could run out of stack here.
        const QByteArray deep(100000, '[');
        QTest::newRow("a raw number beyond a double") << QStringLiteral("bad1") << QByteArray("1e400");
        QTest::newRow("a typed number beyond a double")
            << QStringLiteral("bad2") << QByteArray("{\"type\": \"double\", \"value\": -1e400}");
        QTest::newRow("a list nested 100,000 deep")
            << QStringLiteral("bad3") << deep + QByteArray(100000, ']');
        QByteArray typed;
        // Seventy typed lists wrapped around one int. Each level is an object plus an array, so
        // the raw JSON is 140 levels deep around the innermost object.
        for (int i = 0; i < 70; ++i)
            typed += "{\"type\": \"list\", \"value\": [";
        typed += "{\"type\": \"int\", \"value\": 1}";
        for (int i = 0; i < 70; ++i)
            typed += "]}";
        QTest::newRow("typed lists nested past 64 levels") << QStringLiteral("bad4") << typed;
        // The words "secret words" are a marker: the test looks for them in the warning, which may
        // name the key but not quote the value.
        QTest::newRow("a value not of its type")
            << QStringLiteral("bad5") << QByteArray("{\"type\": \"int\", \"value\": \"secret words\"}");
        // The string contains closing brackets and an escaped quote. Finding where the member ends
        // by counting brackets works only if those inside strings are ignored.
        QTest::newRow("strings with brackets and a number beyond a double")
            << QStringLiteral("bad6") << QByteArray("[\"secret words ]}\\\"\", 1e400]");
    }

    void aMemberThatDoesNotReadIsLeftOut()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, member);
        ConfigFolder config;
        // The bad member is put third of four, so good entries stand on both sides and reading has
        // to resume correctly after it.
        QDir().mkpath(QFileInfo(config.file()).absolutePath());
        {
            QFile file(config.file());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"AppSettings/Fiat\": {\"type\": \"string\", \"value\": \"USD\"},\n"
                       " \"AppSettings/IsEULAAccepted\": {\"type\": \"bool\", \"value\": true},\n"
                       " \"programSettings/"
                + name.toUtf8() + "\": " + member
                + ",\n"
                  " \"programSettings/count\": {\"type\": \"uint64\", \"value\": "
                  "\"18446744073709551615\"}}\n");
        }
        // Files moved aside by earlier tests are already in this list. Its length is noted so that
        // the test can show nothing was added, whether it runs alone or after the others.
        const int keptBefore = settingsjson::keptAside().size();
        {
            // The log has to exist before the store, or warnings given while the file loads would
            // be missed.
            settingstest::WarningLog log;
            KtSettings settings;
            QCOMPARE(
                settings.readSetting(QStringLiteral("AppSettings.Fiat")).toString(), QStringLiteral("USD"));
            QCOMPARE(settings.readSetting(QStringLiteral("AppSettings.IsEULAAccepted")).toBool(), true);
            QCOMPARE(settings.readSetting(QStringLiteral("programSettings.count")).toULongLong(),
                18446744073709551615ULL);
            QVERIFY(!settings.readSetting(QStringLiteral("programSettings.") + name).isValid());
            QCOMPARE(settings.keptAside(), keptBefore ? settingsjson::keptAside().last() : QString());
            // The key is searched for with its quotes and in the slash form used in the file. One
            // match means that reading several settings did not repeat the warning.
            const QStringList named = log.containing(QStringLiteral("\"programSettings/%1\"").arg(name));
            QCOMPARE(named.size(), 1);
            QVERIFY2(!named.first().contains(QStringLiteral("secret"))
                    && !named.first().contains(QStringLiteral("1e400")),
                qPrintable(named.first()));
            QVERIFY(settingsjson::leftOut().contains(QStringLiteral("programSettings/") + name));
            // The file is rewritten only when there is something to save, so this write is what
            // makes the bad member disappear from disk.
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.y"), 2));
        }
        QCOMPARE(settingsjson::keptAside().size(), keptBefore);
        QVERIFY(QDir(QFileInfo(config.file()).absolutePath())
                    .entryList({ QStringLiteral("Kettara.json.unreadable-*") }, QDir::Files)
                    .isEmpty());
        const QJsonObject saved = config.fileObject();
        QVERIFY(!saved.contains(QStringLiteral("programSettings/") + name));
        QCOMPARE(saved.value(QStringLiteral("AppSettings/Fiat"))
                     .toObject()
                     .value(QStringLiteral("value"))
                     .toString(),
            QStringLiteral("USD"));
        QCOMPARE(
            saved.value(QStringLiteral("AppSettings/y")).toObject().value(QStringLiteral("value")).toInt(),
            2);
    }

    void readTypes_data()
    {
        QTest::addColumn<QVariant>("stored");
        // The type travels as a plain int, which lets one row pass 99, a number meant to match no
        // known type; that row expects the stored value back unconverted.
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("expected");
        // An invalid stored value tells readTypes to write nothing, so this row reads a key that
        // does not exist and expects an invalid variant, not 0.
        QTest::newRow("missing int") << QVariant() << int(KtInfo::ST_Int) << QVariant();
        QTest::newRow("text 12 as int") << QVariant(QStringLiteral("12")) << int(KtInfo::ST_Int) << QVariant(12);
        QTest::newRow("int as text") << QVariant(12) << int(KtInfo::ST_String) << QVariant(QStringLiteral("12"));
        QTest::newRow("text as bool") << QVariant(QStringLiteral("true")) << int(KtInfo::ST_Bool) << QVariant(true);
        QTest::newRow("as uint64") << QVariant(QStringLiteral("18446744073709551615")) << int(KtInfo::ST_Uint64)
                                   << QVariant(qulonglong(18446744073709551615ULL));
        // 0.5 is exact both as float and as double, so the comparison needs no tolerance.
        QTest::newRow("as float") << QVariant(0.5) << int(KtInfo::ST_Float) << QVariant(0.5f);
        QTest::newRow("as double") << QVariant(3) << int(KtInfo::ST_Double) << QVariant(3.0);
        QTest::newRow("unknown type") << QVariant(7u) << 99 << QVariant(7u);
        // Text that is no number yields 0 and not an invalid variant, so a caller asking for an
        // int cannot tell it from a stored 0.
        QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << int(KtInfo::ST_Int) << QVariant(0);
    }

    void readTypes()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, type);
        QFETCH(QVariant, expected);
        ConfigFolder config;
        KtSettings settings;
        if (stored.isValid())
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.v"), stored));
        const QVariant read = settings.readSetting(QStringLiteral("programSettings.v"), KtInfo::SettingTypeE(type));
        QCOMPARE(read.metaType(), expected.metaType());
        QCOMPARE(read, expected);
    }

    // Getters such as feeUpdateInterval() must follow each write at once, with the same bounds as
    // at load. The first store checks this live; the second checks what the file gives back.
    void cachedValues()
    {
        ConfigFolder config;
        // This must come before the store is made. With no currency stored, the code follows the
        // default locale, EUR for Germany, and the read below shows that the derived value is not
        // written as a setting.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        {
            KtSettings settings;
            QCOMPARE(settings.fiatCode(), QStringLiteral("EUR"));
            QVERIFY(!settings.readSetting(QStringLiteral("AppSettings.Fiat")).isValid());
            // A fresh store gains two entries.
            QCOMPARE(settings.readSetting(QStringLiteral("programSettings.addressDomainLookup")), QVariant(true));
            QCOMPARE(settings.readSetting(QStringLiteral("programSettings.bitcoinDisplayAddressType")).toUInt(), 2u);
            QCOMPARE(settings.confirmationsForConfirmed(), 4u);
            QCOMPARE(settings.transactionsCacheSecs(), 3600);
            QCOMPARE(settings.fiatUpdateInterval(), 180u);
            QCOMPARE(settings.bannersUpdateSecs(), 3600u);

            QSignalSpy changed(&settings, &KtSettings::settingChanged);
            // 5 is already the value in effect by default, so storing it changes nothing for
            // listeners and no signal is sent.
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.feeUpdateInterval"), 5));
            QCOMPARE(changed.count(), 0);
            QVERIFY(settings.writeSetting(QStringLiteral("PROGRAMSETTINGS.FEEUPDATEINTERVAL"), 7));
            QCOMPARE(changed.count(), 1);
            // The signal carries the key as the writer spelled it, so receivers have to compare
            // keys ignoring case.
            QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("PROGRAMSETTINGS.FEEUPDATEINTERVAL"));
            QCOMPARE(settings.feeUpdateInterval(), 7);
            // The text "7" means the same as the number 7 already in effect, so the count stays at
            // 1.
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.feeUpdateInterval"), QStringLiteral("7")));
            QCOMPARE(changed.count(), 1);

            // Values written at run time are bounded as at load and taken at once.
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.transactionsUpdateInterval"), 10));
            QCOMPARE(settings.transactionsUpdateInterval(), 60);
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.fiatUpdateInterval"), 0));
            QCOMPARE(settings.fiatUpdateInterval(), 60u);
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.blockChainRejectedTime"), 5));
            // One signal from before plus three bounded writes: 180 to 60, 180 to 60 and 86400 to
            // 60.
            QCOMPARE(changed.count(), 4);
            // Listeners are given the bounded 60, not the 5 that was passed in.
            QCOMPARE(changed.last().at(1), QVariant(60u));
            QCOMPARE(settings.blockChainRejectedTime(), 60u);
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.blockChainRejectedTime"), 7200));
            QCOMPARE(settings.blockChainRejectedTime(), 7200u);
            QCOMPARE(changed.count(), 5);
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.blockChainRejectedTime"), 7200));
            QCOMPARE(changed.count(), 5);
            // Fractions are cut off, not rounded: 2.9 minutes become 2. Below, -4.5 is raised to
            // the lower bound 0.
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.inactivityTimeoutMinutes"), 2.9));
            QCOMPARE(settings.inactivityTimeoutMinutes(), 2u);
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.inactivityTimeoutMinutes"), -4.5));
            QCOMPARE(settings.inactivityTimeoutMinutes(), 0u);
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.fiat"), QStringLiteral("USD")));
            QCOMPARE(settings.fiatCode(), QStringLiteral("USD"));
            // These last three writes are judged only by the second store: 0 comes back as 1, and
            // "15.7" as 15.
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.feeUpdateInterval"), 0));
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.countHiddenWalletBalance"), false));
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.inactivityTimeoutMinutes"), QStringLiteral("15.7")));
        }
        // The default locale belongs to the whole process, so German must not stay set for the
        // tests that follow.
        QLocale::setDefault(QLocale::c());
        KtSettings again;
        QCOMPARE(again.transactionsUpdateInterval(), 60);
        QCOMPARE(again.fiatUpdateInterval(), 60u);
        QCOMPARE(again.feeUpdateInterval(), 1);
        QCOMPARE(again.blockChainRejectedTime(), 7200u);
        QCOMPARE(again.fiatCode(), QStringLiteral("USD"));
        QCOMPARE(again.countHiddenWalletBalance(), false);
        QCOMPARE(again.inactivityTimeoutMinutes(), 15u);
    }

    // The rows record the bounds and defaults. For fiatUpdateInterval, 59 gives the lower bound
    // 60, a huge number the upper bound 86400, and something that is no number the default 180. A
    // changed limit in the store needs its rows changed here.
    void boundedSettings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("expected");
        // Far beyond the range of an int, so the value has to be bounded before it is narrowed;
        // narrowed first, it could wrap to a number that looks acceptable.
        const QVariant huge = QVariant(qulonglong(18446744073709551615ULL));
        const QVariant text = QVariant(QStringLiteral("soon"));
        // The variant member lets a row give an int, a double, text or a list directly. The two
        // names are C strings because addRow formats them with %s.
        struct Row {
            const char *key;
            const char *name;
            QVariant value;
            double expected;
        };
        const Row rows[] = {
            {"programSettings.confirmationsForConfirmed", "zero", 0, 0},
            {"programSettings.confirmationsForConfirmed", "negative", -3, 0},
            {"programSettings.confirmationsForConfirmed", "huge", huge, 50},
            {"programSettings.confirmationsForConfirmed", "no number", text, 4},
            {"programSettings.transactionsCacheSecs", "below", 10, 60},
            {"programSettings.transactionsCacheSecs", "zero", 0, 60},
            {"programSettings.transactionsCacheSecs", "negative", -5, 60},
            {"programSettings.transactionsCacheSecs", "huge", huge, 604800},
            {"programSettings.transactionsCacheSecs", "no number", text, 3600},
            {"programSettings.transactionsUpdateInterval", "below", 10, 60},
            {"programSettings.transactionsUpdateInterval", "zero", 0, 60},
            {"programSettings.transactionsUpdateInterval", "negative text", QStringLiteral("-7"), 60},
            {"programSettings.transactionsUpdateInterval", "huge", 1e12, 86400},
            {"programSettings.transactionsUpdateInterval", "no number", text, 180},
            {"programSettings.fiatUpdateInterval", "below", 59, 60},
            {"programSettings.fiatUpdateInterval", "zero", 0, 60},
            {"programSettings.fiatUpdateInterval", "negative", -1, 60},
            {"programSettings.fiatUpdateInterval", "huge", huge, 86400},
            {"programSettings.fiatUpdateInterval", "no number", QVariantList{1, 2}, 180},
            {"programSettings.fiatUpdateInterval", "inside", 120, 120},
            {"programSettings.feeUpdateInterval", "below", 0.5, 1},
            {"programSettings.feeUpdateInterval", "zero", 0, 1},
            {"programSettings.feeUpdateInterval", "negative", -5, 1},
            {"programSettings.feeUpdateInterval", "huge", huge, 1440},
            {"programSettings.feeUpdateInterval", "no number", text, 5},
            {"programSettings.blockChainRejectedTime", "below", 5, 60},
            {"programSettings.blockChainRejectedTime", "zero", 0, 60},
            {"programSettings.blockChainRejectedTime", "negative", -5, 60},
            {"programSettings.blockChainRejectedTime", "huge", huge, 2592000},
            {"programSettings.blockChainRejectedTime", "no number", text, 86400},
            {"programSettings.inactivityTimeoutMinutes", "zero", 0, 0},
            {"programSettings.inactivityTimeoutMinutes", "negative", -4.5, 0},
            {"programSettings.inactivityTimeoutMinutes", "huge", QStringLiteral("1e12"), 30},
            {"programSettings.inactivityTimeoutMinutes", "no number", text, 0},
            {"AppSettings.textZoomRatio", "below", 0.5, 0.75},
            {"AppSettings.textZoomRatio", "zero", 0, 0.75},
            {"AppSettings.textZoomRatio", "negative", -1, 0.75},
            {"AppSettings.textZoomRatio", "huge", 1e300, 1.5},
            {"AppSettings.textZoomRatio", "no number", text, 1},
            {"AppSettings.FeeWarningRatio", "negative text", QStringLiteral("-1.00"), 0},
            {"AppSettings.FeeWarningRatio", "huge", huge, 50},
            {"AppSettings.FeeWarningRatio", "no number", std::numeric_limits<double>::quiet_NaN(), 0.5},
            {"AppSettings.FeeWarningRatio", "inside text", QStringLiteral("4.10"), 4.1},
        };
        for (const Row &row : rows)
            QTest::addRow("%s %s", row.key, row.name) << QString::fromLatin1(row.key) << row.value << row.expected;
    }

    // Every bounded setting reads back inside its bounds, from the cache and from the store,
    // whether it was written, found in the file or imported; each correction is logged once.
    void boundedSettings()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(double, expected);
        // Decides how many warnings to expect. 120 stays 120 and "4.10" equals 4.1, so none; 59
        // becomes 60, so one. "soon" does not convert, and NaN equals nothing, itself included, so
        // those also expect one.
        bool isNumber = false;
        const double given = value.toDouble(&isNumber);
        // A value already inside is taken as it is, silently.
        const int logged = isNumber && given == expected ? 0 : 1;
        // Shared by the three ways in: write, load and import. A failing QVERIFY2 returns only
        // from this lambda; the failure is recorded, but the test function goes on.
        auto check = [&](KtSettings &settings, const char *entry) {
            const QByteArray where = QByteArray(entry) + " " + key.toLatin1();
            // qFuzzyCompare is relative and useless against 0, which several rows expect, so 1 is
            // added to both sides.
            QVERIFY2(qFuzzyCompare(1 + settings.readSetting(key, KtInfo::ST_Double).toDouble(), 1 + expected), where);
            // The getters in the table give whole numbers, so their expected value is truncated,
            // while the stored value is compared with its fraction.
            const QVariant cached = cachedValue(settings, key);
            if (cached.isValid())
                QVERIFY2(qFuzzyCompare(1 + cached.toDouble(), 1 + std::trunc(expected)), where);
        };
        {
            ConfigFolder config;
            settingstest::WarningLog log;
            KtSettings settings;
            QSignalSpy changed(&settings, &KtSettings::settingChanged);
            QVERIFY(settings.writeSetting(key, value));
            check(settings, "write");
            QCOMPARE(log.containing(key).size(), logged);
            // There may be no signal at all: "soon" falls back to the default already in effect.
            // If one came, it must carry the bounded value.
            if (!changed.isEmpty())
                QVERIFY(qFuzzyCompare(1 + changed.last().at(1).toDouble(), 1 + expected));
        }
        {
            ConfigFolder config;
            {
                // Writing through a bare QSettings bypasses the store's bounds and plants the
                // value as a file from elsewhere might hold it. Entry names use slashes there,
                // hence the replacement.
                QSettings raw(config.file(), settingsjson::format());
                raw.setValue(QString(key).replace(QLatin1Char('.'), QLatin1Char('/')), value);
                raw.sync();
            }
            // One log spans both stores below. If the first had corrected only its own copy, the
            // second would warn again and the count would be 2 instead of 1.
            settingstest::WarningLog log;
            KtSettings settings;
            check(settings, "load");
            QCOMPARE(log.containing(key).size(), logged);
            // The bounded value replaced the stored one: the next start logs nothing.
            KtSettings again;
            check(again, "reload");
            QCOMPARE(log.containing(key).size(), logged);
        }
        {
            ConfigFolder config;
            KtSettings settings;
            const QVariant before = settings.readSetting(key);
            // Import takes one object per section, so the key is cut at its first dot:
            // "AppSettings.textZoomRatio" becomes the member textZoomRatio inside AppSettings.
            const qsizetype dot = key.indexOf(QLatin1Char('.'));
            settings.applicationDataImport(QJsonObject{
                {key.left(dot), QJsonObject{{key.mid(dot + 1), QJsonValue::fromVariant(value)}}}});
            // Import may turn an entry down. Then the setting must still read exactly as it did
            // before, neither bounded nor reset.
            if (KtSettings::isImportableEntry(key, value))
                check(settings, "import");
            else
                QCOMPARE(settings.readSetting(key), before);
        }
    }

    // Removing a group takes nested entries with it and sends no settingChanged, so code that
    // relies on that signal does not learn of removals.
    void removeEmitsNothing()
    {
        ConfigFolder config;
        KtSettings settings;
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.group.a"), 1));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.group.sub.b"), 2));
        QSignalSpy changed(&settings, &KtSettings::settingChanged);
        QVERIFY(settings.removeSetting(QStringLiteral("programSettings.group")));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!settings.readSetting(QStringLiteral("programSettings.group.sub.b")).isValid());
        QVERIFY(settings.enumerateKeys(QStringLiteral("programSettings"), true).isEmpty());
        // An empty key is refused rather than taken to mean the whole store.
        QVERIFY(!settings.removeSetting(QString()));
        QVERIFY(settings.enumerateKeys(QString()).isEmpty());
    }

    // flush puts what was written and removed into the file while the store lives, and says
    // when the file could not be written.
    void flushWritesTheFileAtOnce()
    {
        // The raw file is read while the store is still alive, so its destructor cannot have done
        // the saving.
        ConfigFolder config;
        KtSettings settings;
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.kept"), 1));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.flushed"), QStringLiteral("a;b")));
        QVERIFY(settings.flush());
        QSettings::SettingsMap entries;
        {
            QFile raw(config.file());
            QVERIFY(raw.open(QIODevice::ReadOnly));
            QVERIFY(settingsjson::read(raw.readAll(), entries));
        }
        QCOMPARE(entries.value(QStringLiteral("programSettings/flushed")), QVariant(QStringLiteral("a;b")));
        QVERIFY(settings.removeSetting(QStringLiteral("programSettings.flushed")));
        QVERIFY(settings.flush());
        // The removal has to reach the file as well, while the entry beside it stays.
        QVERIFY(!config.fileObject().contains(QStringLiteral("programSettings/flushed")));
        QVERIFY(config.fileObject().contains(QStringLiteral("programSettings/kept")));
        // A folder where the file should be: the file cannot be replaced.
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.lost"), 2));
        QVERIFY(QFile::remove(config.file()));
        QVERIFY(QDir().mkpath(config.file()));
        QVERIFY(!settings.flush());
    }

    // With no bridge set on the store, keys under curDevice are ordinary entries: they read back
    // and are saved to the file.
    void curDeviceWithoutBridgeIsPlain()
    {
        ConfigFolder config;
        {
            KtSettings settings;
            QVERIFY(settings.writeSetting(QStringLiteral("curDevice.name"), QStringLiteral("x")));
            QCOMPARE(settings.readSetting(QStringLiteral("curDevice.name")).toString(), QStringLiteral("x"));
        }
        QVERIFY(config.fileObject().contains(QStringLiteral("curDevice/name")));
    }

    // Eight threads at once, the event loop saving meanwhile, and a receiver that writes back.
    void threads()
    {
        ConfigFolder config;
        KtSettings settings;
        int echoes = 0;
        // Because settings is the context object, the lambda runs in this test's thread even when
        // a worker did the writing, so echoes can be a plain int. Its own write signals
        // programSettings.echo, which fails the prefix test and ends the chain.
        connect(&settings, &KtSettings::settingChanged, &settings, [&](const QString &key, const QVariant &value) {
            if (key.startsWith(QStringLiteral("AppSettings.t"))) {
                ++echoes;
                settings.writeSetting(QStringLiteral("programSettings.echo"), value);
            }
        });
        std::vector<std::unique_ptr<QThread>> workers;
        std::atomic<int> wrong{0};
        for (int t = 0; t < 8; ++t) {
            // The number t is captured by value since it changes with the loop. Each worker writes
            // only keys under its own t, so whatever it reads back must be what it has just
            // written, even in other letter case.
            workers.emplace_back(QThread::create([&settings, &wrong, t] {
                for (int i = 0; i < 300; ++i) {
                    const QString key = QStringLiteral("AppSettings.t%1.k%2").arg(t).arg(i % 10);
                    settings.writeSetting(key, i);
                    if (settings.readSetting(QStringLiteral("appsettings.T%1.K%2").arg(t).arg(i % 10)).toInt() != i)
                        ++wrong;
                    if (i % 50 == 0)
                        settings.enumerateKeys(QStringLiteral("AppSettings"), true);
                }
            }));
            workers.back()->start();
        }
        auto running = [&] {
            for (auto &w : workers)
                if (!w->isFinished())
                    return true;
            return false;
        };
        // This thread has to keep handling events while the workers run, so that saves and queued
        // signals mix with their writes. A plain wait() would hold them all back until the end.
        while (running())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Signals queued by the last worker just before it finished may still be waiting.
        QCoreApplication::processEvents();
        QCOMPARE(wrong.load(), 0);
        // 8 threads times 300 writes. Each write changes its entry, since k3 gets 3, 13, 23 and so
        // on up to 293, so none is dropped as unchanged.
        QVERIFY(echoes >= 2400);
        QCOMPARE(settings.enumerateKeys(QStringLiteral("AppSettings"), true).size(), 8);
        // The last write to k9 is i = 299, the highest i below 300 that ends in 9.
        QCOMPARE(settings.readSetting(QStringLiteral("AppSettings.t3.k9")).toInt(), 299);
    }

    // A writer killed at any moment leaves a file that parses.
    void killedWriter()
    {
        // The folder outlives all twenty rounds, so each new writer starts from the file its
        // killed predecessor left.
        ConfigFolder config;
        auto &rng = ktest::rng();
        std::uniform_int_distribution<int> delay(5, 120);
        for (int round = 0; round < 20; ++round) {
            QProcess writer;
            // The child gets a copy of this process's environment plus the variable that main
            // looks for, which turns the same executable into the writer.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("KT_SETTINGS_WRITER"), QStringLiteral("1"));
            writer.setProcessEnvironment(env);
            writer.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(writer.waitForStarted());
            // The first round kills the writer only once it has saved, however slow its start
            // (the file exists, empty, from the writer's first moment; its save fills it).
            if (round == 0)
                QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(config.file()).size() > 0, 30000);
            // The random wait of 5 to 120 ms lets the kill land at different points of a save.
            // SIGKILL cannot be caught, so no destructor or last flush runs in the child.
            QTest::qWait(delay(rng));
            ::kill(pid_t(writer.processId()), SIGKILL);
            // The file is read only once the child is gone, so nobody is writing to it any more.
            QVERIFY(writer.waitForFinished());
            QFile file(config.file());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QSettings::SettingsMap entries;
            const QByteArray text = file.readAll();
            // Empty text is accepted because a writer can die before its first save; anything else
            // must parse completely.
            QVERIFY2(text.isEmpty() || settingsjson::read(text, entries), qPrintable(QStringLiteral("round %1").arg(round)));
        }
        // Rules out a pass on empty files alone: after all the kills, a store must still find the
        // counter.
        KtSettings settings;
        QVERIFY(settings.readSetting(QStringLiteral("programSettings.counter")).isValid());
    }
};

int main(int argc, char **argv)
{
    // Checked before the tests are set up, so the child never runs them. It still needs its own
    // application object, since runWriter handles events.
    if (qEnvironmentVariableIsSet("KT_SETTINGS_WRITER")) {
        QCoreApplication app(argc, argv);
        settingstest::setProgramNames();
        // The loop in runWriter has no exit, so this branch ends only when the parent kills the
        // process.
        return runWriter();
    }
    QCoreApplication app(argc, argv);
    KtSettingsTest test;
    // qExec returns 0 when all tests pass, which then serves as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "KtSettings_test.moc"
