// The exchange and token operations against the real libtamberlib.so: the HTTPS fixture server
// (its test CA trusted) is the maker's backend, a device emulator (kettara_emulatord, the hidapi
// and libudev stand-ins preloaded) signs the exchange order, and a partner payload signed with the
// development partner key (by the reference library) is verified by the library's own decoding.

#include "BridgeTesting.h"
#include "SignedListTesting.h"
#include "bridge/KtLib.h"
#include "codec/BinaryCodecs.h"
#include "fixtures/ExchangePartners.h"
#include "fixtures/HttpsFixture.h"
#include "support/EmulatorProcess.h"
#include "support/ProgramTesting.h"
#include "types/FullTypeText.h"

#include <tamberlib/ExchangeSettings.h>
#include <tamberlib/TamberLib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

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

std::string typeText(const KtInfo::walletTypeWithAddressS& type)
{
    return fullTypeString(type).toStdString();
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

void noFinish() {}

// The registration the backend would answer for a deposit to a partner: its record carries the
// partner's signed payload. The library reads a payload only for a received currency named by its
// own asset ids, which the program's type texts are not, so the signed record is handed over here
// and the library's decoding checks the signature.
exchangeTransactionS signedRegistration;

uint16_t sSignedCreate(uint64_t, const char*, const char*, const uint256_t&, const char*, const char*, const char*,
    const char*, const char*, const char*, const uint256_t&, exchangeTransactionS* record)
{
    *record = signedRegistration;
    return 0x9000;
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
                .arg(fullTypeString(kBtc), fullTypeString(kEth)));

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
        QCOMPARE(sent[0]["fromCurrency"].toString(), fullTypeString(kEuro));
        QCOMPARE(sent[0]["toCurrency"].toString(), fullTypeString(kEth));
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

    // A partner payload signed with the development partner key: the library's decoding verifies
    // it, its texts are kept with the entry and the partner's two currency codes reach the answer;
    // one changed byte and the entry keeps the payload without texts.
    void signedPayloadVerified()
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
            QSKIP("the build's partner key is not the development key");
        const std::string signature = signed_->at(0).section(' ', 1, 1).toStdString();
        auto block = [&](const std::string& messageText) {
            exchangeTransactionS r;
            r.bundleHash = 0xE2E;
            r.exchangeSigInfo.sigType = EST_changelly;
            const std::vector<uint8_t> bytes = tamber::WriteCompactSizeList({ signature, messageText }, true);
            std::memset(r.exchangeSigInfo.sigData, 0, sizeof r.exchangeSigInfo.sigData);
            std::memcpy(r.exchangeSigInfo.sigData, bytes.data(), std::min(bytes.size(), sizeof r.exchangeSigInfo.sigData));
            r.exchangeSigInfo.sigDestType = KtInfo::WT_ethereum;
            r.exchangeSigInfo.sigDestMultiplier = uint256_t(1000000000000000000ull);
            return r;
        };
        TlApi api;
        api.Finish = noFinish; // the library stays up for the tests after this one
        api.CreateExchangeTransaction = sSignedCreate;
        KtLib bridge(api);
        bridge.exchangeRecords().setClock([this] { return now; });
        KtInfo::cetParametersS deposit = purchase("signed");
        deposit.fromCurrency = kBtc;
        deposit.fromMultiplier = uint256_t(100000000);

        signedRegistration = block(messageHex.toStdString());
        KtInfo::ErrorCodeE err = KtInfo::ErrorCodeE(0);
        const KtInfo::fullExchangeTransactionS answer = registerOnce(&bridge, deposit, &err);
        QCOMPARE(err, KtInfo::EC_NO_ERROR);
        QCOMPARE(answer.fromTypeExchange, QStringLiteral("btc"));
        QCOMPARE(answer.toTypeExchange, QStringLiteral("eth"));
        exchangeRecordS entry;
        QVERIFY(bridge.exchangeRecords().find(0xE2E, &entry));
        QCOMPARE(entry.decoded.size(), 13);
        QCOMPARE(entry.decoded[0], QStringLiteral("bc1qdeposit"));
        QCOMPARE(entry.decoded[1], QStringLiteral("memo-1"));
        QCOMPARE(entry.decoded[8], QStringLiteral("150000"));
        QCOMPARE(entry.decoded[9], QStringLiteral("290983352"));
        QCOMPARE(entry.decoded[12], QStringLiteral("1000000000000000000"));
        QCOMPARE(entry.sigType, int(EST_changelly));
        QCOMPARE(entry.payload, QByteArray(reinterpret_cast<const char*>(signedRegistration.exchangeSigInfo.sigData), 512));

        QByteArray tampered = messageHex;
        tampered[tampered.size() - 1] = tampered.endsWith('0') ? '1' : '0';
        signedRegistration = block(tampered.toStdString());
        const KtInfo::fullExchangeTransactionS second = registerOnce(&bridge, deposit, &err);
        QCOMPARE(err, KtInfo::EC_NO_ERROR);
        QVERIFY(second.fromTypeExchange.isEmpty());
        QVERIFY(bridge.exchangeRecords().find(0xE2E, &entry));
        QVERIFY(entry.decoded.isEmpty());
        QCOMPARE(bridge.shutdown(), 0);
    }

    // The backend's tokens: a Solana-family token of type 3 is listed as not supported.
    void tokenSearchSolanaType3()
    {
        const auto splToken = [](const char* mint) {
            return KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(int(quint32(KtInfo::CCT_Spl) | quint32(KtInfo::WT_solana))), mint);
        };
        const KtInfo::walletTypeWithAddressS erc20(KtInfo::WalletTypeE(int(quint32(KtInfo::CCT_Erc20) | quint32(KtInfo::WT_ethereum))), "0xC0");
        auto token = [](const KtInfo::walletTypeWithAddressS& type, int kind) {
            return "{\"contractAddress\":" + ktest::quote(fullTypeString(type)) + ",\"name\":\"Token\",\"shortName\":\"TK\","
                   "\"decimals\":6,\"isDeprecated\":false,\"canTransferTo\":[\"x\",\"\"],\"type\":"
                + std::to_string(kind) + "}";
        };
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/token/search\",\"reply\":{\"status\":200,\"body\":"
            + ktest::quote(QString::fromStdString("{\"errorCode\":null,\"responseBody\":[" + token(splToken("MintT3"), 3) + ","
                + token(splToken("MintT1"), 1) + "," + token(erc20, 3) + "]}"))
            + "}");
        const KtInfo::fullCustomTypeS type{ KtInfo::WT_solana, KtInfo::CCT_Spl, QString() };
        QueuedSignalSpy spy(lib, &KtLib::tokenSearchFilled);
        lib->TokenSearch(type, { "MintT3" }, { "Holder1", "Holder2" }, QStringLiteral("Tok"), false);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
        QCOMPARE(spy[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const QVariantList tokens = spy[0][2].toList();
        QCOMPARE(tokens.size(), 3);
        QCOMPARE(tokens[0].toMap()["contractAddress"].toString(), QStringLiteral("MintT3"));
        QCOMPARE(tokens[0].toMap()["supported"].toBool(), false);
        QCOMPARE(tokens[0].toMap()["decimals"].toUInt(), 6u);
        QCOMPARE(tokens[0].toMap()["canTransferTo"].toStringList(), QStringList({ "x" }));
        QCOMPARE(tokens[1].toMap()["supported"].toBool(), true);
        QCOMPARE(tokens[2].toMap()["supported"].toBool(), true);
        const QList<QJsonObject> sent = requestsTo("/api-live/blockChain/token/search");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["type"].toString(),
            QString::fromStdString(typeKeyString(quint32(KtInfo::WT_solana) | quint32(KtInfo::CCT_Spl), "")));
        QCOMPARE(sent[0]["contractAddress"].toString(), QStringLiteral("MintT3"));
        QCOMPARE(sent[0]["address"].toString(), QStringLiteral("Holder1,Holder2"));
        QCOMPARE(sent[0]["nameContains"].toString(), QStringLiteral("Tok"));
    }
};

QTEST_GUILESS_MAIN(KtLibExchangeE2eTest)
#include "KtLibExchange_e2e_test.moc"
