// The start-up splash on screen: the wordmark picture at half size with the tagline in white
// inside its rectangle (46,97 to 412,136), "safe by default" unless advanced mode is on, long
// texts wrapped inside the rectangle, and no text before a rectangle is set.

#include "application/KtSplashScreen.h"
#include "services/KtSettings.h"
#include "support/ProgramTesting.h"

#include <QApplication>
#include <QImage>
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
        // The wordmark itself is white on blue above the tagline.
        QVERIFY(isWhite(shown.pixel(70, 30)) || isWhite(shown.pixel(75, 40)));
        QCOMPARE(qBlue(shown.pixel(20, 120)) > 150 && qRed(shown.pixel(20, 120)) < 100, true);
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
