// The images the program makes and the providers that serve them: QR codes decoded by ZBar
// (zbarimg) and zxing-cpp (ZXingReader) once composited on white with a quiet zone, the caches'
// requests at a size and for unknown ids, SVG icons recoloured with an alpha, lower-cased into
// one cache entry, cut by the token mask, missing (drawn from the fallback where there is one) or
// with a foreign colour; gradients, plain, dithered and rotated; the panels' picture; and the
// interface's pictures, read ahead or not. The QR, icon and gradient images are saved as
// screenshots.

#include "application/KtApplication.h"
#include "application/KtImageProviders.h"
#include "models/CurrencyInfo.h"
#include "types/FullTypeText.h"

#include "support/ProgramTesting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

const QString address = QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq");

// The code with a 4-module white margin, 8 pixels a module, as a screen would show it.
QImage onWhite(const QImage &code, int scale = 8)
{
    const int side = (code.width() + 8) * scale;
    QImage page(side, side, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(QRect(4 * scale, 4 * scale, code.width() * scale, code.height() * scale), code);
    return page;
}

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// An icon that covers its whole area in the theme colour, a ring drawn by a stroke, and a mask
// covering the left half. (No raw string literals: moc does not read them.)
const QByteArray svgHead = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">";
const QByteArray fullIcon = svgHead + "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#fff\"/></svg>";
const QByteArray strokeIcon
    = svgHead + "<rect x=\"2\" y=\"2\" width=\"6\" height=\"6\" fill=\"none\" stroke=\"#fff\" stroke-width=\"4\"/></svg>";
const QByteArray leftMask = svgHead + "<rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" fill=\"#000\"/></svg>";

// The gradient drawn the long way, as a check of the quick one: every row of the turned box in its
// colour, the rounding error diffused with the classic weights over the whole box, the box turned
// (nearest neighbour) and its centred width x height part cut out.
QImage boxGradient(int width, int height, double rotation, QColor from, QColor to, bool dithered)
{
    QTransform turn;
    turn.rotate(rotation);
    const QRect bounds = turn.mapRect(QRect(0, 0, width, height));
    const int w = bounds.width();
    const int h = bounds.height();
    const int f[4] = { from.alpha(), from.red(), from.green(), from.blue() };
    const int t[4] = { to.alpha(), to.red(), to.green(), to.blue() };
    std::vector<double> error(std::size_t(w) * std::size_t(h) * 4, 0);
    QImage box(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int out[4];
            for (int c = 0; c < 4; ++c) {
                const int exact = f[c] * 256 + (y * (t[c] - f[c]) * 256) / (h - 1);
                if (!dithered) {
                    out[c] = exact >> 8;
                    continue;
                }
                const int value = exact + int(error[(std::size_t(y) * w + x) * 4 + c]);
                out[c] = qBound(0, (value + 128) >> 8, 255);
                const int e = value - out[c] * 256;
                auto spread = [&](int dx, int dy, int weight) {
                    if (x + dx >= 0 && x + dx < w && y + dy < h)
                        error[(std::size_t(y + dy) * w + x + dx) * 4 + c] += e * weight / 16;
                };
                spread(1, 0, 7);
                spread(-1, 1, 3);
                spread(0, 1, 5);
                spread(1, 1, 1);
            }
            box.setPixel(x, y, qRgba(out[1], out[2], out[3], out[0]));
        }
    }
    if (rotation == 0)
        return box;
    const QImage turned = box.transformed(turn, Qt::FastTransformation);
    return turned.copy((turned.width() - width) / 2, (turned.height() - height) / 2, width, height);
}

QImage scaledUp(const QImage &image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Whether the provider draws the icon asked for in red at 32 by 32, over more than 150 pixels.
bool redLogo(CryptoImageProvider &provider, const QString &name)
{
    QSize size;
    const QImage logo = provider.requestImage(name + QStringLiteral("##ff0000"), &size, QSize(32, 32));
    int red = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            red += logo.pixelColor(x, y) == QColor(255, 0, 0);
    if (red <= 150)
        qWarning() << name << "drawn with" << red << "red pixels";
    return red > 150;
}

} // namespace

class KtImageProvidersTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString icons_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        icons_ = dir_.path() + QStringLiteral("/icons/");
        QVERIFY(QDir().mkpath(icons_));
        writeFile(icons_ + "btc.svg", fullIcon);
        writeFile(icons_ + "eth.svg", strokeIcon);
        writeFile(icons_ + "usdt.svg", fullIcon);
        writeFile(icons_ + "token_only.svg", leftMask);
        writeFile(icons_ + "broken.svg", "<svg><rect");
    }

    void qrCodeDecodes()
    {
        QQmlEngine engine;
        KtApplication app(nullptr, qApp, &engine, nullptr, nullptr, nullptr, nullptr, nullptr);
        QVERIFY(engine.imageProvider("qr"));
        QVERIFY(app.makeQRCode(address));
        auto *provider = static_cast<QQuickImageProvider *>(engine.imageProvider("qr"));
        QSize size;
        const QImage shown = provider->requestImage("0", &size, QSize(150, 150));
        QCOMPARE(shown.size(), QSize(150, 150));
        const QImage code = provider->requestImage("0", &size, QSize(-1, -1));
        QCOMPARE(size, code.size());
        QCOMPARE(code.width(), code.height());
        // One pixel a module, no quiet zone: version 3 (29 modules) holds 42 bytes at level M.
        QCOMPARE(code.width(), 29);
        QCOMPARE(code.pixelColor(0, 0), QColor(Qt::black)); // a finder pattern's corner
        QCOMPARE(code.pixelColor(7, 7).alpha(), 0); // its separator is light, so transparent

        const QString file = ktest::saveScreenshot(onWhite(code), "qr-address");
        QVERIFY(!file.isEmpty());
        QCOMPARE(run("zbarimg", { "--raw", "-q", "-Sdisable", "-Sqrcode.enable", "-Sbinary", file }), address.toLatin1());
        QCOMPARE(run("ZXingReader", { "-bytes", file }), address.toLatin1());
        QVERIFY(run("ZXingReader", { file }).simplified().contains("EC Level: M"));
        ktest::saveScreenshot(onWhite(shown, 1), "qr-at-150");
    }

    void shownByQml()
    {
        // The engine's own requests: the QR code at 150 by 150 without smoothing, and a gradient.
        QQuickView view;
        KtApplication app(nullptr, qApp, view.engine(), nullptr, nullptr, nullptr, nullptr, nullptr);
        QVERIFY(app.makeQRCode(address, Qt::black, 0));
        QVERIFY(app.makeGradient(150, 150, 45, "#ff204080", "#ffe0a020", true, "back"));
        const QString qml = dir_.filePath("Shown.qml");
        QFile file(qml);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\n"
                   "Rectangle {\n"
                   "  width: 340; height: 170; color: 'white'\n"
                   "  property bool ready: qr.status === Image.Ready && back.status === Image.Ready\n"
                   "  property bool missingFailed: missing.status === Image.Error\n"
                   "  Image { id: qr; x: 10; y: 10; width: 150; height: 150; smooth: false\n"
                   "          source: 'image://qr/0'; sourceSize: Qt.size(150, 150) }\n"
                   "  Image { id: back; x: 180; y: 10; source: 'image://gradients/back' }\n"
                   "  Image { id: missing; source: 'image://backup/7' }\n"
                   "}\n");
        file.close();
        view.setSource(QUrl::fromLocalFile(qml));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY_WITH_TIMEOUT(view.rootObject()->property("ready").toBool(), 10000);
        QTRY_VERIFY(view.rootObject()->property("missingFailed").toBool()); // an unknown id
        QTest::qWait(100);
        const QImage shown = view.grabWindow();
        QVERIFY(!ktest::saveScreenshot(shown, "qml-qr-and-gradient").isEmpty());
        QCOMPARE(shown.pixelColor(12, 12), QColor(Qt::black)); // the finder pattern's corner
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::white)); // the margin the interface gives
        const QString file2 = dir_.filePath("qml-qr.png");
        QVERIFY(shown.copy(0, 0, 170, 170).save(file2));
        QCOMPARE(run("zbarimg", { "--raw", "-q", "-Sdisable", "-Sqrcode.enable", "-Sbinary", file2 }), address.toLatin1());
        const QColor middle = shown.pixelColor(255, 85);
        QVERIFY2(middle.red() > 0x40 && middle.blue() > 0x20, qPrintable(middle.name()));
    }

    void qrCodeRefusals()
    {
        KtApplication app(nullptr, qApp, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QVERIFY(app.makeQRCode("first", Qt::white, 1));
        QVERIFY(!app.makeQRCode(QString(), Qt::black, 1));
        QVERIFY(!app.makeQRCode("x", Qt::black, 51));
        QVERIFY(!app.makeQRCode(QString(3000, 'x'), Qt::black, 2)); // beyond version 40 at level M
        BackupImageProvider provider(&app.qrImages());
        QSize size;
        const QImage kept = provider.requestImage("1", &size, QSize(-1, -1));
        QVERIFY(!kept.isNull());
        QCOMPARE(kept.pixelColor(0, 0), QColor(Qt::white));
        QVERIFY(provider.requestImage("51", &size, QSize(-1, -1)).isNull());
        QVERIFY(provider.requestImage("2", &size, QSize(-1, -1)).isNull());
    }

    void backupCacheAnswersItsIdsOnly()
    {
        KtApplication app(nullptr, qApp, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        for (int i = 0; i < 7; ++i)
            app.backupImages().insert(QString::number(i), qrCodeImage("part " + QByteArray::number(i), Qt::black));
        BackupImageProvider provider(&app.backupImages());
        QSize size(-5, -5);
        QVERIFY(!provider.requestImage("6", &size, QSize(-1, -1)).isNull());
        size = QSize(-5, -5);
        QVERIFY(provider.requestImage("7", &size, QSize(-1, -1)).isNull());
        QCOMPARE(size, QSize(-5, -5));
        QCOMPARE(provider.requestImage("3", &size, QSize(40, 20)).size(), QSize(40, 20));
    }

    void icons()
    {
        CryptoImageProvider masked(icons_, true);
        CryptoImageProvider plain(icons_, false);
        QSize size;

        const QImage btc = masked.requestImage("btc##80ff0000", &size, QSize(24, 24));
        QCOMPARE(size, QSize(24, 24));
        QCOMPARE(btc.size(), QSize(24, 24));
        const QRgb centre = btc.pixel(12, 12);
        QVERIFY(qRed(centre) >= 254);
        QCOMPARE(qGreen(centre), 0);
        QVERIFY2(qAbs(qAlpha(centre) - 128) <= 1, qPrintable(QString::number(qAlpha(centre))));

        // The same entry in capitals: served from the cache, even with the file gone.
        QVERIFY(QFile::rename(icons_ + "btc.svg", icons_ + "btc.moved"));
        QCOMPARE(masked.requestImage("BTC##80FF0000", &size, QSize(24, 24)), btc);
        QVERIFY(masked.requestImage("btc##80ff0000", &size, QSize(32, 32)).isNull());
        QVERIFY(QFile::rename(icons_ + "btc.moved", icons_ + "btc.svg"));
        QCOMPARE(masked.requestImage("btc##80ff0000", &size, QSize(32, 32)).size(), QSize(32, 32));

        // Strokes take the colour too; no colour is white; no size is 300 by 300.
        const QImage eth = plain.requestImage("eth##00ff00", &size, QSize(24, 24));
        QCOMPARE(eth.pixelColor(3, 12), QColor(0, 255, 0));
        QCOMPARE(eth.pixelColor(12, 12).alpha(), 0);
        const QImage white = plain.requestImage("eth", &size, QSize(-1, -1));
        QCOMPARE(white.size(), QSize(300, 300));
        QCOMPARE(size, QSize(300, 300));
        QCOMPARE(white.pixelColor(30, 150), QColor(Qt::white));

        // A token: cut by the mask under the provider with the mask, whole under the other.
        const QImage token = masked.requestImage("usdt_eth##0000ff", &size, QSize(24, 24));
        const QImage whole = plain.requestImage("usdt_eth##0000ff", &size, QSize(24, 24));
        QCOMPARE(token.pixelColor(4, 12), QColor(0, 0, 255));
        QCOMPARE(qAlpha(token.pixel(20, 12)), 0);
        QCOMPARE(whole.pixelColor(20, 12), QColor(0, 0, 255));

        // Missing or invalid files and foreign colours give null images, asked for again later.
        QVERIFY(plain.requestImage("ltc##ff0000", &size, QSize(24, 24)).isNull());
        writeFile(icons_ + "ltc.svg", fullIcon);
        QVERIFY(!plain.requestImage("ltc##ff0000", &size, QSize(24, 24)).isNull());
        QVERIFY(plain.requestImage("broken", &size, QSize(24, 24)).isNull());
        for (const char *id : { "btc##ff0000\"", "btc##ff0000\" onload=\"x", "btc##ff00", "btc##gg0000",
                 "btc#ff0000", "btc##red", "btc#red;", "../btc##ff0000", "a/b##ff0000" })
            QVERIFY2(plain.requestImage(id, &size, QSize(24, 24)).isNull(), id);
        QCOMPARE(plain.requestImage("btc#red", &size, QSize(24, 24)).pixelColor(12, 12), QColor(Qt::red));

        QImage sheet(4 * 96, 96, QImage::Format_ARGB32);
        sheet.fill(QColor(40, 40, 40));
        QPainter painter(&sheet);
        const QImage shown[] = { btc, eth, token, whole };
        for (int i = 0; i < 4; ++i)
            painter.drawImage(i * 96, 0, scaledUp(shown[i], 4));
        painter.end();
        ktest::saveScreenshot(sheet, "icons");
    }

    // Every currency the program knows has its logo among the program's own, drawn in the colour
    // asked for; the token mask still cuts a token of it.
    void everyCurrencyHasItsLogo()
    {
        CurrencyInfoTable table;
        addBuiltInCurrencies(table);
        QVERIFY(table.size() > 20);
        CryptoImageProvider logos(QStringLiteral(":/cryptoIcons/Images/crypto/"), true);
        for (const currencyInfoS &info : std::as_const(table)) {
            QVERIFY2(!info.fontTicker.isEmpty(), qPrintable(info.name));
            for (const QString &id : { info.fontTicker, info.fontTicker + QStringLiteral("_token") })
                QVERIFY2(redLogo(logos, id), qPrintable(id));
        }
    }

    // With a fallback, a currency without a logo of its own is drawn from the fallback's file (a
    // token of it cut by the mask too); a currency with its own logo keeps it, and what names no
    // icon at all (a path, a foreign colour) still gives nothing.
    void currencyWithoutALogo()
    {
        CryptoImageProvider masked(icons_, true);
        CryptoImageProvider fallback(icons_, true, QStringLiteral("btc"));
        CryptoImageProvider absent(icons_, true, QStringLiteral("nothing"));
        QSize size;
        const QImage drawn = fallback.requestImage("nologo##ff0000", &size, QSize(24, 24));
        QCOMPARE(size, QSize(24, 24));
        QCOMPARE(drawn, masked.requestImage("btc##ff0000", &size, QSize(24, 24)));
        const QImage token = fallback.requestImage("nologo_eth##ff0000", &size, QSize(24, 24));
        QCOMPARE(token, masked.requestImage("btc_eth##ff0000", &size, QSize(24, 24)));
        QCOMPARE(qAlpha(token.pixel(20, 12)), 0);
        QCOMPARE(fallback.requestImage("eth##00ff00", &size, QSize(24, 24)),
            masked.requestImage("eth##00ff00", &size, QSize(24, 24)));
        for (const char *id : { "../nologo##ff0000", "a/b##ff0000", "nologo##ff00", "nologo#red;" })
            QVERIFY2(fallback.requestImage(id, &size, QSize(24, 24)).isNull(), id);
        QVERIFY(absent.requestImage("nologo##ff0000", &size, QSize(24, 24)).isNull());

        // The program's own: a user-added EVM network's icon name, and a token on it.
        CryptoImageProvider logos(QStringLiteral(":/cryptoIcons/Images/crypto/"), true, QStringLiteral("generic"));
        const QString network = fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethCustom, QString(), QString())).toLower();
        QCOMPARE(network, QStringLiteral("ethcusto"));
        for (const QString &id : { network, network + QStringLiteral("_token") })
            QVERIFY2(redLogo(logos, id), qPrintable(id));
        ktest::saveScreenshot(scaledUp(logos.requestImage(network + "##b1d4e5", &size, QSize(32, 32)), 4), "fallback");
    }

    void iconColors()
    {
        // Hexadecimal colours come out in lower case whatever their case in the id.
        const struct {
            const char *text;
            bool taken;
            const char *color;
            const char *opacity;
        } cases[] = {
            { "#de6f00", true, "#de6f00", "" },
            { "#Ff0ff0", true, "#ff0ff0", "" },
            { "#DE6F00", true, "#de6f00", "" },
            { "#80FF00aA", true, "#ff00aa", "0.502" },
            { "red", true, "red", "" },
            { "Red", false, "", "" },
            { "#DE6F0", false, "", "" },
            { "#GG0000", false, "", "" },
        };
        for (const auto &c : cases) {
            QString color;
            QString opacity;
            QCOMPARE(iconColor(QString::fromLatin1(c.text), &color, &opacity), c.taken);
            if (c.taken) {
                QCOMPARE(color, QString::fromLatin1(c.color));
                QCOMPARE(opacity, QString::fromLatin1(c.opacity));
            }
        }
    }

    void gradients()
    {
        KtApplication app(nullptr, qApp, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        BackupImageProvider provider(&app.gradientImages());
        QSize size;
        QVERIFY(app.makeGradient(200, 100, 0, "#000000", "#ffffff", false, "plain"));
        const QImage plain = provider.requestImage("plain", &size, QSize(-1, -1));
        QCOMPARE(plain.size(), QSize(200, 100));
        QCOMPARE(plain.pixel(0, 0), qRgba(0, 0, 0, 255));
        QCOMPARE(plain.pixel(199, 99), qRgba(255, 255, 255, 255));
        QCOMPARE(plain.pixel(100, 50), qRgba(0x80, 0x80, 0x80, 255));

        // The same parameters again keep the image; any other draws a new one.
        QVERIFY(app.makeGradient(200, 100, 0, "#000000", "#ffffff", false, "plain"));
        QCOMPARE(provider.requestImage("plain", &size, QSize(-1, -1)).cacheKey(), plain.cacheKey());
        QVERIFY(app.makeGradient(200, 100, 0, "#000000", "#ffffff", false, "again"));
        const QImage again = provider.requestImage("again", &size, QSize(-1, -1));
        QVERIFY(app.makeGradient(200, 100, 0, "#000000", "#fffffe", false, "again"));
        QCOMPARE(provider.requestImage("again", &size, QSize(-1, -1)).pixel(199, 99), qRgba(255, 255, 254, 255));
        QVERIFY(app.makeGradient(200, 100, 0, "#000000", "#ffffff", false, "again"));
        QVERIFY(provider.requestImage("again", &size, QSize(-1, -1)).cacheKey() != again.cacheKey());
        const QImage beforeClearing = provider.requestImage("plain", &size, QSize(-1, -1));
        app.gradientImages().clear();
        QVERIFY(app.makeGradient(200, 100, 0, "#000000", "#ffffff", false, "plain"));
        QCOMPARE(provider.requestImage("plain", &size, QSize(-1, -1)), beforeClearing);

        QVERIFY(app.makeGradient(200, 100, 0, "#000000", "#ffffff", true, "dithered"));
        const QImage dithered = provider.requestImage("dithered", &size, QSize(-1, -1));
        for (int y = 0; y < 100; ++y) {
            double ours = 0;
            double undithered = 0;
            for (int x = 0; x < 200; ++x) {
                ours += qRed(dithered.pixel(x, y));
                undithered += qRed(plain.pixel(x, y));
            }
            QVERIFY2(qAbs(ours - undithered) / 200 <= 1.0, qPrintable(QString::number(y)));
        }
        QVERIFY(dithered != plain); // the in-between rows are dithered

        QVERIFY(app.makeGradient(100, 100, 90, "red", "#0000ff", false, "turned"));
        const QImage turned = provider.requestImage("turned", &size, QSize(-1, -1));
        QCOMPARE(turned.size(), QSize(100, 100));
        QCOMPARE(turned.pixelColor(99, 50), QColor(Qt::red));
        QCOMPARE(turned.pixelColor(0, 50), QColor(Qt::blue));
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                QVERIFY(qAlpha(turned.pixel(x, y)) == 255);

        QVERIFY(app.makeGradient(120, 80, 30, "#80ff0000", "#ff00ff00", true, "tilted"));
        QCOMPARE(provider.requestImage("tilted", &size, QSize(-1, -1)).size(), QSize(120, 80));
        // Straight gradients are exactly the long way's, dithered or not.
        for (const bool dither : { false, true }) {
            QVERIFY(app.makeGradient(37, 23, 0, "#10ff2040", "#f0003090", dither, "exact"));
            QCOMPARE(provider.requestImage("exact", &size, QSize(-1, -1)),
                     boxGradient(37, 23, 0, QColor::fromRgba(0x10ff2040u), QColor::fromRgba(0xf0003090u), dither));
        }
        // Turned ones: the same colours pixel by pixel without dithering (a nearest-neighbour
        // difference of one box row at most), and the same shade over every block with it.
        for (const double angle : { 45.0, 30.0, 135.0 }) {
            QVERIFY(app.makeGradient(300, 100, angle, "#1F1F1F", "#e0c0a0", false, "turned plain"));
            const QImage ours = provider.requestImage("turned plain", &size, QSize(-1, -1));
            const QImage reference = boxGradient(300, 100, angle, QColor("#1F1F1F"), QColor("#e0c0a0"), false);
            QCOMPARE(ours.size(), reference.size());
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 300; ++x)
                    QVERIFY2(qAbs(qRed(ours.pixel(x, y)) - qRed(reference.pixel(x, y))) <= 1,
                        qPrintable(QStringLiteral("%1 at %2,%3").arg(angle).arg(x).arg(y)));
            QVERIFY(app.makeGradient(300, 100, angle, "#1F1F1F", "#2C2B2B", true, "turned dithered"));
            const QImage dithered = provider.requestImage("turned dithered", &size, QSize(-1, -1));
            const QImage referenceDithered = boxGradient(300, 100, angle, QColor("#1F1F1F"), QColor("#2C2B2B"), true);
            for (int by = 0; by < 100; by += 20) {
                for (int bx = 0; bx < 300; bx += 20) {
                    double a = 0;
                    double b = 0;
                    for (int y = by; y < by + 20; ++y)
                        for (int x = bx; x < bx + 20; ++x) {
                            a += qGreen(dithered.pixel(x, y));
                            b += qGreen(referenceDithered.pixel(x, y));
                        }
                    QVERIFY2(qAbs(a - b) / 400 <= 0.5, qPrintable(QStringLiteral("%1 block %2,%3").arg(angle).arg(bx).arg(by)));
                }
            }
        }

        // A box of one row is refused, and the name keeps what it had.
        QVERIFY(!app.makeGradient(50, 1, 0, "black", "white", true, "tilted"));
        QVERIFY(!app.makeGradient(1, 50, 90, "black", "white", true, "tilted"));
        QCOMPARE(provider.requestImage("tilted", &size, QSize(-1, -1)).size(), QSize(120, 80));
        QVERIFY(app.makeGradient(50, 2, 0, "black", "white", true, "two rows"));

        QVERIFY(!app.makeGradient(0, 100, 0, "black", "white", false, "plain"));
        QVERIFY(!app.makeGradient(100, 100, 0, "no such colour", "white", false, "plain"));
        QCOMPARE(provider.requestImage("plain", &size, QSize(-1, -1)), plain);

        QImage sheet(420, 210, QImage::Format_ARGB32);
        sheet.fill(Qt::darkGray);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, plain);
        painter.drawImage(210, 0, dithered);
        painter.drawImage(0, 105, turned);
        painter.drawImage(210, 105, provider.requestImage("tilted", &size, QSize(-1, -1)));
        painter.end();
        ktest::saveScreenshot(sheet, "gradients");
    }

    // A panel's picture: its size from the corner, the reach and the offset; the fill in the middle
    // and up to the edge, the shadow colour below the rectangle, nothing at the picture's edge, the
    // same along a straight edge's middle; a part of it; ids it does not read give nothing.
    void panels()
    {
        PanelImageProvider provider;
        QSize size;
        const QImage panel = provider.requestImage("20/16/4/1a0f172a/F5F7FA", &size, QSize(-1, -1));
        // A square of 2 * (20 + 16) + 1, 16 more on each side, 4 more below.
        QCOMPARE(panel.size(), QSize(105, 109));
        QCOMPARE(size, panel.size());
        const QColor fill(0xf5, 0xf7, 0xfa);
        QCOMPARE(panel.pixelColor(52, 52), fill);
        QCOMPARE(panel.pixelColor(52, 16), fill);
        QCOMPARE(panel.pixelColor(16, 56), fill);
        // Below the rectangle the shadow fades out, in its colour (premultiplied).
        const int bottom = 16 + 73;
        QVERIFY(qAlpha(panel.pixel(52, bottom)) > 0);
        QVERIFY(qAlpha(panel.pixel(52, bottom)) < 0x1a);
        QVERIFY(qAlpha(panel.pixel(52, bottom + 8)) < qAlpha(panel.pixel(52, bottom)));
        QCOMPARE(qAlpha(panel.pixel(52, 108)), 0);
        QCOMPARE(qAlpha(panel.pixel(0, 56)), 0);
        const QRgb shade = panel.pixel(52, bottom);
        QVERIFY(qAbs(qBlue(shade) * 255 - 0x2a * qAlpha(shade)) <= 255);
        // Above the rectangle the shadow, 4 lower, is weaker than below it.
        QVERIFY(qAlpha(panel.pixel(52, 12)) < qAlpha(panel.pixel(52, bottom + 4)));
        // The outer corner stays clear of the fill.
        QVERIFY(qAlpha(panel.pixel(17, 17)) < 0x1a);
        for (int y = 0; y <= 108; ++y)
            QCOMPARE(panel.pixel(51, y), panel.pixel(52, y));
        for (int x = 0; x <= 104; ++x)
            QCOMPARE(panel.pixel(x, 55 + 4), panel.pixel(x, 56 + 4));
        QCOMPARE(provider.requestImage("20/16/4/1A0F172A/f5f7fa", &size, QSize(-1, -1)), panel);
        // Parts of the picture, inside it; anything else gives nothing.
        struct Part {
            const char *suffix;
            QRect rect;
        };
        for (const Part &part : { Part { "0,0,52,56", QRect(0, 0, 52, 56) }, Part { "52,0,1,17", QRect(52, 0, 1, 17) },
                 Part { "53,57,52,52", QRect(53, 57, 52, 52) }, Part { "0,0,105,109", panel.rect() } }) {
            const QImage cut = provider.requestImage(QStringLiteral("20/16/4/1a0f172a/F5F7FA/") + QLatin1String(part.suffix), &size, QSize(-1, -1));
            QCOMPARE(cut, panel.copy(part.rect));
            QCOMPARE(size, part.rect.size());
        }
        for (const char *suffix : { "", "1", "0,0,52", "0,0,52,56,1", "-1,0,5,5", "0,-1,5,5", "0,0,0,5", "0,0,5,0",
                 "0,0,106,5", "0,0,5,110", "100,0,6,5", "0,105,5,5", "0,0,2147483647,5", "a,0,5,5", "0,0,5,5/0,0,1,1" }) {
            size = QSize(-5, -5);
            const QString id = QStringLiteral("20/16/4/1a0f172a/F5F7FA/") + QLatin1String(suffix);
            QVERIFY2(provider.requestImage(id, &size, QSize(-1, -1)).isNull(), suffix);
            QCOMPARE(size, QSize(0, 0));
        }
        // A clear fill: the shadow alone, of the same size; outside the rectangle it is the panel's
        // picture, inside it the shadow goes on under where the rectangle would be.
        const QImage shadow = provider.requestImage("20/16/4/1a0f172a/00000000", &size, QSize(-1, -1));
        QCOMPARE(shadow.size(), panel.size());
        QCOMPARE(size, panel.size());
        for (int y = 0; y <= 108; ++y) {
            for (int x = 0; x <= 104; ++x) {
                const bool outside = x < 15 || x > 89 || y < 15 || y > 89
                    || std::hypot(std::max({ 35.5 - x, x - 68.5, 0.0 }), std::max({ 35.5 - y, y - 68.5, 0.0 })) > 20.6;
                if (outside)
                    QVERIFY2(shadow.pixel(x, y) == panel.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        // The shadow's full strength in the middle (0x1a of alpha, the colour premultiplied).
        QCOMPARE(qAlpha(shadow.pixel(52, 56)), 0x1a);
        QVERIFY(qAbs(qBlue(shadow.pixel(52, 56)) * 255 - 0x2a * 0x1a) <= 255);
        QVERIFY(qAlpha(shadow.pixel(52, 16)) < 0x1a);

        // Without a reach, a corner or a shadow: the rectangle itself, sharp.
        const QImage sharp = provider.requestImage("0/0/0/00000000/ff0000", &size, QSize(-1, -1));
        QCOMPARE(sharp.size(), QSize(1, 1));
        QCOMPARE(sharp.pixelColor(0, 0), QColor(Qt::red));

        for (const char *id : { "", "20/16/4/000000", "20/16/4/000000/", "x/16/4/000000/ffffff", "20/x/4/000000/ffffff",
                 "20/16/x/000000/ffffff", "-1/16/4/000000/ffffff", "65/16/4/000000/ffffff", "20/33/4/000000/ffffff",
                 "20/-1/0/000000/ffffff", "20/16/-1/000000/ffffff", "20/16/17/000000/ffffff", "20/16/4/#00000/ffffff",
                 "20/16/4/000000/fffff", "20/16/4/000000/fffffg", "20/16/4/000000/feffffff", "20/16/4/000000/ffffff/1" }) {
            size = QSize(-5, -5);
            QVERIFY2(provider.requestImage(QString::fromLatin1(id), &size, QSize(-1, -1)).isNull(), id);
            QCOMPARE(size, QSize(0, 0));
        }
        ktest::saveScreenshot(panel, "panel");
    }
    // The interface's pictures by name: one read ahead is handed over once and is the picture the
    // resource holds (as the scene graph takes it), later requests and names not read ahead read it
    // again; an asked-for size keeps the shape; a name that is no picture gives nothing, and reading
    // it ahead does nothing.
    void pictures()
    {
        const QString path = QStringLiteral(":/Common/Images/dorvik.png");
        QVERIFY(QFile::exists(path));
        const QImage stored = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(stored.size(), QSize(640, 640));
        readPictureAhead(QStringLiteral("dorvik"));
        readPictureAhead(QStringLiteral("dorvik"));
        PictureImageProvider provider;
        QSize size;
        QCOMPARE(provider.requestImage(QStringLiteral("dorvik"), &size, QSize()), stored);
        QCOMPARE(size, QSize(640, 640));
        QCOMPARE(provider.requestImage(QStringLiteral("dorvik"), &size, QSize(-1, -1)), stored);

        struct Asked {
            QSize requested;
            QSize made;
        };
        for (const Asked &asked : { Asked { QSize(0, 320), QSize(320, 320) }, Asked { QSize(200, 0), QSize(200, 200) },
                 Asked { QSize(300, 100), QSize(100, 100) }, Asked { QSize(640, 640), QSize(640, 640) } }) {
            const QImage made = provider.requestImage(QStringLiteral("quelby"), &size, asked.requested);
            QCOMPARE(made.size(), asked.made);
            QCOMPARE(size, asked.made);
        }

        for (const char *name : { "", "no-such-picture", "dorvik.png", "../Images/dorvik", "Images/dorvik", "dorvik#", " dorvik",
                 "d\u00f6rvik" }) {
            readPictureAhead(QString::fromUtf8(name));
            size = QSize(-5, -5);
            QVERIFY2(provider.requestImage(QString::fromUtf8(name), &size, QSize()).isNull(), name);
            QCOMPARE(size, QSize(0, 0));
        }
    }
};

QTEST_MAIN(KtImageProvidersTest)
#include "KtImageProviders_test.moc"
