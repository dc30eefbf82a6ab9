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

#include "WalletConnectRoad.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

const QString kRecipient = QStringLiteral("0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed");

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

    ktest::WalletConnectRoad road() const
    {
        return ktest::WalletConnectRoad(*program_, *emulator_, *dapp_, *node_, *server_, account());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>();
        try {
            // Ethereum's own chain id, the one the program signs for.
            node_ = std::make_unique<ktest::GanacheNode>(1);
            relay_ = std::make_unique<ktest::WalletConnectRelay>();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QVERIFY(ktest::WalletConnectRoad::setUp(*server_, *node_, *relay_));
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
        road().open(QStringLiteral("wc"));
    }

    // The dApp's link typed key by key into the link field: the proposal comes up with the dApp's
    // name, its verified origin and the wallet to switch on; Continue settles the session with it.
    void pairThroughTheTypedLink()
    {
        road().pair(QStringLiteral("wc"), [this](const QString& uri) { program_->type(uri); });
    }

    // personal_sign: the prompt, the device shows the message and signs; ethers recovers the
    // wallet from the dApp's answer.
    void personalSign()
    {
        road().personalSign(QStringLiteral("wc"), QStringLiteral("Signed on the WalletConnect road"));
    }

    // A signature refused on the device: 5002 at the dApp and the "ERROR" alert.
    void refusedOnTheDevice()
    {
        const ktest::WalletConnectRoad wc = road();
        const QList<ktest::BlueBand> dialog = ktest::blueBands(program_->grab());
        const QString tag = dapp_->send(wc.request(QStringLiteral("personal_sign"),
            QJsonArray{ QStringLiteral("0x") + ktest::WalletConnectRoad::hexText("no"), account() }));
        wc.passThePrompt(QStringLiteral("wc-refused-prompt"), dialog);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("refuse 9E01")), QStringLiteral("ok"));
        const QJsonObject answer = dapp_->answer(tag);
        QCOMPARE(answer.value(QLatin1String("error")).toObject().value(QLatin1String("code")).toInt(), 5002);
        wc.closeAlertBackTo(
            QStringLiteral("wc-refused-error"), 50, 140, QStringLiteral("wc-refused-back"), dialog);
    }

    // eth_sendTransaction: the send dialog with the request, Send, the password, the device signs
    // and the node mines it; the dApp gets its hash.
    void sendTransaction()
    {
        road().sendTransaction(QStringLiteral("wc"), kRecipient, QStringLiteral("0x2386f26fc10000"));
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
        const ktest::WalletConnectRoad wc = road();
        wc.pointerAside();
        QVERIFY(wc.shows(QStringLiteral("wc-reconnected"), [&](const QImage& i) { return wc.connected(i); }));
    }
};

QTEST_MAIN(WalletConnectRoadTest)
#include "walletconnect.moc"
