// The start-up splash on screen: the logo's mark and the word at half size with the tagline in white
// inside its rectangle (46,97 to 412,136), "safe by default" unless advanced mode is on, long
// texts wrapped inside the rectangle, taglines of every script drawn in glyphs (Chinese in the
// fallback font), and no text before a rectangle is set.

#include "application/KtSplashScreen.h"
#include "services/KtSettings.h"
#include "support/BrandMarkTesting.h"
#include "support/FontCoverage.h"
#include "support/ProgramTesting.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

// The white pixels of the picture's lower part (below the wordmark), and how many fall inside r.
std::pair<int, int> whiteBelowWordmark(const QImage &image, const QRect &r)
{
    int all = 0;
    int inside = 0;
    for (int y = 90; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isWhite(image.pixel(x, y))) {
                ++all;
                inside += r.contains(x, y) ? 1 : 0;
            }
        }
    }
    return { all, inside };
}

} // namespace

class KtSplashScreenTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home_;

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
    }

    void theStartupSplash()
    {
        KtSettings settings;
        settings.removeSetting(QStringLiteral("AppSettings.AdvancedMode"));
        std::unique_ptr<KtSplashScreen> splash = KtSplashScreen::showStartupSplash(&settings);
        QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
        QCOMPARE(splash->statusMessage(), QStringLiteral("safe by default"));
        QCOMPARE(splash->pixmap().size(), QSize(460, 150));
        QCOMPARE(splash->messageRect(), QRect(46, 97, 367, 40));
        QCOMPARE(splash->font().pixelSize(), 17);

        const QImage shown = splash->grab().toImage();
        ktest::saveScreenshot(shown, QStringLiteral("splash"));
        const auto [all, inside] = whiteBelowWordmark(shown, QRect(QPoint(46, 97), QPoint(412, 136)));
        QVERIFY2(inside > 50, qPrintable(QString::number(inside)));
        QCOMPARE(all, inside);
        // Above the tagline: the logo's mark (its box at 61,7, three quarters of its size) and the
        // word in white beside it, on the background colour of the icon.
        const QStringList mismatches = ktest::markMismatches(shown, QPointF(61, 7), 0.75);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
        int word = 0;
        for (int y = 20; y < 75; ++y)
            for (int x = 140; x < 420; ++x)
                word += isWhite(shown.pixel(x, y)) ? 1 : 0;
        QVERIFY2(word > 1500, qPrintable(QString::number(word)));
        QVERIFY(ktest::nearColour(shown.pixel(20, 120), ktest::kMarkBackground, 4));
    }

    // The in-program logo (over the background it is drawn for) and the window's and tray's icon
    // carry the splash's mark.
    void theLogoAndTheWindowIconAreTheSameMark()
    {
        QImage logo(QSize(580, 112), QImage::Format_ARGB32);
        logo.fill(ktest::kMarkBackground);
        QPainter painter(&logo);
        painter.drawImage(0, 0, QImage(QStringLiteral(":/Common/Images/logoZida.png")));
        painter.end();
        QStringList mismatches = ktest::markMismatches(logo, QPointF(0, 0), 1);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));

        const QImage icon(QStringLiteral(":/Desktop/Images/Kettara.png"));
        QCOMPARE(icon.size(), QSize(256, 256));
        mismatches = ktest::iconMarkMismatches(icon);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
    }

    void advancedModeTakesAnyTagline()
    {
        KtSettings settings;
        QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.AdvancedMode"), true));
        std::unique_ptr<KtSplashScreen> splash = KtSplashScreen::showStartupSplash(&settings);
        QVERIFY(KtSplashScreen::taglines().contains(splash->statusMessage()));
        QCOMPARE(KtSplashScreen::taglines().size(), 28);
        QCOMPARE(KtSplashScreen::taglines().first(), QStringLiteral("safe by default"));
        QCOMPARE(KtSplashScreen::taglines().last(), QStringLiteral("please wait rewinding tape"));
        settings.removeSetting(QStringLiteral("AppSettings.AdvancedMode"));
    }

    void aLongTextWrapsInsideTheRectangle()
    {
        std::unique_ptr<KtSplashScreen> splash = KtSplashScreen::showStartupSplash(nullptr);
        splash->showStatusMessage(QStringLiteral("please insert floppy disk #5 to continue, then disk #6, #7 and #8"),
            Qt::white);
        QCoreApplication::processEvents();
        const QImage shown = splash->grab().toImage();
        ktest::saveScreenshot(shown, QStringLiteral("splash-wrapped"));
        const auto [all, inside] = whiteBelowWordmark(shown, QRect(QPoint(46, 97), QPoint(412, 136)));
        QVERIFY(inside > 50);
        QCOMPARE(all, inside);
    }

    // A tagline of any of the interface's languages is drawn in glyphs, never in empty boxes:
    // Montserrat's own for the Latin scripts, the fallback font's for Chinese.
    void taglinesOfEveryScriptAreDrawn_data()
    {
        QTest::addColumn<QString>("tagline");
        QTest::addColumn<bool>("montserratAlone");
        QTest::newRow("English") << QStringLiteral("safe by default") << true;
        QTest::newRow("German") << QStringLiteral("standardmäßig sicher, größer") << true;
        QTest::newRow("Croatian and Slovenian")
            << QStringLiteral("sigurno po zadanim postavkama: čćđšž ČĆĐŠŽ") << true;
        QTest::newRow("Chinese") << QStringLiteral("默认安全，请插入软盘") << false;
        QTest::newRow("Chinese among Latin") << QStringLiteral("Kettara 默认安全 (BTC)") << false;
    }

    void taglinesOfEveryScriptAreDrawn()
    {
        QFETCH(QString, tagline);
        QFETCH(bool, montserratAlone);
        std::unique_ptr<KtSplashScreen> splash = KtSplashScreen::showStartupSplash(nullptr);
        QCOMPARE(splash->font().family(), QStringLiteral("Montserrat"));
        QCOMPARE(ktest::undrawnCharacters(splash->font(), tagline), QString());
        const QStringList families = ktest::drawingFamilies(splash->font(), tagline);
        QVERIFY2((families == QStringList{ QStringLiteral("Montserrat") }) == montserratAlone,
            qPrintable(families.join(", ")));
        splash->showStatusMessage(tagline, Qt::white);
        QCoreApplication::processEvents();
        const QImage shown = splash->grab().toImage();
        ktest::saveScreenshot(shown,
            QStringLiteral("splash-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        const auto [all, inside] = whiteBelowWordmark(shown, QRect(QPoint(46, 97), QPoint(412, 136)));
        QVERIFY(inside > 50);
        QCOMPARE(all, inside);
    }

    void noRectangleNoText()
    {
        QPixmap blue(460, 150);
        blue.fill(QColor(0x1F, 0x4E, 0xD8));
        KtSplashScreen splash(blue);
        splash.showStatusMessage(QStringLiteral("safe by default"), Qt::white);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        const QImage shown = splash.grab().toImage();
        QCOMPARE(whiteBelowWordmark(shown, QRect()).first, 0);
    }
};

QTEST_MAIN(KtSplashScreenTest)
#include "KtSplashScreen_test.moc"
