// The user's tour: the program as a user installs it, end to end. The Debian package cpack makes
// of this build tree is unpacked with dpkg-deb -x into a temporary folder (never installed on the
// machine), and its kettara runs from there with its own library path, in a temporary profile, on a
// session bus of its own with a keyring. It is driven only from outside, as a person would: xdotool
// for keys and clicks, screenshots for what it shows, the clipboard read with xclip, the files it
// writes and what the peers received. The peers are those of `scripts/run --emulator`: the device
// emulator (a Bitcoin, an Ethereum and an XRP wallet of fixed addresses, global PIN 1234) behind
// the preloaded hidapi stand-in, and the HTTPS fixture server answering the backend with the
// recorded replies of tests/fixtures/routes/emulator-run.json.
//
// Each stage is a test function that names itself in the log ("tour: stage N ...") and leaves its
// screenshots, named after it, under the test's screenshot folder; the stages run in order on one
// program and profile (the settings' import alone starts it on a fresh profile, and then on the
// tour's again). Beside them the tour prints (and does not assert) what it measured: start to first
// frame, unlock to all balances shown, the resident memory at the locked screen and after the
// tour. KETTARA_TOUR_IDLE_SECONDS (unset: none) adds a stay that long unlocked and idle at the end,
// with the memory after it (scripts/benchmarks sets it to ten minutes).
//
// Beside those peers: ganache (Ethereum's chain id), which funded the device's Ethereum wallet and
// mines what the backend's broadcast forwards to it, the local WalletConnect relay with a dApp of
// sign-client on it (the fixture server its verify service), and a second emulated device behind
// the same hidapi stand-in, unplugged until a backup of the first is restored onto it. The staking
// stage adds the staking road's Cardano wallet to the device, and the backend answers its routes.

#include "CustomNetworkRoad.h"
#include "HistoryRows.h"
#include "PortfolioPie.h"
#include "QrBackupRoad.h"
#include "ReceiveRoad.h"
#include "SendRoad.h"
#include "SettingsTransferRoad.h"
#include "StakingRoad.h"
#include "WalletConnectRoad.h"
#include "fixtures/GanacheNode.h"
#include "support/DesktopPeers.h"
#include "support/PrivateKeyring.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// The tour's own session bus, where its keyring answers; started before main.
ktest::PrivateKeyringSession keyringSession;

const QString kPin = QStringLiteral("1234");
// The wallet types of the tour's devices.
const QStringList kWalletTypes{ QStringLiteral("BitCoin1"), QStringLiteral("Ethereum"),
    QStringLiteral("Ripple01") };
// The password of the Litecoin wallet the tour adds to the device (the seeded ones have none).
const QString kWalletPassword = QStringLiteral("tour-secret");
// The wallet types the emulated device supports at start.
const QString kTypes = QStringLiteral("BitCoin1 Ethereum Ripple01 Stellar1");

// A tool's exit code and what it printed (both channels).
struct ToolRun {
    int code = -1;
    QByteArray output;
};

ToolRun runTool(const QString& program, const QStringList& arguments, int ms)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished(5000);
        return {};
    }
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll() };
}

// The resident memory of a process in KiB, from /proc; 0 when it cannot be read.
qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+) kB"))
                                              .match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

// Litecoin's fee levels (40 litoshi a byte at High) and head block, which the backend lists beside
// the recorded chains'.
QJsonObject litecoinFees()
{
    return QJsonObject{ { "tag", "LTC" },
        { "fees", QJsonObject{ { "min", "10000" }, { "avg", "20000" }, { "max", "40000" } } } };
}
QJsonObject litecoinChain()
{
    return QJsonObject{ { "currency", "LTC" }, { "headBlockNumber", 102 } };
}

// A measurement, printed for the benchmarks' table.
void measured(const QString& what, const QString& value)
{
    qInfo().noquote() << QStringLiteral("tour: measured %1: %2").arg(what, value);
}

} // namespace

class TourRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;
    QString home_;
    QString unpacked_; // the package's files, as dpkg-deb -x put them
    std::unique_ptr<ktest::KeyringDaemon> keyring_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    ktest::DesktopPeers desktop_;
    QString ethereumAddress_; // the emulator's, in lower case without "0x"
    double otherShare_ = 0;
    qint64 lockedKiB_ = 0;
    std::unique_ptr<ktest::GanacheNode> node_; // the Ethereum sends' chain
    std::unique_ptr<ktest::SendRoad> send_;
    QString etherReceiver_; // a ganache account, "0x" and 40 hex digits
    QString etherSent_; // the hash of the tour's Ethereum send
    std::unique_ptr<ktest::GanacheNode> customNode_; // the custom network's chain (1337)
    // The Litecoin send's chain, litecoind in regtest mode, and the device's Litecoin wallet with
    // its one output.
    ktest::LitecoinRegtestNode litecoind_;
    bool litecoindStarted_ = false;
    ktest::LitecoinWallet litecoin_;
    // The currencies the portfolio lists: Bitcoin, Ethereum and XRP, and Litecoin while the device
    // shows its wallet (the colour of the "OTHER" slice follows from their count).
    int currencies_ = 3;
    // The WalletConnect stage's peers: the relay and the dApp on it (the EVM node is the
    // sends' node_).
    std::unique_ptr<ktest::WalletConnectRelay> relay_;
    std::unique_ptr<ktest::SignClientDapp> dapp_;
    // The backup stage's: the second device (unplugged until the restore) and the pictures folder
    // the backup's pages go to.
    std::unique_ptr<ktest::EmulatorProcess> second_;
    QString pictures_;
    // The folder the program starts in, where its file dialogs open (the settings file goes there).
    QString documents_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    static void stage(int number, const char* what)
    {
        qInfo().noquote() << QStringLiteral("tour: stage %1: %2").arg(number).arg(QLatin1String(what));
    }

    // The Debian package of this build tree, made by cpack from what the tree has built (its
    // install rules; with Ninja cpack builds nothing itself), and unpacked into unpacked_.
    bool unpackPackage()
    {
        const QString out = work_.path() + QStringLiteral("/package");
        // Only the runtime package. Its Depends (which dpkg-shlibdeps takes two minutes to find in
        // the sanitized binaries, and the install test checks) are left out, and it is compressed
        // with zstd on three threads: seconds instead of minutes, the same files.
        const ToolRun pack = runTool(QStringLiteral("cpack"),
            { QStringLiteral("--config"), QStringLiteral(KETTARA_BINARY_DIR "/CPackConfig.cmake"),
                QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out, QStringLiteral("-D"),
                QStringLiteral("CPACK_COMPONENTS_ALL=runtime"), QStringLiteral("-D"),
                QStringLiteral("CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF"), QStringLiteral("-D"),
                QStringLiteral("CPACK_DEBIAN_COMPRESSION_TYPE=zstd"), QStringLiteral("-D"),
                QStringLiteral("CPACK_THREADS=3") },
            200000);
        if (pack.code != 0) {
            qWarning().noquote() << "cpack failed:" << pack.output;
            return false;
        }
        const QStringList packages = QDir(out).entryList({ QStringLiteral("kettara_*.deb") });
        if (packages.size() != 1)
            return false;
        unpacked_ = work_.path() + QStringLiteral("/root");
        const ToolRun unpack = runTool(QStringLiteral("dpkg-deb"),
            { QStringLiteral("-x"), out + QLatin1Char('/') + packages.first(), unpacked_ }, 60000);
        return unpack.code == 0 && QFileInfo(unpacked_ + QStringLiteral("/usr/bin/kettara")).isExecutable();
    }

    // Waits for the unlocked screen's pie to share the total as Python's decimal does; false when
    // it does not within ms.
    // The portfolio's pie draws its slices anew (animated) a second after any change of the
    // currencies' data, which balances and rates can bring at any moment: the pie counts as shown
    // once it has held for 2.5 s, and a picture caught as it is drawn again starts the wait anew.
    bool balancesShown(const QString& shot, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer held;
        bool holding = false;
        const auto shown = [&](const QImage& i) {
            const ktest::PieRing ring = ktest::pieRing(i, ktest::otherSliceColour(currencies_));
            if (!(ring.ether > 1000 && ring.other > 50 && qAbs(ring.otherShare() - otherShare_) < 0.01)) {
                holding = false;
                return false;
            }
            if (!holding) {
                holding = true;
                held.start();
            }
            return held.elapsed() >= 2500;
        };
        do {
            if (program_->waitForScreen(shot, shown, int(qMax<qint64>(ms - clock.elapsed(), 0)), 300))
                return true;
        } while (clock.elapsed() < ms);
        return false;
    }

    // The alert "Incorrect password or PIN": its title in the accent blue, as wide as that text
    // (about 455 px at 1920), and its OK button below it, in the window's middle (the locked
    // screen's picture beside it has bands of its own, its slides' blue lines among them, which
    // can come before the title).
    bool wrongPinAlert(const QImage& image) const
    {
        const QList<ktest::BlueBand> bands = ktest::blueBands(image);
        const bool title = std::any_of(bands.begin(), bands.end(), [this](const ktest::BlueBand& band) {
            const int width = band.right - band.left;
            return width > x(430) && width < x(500) && band.bottom < y(600);
        });
        const bool button = std::any_of(bands.begin(), bands.end(), [this](const ktest::BlueBand& band) {
            return band.top > y(600) && band.bottom < y(665) && qAbs(band.centre().x() - x(960)) < x(10);
        });
        return title && button;
    }

    // Whether an area of the window (given at 1920 x 1080) is as in another picture: nine in ten
    // of the points of a grid there differ from it by a few levels at most.
    bool areaAsIn(const QImage& image, const QImage& other, int left, int top, int right, int bottom) const
    {
        int same = 0, points = 0;
        for (int row = y(top); row < y(bottom); row += y(10))
            for (int column = x(left); column < x(right); column += x(10)) {
                ++points;
                same += ktest::colourDistance(image.pixel(column, row), other.pixel(column, row)) < 12;
            }
        return same * 10 > points * 9;
    }

    // Whether the middle of the window (where popups have their cards) is as in another picture.
    bool middleAsIn(const QImage& image, const QImage& other) const
    {
        return areaAsIn(image, other, 660, 420, 1280, 660);
    }

    // Whether the preferences' theme and fiat rows (their names and drop-downs) are as in another
    // picture of them.
    bool themeAndFiatAsIn(const QImage& image, const QImage& other) const
    {
        return areaAsIn(image, other, 810, 318, 1750, 406);
    }

    // How many wallet cards the portfolio shows in its first row: runs of columns (at least 150
    // px wide at 1920) near the cards' foot whose colour differs from the page's beside them.
    int walletCards(const QImage& image) const
    {
        const QRgb page = image.pixel(x(300), y(302));
        int cards = 0, run = 0;
        for (int column = x(420); column < x(1250); ++column) {
            if (ktest::colourDistance(image.pixel(column, y(302)), page) > 6) {
                ++run;
                continue;
            }
            cards += run > x(150);
            run = 0;
        }
        return cards + (run > x(150));
    }

    // The addresses of a device's wallets, a line of each wallet type's.
    static QStringList wallets(const ktest::EmulatorProcess& device)
    {
        QStringList lines;
        for (const QString& type : kWalletTypes)
            lines += type + QLatin1Char(' ') + device.run(QStringLiteral("addresses ") + type);
        return lines;
    }

    // The locked screen's line under the password field tells that the device is connected, in
    // green.
    bool deviceConnected(const QImage& image) const
    {
        int green = 0;
        for (int row = y(575); row < y(597); ++row)
            for (int column = x(190); column < x(530); ++column) {
                const QRgb p = image.pixel(column, row);
                green += qGreen(p) > 150 && qGreen(p) - qRed(p) > 60;
            }
        return green > 40;
    }

    // A setting's text as the program stored it.
    static QString storedText(const QString& key)
    {
        KtSettings settings;
        return settings.readSetting(key, KtInfo::ST_String).toString();
    }

    // How light the settings page is beside its menu (the background's grey level).
    int pageLightness(const QImage& image) const { return qGray(image.pixel(x(1000), y(1000))); }

    // A drop-down of the preferences at the row field (at 1080, its field on the right) opened,
    // its list's row at option clicked once the list shows (the row of the current choice, at
    // current, in the theme's accent blue), or the first row the text search finds; saved as
    // name. True once the program has stored value under key.
    bool choose(int field, int current, int option, const QString& key, const QString& value,
        const QString& name, const QString& search = QString())
    {
        program_->clickAt(x(1622), y(field));
        if (!program_->waitForScreen(
                name + QStringLiteral("-list"),
                [&](const QImage& i) {
                    const QRgb p = i.pixel(x(1600), y(current));
                    return qBlue(p) > 200 && qBlue(p) - qRed(p) > 100;
                },
                10000, 300))
            return false;
        // The list shows the current choice first: another is found by its name in its search
        // field, which holds the keyboard.
        if (!search.isEmpty()) {
            program_->type(search);
            QTest::qWait(800);
            program_->shot(name + QStringLiteral("-search"));
        }
        program_->clickAt(x(1600), y(option));
        QElapsedTimer clock;
        clock.start();
        while (storedText(key) != value && clock.elapsed() < 10000)
            QTest::qWait(200);
        return storedText(key) == value;
    }

    // The alert of a send closed with Return: no popup is left, and the history panel shows rows
    // of those kinds ("SSR": two sends above a receipt); saved as name.
    bool alertClosed(const QString& name, const QString& kinds) const
    {
        program_->key(QStringLiteral("Return"));
        return program_->waitForScreen(
            name,
            [&](const QImage& i) {
                return send_->card(i).first < 0
                    && ktest::rowKinds(ktest::panelRows(i, program_->size())) == kinds;
            },
            20000, 300);
    }

    // The requests the backend received under path, with their bodies, in the log (for a stage
    // that failed).
    void logRequests(const QString& path) const
    {
        const rapidjson::Document log = server_->Log();
        for (const auto& entry : log.GetArray())
            if (entry.HasMember("url") && entry["url"].IsString()
                && QString::fromUtf8(entry["url"].GetString()).startsWith(path))
                qInfo().noquote() << "tour: asked" << entry["url"].GetString()
                                  << (entry.HasMember("body") && entry["body"].IsString()
                                             ? QString::fromUtf8(entry["body"].GetString()).left(300)
                                             : QString());
    }

    // The device unplugged and plugged in again: the locked screen, then unlocked with the PIN; the
    // portfolio then lists that many currencies, and shares its total as before (the screens saved
    // as name-*).
    void pluggedInAgain(const QString& name, int currencies)
    {
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        QVERIFY(program_->waitForScreen(
            name + QStringLiteral("-unplugged"),
            [this](const QImage& i) { return ktest::lockedHalvesClosed(i) && !deviceConnected(i); }, 30000));
        QCOMPARE(control(QStringLiteral("replug")), QStringLiteral("ok"));
        QVERIFY(program_->waitForScreen(
            name + QStringLiteral("-locked"),
            [this](const QImage& i) { return ktest::lockedHalvesClosed(i) && deviceConnected(i); }, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(control(QStringLiteral("locked")), QStringLiteral("yes"), 20000);
        QVERIFY(program_->unlock(kPin, name + QStringLiteral("-unlocked")));
        currencies_ = currencies;
        program_->clickAt(x(106), y(167));
        QVERIFY(balancesShown(name + QStringLiteral("-portfolio"), 60000));
    }

    // Whether the program stored its advanced mode as on.
    static bool storedAdvancedMode()
    {
        return KtSettings().readSetting(QStringLiteral("AppSettings.AdvancedMode"), KtInfo::ST_Bool).toBool();
    }

    // The inactivity lock's minutes as the program stored them; 0 when none.
    static double storedInactivityMinutes()
    {
        KtSettings settings;
        return settings
            .readSetting(QStringLiteral("programSettings.inactivityTimeoutMinutes"), KtInfo::ST_Double)
            .toDouble();
    }

    // Clicks at (cx, cy) (at 1920 x 1080) and waits until the pixel at (px, py) changes colour; the
    // screen is saved as name.
    bool clickChanges(int cx, int cy, const QString& name, int px, int py, int ms = 10000) const
    {
        const QRgb before = program_->grab().pixel(x(px), y(py));
        program_->clickAt(x(cx), y(cy));
        return program_->waitForScreen(
            name, [&](const QImage& i) { return ktest::colourDistance(i.pixel(x(px), y(py)), before) > 40; },
            ms);
    }

    QJsonValue rpc(const std::string& method, const std::string& params = "[]") const
    {
        return ktest::ganacheRpc(*node_, method, params);
    }
    static QString decimal(const QJsonValue& quantity) { return ktest::quantityDecimal(quantity); }
    QString etherBalance(const QString& address) const
    {
        return decimal(rpc("eth_getBalance", "[\"" + address.toStdString() + "\",\"latest\"]"));
    }
    // The emulator's Ethereum nonce at ganache, in decimal.
    QString etherNonce() const
    {
        const QString quantity
            = rpc("eth_getTransactionCount", "[\"0x" + ethereumAddress_.toStdString() + "\",\"latest\"]")
                  .toString();
        bool ok = false;
        const qulonglong nonce = quantity.mid(2).toULongLong(&ok, 16);
        return quantity.startsWith(QLatin1String("0x")) && ok ? QString::number(nonce) : QString();
    }
    // An account's balance at ganache as its JSON-RPC quantity.
    QString etherBalanceQuantity(const QString& address) const
    {
        return rpc("eth_getBalance", "[\"" + address.toStdString() + "\",\"latest\"]").toString();
    }

    // The history panel, with no popup over it, shows rows of those kinds ("SSR": two sends above
    // a receipt), its first with the rocket of a transaction still waiting for its block or
    // without it (pending); saved as name, false when it does not within ms.
    bool etherHistory(const QString& name, const QString& kinds, bool pending, int ms) const
    {
        return program_->waitForScreen(
            name,
            [&](const QImage& i) {
                return send_->card(i).first < 0
                    && ktest::rowKinds(ktest::panelRows(i, program_->size())) == kinds
                    && ktest::rocketInFirstPanelRow(i, program_->size()) == pending;
            },
            ms, 300);
    }

    // The program started the package's kettara on a first start (the licence not accepted yet), in
    // the documents folder, at the log level of KETTARA_TOUR_DEBUG_LEVEL.
    void runPackaged(ktest::RoadProgram& program) const
    {
        program.setProgram(unpacked_ + QStringLiteral("/usr/bin/kettara"),
            { unpacked_ + QStringLiteral("/usr/lib"), unpacked_ + QStringLiteral("/usr/lib/kettara") });
        program.setFirstStart(true);
        program.setWorkingFolder(documents_);
        program.setDebugLevel(qEnvironmentVariableIntValue("KETTARA_TOUR_DEBUG_LEVEL"));
    }

    // The licence's accept clicked: the locked screen, which has found the device and says so
    // (saved as name); false when it does not show within 30 s.
    bool licenceAccepted(const QString& name) const
    {
        const QPoint accept = ktest::licenceAccept(program_->size());
        program_->clickAt(accept.x(), accept.y());
        return program_->waitForScreen(
            name,
            [this](const QImage& i) {
                return ktest::lockedHalvesClosed(i) && !ktest::licenceShown(i) && deviceConnected(i);
            },
            30000);
    }

    // The fresh profile: the program (program_) started on it with the US dollar and the light
    // theme, its licence accepted, the device unlocked, the portfolio's pie shown; Settings,
    // Back up & restore, "Import settings" of the file: the profile stores the euro and the dark
    // theme, its preferences show them as the tour's profile did (preferences, a picture of its
    // page), and the portfolio's pie is as there.
    void importIntoFreshProfile(const QString& file, const QImage& preferences)
    {
        const QString theme = QStringLiteral("AppSettings.theme");
        const QString fiat = QStringLiteral("AppSettings.Fiat");
        QVERIFY(KtSettings().writeSetting(fiat, QStringLiteral("USD")));
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("light")));
        runPackaged(*program_);
        // The device locked, as a program that starts finds it.
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("replug")), QStringLiteral("ok"));
        QVERIFY(program_->start(QSize(1920, 1080)));
        QVERIFY(program_->waitForScreen(QStringLiteral("stage09-fresh-licence"), ktest::licenceShown, 90000));
        QVERIFY(licenceAccepted(QStringLiteral("stage09-fresh-locked")));
        QTRY_COMPARE_WITH_TIMEOUT(control(QStringLiteral("locked")), QStringLiteral("yes"), 20000);
        QVERIFY(program_->unlock(kPin, QStringLiteral("stage09-fresh-unlocking")));
        QVERIFY(balancesShown(QStringLiteral("stage09-fresh-portfolio"), 60000));
        QVERIFY(clickChanges(106, 911, QStringLiteral("stage09-fresh-settings"), 200, 911));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage09-fresh-preferences"),
            [&](const QImage& i) { return pageLightness(i) > 180 && !themeAndFiatAsIn(i, preferences); },
            20000));
        QCOMPARE(storedText(theme), QStringLiteral("light"));
        QCOMPARE(storedText(fiat), QStringLiteral("USD"));

        // Back up & restore's heading below the open application settings.
        const ktest::SettingsTransferRoad transfer(*program_);
        transfer.chooseImportFile(QStringLiteral("stage09-import"), 706, QFileInfo(file).fileName());
        if (QTest::currentTestFailed())
            return;
        transfer.continueImport();
        QTRY_COMPARE_WITH_TIMEOUT(storedText(fiat), QStringLiteral("EUR"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(storedText(theme), QStringLiteral("dark"), 20000);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage09-imported"), [this](const QImage& i) { return pageLightness(i) < 60; },
            20000));
        // The application settings' group opened again, its Preferences: the theme and the fiat
        // as in the tour's profile.
        const QImage imported = program_->grab();
        program_->clickAt(x(524), y(295));
        QVERIFY(program_->showsSteady(QStringLiteral("stage09-imported-group"),
            [&](const QImage& i) { return program_->changed(i, imported, 250, 330, 500, 370) > 200; }));
        program_->clickAt(x(456), y(349));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage09-imported-preferences"),
            [&](const QImage& i) { return themeAndFiatAsIn(i, preferences); }, 20000));
        program_->clickAt(x(106), y(167));
        QVERIFY(balancesShown(QStringLiteral("stage09-imported-portfolio"), 30000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work_.isValid());
        home_ = work_.path() + QStringLiteral("/home");
        QVERIFY(QDir().mkpath(home_ + QStringLiteral("/runtime")));
        QVERIFY(QFile::setPermissions(home_ + QStringLiteral("/runtime"),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home_ + QStringLiteral("/runtime")));
        ktest::RoadProgram::useHome(home_);
        QVERIFY2(unpackPackage(), "the package could not be made or unpacked");
        keyring_ = std::make_unique<ktest::KeyringDaemon>(QByteArray("tour keyring"));
        QVERIFY(keyring_->running());

        const std::optional<QString> share
            = ktest::RoadProgram::python(QString::fromLatin1(ktest::kOtherShareByPython));
        QVERIFY(share);
        otherShare_ = share->trimmed().toDouble();
        QVERIFY(otherShare_ > 0.04 && otherShare_ < 0.06);

        server_ = std::make_unique<ktest::HttpsFixture>(ktest::kFixtureSourceDir, "emulator-run.json");
        // No maker's alerts.
        server_->Route(R"("method":"POST","path":"/alerts","reply":{"status":200,"body":"[]"})");
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_, QStringLiteral("device"),
            QStringList{ QStringLiteral("--wallets"), QStringLiteral("BitCoin1,Ethereum,Ripple01"),
                QStringLiteral("--seed"), QStringLiteral("kettara-run"), QStringLiteral("--pin"), kPin });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        // What the program asks of the device is recorded from here on.
        QCOMPARE(control(QStringLiteral("log clear")), QStringLiteral("ok"));
        ethereumAddress_ = control(QStringLiteral("addresses Ethereum")).toLower();
        QCOMPARE(ethereumAddress_.size(), 40);
        try {
            // The sends' and WalletConnect's EVM node: ganache on Ethereum's own chain id (the one
            // the program signs for), which pays the device's Ethereum wallet.
            node_ = std::make_unique<ktest::GanacheNode>(1);
            relay_ = std::make_unique<ktest::WalletConnectRelay>();
            node_->Command(R"({"cmd":"send","from":0,"to":"0x)" + ethereumAddress_.toStdString()
                + R"(","value":"10000000000000000000","gasLimit":21000})");
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QVERIFY(ktest::WalletConnectRoad::setUp(*server_, *node_, *relay_));
        dapp_ = std::make_unique<ktest::SignClientDapp>(QString::fromStdString(relay_->Url()));
        QVERIFY(dapp_->started);
        pictures_ = ktest::RoadProgram::usePicturesFolder(home_);
        QVERIFY(!pictures_.isEmpty());
        documents_ = home_ + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(documents_));
        second_ = std::make_unique<ktest::EmulatorProcess>(home_, QStringLiteral("second"),
            QStringList{ QStringLiteral("--wallets"), QStringLiteral("BitCoin1,Ethereum"),
                QStringLiteral("--seed"), QStringLiteral("kettara-second"), QStringLiteral("--pin"), kPin });
        QVERIFY(second_->running());
        QCOMPARE(second_->run(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(second_->run(QStringLiteral("unplug")), QStringLiteral("ok"));
        program_ = std::make_unique<ktest::RoadProgram>(home_, *emulator_, *server_);
        runPackaged(*program_);
        program_->addDevice(*second_);
        // KETTARA_TOUR_DEBUG_LEVEL: the program's log level; its profile (and log) are then kept.
        if (qEnvironmentVariableIntValue("KETTARA_TOUR_DEBUG_LEVEL") > 0) {
            work_.setAutoRemove(false);
            qInfo().noquote() << "tour: the profile is kept in" << home_;
        }

        // The backend forwards an Ethereum broadcast to ganache after a moment (so that "Sending"
        // shows).
        etherReceiver_ = QString::fromStdString(node_->Accounts()[1].address);
        QCOMPARE(
            etherBalance(QStringLiteral("0x") + ethereumAddress_), QStringLiteral("10000000000000000000"));
        send_ = std::make_unique<ktest::SendRoad>(*program_, *emulator_, *server_);
        send_->routeRaw(
            QJsonObject{ { "method", "POST" }, { "path", "/api-live/blockChain/ETH/sendTransaction" },
                { "reply",
                    QJsonObject{ { "forward", QString::fromStdString(node_->BroadcastUrl()) },
                        { "fault", "delay" }, { "delayMs", 3000 } } } });
        // The custom network's node, a local chain of its own that the backend's EVM chain list
        // offers, with an explorer on the fixture server that answers nothing useful.
        try {
            customNode_ = std::make_unique<ktest::GanacheNode>();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QCOMPARE(customNode_->ChainId(), 1337u);
        ktest::CustomNetworkRoad::routeChainList(*server_, QStringLiteral("Tour Local Chain"),
            QStringLiteral("TLC"), 1337, QString::fromStdString(customNode_->Url()),
            QString::fromStdString(server_->Url("good", "/explorer", "127.0.0.1")));

        // The Litecoin send's peer: litecoind in regtest mode, whose coinbase output pays a
        // Litecoin wallet added to the device (with a password); the wallet stays hidden until the
        // device supports its type (the send's stage). Litecoin's fee levels (40 litoshi a byte at
        // High) and head block beside the recorded ones; it has no fiat rate, so that the
        // portfolio's total stays the recorded one.
        send_->startLitecoin(litecoind_, &litecoindStarted_, kWalletPassword, &litecoin_);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(ktest::extendRecordedList(*server_, QStringLiteral("emulator-run.json"),
            QStringLiteral("/api-live/rates/feeRecommendation"), litecoinFees()));
        QVERIFY(ktest::extendRecordedList(*server_, QStringLiteral("emulator-run.json"),
            QStringLiteral("/api-live/rates/CryptoInfoBatch"), litecoinChain()));
    }

    void cleanupTestCase()
    {
        send_.reset();
        program_.reset();
        if (litecoindStarted_)
            litecoind_.Stop();
        node_.reset();
        customNode_.reset();
        second_.reset();
        emulator_.reset();
        dapp_.reset();
        relay_.reset();
        server_.reset();
        keyring_.reset();
    }

    // A first start: the licence, accepted; the locked screen, which has found the device and says
    // so.
    void stage01FirstStart()
    {
        stage(1, "first start: the licence accepted, the locked screen, the device found");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(program_->start(QSize(1920, 1080)));
        QVERIFY(program_->waitForScreen(QStringLiteral("stage01-licence"), ktest::licenceShown, 90000, 0));
        measured(QStringLiteral("start to first frame"), QStringLiteral("%1 ms").arg(clock.elapsed()));
        QTest::qWait(900);
        program_->shot(QStringLiteral("stage01-licence"));
        QVERIFY(licenceAccepted(QStringLiteral("stage01-locked")));
        // The device found: the program has talked to it.
        QTRY_VERIFY_WITH_TIMEOUT(!control(QStringLiteral("log")).isEmpty(), 30000);
        QCOMPARE(control(QStringLiteral("locked")), QStringLiteral("yes"));
        lockedKiB_ = residentKiB(program_->processId());
        measured(
            QStringLiteral("resident memory at the locked screen"), QStringLiteral("%1 KiB").arg(lockedKiB_));
    }

    // A wrong PIN is refused with its alert and leaves the device locked; the right one unlocks,
    // and the unlocked screen shows the device's wallets with the fixture's balances: the
    // portfolio's pie shares their total as Python's decimal does.
    void stage02Unlock()
    {
        stage(2, "wrong PIN refused, the right PIN, the wallets and their balances, the portfolio's total");
        QTest::qWait(2000);
        program_->typePassword(QStringLiteral("9876"));
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage02-wrong-pin"),
            [this](const QImage& i) { return ktest::lockedHalvesClosed(i) && wrongPinAlert(i); }, 30000));
        QCOMPARE(control(QStringLiteral("locked")), QStringLiteral("yes"));
        program_->clickAt(x(960), y(633));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage02-wrong-pin-closed"),
            [this](const QImage& i) { return ktest::lockedHalvesClosed(i) && !wrongPinAlert(i); }, 20000));

        program_->typePassword(kPin);
        QElapsedTimer clock;
        clock.start();
        program_->key(QStringLiteral("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(control(QStringLiteral("locked")), QStringLiteral("no"), 30000);
        QVERIFY(balancesShown(QStringLiteral("stage02-balances"), 60000));
        measured(
            QStringLiteral("unlock to all balances shown"), QStringLiteral("%1 ms").arg(clock.elapsed()));
    }

    // The Ethereum wallet's receive popup: its QR code reads as the emulator's address, and the
    // address it copies to the clipboard is that address; Close ends it.
    void stage03Receive()
    {
        stage(3, "the Ethereum wallet's receive popup: its QR code and the copied address");
        const ktest::ReceiveRoad receive(*program_);
        // The list names the currencies by name, Ethereum in its second row.
        receive.open(QStringLiteral("stage03"), QString(), [](const QImage&) { return 621; });
        if (QTest::currentTestFailed())
            return;
        // An Ethereum wallet's popup has a name line under its link, and its code higher up.
        const QString code
            = receive.readShown(program_->grab(), QStringLiteral("stage03-code"), QRect(860, 455, 200, 200));
        QVERIFY2(code.toLower().contains(ethereumAddress_), qPrintable(code));
        // A click on the address copies it: another program reads it from the clipboard.
        program_->clickAt(x(960), y(376));
        QString copied;
        QTRY_VERIFY_WITH_TIMEOUT(
            (copied = desktop_.readClipboard()).toLower() == QStringLiteral("0x") + ethereumAddress_, 20000);
        program_->shot(QStringLiteral("stage03-copied"));
        program_->clickAt(x(1158), y(790));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage03-closed"), [&](const QImage& i) { return receive.linkWidth(i) == 0; }));
    }

    // Sends through the send dialog, confirmed on the device: 0.5 ETH to a ganache account (the
    // seeded wallet has no password), which ganache mines with that value at the backend's high gas
    // price; the history panel shows it waiting (its rocket) until the backend reports it in a
    // block, then confirmed. Then 1.25 LTC from the Litecoin wallet (its password typed), which
    // litecoind takes at the high rate and mines; its row heads the Litecoin history.
    void stage04Send()
    {
        stage(4, "0.5 ETH to a ganache account, then 1.25 LTC, through the send dialog and the device");
        QCOMPARE(control(QStringLiteral("signer evm")), QStringLiteral("ok"));
        const QString before = etherNonce();
        const QString received = etherBalance(etherReceiver_);
        send_->route(QStringLiteral("/api-live/blockChain/ETH/getNonce"),
            QJsonArray{
                QJsonObject{ { "from", QStringLiteral("0x") + ethereumAddress_ }, { "nonce", before } } });
        QVERIFY(program_->selectCurrency(QStringLiteral("stage04-ether-header"), ktest::etherBlue));
        // The recorded history: a send above a receipt, neither waiting.
        QVERIFY(etherHistory(QStringLiteral("stage04-ether-history"), QStringLiteral("SR"), false, 30000));
        // As soon as the backend has the broadcast, it knows the transaction: it reports it in a
        // block when the program asks, and lists it in the history with its confirmations above the
        // recorded rows; it names it by its id as the program does (64 hexadecimal digits, the
        // status by the upper-case id the program asks with).
        const auto known = [&](const QString& raw) {
            etherSent_ = rpc("web3_sha3", "[\"0x" + raw.toStdString() + "\"]").toString();
            QCOMPARE(etherSent_.size(), 66);
            const QString id = etherSent_.mid(2);
            send_->route(QStringLiteral("/api-live/blockChain/ETH/getTransactionStatus"),
                QJsonArray{ QJsonObject{ { "id", id.toUpper() }, { "txStatus", "inBlockchain" } } });
            QFile recorded(QStringLiteral(KETTARA_SOURCE_DIR "/tests/fixtures/replies/history-eth.json"));
            QVERIFY(recorded.open(QIODevice::ReadOnly));
            QJsonArray history
                = QJsonDocument::fromJson(recorded.readAll())[QLatin1String("responseBody")].toArray();
            history.prepend(QJsonObject{ { "txHash", id }, { "from", ethereumAddress_ },
                { "to", etherReceiver_.mid(2).toLower() }, { "gas", "21000" }, { "gasPrice", "5000000000" },
                { "nonce", before }, { "value", "500000000000000000" }, { "confirmations", "12" },
                { "time", QString::number(QDateTime::currentSecsSinceEpoch()) }, { "input", "0x" } });
            send_->route(QStringLiteral("/api-live/blockChain/ETH/getTransactions"), history);
        };
        QString sent;
        send_->sendConfirmed(ktest::kEtherForm, ktest::etherBlue, etherReceiver_, QStringLiteral("0.5"),
            QString(), QStringLiteral("ETH"), QStringLiteral("stage04-ether"), &sent, known);
        if (QTest::currentTestFailed())
            return;
        // The backend forwarded the broadcast to ganache, which mined it.
        const QJsonObject tx
            = rpc("eth_getTransactionByHash", "[\"" + etherSent_.toStdString() + "\"]").toObject();
        QCOMPARE(tx.value("from").toString().toLower(), QStringLiteral("0x") + ethereumAddress_);
        QCOMPARE(tx.value("to").toString().toLower(), etherReceiver_.toLower());
        QCOMPARE(decimal(tx.value("value")), QStringLiteral("500000000000000000"));
        // High: the backend's highest gas price, 5 Gwei.
        QCOMPARE(decimal(tx.value("gasPrice")), QStringLiteral("5000000000"));
        QCOMPARE(decimal(tx.value("nonce")), before);
        const QJsonObject receipt
            = rpc("eth_getTransactionReceipt", "[\"" + etherSent_.toStdString() + "\"]").toObject();
        QCOMPARE(receipt.value("status").toString(), QStringLiteral("0x1"));
        const std::optional<QString> sum = ktest::RoadProgram::python(
            QStringLiteral("import sys\nprint(int(sys.argv[1]) + 5 * 10**17)"), { received });
        QVERIFY(sum);
        QCOMPARE(etherBalance(etherReceiver_), sum->trimmed());
        program_->key(QStringLiteral("Return"));
        // The send heads the history panel, waiting for its block.
        QVERIFY(etherHistory(QStringLiteral("stage04-ether-pending"), QStringLiteral("SSR"), true, 20000));
        // Then confirmed, once the program has asked for its status (20 s after the send).
        const auto askedFor = qScopeGuard([this] {
            if (QTest::currentTestFailed())
                logRequests(QStringLiteral("/api-live/blockChain/ETH/"));
        });
        QVERIFY(etherHistory(QStringLiteral("stage04-ether-confirmed"), QStringLiteral("SSR"), false, 90000));

        // Litecoin, signed as its chain wants: the device, supporting the type, lists its Litecoin
        // wallet once plugged in again.
        QCOMPARE(control(QStringLiteral("signer bitcoin")), QStringLiteral("ok"));
        QCOMPARE(
            control(QStringLiteral("types ") + kTypes + QStringLiteral(" LiteCoi1")), QStringLiteral("ok"));
        pluggedInAgain(QStringLiteral("stage04-ltc-plugged"), 4);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(program_->selectCurrency(QStringLiteral("stage04-ltc-header"), ktest::litecoinBlue));
        send_->sendConfirmed(ktest::kLitecoinForm, ktest::litecoinBlue, litecoin_.receiver,
            QStringLiteral("1.25"), kWalletPassword, QStringLiteral("LTC"), QStringLiteral("stage04-ltc"),
            &sent);
        if (QTest::currentTestFailed())
            return;
        // High: the backend's highest rate, 40 litoshi a byte.
        ktest::SendRoad::litecoinMined(litecoind_, litecoin_, sent, 40, 125000000);
        if (QTest::currentTestFailed())
            return;
        // Its row heads the Litecoin history, which had none.
        QVERIFY(alertClosed(QStringLiteral("stage04-ltc-closed"), QStringLiteral("S")));
        // The device as it was, without Litecoin.
        QCOMPARE(control(QStringLiteral("types ") + kTypes), QStringLiteral("ok"));
        pluggedInAgain(QStringLiteral("stage04-ltc-gone"), 3);
    }

    // A send refused on the device: the error alert with its one line ("You cancelled the action
    // on your device."), nothing broadcast, ganache's nonce and the receiver's balance as they were.
    void stage05Refusal()
    {
        stage(5, "a send refused on the device: its alert, nothing sent");
        QCOMPARE(control(QStringLiteral("signer evm")), QStringLiteral("ok"));
        const QString before = etherNonce();
        QVERIFY(!before.isEmpty());
        const QString received = etherBalanceQuantity(etherReceiver_);
        const int broadcast = int(send_->broadcasts(QStringLiteral("ETH")).size());
        send_->route(QStringLiteral("/api-live/blockChain/ETH/getNonce"),
            QJsonArray{
                QJsonObject{ { "from", QStringLiteral("0x") + ethereumAddress_ }, { "nonce", before } } });
        QVERIFY(program_->selectCurrency(QStringLiteral("stage05-header"), ktest::etherBlue));
        send_->fillForm(ktest::kEtherForm, ktest::etherBlue, etherReceiver_, QStringLiteral("0.1"),
            QStringLiteral("stage05"));
        if (QTest::currentTestFailed())
            return;
        send_->confirmWithPassword(ktest::kEtherForm, QString(), QStringLiteral("stage05"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("refuse 9E01")), QStringLiteral("ok"));
        send_->refusalShown(QStringLiteral("stage05-refused"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(int(send_->broadcasts(QStringLiteral("ETH")).size()), broadcast);
        QCOMPARE(etherNonce(), before);
        QCOMPARE(etherBalanceQuantity(etherReceiver_), received);
        QVERIFY(alertClosed(QStringLiteral("stage05-closed"), QStringLiteral("SSR")));
    }

    // Staking: the device's Cardano wallet (the staking road's, its type supported from here on)
    // listed once the device is plugged in again; Cardano from the header shows its card with the
    // balance; the pool list searched, a pool's details, its Delegate, the delegation signed on the
    // device. The backend received the one Cardano transaction, which the reference library reads
    // as the stake key registered and delegated to that pool, every witness valid. Then the device
    // as it was, without Cardano.
    void stage06Staking()
    {
        stage(6, "staking: the stake pools, a pool's details, the delegation signed and broadcast");
        ktest::StakingRoad staking(*program_, *emulator_, *server_);
        staking.setUp(kTypes.split(QLatin1Char(' ')) << QStringLiteral("Cardano1"), { litecoinFees() },
            { litecoinChain() });
        if (QTest::currentTestFailed())
            return;
        pluggedInAgain(QStringLiteral("stage06-ada-plugged"), 4);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(staking.walletShown(QStringLiteral("stage06")));
        staking.delegateToPool(QStringLiteral("stage06"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ktest::broadcastsOf(*server_, QStringLiteral("ADA")).size(), 1);
        QCOMPARE(control(QStringLiteral("types ") + kTypes), QStringLiteral("ok"));
        pluggedInAgain(QStringLiteral("stage06-ada-gone"), 3);
    }

    // WalletConnect: the dApp's pairing link pasted into the dialog's link field, the Ethereum
    // wallet approved; a personal_sign confirmed on the device (ethers recovers the wallet from the
    // dApp's answer) and an eth_sendTransaction signed on the device and mined by ganache. Disconnect
    // ends the session, and Close the dialog.
    void stage07WalletConnect()
    {
        stage(
            7, "WalletConnect: the pasted link, the wallet approved, personal_sign and eth_sendTransaction");
        QCOMPARE(control(QStringLiteral("signer evm")), QStringLiteral("ok"));
        const QImage before = program_->grab();
        const ktest::WalletConnectRoad wc(
            *program_, *emulator_, *dapp_, *node_, *server_, QStringLiteral("0x") + ethereumAddress_);
        wc.open(QStringLiteral("stage07"));
        if (QTest::currentTestFailed())
            return;
        wc.pair(QStringLiteral("stage07"), [this](const QString& uri) {
            QVERIFY(desktop_.writeClipboard(uri));
            QTRY_COMPARE_WITH_TIMEOUT(desktop_.readClipboard(), uri, 20000);
            program_->key(QStringLiteral("ctrl+v"));
        });
        if (QTest::currentTestFailed())
            return;
        wc.personalSign(QStringLiteral("stage07"), QStringLiteral("Signed on the user's tour"));
        if (QTest::currentTestFailed())
            return;
        wc.sendTransaction(QStringLiteral("stage07"),
            QStringLiteral("0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"), QStringLiteral("0x2386f26fc10000"));
        if (QTest::currentTestFailed())
            return;
        // Connected, the dialog stays up: Disconnect ends the session (the dApp is told), and
        // Close then takes the dialog away; the middle of the window is as before it.
        program_->clickAt(x(969), y(641));
        QVERIFY2(!dapp_->event(QStringLiteral("session_delete")).isEmpty(), "the dApp was not told");
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage07-disconnected"),
            [this](const QImage& i) {
                // The blue Disconnect button has gone: the grey Connect and Close stand there.
                const QList<ktest::BlueBand> bands = ktest::blueBands(i);
                return !bands.isEmpty()
                    && std::none_of(bands.begin(), bands.end(),
                        [this](const ktest::BlueBand& b) { return qAbs(b.centre().y() - y(641)) < y(12); });
            },
            20000));
        // Disconnected, the dialog shows the note of the missing camera again above the link
        // field, which moves its footer down.
        program_->clickAt(x(1029), y(699));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage07-closed"), [&](const QImage& i) { return middleAsIn(i, before); }, 20000));
    }

    // Backup and restore: a QR backup of the device saved as two pages of pictures, read back code
    // by code into the device's backup image; the device unplugged and the second one plugged in
    // and unlocked, and the pages restored onto it through the restore popup: its wallets are the
    // first device's, and unlocked it shows their cards. Then the second device
    // goes, and the first is unlocked again.
    void stage08BackupRestore()
    {
        stage(8, "a QR backup saved as pages, restored onto the second device: its wallets match");
        // From the portfolio, whose cards are the device's wallets (the sends left a currency's page).
        program_->clickAt(x(106), y(167));
        QVERIFY(balancesShown(QStringLiteral("stage08-portfolio"), 30000));
        // Data enough for 13 codes: two pages.
        QVERIFY(ktest::RoadProgram::padBackupImage(*emulator_, 3200));
        const QStringList first = wallets(*emulator_);
        QVERIFY(wallets(*second_) != first);
        const int cards = walletCards(program_->grab());
        QCOMPARE(cards, kWalletTypes.size());
        const ktest::QrBackupRoad backup(*program_, QStringLiteral("stage08-backup"));
        backup.toBackupAndRestoreEntry(ktest::QrBackupRoad::kBackupEntry);
        backup.shot(QStringLiteral("page"));
        backup.saveAsImages(*emulator_, QStringLiteral("Tour"), pictures_, 2);
        if (QTest::currentTestFailed())
            return;
        backup.pagesCarry(*emulator_, pictures_, QStringLiteral("Tour"), { 12, 1 });
        if (QTest::currentTestFailed())
            return;
        program_->focus();
        program_->key(QStringLiteral("Return"));

        // The device switch: the first unplugged locks the program, the second plugged in is found.
        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage08-first-unplugged"),
            [this](const QImage& i) { return ktest::lockedHalvesClosed(i) && !deviceConnected(i); }, 30000));
        QCOMPARE(second_->run(QStringLiteral("replug")), QStringLiteral("ok"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage08-second-found"),
            [this](const QImage& i) { return ktest::lockedHalvesClosed(i) && deviceConnected(i); }, 30000));
        QVERIFY(program_->unlockDevice(*second_, kPin, QStringLiteral("stage08-second-unlocked")));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage08-second-unlocked"), [&](const QImage& i) { return walletCards(i) == 2; },
            30000));

        const ktest::QrBackupRoad restore(*program_, QStringLiteral("stage08-restore"));
        restore.openRestorePopup();
        restore.importPages(2);
        restore.restore(*second_);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(wallets(*second_), first, 30000);
        // "SUCCESSFUL RESTORE": its OK leads to the locked screen, the device locked by its restore.
        // Its title about 420 px wide at 1920, its one button below.
        QVERIFY(program_->showsSteady(
            QStringLiteral("stage08-restored"),
            [this](const QImage& i) {
                const int title = ktest::titleWidth(i);
                return title > x(380) && title < x(470) && ktest::blueBands(i).size() == 2;
            },
            30000));
        program_->clickAt(x(960), y(671));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage08-restored-locked"), ktest::lockedHalvesClosed, 20000));
        QCOMPARE(second_->run(QStringLiteral("locked")), QStringLiteral("yes"));
        // Unlocked again, the second device shows the first one's wallets.
        QVERIFY(program_->unlockDevice(*second_, kPin, QStringLiteral("stage08-second-restored-unlocking")));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage08-second-restored"),
            [&](const QImage& i) { return walletCards(i) == cards; }, 60000));

        // Back to the first device, unlocked: the second unplugged (which locks the program), and
        // once the program has seen it go, the first plugged in again.
        QCOMPARE(second_->run(QStringLiteral("unplug")), QStringLiteral("ok"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage08-second-unplugged"),
            [this](const QImage& i) { return ktest::lockedHalvesClosed(i) && !deviceConnected(i); }, 30000));
        QCOMPARE(control(QStringLiteral("replug")), QStringLiteral("ok"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage08-first-again"),
            [this](const QImage& i) { return ktest::lockedHalvesClosed(i) && deviceConnected(i); }, 30000));
        QVERIFY(program_->unlock(kPin, QStringLiteral("stage08-first-unlocking")));
        QVERIFY(balancesShown(QStringLiteral("stage08-first-unlocked"), 60000));
    }

    // The preferences: the theme switched to light and back to dark, the comparison fiat changed
    // to the US dollar and back to the euro; the program stores each choice and redraws.
    void stage09Settings()
    {
        stage(9, "the theme switched and back, the fiat changed and back");
        QVERIFY(clickChanges(106, 911, QStringLiteral("stage09-settings"), 200, 911));
        // The theme's list: classic, dark, light.
        const QString theme = QStringLiteral("AppSettings.theme");
        QVERIFY(choose(336, 401, 434, theme, QStringLiteral("light"), QStringLiteral("stage09-light")));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage09-light"), [this](const QImage& i) { return pageLightness(i) > 180; },
            20000));
        QVERIFY(choose(336, 434, 401, theme, QStringLiteral("dark"), QStringLiteral("stage09-dark")));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage09-dark"), [this](const QImage& i) { return pageLightness(i) < 60; },
            20000));
        // The fiat's list: Euro, US dollar, ... from the current one.
        const QString fiat = QStringLiteral("AppSettings.Fiat");
        QCOMPARE(storedText(fiat), QStringLiteral("EUR"));
        QVERIFY(choose(388, 421, 454, fiat, QStringLiteral("USD"), QStringLiteral("stage09-dollar")));
        QVERIFY(choose(388, 421, 421, fiat, QStringLiteral("EUR"), QStringLiteral("stage09-euro"),
            QStringLiteral("Euro")));
        program_->shot(QStringLiteral("stage09-euro"));
        // Back to the portfolio, where the euro values share the pie as before.
        program_->clickAt(x(106), y(167));
        QVERIFY(balancesShown(QStringLiteral("stage09-portfolio"), 30000));
    }

    // The settings exported and imported into a fresh profile: the export page's kinds but the
    // view-only device saved as Documents/tour.kettaraSettings, and the program ended; started on
    // an empty profile (the US dollar, the light theme) with that file in its Documents, its
    // licence accepted and the device unlocked, "Import settings" with that file. Then the tour's profile again, unlocked.
    void stage09Transfer()
    {
        stage(9, "the settings exported and imported into a fresh profile with the same result");
        const ktest::SettingsTransferRoad transfer(*program_);
        QVERIFY(clickChanges(106, 911, QStringLiteral("stage09-transfer-settings"), 200, 911));
        // The preferences in the dark theme with the euro.
        const QImage preferences = program_->shot(QStringLiteral("stage09-transfer-preferences"));
        transfer.exportToFile(QStringLiteral("stage09-export"), QStringLiteral("tour"),
            { ktest::SettingsTransferRoad::kViewOnlyDevice });
        if (QTest::currentTestFailed())
            return;
        const QString file = documents_ + QStringLiteral("/tour.kettaraSettings");
        QVERIFY2(QFileInfo(file).size() > 100, qPrintable(file));
        measured(QStringLiteral("resident memory before the fresh profile"),
            QStringLiteral("%1 KiB").arg(residentKiB(program_->processId())));
        program_->stop();

        // The fresh profile's program is the one driven until it ends.
        const QString fresh = work_.path() + QStringLiteral("/fresh");
        ktest::RoadProgram::useHome(fresh);
        // The file brought along into the fresh profile's Documents, where its open dialog starts.
        QVERIFY(ktest::RoadProgram::useDocumentsFolder(fresh));
        QVERIFY(QFile::copy(file, fresh + QStringLiteral("/Documents/tour.kettaraSettings")));
        std::unique_ptr<ktest::RoadProgram> tours
            = std::exchange(program_, std::make_unique<ktest::RoadProgram>(fresh, *emulator_, *server_));
        importIntoFreshProfile(file, preferences);
        program_ = std::move(tours);
        ktest::RoadProgram::useHome(home_);

        program_->setFirstStart(false);
        QVERIFY(program_->startAgain());
        QVERIFY(program_->unlock(kPin, QStringLiteral("stage09-tour-profile-unlocking")));
        QVERIFY(balancesShown(QStringLiteral("stage09-tour-profile"), 60000));
        QCOMPARE(storedText(QStringLiteral("AppSettings.theme")), QStringLiteral("dark"));
    }

    // A custom EVM network: the advanced mode switched on in the preferences opens "Add/Modify
    // custom networks", where the backend's local chain, picked by its id, is checked against its
    // node on Save and stored; the advanced mode is switched off again.
    void stage09CustomNetwork()
    {
        stage(9, "a custom EVM network added against ganache's RPC");
        const ktest::CustomNetworkRoad road(*program_, QStringLiteral("stage09-network-"));
        road.addInAdvancedMode([] { return storedAdvancedMode(); }, QStringLiteral("1337"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ktest::CustomNetworkRoad::storedNetworks(), QStringList{ QStringLiteral("1337") });
        // Preferences again, the switch off.
        QVERIFY(
            road.clickChanges(x(456), y(349), QStringLiteral("stage09-network-preferences"), x(473), y(525)));
        program_->clickAt(x(1731), y(543));
        QTRY_VERIFY_WITH_TIMEOUT(!storedAdvancedMode(), 10000);
        program_->shot(QStringLiteral("stage09-network-advanced-off"));
        program_->clickAt(x(106), y(167));
        QVERIFY(balancesShown(QStringLiteral("stage09-network-portfolio"), 30000));
    }

    // The inactivity lock, set in the preferences to its shortest (a minute), locks the unlocked
    // screen; the device unplugged locks it too; the program ended and started again keeps its
    // settings (the licence accepted, the minute) and shows the locked screen.
    void stage10Lock()
    {
        stage(10, "the inactivity lock, the device unplugged, a second start");
        QVERIFY(clickChanges(106, 911, QStringLiteral("stage10-settings"), 200, 911));
        // The preferences' list scrolled to its end, where the inactivity slider is; its handle
        // taken and moved a step with the arrow key.
        ktest::xdotool({ "mousemove", "--window", program_->window(), QString::number(x(1280)),
            QString::number(y(700)) });
        for (int i = 0; i < 15; ++i)
            ktest::xdotool({ "click", "5" });
        // The inactivity slider is the list's last one (a debug build's log row may follow it): its
        // handle, at 0, the lowest orange one at the track's start.
        int handle = -1;
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage10-preferences-end"),
            [&](const QImage& i) {
                handle = -1;
                for (int row = y(800); row < y(1000); ++row)
                    if (ktest::bitcoinOrange(i.pixel(x(1319), row)))
                        handle = row;
                return handle > 0;
            },
            10000));
        QCOMPARE(storedInactivityMinutes(), 0.0);
        program_->clickAt(x(1319), handle - y(6));
        QTest::qWait(300);
        program_->key(QStringLiteral("Right"));
        QTRY_COMPARE_WITH_TIMEOUT(storedInactivityMinutes(), 1.0, 10000);
        program_->shot(QStringLiteral("stage10-inactivity-minute"));
        // Nothing touched for a minute: the halves close.
        QElapsedTimer idle;
        idle.start();
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage10-inactivity-locked"), ktest::lockedHalvesClosed, 150000));
        qInfo().noquote()
            << QStringLiteral("tour: locked after %1 s without input").arg(idle.elapsed() / 1000);
        QVERIFY(idle.elapsed() > 50000);

        // The lock has the device forget its PIN: it is typed again once the locked screen has
        // settled.
        QTRY_COMPARE_WITH_TIMEOUT(control(QStringLiteral("locked")), QStringLiteral("yes"), 20000);
        QVERIFY(program_->unlock(kPin, QStringLiteral("stage10-unlocking-again")));
        QVERIFY(balancesShown(QStringLiteral("stage10-unlocked-again"), 60000));
        measured(QStringLiteral("resident memory after the tour"),
            QStringLiteral("%1 KiB").arg(residentKiB(program_->processId())));

        QCOMPARE(control(QStringLiteral("unplug")), QStringLiteral("ok"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage10-unplugged"),
            [this](const QImage& i) { return ktest::lockedHalvesClosed(i) && !deviceConnected(i); }, 30000));
        QCOMPARE(control(QStringLiteral("replug")), QStringLiteral("ok"));

        program_->stop();
        {
            KtSettings settings;
            QCOMPARE(
                settings.readSetting(QStringLiteral("AppSettings.IsEULAAccepted"), KtInfo::ST_Bool).toBool(),
                true);
        }
        QCOMPARE(storedInactivityMinutes(), 1.0);
        program_->setFirstStart(false);
        QVERIFY(program_->startAgain());
        QVERIFY(program_->waitForScreen(
            QStringLiteral("stage10-second-start"),
            [this](const QImage& i) {
                return ktest::lockedHalvesClosed(i) && !ktest::licenceShown(i) && deviceConnected(i);
            },
            60000));
    }

    // With KETTARA_TOUR_IDLE_SECONDS set: the program unlocked and left alone that long (no
    // inactivity lock), its resident memory before and after.
    void idleMemory()
    {
        const int seconds = qEnvironmentVariableIntValue("KETTARA_TOUR_IDLE_SECONDS");
        if (seconds <= 0)
            QSKIP("the idle figure is asked for with KETTARA_TOUR_IDLE_SECONDS");
        program_->stop();
        QVERIFY(KtSettings().writeSetting(
            QStringLiteral("programSettings.inactivityTimeoutMinutes"), QStringLiteral("0")));
        QVERIFY(program_->startAgain());
        QVERIFY(program_->unlock(kPin, QStringLiteral("idle-unlocked")));
        QVERIFY(balancesShown(QStringLiteral("idle-balances"), 60000));
        const qint64 before = residentKiB(program_->processId());
        QTest::qWait(seconds * 1000);
        const qint64 after = residentKiB(program_->processId());
        program_->shot(QStringLiteral("idle-after"));
        measured(QStringLiteral("resident memory unlocked, then after %1 s idle").arg(seconds),
            QStringLiteral("%1 KiB, %2 KiB (%3 %)")
                .arg(before)
                .arg(after)
                .arg(before > 0 ? 100.0 * double(after - before) / double(before) : 0.0, 0, 'f', 1));
    }
};

QTEST_MAIN(TourRoadTest)
#include "tour.moc"
