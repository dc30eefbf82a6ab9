// Wallet names cut to the device's 32 bytes: never inside a character.

#include "bridge/Utf8Prefix.h"

#include <QString>
#include <QTest>

// Feeds UTF-8 text and a byte limit to utf8Prefix and checks that the result stays within the
// limit and ends on a whole character, using rows of one- to four-byte characters placed before,
// on and across the limit.
class Utf8PrefixTest : public QObject {
    Q_OBJECT

private slots:
    void cuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");

        const QString e(QChar(0xE9)); // two bytes
        const QString euro(QChar(0x20AC)); // three bytes
        const QString face = QString::fromUcs4(U"\U0001F600"); // four bytes
        QTest::newRow("short ascii") << QStringLiteral("Savings") << 32 << QStringLiteral("Savings");
        QTest::newRow("long ascii") << QString(40, QLatin1Char('a')) << 32 << QString(32, QLatin1Char('a'));
        QTest::newRow("32 two-byte characters") << e.repeated(32) << 32 << e.repeated(16);
        // One byte for the a and 15 times two make 31; a sixteenth character would end at byte 33,
        // so one byte of room stays unused.
        QTest::newRow("two-byte across the limit")
            << (QStringLiteral("a") + e.repeated(16)) << 32 << (QStringLiteral("a") + e.repeated(15));
        QTest::newRow("exactly the limit") << e.repeated(16) << 32 << e.repeated(16);
        QTest::newRow("three-byte, cut after its first byte")
            << (QString(30, QLatin1Char('b')) + euro) << 31 << QString(30, QLatin1Char('b'));
        QTest::newRow("three-byte, cut after its second byte")
            << (QString(30, QLatin1Char('b')) + euro) << 32 << QString(30, QLatin1Char('b'));
        QTest::newRow("four-byte characters") << face.repeated(9) << 32 << face.repeated(8);
        // Three letters and seven faces take 31 bytes; the eighth face would end at byte 35, three
        // past the limit.
        QTest::newRow("four-byte, three bytes short")
            << (QStringLiteral("xyz") + face.repeated(8)) << 32 << (QStringLiteral("xyz") + face.repeated(7));
        // A first character that does not fit leaves an empty result, not half a character.
        QTest::newRow("no room") << e << 1 << QString();
        QTest::newRow("zero limit") << QStringLiteral("abc") << 0 << QString();
        QTest::newRow("empty") << QString() << 32 << QString();
    }

    void cuts()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        const QByteArray cut = utf8Prefix(text.toUtf8(), limit);
        QVERIFY(cut.size() <= limit);
        QCOMPARE(QString::fromUtf8(cut), kept);
        // Decoding turns a broken sequence into a replacement character, so the bytes are compared
        // as well as the text.
        QCOMPARE(cut, kept.toUtf8());
    }
};

QTEST_GUILESS_MAIN(Utf8PrefixTest)
#include "Utf8Prefix_test.moc"
