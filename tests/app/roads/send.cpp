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

#include "EtherRoad.h"
#include "SendRoad.h"
#include "currency/LitecoinRegtestNode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <unistd.h>

#include <memory>
#include <optional>

namespace {

const QString kReceiver = QStringLiteral("0x8ba1f109551bD432803012645Ac136ddd64DBA72");
const QString kPassword = QStringLiteral("road-secret");

} // namespace

// Where the send dialog of a currency has its fields (the rows at 1080): the destination, the
// amount, the fee's slider and the Confirm button; its card is at least minHeight high.
struct FormLayout {
    int to, amount, slider, confirm, minHeight;
};
// Ethereum's dialog has a gas-limit field above the slider; Litecoin's has none.
constexpr FormLayout kEtherForm{ 434, 509, 676, 833, 600 };
constexpr FormLayout kLitecoinForm{ 476, 551, 634, 791, 540 };

// Litecoin's coin in the header.
bool litecoinBlue(QRgb p)
{
    return qRed(p) < 65 && qGreen(p) >= 80 && qGreen(p) <= 105 && qBlue(p) >= 135 && qBlue(p) <= 165;
}

class SendRoadTest : public QObject, public ktest::EtherRoad {
    Q_OBJECT

    ktest::LitecoinRegtestNode litecoind_;
    bool litecoindStarted_ = false;
    QString litecoin_; // the device's Litecoin wallet
    QString litecoinReceiver_;
    QString receiverScript_; // its output script, in hex
    qint64 litecoinOutput_ = 0; // the wallet's one output, in litoshi

    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    // The signed transactions the program broadcast for the ticker, in hex, oldest first.
    QStringList broadcasts(const QString& ticker) const
    {
        QStringList bodies;
        const rapidjson::Document log = server_->Log();
        for (const auto& entry : log.GetArray())
            if (entry.HasMember("url") && entry.HasMember("body") && entry["body"].IsString()
                && QString::fromUtf8(entry["url"].GetString())
                    == QStringLiteral("/api-live/blockChain/%1/sendTransaction").arg(ticker))
                bodies.append(QJsonDocument::fromJson(entry["body"].GetString())
                                  .object()
                                  .value(QStringLiteral("hexStr"))
                                  .toString());
        return bodies;
    }

    // The send dialog: a card about 580 (Litecoin) or 660 (Ethereum) px high with its title and
    // Confirm in the accent blue.
    bool sendDialog(const QImage& image, const FormLayout& form) const
    {
        const int height = road_->cardHeight(image);
        const QList<ktest::BlueBand> bands = road_->accentBands(image);
        return height > y(form.minHeight) && height < y(720) && bands.size() >= 2
            && qAbs(bands.last().centre().y() - y(form.confirm)) < y(12);
    }
    // The outgoing rows of the transaction list panel at the right: bands of rows between y 170 and
    // 400 whose text is drawn in the red of a sent amount.
    int sentRows(const QImage& image) const
    {
        int rows = 0;
        bool inRow = false;
        for (int row = y(170); row < y(400); ++row) {
            int red = 0;
            for (int column = x(1630); column < x(1900); ++column) {
                const QRgb p = image.pixel(column, row);
                red += qRed(p) > 180 && qGreen(p) < 110 && qBlue(p) < 110;
            }
            rows += red > 4 && !inRow;
            inRow = red > 4;
        }
        return rows;
    }

    // The wallet card's send button opens the dialog of the currency whose coin (colour) is
    // selected in the header; the receiver and the amount are typed into its fields, the fee's
    // slider set to High. The screens are saved as shot-*.
    void fillForm(const FormLayout& form, bool (*coin)(QRgb), const QString& receiver, const QString& amount,
        const QString& shot)
    {
        QVERIFY(program_->waitForScreen(
            shot + QStringLiteral("-grid"),
            [&](const QImage& i) { return road_->card(i).first < 0 && ktest::headerCoin(i, coin) >= 0; },
            20000, 300));
        program_->clickAt(x(527), y(456));
        QVERIFY(program_->waitForScreen(
            shot + QStringLiteral("-dialog"), [&](const QImage& i) { return sendDialog(i, form); }, 20000,
            500));
        program_->focus();
        program_->clickAt(x(959), y(form.to));
        QTest::qWait(300);
        program_->type(receiver);
        program_->clickAt(x(900), y(form.amount));
        QTest::qWait(300);
        program_->type(amount);
        const QImage normal = program_->grab();
        // The slider's High, right of its Normal.
        program_->clickAt(x(915), y(form.slider));
        QVERIFY(program_->waitForScreen(
            shot + QStringLiteral("-high"),
            [&](const QImage& i) {
                return road_->changed(i, normal, 890, form.slider - 8, 945, form.slider + 10) > 40
                    && road_->changed(i, normal, 825, form.slider - 8, 880, form.slider + 10) > 40;
            },
            10000, 300));
    }

