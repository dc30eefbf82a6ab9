// The exchange and token operations against the real libtamberlib.so: the HTTPS fixture server
// (its test CA trusted) is the maker's backend and the Solana node, a device emulator
// (kettara_emulatord, the hidapi and libudev stand-ins preloaded) and a view-only device make the
// exchange order, and a partner payload signed with the development partner key (by the reference
// library) is verified by the library when the exchange is registered and again when the bridge
// decodes it.

#include "BridgeTesting.h"
#include "SignedListTesting.h"
#include "bridge/AssetIdTexts.h"
#include "bridge/KtLib.h"
#include "codec/BinaryCodecs.h"
#include "fixtures/ExchangePartners.h"
#include "fixtures/HttpsFixture.h"
#include "support/EmulatorProcess.h"
#include "support/ProgramTesting.h"
#include "types/FullTypeText.h"

#include <tamberlib/ExchangeSettings.h>
#include <tamberlib/TamberLib.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

// The library reads the backend's host when it loads: the server starts first and the test runs
// again with the host set; that run starts itself once more with the device stand-ins preloaded
// (the server's description stays in the environment, its pipes open).
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

void hear(void*, uint32_t kind, void* data)
{
    if (kind == CBM_DeviceAdded)
        ktest::DeviceArrivals::noteArrival(data);
}

const std::string kExchangePath = "/api-live/blockChain/exchange/";

const KtInfo::walletTypeWithAddressS kBtc(KtInfo::WT_bitCoin);
const KtInfo::walletTypeWithAddressS kEth(KtInfo::WT_ethereum);
const KtInfo::walletTypeWithAddressS kEuro(KtInfo::WalletTypeE(int(quint32(KtInfo::BT_fiat) | quint32(KtInfo::FT_Euro))));

// A currency as the library and its backend name it.
std::string typeText(const KtInfo::walletTypeWithAddressS& type)
{
    return assetIdText(type);
}

// A purchase with fiat money (the wallet sends no deposit, so the backend's answer needs no
// partner signature).
KtInfo::cetParametersS purchase(const QString& deviceTxId)
{
    KtInfo::cetParametersS p;
    p.exchangeID = QStringLiteral("CHANGE01");
    p.fromCurrency = kEuro;
    p.toCurrency = kEth;
    p.fromAmount = uint256_t(250);
    p.toAddress = QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7");
    p.refundAddress = QString();
    p.deviceTxId = deviceTxId;
    p.fromMultiplier = uint256_t(100);
    p.toMultiplier = uint256_t(1000000000000000000ull);
    return p;
}

} // namespace

