// The settings transfer road of the real program (support in RoadProgram.h and
// SettingsTransferRoad.h): `kettara` against the
// device emulator (a device of a name and a Bitcoin wallet) and the HTTPS fixture server as the
// maker's backend. The road: unlock; Settings -> Device settings -> View only mode -> "Create View
// only device", two equal passwords: the copy is stored and the page offers its removal; "Export to
// mobile" -> every kind ticked -> "Save to file" through the file dialog: "Settings file has been
// saved."; the copy removed on the view-only page ("Device removed"; the offer to initialise the
// plugged device again is cancelled); Back up & restore -> Import settings -> File -> the saved
// file: its kinds, Continue, the copy's password: the copy is stored again; Log out locks the
// device and keeps the copy, which the locked screen lists again (no first-use tutorial). Then, as a
// table, an entry of the list chosen: no first-use tutorial comes for the device (set up, it asks
// for its PIN), nor for its copy, and each unlocks with its own password (and the device's PIN),
// then Log out again: the device, the copy, the device after a replug, each of two devices with a
// PIN (a second emulated device plugged in), the device after a restart of the program; a device
// without a PIN chosen gets the tutorial ("WELCOME"), which its removal ends.

#include "SettingsTransferRoad.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>

class TransferRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    // A second device with a PIN of its own, unplugged until a row of the table plugs it in.
    std::unique_ptr<ktest::EmulatorProcess> second_;
    bool secondPlugged_ = false;
    std::unique_ptr<ktest::RoadProgram> program_;
    std::unique_ptr<ktest::SettingsTransferRoad> road_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    // An entry of the open device list: its line, and whether it is a view-only copy.
    struct ListEntry {
        int y = 0;
        bool viewOnly = false;
    };

    // The open list's panel under the field: its first and last line (its lines whose colour at its
    // right end is not the screen's), or an empty pair when the list is closed.
    std::pair<int, int> listPanel(const QImage& i) const
    {
        const QRgb screen = i.pixel(x(790), y(1060));
        const auto onPanel = [&](int row) { return ktest::colourDistance(i.pixel(x(790), row), screen) > 6; };
        int top = y(604);
        while (top < y(640) && !onPanel(top))
            ++top;
        int bottom = top;
        while (bottom < y(1000) && onPanel(bottom))
            ++bottom;
        return bottom - top < y(20) ? std::pair<int, int>() : std::pair<int, int>(top, bottom);
    }

    // The list of the locked screen opened (once it names count devices), and its entries, top
    // down: the panel's rows of one entry's height (33 at 1080) each, a view-only copy's marked
    // in yellow.
    QList<ListEntry> openList(const QString& shot, int count)
    {
        QList<ListEntry> entries;
        const auto read = [&](const QImage& i) {
            entries.clear();
            if (!ktest::lockedHalvesClosed(i))
                return false;
            const auto [top, bottom] = listPanel(i);
            if (bottom <= top || qRound(double(bottom - top) / y(33)) != count)
                return false;
            for (int n = 0; n < count; ++n) {
                const int from = top + n * (bottom - top) / count, to = top + (n + 1) * (bottom - top) / count;
                entries.append({ (from + to) / 2, pixelsIn(i, QRect(x(170), from, x(600), to - from), viewOnlyYellow) > 5 });
            }
            return true;
        };
        QElapsedTimer clock;
        clock.start();
        QImage now = program_->grab();
        while (!read(now) && clock.elapsed() < 30000) {
            // Closed: opened, as the user clicks the field (a list open already stays so), once the
            // locked screen is there (at a start, the start-up picture comes first).
            if (ktest::lockedHalvesClosed(now) && listPanel(now).second == 0)
                program_->clickAt(x(480), y(578));
            QTest::qWait(700);
            now = program_->grab();
        }
        ktest::saveScreenshot(now, shot + QStringLiteral("-list"));
        qInfo().noquote() << shot << "list:" << [&] {
            QStringList lines;
            for (const ListEntry& e : entries)
                lines << QStringLiteral("%1%2").arg(e.y).arg(e.viewOnly ? QStringLiteral(" (view only)") : QString());
            return lines.join(QStringLiteral(", "));
        }();
        return entries;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QVERIFY(!control(QStringLiteral("addwallet BitCoin1 0 Savings")).startsWith(QLatin1String("error")));
        QVERIFY(KtSettings().writeSetting(QStringLiteral("AppSettings.Animations"), 0));
        second_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("second"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("second pin") });
        QVERIFY(second_->running());
        QCOMPARE(second_->run(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(second_->run(QStringLiteral("unplug")), QStringLiteral("ok"));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        program_->addDevice(*second_);
        // The program starts in the test's own folder: the save dialog and the open dialog, without
        // folders of their own, both start in Documents.
        road_ = std::make_unique<ktest::SettingsTransferRoad>(*program_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        road_.reset();
        program_.reset();
        second_.reset();
        emulator_.reset();
        server_.reset();
    }

    // The white of the list's arrow.
    static bool nearWhite(QRgb p) { return qGray(p) > 180; }

    // The yellow of the view-only mark.
    static bool viewOnlyYellow(QRgb p) { return qRed(p) > 200 && qGreen(p) > 160 && qBlue(p) < 90; }

    // The red of the removal button.
    static bool removeRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 110 && qBlue(p) < 110; }

    // The stored view-only copies (files "deviceSnapShot...ini" under the program's folders). A copy
    // being written is a temporary file beside it ("deviceSnapShot.ini.XXXXXX"), renamed over it
    // at the end: counted, it made the count 2 for a moment.
    int storedCopies() const
    {
        int count = 0;
        QDirIterator it(
            home_.path(), { QStringLiteral("deviceSnapShot*.ini") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++count;
        }
        return count;
    }

    // The settings file the export page saves (the file dialog opens in the program's folder).
    QString exported() const { return home_.path() + QStringLiteral("/Documents/road.kettaraSettings"); }

    // The two password fields of the view-only password popup, the first one holding the keyboard.
    void enterPasswords(const QString& name, const QString& password)
    {
        QVERIFY(program_->showsSteady(name, [](const QImage& i) { return ktest::hasCard(i); }));
        program_->focus();
        QTest::qWait(300);
        program_->type(password);
        program_->key(QStringLiteral("Tab"));
        program_->type(password);
        QTest::qWait(300);
        const QList<ktest::BlueBand> bands
            = ktest::blueBands(program_->shot(name + QStringLiteral("-typed")));
        QVERIFY(bands.size() >= 2);
        program_->clickAt(bands.last().centre().x(), bands.last().centre().y());
    }

    void unlock()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("transfer-unlocked")));
    }

    // Settings, Device settings, View only mode: "Create View only device"; two equal passwords
    // make the copy.
    void createTheCopy()
    {
        QVERIFY(road_->clickChanges(106, 911, QStringLiteral("transfer-settings"), 200, 911));
        QVERIFY(road_->clickChanges(524, 647, QStringLiteral("transfer-device-group"), 400, 764));
        program_->clickAt(x(471), y(539));
        // "Create View only device" in the accent blue.
        QVERIFY(program_->showsSteady(QStringLiteral("transfer-viewonly-none"), [this](const QImage& i) {
            return ktest::SettingsTransferRoad::buttonBlue(i.pixel(x(840), y(935)));
        }));
        program_->clickAt(x(951), y(935));
        enterPasswords(QStringLiteral("transfer-viewonly-password"), QStringLiteral("copy password"));
        if (QTest::currentTestFailed())
            return;
        // "View only device successfully recreated.": its OK (Return) shows the page with the
        // copy, whose button now reads "Update View only device".
        QVERIFY(program_->showsSteady(QStringLiteral("transfer-viewonly-created"), [this](const QImage& i) {
            return ktest::titleWidth(i) > x(100) && ktest::titleWidth(i) < x(200);
        }));
        program_->focus();
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->showsSteady(QStringLiteral("transfer-viewonly-copy"),
            [this](const QImage& i) { return removeRed(i.pixel(x(1100), y(935))); }));
        QCOMPARE(storedCopies(), 1);
    }

    // "Export to mobile" opens the export page with every kind ticked; "Save to file" saves
    // the settings and the device's view-only data through the file dialog.
    void exportToFile()
    {
        road_->exportToFile(QStringLiteral("transfer-export"), QStringLiteral("road"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QFile::exists(exported()));
        QVERIFY(QFileInfo(exported()).size() > 100);
    }

    // The copy removed on the view-only page: the confirmation, then "Device removed".
    void removeTheCopy()
    {
        QVERIFY(road_->clickChanges(524, 353, QStringLiteral("transfer-device-group-again"), 400, 764));
        program_->clickAt(x(471), y(539));
        QVERIFY(program_->showsSteady(QStringLiteral("transfer-viewonly-again"),
            [this](const QImage& i) { return removeRed(i.pixel(x(1100), y(935))); }));
        program_->clickAt(x(1229), y(935));
        // "You are sure you want to remove View only device?": Confirm.
        QVERIFY(program_->showsSteady(QStringLiteral("transfer-remove-confirm"), [this](const QImage& i) {
            return ktest::titleWidth(i) > x(150) && ktest::titleWidth(i) < x(230);
        }));
        program_->focus();
        program_->key(QStringLiteral("Return"));
        // "Device removed" ("View only device was removed."), then the page without the copy.
        QVERIFY(program_->showsSteady(QStringLiteral("transfer-removed"), [this](const QImage& i) {
            return ktest::titleWidth(i) > x(240) && ktest::titleWidth(i) < x(330);
        }));
        program_->focus();
        program_->key(QStringLiteral("Return"));
        // Device initialisation runs again and offers the plugged device ("Initialize new
        // device?"): Cancel keeps the unlocked session.
        if (program_->showsSteady(
                QStringLiteral("transfer-initialize-offer"),
                [this](const QImage& i) { return ktest::titleWidth(i) > x(330); }, 8000)) {
            const ktest::BlueBand confirm = ktest::blueBands(program_->grab()).last();
            program_->clickAt(confirm.centre().x() + x(133), confirm.centre().y());
        }
        QVERIFY(program_->showsSteady(QStringLiteral("transfer-viewonly-removed"), [this](const QImage& i) {
            return ktest::blueBands(i).isEmpty()
                && ktest::SettingsTransferRoad::buttonBlue(i.pixel(x(840), y(935)))
                && !removeRed(i.pixel(x(1100), y(935)));
        }));
        QCOMPARE(storedCopies(), 0);
    }

    // Back up & restore, Import settings: the file chosen through the file dialog.
    void importTheFile()
    {
        // From the view-only page, the device settings' group open.
        road_->chooseImportFile(QStringLiteral("transfer-import"), 618, QFileInfo(exported()).fileName());
        if (QTest::currentTestFailed())
            return;
        // The kinds the file holds: Preferences, Shown/Hidden currencies and View only device
        // ticked; Continue asks for the copy's password, and the import makes the copy again.
        road_->continueImport();
        enterPasswords(QStringLiteral("transfer-import-password"), QStringLiteral("copy password"));
        if (QTest::currentTestFailed())
            return;
        // The import makes the copy again: on two processors busy with other roads that has taken
        // just over 30 s.
        QTRY_COMPARE_WITH_TIMEOUT(storedCopies(), 1, 120000);
        QVERIFY(program_->showsSteady(QStringLiteral("transfer-imported"),
            [](const QImage& i) { return ktest::blueBands(i).isEmpty(); }));
    }

    // Log out locks the device; the imported copy stays stored, and the locked screen lists it
    // beside the device (which waits for its PIN) with no first-use tutorial over the list.
    void logOut()
    {
        program_->clickAt(x(104), y(1014));
        QTRY_COMPARE_WITH_TIMEOUT(control(QStringLiteral("locked")), QStringLiteral("yes"), 30000);
        // The list of two (the arrow at the right end of its field), and no card over it (read
        // down a column between the form and the parting line), held past the list's automatic
        // choice.
        const auto settled = [this](const QImage& i) {
            return ktest::cardRowsAt(i, x(880)).first < 0
                && pixelsIn(i, QRect(x(770), y(568), x(30), y(20)), nearWhite) > 5;
        };
        QVERIFY(program_->showsSteady(QStringLiteral("transfer-logged-out"), settled));
        QTest::qWait(1500);
        QVERIFY(settled(program_->shot(QStringLiteral("transfer-logged-out-settled"))));
        QCOMPARE(storedCopies(), 1);
        // Opened, the list shows the copy marked "(View only mode)" in yellow.
        program_->clickAt(x(480), y(578));
        QVERIFY(program_->showsSteady(QStringLiteral("transfer-logged-out-list"), [this](const QImage& i) {
            return pixelsIn(i, QRect(x(155), y(600), x(650), y(200)), viewOnlyYellow) > 20;
        }));
    }

    // An entry of the locked screen's list chosen (the list open, as logOut leaves it, or opened):
    // no tutorial comes, unless asked for (a device without a PIN); then the password typed
    // unlocks, and Log out locks again.
    void chooseAndUnlock_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("tutorial");
        QTest::newRow("the device") << "" << "device" << "road pin" << false;
        QTest::newRow("its copy") << "" << "copy" << "copy password" << false;
        QTest::newRow("the device after a replug") << "replug" << "device" << "road pin" << false;
        QTest::newRow("two devices with a PIN, the first") << "second" << "device" << "road pin" << false;
        QTest::newRow("two devices with a PIN, the second") << "" << "second" << "second pin" << false;
        QTest::newRow("a device without a PIN") << "no pin" << "second" << "" << true;
        QTest::newRow("the device after a restart") << "restart" << "device" << "road pin" << false;
    }
    void chooseAndUnlock()
    {
        QFETCH(QString, before);
        QFETCH(QString, entry);
        QFETCH(QString, password);
        QFETCH(bool, tutorial);
        const QString shot = QStringLiteral("choose-") + QString(QTest::currentDataTag()).replace(' ', '-');
        if (before == QLatin1String("replug")) {
            QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
            QTest::qWait(1500);
            QCOMPARE(control(QStringLiteral("replug")), QStringLiteral("ok"));
        } else if (before == QLatin1String("second")) {
            QCOMPARE(second_->run(QStringLiteral("replug")), QStringLiteral("ok"));
        } else if (before == QLatin1String("no pin")) {
            QCOMPARE(second_->run(QStringLiteral("unplug")), QStringLiteral("ok"));
            QCOMPARE(second_->run(QStringLiteral("pin")), QStringLiteral("ok"));
            QTest::qWait(1500);
            QCOMPARE(second_->run(QStringLiteral("replug")), QStringLiteral("ok"));
        } else if (before == QLatin1String("restart")) {
            QVERIFY(program_->startAgain());
        }
        if (before == QLatin1String("second") || before == QLatin1String("no pin"))
            secondPlugged_ = true;
        const QList<ListEntry> entries = openList(shot, secondPlugged_ ? 3 : 2);
        QCOMPARE(entries.size(), secondPlugged_ ? 3 : 2);
        const ListEntry* chosen = nullptr;
        int hardware = 0;
        for (const ListEntry& e : entries) {
            if (entry == QLatin1String("copy") ? e.viewOnly
                                               : !e.viewOnly && hardware++ == (entry == QLatin1String("second") ? 1 : 0)) {
                chosen = &e;
                break;
            }
        }
        QVERIFY2(chosen, qPrintable(entry));
        program_->clickAt(x(480), chosen->y);
        // The choice is made at once; its tutorial would show within a moment.
        if (tutorial) {
            QVERIFY(program_->showsSteady(shot + QStringLiteral("-welcome"),
                [this](const QImage& i) { return ktest::cardRowsAt(i, x(880)).first >= 0; }));
            // Its removal ends it: "You disconnected the device being configured.", closed with Return.
            QCOMPARE(second_->run(QStringLiteral("unplug")), QStringLiteral("ok"));
            secondPlugged_ = false;
            QVERIFY(program_->nextPopup(shot + QStringLiteral("-removed"), ktest::blueBands(program_->grab())));
            program_->focus();
            program_->key(QStringLiteral("Return"));
            QVERIFY(program_->showsSteady(shot + QStringLiteral("-locked"), [this](const QImage& i) {
                return ktest::cardRowsAt(i, x(880)).first < 0 && ktest::lockedHalvesClosed(i);
            }));
            return;
        }
        QTest::qWait(3000);
        const QImage chosenScreen = program_->shot(shot + QStringLiteral("-chosen"));
        QVERIFY2(ktest::cardRowsAt(chosenScreen, x(880)).first < 0, "a popup (the tutorial) came over the locked screen");
        QVERIFY(ktest::lockedHalvesClosed(chosenScreen));
        const ktest::EmulatorProcess* device = entry == QLatin1String("device") ? emulator_.get()
            : entry == QLatin1String("second")                                   ? second_.get()
                                                                                 : nullptr;
        program_->typePassword(password);
        program_->key(QStringLiteral("Return"));
        if (device)
            QTRY_COMPARE_WITH_TIMEOUT(device->run(QStringLiteral("locked")), QStringLiteral("no"), 30000);
        QVERIFY(program_->waitForScreen(shot + QStringLiteral("-unlocked"), ktest::lockedHalvesParted, 30000, 1500));
        // Log out: the locked screen, the device waiting for its PIN again.
        program_->clickAt(x(104), y(1014));
        if (device)
            QTRY_COMPARE_WITH_TIMEOUT(device->run(QStringLiteral("locked")), QStringLiteral("yes"), 30000);
        QVERIFY(program_->waitForScreen(shot + QStringLiteral("-logged-out"), ktest::lockedHalvesClosed, 30000, 1500));
    }

    // The pixels within area that pass the test.
    static int pixelsIn(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
    {
        int count = 0;
        for (int py = area.top(); py <= area.bottom(); ++py) {
            for (int px = area.left(); px <= area.right(); ++px)
                count += test(image.pixel(px, py));
        }
        return count;
    }
};

QTEST_MAIN(TransferRoadTest)
#include "transfer.moc"
