// The start's command line (names in any letter case, "/" for "-", the value after the first "=",
// unknown names collected without their values) and the QML disk-cache marker "version.txt".

#include "application/StartupOptions.h"
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

// Feeds tables of inputs to parseStartupOptions and refreshQmlDiskCache and compares what comes
// back. Each _data slot fills the rows on which Qt Test runs the slot of the same name, once per
// row. A disk-cache row builds its own temporary folder, calls the refresh once, then checks the
// outcome, the marker, the cached file and QML_DISABLE_DISK_CACHE, which is process-wide and so
// outlasts a row. A last check pins the program's version text.
class StartupOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<uint>("storedLevel");
        QTest::addColumn<uint>("level");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("unknown");

        QTest::newRow("nothing") << QStringList() << 0u << 0u << QString() << QStringList();
        // The stored level is the fallback: it holds only while the command line does not name the
        // switch.
        QTest::newRow("stored level kept") << QStringList() << 3u << 3u << QString() << QStringList();
        QTest::newRow("level") << QStringList { "-debugLevel=5" } << 1u << 5u << QString() << QStringList();
        QTest::newRow("capitals") << QStringList { "-DEBUGLEVEL=4" } << 0u << 4u << QString() << QStringList();
        QTest::newRow("slash") << QStringList { "/debuglevel=2" } << 0u << 2u << QString() << QStringList();
        // The switch without a usable number gives level 0, not the stored 5; the next two rows
        // hold the same for text and for a negative number.
        QTest::newRow("no value") << QStringList { "-debugLevel" } << 5u << 0u << QString() << QStringList();
        QTest::newRow("not a number") << QStringList { "-debugLevel=high" } << 5u << 0u << QString() << QStringList();
        QTest::newRow("negative") << QStringList { "-debugLevel=-1" } << 5u << 0u << QString() << QStringList();
        // The argument is cut at its first "=" alone, so those inside the link, its last character
        // included, stay in the value.
        QTest::newRow("link with query") << QStringList { "-protocolUrl=kettara://wc?uri=wc:1@2?key=abc=" } << 0u << 0u
                                         << QString("kettara://wc?uri=wc:1@2?key=abc=") << QStringList();
        QTest::newRow("last link wins") << QStringList { "-protocolUrl=kettara://a", "/PROTOCOLURL=kettara://b" } << 0u
                                        << 0u << QString("kettara://b") << QStringList();
        // Unknown names come back in their order and with their own dashes, and they do not keep
        // the "-debugLevel=3" after them from being read.
        QTest::newRow("unknown by name") << QStringList { "-style=fusion", "--reverse", "-debugLevel=3", "plain" } << 0u
                                         << 3u << QString() << QStringList { "-style", "--reverse", "plain" };
        // A bare link is taken as the link, not as an unknown name, and a literal "%u" is dropped
        // instead of becoming the value.
        QTest::newRow("link as its own argument") << QStringList { "-protocolUrl=%u", "kettara://wc?uri=wc:1@2" } << 0u
                                                  << 0u << QString("kettara://wc?uri=wc:1@2") << QStringList();
        QTest::newRow("unfilled field code") << QStringList { "-protocolUrl=%u" } << 0u << 0u << QString() << QStringList();
        // The "=" belongs to the link here and separates nothing; the link also keeps its
        // capitals.
        QTest::newRow("scheme in capitals") << QStringList { "KETTARA://x=1" } << 0u << 0u << QString("KETTARA://x=1")
                                            << QStringList();
        QTest::newRow("slash of an unknown") << QStringList { "/x=1" } << 0u << 0u << QString() << QStringList { "-x" };
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(uint, storedLevel);
        const StartupOptions options = parseStartupOptions(arguments, storedLevel);
        QTEST(uint(options.debugLevel), "level");
        QTEST(options.protocolUrl, "link");
        QTEST(options.unknownNames, "unknown");
    }

    void diskCache_data()
    {
        QTest::addColumn<QString>("marker"); // "-" for none
        QTest::addColumn<bool>("lockedCache");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("cacheLeft");

        // With no marker the existing cache file stays, and the marker is written.
        QTest::newRow("no marker") << "-" << false << int(DiskCacheRefresh::Created) << true;
        QTest::newRow("same version") << "1.2.3" << false << int(DiskCacheRefresh::Kept) << true;
        QTest::newRow("other version") << "1.2.2" << false << int(DiskCacheRefresh::Emptied) << false;
        // The marker must match exactly: one trailing line feed is enough to have the cache
        // emptied.
        QTest::newRow("line end differs") << "1.2.3\n" << false << int(DiskCacheRefresh::Emptied) << false;
        QTest::newRow("cache not removable") << "1.2.2" << true << int(DiskCacheRefresh::Disabled) << true;
    }

    void diskCache()
    {
        QFETCH(QString, marker);
        QFETCH(bool, lockedCache);
        QFETCH(int, outcome);
        QFETCH(bool, cacheLeft);
        // A value inherited by the process or left by an earlier row would otherwise spoil the
        // check of this variable below.
        qunsetenv("QML_DISABLE_DISK_CACHE");
        QTemporaryDir folder;
        const QString cache = folder.path() + QStringLiteral("/qmlcache");
        QVERIFY(QDir().mkpath(cache + QStringLiteral("/inner")));
        QFile entry(cache + QStringLiteral("/inner/Main.qmlc"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.close();
        if (marker != QLatin1String("-")) {
            // The block's end destroys the file object, which flushes the marker to disk before
            // the refresh reads it.
            QFile file(folder.path() + QStringLiteral("/version.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(marker.toUtf8());
        }
        // A folder whose entries cannot be removed: without write permission, or, for root, whom
        // permissions do not stop, mounted read-only.
        std::optional<ktest::ReadOnlyFolder> readOnly;
        // The lock goes on "inner" because deleting Main.qmlc needs write access to the folder
        // that holds it, not to the file.
        if (lockedCache && ::geteuid() == 0) {
            readOnly.emplace(cache + QStringLiteral("/inner"));
            QVERIFY2(readOnly->active(), "the read-only mount was refused");
        } else if (lockedCache) {
            ::chmod(QFile::encodeName(cache + QStringLiteral("/inner")).constData(), 0500);
        }

        QCOMPARE(int(refreshQmlDiskCache(folder.path(), QStringLiteral("1.2.3"))), outcome);

        QFile written(folder.path() + QStringLiteral("/version.txt"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Holds for every row, so the marker names the new version even when the cache could not
        // be emptied.
        QCOMPARE(written.readAll(), QByteArray("1.2.3"));
        QCOMPARE(QFile::exists(cache + QStringLiteral("/inner/Main.qmlc")), cacheLeft);
        // qgetenv gives an empty array for an unset variable, so "" stands for "not disabled".
        QCOMPARE(qgetenv("QML_DISABLE_DISK_CACHE"), QByteArray(outcome == int(DiskCacheRefresh::Disabled) ? "1" : ""));
        // Must come before the temporary folder's destructor, which deletes the tree. An early
        // return keeps that order too, since readOnly is declared after folder and is destroyed
        // first.
        readOnly.reset();
        if (lockedCache)
            ::chmod(QFile::encodeName(cache + QStringLiteral("/inner")).constData(), 0700);
    }

    void theVersionIsTheBuilds()
    {
        // Compared as a whole, so this literal has to change together with the program's version.
        QCOMPARE(programVersionText(), QStringLiteral("3.303.2026.0714"));
    }
};

QTEST_GUILESS_MAIN(StartupOptionsTest)
#include "StartupOptions_test.moc"
