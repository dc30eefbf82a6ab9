// The receive road of the real program (support in RoadProgram.h): `kettara` against the device
// emulator, which holds one named Bitcoin wallet, and the HTTPS fixture server as the maker's
// backend. The road: unlock; "Receive" in the left menu -> the currency popup, Bitcoin -> the wallet
// popup, the wallet -> the receive popup, whose QR code, cut from a screenshot, reads as the
// wallet's address with both readers; the verify link has the device show the address, confirmed
// on the emulator; "Email" hands a mail link to xdg-open (a stand-in that notes it), whose body
// Python's urllib reads; "Save" takes a name typed into the file dialog and writes the printable
// page, whose code reads as the address; with no printer there is no "Print" button; Close ends it.
// Then the same road to the code in the light theme.

#include "ReceiveRoad.h"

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

    // The receive popup's way and its screens.
    std::unique_ptr<ktest::ReceiveRoad> receive_;
    int linkWidth(const QImage& image) const { return receive_->linkWidth(image); }
    int footerLabels(const QImage& image) const { return receive_->footerLabels(image); }
    static QString readCode(const QString& path) { return ktest::ReceiveRoad::readCode(path); }
    QString readShown(const QImage& image, const QString& name) const
    {
        return receive_->readShown(image, name);
    }
    void openReceive(const QString& theme)
    {
        receive_->open(QStringLiteral("receive"), QLatin1Char('-') + theme);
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
        receive_ = std::make_unique<ktest::ReceiveRoad>(*program_);
    }

    void cleanupTestCase()
    {
        receive_.reset();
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
