// The demo road: `scripts/run --emulator` as a new user starts it (here on this build, with no
// set-up and no build of its own), driven with xdotool. The banner names the device's PIN; typed on
// the locked screen it unlocks; no alert greets the user (the device runs the firmware the update
// host offers, the update host answers); the network status is a green "Connected" (every request
// of the unlock answered and accepted, the backend's signed lists among them), and the Ethereum
// balance is the local EVM node's. The XRP wallet's page asks the profile's XRP node (the fixture
// server) for its history, and the status stays "Connected". Ethereum's page draws its price chart
// for each of the four durations. Then the user's first send: 0.1 ETH to
// an account of the node through the send dialog, with the wallet password the banner names,
// confirmed with `scripts/device confirm`; the node holds exactly that transaction, the history
// shows it confirmed once the program has asked for its status, and the balance the program is
// given falls by the amount and the fee. A send refused with `scripts/device refuse` broadcasts
// nothing. With the node's mining paused (its miner_stop) a send at the Low level stays pending
// with its rocket; its speed-up while the backend cannot serve the details (a 404 page, a 500)
// ends in the server's words and leaves the send form for the next send, empty; at the High
// level it replaces the pending send under its nonce, is mined once at that price when mining
// resumes, and the history shows it confirmed within the status checks' rounds; two sends made
// one after the other while mining is paused take two nonces and are both paid; a send whose
// broadcast's answer is lost after the backend handed it to the node (the connection drops) shows
// in the history at once, and the next send of the account takes the nonce after it and both are
// mined. A network of the
// user's on the demo's second EVM node (chain 1337, offered by the
// backend's EVM chain list) is added in the settings in advanced mode, and Add wallet makes a wallet
// of it on the device. The node's token, added as a token of the user's, has the chain's balance; a
// Bitcoin send from the demo's output reaches the device and the backend takes it; 3,000 blocks
// later the node answers the history in well under a second, the page shows the same rows, and
// the status is "Connected". The script runs with a scratch HOME and no XDG folders of the user's:
// when it has ended, that HOME holds what it held before, untouched.

#include "CustomNetworkRoad.h"
#include "CustomTokenRoad.h"
#include "HistoryRows.h"
#include "PriceChart.h"
#include "ProgramWindow.h"
#include "RoadProgram.h"
#include "SendRoad.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

class DemoRoadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QProcess> run_;
    QString output_; // what the script printed so far
    QString pin_;
    QString password_; // the wallets' password, as the banner names it
    ktest::ProgramWindow window_;
    QTemporaryDir home_; // the user's HOME while the script runs
    QTemporaryDir temporary_; // the script's TMPDIR, where its profile goes
    QStringList homeBefore_; // what home_ held before
    QProcessEnvironment environment_;
    // The send kept pending for the speed-up: its nonce, hash ("0x" and hex) and gas price (decimal).
    int pendingNonce_ = -1;
    QString pendingHash_;
    QString pendingPrice_;
    QString pendingRowsBefore_; // the history panel's rows before it (panelMarks)

    // Every file and folder under the scratch HOME, with its size, time and contents' start.
    QStringList homeTree() const
    {
        QStringList tree;
        QDirIterator it(home_.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            QFile file(info.filePath());
            const QByteArray head
                = info.isFile() && file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
            tree << QStringLiteral("%1 %2 %3 %4")
                        .arg(info.filePath().mid(home_.path().size()))
                        .arg(info.size())
                        .arg(info.lastModified().toMSecsSinceEpoch())
                        .arg(QString::fromLatin1(head.toHex()));
        }
        tree.sort();
        return tree;
    }

    // One command of scripts/device, as the user types it beside the demo; its answer, and false
    // in ok when it failed.
    QString device(const QString& line, bool* ok = nullptr) const
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral(KETTARA_SOURCE_DIR "/scripts/device"), line.split(QLatin1Char(' ')));
        const bool done = process.waitForFinished(120000);
        if (ok)
            *ok = done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
    }

    // The JSON lines the local EVM node wrote so far.
    QList<QJsonObject> nodeLines() const
    {
        QFile out(profile() + QStringLiteral("/ganache.out"));
        QList<QJsonObject> lines;
        if (out.open(QIODevice::ReadOnly))
            for (const QByteArray& line : out.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    lines << QJsonDocument::fromJson(line).object();
        return lines;
    }
    // A JSON-RPC call of the node, asked through the script's command pipe; its result.
    std::optional<QJsonValue> nodeRpc(const QString& method, const QJsonArray& params) const
    {
        const auto answers = [this] {
            QList<QJsonObject> found;
            for (const QJsonObject& line : nodeLines())
                if (line.contains(QLatin1String("ok")))
                    found << line;
            return found;
        };
        const qsizetype before = answers().size();
        QFile commands(profile() + QStringLiteral("/ganache.in"));
        if (!commands.open(QIODevice::WriteOnly))
            return std::nullopt;
        commands.write(
            QJsonDocument(QJsonObject{ { "cmd", "rpc" }, { "method", method }, { "params", params } })
                .toJson(QJsonDocument::Compact)
            + "\n");
        commands.close();
        QElapsedTimer clock;
        clock.start();
        while (answers().size() <= before && clock.elapsed() < 20000)
            QTest::qWait(100);
        const QList<QJsonObject> all = answers();
        if (all.size() <= before || !all.at(before).value("ok").toBool())
            return std::nullopt;
        return all.at(before).value("result");
    }
    // A quantity of the node ("0x" and hex digits) in decimal.
    static QString decimal(const QJsonValue& quantity)
    {
        return ktest::RoadProgram::decimal(quantity.toString());
    }
    // The device's Ethereum address, as the banner names it ("0x" and 40 hex digits).
    QString etherAddress() const
    {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("(0x[0-9a-fA-F]{40}) holds 5 ETH")).match(output_);
        return match.hasMatch() ? match.captured(1) : QString();
    }
    // How many transactions the device's address has sent, as the node counts them.
    int sentCount() const
    {
        const std::optional<QJsonValue> count = nodeRpc(
            QStringLiteral("eth_getTransactionCount"), { etherAddress(), QStringLiteral("latest") });
        return count ? decimal(*count).toInt() : -1;
    }
    // The device's newest transaction on the node (searched from the newest block down).
    QJsonObject lastSent() const
    {
        const std::optional<QJsonValue> latest = nodeRpc(QStringLiteral("eth_blockNumber"), {});
        for (int n = latest ? decimal(*latest).toInt() : -1; n >= 0; --n) {
            const std::optional<QJsonValue> block = nodeRpc(
                QStringLiteral("eth_getBlockByNumber"), { QStringLiteral("0x%1").arg(n, 0, 16), true });
            for (const QJsonValue& tx :
                block ? block->toObject().value("transactions").toArray() : QJsonArray())
                if (tx.toObject().value("from").toString().compare(etherAddress(), Qt::CaseInsensitive) == 0)
                    return tx.toObject();
        }
        return QJsonObject();
    }

    // Reads the script's output until it holds text; false when it does not within ms.
    bool waitForOutput(const QString& text, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (!output_.contains(text) && clock.elapsed() < ms && run_->state() != QProcess::NotRunning) {
            run_->waitForReadyRead(500);
            output_ += QString::fromUtf8(run_->readAllStandardOutput());
        }
        output_ += QString::fromUtf8(run_->readAllStandardOutput());
        return output_.contains(text);
    }

    // The locked screen's halves: closed, its left half the background and its right half the
    // quotes' blue; parted, the top shows the background across.
    static bool halvesClosed(const QImage& image)
    {
        return ktest::colourDistance(image.pixel(image.width() / 4, image.height() / 20),
                   image.pixel(image.width() * 3 / 4, image.height() / 20))
            > 40;
    }
    static bool halvesParted(const QImage& image)
    {
        return ktest::colourDistance(image.pixel(image.width() / 4, image.height() / 20),
                   image.pixel(image.width() * 3 / 4, image.height() / 20))
            < 8;
    }

    // Whether a popup's button (a pill in the accent colour, about 216 px wide at 1920, its label
    // in the middle) is drawn across row y: blue 90 px either side of the middle, past the label,
    // and not 150 px either side, where the card is.
    bool popupButtonAt(const QImage& image, int y) const
    {
        const auto blue = [&image, y](int x) {
            const QRgb p = image.pixel(x, y);
            return qBlue(p) - qRed(p) > 60;
        };
        const int middle = image.width() / 2;
        return blue(middle - window_.x(90)) && blue(middle + window_.x(90)) && !blue(middle - window_.x(150))
            && !blue(middle + window_.x(150));
    }
    // An alert's button, or a warning's a line lower.
    bool alertShown(const QImage& image) const
    {
        const int middle = window_.size().height() / 2;
        return popupButtonAt(image, middle + window_.y(80)) || popupButtonAt(image, middle + window_.y(100));
    }

    // The licence's buttons: "I DECLINE" in red left of the middle, "I ACCEPT" in the accent blue
    // right of it, near the bottom of the window.
    int buttonRowY() const { return window_.size().height() * 814 / 900; }
    int acceptX() const { return window_.size().width() * 1041 / 1920; }
    bool licenceShown(const QImage& image) const
    {
        const QRgb accept = image.pixel(acceptX(), buttonRowY());
        const QRgb decline = image.pixel(window_.size().width() * 879 / 1920, buttonRowY());
        return qBlue(accept) - qRed(accept) > 60 && qRed(decline) - qBlue(decline) > 60;
    }

    // How many pixels of the network status item at the bottom of the menu on the left are lit in a
    // colour: its icon and text.
    template <typename Lit> static int statusPixels(const QImage& image, Lit lit)
    {
        int count = 0;
        for (int y = image.height() * 7 / 10; y < image.height() * 4 / 5; ++y)
            for (int x = 0; x < image.width() / 8; ++x)
                count += lit(image.pixel(x, y));
        return count;
    }
    // The green of "Connected" (more green than red or blue), the yellow of "Delay" (more red than
    // green, little blue), in either theme.
    static bool connectedPixel(QRgb p)
    {
        return qGreen(p) > 140 && qGreen(p) - qRed(p) > 80 && qGreen(p) - qBlue(p) > 40;
    }
    static bool delayPixel(QRgb p)
    {
        return qRed(p) > 180 && qGreen(p) > 100 && qRed(p) > qGreen(p) && qRed(p) - qBlue(p) > 120;
    }
    // Up: "Connected" or "Delay", not the red of "Disconnected".
    static bool statusUp(const QImage& image)
    {
        return statusPixels(image, connectedPixel) > 40 || statusPixels(image, delayPixel) > 40;
    }
    static bool statusConnected(const QImage& image)
    {
        return statusPixels(image, connectedPixel) > 40 && statusPixels(image, delayPixel) == 0;
    }

    // The Ethereum balance request the local EVM node answered for the backend.
    bool nodeAnsweredTheBalance() const
    {
        QFile out(profile() + QStringLiteral("/ganache.out"));
        return out.open(QIODevice::ReadOnly) && out.readAll().contains("\"answered\":\"getBalances\"");
    }

    // Whether "Portfolio" is the selected item of the menu on the left (in the accent blue).
    static bool portfolioSelected(const QImage& image)
    {
        const QRgb p = image.pixel(image.width() * 200 / 1920, image.height() * 168 / 900);
        return qBlue(p) - qRed(p) > 60;
    }

    // One command of the demo's fixture server, through the script's command pipe; the server's
    // answer line, empty when none comes within 20 s.
    QByteArray fixtureCommand(const QByteArray& command) const
    {
        QFile commands(profile() + QStringLiteral("/fixture.in"));
        QFile answers(profile() + QStringLiteral("/fixture.out"));
        if (!answers.open(QIODevice::ReadOnly) || !commands.open(QIODevice::WriteOnly))
            return QByteArray();
        const qsizetype before = answers.readAll().count('\n');
        commands.write(command + "\n");
        commands.close();
        QByteArray lines;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            answers.seek(0);
            lines = answers.readAll();
            if (lines.count('\n') > before)
                break;
            QTest::qWait(100);
        }
        const QList<QByteArray> all = lines.trimmed().split('\n');
        return all.size() > before ? all.last().trimmed() : QByteArray();
    }
    // Whether a request whose body holds text has reached the fixture server: its request log.
    bool fixtureAsked(const QByteArray& text) const
    {
        const QByteArray log = fixtureCommand("{\"cmd\":\"log\"}");
        return log.contains("\"log\"") && log.contains(text);
    }
    // The fixture server's request log, oldest first (each request's answer status and time once
    // it was answered).
    QJsonArray fixtureLog() const
    {
        return QJsonDocument::fromJson(fixtureCommand("{\"cmd\":\"log\"}")).object().value("log").toArray();
    }
    // The status of the first answer the backend gave to a POST of path; 0 before one was given.
    int firstAnswerStatus(const QString& path) const
    {
        for (const QJsonValue& value : fixtureLog()) {
            const QJsonObject entry = value.toObject();
            if (entry.value("url") == path && entry.contains(QLatin1String("status")))
                return entry.value("status").toInt();
        }
        return 0;
    }
    // settled, after telling on the test's output, when it is false, the backend's answers of the
    // last two minutes that failed or took longer than 5 s and its requests of that time not
    // answered yet: what a "Delay" of the network line was made of.
    bool settledOrTold(bool settled) const
    {
        if (settled)
            return true;
        const qint64 since = QDateTime::currentMSecsSinceEpoch() - 120000;
        for (const QJsonValue& value : fixtureLog()) {
            const QJsonObject entry = value.toObject();
            const qint64 at = qint64(entry.value("at").toDouble());
            const int status = entry.value("status").toInt(-1);
            const int took = entry.value("ms").toInt(-1);
            if (at >= since && (status < 200 || status >= 300 || took > 5000))
                qInfo().noquote() << "backend answer"
                                  << QDateTime::fromMSecsSinceEpoch(at).toString(Qt::ISODateWithMs)
                                  << entry.value("method").toString() << entry.value("url").toString()
                                  << (status < 0 ? QStringLiteral("not answered") : QString::number(status))
                                  << took << "ms";
        }
        return false;
    }
    // A route of the demo's fixture server, added as the script adds its own; true once the
    // server took it.
    bool fixtureRoute(const QJsonObject& route) const
    {
        QJsonObject command = route;
        command.insert("cmd", "route");
        return fixtureCommand(QJsonDocument(command).toJson(QJsonDocument::Compact)) == "{\"ok\":true}";
    }
    // The backend's answer of the pending send's details (the speed-up's first question): the
    // node's again (forwarded to its backend endpoint, as the script routes it), or a failure of
    // the server's with that status and page.
    bool routeDetails(int status = 0, const QString& page = QString()) const
    {
        const QString path = QStringLiteral("/api-live/blockChain/ETH/getTransactionDetails");
        const QJsonObject reply = status == 0
            ? QJsonObject{ { "forward",
                QStringLiteral("http://127.0.0.1:%1/getTransactionDetails")
                    .arg(nodeLines().value(0).value("broadcastPort").toInt()) } }
            : QJsonObject{ { "status", status },
                  { "headers", QJsonObject{ { "Content-Type", "text/html" } } }, { "body", page } };
        return fixtureRoute(QJsonObject{ { "method", "POST" }, { "path", path }, { "reply", reply } });
    }
    // The hash ("0x" and hex) of the newest broadcast the node's backend endpoint took; empty
    // before the first.
    QString lastBroadcast() const
    {
        QString hash;
        for (const QJsonObject& line : nodeLines())
            if (line.value("answered") == QLatin1String("sendTransaction"))
                hash = line.value("hash").toString();
        return hash;
    }
    // The backend's details of a transaction as the node's endpoint answers them (the record the
    // speed-up starts from), also while it waits for the stopped miner; an empty object for one
    // it does not know.
    QJsonObject backendDetails(const QString& hash) const
    {
        const std::optional<QString> answer = ktest::RoadProgram::python(
            QStringLiteral("import json, sys, urllib.request\n"
                           "body = json.dumps({'txHash': sys.argv[2]}).encode()\n"
                           "print(urllib.request.urlopen(urllib.request.Request(sys.argv[1], data=body), "
                           "timeout=20).read().decode())"),
            { QStringLiteral("http://127.0.0.1:%1/getTransactionDetails")
                    .arg(nodeLines().value(0).value("broadcastPort").toInt()),
                hash });
        const QJsonArray records = answer
            ? QJsonDocument::fromJson(answer->toUtf8()).object().value("responseBody").toArray()
            : QJsonArray();
        return records.isEmpty() ? QJsonObject() : records.first().toObject();
    }
    // The history panel's rows from the top, each 'S' or 'R' and '?' after a row not yet confirmed.
    static QString panelMarks(const QImage& image, const QSize& size)
    {
        QString marks;
        for (const ktest::HistoryRow& row : ktest::panelRows(image, size))
            marks += QLatin1Char(row.kind)
                + QLatin1String(ktest::unconfirmedInPanelRow(image, size, row.top) ? "?" : "");
        return marks;
    }
    // The device's user confirms what it shows (scripts/device confirm): the node takes the
    // broadcast at once, so "Sending" is gone before a frame shows it: "Success" with its one line
    // (saved as shot).
    void confirmedOnTheDevice(const ktest::SendRoad& road, const QString& shot) const
    {
        bool ok = false;
        QCOMPARE(device(QStringLiteral("confirm"), &ok), QStringLiteral("ok"));
        QVERIFY(ok);
        road.alertShown(shot, 120, 160, 270, 320, 30000);
    }

    // The speed-up dialog of the history panel's first row, opened from its rocket (saved as
    // shot), its gas price moved from the Low level it opens at to level, its "Speed up", the
    // empty wallet password and Return.
    void speedUpFirstRow(const ktest::RoadProgram& program, const ktest::SendRoad& road, const QString& shot,
        ktest::FeeLevel level = ktest::FeeLevel::Low) const
    {
        QVERIFY(program.waitForScreen(
            shot + QStringLiteral("-rocket"),
            [&](const QImage& i) {
                return road.card(i).first < 0 && ktest::rocketInFirstPanelRow(i, program.size());
            },
            30000, 300));
        const QList<ktest::HistoryRow> rows = ktest::panelRows(program.grab(), program.size());
        QVERIFY(!rows.isEmpty());
        program.clickAt(program.x(1799), rows.first().top + program.y(8));
        QVERIFY(program.waitForScreen(
            shot, [&](const QImage& i) { return road.speedupDialog(i); }, 20000, 500));
        road.chooseFee(686, level, shot, ktest::FeeLevel::Low);
        road.clickSpeedup();
        QVERIFY(program.waitForScreen(
            shot + QStringLiteral("-password"), [&](const QImage& i) { return road.passwordPopup(i); }, 20000,
            300));
        program.focus();
        QTest::qWait(300);
        window_.key(QStringLiteral("Return"));
    }

    // The status reads "Connected" and no popup comes on every frame until done() holds (at most
    // ms) and for 10 s after; false (with the frame saved) when it does not, or done() never held.
    bool connectedUntil(const std::function<bool()>& done, int ms, const QString& name)
    {
        QElapsedTimer clock;
        clock.start();
        qint64 doneAt = -1;
        while (doneAt < 0 ? clock.elapsed() < ms : clock.elapsed() - doneAt < 10000) {
            const QImage image = window_.grab();
            if (alertShown(image) || !statusConnected(image)) {
                ktest::saveScreenshot(image, name + (alertShown(image) ? "-alert" : "-not-connected"));
                return false;
            }
            if (doneAt < 0 && done())
                doneAt = clock.elapsed();
            QTest::qWait(500);
        }
        return doneAt >= 0;
    }

    // The demo program's settings (its profile's file), each key with its value's text.
    QJsonObject storedSettings() const
    {
        QFile file(profile() + QStringLiteral("/config/HALVERN/Kettara.json"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }
    // The chain ids of the user-added networks the demo's program stored.
    QStringList storedNetworks() const
    {
        const QRegularExpression key(QStringLiteral("^programSettings/customNetworks/[^/]+/([0-9]+)$"),
            QRegularExpression::CaseInsensitiveOption);
        QStringList ids;
        for (const QString& name : storedSettings().keys())
            if (const QRegularExpressionMatch match = key.match(name); match.hasMatch())
                ids << match.captured(1);
        return ids;
    }
    // Whether the demo's program stored its advanced mode as on.
    bool storedAdvancedMode() const
    {
        const QJsonObject settings = storedSettings();
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
            if (it.key().compare(QLatin1String("AppSettings/AdvancedMode"), Qt::CaseInsensitive) == 0)
                return it.value().toObject().value("value").toBool();
        return false;
    }

    // The demo's temporary profile, named in the banner with the device's socket.
    QString profile() const
    {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("on (\\S+)/device\\.sock")).match(output_);
        return match.hasMatch() ? match.captured(1) : QString();
    }

private slots:
    void initTestCase()
    {
        run_ = std::make_unique<QProcess>();
        QVERIFY(home_.isValid() && temporary_.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KETTARA_RUN_BUILD"), QStringLiteral(KETTARA_BINARY_DIR));
        // The sanitized program under the preloaded hidapi stand-in.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0:verify_asan_link_order=0");
        // A user's HOME with the program's files of an earlier run in it, and no XDG folders set:
        // whatever is written outside the demo's profile lands there.
        for (const char* folder : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                 "XDG_RUNTIME_DIR", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS" })
            environment.remove(QString::fromLatin1(folder));
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("TMPDIR"), temporary_.path());
        for (const auto& [path, text] :
            { std::pair{ "/.local/state/HALVERN/Kettara/Kt_DebugLog.txt", "an earlier run" },
                std::pair{ "/.config/HALVERN/Kettara.json", "{}" } }) {
            QVERIFY(QDir().mkpath(QFileInfo(home_.path() + QLatin1String(path)).path()));
            QFile file(home_.path() + QLatin1String(path));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) > 0);
        }
        homeBefore_ = homeTree();
        environment_ = environment;
        run_->setProcessEnvironment(environment);
        run_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run_->start(QStringLiteral(KETTARA_SOURCE_DIR "/scripts/run"), { QStringLiteral("--emulator") });
        QVERIFY(run_->waitForStarted(10000));
        QVERIFY2(waitForOutput(QStringLiteral("run: EVM node"), 180000), qPrintable(output_));
        qInfo().noquote() << output_;
    }

    void cleanupTestCase()
    {
        if (!run_)
            return;
        // The script stops what it started, by pid, and removes its profile.
        run_->terminate();
        if (!run_->waitForFinished(60000)) {
            run_->kill();
            run_->waitForFinished(5000);
        }
    }

    // The banner tells the PIN that unlocks the device.
    void bannerNamesThePin()
    {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("type (\\S+) to unlock")).match(output_);
        QVERIFY2(match.hasMatch(), qPrintable(output_));
        pin_ = match.captured(1);
        QCOMPARE(pin_, QStringLiteral("1234"));
    }

    // The banner names the wallets' password (none) and the command that plays the device's user.
    void bannerNamesThePasswordAndTheDevice()
    {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("wallet password: \"([^\"]*)\"")).match(output_);
        QVERIFY2(match.hasMatch(), qPrintable(output_));
        password_ = match.captured(1);
        QCOMPARE(password_, QString());
        QVERIFY2(output_.contains(QLatin1String("scripts/device confirm")), qPrintable(output_));
        // The device signs as a device does: its signer was set by the script.
        bool ok = false;
        QCOMPARE(device(QStringLiteral("pending"), &ok), QStringLiteral("0"));
        QVERIFY(ok);
        QVERIFY(etherAddress().size() == 42);
    }

    // A first start: the licence, accepted, then the locked screen.
    void licenceThenLocked()
    {
        QVERIFY(window_.find(QStringLiteral("Kettara"), 120000));
        QVERIFY(window_.waitForScreen(
            QStringLiteral("demo-licence"), [this](const QImage& i) { return licenceShown(i); }, 90000));
        window_.clickAt(acceptX(), buttonRowY());
        QVERIFY(window_.waitForScreen(
            QStringLiteral("demo-locked"),
            [this](const QImage& i) { return halvesClosed(i) && !licenceShown(i) && !alertShown(i); },
            30000));
    }

    // The printed PIN unlocks; no alert comes, the network status is "Connected" (every request of
    // the unlock answered and accepted: a single failure shows "Delay" for a minute), and the
    // backend's Ethereum balance came from the local EVM node.
    void printedPinUnlocks()
    {
        window_.typeInto(window_.x(435), window_.y(510), pin_);
        window_.key(QStringLiteral("Return"));
        QVERIFY(window_.waitForScreen(QStringLiteral("demo-unlocked"), halvesParted, 60000));
        QVERIFY(window_.waitForScreen(QStringLiteral("demo-status"), statusUp, 60000));
        // From the first frame that shows the status on, it reads "Connected" and no popup comes:
        // until the node has answered the balance request (the update check, the alerts and the
        // backend's lists are asked for as the halves part) and for 10 s after.
        QVERIFY2(connectedUntil([this] { return nodeAnsweredTheBalance(); }, 60000, QStringLiteral("demo")),
            "no alert, \"Connected\" and the Ethereum balance from the node");
        const QImage last = window_.shot(QStringLiteral("demo-quiet"));
        QVERIFY(statusConnected(last));
        QVERIFY(halvesParted(last));
    }

    // The XRP wallet's page: its history comes from the XRP node of the profile's settings (the
    // fixture server), and the status stays "Connected".
    void rippleHistoryIsAnswered()
    {
        // The Ripple card, the third of the portfolio.
        window_.clickAt(window_.x(1055), window_.size().height() * 253 / 900);
        QVERIFY(window_.waitForScreen(
            QStringLiteral("demo-ripple-page"), [](const QImage& i) { return !portfolioSelected(i); },
            30000));
        QVERIFY2(connectedUntil(
                     [this] { return fixtureAsked("account_tx"); }, 60000, QStringLiteral("demo-ripple")),
            "\"Connected\" while the XRP node is asked for the history");
        QVERIFY(statusConnected(window_.shot(QStringLiteral("demo-ripple"))));
    }

    // Ethereum's page draws its price chart for each duration from the year of prices the demo's
    // backend answers: on a first start "24h", then "Week", "Month", "Year" and "24h" again, each
    // clicked, drawn as the selected duration with a curve of its own (not the last one's).
    void etherChartForEachRange()
    {
        // The user makes the window fill the screen (1920 x 1080), where the page's places are known.
        QVERIFY(window_.resize(QSize(1920, 1080)));
        QVERIFY(window_.waitForScreen(
            QStringLiteral("demo-chart-filled"), [](const QImage& i) { return i.height() == 1080; }, 20000));
        const ktest::RoadProgram program(window_);
        const ktest::PriceChart chart(program);
        QVERIFY(program.selectCurrency(QStringLiteral("demo-chart-header"), ktest::etherBlue));
        chart.pointerAside();
        QImage last;
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-chart-day"),
            [&](const QImage& i) {
                last = i;
                return chart.curveShown(i) && chart.selected(i, ktest::PriceChart::Day);
            },
            30000, 1500));
        const std::pair<ktest::PriceChart::Range, const char*> ranges[]
            = { { ktest::PriceChart::Week, "week" }, { ktest::PriceChart::Month, "month" },
                  { ktest::PriceChart::Year, "year" }, { ktest::PriceChart::Day, "day-again" } };
        for (const auto& step : ranges) {
            const ktest::PriceChart::Range range = step.first;
            const QImage before = last;
            chart.choose(range);
            QVERIFY2(program.waitForScreen(
                         QStringLiteral("demo-chart-") + QLatin1String(step.second),
                         [&](const QImage& i) {
                             last = i;
                             return chart.curveShown(i) && chart.selected(i, range)
                                 && chart.curveMoved(i, before) > chart.curve(i).size() / 3;
                         },
                         10000, 1500),
                step.second);
        }
    }

    // 0.1 ETH to the node's second account through the send dialog, with the banner's password,
    // confirmed with scripts/device: "Success"; the node holds exactly that
    // transaction, mined. The program asks its status (20 s after the send, at the next of its
    // 15-second checks) and is told it is in the chain: the history panel shows it confirmed, and
    // the balance the program is given next is 5 ETH less the amount and the fee.
    void firstSendConfirms()
    {
        // The node's account the banner names, one of those its ready line lists.
        const QRegularExpressionMatch named
            = QRegularExpression(QStringLiteral("send to its account (0x[0-9a-fA-F]{40})")).match(output_);
        QVERIFY2(named.hasMatch(), qPrintable(output_));
        const QString receiver = named.captured(1);
        const QJsonArray accounts = nodeLines().value(0).value("accounts").toArray();
        QVERIFY(accounts.size() >= 2);
        QCOMPARE(receiver, accounts.at(1).toObject().value("address").toString());
        // The user makes the window fill the screen (1920 x 1080), where the send dialog's places
        // are known.
        QVERIFY(window_.resize(QSize(1920, 1080)));
        QVERIFY(window_.waitForScreen(
            QStringLiteral("demo-filled"), [](const QImage& i) { return i.height() == 1080; }, 20000));
        const ktest::RoadProgram program(window_);
        const ktest::SendRoad road(program, [this](const QString& line) { return device(line); });
        QVERIFY(program.selectCurrency(QStringLiteral("demo-ether-header"), ktest::etherBlue));
        road.untilTheDeviceAsks(ktest::kEtherForm, ktest::etherBlue, receiver, QStringLiteral("0.1"),
            password_, QStringLiteral("demo-send"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(sentCount(), 0);
        confirmedOnTheDevice(road, QStringLiteral("demo-send-success"));
        if (QTest::currentTestFailed())
            return;
        QElapsedTimer sentAt;
        sentAt.start();
        // Exactly that transaction, mined.
        QCOMPARE(sentCount(), 1);
        const QJsonObject tx = lastSent();
        QCOMPARE(tx.value("to").toString().toLower(), receiver.toLower());
        QCOMPARE(decimal(tx.value("value")), QStringLiteral("100000000000000000"));
        // Signed for chain id 1: v is 37 or 38 (35 + 2 * 1, and the recovery bit).
        const int v = decimal(tx.value("v")).toInt();
        QVERIFY2(v == 37 || v == 38, qPrintable(QString::number(v)));
        const QString hash = tx.value("hash").toString();
        const std::optional<QJsonValue> receipt
            = nodeRpc(QStringLiteral("eth_getTransactionReceipt"), { hash });
        QVERIFY(receipt && receipt->isObject());
        QCOMPARE(decimal(receipt->toObject().value("status")), QStringLiteral("1"));
        const std::optional<QString> left = ktest::RoadProgram::python(
            QStringLiteral("import sys\nprint(5 * 10**18 - 10**17 - int(sys.argv[1]) * int(sys.argv[2]))"),
            { decimal(receipt->toObject().value("gasUsed")),
                decimal(receipt->toObject().value("effectiveGasPrice")) });
        QVERIFY(left);
        window_.key(QStringLiteral("Return"));
        // The send heads the history panel, not yet confirmed, above the funding transfer, which is.
        const auto unconfirmed = [&](const QImage& i) {
            QString marks;
            for (const ktest::HistoryRow& row : ktest::panelRows(i, program.size()))
                marks += QLatin1Char(row.kind)
                    + QLatin1String(ktest::unconfirmedInPanelRow(i, program.size(), row.top) ? "?" : "");
            return marks;
        };
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-send-pending"),
            [&](const QImage& i) { return road.card(i).first < 0 && unconfirmed(i) == QLatin1String("S?R"); },
            20000, 300));
        // The program is told it is in the chain, then given the new balance.
        const auto told = [&] {
            bool inChain = false;
            for (const QJsonObject& line : nodeLines()) {
                if (line.value("answered") == QLatin1String("getTransactionStatus")
                    && line.value("id").toString().compare(hash.mid(2), Qt::CaseInsensitive) == 0)
                    inChain = line.value("txStatus") == QLatin1String("inBlockchain");
                if (inChain && line.value("answered") == QLatin1String("getBalances")
                    && line.value("balance").toString() == left->trimmed())
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(told(), 60000);
        qInfo() << "confirmed and the balance given" << sentAt.elapsed() << "ms after the send";
        // The history panel: the send above the node's funding transfer, both confirmed (no rocket,
        // no circling arrows).
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-send-confirmed"),
            [&](const QImage& i) {
                return road.card(i).first < 0 && unconfirmed(i) == QLatin1String("SR")
                    && !ktest::rocketInFirstPanelRow(i, program.size());
            },
            30000, 300));
    }

    // A send refused on the device (scripts/device refuse 9E01): the error alert, nothing
    // broadcast.
    void refusedSendBroadcastsNothing()
    {
        const ktest::RoadProgram program(window_);
        const ktest::SendRoad road(program, [this](const QString& line) { return device(line); });
        const QString receiver = QStringLiteral("0x8ba1f109551bD432803012645Ac136ddd64DBA72");
        road.untilTheDeviceAsks(ktest::kEtherForm, ktest::etherBlue, receiver, QStringLiteral("0.1"),
            password_, QStringLiteral("demo-refused"));
        if (QTest::currentTestFailed())
            return;
        bool ok = false;
        QCOMPARE(device(QStringLiteral("refuse 9E01"), &ok), QStringLiteral("ok"));
        QVERIFY(ok);
        road.refusalShown(QStringLiteral("demo-refused-alert"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(sentCount(), 1);
        window_.key(QStringLiteral("Return"));
    }

    // A send kept pending: the node's mining paused (its own miner_stop, as a user pauses it), 0.1
    // ETH sent at the slider's Low level and confirmed on the device waits in the node's pool; it
    // heads the history panel, not yet confirmed, with its rocket.
    void pendingSendOffersTheSpeedUp()
    {
        const std::optional<QJsonValue> stopped = nodeRpc(QStringLiteral("miner_stop"), {});
        QVERIFY(stopped && stopped->toBool());
        QVERIFY(window_.resize(QSize(1920, 1080)));
        QVERIFY(window_.waitForScreen(
            QStringLiteral("demo-pending-filled"), [](const QImage& i) { return i.height() == 1080; },
            20000));
        const ktest::RoadProgram program(window_);
        const ktest::SendRoad road(program, [this](const QString& line) { return device(line); });
        QVERIFY(program.selectCurrency(QStringLiteral("demo-pending-header"), ktest::etherBlue));
        const QString receiver
            = nodeLines().value(0).value("accounts").toArray().at(1).toObject().value("address").toString();
        QVERIFY(!receiver.isEmpty());
        pendingNonce_ = sentCount();
        // The panel's rows before, all confirmed: the earlier sends and the funding transfer.
        QString before;
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-pending-before"),
            [&](const QImage& i) {
                before = panelMarks(i, program.size());
                return road.card(i).first < 0 && !before.isEmpty() && !before.contains(QLatin1Char('?'));
            },
            30000, 300));
        pendingRowsBefore_ = before;
        road.untilTheDeviceAsks(ktest::kEtherForm, ktest::etherBlue, receiver, QStringLiteral("0.1"),
            password_, QStringLiteral("demo-pending"), ktest::FeeLevel::Low);
        if (QTest::currentTestFailed())
            return;
        confirmedOnTheDevice(road, QStringLiteral("demo-pending-success"));
        if (QTest::currentTestFailed())
            return;
        window_.key(QStringLiteral("Return"));
        pendingHash_ = lastBroadcast();
        QVERIFY(!pendingHash_.isEmpty());
        const QJsonObject tx = backendDetails(pendingHash_);
        QCOMPARE(tx.value("nonce").toString().toInt(), pendingNonce_);
        QCOMPARE(tx.value("confirmations").toString(), QStringLiteral("0"));
        pendingPrice_ = tx.value("gasPrice").toString();
        QCOMPARE(pendingPrice_, QStringLiteral("1000000000"));
        QTest::qWait(2000);
        QCOMPARE(sentCount(), pendingNonce_);
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-pending-row"),
            [&](const QImage& i) {
                return road.card(i).first < 0 && panelMarks(i, program.size()) == QLatin1String("S?") + before
                    && ktest::rocketInFirstPanelRow(i, program.size());
            },
            30000, 300));
    }

    // The speed-up of the pending send while the backend cannot serve its details (a 404 with a
    // page, then a 500): each ends in an alert of the server's words (two lines with the link to
    // the server status page, where the text of an internal error takes four lines and no link),
    // and afterwards the wallet card's send button opens the send form, empty as a first one is,
    // not the speed-up form again.
    void failedSpeedUpLeavesTheSendForm()
    {
        QVERIFY(!pendingHash_.isEmpty());
        const ktest::RoadProgram program(window_);
        const ktest::SendRoad road(program, [this](const QString& line) { return device(line); });
        // The send form as it first opens.
        program.clickAt(program.x(527), program.y(456));
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-speedup-failed-empty-form"),
            [&](const QImage& i) { return road.sendDialog(i, ktest::kEtherForm) && !road.speedupDialog(i); },
            20000, 500));
        const QImage empty = program.grab();
        window_.key(QStringLiteral("Escape"));
        QVERIFY(program.waitForScreen(QStringLiteral("demo-speedup-failed-closed"),
            [&](const QImage& i) { return road.card(i).first < 0; }));
        const std::pair<int, const char*> failures[]
            = { { 404,
                    "<!DOCTYPE html><html><head><title>404 Not Found</title></head><body><h1>Not "
                    "Found</h1></body></html>" },
                  { 500, "<html><body><h1>500 Internal Server Error</h1></body></html>" } };
        for (const auto& [status, page] : failures) {
            const QString shot = QStringLiteral("demo-speedup-%1").arg(status);
            QVERIFY(routeDetails(status, QString::fromLatin1(page)));
            speedUpFirstRow(program, road, shot);
            if (QTest::currentTestFailed())
                return;
            int title = 0;
            std::pair<int, int> lines;
            QVERIFY2(program.waitForScreen(
                         shot + QStringLiteral("-alert"),
                         [&](const QImage& i) {
                             title = road.alertTitle(i);
                             lines = road.bodyLines(i);
                             // "Error", the link to the server status page, OK.
                             return title > program.x(60) && title < program.x(110)
                                 && road.accentBands(i).size() == 3;
                         },
                         30000, 500),
                qPrintable(QString::number(title)));
            lines = road.bodyLines(program.grab());
            QCOMPARE(lines.first, 2);
            QVERIFY2(lines.second > program.x(460) && lines.second < program.x(550),
                qPrintable(QString::number(lines.second)));
            window_.key(QStringLiteral("Return"));
            QVERIFY(program.waitForScreen(
                shot + QStringLiteral("-closed"), [&](const QImage& i) { return road.card(i).first < 0; }));
            // The next send: the send form, empty.
            program.clickAt(program.x(527), program.y(456));
            QVERIFY(program.waitForScreen(
                shot + QStringLiteral("-send-form"),
                [&](const QImage& i) {
                    return road.sendDialog(i, ktest::kEtherForm) && !road.speedupDialog(i);
                },
                20000, 500));
            const QImage form = program.grab();
            QVERIFY(road.changed(form, empty, 640, 0, 1280, 120) < 40);
            QVERIFY(
                road.changed(form, empty, 640, ktest::kEtherForm.to - 15, 1280, ktest::kEtherForm.amount + 15)
                < 40);
            window_.key(QStringLiteral("Escape"));
            QVERIFY(program.waitForScreen(shot + QStringLiteral("-send-closed"),
                [&](const QImage& i) { return road.card(i).first < 0; }));
        }
        QVERIFY(routeDetails());
        QCOMPARE(lastBroadcast(), pendingHash_);
        QCOMPARE(backendDetails(pendingHash_).value("confirmations").toString(), QStringLiteral("0"));
    }

    // The speed-up of the pending send at the High level, confirmed on the device: the node's pool
    // holds the replacement under the pending nonce, at the new price, and not the pending send.
    // Mining resumed, it is mined once, at that price; the history panel shows one send for it,
    // confirmed and without its rocket, within the status checks' rounds (well inside a minute and
    // a half).
    void speedUpIsMinedAtTheNewPrice()
    {
        QVERIFY(!pendingHash_.isEmpty());
        const ktest::RoadProgram program(window_);
        const ktest::SendRoad road(program, [this](const QString& line) { return device(line); });
        speedUpFirstRow(program, road, QStringLiteral("demo-speedup"), ktest::FeeLevel::High);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(device(QStringLiteral("wait 1 30000")), QStringLiteral("ok"));
        confirmedOnTheDevice(road, QStringLiteral("demo-speedup-success"));
        if (QTest::currentTestFailed())
            return;
        window_.key(QStringLiteral("Return"));
        // Taken for the pending nonce, at a price above the pending one, in place of the pending
        // send, which the node no longer knows.
        const QString hash = lastBroadcast();
        QVERIFY(!hash.isEmpty() && hash != pendingHash_);
        const QJsonObject replacement = backendDetails(hash);
        QCOMPARE(replacement.value("nonce").toString().toInt(), pendingNonce_);
        QCOMPARE(replacement.value("confirmations").toString(), QStringLiteral("0"));
        const QString price = replacement.value("gasPrice").toString();
        QVERIFY2(price.size() > pendingPrice_.size()
                || (price.size() == pendingPrice_.size() && price > pendingPrice_),
            qPrintable(price));
        QCOMPARE(QStringLiteral("0x") + replacement.value("to").toString(),
            nodeLines()
                .value(0)
                .value("accounts")
                .toArray()
                .at(1)
                .toObject()
                .value("address")
                .toString()
                .toLower());
        QCOMPARE(replacement.value("value").toString(), QStringLiteral("100000000000000000"));
        QVERIFY(backendDetails(pendingHash_).isEmpty());

        const std::optional<QJsonValue> started = nodeRpc(QStringLiteral("miner_start"), {});
        QVERIFY(started && started->toBool());
        QElapsedTimer minedAt;
        minedAt.start();
        // One transaction of the nonce mined, the replacement, at its price; the pending send never.
        QTRY_COMPARE_WITH_TIMEOUT(sentCount(), pendingNonce_ + 1, 20000);
        const std::optional<QJsonValue> receipt
            = nodeRpc(QStringLiteral("eth_getTransactionReceipt"), { hash });
        QVERIFY(receipt && receipt->isObject());
        QCOMPARE(decimal(receipt->toObject().value("status")), QStringLiteral("1"));
        const std::optional<QJsonValue> mined = nodeRpc(QStringLiteral("eth_getTransactionByHash"), { hash });
        QVERIFY(mined && mined->isObject());
        QCOMPARE(decimal(mined->toObject().value("nonce")).toInt(), pendingNonce_);
        QCOMPARE(decimal(mined->toObject().value("gasPrice")), price);
        const std::optional<QJsonValue> replaced
            = nodeRpc(QStringLiteral("eth_getTransactionByHash"), { pendingHash_ });
        QVERIFY(replaced && replaced->isNull());
        // The panel: the send, confirmed and without its rocket, above the rows that were there
        // before it.
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-speedup-confirmed"),
            [&](const QImage& i) {
                return road.card(i).first < 0
                    && panelMarks(i, program.size()) == QLatin1String("S") + pendingRowsBefore_
                    && !ktest::rocketInFirstPanelRow(i, program.size());
            },
            90000, 300));
        qInfo() << "the replacement confirmed in the history" << minedAt.elapsed() << "ms after it was mined";
    }

    // Two sends made one after the other while the node's mining is paused, at the same level: the
    // second takes the nonce after the first's, both wait in the pool side by side, and once mining
    // resumes both are mined and each payee (a fresh address) holds what it was sent.
    void twoSendsWhileMiningIsPausedAreBothPaid()
    {
        const std::optional<QJsonValue> stopped = nodeRpc(QStringLiteral("miner_stop"), {});
        QVERIFY(stopped && stopped->toBool());
        const ktest::RoadProgram program(window_);
        const ktest::SendRoad road(program, [this](const QString& line) { return device(line); });
        QVERIFY(program.selectCurrency(QStringLiteral("demo-two-header"), ktest::etherBlue));
        const QStringList payees{ QStringLiteral("0x5b1c7d9e3f2a4b6c8d0e1f2a3b4c5d6e7f8a9b01"),
            QStringLiteral("0x9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c4b3a2f1e02") };
        const int first = sentCount();
        QStringList hashes;
        for (int i = 0; i < payees.size(); ++i) {
            const QString shot = QStringLiteral("demo-two-%1").arg(i + 1);
            road.untilTheDeviceAsks(ktest::kEtherForm, ktest::etherBlue, payees.at(i), QStringLiteral("0.01"), password_, shot,
                ktest::FeeLevel::Normal);
            if (QTest::currentTestFailed())
                return;
            confirmedOnTheDevice(road, shot + QStringLiteral("-success"));
            if (QTest::currentTestFailed())
                return;
            window_.key(QStringLiteral("Return"));
            QTRY_VERIFY_WITH_TIMEOUT(!lastBroadcast().isEmpty() && !hashes.contains(lastBroadcast()) && lastBroadcast() != pendingHash_, 30000);
            hashes << lastBroadcast();
            const QJsonObject tx = backendDetails(hashes.last());
            QCOMPARE(tx.value("nonce").toString().toInt(), first + i);
            QCOMPARE(tx.value("confirmations").toString(), QStringLiteral("0"));
        }
        QCOMPARE(sentCount(), first);
        const std::optional<QJsonValue> started = nodeRpc(QStringLiteral("miner_start"), {});
        QVERIFY(started && started->toBool());
        QTRY_COMPARE_WITH_TIMEOUT(sentCount(), first + 2, 20000);
        for (int i = 0; i < hashes.size(); ++i) {
            const std::optional<QJsonValue> receipt = nodeRpc(QStringLiteral("eth_getTransactionReceipt"), { hashes.at(i) });
            QVERIFY(receipt && receipt->isObject());
            QCOMPARE(decimal(receipt->toObject().value("status")), QStringLiteral("1"));
            const std::optional<QJsonValue> paid = nodeRpc(QStringLiteral("eth_getBalance"), { payees.at(i), QStringLiteral("latest") });
            QVERIFY(paid);
            QCOMPARE(decimal(*paid), QStringLiteral("10000000000000000"));
        }
    }

    // The backend hands a send's broadcast to the node and the connection drops before its answer
    // comes back: the program cannot tell whether it was sent, and says so. Its row is in the
    // history panel at once, unconfirmed; the next send of the account takes the nonce after it,
    // and when mining resumes both are mined.
    void lostBroadcastAnswerIsListed()
    {
        const std::optional<QJsonValue> stopped = nodeRpc(QStringLiteral("miner_stop"), {});
        QVERIFY(stopped && stopped->toBool());
        const ktest::RoadProgram program(window_);
        const ktest::SendRoad road(program, [this](const QString& line) { return device(line); });
        QVERIFY(program.selectCurrency(QStringLiteral("demo-lost-header"), ktest::etherBlue));
        const QString payee = QStringLiteral("0x5b1c7d9e3f2a4b6c8d0e1f2a3b4c5d6e7f8a9b01");
        const QString broadcast = QStringLiteral("http://127.0.0.1:%1/sendTransaction")
                                      .arg(nodeLines().value(0).value("broadcastPort").toInt());
        const QString path = QStringLiteral("/api-live/blockChain/ETH/sendTransaction");
        QVERIFY(fixtureRoute(QJsonObject{ { "method", "POST" }, { "path", path },
            { "reply", QJsonObject{ { "forward", broadcast }, { "fault", "close" } } } }));
        const int first = sentCount();
        const QString before = panelMarks(program.grab(), window_.size());
        const QString earlier = lastBroadcast();
        road.untilTheDeviceAsks(ktest::kEtherForm, ktest::etherBlue, payee, QStringLiteral("0.01"), password_,
            QStringLiteral("demo-lost"), ktest::FeeLevel::Normal);
        if (QTest::currentTestFailed())
            return;
        bool ok = false;
        QCOMPARE(device(QStringLiteral("confirm"), &ok), QStringLiteral("ok"));
        QVERIFY(ok);
        // The alert that it is not known whether the transaction was sent: five lines, its OK a
        // small pill (about 96 px wide at 1920) lower than a one-line alert's button.
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-lost-alert"),
            [this](const QImage& i) {
                const auto blue = [&i](int x, int y) {
                    const QRgb p = i.pixel(x, y);
                    return qBlue(p) - qRed(p) > 60;
                };
                const int middle = i.width() / 2;
                for (int below = 80; below <= 220; below += 5) {
                    const int y = window_.size().height() / 2 + window_.y(below);
                    if (blue(middle - window_.x(30), y) && blue(middle + window_.x(30), y) && !blue(middle - window_.x(150), y)
                        && !blue(middle + window_.x(150), y))
                        return true;
                }
                return false;
            },
            60000, 500));
        QTRY_VERIFY_WITH_TIMEOUT(lastBroadcast() != earlier && !lastBroadcast().isEmpty(), 30000);
        const QString lost = lastBroadcast();
        QCOMPARE(backendDetails(lost).value("nonce").toString().toInt(), first);
        QVERIFY(fixtureRoute(QJsonObject{ { "method", "POST" }, { "path", path }, { "reply", QJsonObject{ { "forward", broadcast } } } }));
        window_.key(QStringLiteral("Return"));
        // Listed at once: one unconfirmed send more on top of the panel.
        QString after;
        QVERIFY2(program.waitForScreen(
                     QStringLiteral("demo-lost-listed"),
                     [&](const QImage& i) {
                         after = panelMarks(i, window_.size());
                         return after.startsWith(QLatin1String("S?")) && after.count(QLatin1String("S?")) > before.count(QLatin1String("S?"));
                     },
                     30000, 500),
            qPrintable(before + QStringLiteral(" -> ") + after));

        road.untilTheDeviceAsks(ktest::kEtherForm, ktest::etherBlue, payee, QStringLiteral("0.01"), password_,
            QStringLiteral("demo-lost-next"), ktest::FeeLevel::Normal);
        if (QTest::currentTestFailed())
            return;
        confirmedOnTheDevice(road, QStringLiteral("demo-lost-next-success"));
        if (QTest::currentTestFailed())
            return;
        window_.key(QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(lastBroadcast() != lost, 30000);
        const QString next = lastBroadcast();
        QCOMPARE(backendDetails(next).value("nonce").toString().toInt(), first + 1);
        const std::optional<QJsonValue> started = nodeRpc(QStringLiteral("miner_start"), {});
        QVERIFY(started && started->toBool());
        QTRY_COMPARE_WITH_TIMEOUT(sentCount(), first + 2, 20000);
        for (const QString& hash : { lost, next }) {
            const std::optional<QJsonValue> receipt = nodeRpc(QStringLiteral("eth_getTransactionReceipt"), { hash });
            QVERIFY(receipt && receipt->isObject());
            QCOMPARE(decimal(receipt->toObject().value("status")), QStringLiteral("1"));
        }
    }

    // A user-added network on the demo's second local EVM node: the advanced mode switched on in
    // the preferences opens "Add/Modify custom networks", where the chain the backend's EVM chain
    // list offers for that node, picked by its id, is checked against the node on Save and stored
    // in the demo's settings; "Add wallet" then offers it, picking it opens the new wallet's form,
    // and Create has the device make a wallet of the custom-network type (which the emulated
    // device holds).
    void customNetworkInAddWallet()
    {
        QVERIFY2(waitForOutput(QStringLiteral("for a user-added network"), 10000), qPrintable(output_));
        QVERIFY(window_.resize(QSize(1920, 1080)));
        QVERIFY(window_.waitForScreen(
            QStringLiteral("demo-network-filled"), [](const QImage& i) { return i.height() == 1080; }, 20000));
        const ktest::RoadProgram program(window_);
        const ktest::CustomNetworkRoad road(program, QStringLiteral("demo-network-"));
        QVERIFY(storedNetworks().isEmpty());
        road.addInAdvancedMode([this] { return storedAdvancedMode(); }, QStringLiteral("1337"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(storedNetworks(), QStringList{ QStringLiteral("1337") });

        // "Add wallet" in the left menu: the currency list, searched for the network's name.
        program.clickAt(window_.x(116), window_.y(473));
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-network-currencies"), [](const QImage& i) { return ktest::hasCard(i); }));
        program.clickAt(window_.x(959), window_.y(556));
        QTest::qWait(1000);
        program.type(QStringLiteral("Demo"));
        QTest::qWait(1500);
        program.shot(QStringLiteral("demo-network-currencies-search"));
        const auto list = ktest::cardRows(program.grab());
        // Its entry, the first of the list, opens the form: the taller card.
        program.clickAt(window_.x(761), window_.y(588));
        QVERIFY(program.waitForScreen(QStringLiteral("demo-network-wallet-form"), [list](const QImage& i) {
            const auto rows = ktest::cardRows(i);
            return rows.first >= 0 && rows.second - rows.first > list.second - list.first + 100;
        }));
        // Create, with no description and no password: the device makes a wallet of the
        // custom-network type, and the next card says so.
        // Create, once the form has its button where the click goes and its row of buttons stands
        // still (on a loaded machine the popup's opening can outlast the settling above; the
        // description field's caret blinks above them).
        QImage before;
        QVERIFY(program.waitForScreen(QStringLiteral("demo-network-wallet-form-still"), [&](const QImage& i) {
            const bool still = !before.isNull() && before.size() == i.size()
                && program.changed(before, i, 600, 700, 1320, 770) == 0;
            before = i;
            return still && ktest::accentBlue(i.pixel(program.x(845), program.y(732)));
        }, 30000, 300));
        const auto form = ktest::cardRows(program.grab());
        QCOMPARE(device(QStringLiteral("addresses EthCusto")), QString());
        QCOMPARE(device(QStringLiteral("requests clear")), QStringLiteral("ok"));
        program.clickAt(window_.x(895), window_.y(732));
        // The device is asked to make the wallet, and makes it (a minute each: a loaded machine
        // takes seconds where an idle one takes a fraction); the screen is kept when either fails.
        if (!QTest::qWaitFor([&] { return device(QStringLiteral("requests 08")).toInt() >= 1; }, 60000)) {
            program.shot(QStringLiteral("demo-network-create-not-asked"));
            QFAIL("Create asked the device nothing");
        }
        if (!QTest::qWaitFor([&] { return !device(QStringLiteral("addresses EthCusto")).isEmpty(); }, 60000)) {
            program.shot(QStringLiteral("demo-network-create-no-wallet"));
            QFAIL("the device made no wallet of the network");
        }
        QVERIFY(program.waitForScreen(QStringLiteral("demo-network-wallet-created"), [form](const QImage& i) {
            const auto rows = ktest::cardRows(i);
            return rows.first >= 0 && rows != form;
        }));
    }

    // The node's token, whose contract the banner names, added as a token of the user's (advanced
    // mode is on since the network was added): the backend's record fills the form, the header
    // lists it, and the balance the program is given for the device's address is the chain's,
    // 18.45 DTK (balanceOf), not the Ether's.
    void tokenBalanceIsTheChains()
    {
        const QRegularExpressionMatch named
            = QRegularExpression(QStringLiteral("the node's token (0x[0-9a-fA-F]{40})")).match(output_);
        QVERIFY2(named.hasMatch(), qPrintable(output_));
        const QString contract = named.captured(1);
        QCOMPARE(contract, nodeLines().value(0).value("erc20").toString());
        const ktest::RoadProgram program(window_);
        // The new wallet's "Finish".
        program.clickAt(program.x(1044), program.y(708));
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-token-start"), [](const QImage& i) { return !ktest::hasCard(i); }, 20000));
        const ktest::CustomTokenRoad token(program, QStringLiteral("demo-"));
        const int labels = token.headerLabels(program.grab());
        token.lookUp(contract, QStringLiteral("Ethereum"));
        if (QTest::currentTestFailed())
            return;
        token.save(labels);
        if (QTest::currentTestFailed())
            return;
        const auto bare
            = [](QString a) { return a.remove(QRegularExpression(QStringLiteral("^0x"))).toLower(); };
        const QString chains = QStringLiteral("18450000000000000000");
        const std::optional<QJsonValue> word = nodeRpc(QStringLiteral("eth_call"),
            { QJsonObject{ { "to", contract },
                  { "data",
                      QStringLiteral("0x70a08231")
                          + bare(etherAddress()).rightJustified(64, QLatin1Char('0')) } },
                QStringLiteral("latest") });
        QVERIFY(word);
        QCOMPARE(decimal(*word), chains);
        // The token's balance the node gave the program.
        const auto given = [&] {
            QString balance;
            for (const QJsonObject& line : nodeLines())
                if (line.value("answered") == QLatin1String("getBalances")
                    && bare(line.value("contract").toString()) == bare(contract)
                    && bare(line.value("address").toString()) == bare(etherAddress()))
                    balance = line.value("balance").toString();
            return balance;
        };
        QTRY_COMPARE_WITH_TIMEOUT(given(), chains, 60000);
        // The header's last coin, the token's: its page with the balance.
        program.clickAt(program.x(1883), program.y(30));
        QTest::qWait(3000);
        program.shot(QStringLiteral("demo-token-balance"));
    }

    // 1.5 DTK sent from the token's page, whose send dialog has Ethereum's places, confirmed on the
    // device and mined; then Ethereum's history as its transactions page exports it: the send's
    // line names no Ether (the call moved none), only the fee it cost. Back on Ethereum's page.
    void tokenSendIsTheTokens()
    {
        const ktest::RoadProgram program(window_);
        const ktest::SendRoad road(program, [this](const QString& line) { return device(line); });
        const QString receiver
            = nodeLines().value(0).value("accounts").toArray().at(1).toObject().value("address").toString();
        QVERIFY(!receiver.isEmpty());
        const int before = sentCount();
        road.openAndType(
            ktest::kEtherForm, receiver, QStringLiteral("1.5"), QStringLiteral("demo-token-send"));
        if (QTest::currentTestFailed())
            return;
        // A question on the fee may come first (an alert-sized card whose Confirm lies about 640
        // down, lower by a line for each line of its text): confirmed at its button.
        program.clickAt(program.x(895), program.y(ktest::kEtherForm.confirm));
        bool question = false;
        QPoint confirm;
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-token-send-confirmed"),
            [&](const QImage& i) {
                if (road.passwordPopup(i))
                    return true;
                const QList<ktest::BlueBand> bands = road.accentBands(i);
                question = road.card(i).first >= 0 && road.cardHeight(i) < program.y(420) && !bands.isEmpty()
                    && bands.last().centre().y() > program.y(600) && bands.last().centre().y() < program.y(700);
                if (question)
                    confirm = bands.last().centre();
                return question;
            },
            20000, 300));
        if (question)
            program.clickAt(confirm.x(), confirm.y());
        road.passwordUntilTheDeviceAsks(password_, QStringLiteral("demo-token-send"));
        if (QTest::currentTestFailed())
            return;
        confirmedOnTheDevice(road, QStringLiteral("demo-token-send-success"));
        if (QTest::currentTestFailed())
            return;
        window_.key(QStringLiteral("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(sentCount(), before + 1, 30000);
        const QJsonObject tx = lastSent();
        QCOMPARE(
            tx.value("to").toString().toLower(), nodeLines().value(0).value("erc20").toString().toLower());
        QCOMPARE(decimal(tx.value("value")), QStringLiteral("0"));
        const QString hash = tx.value("hash").toString().mid(2).toUpper();

        // Ethereum's transactions page, once its history lists the send: its export.
        QVERIFY(program.selectCurrency(QStringLiteral("demo-token-send-ether"), ktest::etherBlue));
        QTest::qWait(2000);
        program.clickAt(program.x(1765), program.y(137));
        QTest::qWait(2000);
        const QString written = temporary_.path() + QStringLiteral("/ether-history.csv");
        const auto exportedLine = [&]() -> QStringList {
            QFile::remove(written);
            const QImage screen = program.grab();
            program.clickAt(program.x(1741), program.y(268));
            if (!program.saveThroughDialog(written, QStringLiteral("demo-token-send-export"), screen))
                return {};
            QElapsedTimer clock;
            clock.start();
            while (!QFile::exists(written) && clock.elapsed() < 10000)
                QTest::qWait(200);
            // The alert that reports it.
            QTest::qWait(1000);
            window_.key(QStringLiteral("Return"));
            const std::optional<QString> line = ktest::RoadProgram::python(
                QStringLiteral("import csv, sys, json\n"
                               "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
                               "print(json.dumps([r for r in rows if r[6].upper().endswith(sys.argv[2])]))"),
                { written, hash });
            const QJsonArray found = line ? QJsonDocument::fromJson(line->toUtf8()).array() : QJsonArray();
            return found.size() == 1 ? found.at(0).toVariant().toStringList() : QStringList();
        };
        QStringList fields;
        QElapsedTimer clock;
        clock.start();
        while ((fields = exportedLine()).isEmpty() && clock.elapsed() < 60000)
            QTest::qWait(3000);
        QCOMPARE(fields.size(), 17);
        QCOMPARE(fields.at(3), QStringLiteral("0"));
        QVERIFY2(fields.at(4) != QLatin1String("0"), qPrintable(fields.join(QLatin1Char(','))));
        QFile::remove(written);
        // Ethereum's page again, as the next step begins.
        QVERIFY(program.selectCurrency(QStringLiteral("demo-token-send-back"), ktest::etherBlue));
        QTest::qWait(2000);
        program.shot(QStringLiteral("demo-token-send-back"));
    }

    // A Bitcoin send: 0.001 BTC to another address, from the demo's output of 0.0125 BTC (its
    // balance), confirmed on the device: "Success", the backend handed a transaction paying the
    // receiver that amount, and the send heads Bitcoin's history panel, not yet confirmed, as the
    // backend answers when its status is asked; the network line reads "Connected".
    void bitcoinSendIsBroadcast()
    {
        const ktest::RoadProgram program(window_);
        const ktest::SendRoad road(program, [this](const QString& line) { return device(line); });
        QVERIFY(program.selectCurrency(QStringLiteral("demo-btc-header"), ktest::bitcoinOrange));
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-btc-page"), [&](const QImage& i) { return road.card(i).first < 0; }, 30000,
            300));
        road.untilTheDeviceAsks(ktest::kLitecoinForm, ktest::bitcoinOrange,
            QStringLiteral("1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa"), QStringLiteral("0.001"), password_,
            QStringLiteral("demo-btc"));
        if (QTest::currentTestFailed())
            return;
        confirmedOnTheDevice(road, QStringLiteral("demo-btc-success"));
        if (QTest::currentTestFailed())
            return;
        window_.key(QStringLiteral("Return"));
        // The signed transaction the backend took: 100000 satoshi to the receiver's key hash.
        QStringList sent;
        for (const QJsonValue& entry : fixtureLog())
            if (entry.toObject().value("url") == QLatin1String("/api-live/blockChain/BTC/sendTransaction"))
                sent << QJsonDocument::fromJson(entry.toObject().value("body").toString().toUtf8())
                            .object()
                            .value("hexStr")
                            .toString()
                            .toLower();
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.first().contains(
                     QLatin1String("a0860100000000001976a91462e907b15cbf27d5425399ebf6f0fb50ebb88f1888ac")),
            qPrintable(sent.first()));
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-btc-pending"),
            [&](const QImage& i) {
                return road.card(i).first < 0 && panelMarks(i, program.size()) == QLatin1String("S?");
            },
            30000, 300));
        // The status rounds ask the backend about the send, which answers it waiting in the pool:
        // the row stays unconfirmed and the network line "Connected".
        const QString status = QStringLiteral("/api-live/blockChain/BTC/getTransactionStatus");
        QTRY_VERIFY_WITH_TIMEOUT(firstAnswerStatus(status) != 0, 90000);
        QCOMPARE(firstAnswerStatus(status), 200);
        QVERIFY(settledOrTold(program.waitForScreen(
            QStringLiteral("demo-btc-status"),
            [&](const QImage& i) {
                return road.card(i).first < 0 && panelMarks(i, program.size()) == QLatin1String("S?")
                    && statusConnected(i);
            },
            30000, 300)));
    }

    // Thousands of blocks later (made at once with the node's evm_mine rather than waited for, a
    // block a second being what an hour of the demo makes): the node answers the device's history
    // in well under a second, every record there with its confirmations counted to the newest
    // block; Ethereum's page opened again is answered at that height, its rows the same (the
    // received payment among them, all confirmed), and the network status reads "Connected".
    void thousandsOfBlocksLater()
    {
        const ktest::RoadProgram program(window_);
        const ktest::SendRoad road(program, [this](const QString& line) { return device(line); });
        QVERIFY(program.selectCurrency(QStringLiteral("demo-height-header"), ktest::etherBlue));
        QString before;
        QVERIFY(program.waitForScreen(
            QStringLiteral("demo-height-before"),
            [&](const QImage& i) {
                before = panelMarks(i, program.size());
                return road.card(i).first < 0 && before.endsWith(QLatin1Char('R'))
                    && !before.contains(QLatin1Char('?'));
            },
            30000, 300));
        const auto blockNumber = [this] {
            const std::optional<QJsonValue> number = nodeRpc(QStringLiteral("eth_blockNumber"), {});
            return number ? decimal(*number).toInt() : -1;
        };
        const int start = blockNumber();
        QVERIFY(start > 0);
        for (int batch = 0; batch < 6; ++batch)
            QVERIFY(nodeRpc(QStringLiteral("evm_mine"), { QJsonObject{ { "blocks", 500 } } }));
        QTRY_VERIFY_WITH_TIMEOUT(blockNumber() >= start + 3000, 120000);
        const int height = blockNumber();
        // The backend's history as the node answers it, timed.
        const std::optional<QString> answer = ktest::RoadProgram::python(
            QStringLiteral("import json, sys, time, urllib.request\n"
                           "body = json.dumps({'address': sys.argv[2]}).encode()\n"
                           "start = time.monotonic()\n"
                           "reply = urllib.request.urlopen(urllib.request.Request(sys.argv[1], data=body), "
                           "timeout=60).read()\n"
                           "took = time.monotonic() - start\n"
                           "records = json.loads(reply)['responseBody']\n"
                           "print(int(took * 1000), len(records), records[-1]['confirmations'])"),
            { QStringLiteral("http://127.0.0.1:%1/getTransactions")
                    .arg(nodeLines().value(0).value("broadcastPort").toInt()),
                etherAddress() });
        QVERIFY(answer);
        const QStringList figures = answer->trimmed().split(QLatin1Char(' '));
        QCOMPARE(figures.size(), 3);
        qInfo() << "at height" << height << "the node answered the history of" << figures.at(1)
                << "records in" << figures.at(0) << "ms, the funding transfer with" << figures.at(2)
                << "confirmations";
        QVERIFY2(figures.at(0).toInt() < 1000, qPrintable(*answer));
        QVERIFY2(figures.at(2).toInt() >= height - 10, qPrintable(*answer));
        // The page opened again asks for the history at the new height.
        const auto answeredAt = [this] {
            int at = -1;
            for (const QJsonObject& line : nodeLines())
                if (line.value("answered") == QLatin1String("getTransactions"))
                    at = line.value("height").toInt();
            return at;
        };
        QVERIFY(program.selectCurrency(QStringLiteral("demo-height-btc"), ktest::bitcoinOrange));
        QTest::qWait(1000);
        QVERIFY(program.selectCurrency(QStringLiteral("demo-height-again"), ktest::etherBlue));
        QTRY_VERIFY_WITH_TIMEOUT(answeredAt() >= height, 60000);
        QString seen;
        const bool settled = settledOrTold(program.waitForScreen(
            QStringLiteral("demo-height-after"),
            [&](const QImage& i) {
                const int card = road.card(i).first;
                const QString marks = panelMarks(i, program.size());
                const bool connected = statusConnected(i);
                seen = QStringLiteral("card %1, rows %2 (%3 before), %4")
                           .arg(card)
                           .arg(marks, before,
                               connected ? QStringLiteral("Connected") : QStringLiteral("not Connected"));
                return card < 0 && marks == before && connected;
            },
            30000, 300));
        QVERIFY2(settled, qPrintable(seen));
    }

    // The script ended (as Ctrl+C ends it): its profile is gone, and the user's HOME holds what it
    // held before, every file as it was.
    void nothingOutsideTheProfile()
    {
        const QString folder = profile();
        QVERIFY(!folder.isEmpty() && folder.startsWith(temporary_.path()));
        run_->terminate();
        QVERIFY(run_->waitForFinished(60000));
        run_.reset();
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(homeTree(), homeBefore_);
    }
};

QTEST_MAIN(DemoRoadTest)
#include "demo.moc"