class KtLibExchangeE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server;
    QTemporaryDir folder;
    std::unique_ptr<ktest::EmulatorProcess> emulator;
    uchar device = 0xFF;
    KtLib* lib = nullptr;
    QDateTime now = QDateTime(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC);

    void route(const std::string& operation, const std::string& body)
    {
        server->Route("\"method\":\"POST\",\"path\":" + ktest::quote(QString::fromStdString(kExchangePath + operation))
            + ",\"reply\":{\"status\":200,\"body\":" + ktest::quote(QString::fromStdString(body)) + "}");
    }

    // The bodies of the requests to a path.
    QList<QJsonObject> requestsTo(const std::string& path)
    {
        QList<QJsonObject> bodies;
        const rapidjson::Document log = server->Log();
        for (const auto& entry : log.GetArray())
            if (entry.HasMember("url") && entry["url"].GetString() == path)
                bodies.append(QJsonDocument::fromJson(entry.HasMember("body") && entry["body"].IsString()
                        ? QByteArray(entry["body"].GetString())
                        : QByteArray())
                                  .object());
        return bodies;
    }

    KtInfo::fullExchangeTransactionS registerOnce(KtLib* bridge, const KtInfo::cetParametersS& params, KtInfo::ErrorCodeE* err)
    {
        QueuedSignalSpy spy(bridge, &KtLib::exchangeTransactionFilled);
        bridge->CreateExchangeTransaction(params);
        // The worker's network status and log line are emitted, too, before the next spy listens.
        if (!QTest::qWaitFor([&] { return spy.count() == 1 && bridge->runningWorkerCount() == 0; }, 30000))
            return {};
        *err = spy[0][0].value<KtInfo::ErrorCodeE>();
        return spy[0][1].value<KtInfo::fullExchangeTransactionS>();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        QVERIFY(folder.isValid());
        // View-only devices keep their files in the user's data folder: this test's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path() + "/data"));
        emulator = std::make_unique<ktest::EmulatorProcess>(folder.path(), "x");
        QVERIFY(emulator->running());
        ktest::plugEmulator(*emulator, "/dev/hidraw62", false);
        QCOMPARE(tl_Init(hear, nullptr, 1, 0, 0), 0);
        lib = new KtLib;
        lib->exchangeRecords().setClock([this] { return now; });
        const QList<int> devices = lib->Devices();
        QCOMPARE(devices.size(), 1);
        device = uchar(devices[0]);
    }

    void cleanupTestCase()
    {
        if (lib)
            QCOMPARE(lib->shutdown(), 0);
        delete lib;
        emulator.reset();
        server.reset();
    }

    void init()
    {
        QTRY_COMPARE(lib->runningWorkerCount(), 0);
        server->Clear();
    }

    // 200 offers for a room of 128: the library answers 0x6700 with the count, the bridge asks
    // once more with room for 200, and the library serves that from what it already fetched.
    void offersGrownTo200()
    {
        std::string conversions;
        for (int i = 0; i < 200; ++i)
            conversions += std::string(i ? "," : "") + "{\"fromCurrency\":\"" + typeText(kBtc) + "\",\"toCurrency\":\""
                + typeText(kEth) + "\",\"toAmount\":\"" + std::to_string(7000 + i)
                + "\",\"minAmountFrom\":\"10\",\"signatureType\":\"CHANGE01\",\"txType\":0}";
        route("getExchangeDetails",
            "{\"errorCode\":null,\"responseBody\":{\"exchangeDetails\":[{\"exchangeId\":\"CHANGE01\",\"exchangeName\":"
            "\"Partner A\",\"supportedConversions\":["
                + conversions + "]}]}}");
        QueuedSignalSpy spy(lib, &KtLib::exchangeDetailsFilled);
        QueuedSignalSpy network(lib, &KtLib::networkStatus);
        lib->ExchangeDetails({ kBtc }, { kEth }, KtAmount(500), KtInfo::ExchangeOfferTypeE(0), QString(), false);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
        QCOMPARE(spy[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const auto details = spy[0][6].value<QList<KtInfo::fullExchangeDetailsS>>();
        QCOMPARE(details.size(), 200);
        for (int i = 0; i < 200; ++i)
            QCOMPARE(details[i].toAmount, uint256_t(uint64_t(7000 + i)));
        QCOMPARE(details[0].from, kBtc);
        QCOMPARE(details[0].to, kEth);
        QCOMPARE(details[0].fromAmount, uint256_t(500));
        QCOMPARE(details[0].exchangeID, QStringLiteral("CHANGE01"));
        QCOMPARE(details[0].offerId, QStringLiteral("Partner A"));
        QCOMPARE(requestsTo(kExchangePath + "getExchangeDetails").size(), 1);
        QTRY_COMPARE(network.count(), 1);
        QCOMPARE(network[0][0].value<KtInfo::NetworkStatusE>(), KtInfo::NS_OK);
    }

    // The device shows the order and waits for the user; the caller, on a worker thread, waits with
    // it. The device gets the partner id's first eight characters and the amount whole.
    void orderIdFromTheDevice()
    {
        QCOMPARE(emulator->run("ask 34 on"), QStringLiteral("ok"));
        QString id;
        const KtAmount amount(uint256_t(0, 0, 1, 5)); // 2^64 + 5: two words
        QThread* worker = QThread::create([&] {
            id = lib->CreateExchangeTransactionID(device, "CHANGE01XY", kBtc, kEth, amount, "bc1qfrom", "0xto", "bc1qback");
        });
        worker->start();
        QCOMPARE(emulator->run("wait 1 20000"), QStringLiteral("ok"));
        QVERIFY(!worker->isFinished());
        QCOMPARE(emulator->run("confirm"), QStringLiteral("ok"));
        QVERIFY(worker->wait(20000));
        delete worker;
        QCOMPARE(id.size(), 20);
        QVERIFY(QByteArray::fromHex(id.toLatin1()).toHex() == id.toLatin1());
        QCOMPARE(emulator->run("order"),
            QStringLiteral("1 exchangeID=CHANGE01 fromAddress=bc1qfrom fromAmount=18446744073709551621 fromCurrency=%1 "
                           "refundAddress=bc1qback toAddress=0xto toCurrency=%2")
                .arg(QString::fromStdString(typeText(kBtc)), QString::fromStdString(typeText(kEth))));

        // Refused on the device: an empty id.
        worker = QThread::create([&] { id = lib->CreateExchangeTransactionID(device, "CHANGE01", kBtc, kEth, amount, "a", "b"); });
        worker->start();
        QCOMPARE(emulator->run("wait 1 20000"), QStringLiteral("ok"));
        QCOMPARE(emulator->run("refuse"), QStringLiteral("ok"));
        QVERIFY(worker->wait(20000));
        delete worker;
        QVERIFY(id.isEmpty());
        QVERIFY(emulator->run("order").startsWith("2 exchangeID=CHANGE01 fromAddress=a "));
        QCOMPARE(emulator->run("ask 34 off"), QStringLiteral("ok"));
    }

    // A view-only device keeps the order of currencies it can name: both given as identifiers it
    // answers its id; a currency without one is refused.
    void viewOnlyDeviceTakesTheOrder()
    {
        uint8_t viewOnly = 0xFF;
        QCOMPARE(tl_InitViewOnlyDevice("exchange", { 'p', 'w' }, { 0xA1, 0xB2, 0xC3, 0xD4, 0x05, 0x06, 0x07, 0x08 }, &viewOnly),
            0x9000);
        auto order = [&](const KtInfo::walletTypeWithAddressS& from) {
            QString id;
            QThread* worker = QThread::create([&] {
                id = lib->CreateExchangeTransactionID(viewOnly, "CHANGE01", from, kEth, KtAmount(150000), "bc1qfrom", "0xto");
            });
            worker->start();
            worker->wait(20000);
            delete worker;
            return id;
        };
        const QString id = order(kBtc);
        QCOMPARE(id.size(), 8);
        QVERIFY(std::all_of(id.begin(), id.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }));
        QVERIFY(order(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0x03000000), "0xAb")).isEmpty());
        QCOMPARE(tl_RemoveViewOnlyDevice(viewOnly), 0x9000);
    }

    // The device's order id reaches the backend intact, a quote and a backslash in it included;
    // the answer and the cache entry hold what the backend registered.
    void quoteInTheOrderIdArrivesIntact()
    {
        ktest::depositReplyS reply;
        reply.providedSignature = "null";
        reply.bundle = "bundle-quote";
        route("createExchangeTransaction", ktest::DepositReply(reply));
        const QString order = QStringLiteral("ord\"er\\7");
        KtInfo::ErrorCodeE err = KtInfo::ErrorCodeE(0);
        const KtInfo::fullExchangeTransactionS answer = registerOnce(lib, purchase(order), &err);
        QCOMPARE(err, KtInfo::EC_NO_ERROR);
        const QList<QJsonObject> sent = requestsTo(kExchangePath + "createExchangeTransaction");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["providedInfo"].toObject()["device_transaction_id"].toString(), order);
        QCOMPARE(sent[0]["exchangeId"].toString(), QStringLiteral("CHANGE01"));
        QCOMPARE(sent[0]["fromCurrency"].toString(), QStringLiteral("FIAT~EUR"));
        QCOMPARE(sent[0]["toCurrency"].toString(), QStringLiteral("ETH"));
        QCOMPARE(sent[0]["fromAmount"].toString(), QStringLiteral("250"));
        QCOMPARE(sent[0]["toAddress"].toObject()["publicAddress"].toString(), purchase(order).toAddress);

        QVERIFY(answer.exchangeTransactionID != 0);
        QCOMPARE(answer.deviceTxId, order);
        QCOMPARE(answer.exchangeTxString, QStringLiteral("tx-77"));
        QCOMPARE(answer.expectedTo, uint256_t(1250000000000000000ull));
        QCOMPARE(answer.destinationAddress, QString::fromStdString(reply.address));
        QCOMPARE(answer.validUntil, QDateTime::fromSecsSinceEpoch(1700000600, Qt::UTC));
        QCOMPARE(answer.kycRequired, false);
        exchangeRecordS entry;
        QVERIFY(lib->exchangeRecords().find(answer.exchangeTransactionID, &entry));
        QCOMPARE(entry.sigType, int(KtInfo::EST_unknown));
        QCOMPARE(entry.payload, QByteArray(512, '\0'));
        QCOMPARE(entry.created, now);
        lib->exchangeRecords().remove(answer.exchangeTransactionID);
    }

    // An exchange created six minutes after another drops the other's entry before storing its
    // own; a deposit the backend's answer does not vouch for is refused and stores nothing.
    void sixMinutesLaterPrunes()
    {
        ktest::depositReplyS reply;
        reply.providedSignature = "null";
        reply.bundle = "bundle-first";
        route("createExchangeTransaction", ktest::DepositReply(reply));
        KtInfo::ErrorCodeE err = KtInfo::ErrorCodeE(0);
        const quint64 first = registerOnce(lib, purchase("first"), &err).exchangeTransactionID;
        QCOMPARE(err, KtInfo::EC_NO_ERROR);
        exchangeRecordS entry;
        QVERIFY(lib->exchangeRecords().find(first, &entry));

        now = now.addSecs(360);
        reply.bundle = "bundle-second";
        route("createExchangeTransaction", ktest::DepositReply(reply));
        const quint64 second = registerOnce(lib, purchase("second"), &err).exchangeTransactionID;
        QCOMPARE(err, KtInfo::EC_NO_ERROR);
        QVERIFY(second != first);
        QVERIFY(!lib->exchangeRecords().find(first, &entry));
        QVERIFY(lib->exchangeRecords().find(second, &entry));
        QCOMPARE(entry.created, now);

        // A deposit of bitcoins whose answer carries no partner signature.
        KtInfo::cetParametersS deposit = purchase("third");
        deposit.fromCurrency = kBtc;
        deposit.fromAddress = QStringLiteral("bc1qfrom");
        QueuedSignalSpy network(lib, &KtLib::networkStatus);
        QueuedSignalSpy log(lib, &KtLib::logIt);
        const KtInfo::fullExchangeTransactionS refused = registerOnce(lib, deposit, &err);
        QCOMPARE(err, KtInfo::EC_INVALID_SIGNATURE);
        QCOMPARE(refused.exchangeTransactionID, quint64(0));
        QVERIFY(refused.destinationAddress.isEmpty());
        QCOMPARE(lib->exchangeRecords().size(), 1);
        QTRY_COMPARE(log.count(), 1);
        QCOMPARE(log[0][1].toString(),
            "Create exchange transaction failed for " + fullTypeString(kBtc) + " " + fullTypeString(kEth));
        QCOMPARE(network[0][0].value<KtInfo::NetworkStatusE>(), KtInfo::NS_Failed);
        QCOMPARE(network[0][3].value<KtInfo::WalletTypeE>(), KtInfo::WT_bitCoin);
        lib->exchangeRecords().remove(second);
    }

    // A deposit of bitcoins for ether, end to end: the device makes the exchange order, the
    // backend registers it with the partner and answers a payload signed with the development
    // partner key; the library verifies it before it answers, the bridge decodes it with the sent
    // currency's multiplier and the cache keeps it for the deposit's signing. A payload changed on
    // the way is refused by the library and stores nothing.
    void signedDepositEndToEnd()
    {
        std::vector<unsigned char> message
            = ktest::OfferMessage("bc1qdeposit", "memo-1", { 0x02, 0x49, 0xF0 }, { 0x11, 0x58, 0x0D, 0xB8 });
        ktest::AppendField(message, 7, std::string("btc"));
        ktest::AppendField(message, 8, std::string("eth"));
        const QByteArray messageHex = QByteArray(reinterpret_cast<const char*>(message.data()), qsizetype(message.size())).toHex();
        const auto signed_ = ktest::runOracle("exchange_sign.js",
            { QString::fromStdString(ktest::PartnerSignLine(0, messageHex.toStdString())) });
        QVERIFY(signed_ && signed_->size() == 1);
        if (signed_->at(0).section(' ', 0, 0) != QLatin1String(KETTARA_EXCHANGE_KEY_0))
            QFAIL("the build's partner key is not the test key: these tests need the test configuration");
        const std::string signature = signed_->at(0).section(' ', 1, 1).toStdString();

        QString order;
        QThread* worker = QThread::create([&] {
            order = lib->CreateExchangeTransactionID(device, "CHANGE01", kBtc, kEth, KtAmount(150000), "bc1qfrom", "0xto", "bc1qback");
        });
        worker->start();
        QVERIFY(worker->wait(20000));
        delete worker;
        QVERIFY(!order.isEmpty());
        QVERIFY(emulator->run("order").contains(" fromCurrency=BTC refundAddress=bc1qback toAddress=0xto toCurrency=ETH"));

        ktest::depositReplyS reply;
        reply.providedSignature = ktest::SignedPayloadJsonHex(signature, messageHex.toStdString());
        reply.extraId = "\"memo-1\"";
        reply.bundle = "bundle-signed";
        reply.address = "bc1qdeposit";
        route("createExchangeTransaction", ktest::DepositReply(reply));
        KtInfo::cetParametersS deposit = purchase(order);
        deposit.fromCurrency = kBtc;
        deposit.fromAmount = uint256_t(150000);
        deposit.fromAddress = QStringLiteral("bc1qfrom");
        deposit.refundAddress = QStringLiteral("bc1qback");
        deposit.fromMultiplier = uint256_t(100000000);
        KtInfo::ErrorCodeE err = KtInfo::ErrorCodeE(0);
        const KtInfo::fullExchangeTransactionS answer = registerOnce(lib, deposit, &err);
        QCOMPARE(err, KtInfo::EC_NO_ERROR);
        const QList<QJsonObject> sent = requestsTo(kExchangePath + "createExchangeTransaction");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["fromCurrency"].toString(), QStringLiteral("BTC"));
        QCOMPARE(sent[0]["toCurrency"].toString(), QStringLiteral("ETH"));
        QCOMPARE(sent[0]["providedInfo"].toObject()["device_transaction_id"].toString(), order);

        QVERIFY(answer.exchangeTransactionID != 0);
        QCOMPARE(answer.destinationAddress, QStringLiteral("bc1qdeposit"));
        QCOMPARE(answer.destinationExtraId, QStringLiteral("memo-1"));
        QCOMPARE(answer.fromTypeExchange, QStringLiteral("btc"));
        QCOMPARE(answer.toTypeExchange, QStringLiteral("eth"));
        exchangeRecordS entry;
        QVERIFY(lib->exchangeRecords().find(answer.exchangeTransactionID, &entry));
        QCOMPARE(entry.decoded.size(), 13);
        QCOMPARE(entry.decoded[0], QStringLiteral("bc1qdeposit"));
        QCOMPARE(entry.decoded[1], QStringLiteral("memo-1"));
        QCOMPARE(entry.decoded[8], QStringLiteral("150000"));
        QCOMPARE(entry.decoded[9], QStringLiteral("290983352"));
        QCOMPARE(entry.decoded[12], QStringLiteral("1000000000000000000"));
        QCOMPARE(entry.sigType, int(EST_changelly));
        QCOMPARE(entry.destType, int(KtInfo::WT_ethereum));
        QCOMPARE(entry.destMultiplier, deposit.toMultiplier);
        const std::vector<uint8_t> block = tamber::WriteCompactSizeList({ signature, messageHex.toStdString() }, true);
        QByteArray payload(512, '\0');
        std::memcpy(payload.data(), block.data(), std::min<size_t>(block.size(), 512));
        QCOMPARE(entry.payload, payload);
        lib->exchangeRecords().remove(answer.exchangeTransactionID);

        QByteArray tampered = messageHex;
        tampered[tampered.size() - 1] = tampered.endsWith('0') ? '1' : '0';
        reply.providedSignature = ktest::SignedPayloadJsonHex(signature, tampered.toStdString());
        route("createExchangeTransaction", ktest::DepositReply(reply));
        const KtInfo::fullExchangeTransactionS refused = registerOnce(lib, deposit, &err);
        QCOMPARE(err, KtInfo::EC_INVALID_SIGNATURE);
        QCOMPARE(refused.exchangeTransactionID, quint64(0));
        QVERIFY(refused.destinationAddress.isEmpty());
        QCOMPARE(lib->exchangeRecords().size(), 0);
    }

    // Offers for a token pair: the backend is asked in asset identifiers and answers them
    // upper-cased; the offer comes back naming the caller's own token, contract case kept.
    void tokenOfferNamesTheCallersToken()
    {
        const KtInfo::walletTypeWithAddressS usdt(KtInfo::WalletTypeE(0x23000000), "0xdAC17F958D2ee523a2206206994597C13D831ec7");
        route("getExchangeOffer",
            "{\"errorCode\":null,\"responseBody\":{\"offerId\":\"of-9\",\"amountFrom\":\"500\",\"amountTo\":\"777\","
            "\"validUntil\":1700000600,\"signatureType\":\"CHANGE01\",\"txType\":1}}");
        QueuedSignalSpy spy(lib, &KtLib::exchangeDetailsFilled);
        lib->ExchangeDetails({ kBtc }, { usdt }, KtAmount(500), KtInfo::ExchangeOfferTypeE(1), QStringLiteral("CHANGE01"), true);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
        QCOMPARE(spy[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const QList<QJsonObject> sent = requestsTo(kExchangePath + "getExchangeOffer");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["fromCurrency"].toString(), QStringLiteral("BTC"));
        QCOMPARE(sent[0]["toCurrency"].toString(), QStringLiteral("ETH~ERC20~0XDAC17F958D2EE523A2206206994597C13D831EC7"));
        const auto details = spy[0][6].value<QList<KtInfo::fullExchangeDetailsS>>();
        QCOMPARE(details.size(), 1);
        QCOMPARE(details[0].from, kBtc);
        QCOMPARE(details[0].to, usdt);
        QCOMPARE(details[0].toAmount, uint256_t(777));
        QCOMPARE(details[0].offerId, QStringLiteral("of-9"));
    }

    // A Solana holder search goes to the Solana node, not to the backend: the bridge asks for the
    // kind "SOL~SPL", the node's accounts come back as bare mints of that kind (a held amount of 0
    // left out), and a token of type 3 is listed as not supported.
    void solanaTokenSearchAsksTheSolanaNode()
    {
        const std::string node = "/solana-node";
        QCOMPARE(lib->SetWebServiceInfo(KtInfo::WT_solana, KtInfo::WebServiceTypeE(0), { "", "", "", "" },
                     { QString::fromStdString(server->Url("good", node, "127.0.0.1")), "", "" }),
            KtInfo::EC_NO_ERROR);
        auto account = [](const char* mint, const char* amount, int type) {
            return std::string("{\"account\":{\"data\":{\"parsed\":{\"info\":{\"mint\":\"") + mint
                + "\",\"owner\":\"Holder1\",\"tokenAmount\":{\"amount\":\"" + amount
                + "\",\"decimals\":6},\"type\":" + std::to_string(type) + "},\"type\":\"account\"}}},\"pubkey\":\"P\"}";
        };
        auto accounts = [](const std::string& list) {
            return "{\"jsonrpc\":\"2.0\",\"result\":{\"context\":{\"slot\":1},\"value\":[" + list + "]},\"id\":1}";
        };
        auto nodeRoute = [&](const char* holder, const std::string& body) {
            server->Route("\"method\":\"POST\",\"path\":" + ktest::quote(QString::fromStdString(node))
                + ",\"bodyContains\":" + ktest::quote(QString::fromLatin1(holder))
                + ",\"reply\":{\"status\":200,\"body\":" + ktest::quote(QString::fromStdString(body)) + "}");
        };
        nodeRoute("Holder1", accounts(account("MintT3", "5", 3) + "," + account("MintT1", "7", 1) + "," + account("MintNone", "0", 1)));
        nodeRoute("Holder2", accounts(""));
        const KtInfo::fullCustomTypeS type{ KtInfo::WT_solana, KtInfo::CCT_Spl, QString() };
        QueuedSignalSpy spy(lib, &KtLib::tokenSearchFilled);
        lib->TokenSearch(type, {}, { "Holder1", "Holder2" }, QString(), false);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
        QCOMPARE(spy[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const QVariantList tokens = spy[0][2].toList();
        QCOMPARE(tokens.size(), 2);
        QCOMPARE(tokens[0].toMap()["contractAddress"].toString(), QStringLiteral("MintT3"));
        QCOMPARE(tokens[0].toMap()["supported"].toBool(), false);
        QCOMPARE(tokens[0].toMap()["decimals"].toUInt(), 6u);
        QCOMPARE(tokens[1].toMap()["contractAddress"].toString(), QStringLiteral("MintT1"));
        QCOMPARE(tokens[1].toMap()["supported"].toBool(), true);
        QCOMPARE(requestsTo(node).size(), 2);
        QVERIFY(requestsTo("/api-live/blockChain/token/search").isEmpty());
    }

    // Any other family's search goes to the backend with the kind's identifier; the backend names
    // its tokens by their bare contracts, which come back with the searched kind.
    void erc20TokenSearchAsksTheBackend()
    {
        auto token = [](const std::string& contract, int kind) {
            return "{\"contractAddress\":" + ktest::quote(QString::fromStdString(contract)) + ",\"name\":\"Token\",\"shortName\":\"TK\","
                   "\"decimals\":6,\"isDeprecated\":false,\"canTransferTo\":[\"x\",\"\"],\"type\":"
                + std::to_string(kind) + "}";
        };
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/token/search\",\"reply\":{\"status\":200,\"body\":"
            + ktest::quote(QString::fromStdString("{\"errorCode\":null,\"responseBody\":[" + token("0xC0", 3) + ","
                + token(fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0x23000000), "0xC1")).toStdString(), 1) + "]}"))
            + "}");
        const KtInfo::fullCustomTypeS type{ KtInfo::WT_ethereum, KtInfo::CCT_Erc20, QString() };
        QueuedSignalSpy spy(lib, &KtLib::tokenSearchFilled);
        lib->TokenSearch(type, { "0xC0" }, { "0xHolder" }, QStringLiteral("Tok"), false);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
        QCOMPARE(spy[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const QVariantList tokens = spy[0][2].toList();
        QCOMPARE(tokens.size(), 1); // a program type text names no token of the library's
        QCOMPARE(tokens[0].toMap()["contractAddress"].toString(), QStringLiteral("0xC0"));
        QCOMPARE(tokens[0].toMap()["supported"].toBool(), true);
        QCOMPARE(tokens[0].toMap()["canTransferTo"].toStringList(), QStringList({ "x" }));
        const QList<QJsonObject> sent = requestsTo("/api-live/blockChain/token/search");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["type"].toString(), QStringLiteral("ETH~ERC20"));
        QCOMPARE(sent[0]["contractAddress"].toString(), QStringLiteral("0xC0"));
        QCOMPARE(sent[0]["address"].toString(), QStringLiteral("0xHolder"));
        QCOMPARE(sent[0]["nameContains"].toString(), QStringLiteral("Tok"));
    }
};

QTEST_GUILESS_MAIN(KtLibExchangeE2eTest)
#include "KtLibExchange_e2e_test.moc"
