// The currency rows kept current by the real libtamberlib.so: the device emulator as the current
// device, the HTTPS fixture server as the maker's backend answering fee levels, stake pools and
// representatives, and the fee timer sped up.

#include "models/KtCurrencies.h"
#include "models/KtCurrencyDetails.h"

#include "CurrencyTesting.h"
#include "EmulatedDeviceSetup.h"
#include "TestDevices.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "bridge/SignedListTesting.h"
#include "fixtures/BackendCompletion.h"
#include "fixtures/HttpsFixture.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <mutex>
#include <vector>

namespace {

// The backend's host is read when the library loads, and the hidapi and libudev stand-ins must be
// loaded before it: the test starts itself again for each, in this order.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

using Type = KtInfo::WalletTypeE;

std::string pool(const std::string &id, const std::string &ticker, const std::string &stake)
{
    return R"({"currency":"ADA","details":{"id":")" + id + R"(","name":"Pool )" + id
        + R"(","description":"d","ticker":")" + ticker + R"(","hash":"ab12","fixedCost":"340000000","margin":3,)"
        + R"("pledge":"100000000000","retirement":{"announced":0,"effectiveFrom":0},"activeStake":")" + stake
        + R"(","saturationLevel":77}})";
}

std::string drep(const std::string &id, int active)
{
    return R"({"id":")" + id + R"(","hash":"0011","isScript":0,"active":)" + std::to_string(active)
        + R"(,"deposit":5,"amount":6,"paymentAddress":"addr1","givenName":"Rep","objectives":"o","motivations":"m",)"
        + R"("qualifications":"q","imageUrl":"i"})";
}

} // namespace

class KtCurrenciesUpdatesE2eTest : public QObject, ktest::EmulatedDeviceSetup {
    Q_OBJECT


    void answer(const std::string &path, const std::string &body)
    {
        server->Route("\"method\":\"POST\",\"path\":" + ktest::quote(QString::fromStdString("/api-live/rates/" + path))
            + ",\"reply\":{\"status\":200,\"body\":" + ktest::quote(QString::fromStdString(body)) + "}");
    }

    QStringList currenciesAskedAt(const QString &path) { return ktest::currenciesAskedAt(*server, path); }

    struct Program {
        explicit Program(KtLib *bridge, uchar id)
            : lib(bridge)
        {
            settingstest::setProgramNames();
            source.setId(id, QByteArray::fromHex("01020304"));
            source.select(id);
            settings = std::make_unique<KtSettings>(&source);
            model = std::make_unique<KtCurrencies>(lib, settings.get(), &devices);
            tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        bool select(uchar id)
        {
            devices.id = id;
            for (Type type : lib->SavedWalletTypes(id))
                devices.walletTypes.append(int(type));
            // The device list reads the signature names when the device arrives.
            devices.exchangeSignatures = lib->ExchangeSignatureTypes(id);
            QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
            if (lib->currentDevice() == id)
                model->onRefresh();
            else
                lib->setCurrentDevice(id);
            if (inserted.isEmpty() && !inserted.wait(10000))
                return false;
            testSubModels(*model, subTesters);
            return true;
        }
        KtLib *lib;
        ScriptedDeviceSource source;
        TestDevices devices;
        std::unique_ptr<KtSettings> settings;
        std::unique_ptr<KtCurrencies> model;
        std::unique_ptr<QAbstractItemModelTester> tester;
        std::vector<std::unique_ptr<QAbstractItemModelTester>> subTesters;
    };

    // Waits for the answers of the model's staking requests: every model hears the bridge's
    // answers, so one still out would reach the next test's model.
    static void settle(Program &p) { QTRY_VERIFY_WITH_TIMEOUT(!p.model->refreshingStakePools(), 20000); }

private slots:
    void initTestCase()
    {
        const QString started = startEmulator("a");
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QCOMPARE(emulator->run("savedtypes BitCoin1 Ethereum Cardano1"), QString("ok"));
        QCOMPARE(emulator->run("exchangesigs CHANGE01 URL_REF1"), QString("ok"));
        const QString ready = startLibrary("/dev/hidraw63");
        QVERIFY2(ready.isEmpty(), qPrintable(ready));
    }

    void cleanupTestCase() { stop(); }

    void init() { server->Clear(); }

