// The installer's version checks: which package versions are read, and which are taken for the
// announced release of a program at a given version (an earlier signed release offered in place
// of a newer one is refused; the installed release offered again is taken).

#include "application/UpdateInstaller.h"

#include <QDate>
#include <QTest>

namespace {

// Builds version maps and uses them to check how package texts are parsed and judged. The first
// table compares versionOfPackage's result with such a map; the second gives versionProblem a
// package text, an announced version and a fixed running version, and looks for part of the
// refusal reason. The date is optional, and leaving it out changes what an announcement demands.
QVariantMap version(int major, int minor, int revision, QDate date = {})
{
    QVariantMap map{ { "major", major }, { "minor", minor }, { "revision", revision } };
    // A default QDate is invalid, so version(9, 1, 0) has no "date" member at all.
    if (date.isValid())
        map.insert("date", date);
    return map;
}

} // namespace

class UpdateInstallerTest : public QObject {
    Q_OBJECT

private slots:
    void packageVersions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariantMap>("read");
        // An empty map marks text that must not be readable.
        const QVariantMap none;
        // The second number packs two: 304 is minor 3 (the hundreds) and revision 4. The last two
        // give the date, 2026 and 0901 for 1 September.
        QTest::newRow("plain") << "3.304.2026.0901" << version(3, 3, 4, QDate(2026, 9, 1));
        // The epoch "1:" and the suffix "-1" are left out, and 100 splits into minor 1 and
        // revision 0.
        QTest::newRow("epoch and revision") << "1:9.100.2027.0102-1" << version(9, 1, 0, QDate(2027, 1, 2));
        QTest::newRow("revision with dots")
            << "3.303.2026.0714-1+deb12u1" << version(3, 3, 3, QDate(2026, 7, 14));
        QTest::newRow("three numbers") << "3.3.3" << none;
        QTest::newRow("five numbers") << "3.303.2026.0714.1" << none;
        // Month 13 with day 99 is no date, and that rejects the whole text, not just its date.
        QTest::newRow("no date") << "3.303.2026.1399" << none;
        QTest::newRow("letters") << "3.303a.2026.0714" << none;
        QTest::newRow("spaces") << " 3.303.2026.0714" << none;
        QTest::newRow("empty") << "" << none;
    }

    void packageVersions()
    {
        QFETCH(QString, text);
        QFETCH(QVariantMap, read);
        const QVariantMap found = update_installer::versionOfPackage(text);
        // Missing members read as 0, so the comparisons below could not tell an empty map from one
        // full of zeros.
        if (read.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(text));
            return;
        }
        for (const char* member : { "major", "minor", "revision" })
            QCOMPARE(found.value(member).toInt(), read.value(member).toInt());
        QCOMPARE(found.value("date").toDate(), read.value("date").toDate());
    }

    void versionsTaken_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QVariantMap>("announced");
        QTest::addColumn<QString>("problem"); // a part of the reason; empty when taken

        // Announced without a date, so the package's own date is not held against it.
        QTest::newRow("the announced newer release") << "9.100.2027.0101-1" << version(9, 1, 0) << "";
        QTest::newRow("announced with its date")
            << "9.100.2027.0101" << version(9, 1, 0, QDate(2027, 1, 1)) << "";
        // The release check asked as if one step below were installed: the installed release again.
        QTest::newRow("the installed release again") << "3.303.2026.0714" << version(3, 3, 3) << "";
        QTest::newRow("an older release as the newer")
            << "3.302.2026.0301" << version(9, 1, 0) << "not the announced 9.1.0";
        QTest::newRow("a newer release than announced")
            << "9.200.2027.0101" << version(9, 1, 0) << "not the announced";
        // The numbers agree as 9.1.0, but 2 February is not the announced 1 January.
        QTest::newRow("another build of the release")
            << "9.100.2027.0202" << version(9, 1, 0, QDate(2027, 1, 1)) << "not the announced";
        // The package is exactly what was announced; it fails only against the running 3.3.3.
        QTest::newRow("an older release announced")
            << "3.302.2026.0301" << version(3, 3, 2) << "older than this program";
        // With equal numbers the date decides: 1 January 2026 lies before the running build's 14
        // July.
        QTest::newRow("the same release, an older build")
            << "3.303.2026.0101" << version(3, 3, 3) << "older than this program";
        // An empty announcement refuses even a readable, newer package.
        QTest::newRow("nothing announced") << "9.100.2027.0101" << QVariantMap() << "No update was announced";
        QTest::newRow("no version") << "" << version(9, 1, 0) << "cannot be read";
    }

    void versionsTaken()
    {
        QFETCH(QString, package);
        QFETCH(QVariantMap, announced);
        QFETCH(QString, problem);
        const QVariantMap running = version(3, 3, 3, QDate(2026, 7, 14));
        const QString reason = update_installer::versionProblem(package, announced, running);
        // An empty reason means the package is taken; otherwise only a part of the text is
        // matched, so its remaining wording may change.
        if (problem.isEmpty())
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
        else
            QVERIFY2(reason.contains(problem), qPrintable(reason));
    }
};

QTEST_GUILESS_MAIN(UpdateInstallerTest)
#include "UpdateInstaller_test.moc"
