// Exchange offers through the transaction list against the real libtamberlib.so: the HTTPS fixture
// server is the maker's backend, a device emulator (kettara_emulatord, the hidapi and libudev
// stand-ins preloaded) makes the exchange order while the user decides on it, and the backend's
// deposit answer is signed with the development partner key (by the reference library) and
// verified by the library; the backend's exchange records mark the history rows of their
// deposits. The currency list is the real one, read from the emulated device.

#include "EmulatedDeviceSetup.h"
#include "HistoryTesting.h"
#include "TestDevices.h"

#include "bridge/BridgeTesting.h"
#include "bridge/SignedListTesting.h"
#include "fixtures/ExchangePartners.h"
#include "models/KtCurrencies.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "support/ProgramTesting.h"
#include "types/FullTypeText.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/ExchangeSettings.h>
#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

const std::string kExchangePath = "/api-live/blockChain/exchange/";
const QString kFrom = QStringLiteral("bc1qfrom");
const QString kBack = QStringLiteral("bc1qback");
const QString kTo = QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7");

} // namespace

class KtTransactionsExchangeE2eTest : public QObject, ktest::EmulatedDeviceSetup {
    Q_OBJECT

    ScriptedDeviceSource source;
    TestDevices devices;
    std::unique_ptr<KtSettings> settings;
    std::unique_ptr<KtCurrencies> currencies;
    std::unique_ptr<histtest::StandInWallets> wallets;
    std::unique_ptr<KtTransactions> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    void route(const std::string &operation, const std::string &body)
    {
        server->Route("\"method\":\"POST\",\"path\":" + ktest::quote(QString::fromStdString(kExchangePath + operation))
                      + ",\"reply\":{\"status\":200,\"body\":" + ktest::quote(QString::fromStdString(body)) + "}");
    }

    QList<QJsonObject> requestsTo(const std::string &operation)
    {
        QList<QJsonObject> bodies;
        const rapidjson::Document log = server->Log();
        for (const auto &entry : log.GetArray())
            if (entry.HasMember("url") && entry["url"].GetString() == kExchangePath + operation)
                bodies.append(QJsonDocument::fromJson(entry.HasMember("body") && entry["body"].IsString() ? QByteArray(entry["body"].GetString())
                                                                                                           : QByteArray())
                                  .object());
        return bodies;
    }

    // An offer of 150000 satoshis for ether, asked through the list; the device is to show the
    // order of it.
    void askOffer()
    {
        route("getExchangeOffer", "{\"errorCode\":null,\"responseBody\":{\"offerId\":\"of-9\",\"amountFrom\":\"150000\",\"amountTo\":\"290983352\","
                                  "\"validUntil\":1700000600,\"signatureType\":\"CHANGE01\",\"txType\":1}}");
        model->getExchangeDetails(device, "CHANGE01", KtInfo::WT_bitCoin, kFrom, KtInfo::WT_ethereum, kTo, KtAmount(150000), KtInfo::EOT_Fixed, true, kBack);
    }

