// The QR-code filter beside two independent readers: backup parts of random data, each drawn by
// libqrencode as an 8-bit PNG, are read by zbarimg and by ZXingReader (zxing-cpp's command-line
// reader) and by the filter, and all three must give the part's bytes; so must addresses' codes as a
// screen shows them in either theme, cut from the screen as the interface's tests cut them.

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

#include <memory>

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
    void screenCodesReadAlike_data();
    void screenCodesReadAlike();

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

void KtQRCodeFilterOracleTest::screenCodesReadAlike_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("mostlyDark");
    QTest::addColumn<bool>("dark");
    // The first address's code has more dark modules than light (56 %), the second fewer (46 %).
    const QByteArray mostlyDark("bc1ql4ascxu2jhk6lrh72eskly00n7kzqkruh3ucn0");
    const QByteArray mostlyLight("bc1qqd36a2g9ucseys994msuqnvhn0s9a2cfr4mh8v");
    QTest::newRow("mostly dark modules, light theme") << mostlyDark << true << false;
    QTest::newRow("mostly dark modules, dark theme") << mostlyDark << true << true;
    QTest::newRow("mostly light modules, light theme") << mostlyLight << false << false;
    QTest::newRow("mostly light modules, dark theme") << mostlyLight << false << true;
}

void KtQRCodeFilterOracleTest::screenCodesReadAlike()
{
    // A code as a screen shows it: its modules stretched to 150 pixels without smoothing, on the
    // background of the theme (the dark theme draws the dark modules light), with no quiet zone of
    // its own; cut from the screen with 8 pixels of background around it and turned dark on light.
    QFETCH(QByteArray, address);
    QFETCH(bool, mostlyDark);
    QFETCH(bool, dark);
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(address.size()), reinterpret_cast<const unsigned char*>(address.constData()), 0,
            QR_ECLEVEL_M),
        &QRcode_free);
    QVERIFY(code);
    const int width = code->width;
    int darkModules = 0;
    for (int i = 0; i < width * width; ++i)
        darkModules += code->data[i] & 1;
    // The fixture still is what its row says.
    QCOMPARE(2 * darkModules > width * width, mostlyDark);
    const uchar background = dark ? 31 : 255;
    const uchar ink = dark ? 255 : 31;
    QImage screen(300, 300, QImage::Format_Grayscale8);
    screen.fill(background);
    for (int y = 0; y < 150; ++y) {
        uchar* line = screen.scanLine(75 + y);
        for (int x = 0; x < 150; ++x)
            if (code->data[(y * width / 150) * width + x * width / 150] & 1)
                line[75 + x] = ink;
    }
    const QImage framed = qrtest::darkOnLight(screen, QRect(67, 67, 166, 166), 40);
    QVERIFY(!framed.isNull());
    const QString path = dir.filePath(QStringLiteral("screen-%1-%2.png").arg(QString::fromLatin1(address.left(6))).arg(dark));
    QVERIFY(framed.save(path));
    readAlike(path, address);
}

QTEST_GUILESS_MAIN(KtQRCodeFilterOracleTest)
#include "KtQRCodeFilter_oracle_test.moc"
