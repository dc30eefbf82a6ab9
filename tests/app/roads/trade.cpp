// The trade road of the real program (support in RoadProgram.h and EtherBackend.h): `kettara`
// against the device emulator, whose Ethereum wallet holds the key of ganache's first account and
// which checks the signatures of the buying partners; the fixture backend of emulator-run.json with
// the wallet's balance and nonce read from ganache, a partner's offer to buy Ether with euros and
// that partner's buying page, and the wallet's history: one transfer ganache holds unmined (its
// miner stopped). Broadcasts go on to ganache. xdg-open is a stand-in that records what it opens.
// The road: unlock; Ethereum's wallet card's trade button opens the Trade popup on Buy with the
// partner's offer; the offer chosen, its terms accepted, Next: the backend is asked for the order
// and the partner's page opens with the theme's parameters. Then the pending transfer's details,
// SPEED UP, the speed-up dialog, confirmed on the device; ganache mines a block: the nonce holds the
// replacement, at the higher fee, and the original transfer is gone.

#include "EtherBackend.h"
#include "HistoryRows.h"
#include "RoadProgram.h"

#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

const QString kReceiver = QStringLiteral("0x8ba1f109551bD432803012645Ac136ddd64DBA72");
const QString kPartner = QStringLiteral("COINIF01");
const QString kPage = QStringLiteral("https://buy.example/order?id=7&asset=ETH");
// The pending transfer: 0.1 ETH at 1 gwei, below each of the backend's fee levels (1, 2 and 5 gwei).
const QString kPendingGasPrice = QStringLiteral("1000000000");

} // namespace

class TradeRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;
    std::unique_ptr<ktest::GanacheNode> node_;
    std::unique_ptr<ktest::EtherBackend> ether_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    std::unique_ptr<ktest::RoadProgram> program_;
    QString marker_; // what the xdg-open stand-in records
    QString address_; // the wallet's address, 40 hex digits
    QString sender_; // "0x" and the address
    QString pending_; // the hash of the transfer ganache holds unmined
    QString pendingNonce_;

    QString control(const QString& line) const { return emulator_->run(line); }
    int x(int at1920) const { return at1920 * program_->size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_->size().height() / 1080; }

    // ethers' reading of ganache (tests/oracles/evm_node.js): one answer for one command.
    QString chain(const QString& command) const
    {
        const std::optional<QStringList> out = ktest::runOracle(QStringLiteral("evm_node.js"),
            { QString::fromStdString(node_->Url()) + QLatin1Char(' ') + command });
        return out && out->size() == 1 ? out->first() : QString();
    }

    // The transfer ganache holds as the backend lists it for the wallet: not yet in a block.
    QJsonObject pendingRecord() const
    {
        const QJsonObject tx
            = ether_->rpc("eth_getTransactionByHash", "[\"" + pending_.toStdString() + "\"]").toObject();
        const auto plain = [](const QJsonValue& address) { return address.toString().mid(2).toLower(); };
        return QJsonObject{ { "txHash", pending_ }, { "from", plain(tx.value("from")) },
            { "to", plain(tx.value("to")) }, { "gas", ktest::EtherBackend::decimal(tx.value("gas")) },
            { "gasPrice", ktest::EtherBackend::decimal(tx.value("gasPrice")) },
            { "nonce", ktest::EtherBackend::decimal(tx.value("nonce")) },
            { "value", ktest::EtherBackend::decimal(tx.value("value")) }, { "confirmations", "0" },
            { "time", QString::number(QDateTime::currentSecsSinceEpoch() - 60) }, { "input", "0x" },
            { "v", ktest::EtherBackend::decimal(tx.value("v")) } };
    }

    // A popup card over the dimmed window, read down the column at x (1920 wide): its top and
    // bottom rows, -1 and -1 without one.
    std::pair<int, int> card(const QImage& image, int at1920 = 745) const
    {
        return ktest::cardRowsAt(image, x(at1920));
    }
    bool noCard(const QImage& image) const { return card(image).first < 0; }

    QList<ktest::HistoryRow> panelRows(const QImage& image) const
    {
        return ktest::panelRows(image, program_->size());
    }

    // The details popup's SPEED UP offer, a line drawn in the speed-up orange in its middle column
    // (the type's arrow above it is narrower): its centre, or a null point without one.
    QPoint speedupOffer(const QImage& image) const
    {
        for (int row = y(250); row < y(600); ++row) {
            int left = -1, right = -1;
            for (int column = x(860); column < x(1060); ++column) {
                const QRgb p = image.pixel(column, row);
                if (qRed(p) > 190 && qGreen(p) > 80 && qGreen(p) < 150 && qBlue(p) < 60) {
                    left = left < 0 ? column : left;
                    right = column;
                }
            }
            if (right - left > x(80))
                return QPoint((left + right) / 2, row + y(4));
        }
        return QPoint();
    }

    // The speed-up dialog is up: its "Speed up" button, a pill in the accent blue at its foot.
    bool speedupButton(const QImage& image) const
    {
        int blue = 0;
        for (int column = x(840); column < x(955); ++column)
            blue += ktest::accentBlue(image.pixel(column, y(841)));
        return blue > x(60);
    }

    // The Trade popup's Next is usable: drawn in the accent blue.
    bool nextEnabled(const QImage& image) const
    {
        int blue = 0;
        for (int column = x(850); column < x(940); ++column)
            blue += ktest::accentBlue(image.pixel(column, y(808)));
        return blue > x(60);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        ktest::RoadProgram::useHome(home_.path());
        server_ = std::make_unique<ktest::HttpsFixture>(ktest::kFixtureSourceDir, "emulator-run.json");
        try {
            // Ethereum's own chain id, the one the program signs for.
            node_ = std::make_unique<ktest::GanacheNode>(1);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        ether_ = std::make_unique<ktest::EtherBackend>(*server_, *node_);
        emulator_ = std::make_unique<ktest::EmulatorProcess>(home_.path(), QStringLiteral("device"),
            QStringList{ QStringLiteral("--pin"), QStringLiteral("road pin") });
        QVERIFY(emulator_->running());
        QCOMPARE(control(QStringLiteral("name Road Kettara")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("version 3.3.0")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("types Ethereum")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("savedtypes Ethereum")), QStringLiteral("ok"));
        QCOMPARE(control(QStringLiteral("exchangesigs URL_REF1 CHANGE01")), QStringLiteral("ok"));
        address_ = control(
            QStringLiteral("wallet Ethereum ") + QString::fromStdString(node_->Accounts()[0].key.substr(2)));
        QVERIFY2(address_.size() == 40, qPrintable(address_));
        sender_ = QStringLiteral("0x") + address_;
        QCOMPARE(sender_.toLower(), QString::fromStdString(node_->Accounts()[0].address).toLower());
        QCOMPARE(control(QStringLiteral("signer evm")), QStringLiteral("ok"));

        // The transfer ganache keeps unmined: its miner stopped, the first account sends.
        QCOMPARE(ether_->rpc("miner_stop").toBool(), true);
        pendingNonce_ = ether_->nonce(sender_);
        pending_ = ether_
                       ->rpc("eth_sendTransaction",
                           QStringLiteral("[{\"from\":\"%1\",\"to\":\"%2\",\"value\":\"0x16345785d8a0000\","
                                          "\"gas\":\"0x5208\",\"gasPrice\":\"0x3b9aca00\"}]")
                               .arg(sender_, kReceiver)
                               .toStdString())
                       .toString();
        QVERIFY2(pending_.size() == 66, qPrintable(pending_));
        QCOMPARE(chain(QStringLiteral("tx ") + pending_),
            QStringLiteral("pending %1 %2").arg(pendingNonce_, kPendingGasPrice));

        ether_->routeWallet(address_);
        ether_->forwardBroadcasts();
        const QJsonObject record = pendingRecord();
        ether_->route(QStringLiteral("/api-live/blockChain/ETH/getTransactions"), QJsonArray{ record });
        ether_->route(QStringLiteral("/api-live/blockChain/ETH/getTransactionDetails"), QJsonArray{ record });
        ether_->route(QStringLiteral("/api-live/blockChain/ETH/getTransactionStatus"),
            QJsonArray{ QJsonObject{ { "id", pending_ }, { "txStatus", "inMempool" } } });
        // Ether is bought with euros from one partner; the order answers with its page.
        const QJsonObject offer{ { "fromCurrency", "ETH" }, { "toCurrency", "FIAT~EUR" },
            { "toAmount", "339000000000000" }, { "minAmountFrom", "1" }, { "signatureType", "URL_REF1" },
            { "txType", 1 } };
        ether_->route(QStringLiteral("/api-live/blockChain/exchange/getExchangeDetails"),
            QJsonObject{ { "exchangeDetails",
                QJsonArray{ QJsonObject{ { "exchangeId", kPartner }, { "exchangeName", "Coin Partner" },
                    { "supportedConversions", QJsonArray{ offer } } } } } },
            0, QStringLiteral("\"ETH\", \"toCurrency\":\"FIAT~"));
        ether_->route(QStringLiteral("/api-live/blockChain/exchange/createExchangeTransaction"),
            QJsonObject{ { "signatureType", "URL_REF1" }, { "destination", kPage } });

        // Ether's prices: the library takes an answer of the currencies it asked for only.
        const QJsonArray prices{ QJsonObject{ { "from", "ETH" },
            { "to",
                QJsonArray{ QJsonObject{ { "toFiat", "USD" }, { "fiatMilUnits", 3200000 } },
                    QJsonObject{ { "toFiat", "EUR" }, { "fiatMilUnits", 2950000 } } } },
            { "changes", QJsonObject{} } } };
        ether_->routeRaw(
            QJsonObject{ { "method", "POST" }, { "path", "/api-live/rates/CryptoFiatValueBatch" },
                { "reply",
                    QJsonObject{ { "status", 200 },
                        { "body",
                            QString::fromUtf8(QJsonDocument(prices).toJson(QJsonDocument::Compact)) } } } });
        marker_ = ktest::RoadProgram::useOpenerStandIn(home_.path());
        QVERIFY(!marker_.isEmpty());
        QVERIFY(ktest::RoadProgram::useTheme(QStringLiteral("dark")));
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
        ether_.reset();
        node_.reset();
        server_.reset();
    }

    // Unlocked, Ethereum's coin in the header shows its wallet card.
    void unlock()
    {
        QVERIFY(program_->unlock(QStringLiteral("road pin"), QStringLiteral("trade-unlocked")));
        QVERIFY(program_->selectCurrency(QStringLiteral("trade-header"), ktest::etherBlue));
    }

    // The trade button of the wallet card opens the Trade popup on Buy with the partner's offer;
    // the offer chosen and its terms accepted, Next asks the backend for the order of one Ether
    // paid in euros to the wallet, and the partner's page opens with the theme's parameters.
    void buy()
    {
        QImage page;
        QVERIFY(program_->waitForScreen(
            QStringLiteral("trade-card"),
            [&](const QImage& i) { return noCard(i) && panelRows(i).size() == 1; }, 30000, 300));
        page = program_->grab();
        program_->clickAt(x(552), y(456));
        int bottom = -1;
        QVERIFY(program_->waitForScreen(
            QStringLiteral("trade-popup"),
            [&](const QImage& i) {
                bottom = card(i).second;
                return bottom > 0 && ktest::titleWidth(i) > x(80);
            },
            20000, 500));
        QVERIFY(!nextEnabled(program_->grab()));
        // The offer's row; the terms' line comes under it.
        program_->clickAt(x(959), y(667));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("trade-offer"), [&](const QImage& i) { return card(i).second > bottom + y(20); },
            20000, 500));
        QVERIFY(!nextEnabled(program_->grab()));
        program_->clickAt(x(762), y(716));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("trade-agreed"), [&](const QImage& i) { return nextEnabled(i); }, 20000, 500));
        program_->clickAt(x(895), y(808));
        QTRY_COMPARE_WITH_TIMEOUT(ktest::RoadProgram::markerLines(marker_).size(), 2, 30000);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("trade-opened"), [&](const QImage& i) { return noCard(i); }));

        // The partner's page, its parameters read by Python's URL parser; the background the page
        // takes is the program's own.
        const QStringList opened = ktest::RoadProgram::markerLines(marker_);
        QCOMPARE(opened.at(0), QStringLiteral("xdg-open"));
        QVERIFY2(opened.at(1).startsWith(kPage + QLatin1Char('&')), qPrintable(opened.at(1)));
        const std::optional<QString> parts = ktest::RoadProgram::python(
            QStringLiteral(
                "import sys, urllib.parse as u\n"
                "p = u.urlsplit(sys.argv[1])\n"
                "q = u.parse_qs(p.query, strict_parsing=True)\n"
                "print(p.scheme, p.netloc, p.path, *sorted(k + '=' + ','.join(v) for k, v in q.items()))"),
            { opened.at(1) });
        QVERIFY(parts);
        const QRgb background = page.pixel(x(900), y(1070));
        QCOMPARE(parts->trimmed(),
            QStringLiteral("https buy.example /order asset=ETH bgColor=%1 id=7 theme=dark")
                .arg(QColor(background).name()));

        const QStringList orders
            = ether_->bodies(QStringLiteral("/api-live/blockChain/exchange/createExchangeTransaction"));
        QCOMPARE(orders.size(), 1);
        const QJsonObject order = QJsonDocument::fromJson(orders.at(0).toUtf8()).object();
        QCOMPARE(order.value("exchangeId").toString(), kPartner);
        QCOMPARE(order.value("fromCurrency").toString(), QStringLiteral("FIAT~EUR"));
        QCOMPARE(order.value("toCurrency").toString(), QStringLiteral("ETH"));
        QCOMPARE(order.value("fromAmount").toString(), QStringLiteral("1000000000000000000"));
        for (const char* member : { "toAddress", "refundAddress" })
            QCOMPARE(order.value(member).toObject().value("publicAddress").toString().toLower(),
                address_.toLower());
    }

    // The pending transfer's details (the row's right click), SPEED UP, the speed-up dialog on the
    // backend's High level, confirmed on the device; the replacement goes to ganache, which drops
    // the original at once and mines the replacement under the same nonce.
    void speedUp()
    {
        const QList<ktest::HistoryRow> rows = panelRows(program_->grab());
        QCOMPARE(ktest::rowKinds(rows), QStringLiteral("S"));
        program_->rightClickAt(x(1700), rows.at(0).top + y(8));
        QPoint offer;
        QVERIFY(program_->waitForScreen(
            QStringLiteral("trade-details"),
            [&](const QImage& i) {
                offer = speedupOffer(i);
                return !noCard(i) && !offer.isNull();
            },
            20000, 500));
        program_->clickAt(offer.x(), offer.y());
        QVERIFY(program_->waitForScreen(
            QStringLiteral("trade-speedup"), [this](const QImage& i) { return speedupButton(i); }, 20000,
            500));
        const QImage normal = program_->grab();
        // The gas price slider's High.
        program_->clickAt(x(915), y(686));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("trade-speedup-high"),
            [&](const QImage& i) { return program_->changed(i, normal, 890, 678, 945, 696) > 40; }, 10000,
            300));
        const QList<ktest::BlueBand> dialog = ktest::blueBands(program_->grab());
        program_->clickAt(x(895), y(841));
        // The wallet has no password: its prompt sends on Return, and the device is asked.
        QVERIFY(program_->nextPopup(QStringLiteral("trade-speedup-password"), dialog));
        program_->focus();
        QTest::qWait(300);
        program_->key(QStringLiteral("Return"));
        QCOMPARE(control(QStringLiteral("wait 1 30000")), QStringLiteral("ok"));
        // What the device is asked to sign is shown meanwhile.
        QVERIFY(program_->waitForScreen(
            QStringLiteral("trade-speedup-device"), [&](const QImage& i) { return !noCard(i); }, 10000, 300));
        QCOMPARE(control(QStringLiteral("confirm")), QStringLiteral("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(ether_->broadcasts(QStringLiteral("ETH")).size(), 1, 30000);
        const QString replacement = ether_->broadcasts(QStringLiteral("ETH")).at(0);
        QVERIFY(program_->waitForScreen(
            QStringLiteral("trade-speedup-sent"),
            [&](const QImage& i) {
                // "Success" over its one line and its OK.
                const int title = ktest::titleWidth(i);
                return !speedupButton(i) && ktest::blueBands(i).size() == 2 && title > x(120)
                    && title < x(160);
            },
            30000, 500));

        // The same nonce and receiver at the High level (5 gwei), on Ethereum's chain.
        const std::optional<QStringList> fields
            = ktest::runOracle(QStringLiteral("evm.js"), { QStringLiteral("tx ") + replacement });
        QVERIFY(fields && fields->size() == 1);
        const QStringList tx = fields->first().split(QLatin1Char(' '));
        QVERIFY2(tx.size() == 10, qPrintable(fields->first()));
        QCOMPARE(tx.at(1), QStringLiteral("1"));
        QCOMPARE(tx.at(2), pendingNonce_);
        QCOMPARE(tx.at(4), QStringLiteral("5000000000"));
        QCOMPARE(tx.at(7).toLower(), kReceiver.mid(2).toLower());
        QCOMPARE(tx.at(8), QStringLiteral("100000000000000000"));

        // ganache mines a block: the nonce holds the replacement and the original is gone.
        QCOMPARE(chain(QStringLiteral("tx ") + pending_), QStringLiteral("none"));
        ether_->rpc("evm_mine");
        const QJsonArray mined = ether_->rpc("eth_getBlockByNumber", "[\"latest\", false]")
                                     .toObject()
                                     .value("transactions")
                                     .toArray();
        QCOMPARE(mined.size(), 1);
        const QString hash = mined.at(0).toString();
        QVERIFY(hash.compare(pending_, Qt::CaseInsensitive) != 0);
        const QStringList minedAs = chain(QStringLiteral("tx ") + hash).split(QLatin1Char(' '));
        QCOMPARE(minedAs.size(), 4);
        QCOMPARE(minedAs.at(0), QStringLiteral("mined"));
        QCOMPARE(minedAs.mid(2), QStringList({ pendingNonce_, QStringLiteral("5000000000") }));
        const QString after = QString::number(pendingNonce_.toInt() + 1);
        QCOMPARE(chain(QStringLiteral("count ") + sender_), after + QLatin1Char(' ') + after);
        QCOMPARE(chain(QStringLiteral("tx ") + pending_), QStringLiteral("none"));
        program_->key(QStringLiteral("Return"));
        QVERIFY(program_->waitForScreen(
            QStringLiteral("trade-speedup-closed"), [&](const QImage& i) { return noCard(i); }));
    }
};

QTEST_MAIN(TradeRoadTest)
#include "trade.moc"
