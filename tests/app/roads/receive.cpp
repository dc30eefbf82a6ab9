// The receive road of the real program (support in RoadProgram.h): `kettara` against the device
// emulator, which holds one named Bitcoin wallet, and the HTTPS fixture server as the maker's
// backend. The road: unlock; "Receive" in the left menu -> the currency popup, Bitcoin -> the wallet
// popup, the wallet -> the receive popup, whose QR code, cut from a screenshot, reads as the
// wallet's address with both readers; the verify link has the device show the address, confirmed
// on the emulator; "Email" hands a mail link to xdg-open (a stand-in that notes it), whose body
// Python's urllib reads; "Save" takes a name typed into the file dialog and writes the printable
// page, whose code reads as the address; with no printer there is no "Print" button; Close ends it.
// Then the same road to the code in the light theme.

#include "RoadProgram.h"
#include "quick/QRTesting.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

class ReceiveRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    QString pictures_;
    QString marker_;
    QString address_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    // The accent blue of titles, links and the footer's buttons.
    static bool accentBlue(QRgb p) { return qBlue(p) > 200 && qRed(p) < 130 && qGreen(p) < 170; }

    // How wide the accent blue is drawn between x 700 and 1220 in a band of rows (at 1080).
    int blueWidth(const QImage& image, int top, int bottom) const
    {
        int first = -1, last = -1;
        for (int column = x(700); column < x(1220); ++column)
            for (int row = y(top); row < y(bottom); ++row)
                if (accentBlue(image.pixel(column, row))) {
                    if (first < 0)
                        first = column;
                    last = column;
                }
        return first < 0 ? 0 : last - first;
    }

    // The title of the currency popup ("Select currency") and of the wallet popup ("Select
    // wallet"), told apart by their widths.
    bool currencyPopup(const QImage& image) const { return blueWidth(image, 440, 475) > x(260); }
    bool walletPopup(const QImage& image) const
    {
        const int width = blueWidth(image, 440, 475);
        return width > x(200) && width < x(250);
    }

    // How wide the verify link is drawn: its text while the device is asked is shorter than its
    // invitation.
    int linkWidth(const QImage& image) const { return blueWidth(image, 383, 401); }

    // The labels of the footer's strip of buttons, in either theme: runs of columns between x 700
    // and 1220 where the row of their text holds ink, a grey level far from the button below it,
    // joined across gaps narrower than 20 pixels; runs narrower than a short word (the pills'
    // rounded ends) are not labels.
    int footerLabels(const QImage& image) const
    {
        int labels = 0, run = 0, gap = 0;
        const auto close = [&] {
            labels += run >= x(25);
            run = 0;
        };
        for (int column = x(700); column < x(1220); ++column) {
            int darkest = 255, lightest = 0;
            for (int row = y(822); row < y(840); ++row) {
                darkest = std::min(darkest, qGray(image.pixel(column, row)));
                lightest = std::max(lightest, qGray(image.pixel(column, row)));
            }
            if (lightest - darkest > 80) {
                run += gap + 1;
                gap = 0;
            } else if (run > 0 && ++gap > x(20)) {
                close();
                gap = 0;
            }
        }
        close();
        return labels;
    }

    // The text of the one QR code in a picture file as zbarimg and ZXingReader read it, which must
    // agree; empty when either reads none.
    static QString readCode(const QString& path)
    {
        QByteArray zbar = qrtest::zbarimg(path).value_or(QByteArray());
        if (zbar.endsWith('\n'))
            zbar.chop(1);
        const QByteArray zxing = qrtest::zxingReader(path).value_or(QByteArray());
        return zbar == zxing ? QString::fromUtf8(zbar) : QString();
    }

    // The code the popup shows, cut from a screenshot, turned dark on light and read.
    QString readShown(const QImage& image, const QString& name) const
    {
        const QImage framed = qrtest::darkOnLight(image, QRect(x(868), y(492), x(184), y(184)), 40);
        const QString path = ktest::saveScreenshot(framed, name);
        return framed.isNull() || path.isEmpty() ? QString() : readCode(path);
    }

    // A picker popup's list: its field (x 959, y field) clicked, the list shown once the pixel at
    // (probeX, probeY) changes, its row at y row picked and Continue (x 895, y next) clicked.
    void pickFirst(int field, int probeX, int probeY, int row, int next, const QString& shot)
    {
        const QImage closed = program_->grab();
        program_->clickAt(x(959), y(field));
        QVERIFY(program_->waitForScreen(
            shot,
            [&](const QImage& i) {
                return ktest::colourDistance(
                           i.pixel(x(probeX), y(probeY)), closed.pixel(x(probeX), y(probeY)))
                    > 6;
            },
            10000, 300));
        program_->clickAt(x(800), y(row));
        QTest::qWait(400);
        program_->clickAt(x(895), y(next));
    }

    // The path to the receive popup: "Receive" in the left menu, the currency popup's list and its
    // Bitcoin, Continue; the wallet popup's list and its wallet, Continue.
    void openReceive(const QString& theme)
    {
        program_->clickAt(x(105), y(270));
        QVERIFY(program_->waitForScreen(QStringLiteral("receive-currency-") + theme,
            [this](const QImage& i) { return currencyPopup(i); }));
        // The list opens under the field; Bitcoin is its first row.
        pickFirst(559, 1130, 680, 589, 629, QStringLiteral("receive-currency-list-") + theme);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("receive-wallet-") + theme, [this](const QImage& i) { return walletPopup(i); }));
        pickFirst(551, 800, 585, 585, 634, QStringLiteral("receive-wallet-list-") + theme);
        // The receive popup, with its verify link.
        QVERIFY(program_->waitForScreen(
            QStringLiteral("receive-popup-") + theme, [&](const QImage& i) { return linkWidth(i) > x(300); },
            20000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        pictures_ = ktest::RoadProgram::usePicturesFolder(home_.path());
        QVERIFY(!pictures_.isEmpty());
        marker_ = ktest::RoadProgram::useOpenerStandIn(home_.path());
        QVERIFY(!marker_.isEmpty());
        server_ = std::make_unique<ktest::HttpsFixture>();
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes")), QStringLiteral("ok"));
        address_ = control(QStringLiteral("addwallet BitCoin1 6 Savings"));
        QVERIFY2(address_.startsWith(QLatin1Char('1')), qPrintable(address_));
        // The device waits for the user while it shows an address.
        QCOMPARE(control(QStringLiteral("ask 32 on")), QStringLiteral("ok"));
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("dark")));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        server_.reset();
    }

    // The menu's road to the popup, whose code reads as the wallet's legacy address; no printer,
    // so the footer holds Verify wallet, Email, Save and Close.
    void shownCode()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("receive-unlocked-dark")));
        openReceive(QStringLiteral("dark"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(readShown(program_->grab(), QStringLiteral("receive-code-dark")), address_);
        QCOMPARE(footerLabels(program_->grab()), 4);
    }

    // The link has the device show the wallet's address; while it waits, the link reads shorter and
    // Close does not close; the user's confirmation on the device brings the invitation back.
    void addressesOnTheDevice()
    {
        const int invitation = linkWidth(program_->grab());
        program_->clickAt(x(959), y(392));
        QCOMPARE(control(QStringLiteral("wait 1 30000")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("shown")), QStringLiteral("address:") + address_);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("receive-verifying-dark"),
            [&](const QImage& i) {
                const int width = linkWidth(i);
                return width > 0 && width < invitation - x(40);
            },
            10000, 300));
        program_->clickAt(x(1158), y(831));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        QVERIFY(program_->waitForScreen(QStringLiteral("receive-verified-dark"),
            [&](const QImage& i) { return qAbs(linkWidth(i) - invitation) <= 2 && footerLabels(i) == 4; }));
    }

    // Email: the mail link goes to xdg-open; Python's urllib finds a body alone, whose lines ask for
    // Bitcoin to the address shown.
    void mail()
    {
        program_->clickAt(x(932), y(831));
        QTRY_COMPARE_WITH_TIMEOUT(ktest::RoadProgram::markerLines(marker_).size(), 2, 20000);
        const QStringList lines = ktest::RoadProgram::markerLines(marker_);
        QCOMPARE(lines.at(0), QStringLiteral("xdg-open"));
        const std::optional<QString> out = ktest::RoadProgram::python(
            QStringLiteral("import sys, json, urllib.parse\n"
                           "u = urllib.parse.urlsplit(sys.argv[1])\n"
                           "print(json.dumps([u.scheme, u.path, urllib.parse.parse_qs(u.query, "
                           "keep_blank_values=True)]))"),
            { lines.at(1) });
        QVERIFY(out);
        const QJsonArray parsed = QJsonDocument::fromJson(out->toUtf8()).array();
        QCOMPARE(parsed.size(), 3);
        QCOMPARE(parsed.at(0).toString(), QStringLiteral("mailto"));
        QCOMPARE(parsed.at(1).toString(), QString());
        const QJsonObject query = parsed.at(2).toObject();
        QCOMPARE(query.keys(), QStringList{ QStringLiteral("body") });
        QCOMPARE(query.value(QStringLiteral("body")).toArray().size(), 1);
        const QStringList body
            = query.value(QStringLiteral("body")).toArray().at(0).toString().split(QLatin1Char('\n'));
        const QStringList expected{ QStringLiteral("Please send me:  Bitcoin"),
            QStringLiteral("To my address:   ") + address_, QString(),
            QStringLiteral("Please make sure you send funds to Bitcoin network!") };
        QCOMPARE(body, expected);
    }

    // Save: the file dialog opens on the pictures folder; a name with a blank typed into it and
    // Return write the printable page as a PNG 2190 pixels wide, whose code reads as the address.
    void savedPage()
    {
        const QImage before = program_->grab();
        program_->clickAt(x(1046), y(831));
        QVERIFY(program_->saveThroughDialog(
            QStringLiteral("My receive page"), QStringLiteral("receive-save"), before));
        const QString saved = pictures_ + QStringLiteral("/My receive page.png");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 20000);
        QVERIFY(QDir(pictures_).entryList(QDir::Files).size() == 1);
        QImage page;
        QTRY_VERIFY_WITH_TIMEOUT(page.load(saved), 10000);
        QCOMPARE(page.width(), 2190);
        QVERIFY(page.height() > page.width());
        QCOMPARE(readCode(saved), address_);
        ktest::saveScreenshot(page, QStringLiteral("receive-saved-page"));
        // The dialog closed; the popup stays.
        QVERIFY(program_->waitForScreen(QStringLiteral("receive-saved-dark"),
            [&](const QImage& i) { return linkWidth(i) > x(300) && footerLabels(i) == 4; }));
    }

    // Close ends the popup.
    void closed()
    {
        program_->clickAt(x(1158), y(831));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("receive-closed-dark"), [&](const QImage& i) { return linkWidth(i) == 0; }));
    }

    // The next start in the light theme, the device plugged in again: the same road to the code,
    // drawn dark on the light popup.
    void light()
    {
        program_->stop();
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("light")));
        QVERIFY(program_->startAgain());
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("receive-unlocked-light")));
        openReceive(QStringLiteral("light"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(readShown(program_->grab(), QStringLiteral("receive-code-light")), address_);
        QCOMPARE(footerLabels(program_->grab()), 4);
    }
};

QTEST_MAIN(ReceiveRoadTest)
#include "receive.moc"
