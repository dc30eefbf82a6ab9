// The WalletConnect road of the real program (support in RoadProgram.h): `kettara` with its relay
// and verify settings on the local peers: the relay (fixtures/WalletConnectRelay.h), a dApp of
// sign-client on it (walletconnect/WcDappTesting.h), the HTTPS fixture as the verify service and
// the maker's backend (its Ethereum nonce and broadcast reach ganache, chain 1), and the device
// emulator whose Ethereum wallet is the node's first account and signs as an EVM
// wallet does. The road: unlock; WalletConnect in the side menu; the dApp's pairing link typed into
// the link field; the wallet switched on, Continue: the session settles with that account;
// personal_sign confirmed on the device (ethers recovers the wallet from the answer); another one
// refused on the device (5002 at the dApp); eth_sendTransaction through the send dialog, signed on
// the device and mined by the node; the relay drops every connection and the program connects
// again and answers the next request.

#include "RoadProgram.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/WalletConnectRelay.h"
#include "walletconnect/WcDappTesting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

const QString kDappName = QStringLiteral("Road dApp");
const QString kDappUrl = QStringLiteral("https://road.kettara.test");
const QString kRecipient = QStringLiteral("0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed");

QString hexText(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}

} // namespace

class WalletConnectRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::GanacheNode> node_;
    std::unique_ptr<ktest::WalletConnectRelay> relay_;
    std::unique_ptr<ktest::SignClientDapp> dapp_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    // The wallet as the device shows it (40 hex digits) and as the session names it.
    QString address_;
    QString account() const { return QStringLiteral("0x") + address_.toLower(); }

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    bool shows(const QString& name, const std::function<bool(const QImage&)>& check, int ms = 30000) const
    {
        return program_->showsSteady(name, check, ms);
    }

    // Waits for a popup whose title (its first blue band) is wider than min and narrower than max
    // pixels at 1920 x 1080, saved as name.
    bool titled(const QString& name, int min, int max = 2000, int ms = 30000)
    {
        return shows(
            name,
            [&](const QImage& i) {
                const int width = ktest::titleWidth(i);
                return width > x(min) && width < x(max);
            },
            ms);
    }

    // Whether the dialog shows the verify service's green "Verified - Domain matched".
    bool verified(const QImage& image) const
    {
        int green = 0;
        for (int column = x(920); column < x(1130); ++column)
            for (int row = y(502); row < y(520); ++row) {
                const QRgb p = image.pixel(column, row);
                green += qGreen(p) > 150 && qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 30;
            }
        return green > 40;
    }

    // A node's JSON-RPC result as JSON text.
    QString rpc(const std::string& method, const std::string& params) const
    {
        return QString::fromStdString(node_->Rpc(method, params));
    }
    int sentCount() const
    {
        return rpc("eth_getTransactionCount", "[\"" + account().toStdString() + "\",\"latest\"]")
            .remove(QLatin1Char('"'))
            .toInt(nullptr, 16);
    }

    QJsonObject request(const QString& method, const QJsonArray& params) const
    {
        return { { "cmd", "request" }, { "chainId", "eip155:1" }, { "method", method },
            { "params", params } };
    }

    // The password prompt of a data signature after the dialog (whose blue bands were before):
    // the wallet has none, so Return sends it, and the device is asked.
    void passThePrompt(const QString& name, const QList<ktest::BlueBand>& before)
    {
        QVERIFY(program_->nextPopup(name, before));
        program_->focus();
        QTest::qWait(300);
        program_->key(QStringLiteral("Return"));
        QCOMPARE(control(QStringLiteral("wait 1 30000")), QStringLiteral("ok"));
    }

    // The result alert (a title between min and max pixels wide at 1920 x 1080) is up, saved as
    // name; its OK (Return) brings back the dialog whose blue bands were dialog, saved as back.
    void closeAlertBackTo(
        const QString& name, int min, int max, const QString& back, const QList<ktest::BlueBand>& dialog)
    {
        QVERIFY(titled(name, min, max));
        program_->focus();
        program_->key(QStringLiteral("Return"));
        QVERIFY(shows(back, [&](const QImage& i) {
            return ktest::blueBands(i).size() == dialog.size()
                && ktest::titleWidth(i) == dialog.first().right - dialog.first().left;
        }));
    }

    // The pointer out of the dialog's way (its rows show tooltips under it).
    void pointerAside() const
    {
        ktest::xdotool({ "mousemove", "--window", program_->window(), "40", "1000" });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        // The verify service vouches for the dApp's origin.
        const QJsonObject attestation{
            { "status", 200 },
            { "body",
                QStringLiteral("{\"attestationId\":\"a\",\"origin\":\"%1\",\"isScam\":false}").arg(kDappUrl) }
        };
        server_->Route("\"method\":\"GET\",\"path\":\"/attestation/*\",\"reply\":"
            + QJsonDocument(attestation).toJson(QJsonDocument::Compact).toStdString());
        try {
            // Ethereum's own chain id, the one the program signs for.
            node_ = std::make_unique<ktest::GanacheNode>(1);
            relay_ = std::make_unique<ktest::WalletConnectRelay>();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        // The backend's broadcast of Ethereum goes on to the node, and its nonce is the node's.
        server_->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/ETH/sendTransaction\",\"reply\":"
            + QJsonDocument(QJsonObject{ { "forward", QString::fromStdString(node_->BroadcastUrl()) } })
                  .toJson(QJsonDocument::Compact)
                  .toStdString());
        dapp_ = std::make_unique<ktest::SignClientDapp>(QString::fromStdString(relay_->Url()));
        QVERIFY(dapp_->started);
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("signer evm")), QStringLiteral("ok"));
        address_ = control(
            QStringLiteral("wallet Ethereum ") + QString::fromStdString(node_->Accounts()[0].key.substr(2)));
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-fA-F]{40}$")).match(address_).hasMatch(),
            qPrintable(address_));
        {
            KtSettings settings;
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.Animations"), 0));
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.walletConnectEnabled"), true));
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.walletConnect.relayUrl"),
                QString::fromStdString(relay_->Url())));
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.walletConnect.verifyUrl"),
                QString::fromStdString(server_->Url("good", "", "127.0.0.1"))));
        }
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        program_.reset();
        emulator_.reset();
        dapp_.reset();
        relay_.reset();
        node_.reset();
        server_.reset();
    }

    void unlockAndOpenTheDialog()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("wc-unlocked")));
        // WalletConnect in the side menu: the dialog's title in the accent blue.
        program_->clickAt(x(133), y(525));
        QVERIFY(titled(QStringLiteral("wc-dialog"), 150));
    }

    // The dApp's link typed key by key into the link field: the proposal comes up with the dApp's
    // name, its verified origin and the wallet to switch on; Continue settles the session with it.
    void pairThroughTheTypedLink()
    {
        const QJsonObject connected
            = dapp_->call({ { "cmd", "connect" }, { "name", kDappName }, { "url", kDappUrl },
                { "optionalNamespaces",
                    QJsonObject{ { "eip155",
                        QJsonObject{ { "chains", QJsonArray{ "eip155:1" } },
                            { "methods", QJsonArray{ "personal_sign", "eth_sendTransaction" } },
                            { "events", QJsonArray{ "accountsChanged" } } } } } } });
        const QString uri = connected.value(QLatin1String("uri")).toString();
        QVERIFY2(uri.startsWith(QLatin1String("wc:")), qPrintable(uri));
        program_->focus();
        program_->clickAt(x(960), y(616));
        QTest::qWait(300);
        program_->type(uri);
        pointerAside();
        QVERIFY(shows(QStringLiteral("wc-approving"), [this](const QImage& i) { return verified(i); }));
        // The wallet's switch, then Continue.
        const auto switchedOn = [this](const QImage& i) {
            int orange = 0;
            for (int column = x(680); column < x(720); ++column)
                for (int row = y(610); row < y(626); ++row) {
                    const QRgb p = i.pixel(column, row);
                    orange += qRed(p) > 180 && qGreen(p) > 70 && qGreen(p) < 160 && qBlue(p) < 80;
                }
            return orange > 20;
        };
        QVERIFY(!switchedOn(program_->grab()));
        program_->clickAt(x(692), y(618));
        QVERIFY(shows(QStringLiteral("wc-wallet-on"), switchedOn));
        program_->clickAt(x(901), y(695));
        const QJsonObject approved = dapp_->event(QStringLiteral("approved"));
        QVERIFY2(!approved.isEmpty(), "no settlement");
        const QJsonArray accounts = approved.value(QLatin1String("namespaces"))
                                        .toObject()
                                        .value(QLatin1String("eip155"))
                                        .toObject()
                                        .value(QLatin1String("accounts"))
                                        .toArray();
        QCOMPARE(accounts.size(), 1);
        QCOMPARE(accounts.first().toString().toLower(), QStringLiteral("eip155:1:") + account());
        pointerAside();
        // Connected: the wallet list and Continue go, the card is shorter.
        QVERIFY(shows(QStringLiteral("wc-connected"), [this](const QImage& i) {
            const auto rows = ktest::cardRows(i);
            return rows.first > 0 && rows.second < y(700);
        }));
    }

    // personal_sign: the prompt, the device shows the message and signs; ethers recovers the
    // wallet from the dApp's answer.
    void personalSign()
    {
        const QString message = QStringLiteral("Signed on the WalletConnect road");
        QCOMPARE(control(QStringLiteral("ask 11 on")), QStringLiteral("ok"));
        const QList<ktest::BlueBand> dialog = ktest::blueBands(program_->grab());
        const QString tag = dapp_->send(request(QStringLiteral("personal_sign"),
            QJsonArray{ QStringLiteral("0x") + hexText(message), account() }));
        passThePrompt(QStringLiteral("wc-sign-prompt"), dialog);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("lastsigning")), QStringLiteral("SDTDefau ") + hexText(message));
        program_->shot(QStringLiteral("wc-sign-device"));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        const QJsonObject answer = dapp_->answer(tag);
        const QString signature = answer.value(QLatin1String("result")).toString();
        QVERIFY2(signature.startsWith(QLatin1String("0x")),
            QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
        const auto recovered = ktest::runOracle(QStringLiteral("evm.js"),
            { QStringLiteral("verify ") + hexText(message) + ' ' + signature.mid(2) });
        QVERIFY(recovered && recovered->size() == 1);
        QCOMPARE(QStringLiteral("0x") + recovered->first().toLower(), account());
        // "SUCCESS": its OK brings the dialog back.
        closeAlertBackTo(QStringLiteral("wc-sign-success"), 100, 200, QStringLiteral("wc-sign-back"), dialog);
    }

    // A signature refused on the device: 5002 at the dApp and the "ERROR" alert.
    void refusedOnTheDevice()
    {
        const QList<ktest::BlueBand> dialog = ktest::blueBands(program_->grab());
        const QString tag = dapp_->send(request(
            QStringLiteral("personal_sign"), QJsonArray{ QStringLiteral("0x") + hexText("no"), account() }));
        passThePrompt(QStringLiteral("wc-refused-prompt"), dialog);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("refuse 9E01")), QStringLiteral("ok"));
        const QJsonObject answer = dapp_->answer(tag);
        QCOMPARE(answer.value(QLatin1String("error")).toObject().value(QLatin1String("code")).toInt(), 5002);
        closeAlertBackTo(
            QStringLiteral("wc-refused-error"), 50, 140, QStringLiteral("wc-refused-back"), dialog);
    }

    // eth_sendTransaction: the send dialog with the request, Send, the password, the device signs
    // and the node mines it; the dApp gets its hash.
    void sendTransaction()
    {
        const int sent = sentCount();
        const QJsonObject nonce{ { "status", 200 },
            { "body",
                QString::fromUtf8(QJsonDocument(QJsonObject{ { "errorCode", QJsonValue() },
                                                    { "responseBody",
                                                        QJsonArray{ QJsonObject{ { "from", account() },
                                                            { "nonce", QString::number(sent) } } } } })
                                      .toJson(QJsonDocument::Compact)) } };
        server_->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/ETH/getNonce\",\"reply\":"
            + QJsonDocument(nonce).toJson(QJsonDocument::Compact).toStdString());
        const QList<ktest::BlueBand> dialog = ktest::blueBands(program_->grab());
        const QJsonObject tx{ { "from", account() }, { "to", kRecipient }, { "value", "0x2386f26fc10000" },
            { "gas", "0x5208" }, { "gasPrice", "0x4a817c800" } };
        const QString tag = dapp_->send(request(QStringLiteral("eth_sendTransaction"), QJsonArray{ tx }));
        QVERIFY(program_->nextPopup(QStringLiteral("wc-send-form"), dialog));
        QCOMPARE(control(QStringLiteral("ask 10 on")), QStringLiteral("ok"));
        const QList<ktest::BlueBand> form = ktest::blueBands(program_->grab());
        program_->clickAt(x(895), y(866));
        // The fee warnings that come up on the way are confirmed and the empty password is sent,
        // each popup with Return, until the device is asked.
        QList<ktest::BlueBand> before = form;
        for (int step = 0; step < 4 && control(QStringLiteral("pending")) != QLatin1String("1"); ++step) {
            QVERIFY(shows(QStringLiteral("wc-send-step%1").arg(step), [&](const QImage& i) {
                const QList<ktest::BlueBand> bands = ktest::blueBands(i);
                return bands.size() >= 2
                    && (bands.first().top != before.first().top || bands.last().top != before.last().top
                        || std::abs(bands.first().right - bands.first().left - before.first().right
                               + before.first().left)
                            > 4);
            }));
            before = ktest::blueBands(program_->grab());
            program_->focus();
            QTest::qWait(300);
            program_->key(QStringLiteral("Return"));
            control(QStringLiteral("wait 1 8000"));
        }
        program_->shot(QStringLiteral("wc-send-device"));
        QCOMPARE(control(QStringLiteral("pending")), QStringLiteral("1"));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        const QJsonObject answer = dapp_->answer(tag);
        program_->shot(QStringLiteral("wc-send-answered"));
        const QString hash = answer.value(QLatin1String("result")).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^0x[0-9a-f]{64}$")).match(hash).hasMatch(),
            QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
        QCOMPARE(sentCount(), sent + 1);
        const QJsonObject receipt = QJsonDocument::fromJson(
            rpc("eth_getTransactionReceipt", "[\"" + hash.toStdString() + "\"]").toUtf8())
                                        .object();
        QCOMPARE(receipt.value(QLatin1String("status")).toString(), QStringLiteral("0x1"));
        QCOMPARE(receipt.value(QLatin1String("to")).toString().toLower(), kRecipient);
        const QJsonObject mined = QJsonDocument::fromJson(
            rpc("eth_getTransactionByHash", "[\"" + hash.toStdString() + "\"]").toUtf8())
                                      .object();
        QCOMPARE(mined.value(QLatin1String("value")).toString(), QStringLiteral("0x2386f26fc10000"));
        // "SUCCESS" ("Transaction generated successfully!"), whose OK (Return) brings the dialog
        // back, connected still.
        QVERIFY(titled(QStringLiteral("wc-send-success"), 100, 200));
        program_->focus();
        program_->key(QStringLiteral("Return"));
        const int dialogTitle = dialog.first().right - dialog.first().left;
        QVERIFY(shows(QStringLiteral("wc-send-back"),
            [&](const QImage& i) { return ktest::titleWidth(i) == dialogTitle; }));
    }

    // The relay drops every connection: the program connects again by itself, and the dApp's
    // ping over the session is answered.
    void droppedRelay()
    {
        const int upgrades = relay_->Upgrades();
        relay_->Drop();
        QTRY_VERIFY_WITH_TIMEOUT(relay_->Upgrades() > upgrades, 60000);
        const QJsonObject pong = dapp_->call({ { "cmd", "ping" } });
        QVERIFY2(pong.value(QLatin1String("result")).toBool(),
            QJsonDocument(pong).toJson(QJsonDocument::Compact).constData());
        pointerAside();
        QVERIFY(shows(QStringLiteral("wc-reconnected"), [this](const QImage& i) {
            const auto rows = ktest::cardRows(i);
            return rows.first > 0 && rows.second < y(700);
        }));
    }
};

QTEST_MAIN(WalletConnectRoadTest)
#include "walletconnect.moc"