    void feesFromTheBackend()
    {
        answer("feeRecommendation",
            ktest::Envelope(R"([{"tag":"BTC","fees":{"min":"2","avg":"10","max":"40"}},)"
                            R"({"tag":"ETH","fees":{"min":"1000","avg":"2000","max":"3000"}}])"));
        Program p(lib, device);
        QSignalSpy filled(p.model.get(), &KtCurrencies::minMaxFeesFilled);
        QVERIFY(p.select(device));
        QTRY_VERIFY_WITH_TIMEOUT(!filled.isEmpty(), 20000);
        QCOMPARE(filled[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(p.model->currencyObject(KtInfo::WT_bitCoin)->avgFee(), 10u);
        // Every row of Ethereum's network, the tokens too, shows the network's fees.
        const QList<int> rows = p.model->rowsOfParentType(KtInfo::WT_ethereum);
        QCOMPARE(rows.size(), 10);
        for (int row : rows)
            QCOMPARE(p.model->data(p.model->index(row, 0), KtCurrencies::MaxFeeRole).value<KtAmount>(), KtAmount(quint64(3000)));

        // The sped-up timer asks again for the shown networks.
        const int asked = int(currenciesAskedAt("/api-live/rates/feeRecommendation").size());
        p.model->setTimerScale(0.001); // five minutes in 300 ms
        QTRY_VERIFY_WITH_TIMEOUT(currenciesAskedAt("/api-live/rates/feeRecommendation").size() > asked, 20000);
        p.model->setTimerScale(1);
        settle(p);
    }

    // Each network keeps the status of the last fee answer that asked for it: the backend's server
    // error fails Bitcoin and Ethereum (and Ethereum's tokens), not Cardano, which the good answer
    // before had left without levels; the next good answer ends the failure.
    void feeStatusPerNetwork()
    {
        const std::string levels
            = ktest::Envelope(R"([{"tag":"BTC","fees":{"min":"2","avg":"10","max":"40"}},)"
                              R"({"tag":"ETH","fees":{"min":"1000","avg":"2000","max":"3000"}}])");
        answer("feeRecommendation", levels);
        Program p(lib, device);
        QSignalSpy filled(p.model.get(), &KtCurrencies::minMaxFeesFilled);
        QVERIFY(p.select(device));
        QTRY_VERIFY_WITH_TIMEOUT(!filled.isEmpty(), 20000);
        QCOMPARE(filled[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        const Type token
            = Type(p.model
                       ->data(p.model->index(p.model->rowsOfParentType(KtInfo::WT_ethereum).last(), 0),
                           KtCurrencies::TypeRole)
                       .toUInt());
        QVERIFY(token != KtInfo::WT_ethereum);
        for (Type t : { KtInfo::WT_bitCoin, KtInfo::WT_ethereum, token, KtInfo::WT_cardano })
            QVERIFY(!p.model->feeFetchFailed(t));

        // The timer's next answer of that outcome (one asked before may still come first).
        auto nextAnswer = [&](bool good) {
            filled.clear();
            p.model->setTimerScale(0.001); // five minutes in 300 ms
            QVariantList found;
            (void)QTest::qWaitFor(
                [&] {
                    for (const QVariantList& args : std::as_const(filled)) {
                        if ((args[0].value<KtInfo::ErrorCodeE>() == KtInfo::EC_NO_ERROR) == good) {
                            found = args;
                            return true;
                        }
                    }
                    return false;
                },
                20000);
            p.model->setTimerScale(1);
            return found;
        };
        server->Route(
            R"("method":"POST","path":"/api-live/rates/feeRecommendation","reply":{"status":500,"body":"no"})");
        const QVariantList failure = nextAnswer(false);
        QVERIFY(!failure.isEmpty());
        QVERIFY(p.model->feeFetchFailed(KtInfo::WT_bitCoin));
        QVERIFY(p.model->feeFetchFailed(KtInfo::WT_ethereum));
        QVERIFY(p.model->feeFetchFailed(token));
        QVERIFY(!p.model->feeFetchFailed(KtInfo::WT_cardano));
        const QVariantList named = failure[1].toList();
        QVERIFY(named.contains(QVariant::fromValue(KtInfo::WT_bitCoin)));
        QVERIFY(named.contains(QVariant::fromValue(KtInfo::WT_ethereum)));
        QVERIFY(!named.contains(QVariant::fromValue(KtInfo::WT_cardano)));
        // The levels of the good answer stay; only the status is the failed one's.
        QCOMPARE(p.model->currencyObject(KtInfo::WT_bitCoin)->avgFee(), 10u);

        answer("feeRecommendation", levels);
        QVERIFY(!nextAnswer(true).isEmpty());
        for (Type t : { KtInfo::WT_bitCoin, KtInfo::WT_ethereum, token, KtInfo::WT_cardano })
            QVERIFY(!p.model->feeFetchFailed(t));
        settle(p);
    }

    void stakePoolsAndRepresentatives()
    {
        answer("StakePoolInfo",
            ktest::Envelope("[" + pool("pool1", "AAA", "10") + "," + pool("pool2", "BBB", "20") + ","
                + pool("pool3", "CCC", "30") + "]"));
        answer("DrepInfo", ktest::Envelope(R"([{"currency":"ADA","details":[)" + drep("drep1", 1) + "," + drep("drep2", 0) + "]}]"));
        Program p(lib, device);
        QSignalSpy refreshing(p.model.get(), &KtCurrencies::refreshingStakePoolsChanged);
        QSignalSpy filled(p.model.get(), &KtCurrencies::stakePoolsFilled);
        QVERIFY(p.select(device));
        QVERIFY(p.model->refreshingStakePools());
        QTRY_VERIFY_WITH_TIMEOUT(!p.model->refreshingStakePools(), 20000);
        QCOMPARE(refreshing.size(), 2);
        QCOMPARE(filled.size(), 1);
        QCOMPARE(filled[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        KtCurrencyDetails *ada = p.model->currencyObject(KtInfo::WT_cardano);
        KtStakePools *pools = ada->stakePoolData();
        QCOMPARE(pools->rowCount(), 3);
        QVERIFY(!pools->isEmpty());
        QCOMPARE(pools->data(pools->index(1, 0), KtStakePools::TickerRole).toString(), QString("BBB"));
        KtDelegatedReps *reps = ada->delegatedRepData();
        QCOMPARE(reps->rowCount(), 2);
        QCOMPARE(reps->data(reps->index(1, 0), KtDelegatedReps::ActiveRole).toBool(), false);
        QCOMPARE(currenciesAskedAt("/api-live/rates/StakePoolInfo"), QStringList({"ADA"}));
    }

    void offersOfPartnersTheDeviceAccepts()
    {
        Program p(lib, device);
        QVERIFY(p.select(device));
        const KtInfo::walletTypeWithAddressS eth(KtInfo::WT_ethereum, QString(), QString());
        const KtInfo::walletTypeWithAddressS btc(KtInfo::WT_bitCoin, QString(), QString());
        QList<KtInfo::fullExchangeDetailsS> details;
        const QStringList partners{"CHANGE01", "CHGNOW01", "CHGHER01", "URL_REF1"};
        for (int kind = 0; kind < 4; ++kind) {
            KtInfo::fullExchangeDetailsS d;
            d.from = eth;
            d.to = btc;
            d.toAmount = uint256_t(quint64(kind + 1));
            d.exchangeID = partners[kind];
            d.offerType = KtInfo::EOT_Floating;
            d.sigType = kind;
            details.append(d);
        }
        p.model->onExchangeDetailsFilled(KtInfo::EC_NO_ERROR, {eth}, {btc}, KtAmount(), QString(), false, details);
        KtExchangeData *offers = p.model->currencyObject(KtInfo::WT_ethereum)->exchangeData();
        QStringList kept;
        for (int row = 0; row < offers->rowCount(); ++row)
            kept.append(offers->data(offers->index(row, 0), KtExchangeData::ExchangeIdRole).toString());
        // The emulated device accepts the signatures of two partners only.
        QCOMPARE(kept, QStringList({"CHANGE01", "URL_REF1"}));
        QVERIFY(offers->canExchange());
        settle(p);
    }

    void stakePoolFailureReachesQml()
    {
        server->Route(R"("method":"POST","path":"/api-live/rates/StakePoolInfo","reply":{"status":500,"body":"no"})");
        server->Route(R"("method":"POST","path":"/api-live/rates/DrepInfo","reply":{"status":500,"body":"no"})");
        Program p(lib, device);
        QSignalSpy filled(p.model.get(), &KtCurrencies::stakePoolsFilled);
        QVERIFY(p.select(device));
        QTRY_VERIFY_WITH_TIMEOUT(!filled.isEmpty(), 20000);
        QVERIFY(filled[0][0].value<KtInfo::ErrorCodeE>() != KtInfo::EC_NO_ERROR);
        QCOMPARE(p.model->currencyObject(KtInfo::WT_cardano)->stakePoolData()->rowCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!p.model->refreshingStakePools(), 20000);
    }
};

QTEST_GUILESS_MAIN(KtCurrenciesUpdatesE2eTest)
#include "KtCurrenciesUpdates_e2e_test.moc"