    // The Litecoin wallet (a key made here and the road's password) and one matured coinbase output
    // of litecoind's paying its key hash; the backend serves that output, its transaction and the
    // fee levels, and records the broadcast.
    void setUpLitecoin()
    {
        QVERIFY2(
            ktest::LitecoinRegtestNode::Installed(), "litecoind and litecoin-cli (Debian package litecoind)");
        litecoindStarted_ = litecoind_.Start(28000 + int(getpid() % 9000) * 2, "-disablewallet -txindex");
        QVERIFY2(litecoindStarted_, "litecoind did not start");
        QByteArray secret(32, '\0'), other(32, '\0');
        for (int i = 0; i < 32; ++i) {
            secret[i] = char(std::rand() & 0xFF);
            other[i] = char(std::rand() & 0xFF);
        }
        litecoin_ = control(
            QStringLiteral("wallet LiteCoi1 %1 %2").arg(QString::fromLatin1(secret.toHex()), kPassword));
        QVERIFY2(litecoin_.startsWith(QLatin1Char('L')), qPrintable(litecoin_));
        const auto answers = ktest::runOracle(QStringLiteral("bitcoin_family.js"),
            { QStringLiteral("keyhash ltc ") + QString::fromLatin1(secret.toHex()),
                QStringLiteral("key ltc p2pkh ") + QString::fromLatin1(other.toHex()),
                QStringLiteral("keyhash ltc ") + QString::fromLatin1(other.toHex()) });
        QVERIFY(answers && answers->size() == 3);
        litecoinReceiver_ = answers->at(1).section(QLatin1Char(' '), 0, 0);
        receiverScript_ = QStringLiteral("76a914") + answers->at(2) + QStringLiteral("88ac");
        const std::string script = "76a914" + answers->at(0).toStdString() + "88ac";
        litecoind_.Cli("generatetodescriptor 1 \"raw(" + script + ")\"");
        litecoind_.Cli("generatetodescriptor 101 \"raw(0014" + std::string(40, '1') + ")\"");
        const QJsonObject scan = QJsonDocument::fromJson(
            QByteArray::fromStdString(litecoind_.Cli("scantxoutset start '[\"raw(" + script + ")\"]'")))
                                     .object();
        const QJsonArray unspents = scan.value("unspents").toArray();
        QCOMPARE(unspents.size(), 1);
        const QJsonObject output = unspents.at(0).toObject();
        litecoinOutput_ = qint64(output.value("amount").toDouble() * 1e8 + 0.5);
        const QString txid = output.value("txid").toString();
        const QString amount = QString::number(litecoinOutput_);
        route(QStringLiteral("/api-live/blockChain/LTC/getBalances"),
            QJsonArray{ QJsonObject{
                { "address", litecoin_ }, { "totalBalance", amount }, { "availableBalance", amount } } });
        route(QStringLiteral("/api-live/blockChain/LTC/getUnspent"),
            QJsonArray{ QJsonObject{ { "address", litecoin_ }, { "txHash", txid },
                { "vOut", output.value("vout") }, { "amount", amount }, { "type", 16 } } });
        route(QStringLiteral("/api-live/blockChain/LTC/getRawTransaction"),
            QJsonArray{ QJsonObject{ { "txHash", txid },
                { "hexStr",
                    QString::fromStdString(litecoind_.Cli("getrawtransaction " + txid.toStdString())) } } });
        route(QStringLiteral("/api-live/blockChain/LTC/getTransactions"), QJsonArray{});
        route(QStringLiteral("/api-live/blockChain/LTC/sendTransaction"), QStringLiteral("ok"), 2000);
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

    // The whole send of a currency: the form, the password, the device's confirmation, "Sending"
    // and "Success" (saved as shot-*); the one transaction broadcast for the ticker, in hex.
    void sendConfirmed(const FormLayout& form, bool (*coin)(QRgb), const QString& receiver,
        const QString& amount, const QString& ticker, const QString& shot, QString* sent)
    {
        fillForm(form, coin, receiver, amount, shot);
        if (QTest::currentTestFailed())
            return;
        road_->confirmWithPassword(form.confirm, shot);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        road_->sentAndSucceeded(shot);
        if (QTest::currentTestFailed())
            return;
        const QStringList broadcast = broadcasts(ticker);
        QCOMPARE(broadcast.size(), 1);
        *sent = broadcast.at(0);
    }

private slots:
    void initTestCase()
    {
        startPeers(QStringLiteral("Ethereum LiteCoi1"), kPassword);
        if (QTest::currentTestFailed())
            return;
        route(QStringLiteral("/api-live/blockChain/ETH/sendTransaction"), QStringLiteral("ok"), 2000);
        setUpLitecoin();
        if (QTest::currentTestFailed())
            return;
        startProgram(kPassword);
    }

    void cleanupTestCase()
    {
        if (litecoindStarted_)
            litecoind_.Stop();
        stopPeers();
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
        QCOMPARE(sentRows(program_->grab()), 0);
        QString sent;
        sendConfirmed(kEtherForm, ktest::etherBlue, kReceiver, QStringLiteral("0.5"), QStringLiteral("ETH"),
            QStringLiteral("send-ether"), &sent);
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
            [this](const QImage& i) { return road_->card(i).first < 0 && sentRows(i) == 1; }, 20000, 300));
    }

    // Refused on the device: the error alert with its one line ("You cancelled the action on your
    // device."), nothing broadcast and ganache's nonce as it was.
    void refused()
    {
        const QString before = routeNonce();
        fillForm(
            kEtherForm, ktest::etherBlue, kReceiver, QStringLiteral("0.1"), QStringLiteral("send-refused"));
        if (QTest::currentTestFailed())
            return;
        road_->confirmWithPassword(kEtherForm.confirm, QStringLiteral("send-refused"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(control(QStringLiteral("refuse 9E01")), QStringLiteral("ok"));
        // "Error" with one line, "You cancelled the action on your device.", about 400 px wide.
        road_->alertShown(QStringLiteral("send-refused-alert"), 60, 110, 375, 425, 20000);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(broadcasts(QStringLiteral("ETH")).size(), 1);
        QCOMPARE(nonce(), before);
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("send-refused-closed"),
            [this](const QImage& i) { return road_->card(i).first < 0; }, 10000, 300));
        // The panel still holds the one send.
        QCOMPARE(sentRows(program_->grab()), 1);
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
        road_->setLight(true);
        QVERIFY(program_->startAgain());
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("send-ltc-unlocked")));
        QVERIFY(program_->selectCurrency(QStringLiteral("send-ltc-header"), litecoinBlue));
        QString sent;
        sendConfirmed(kLitecoinForm, litecoinBlue, litecoinReceiver_, QStringLiteral("1.25"),
            QStringLiteral("LTC"), QStringLiteral("send-ltc"), &sent);
        if (QTest::currentTestFailed())
            return;
        const QString txid
            = QString::fromStdString(litecoind_.Cli("sendrawtransaction " + sent.toStdString() + " 2>&1"));
        QVERIFY2(txid.size() == 64, qPrintable(txid));
        const QJsonObject entry = QJsonDocument::fromJson(
            QByteArray::fromStdString(litecoind_.Cli("getmempoolentry " + txid.toStdString())))
                                      .object();
        const double fee = entry.value("fees").toObject().value("base").toDouble() * 1e8;
        const double rate = fee / entry.value("vsize").toDouble();
        qInfo() << "fee" << fee << "vsize" << entry.value("vsize").toInt() << "rate" << rate;
        QVERIFY2(rate > 38 && rate < 42, qPrintable(QString::number(rate)));
        const QJsonObject decoded = QJsonDocument::fromJson(
            QByteArray::fromStdString(litecoind_.Cli("decoderawtransaction " + sent.toStdString())))
                                        .object();
        qint64 paid = 0;
        for (const QJsonValue& out : decoded.value("vout").toArray())
            if (out.toObject().value("scriptPubKey").toObject().value("hex").toString() == receiverScript_)
                paid += qint64(out.toObject().value("value").toDouble() * 1e8 + 0.5);
        QCOMPARE(paid, qint64(125000000));
        litecoind_.Cli("generatetodescriptor 1 \"raw(0014" + std::string(40, '1') + ")\"");
        const QJsonObject mined = QJsonDocument::fromJson(
            QByteArray::fromStdString(litecoind_.Cli("getrawtransaction " + txid.toStdString() + " true")))
                                      .object();
        QCOMPARE(mined.value("confirmations").toInt(), 1);
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("send-ltc-closed"),
            [this](const QImage& i) { return road_->card(i).first < 0 && sentRows(i) == 1; }, 20000, 300));
    }
};

QTEST_MAIN(SendRoadTest)
#include "send.moc"
