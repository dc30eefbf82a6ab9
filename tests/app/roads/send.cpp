// The send road of the real program (support in RoadProgram.h): `kettara` against the device
// emulator, whose Ethereum wallet holds the key of ganache's first account and whose Litecoin wallet
// a key made for the road (both with the road's password), and which signs as each chain wants; the
// fixture backend of emulator-run.json (the Ethereum balance and nonce read from ganache, the
// Litecoin output mined by litecoind, fee levels and rates of both; each broadcast recorded and
// answered after a moment, so that "Sending" shows); ganache and litecoind in regtest mode, which
// take the recorded broadcasts. The road: unlock; Ethereum's wallet card's send button opens the
// send dialog; the address and the amount typed, the fee's slider on High, Confirm; the password
// typed, Send; the transaction shown while the device asks, confirmed on the emulator; "Sending",
// then "Success"; ganache mines the broadcast with that receiver, value and the backend's high gas
// price, and the transaction list shows the send. Then a send refused on the device: the error
// alert with its one line, nothing broadcast, ganache's nonce unchanged. Then, the program started
// again in the light theme, Litecoin the same way: litecoind takes the broadcast at the slider's
// high rate and mines it.

#include "SendRoad.h"
#include "fixtures/GanacheNode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

const QString kReceiver = QStringLiteral("0x8ba1f109551bD432803012645Ac136ddd64DBA72");
const QString kPassword = QStringLiteral("road-secret");

using ktest::kEtherForm;
using ktest::kLitecoinForm;
using ktest::litecoinBlue;

} // namespace

class SendRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::GanacheNode> node_;
    std::unique_ptr<ktest::RoadProgram> program_;
    std::unique_ptr<ktest::SendRoad> send_;
    ktest::LitecoinRegtestNode litecoind_;
    bool litecoindStarted_ = false;
    QString sender_; // "0x" and 40 hex digits
    ktest::LitecoinWallet litecoin_; // the device's Litecoin wallet and its output

    QString control(const QString& line) const { return emulator_->run(line); }
    void route(const QString& path, const QJsonValue& body, int delayMs = 0) const
    {
        send_->route(path, body, delayMs);
    }
    void routeRaw(const QJsonObject& route) const { send_->routeRaw(route); }
    QStringList broadcasts(const QString& ticker) const { return send_->broadcasts(ticker); }

    QJsonValue rpc(const std::string& method, const std::string& params = "[]") const
    {
        return ktest::ganacheRpc(*node_, method, params);
    }
    static QString decimal(const QJsonValue& quantity) { return ktest::quantityDecimal(quantity); }
    QString nonce() const
    {
        return decimal(rpc("eth_getTransactionCount", "[\"" + sender_.toStdString() + "\",\"latest\"]"));
    }

    // The Litecoin wallet (a key made here and the road's password) and one matured coinbase output
    // of litecoind's paying its key hash; the backend serves that output, its transaction and the
    // fee levels, and records the broadcast.
    void setUpLitecoin()
    {
        send_->startLitecoin(litecoind_, &litecoindStarted_, kPassword, &litecoin_);
        if (QTest::currentTestFailed())
            return;
        route(QStringLiteral("/api-live/rates/feeRecommendation"),
            QJsonArray{ QJsonObject{ { "tag", "ETH" },
                            { "fees",
                                QJsonObject{ { "min", "1000000000" }, { "avg", "2000000000" },
                                    { "max", "5000000000" } } } },
                QJsonObject{ { "tag", "LTC" },
                    { "fees",
                        QJsonObject{ { "min", "10000" }, { "avg", "20000" }, { "max", "40000" } } } } });
        route(QStringLiteral("/api-live/rates/CryptoInfoBatch"),
            QJsonArray{ QJsonObject{ { "currency", "ETH" }, { "headBlockNumber", 1 } },
                QJsonObject{ { "currency", "LTC" }, { "headBlockNumber", 102 } } });
        const QJsonArray rates{
            QJsonObject{ { "from", "ETH" },
                { "to", QJsonArray{ QJsonObject{ { "toFiat", "EUR" }, { "fiatMilUnits", 2950000 } } } },
                { "changes", QJsonObject{} } },
            QJsonObject{ { "from", "LTC" },
                { "to", QJsonArray{ QJsonObject{ { "toFiat", "EUR" }, { "fiatMilUnits", 80000000 } } } },
                { "changes", QJsonObject{} } }
        };
        routeRaw(QJsonObject{ { "method", "POST" }, { "path", "/api-live/rates/CryptoFiatValueBatch" },
            { "reply",
                QJsonObject{ { "status", 200 },
                    { "body", QString::fromUtf8(QJsonDocument(rates).toJson(QJsonDocument::Compact)) } } } });
        routeRaw(QJsonObject{ { "method", "GET" }, { "path", "/api-live/rates/SupportedCrypto" },
            { "reply",
                QJsonObject{ { "status", 200 }, { "body", "{\"currencies\":[\"ETH\",\"LTC\"]}" } } } });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>(ktest::kFixtureSourceDir, "emulator-run.json");
        // Ethereum's own chain id, the one the program signs for.
        node_ = std::make_unique<ktest::GanacheNode>(1);
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        program_ = std::make_unique<ktest::RoadProgram>(home_.path(), *emulator_, *server_);
        send_ = std::make_unique<ktest::SendRoad>(*program_, *emulator_, *server_);
        QCOMPARE(control(QStringLiteral("types Ethereum LiteCoi1")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes Ethereum LiteCoi1")), QStringLiteral("ok"));
        const QString key = QString::fromStdString(node_->Accounts()[0].key.substr(2));
        const QString address = control(QStringLiteral("wallet Ethereum %1 %2").arg(key, kPassword));
        QVERIFY2(address.size() == 40, qPrintable(address));
        sender_ = QStringLiteral("0x") + address;
        QCOMPARE(sender_.toLower(), QString::fromStdString(node_->Accounts()[0].address).toLower());
        QCOMPARE(control(QStringLiteral("signer evm")), QStringLiteral("ok"));
        const QString balance
            = decimal(rpc("eth_getBalance", "[\"" + sender_.toStdString() + "\",\"latest\"]"));
        QVERIFY2(balance.size() > 18, qPrintable(balance));
        route(QStringLiteral("/api-live/blockChain/ETH/getBalances"),
            QJsonArray{ QJsonObject{ { "address", address.toUpper() }, { "totalBalance", balance },
                { "availableBalance", balance } } });
        route(QStringLiteral("/api-live/blockChain/ETH/getNonce"),
            QJsonArray{ QJsonObject{ { "from", sender_ }, { "nonce", nonce() } } });
        route(QStringLiteral("/api-live/blockChain/ETH/sendTransaction"), QStringLiteral("ok"), 2000);
        setUpLitecoin();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("dark")));
        QVERIFY(program_->start(QSize(1920, 1080)));
    }

    void cleanupTestCase()
    {
        send_.reset();
        program_.reset();
        if (litecoindStarted_)
            litecoind_.Stop();
        emulator_.reset();
        node_.reset();
        server_.reset();
    }

    // Unlocked, Ethereum's coin in the header shows its wallet card.
    void unlock()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("send-unlocked")));
        QVERIFY(program_->selectCurrency(QStringLiteral("send-header"), ktest::etherBlue));
    }

    // The road to ganache: the form, the password, the device's confirmation, "Sending" while the
    // backend takes the broadcast, then "Success"; ganache mines what the backend received.
    void ether()
    {
        const QString before = nonce();
        QCOMPARE(send_->sentRows(program_->grab()), 0);
        QString sent;
        send_->sendConfirmed(kEtherForm, ktest::etherBlue, kReceiver, QStringLiteral("0.5"), kPassword,
            QStringLiteral("ETH"), QStringLiteral("send-ether"), &sent);
        if (QTest::currentTestFailed())
            return;
        const QJsonValue hash = rpc("eth_sendRawTransaction", "[\"0x" + sent.toStdString() + "\"]");
        QVERIFY2(hash.isString(), qPrintable(QString::fromUtf8(QJsonDocument(QJsonArray{ hash }).toJson())));
        const QJsonObject tx
            = rpc("eth_getTransactionByHash", "[\"" + hash.toString().toStdString() + "\"]").toObject();
        QCOMPARE(tx.value("from").toString().toLower(), sender_.toLower());
        QCOMPARE(tx.value("to").toString().toLower(), kReceiver.toLower());
        QCOMPARE(decimal(tx.value("value")), QStringLiteral("500000000000000000"));
        // High: the backend's highest gas price, 5 Gwei.
        QCOMPARE(decimal(tx.value("gasPrice")), QStringLiteral("5000000000"));
        QCOMPARE(decimal(tx.value("nonce")), before);
        const QJsonObject receipt
            = rpc("eth_getTransactionReceipt", "[\"" + hash.toString().toStdString() + "\"]").toObject();
        QCOMPARE(receipt.value("status").toString(), QStringLiteral("0x1"));
        QCOMPARE(nonce().toInt(), before.toInt() + 1);
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("send-ether-closed"),
            [this](const QImage& i) { return send_->card(i).first < 0 && send_->sentRows(i) == 1; }, 20000,
            300));
    }

    // Refused on the device: the error alert with its one line ("You cancelled the action on your
    // device."), nothing broadcast and ganache's nonce as it was.
    void refused()
    {
        const QString before = nonce();
        route(QStringLiteral("/api-live/blockChain/ETH/getNonce"),
            QJsonArray{ QJsonObject{ { "from", sender_ }, { "nonce", before } } });
        send_->fillForm(
            kEtherForm, ktest::etherBlue, kReceiver, QStringLiteral("0.1"), QStringLiteral("send-refused"));
        if (QTest::currentTestFailed())
            return;
        send_->confirmWithPassword(kEtherForm, kPassword, QStringLiteral("send-refused"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("refuse 9E01")), QStringLiteral("ok"));
        send_->refusalShown(QStringLiteral("send-refused-alert"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(broadcasts(QStringLiteral("ETH")).size(), 1);
        QCOMPARE(nonce(), before);
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("send-refused-closed"),
            [this](const QImage& i) { return send_->card(i).first < 0; }, 10000, 300));
        // The panel still holds the one send.
        QCOMPARE(send_->sentRows(program_->grab()), 1);
    }

    // Litecoin: the form with High, the password, the device's confirmation, "Sending" and
    // "Success"; litecoind takes the broadcast into its mempool at the backend's high rate (40
    // litoshi a byte), paying the amount to the receiver, and mines it into the next block.
    void litecoin()
    {
        QCOMPARE(control(QStringLiteral("signer bitcoin")), QStringLiteral("ok"));
        // The program started again (the device plugged in again) in the light theme.
        program_->stop();
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("light")));
        send_->setLight(true);
        QVERIFY(program_->startAgain());
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("send-ltc-unlocked")));
        QVERIFY(program_->selectCurrency(QStringLiteral("send-ltc-header"), litecoinBlue));
        QString sent;
        send_->sendConfirmed(kLitecoinForm, litecoinBlue, litecoin_.receiver, QStringLiteral("1.25"),
            kPassword, QStringLiteral("LTC"), QStringLiteral("send-ltc"), &sent);
        if (QTest::currentTestFailed())
            return;
        // High: the backend's highest rate, 40 litoshi a byte.
        ktest::SendRoad::litecoinMined(litecoind_, litecoin_, sent, 40, 125000000);
        if (QTest::currentTestFailed())
            return;
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("send-ltc-closed"),
            [this](const QImage& i) { return send_->card(i).first < 0 && send_->sentRows(i) == 1; }, 20000,
            300));
    }
};

QTEST_MAIN(SendRoadTest)
#include "send.moc"
