// The QR-code filter beside two independent readers: backup parts of random data, each drawn by
// libqrencode as an 8-bit PNG, are read by zbarimg and by ZXingReader (zxing-cpp's command-line
// reader) and by the filter, and all three must give the part's bytes.

#include "quick/KtQRBackupProcessor.h"
#include "quick/KtQRCodeFilter.h"
#include "quick/QRTesting.h"
#include "support/ProgramTesting.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

QByteArray randomBytes(int size)
{
    return qrtest::randomBytes(size, ktest::rng());
}

} // namespace

class KtQRCodeFilterOracleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void backupPartsReadAlike();
    void randomPartsReadAlike();

private:
    void readAlike(const QString& path, const QByteArray& data);
    QTemporaryDir dir;
};

void KtQRCodeFilterOracleTest::initTestCase()
{
    QVERIFY(dir.isValid());
}

void KtQRCodeFilterOracleTest::readAlike(const QString& path, const QByteArray& data)
{
    const std::optional<QByteArray> zbar = qrtest::zbarimg(path);
    QVERIFY(zbar);
    QCOMPARE(*zbar, data);
    const std::optional<QByteArray> zxing = qrtest::zxingReader(path);
    QVERIFY(zxing);
    QCOMPARE(*zxing, data);
    KtQRCodeFilter filter;
    QSignalSpy codes(&filter, &KtQRCodeFilter::codeDetected);
    QVERIFY(filter.addImageFromPath(QUrl::fromLocalFile(path).toString()));
    // The modules of a code of random bytes can also read as a one-dimensional bar code, which
    // ZBar reports beside it (its digits): the code's bytes come once, anything else is digits.
    QByteArrayList found;
    for (const QList<QVariant>& code : codes)
        found.append(code.at(0).toByteArray());
    QCOMPARE(found.count(data), 1);
    for (const QByteArray& other : found)
        QVERIFY2(other == data || QRegularExpression(QStringLiteral("^[0-9]+$")).match(QString::fromLatin1(other)).hasMatch(),
            other.toHex().constData());
}

void KtQRCodeFilterOracleTest::backupPartsReadAlike()
{
    // 600 bytes as the program writes a backup for QR codes: 256, 256 and 88 bytes of payload.
    const QByteArray data = randomBytes(600);
    const QList<QByteArray> parts = qrtest::writeParts(data, 1);
    QCOMPARE(parts.size(), 3);
    KtQRBackupProcessor processor;
    for (int i = 0; i < parts.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(i));
        QVERIFY(qrtest::qrImage(parts.at(i), 4).save(path));
        readAlike(path, parts.at(i));
        if (QTest::currentTestFailed())
            return;
        processor.onCodeDetected(parts.at(i));
    }
    QVERIFY(processor.complete());
    QCOMPARE(processor.backupData(), data);
}

void KtQRCodeFilterOracleTest::randomPartsReadAlike()
{
    // Device-data parts of random lengths, and a set written as one single part.
    for (int round = 0; round < 12; ++round) {
        const int size = 1 + int(ktest::rng()() % 700);
        const QByteArray data = randomBytes(size);
        const QByteArray part = qrtest::writeParts(data, 2, round % 3 == 0 ? size : 256).at(0);
        const QString path = dir.filePath(QStringLiteral("random%1.png").arg(round));
        QVERIFY(qrtest::qrImage(part, 3 + round % 3).save(path));
        readAlike(path, part);
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_GUILESS_MAIN(KtQRCodeFilterOracleTest)
#include "KtQRCodeFilter_oracle_test.moc"