    // Waits, the GUI thread's events running (the offer's answer comes through them), until the
    // device shows the order.
    bool orderShown()
    {
        return QTest::qWaitFor([this] { return emulator->run("pending") == QLatin1String("1"); }, 30000);
    }

private slots:
    void initTestCase()
    {
        const QString started = startEmulator("x");
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QCOMPARE(emulator->run("savedtypes BitCoin1 Ethereum"), QString("ok"));
        const QString ready = startLibrary("/dev/hidraw62");
        QVERIFY2(ready.isEmpty(), qPrintable(ready));

        settingstest::setProgramNames();
        source.setId(device, QByteArray::fromHex("01020304"));
        settings = std::make_unique<KtSettings>(&source);
        source.select(device);
        devices.id = device;
        for (KtInfo::WalletTypeE type : lib->SavedWalletTypes(device)) {
            devices.walletTypes.append(int(type));
            devices.cache.insert(parentType(quint32(type)), lib->WalletAddressTypes(device, type));
        }
        QCOMPARE(devices.walletTypes, QList<int>({int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum)}));
        currencies = std::make_unique<KtCurrencies>(lib, settings.get(), &devices);
        wallets = std::make_unique<histtest::StandInWallets>();
        wallets->add({KtInfo::WT_bitCoin, kFrom, {}});
        wallets->add({KtInfo::WT_ethereum, kTo, {}});
        currencies->setWallets(wallets.get());
        // The list is made before the device is chosen, as the program makes it.
        model = std::make_unique<KtTransactions>(lib, settings.get(), nullptr, wallets.get(), currencies.get(), nullptr, nullptr, nullptr);
        tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        lib->setCurrentDevice(device);
        QTRY_VERIFY_WITH_TIMEOUT(currencies->typeWithAddress(KtInfo::WT_ethereum).walletType == KtInfo::WT_ethereum, 10000);
        QCOMPARE(emulator->run("ask 34 on"), QStringLiteral("ok"));
    }

    void cleanupTestCase()
    {
        tester.reset();
        model.reset();
        currencies.reset();
        wallets.reset();
        stop();
    }

    void init()
    {
        QTRY_COMPARE(lib->runningWorkerCount(), 0);
        server->Clear();
    }

    // The device makes the order while the user looks at it, the GUI thread running on; the
    // backend registers it, its answer signed by the partner, and the list keeps the order for its
    // deposit.
    void offerSignedOnTheDeviceAndRegistered()
    {
        std::vector<unsigned char> message = ktest::OfferMessage("bc1qdeposit", "memo-1", {0x02, 0x49, 0xF0}, {0x11, 0x58, 0x0D, 0xB8});
        ktest::AppendField(message, 7, std::string("btc"));
        ktest::AppendField(message, 8, std::string("eth"));
        const QByteArray messageHex = QByteArray(reinterpret_cast<const char *>(message.data()), qsizetype(message.size())).toHex();
        const auto signed_ = ktest::runOracle("exchange_sign.js", {QString::fromStdString(ktest::PartnerSignLine(0, messageHex.toStdString()))});
        QVERIFY(signed_ && signed_->size() == 1);
        if (signed_->at(0).section(' ', 0, 0) != QLatin1String(KETTARA_EXCHANGE_KEY_0))
            QFAIL("the build's partner key is not the test key: these tests need the test configuration");
        ktest::depositReplyS reply;
        reply.providedSignature = ktest::SignedPayloadJsonHex(signed_->at(0).section(' ', 1, 1).toStdString(), messageHex.toStdString());
        reply.extraId = "\"memo-1\"";
        reply.address = "bc1qdeposit";
        route("createExchangeTransaction", ktest::DepositReply(reply));

        QSignalSpy spy(model.get(), &KtTransactions::exchangeDetailsFilled);
        askOffer();
        QVERIFY(orderShown());
        QCOMPARE(lib->runningWorkerCount(), 1);
        QVERIFY(spy.isEmpty());
        QCOMPARE(emulator->run("confirm"), QStringLiteral("ok"));
        QVERIFY(spy.wait(30000));
        QVERIFY(emulator->run("order").contains(" fromAddress=bc1qfrom fromAmount=150000 fromCurrency=BTC refundAddress=bc1qback toAddress=" + kTo
                                                + " toCurrency=ETH"));

        const QList<QVariant> &a = spy.at(0);
        QCOMPARE(a.at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(a.at(10).toBool(), true);
        QCOMPARE(a.at(4).toString(), kFrom);
        QCOMPARE(a.at(7).toString(), kTo);
        QCOMPARE(a.at(11).toString(), QStringLiteral("bc1qdeposit"));
        QCOMPARE(a.at(12).toString(), QStringLiteral("memo-1"));
        const quint64 id = QString::fromStdString(a.at(14).value<KtAmount>().value.str()).toULongLong();
        QVERIFY(id != 0);

        const QList<QJsonObject> offers = requestsTo("getExchangeOffer");
        QCOMPARE(offers.size(), 1);
        QCOMPARE(offers[0]["fromCurrency"].toString(), QStringLiteral("BTC"));
        QCOMPARE(offers[0]["toCurrency"].toString(), QStringLiteral("ETH"));
        const QList<QJsonObject> sent = requestsTo("createExchangeTransaction");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0]["providedInfo"].toObject()["device_transaction_id"].toString().size(), 20); // the device's order id
        QCOMPARE(sent[0]["fromAmount"].toString(), QStringLiteral("150000"));
        QCOMPARE(sent[0]["toAddress"].toObject()["publicAddress"].toString(), kTo);

        QVERIFY(model->exchangeRequestList().isEmpty());
        const QHash<quint64, ExchangeRecord> created = model->createdExchangeList();
        QCOMPARE(created.size(), 1);
        QVERIFY(created.contains(id));
        QCOMPARE(created.value(id).fromType, KtInfo::WT_bitCoin);
        QCOMPARE(created.value(id).toType, KtInfo::WT_ethereum);
        QCOMPARE(created.value(id).amountFrom, KtAmount(150000));
        QCOMPARE(created.value(id).status, KtInfo::ETS_Waiting);

        // Its deposit broadcast, the order becomes an exchange record of the sender.
        model->completeCreatedExchange(id, "deposit-hash");
        QVERIFY(model->createdExchangeList().isEmpty());
        QCOMPARE(model->exchangeRecordList().size(), 1);
        QCOMPARE(model->exchangeRecordList().first().payinTxId, QStringLiteral("deposit-hash"));
        lib->exchangeRecords().remove(id);
    }

    // Refused on the device: the backend is not asked, the offer fails and is forgotten.
    void orderRefusedOnTheDevice()
    {
        QSignalSpy spy(model.get(), &KtTransactions::exchangeDetailsFilled);
        askOffer();
        QVERIFY(orderShown());
        QCOMPARE(emulator->run("refuse"), QStringLiteral("ok"));
        QVERIFY(spy.wait(30000));
        QCOMPARE(spy.at(0).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_WRONG_DATA);
        QCOMPARE(spy.at(0).at(10).toBool(), true);
        QVERIFY(model->exchangeRequestList().isEmpty());
        QVERIFY(requestsTo("createExchangeTransaction").isEmpty());
        QCOMPARE(requestsTo("getExchangeOffer").size(), 1);
    }

    // A deposit answer without the partner's signature: the library refuses it and the list
    // passes the refusal on, keeping no order.
    void unsignedDepositRefused()
    {
        ktest::depositReplyS reply;
        reply.providedSignature = "null";
        route("createExchangeTransaction", ktest::DepositReply(reply));
        QSignalSpy spy(model.get(), &KtTransactions::exchangeDetailsFilled);
        const int before = int(model->createdExchangeList().size());
        askOffer();
        QVERIFY(orderShown());
        QCOMPARE(emulator->run("confirm"), QStringLiteral("ok"));
        QVERIFY(spy.wait(30000));
        QCOMPARE(spy.at(0).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_INVALID_SIGNATURE);
        QCOMPARE(requestsTo("createExchangeTransaction").size(), 1);
        QVERIFY(model->exchangeRequestList().isEmpty());
        QCOMPARE(int(model->createdExchangeList().size()), before);
    }

    // The backend's exchange record of a deposit sent from the wallet (its currencies named by
    // their full types, which the library passes on as they come): the history row of the
    // deposit becomes the exchange's, whichever of the two answers comes first, and the payout
    // is kept as a record of the receiving wallet.
    void depositRowMarkedByTheBackendsRecord()
    {
        const QString deposit = QStringLiteral("ab00000000000000000000000000000000000000000000000000000000000002");
        const QString other = QStringLiteral("ab00000000000000000000000000000000000000000000000000000000000003");
        auto io = [](const QString &address, const char *amount) { return QJsonObject{{"address", address}, {"amount", amount}, {"type", 16}}; };
        auto tx = [](const QString &id, QJsonArray inputs, QJsonArray outputs) {
            return QJsonObject{{"id", id}, {"time", "1700000000"}, {"size", 225}, {"confirmations", 6}, {"inputs", inputs}, {"outputs", outputs}};
        };
        const QJsonArray history{tx(deposit, {io(kFrom, "70000")}, {io("bc1qdeposit", "60000"), io(kFrom, "9000")}),
                                 tx(other, {io(kFrom, "9000")}, {io("bc1qelse", "8000")})};
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/BTC/getTransactions\",\"reply\":{\"status\":200,\"body\":"
                      + ktest::quote(QString::fromUtf8(QJsonDocument(QJsonObject{{"errorCode", QJsonValue()}, {"responseBody", history}})
                                                           .toJson(QJsonDocument::Compact)))
                      + "}");
        const QJsonObject details{{"timestamp", 1700000100},
                                  {"status", int(KtInfo::ETS_Finished)},
                                  {"txType", 1},
                                  {"payinTxId", deposit},
                                  {"payoutTxId", "0xpayout"},
                                  {"exchangeTxString", "xtx-5"},
                                  {"exchangeId", "CHANGE01"},
                                  {"fromCurrency", fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_bitCoin))},
                                  {"toCurrency", fullTypeString(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethereum))},
                                  {"fromAmount", "60000"},
                                  {"toAmount", "123"},
                                  {"kycAddress", ""},
                                  {"fromAddress", QJsonObject{{"publicAddress", kFrom}}},
                                  {"toAddress", QJsonObject{{"publicAddress", kTo}}},
                                  {"refundAddress", QJsonObject{{"publicAddress", kBack}}}};
        const QJsonArray records{QJsonObject{{"txType", "Exchange"}, {"txDetails", details}}};
        route("getMetaTransactions", QJsonDocument(QJsonObject{{"errorCode", QJsonValue()}, {"responseBody", records}}).toJson(QJsonDocument::Compact).toStdString());

        txtest::Selection selection;
        selection.add({KtInfo::WT_bitCoin, kFrom, {}});
        model->selectWallets(&selection.proxy);
        QTRY_VERIFY_WITH_TIMEOUT(!model->refreshingTransactions(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 2, 10000);
        QCOMPARE(requestsTo("getMetaTransactions").size(), 1);

        QList<transactionRowS> rows = model->rowList();
        std::sort(rows.begin(), rows.end(), [](const transactionRowS &a, const transactionRowS &b) { return a.hash < b.hash; });
        QCOMPARE(rows.at(0).hash, deposit.toUpper()); // hashes are kept in upper case, the record's too
        QCOMPARE(rows.at(0).transactionType, KtInfo::TT_Exchange);
        QCOMPARE(rows.at(0).exchangeStatus, qint32(KtInfo::ETS_Finished));
        QCOMPARE(rows.at(1).transactionType, KtInfo::TT_Transfer);
        QCOMPARE(rows.at(1).exchangeIndex, -1);
        const ExchangeRecord payin = model->exchangeRecordList().at(rows.at(0).exchangeIndex);
        QCOMPARE(payin.walletType, KtInfo::WT_bitCoin);
        QCOMPARE(payin.toType, KtInfo::WT_ethereum);
        QCOMPARE(payin.amountTo, KtAmount(123));
        QStringList kept;
        for (const ExchangeRecord &r : model->exchangeRecordList())
            if (r.exchangeTxId == QLatin1String("xtx-5")) // the list's own order of the first test is there, too
                kept.append(QStringLiteral("%1 %2").arg(quint32(r.walletType), 0, 16).arg(r.txHash));
        kept.sort();
        QCOMPARE(kept, QStringList({"0 " + deposit.toUpper(), "1000000 0XPAYOUT"}));
        model->selectWallets(nullptr);
    }
};

QTEST_GUILESS_MAIN(KtTransactionsExchangeE2eTest)
#include "KtTransactionsExchange_e2e_test.moc"
