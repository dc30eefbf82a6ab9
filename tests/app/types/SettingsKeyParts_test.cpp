// Escaping one component of a settings key: the documented cases, escapes the reader must leave
// alone, and the round trip on random texts over the characters that matter.
#include <QTest>

#include "types/SettingsKeyParts.h"

#include "support/ProgramTesting.h"

// Escaping turns a dot into \2e, a slash into \2f and a double quote into \22, and puts a
// backslash before a backslash or a semicolon. The C++ literals below double each backslash once
// more.
class SettingsKeyPartsTest : public QObject {
    Q_OBJECT

private slots:
    void escaping_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("dot and slash") << "a.b/c"
                                       << "a\\2eb\\2fc";
        QTest::newRow("backslash") << "x\\y"
                                   << "x\\\\y";
        QTest::newRow("quote and semicolon") << "\"q\";"
                                             << "\\22q\\22\\;";
        QTest::newRow("nothing to escape") << "AbC2ef"
                                           << "AbC2ef";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("hex text") << "00ffab"
                                  << "00ffab";
        // The text already looks like an escape. Doubling its backslash makes it read back as \2e
        // and not as a dot.
        QTest::newRow("escape of an escape") << "\\2e"
                                             << "\\\\2e";
        QTest::newRow("not Latin-1") << QString::fromUtf8("ü.€") << QString::fromUtf8("ü\\2e€");
    }

    void escaping()
    {
        QFETCH(QString, plain);
        QFETCH(QString, escaped);
        QCOMPARE(escapeKeyPart(plain), escaped);
        QCOMPARE(unescapeKeyPart(escaped), plain);
        // The std::string overloads must agree with the QString ones. The characters to escape are
        // ASCII, so the UTF-8 bytes of other characters pass unchanged.
        QCOMPARE(QString::fromStdString(escapeKeyPart(plain.toStdString())), escaped);
        QCOMPARE(QString::fromStdString(unescapeKeyPart(escaped.toStdString())), plain);
    }

    // Backslashes that start none of the escapes stay as they are.
    void unknownEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        // The hex digits of an escape are lower case only.
        QTest::newRow("upper-case hex") << "\\2E\\2F"
                                        << "\\2E\\2F";
        QTest::newRow("lone backslash at the end") << "a\\"
                                                   << "a\\";
        QTest::newRow("backslash and a letter") << "\\n"
                                                << "\\n";
        QTest::newRow("half an escape") << "\\2"
                                        << "\\2";
        // Reading goes from left to right: the first two backslashes become one, and the third
        // starts \2e, which becomes the dot.
        QTest::newRow("backslash pair then escape") << "\\\\\\2e"
                                                    << "\\.";
    }

    // Tests reading only. Escaping the result would double its backslashes, so the way back does
    // not give the same text.
    void unknownEscapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(unescapeKeyPart(text), plain);
    }

    void roundTripOnRandomTexts()
    {
        static const char kChars[] = "\\./\";2ef";
        for (int n = 0; n < 5000; ++n) {
            std::string text;
            // Lengths run from 0 to 24, so the empty text is drawn too.
            const size_t length = ktest::rng()() % 25;
            // The size of the array includes the closing zero byte, which the - 1 keeps out of the
            // draw.
            for (size_t i = 0; i < length; ++i)
                text += kChars[ktest::rng()() % (sizeof kChars - 1)];
            const std::string escaped = escapeKeyPart(text);
            QCOMPARE(unescapeKeyPart(escaped), text);
            // Backslashes and semicolons are not searched for, as they remain in the escaped text
            // behind a backslash.
            QVERIFY(escaped.find_first_of("./\"") == std::string::npos); // the key cannot split
            const QString qtext = QString::fromStdString(text);
            QCOMPARE(unescapeKeyPart(escapeKeyPart(qtext)), qtext);
        }
    }
};

QTEST_GUILESS_MAIN(SettingsKeyPartsTest)
#include "SettingsKeyParts_test.moc"
