// The bridge's conversions checked by reference implementations on random inputs: Python's gzip
// reads the compressed debug log, and npm's bs58 writes the backup names the card's file names
// carry.

#include "bridge/KtLib.h"
#include "bridge/LogCompression.h"
#include "support/ProgramTesting.h"

#include <QTest>

#include <random>

// Both slots work in batches: build all inputs, hand them to one oracle run as text lines, then
// match answers to inputs by index, so the order of the lines must not change.
class KtLibOracleTest : public QObject {
    Q_OBJECT

private slots:
    void gzipStreamsReadBack()
    {
        auto& rng = ktest::rng();
        QList<QByteArray> inputs = { QByteArray("a"), QByteArray(100000, 'x') };
        for (int i = 0; i < 40; ++i) {
            // The + 1 keeps sizes in 1..50000; empty input has a different result and is checked
            // separately at the end.
            QByteArray bytes(int(rng() % 50000) + 1, Qt::Uninitialized);
            const bool text = i % 2; // log-like text and raw bytes
            // Odd rounds draw from the 30 characters of the literal (indexes 0..29, so never its
            // terminator), which gives repetitive, compressible data.
            for (auto& b : bytes)
                b = text ? char("2024-05-07 12:00:00:000 line\r\n"[rng() % 30]) : char(rng());
            inputs.append(bytes);
        }
        QStringList lines;
        for (const QByteArray& input : inputs) {
            const QByteArray stream = gzipCompress(input);
            QVERIFY(stream.startsWith("\x1f\x8b"));
            // Hex keeps a stream on one line even when it contains newline or zero bytes.
            lines.append(QString::fromLatin1(stream.toHex()));
        }
        const auto read = ktest::runOracle("gzip_read.py", lines);
        // A failed QVERIFY leaves the slot, so the dereferences below are reached only with a
        // result.
        QVERIFY(read);
        QCOMPARE(read->size(), inputs.size());
        for (int i = 0; i < inputs.size(); ++i)
            QCOMPARE(read->at(i), QString::fromLatin1(inputs[i].toHex()));
        QVERIFY(gzipCompress(QByteArray()).isEmpty());
    }

    void backupNamesFromReferenceBase58()
    {
        auto& rng = ktest::rng();
        // Splitting on spaces keeps the emoji, a surrogate pair, as one entry; indexing a plain
        // QString could cut it in half.
        const QStringList letters = QStringLiteral("a b c X Y Z 0 9 - _ Ä ö ü ß é ñ ø Ω ж あ 😀").split(' ');
        QStringList names, lines;
        for (int i = 0; i < 60; ++i) {
            QString name;
            const int length = int(rng() % 20) + 1;
            for (int j = 0; j < length; ++j)
                name += letters[int(rng() % letters.size())];
            names.append(name);
            lines.append("enc 0 " + QString::fromLatin1(name.toUtf8().toHex()));
        }
        const auto encoded = ktest::runOracle("base58.js", lines);
        QVERIFY(encoded);
        QCOMPARE(encoded->size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            // Base58 has no underscore or dot, so a name such as "a_b" adds no separators to the
            // file name.
            const QString file = QStringLiteral("KT_20240131_235959_%1.kbk").arg(encoded->at(i));
            const KtLib::bkpInfoS info = KtLib::parseBackupFileName(file);
            QCOMPARE(info.name, names[i]);
            QCOMPARE(info.timeStamp, QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59)));
            QCOMPARE(info.fileName, file);
        }
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here.
QTEST_GUILESS_MAIN(KtLibOracleTest)
#include "KtLibConversions_oracle_test.moc"
