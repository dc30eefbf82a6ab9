// The wallet list against the real libtamberlib.so: a device emulator (kettara_emulatord, set up
// through its control socket) holding Bitcoin, Ethereum, custom-EVM, Cardano, Stellar, EOS and
// Solana wallets as the current device, the real currency list, the HTTPS fixture server as the
// maker's backend and Stellar's explorer, two ganache nodes as the nodes of two user networks, and
// the settings in a folder of the test's own. The item-model tester watches the list. Every request
// stays on this machine.

#include "models/KtWallets.h"

#include "models/KtCurrencies.h"

#include "EmulatedDeviceSetup.h"
#include "TestDevices.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "emulator/FlaggedKey.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"
#include "models/CurrencyInfo.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"
#include "support/ProgramTesting.h"
#include "types/ByteEncoders.h"
#include "types/KtValue.h"
#include "types/Multipliers.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

using Type = KtInfo::WalletTypeE;
constexpr Type kNetA = Type(0x1021000);
constexpr Type kNetB = Type(0x1022000);

balanceReply simpleReply(std::uint64_t full, std::uint64_t available, std::uint64_t word2 = 0)
{
    balanceReply reply{};
    const std::uint64_t words[3] = {full, available, word2};
    std::memcpy(reply.raw, words, sizeof words);
    return reply;
}

balanceReply bigReply(std::uint64_t full, std::uint64_t available)
{
    balanceReply reply{};
    std::uint64_t words[8] = {full, 0, 0, 0, available, 0, 0, 0};
    std::memcpy(reply.raw, words, sizeof words);
    return reply;
}

KtAmount amountOf(const QVariant &v)
{
    return v.value<KtAmount>();
}

// The mint of the enabled SPL token: 32 random bytes (the test's seed repeats them).
const QString &tokenMint()
{
    static const QString mint = [] {
        std::vector<uint8_t> bytes(32);
        for (uint8_t &b : bytes)
            b = uint8_t(ktest::rng()());
        return QString::fromStdString(encodeBase58(bytes));
    }();
    return mint;
}

// The address types of a row, by type.
QMap<int, QString> addressesOf(const QVariant &all)
{
    QMap<int, QString> map;
    for (const QVariant &entry : all.toList())
        map.insert(entry.toMap().value("type").toInt(), entry.toMap().value("address").toString());
    return map;
}

} // namespace

class KtWalletsE2eTest : public QObject, ktest::EmulatedDeviceSetup {
    Q_OBJECT

    QString btc, eth, custom, ada, xlm, eosA, eosB, hiddenEth, sol;
    // The nodes of the user networks A and B.
    std::unique_ptr<ktest::GanacheNode> nodeA, nodeB;

    struct Program {
        explicit Program(KtLib *bridge)
            : lib(bridge)
        {
            settingstest::setProgramNames();
            source.setId(7, QByteArray::fromHex("01020304"));
            settings = std::make_unique<KtSettings>(&source);
            currencies = std::make_unique<KtCurrencies>(lib, settings.get(), &devices);
            wallets = std::make_unique<KtWallets>(lib, nullptr, currencies.get(), nullptr, settings.get());
            // The failed balances' own retries are due only when a test moves this clock on.
            wallets->setRetryClock([now = retryNow] { return *now; });
            currencies->setWallets(wallets.get());
            tester = std::make_unique<QAbstractItemModelTester>(wallets.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        // The currency rows of the device's types, one ERC-20 token, one SPL token and two user
        // networks enabled, the disabled types switched off.
        void prepareCurrencies(uchar id, const QList<Type> &disabled)
        {
            {
                std::lock_guard l(devices.lock);
                devices.id = id;
                devices.walletTypes.clear();
                for (Type type : lib->SavedWalletTypes(id))
                    devices.walletTypes.append(int(type));
                devices.walletTypes << int(kNetA) << int(kNetB);
                for (Type key : {KtInfo::WT_bitCoin, KtInfo::WT_ethereum, KtInfo::WT_cardano, Type(7), KtInfo::WT_eos, KtInfo::WT_solana}) {
                    if (!uncached.contains(key))
                        devices.cache.insert(key, lib->WalletAddressTypes(id, key));
                }
                devices.cache.insert(kNetA, lib->WalletAddressTypes(id, KtInfo::WT_ethereum));
                devices.cache.insert(kNetB, lib->WalletAddressTypes(id, KtInfo::WT_ethereum));
            }
            const CurrencyInfoTable table = currencies->currencyInfo();
            for (auto it = table.cbegin(); it != table.cend(); ++it) {
                if (parentType(quint32(it.key())) == KtInfo::WT_ethereum && it.key() != KtInfo::WT_ethereum && token == KtInfo::WT_err_walletType)
                    token = it.key();
            }
            currencyInfoS info;
            QVERIFY(currencies->currencyRecord(token, &info));
            info.isEnabled = true;
            info.newEnabled = true;
            currencies->storeCurrencyRecord(token, info);
            splToken = allocateTokenType(table, KtInfo::WT_solana, KtInfo::CCT_Spl);
            currencyInfoS spl;
            spl.name = "Test token";
            spl.shortName = "TTK";
            spl.currencyAddress = tokenMint();
            spl.customType = KtInfo::CCT_Spl;
            spl.group = KtInfo::WG_Token;
            spl.isEnabled = true;
            spl.newEnabled = true;
            currencies->storeCurrencyRecord(splToken, spl);
            for (Type type : disabled) {
                currencyInfoS off;
                QVERIFY(currencies->currencyRecord(type, &off));
                off.isEnabled = false;
                off.newEnabled = false;
                currencies->storeCurrencyRecord(type, off);
            }
            currencyInfoS eth;
            QVERIFY(currencies->currencyRecord(KtInfo::WT_ethereum, &eth));
            for (Type net : {kNetA, kNetB}) {
                currencyInfoS n = eth;
                n.name = net == kNetA ? "Net A" : "Net B";
                n.shortName = net == kNetA ? "NA" : "NB";
                n.networkId = net == kNetA ? "net-a" : "net-b";
                n.isEnabled = true;
                n.group = KtInfo::WG_CustomNetwork;
                currencies->storeCurrencyRecord(net, n);
            }
        }
        // The device becomes current and its wallets are loaded, the currencies of the disabled
        // types switched off.
        bool select(uchar id, const QList<Type> &disabled = {})
        {
            source.setId(id, QByteArray::fromHex("01020304"));
            source.select(id);
            prepareCurrencies(id, disabled);
            if (lib->currentDevice() != id) {
                lib->setCurrentDevice(id);
                QTest::qWait(50);
            }
            currencies->onRefresh();
            return load();
        }
        bool load()
        {
            QSignalSpy added(wallets.get(), &KtWallets::walletsAdded);
            wallets->refresh();
            return added.wait(20000) && !wallets->fetchingWallets();
        }
        int rowOf(Type type, const QString &address) const { return wallets->findAddress(type, address); }
        QVariant value(int row, int role) const { return wallets->data(wallets->index(row, 0), role); }

        KtLib *lib;
        ScriptedDeviceSource source;
        TestDevices devices;
        Type token = KtInfo::WT_err_walletType;
        Type splToken = KtInfo::WT_err_walletType;
        // The networks whose address types the device list does not know when the device is selected.
        QList<Type> uncached;
        std::unique_ptr<KtSettings> settings;
        std::unique_ptr<KtCurrencies> currencies;
        std::unique_ptr<KtWallets> wallets;
        std::unique_ptr<QAbstractItemModelTester> tester;
        std::shared_ptr<qint64> retryNow = std::make_shared<qint64>(0);
    };

    // The backend answers Bitcoin's balances with these entries from now on.
    void routeBitcoinBalances(const QJsonArray &entries)
    {
        const QJsonObject envelope{{"errorCode", QJsonValue::Null}, {"responseBody", entries}};
        const QJsonObject route{{"method", "POST"}, {"path", "/api-live/blockChain/BTC/getBalances"},
            {"reply", QJsonObject{{"status", 200}, {"body", QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact))}}}};
        const QByteArray routeText = QJsonDocument(route).toJson(QJsonDocument::Compact);
        server->Route(routeText.mid(1, routeText.size() - 2).toStdString());
    }

    // The paths of the requests the fixture received, in order.
    QStringList requestPaths()
    {
        QStringList paths;
        const rapidjson::Document log = server->Log();
        for (const auto &entry : log.GetArray()) {
            if (entry.HasMember("url"))
                paths.append(QString::fromUtf8(entry["url"].GetString()));
        }
        return paths;
    }

private slots:
    void initTestCase()
    {
        // The stand-ins are loaded; node (ganache, the reference scripts) must not get them.
        qunsetenv("LD_PRELOAD");
        const QString started = startEmulator("a");
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QCOMPARE(emulator->run("savedtypes"), QString("ok"));
        btc = emulator->run("addwallet BitCoin1 6 savings");
        eth = emulator->run("addwallet Ethereum 6");
        hiddenEth = emulator->run("addwallet Ethereum 7 old");
        custom = emulator->run("addwallet EthCusto 6");
        ada = emulator->run("addwallet Cardano1 2");
        xlm = emulator->run("addwallet Stellar1 6");
        eosA = emulator->run("addwallet Eos____1 6 - {\"account\":\"alicealice11\"}");
        eosB = emulator->run("addwallet Eos____1 6 - {\"account\":\"bobbobbobbob\"}");
        sol = emulator->run("addwallet Solana_1 6");
        for (const QString &a : {btc, eth, hiddenEth, custom, ada, xlm, eosA, eosB, sol})
            QVERIFY2(!a.startsWith("error") && !a.isEmpty(), qPrintable(a));
        QCOMPARE(emulator->run("addresstypes Cardano1 AdaByron AdaShell"), QString("ok"));
        QCOMPARE(emulator->run("addresstypes Solana_1 Solana__ SolanaTo"), QString("ok"));
        const QString ready = startLibrary("/dev/hidraw61");
        QVERIFY2(ready.isEmpty(), qPrintable(ready));

        // Stellar's explorer is the fixture; the user networks A and B are the nodes A and B.
        QCOMPARE(lib->SetWebServiceInfo(Type(7), KtInfo::WS_stellarHorizon,
                     {QString::fromStdString(server->Url("good", "/horizon", "127.0.0.1"))}, {}),
            KtInfo::EC_NO_ERROR);
        try {
            nodeA = std::make_unique<ktest::GanacheNode>(4242);
            nodeB = std::make_unique<ktest::GanacheNode>(4343);
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        for (const auto &[node, expected, ticker] : {std::tuple(nodeA.get(), kNetA, "NA"), std::tuple(nodeB.get(), kNetB, "NB")}) {
            Type added = KtInfo::WT_err_walletType;
            QCOMPARE(lib->AddProvider(KtInfo::WT_ethereum, ticker, node->ChainId(), "Local node", "", "", "",
                         QString::fromStdString(node->Url()), &added),
                KtInfo::EC_NO_ERROR);
            QCOMPARE(added, expected);
        }
    }

    void cleanupTestCase()
    {
        stop();
        nodeA.reset();
        nodeB.reset();
    }

    void init()
    {
        server->Clear();
        // A test that failed half-way leaves the device as it found it.
        emulator->run("auto -1");
        emulator->run("ask 07 off");
    }

    void balancesFromTheBackendAndRetries()
    {
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/BTC/getBalances\",\"reply\":{\"status\":503,\"body\":\"busy\"}");
        Program p(lib);
        QVERIFY(p.select(device));
        const int b = p.rowOf(KtInfo::WT_bitCoin, btc);
        const QStringList forms = p.value(b, KtWallets::AddressListRole).toStringList();
        // The load asked for every wallet's balance; every request to the fixture failed (503, or
        // no route), the user networks' nodes answered.
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        // A node's answer that failed for the moment (on a loaded machine) is asked again on its
        // own retry, the retry clock moved on, until both nodes' balances are in: what stays queued
        // then is what the fixture fails every time.
        const auto nodesAnswered = [&] {
            int answered = 0;
            for (int row = 0; row < p.wallets->rowCount(); ++row) {
                const Type type = Type(p.value(row, KtWallets::WalletTypeRole).toUInt());
                if (type != kNetA && type != kNetB)
                    continue;
                if (amountOf(p.value(row, KtWallets::FullAmountRole)).state != KtAmount::Valid)
                    return false;
                ++answered;
            }
            return answered >= 2;
        };
        for (int round = 0; round < 5 && !nodesAnswered(); ++round) {
            *p.retryNow += 60000;
            p.wallets->onBalanceRetryTimeout();
            QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        }
        QVERIFY(nodesAnswered());
        const int queued = p.wallets->pendingRetries();
        QVERIFY(queued >= 1);
        // The same failure again is not queued twice.
        p.wallets->updateBalance(KtInfo::WT_bitCoin, {btc});
        QVERIFY(p.wallets->refreshingBalance());
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        QCOMPARE(p.wallets->pendingRetries(), queued);
        QVERIFY(amountOf(p.value(b, KtWallets::FullAmountRole)).isEmpty());

        // The first tick drains without a network report; the next needs a working one.
        p.wallets->onRecheckPendingTimeout();
        QCOMPARE(p.wallets->pendingRetries(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        QCOMPARE(p.wallets->pendingRetries(), queued);
        p.wallets->onNetworkStatus(KtInfo::NS_Failed, KtInfo::EC_SERVICE_NOT_AVAILABLE, {});
        p.wallets->onRecheckPendingTimeout();
        QCOMPARE(p.wallets->pendingRetries(), queued);
        QVERIFY(!p.wallets->refreshingBalance());

        routeBitcoinBalances({QJsonObject{{"address", forms[0]}, {"totalBalance", "100"}, {"availableBalance", "100"}},
            QJsonObject{{"address", forms[2]}, {"totalBalance", "50"}, {"availableBalance", "40"}}});
        p.wallets->onNetworkStatus(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, {});
        p.wallets->onRecheckPendingTimeout();
        QTRY_COMPARE_WITH_TIMEOUT(amountOf(p.value(b, KtWallets::FullAmountRole)), KtAmount(std::uint64_t(150)), 120000);
        QCOMPARE(amountOf(p.value(b, KtWallets::AvailableAmountRole)), KtAmount(std::uint64_t(140)));
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        // The others failed again and wait once more; Bitcoin's does not.
        QCOMPARE(p.wallets->pendingRetries(), queued - 1);
    }

    // The bridge answers every model's staking requests to all of them: an answer this model did not
    // ask for leaves its count alone (an extra lowering made it -1, "refreshing" for good).
    void anotherModelsStakingAnswerLeavesTheCountAlone()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        emit lib->walletStakingInfoFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_cardano, {});
        QVERIFY(!p.wallets->refreshingBalance());
        // Its own request still counts until its answer.
        p.wallets->updateBalance(KtInfo::WT_cardano, {ada});
        QVERIFY(p.wallets->refreshingBalance());
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
    }

    // A failed balance is asked again on its own pause (2 s, then 3 s, ...), whatever the network
    // reports; the request count comes back to none; the answer after the outage is shown.
    void aFailedBalanceIsAskedAgainOnItsOwnPause()
    {
        const std::string failing
            = "\"method\":\"POST\",\"path\":\"/api-live/blockChain/BTC/getBalances\",\"reply\":{\"status\":503,\"body\":\"busy\"}";
        server->Route(failing);
        Program p(lib);
        QVERIFY(p.select(device));
        p.wallets->onNetworkStatus(KtInfo::NS_Failed, KtInfo::EC_SERVICE_NOT_AVAILABLE, {});
        const int b = p.rowOf(KtInfo::WT_bitCoin, btc);
        const QStringList forms = p.value(b, KtWallets::AddressListRole).toStringList();
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        const int queued = p.wallets->pendingRetries();
        QVERIFY(queued >= 1);
        const auto bitcoinAsked = [this] { return int(requestPaths().count("/api-live/blockChain/BTC/getBalances")); };
        const int first = bitcoinAsked();
        QVERIFY(first >= 1);

        // Not yet due: nothing is asked.
        *p.retryNow = 1999;
        p.wallets->onBalanceRetryTimeout();
        QCOMPARE(p.wallets->pendingRetries(), queued);
        QVERIFY(!p.wallets->refreshingBalance());
        // Due after 2 s: every failed one is asked again, and fails again.
        *p.retryNow = 2000;
        p.wallets->onBalanceRetryTimeout();
        QCOMPARE(p.wallets->pendingRetries(), 0);
        QVERIFY(p.wallets->refreshingBalance());
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        QCOMPARE(p.wallets->pendingRetries(), queued);
        QCOMPARE(bitcoinAsked(), first + 1);
        // The next pause is 3 s from the failure, on the clock as it stood then.
        *p.retryNow = 4999;
        p.wallets->onBalanceRetryTimeout();
        QCOMPARE(p.wallets->pendingRetries(), queued);

        routeBitcoinBalances({QJsonObject{{"address", forms[0]}, {"totalBalance", "70"}, {"availableBalance", "60"}}});
        *p.retryNow = 5000;
        p.wallets->onBalanceRetryTimeout();
        QTRY_COMPARE_WITH_TIMEOUT(amountOf(p.value(b, KtWallets::FullAmountRole)), KtAmount(std::uint64_t(70)), 120000);
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        QCOMPARE(bitcoinAsked(), first + 2);
        // The others failed once more and wait; Bitcoin's answered and does not.
        QCOMPARE(p.wallets->pendingRetries(), queued - 1);

        // Bitcoin's pause starts again from 2 s after its success.
        server->Route(failing);
        p.wallets->updateBalance(KtInfo::WT_bitCoin, {btc});
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        QCOMPARE(p.wallets->pendingRetries(), queued);
        *p.retryNow = 6999;
        p.wallets->onBalanceRetryTimeout();
        QCOMPARE(p.wallets->pendingRetries(), queued);
        *p.retryNow = 7000;
        const int before = bitcoinAsked();
        p.wallets->onBalanceRetryTimeout();
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        QCOMPARE(bitcoinAsked(), before + 1);
    }

    void loadsRowsAndDisplayNames()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        QCOMPARE(p.wallets->walletsStatus(), KtInfo::EC_NO_ERROR);

        // Bitcoin: the three converted addresses, the display form chosen by the setting.
        const int b = p.rowOf(KtInfo::WT_bitCoin, btc);
        QVERIFY(b >= 0);
        const QVariantList all = p.value(b, KtWallets::AllAddressesRole).toList();
        QCOMPARE(all.size(), 3);
        QStringList forms;
        QList<int> types;
        for (const QVariant &entry : all) {
            forms.append(entry.toMap().value("address").toString());
            types.append(entry.toMap().value("type").toInt());
        }
        QCOMPARE(types, QList<int>({2, 3, 4}));
        QCOMPARE(p.value(b, KtWallets::UserDataRole).toString(), QString("savings"));
        QCOMPARE(p.value(b, KtWallets::DisplayNameRole).toString(), btc);
        for (int form = 0; form < 3; ++form)
            QCOMPARE(p.rowOf(KtInfo::WT_bitCoin, forms[form].toUpper()), b);
        // bitcoinjs-lib builds the legacy and segwit forms of the same key hash.
        std::vector<uint8_t> decoded;
        QVERIFY(decodeBase58(btc.toStdString(), decoded));
        QCOMPARE(decoded.size(), size_t(25));
        const QString hash = QByteArray(reinterpret_cast<const char *>(decoded.data()) + 1, 20).toHex();
        const std::optional<QStringList> oracle =
            ktest::runOracle("bitcoin_family.js", {"addr btc p2pkh " + hash, "addr btc p2wpkh " + hash});
        QVERIFY(oracle);
        QCOMPARE(*oracle, QStringList({forms[0], forms[2]}));
        QVERIFY(forms[1].startsWith('3'));

        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(p.settings->writeSetting("programSettings.bitcoinDisplayAddressType", 4));
        QCOMPARE(p.value(b, KtWallets::DisplayNameRole).toString(), forms[2]);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(2).value<QList<int>>(), QList<int>({KtWallets::DisplayNameRole}));
        QVERIFY(p.settings->writeSetting("programSettings.bitcoinDisplayAddressType", 7));
        QCOMPARE(p.value(b, KtWallets::DisplayNameRole).toString(), btc);
        p.settings->writeSetting("programSettings.bitcoinDisplayAddressType", 2);

        // Ethereum and the enabled token share the address; the hidden wallet shows hidden.
        const int e = p.rowOf(KtInfo::WT_ethereum, eth);
        const int t = p.rowOf(p.token, eth);
        QVERIFY(e >= 0 && t >= 0 && e != t);
        QCOMPARE(p.value(t, KtWallets::PublicAddressRole).toString(), eth);
        QCOMPARE(p.value(p.rowOf(KtInfo::WT_ethereum, hiddenEth), KtWallets::HiddenRole).toBool(), true);
        QCOMPARE(p.value(e, KtWallets::ExtraBalancesRole).toMap().value("nftItemsCount").toInt(), 0);

        // One custom-EVM wallet under both user networks.
        const int a = p.rowOf(kNetA, custom);
        const int n = p.rowOf(kNetB, custom);
        QVERIFY(a >= 0 && n >= 0 && a != n);
        QCOMPARE(p.value(a, KtWallets::PublicAddressRole), p.value(n, KtWallets::PublicAddressRole));

        // Cardano: the Shelley form shown, the stake address stored, both as cardano.js builds them.
        const int c = p.rowOf(KtInfo::WT_cardano, ada);
        QVERIFY(c >= 0);
        const QString shown = p.value(c, KtWallets::DisplayNameRole).toString();
        const QString stake = p.value(c, KtWallets::ExtraBalancesRole).toMap().value("registeredID").toString();
        QVERIFY2(shown.startsWith("addr"), qPrintable(shown));
        QVERIFY2(stake.startsWith("stake"), qPrintable(stake));
        const QString key = QByteArray::fromBase64(ada.toLatin1()).toHex();
        QCOMPARE(key.size(), 192);
        const std::optional<QStringList> cardano = ktest::runOracle("cardano.js", {"addr " + key + " 1"});
        QVERIFY(cardano && cardano->size() == 1);
        const QStringList reference = cardano->first().split(' ');
        QCOMPARE(shown, reference.at(0));
        QCOMPARE(stake, reference.at(2));
        QCOMPARE(p.rowOf(KtInfo::WT_cardano, shown), c);
        QCOMPARE(p.value(c, KtWallets::BackedUpRole).toBool(), false);
        QCOMPARE(p.wallets->allBackedUp(), false);

        // EOS: the account is shown and sent; the row waits for verification.
        const int o = p.rowOf(KtInfo::WT_eos, "alicealice11");
        QVERIFY(o >= 0);
        QCOMPARE(p.value(o, KtWallets::DisplayNameRole).toString(), QString("alicealice11"));
        QCOMPARE(p.value(o, KtWallets::QueryAddressesRole).toStringList(), QStringList({"alicealice11"}));
        QCOMPARE(p.value(o, KtWallets::ValidRole).toBool(), false);
        QCOMPARE(p.wallets->roleForName("passId"), 279);
        QCOMPARE(p.wallets->roleNames().contains(273), false);
    }

    void aSecondBatchAddsOnlyNewRows()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const int m = p.wallets->rowCount();
        QSignalSpy inserted(p.wallets.get(), &QAbstractItemModel::rowsInserted);
        KtWallets::walletInfo known = *p.wallets->walletAt(p.rowOf(KtInfo::WT_bitCoin, btc));
        KtWallets::walletInfo fresh = known;
        fresh.publicAddress = "1BoatSLRHtKNngkdXEeobR76b53LETtpyT";
        fresh.addresses = {{2, fresh.publicAddress}};
        p.wallets->onWalletInfoToAdd({}, {}, {{KtInfo::WT_bitCoin, {known, fresh, fresh}}});
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted[0].at(1).toInt(), m);
        QCOMPARE(inserted[0].at(2).toInt(), m);
        QCOMPARE(p.wallets->rowCount(), m + 1);
        p.wallets->onWalletInfoToAdd({}, {}, {{KtInfo::WT_bitCoin, {fresh}}});
        QCOMPARE(p.wallets->rowCount(), m + 1);
        // A second full load of the same device adds nothing twice either.
        QVERIFY(p.load());
        QCOMPARE(p.wallets->rowCount(), m);
    }

    void aFailingReadSetsTheStatusOnce()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        QSignalSpy status(p.wallets.get(), &KtWallets::walletsStatusChanged);
        QCOMPARE(emulator->run("ask 07 on"), QString("ok"));
        QCOMPARE(emulator->run("auto 1 6581"), QString("ok"));
        QVERIFY(p.load());
        QCOMPARE(p.wallets->walletsStatus(), KtInfo::EC_MEMORY_FAILURE);
        QCOMPARE(status.count(), 1);
        QVERIFY(p.load());
        QCOMPARE(status.count(), 1);
        QCOMPARE(p.wallets->rowCount(), 0);
        QCOMPARE(emulator->run("auto -1"), QString("ok"));
        QCOMPARE(emulator->run("ask 07 off"), QString("ok"));
        QVERIFY(p.load());
        QCOMPARE(p.wallets->walletsStatus(), KtInfo::EC_NO_ERROR);
        QCOMPARE(status.count(), 2);
    }

    void aLoadBeforeAClearAddsNothing()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        QCOMPARE(emulator->run("ask 07 on"), QString("ok"));
        QSignalSpy fetching(p.wallets.get(), &KtWallets::fetchingWalletsChanged);
        p.wallets->refresh();
        QCOMPARE(emulator->run("wait 1 10000"), QString("ok"));
        QVERIFY(p.wallets->fetchingWallets());
        // The device stops being current while its wallets are being read.
        p.wallets->clear();
        QCOMPARE(emulator->run("confirm"), QString("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->fetchingWallets(), 10000);
        QTest::qWait(100);
        QCOMPARE(p.wallets->rowCount(), 0);
        QCOMPARE(fetching.count(), 2);
        QCOMPARE(emulator->run("ask 07 off"), QString("ok"));
    }

    // A "no device" announced after the device became current again leaves its wallets in place;
    // announced while it is current, it clears them.
    void aReplacedAnnouncementKeepsTheRows()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const int rows = p.wallets->rowCount();
        QVERIFY(rows > 0);
        emit lib->currentDeviceChanged(0xFF);
        QCOMPARE(p.wallets->rowCount(), rows);
        lib->setCurrentDevice(0xFF);
        QTRY_COMPARE_WITH_TIMEOUT(p.wallets->rowCount(), 0, 20000);
    }

    void theModelMayGoWhileALoadIsHeld()
    {
        auto p = std::make_unique<Program>(lib);
        QVERIFY(p->select(device));
        QCOMPARE(emulator->run("ask 07 on"), QString("ok"));
        p->wallets->refresh();
        QCOMPARE(emulator->run("wait 1 10000"), QString("ok"));
        p.reset();
        QCOMPARE(emulator->run("confirm"), QString("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(lib->runningWorkerCount(), 0, 60000);
        QTest::qWait(100);
        QCOMPARE(emulator->run("ask 07 off"), QString("ok"));
    }

    // Every answer of the bridge reports the network's state on the library's network thread.
    // Models are made and destroyed one after the other on this thread while failed DRep answers
    // (held back by the fixture, then refused) arrive there: none reaches a model that has gone
    // (AddressSanitizer ends the run at the first that does), and every answer still comes.
    void theModelMayGoWhileNetworkReportsArrive()
    {
        server->Route(R"("method":"POST","path":"/api-live/rates/DrepInfo",)"
                      R"("reply":{"status":500,"body":"busy","fault":"delay","delayMs":200})");
        QueuedSignalSpy answered(lib, &KtLib::dRepInfoFilled);
        constexpr int kRequests = 300;
        for (int i = 0; i < kRequests; ++i)
            lib->DrepInfo(KtInfo::WT_cardano, QString());
        int made = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        while (answered.count() < kRequests && elapsed.elapsed() < 180000) {
            auto model = std::make_unique<KtWallets>(lib, nullptr, nullptr, nullptr, nullptr);
            QCoreApplication::processEvents();
            model.reset();
            ++made;
        }
        QCOMPARE(answered.count(), kRequests);
        // Refused by the server: each answer reported the network as failed.
        for (const QVariantList& answer : std::as_const(answered)) {
            const auto status = answer[0].value<KtInfo::ErrorCodeE>();
            QVERIFY2(status == KtInfo::EC_SERVICE_NOT_AVAILABLE || status == KtInfo::EC_WRONG_CHECKSUM,
                qPrintable(QString::number(status, 16)));
        }
        qInfo("%d models made while the answers came", made);
    }

    void balanceAnswersBecomeAmounts()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const int b = p.rowOf(KtInfo::WT_bitCoin, btc);
        const QStringList forms = p.value(b, KtWallets::AddressListRole).toStringList();
        const KtAmount before = amountOf(p.value(b, KtWallets::FullAmountRole));

        // Bitcoin: two addresses of one wallet, 100 and 50.
        QHash<QString, balanceReply> replies{{forms[0].toLower(), simpleReply(100, 90)}, {forms[2].toLower(), simpleReply(50, 50)}};
        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        p.wallets->onWalletBalanceFinished(KtInfo::EC_NO_ERROR, {KtInfo::WT_bitCoin}, forms, replies);
        QCOMPARE(amountOf(p.value(b, KtWallets::FullAmountRole)), KtAmount(std::uint64_t(150)));
        QCOMPARE(amountOf(p.value(b, KtWallets::AvailableAmountRole)), KtAmount(std::uint64_t(140)));
        QCOMPARE(amountOf(p.value(b, KtWallets::PrevFullAmountRole)), before);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0].at(2).value<QList<int>>(), QList<int>({265, 270, 267, 266, 271, 268}));
        // The same answer again changes no role, but the previous amounts follow.
        changed.clear();
        p.wallets->onWalletBalanceFinished(KtInfo::EC_NO_ERROR, {KtInfo::WT_bitCoin}, forms, replies);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(amountOf(p.value(b, KtWallets::PrevFullAmountRole)), KtAmount(std::uint64_t(150)));

        // Ethereum's available amount is its second value.
        const int e = p.rowOf(KtInfo::WT_ethereum, eth);
        p.wallets->onWalletBalanceFinished(KtInfo::EC_NO_ERROR, {KtInfo::WT_ethereum}, {eth},
            {{eth.toLower(), bigReply(7, 5)}, {"0xnobody", bigReply(1, 1)}});
        QCOMPARE(amountOf(p.value(e, KtWallets::FullAmountRole)), KtAmount(std::uint64_t(7)));
        QCOMPARE(amountOf(p.value(e, KtWallets::AvailableAmountRole)), KtAmount(std::uint64_t(5)));
        // A reply for the same address under another wallet type is not this row's.
        const int t = p.rowOf(p.token, eth);
        QCOMPARE(amountOf(p.value(t, KtWallets::FullAmountRole)).state, std::uint8_t(KtAmount::Empty));

        // Cardano: the Byron amount counts, and shows apart.
        const int c = p.rowOf(KtInfo::WT_cardano, ada);
        QMap<int, QString> addresses;
        for (const QVariant &entry : p.value(c, KtWallets::AllAddressesRole).toList())
            addresses.insert(entry.toMap().value("type").toInt(), entry.toMap().value("address").toString());
        QVERIFY(addresses.contains(16));
        QHash<QString, balanceReply> ada1{{addresses[16].toLower(), simpleReply(10, 10)}};
        if (addresses.contains(15))
            ada1.insert(addresses[15].toLower(), simpleReply(3, 3));
        changed.clear();
        p.wallets->onWalletBalanceFinished(KtInfo::EC_NO_ERROR, {KtInfo::WT_cardano}, {}, ada1);
        const std::uint64_t expected = addresses.contains(15) ? 13 : 10;
        QCOMPARE(amountOf(p.value(c, KtWallets::FullAmountRole)), KtAmount(expected));
        const KtAmount byron = amountOf(p.value(c, KtWallets::ExtraBalancesRole).toMap().value("byronAmount"));
        QCOMPARE(byron, addresses.contains(15) ? KtAmount(std::uint64_t(3)) : KtAmount());
        QCOMPARE(changed[0].at(2).value<QList<int>>().contains(275), addresses.contains(15));

        // EOS: resource values in the extra balances; unchanged values announce no 275.
        const int o = p.rowOf(KtInfo::WT_eos, "alicealice11");
        balanceReply eosReply{};
        const std::uint64_t words[10] = {275, 200, 1, 2, 3, 4, 5, 6, 7, 8};
        std::memcpy(eosReply.raw, words, sizeof words);
        changed.clear();
        p.wallets->onWalletBalanceFinished(KtInfo::EC_NO_ERROR, {KtInfo::WT_eos}, {"alicealice11"}, {{"alicealice11", eosReply}});
        QCOMPARE(amountOf(p.value(o, KtWallets::FullAmountRole)), KtAmount(std::uint64_t(275)));
        QCOMPARE(p.value(o, KtWallets::ExtraBalancesRole).toMap().value("ramLimitUsed").toULongLong(), 8ull);
        QVERIFY(changed[0].at(2).value<QList<int>>().contains(275));
        changed.clear();
        p.wallets->onWalletBalanceFinished(KtInfo::EC_NO_ERROR, {KtInfo::WT_eos}, {"alicealice11"}, {{"alicealice11", eosReply}});
        QCOMPARE(changed.count(), 0);
    }

    void totals_data()
    {
        QTest::addColumn<quint64>("reserve");
        QTest::addColumn<bool>("countHidden");
        QTest::addColumn<quint64>("full");
        QTest::addColumn<quint64>("available");
        QTest::newRow("all, no reserve") << quint64(0) << true << quint64(30) << quint64(27);
        QTest::newRow("hidden left out") << quint64(0) << false << quint64(10) << quint64(9);
        QTest::newRow("reserve 9: the first adds nothing") << quint64(9) << true << quint64(30) << quint64(9);
        QTest::newRow("reserve above both") << quint64(100) << true << quint64(30) << quint64(0);
    }

    void totals()
    {
        QFETCH(quint64, reserve);
        QFETCH(bool, countHidden);
        QFETCH(quint64, full);
        QFETCH(quint64, available);
        Program p(lib);
        QVERIFY(p.select(device));
        // Nothing answered yet: both sums empty.
        QCOMPARE(p.wallets->totalBalance(KtInfo::WT_ethereum, 0).fullAmount.state, std::uint8_t(KtAmount::Empty));
        QCOMPARE(p.wallets->totalBalance(Type(0x160000), 0).availableAmount.state, std::uint8_t(KtAmount::Empty));
        p.wallets->onWalletBalanceFinished(KtInfo::EC_NO_ERROR, {KtInfo::WT_ethereum}, {eth, hiddenEth},
            {{eth.toLower(), bigReply(10, 9)}, {hiddenEth.toLower(), bigReply(20, 18)}});
        p.settings->writeSetting("programSettings.countHiddenWalletBalance", countHidden);
        const KtWallets::balanceTotalS total = p.wallets->totalBalance(KtInfo::WT_ethereum, reserve);
        QCOMPARE(total.fullAmount, KtAmount(full));
        QCOMPARE(total.availableAmount, KtAmount(available));
        p.settings->writeSetting("programSettings.countHiddenWalletBalance", true);
    }

    void existenceAndVerification()
    {
        Program p(lib);
        QueuedSignalSpy exists(lib, &KtLib::addressExistsFilled);
        QVERIFY(p.select(device));
        // Every answer names a request of this model's kind (both flags set). Answers to the loads
        // of the earlier tests' lists may still arrive: the distinct requests are compared.
        const auto asked = [&exists] {
            QStringList list;
            for (const QVariantList &args : std::as_const(exists)) {
                if (args.at(4).toBool() && args.at(5).toBool())
                    list.append(QString::number(args.at(1).value<KtInfo::WalletTypeE>(), 16) + ":" + args.at(2).toString());
            }
            list.sort();
            list.removeDuplicates();
            return list;
        };
        // Stellar by its address, EOS by the accounts; Bitcoin, Ethereum and Cardano not at all.
        // The SPL token's row is asked about by the wallet's address.
        QStringList expected({"60000:alicealice11", "60000:bobbobbobbob", "7:" + xlm,
            QString::number(p.splToken, 16) + ":" + sol});
        expected.sort();
        QTRY_COMPARE_WITH_TIMEOUT(asked(), expected, 120000);
        QTest::qWait(300);
        QCOMPARE(asked(), expected);

        const int a = p.rowOf(KtInfo::WT_eos, "alicealice11");
        const int b = p.rowOf(KtInfo::WT_eos, "bobbobbobbob");
        const QString aKey = p.value(a, KtWallets::PublicAddressRole).toString();
        p.wallets->onAddressVerifiedFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_eos,
            {{"alicealice11", KtInfo::AV_OK}, {"bobbobbobbob", KtInfo::AV_Mismatched}});
        QCOMPARE(p.value(a, KtWallets::ValidRole).toBool(), true);
        QCOMPARE(p.value(b, KtWallets::ValidRole).toBool(), false);
        QCOMPARE(p.settings->readSetting("curDevice.validatedAddresses.393216").toString(), aKey);
        // The next load of the device starts from the confirmed address.
        QVERIFY(p.load());
        QCOMPARE(p.value(p.rowOf(KtInfo::WT_eos, "alicealice11"), KtWallets::ValidRole).toBool(), true);
        QCOMPARE(p.value(p.rowOf(KtInfo::WT_eos, "bobbobbobbob"), KtWallets::ValidRole).toBool(), false);
    }

    void rolesAndChanges()
    {
        Program p(lib);
        QCOMPARE(p.wallets->rowCount(), 0);
        QVERIFY(!p.wallets->data(p.wallets->index(0, 0), KtWallets::DisplayNameRole).isValid());
        QVERIFY(p.wallets->allBackedUp());
        QVERIFY(p.select(device));
        const int e = p.rowOf(KtInfo::WT_ethereum, eth);
        const int t = p.rowOf(p.token, eth);
        const int n = p.rowOf(kNetA, custom);
        const QModelIndex at = p.wallets->index(e, 0);
        QCOMPARE(p.wallets->data(at, Qt::DisplayRole), p.value(e, KtWallets::DisplayNameRole));
        QVERIFY(!p.wallets->setData(at, true));
        QVERIFY(!p.wallets->data(at, 300).isValid());

        // The current value: nothing is sent, nothing announced.
        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy userData(p.wallets.get(), &KtWallets::walletUserDataSet);
        QVERIFY(p.wallets->setData(at, false, KtWallets::HiddenRole));
        QCOMPARE(changed.count(), 0);
        QVERIFY(p.wallets->setData(at, p.value(e, KtWallets::UserDataRole), KtWallets::UserDataRole));
        QCOMPARE(userData.count(), 1);
        QCOMPARE(userData[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);

        // Hiding the Ethereum wallet on the device hides its token row too, not another network's,
        // once the device took the change.
        QVERIFY(p.wallets->setData(at, true, KtWallets::HiddenRole));
        QTRY_COMPARE_WITH_TIMEOUT(p.value(e, KtWallets::HiddenRole).toBool(), true, 20000);
        QCOMPARE(p.value(t, KtWallets::HiddenRole).toBool(), true);
        QCOMPARE(p.value(n, KtWallets::HiddenRole).toBool(), false);
        // (While the answer was awaited, other answers may have changed other roles.)
        QList<QList<QVariant>> hiding;
        for (const QList<QVariant> &change : std::as_const(changed))
            if (change.at(2).value<QList<int>>().contains(KtWallets::HiddenRole))
                hiding.append(change);
        QCOMPARE(hiding.count(), 2);
        QCOMPARE(hiding[1].at(0).value<QModelIndex>().row(), t);
        QCOMPARE(hiding[1].at(2).value<QList<int>>(), QList<int>({KtWallets::HiddenRole}));
        quint16 status = 0;
        QCOMPARE(lib->WalletStatus(device, KtInfo::WT_ethereum, eth, &status), KtInfo::EC_NO_ERROR);
        QCOMPARE(status & 1, 1);
        QVERIFY(p.wallets->setData(at, false, KtWallets::HiddenRole));
        QTRY_COMPARE_WITH_TIMEOUT(p.value(t, KtWallets::HiddenRole).toBool(), false, 20000);
    }

    // A token's decimals turn its wallets' amounts into other fiat values: the token's rows
    // announce them, the network's do not.
    void aTokensDecimalsAnnounceItsFiatValues()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const int e = p.rowOf(KtInfo::WT_ethereum, eth);
        const int t = p.rowOf(p.token, eth);
        QVERIFY(e >= 0 && t >= 0);
        currencyInfoS info;
        QVERIFY(p.currencies->currencyRecord(p.token, &info));
        const int decimals = decimalsOfMultiplier(info.multiplier) == 6 ? 8 : 6;
        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        QCOMPARE(p.currencies->changeCustomCurrency(
                     p.token, info.name, info.shortName, info.currencyAddress, decimals, true),
            KtInfo::EC_NO_ERROR);
        QList<int> announced;
        for (const QList<QVariant>& change : std::as_const(changed)) {
            if (!change.at(2).value<QList<int>>().contains(KtWallets::FullFiatRole))
                continue;
            for (int row = change.at(0).toModelIndex().row(); row <= change.at(1).toModelIndex().row(); ++row)
                announced.append(row);
        }
        QVERIFY(announced.contains(t));
        QVERIFY(!announced.contains(e));
    }

    // The device holds its answer to a hide for 2 s: setData has returned long before, the GUI
    // thread's timer keeps firing meanwhile, and the row changes with the device's answer.
    void hidingWaitsForTheDeviceOffTheGuiThread()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const int e = p.rowOf(KtInfo::WT_ethereum, eth);
        const QModelIndex at = p.wallets->index(e, 0);
        QCOMPARE(p.value(e, KtWallets::HiddenRole).toBool(), false);
        QCOMPARE(emulator->run("ask 0f on"), QString("ok"));
        QSignalSpy failed(p.wallets.get(), &KtWallets::walletStatusFailed);
        int ticks = 0;
        int ticksWhenChanged = -1;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        connect(p.wallets.get(), &QAbstractItemModel::dataChanged, &timer, [&](const QModelIndex &from) {
            if (from.row() == e && ticksWhenChanged < 0)
                ticksWhenChanged = ticks;
        });
        timer.start();
        // The answer is given 2 s after the request reached the device, from a thread of its own.
        std::thread holder([this] {
            if (emulator->run("wait 1 15000") == QLatin1String("ok")) {
                std::this_thread::sleep_for(std::chrono::seconds(2));
                emulator->run("confirm");
            }
        });
        const auto joinHolder = qScopeGuard([&holder] { holder.join(); });
        const bool accepted = p.wallets->setData(at, true, KtWallets::HiddenRole);
        // Nothing of the answer can have arrived yet: it is delivered on this thread's event loop.
        const bool hiddenAtOnce = p.value(e, KtWallets::HiddenRole).toBool();
        // Asked again while the first write is on the device, the hide is refused.
        const bool second = p.wallets->setData(at, true, KtWallets::HiddenRole);
        QTRY_VERIFY_WITH_TIMEOUT(ticksWhenChanged >= 0, 60000);
        QCOMPARE(emulator->run("ask 0f off"), QString("ok"));
        QVERIFY(accepted);
        QVERIFY(!hiddenAtOnce);
        QVERIFY(!second);
        QCOMPARE(p.value(e, KtWallets::HiddenRole).toBool(), true);
        QCOMPARE(failed.count(), 0);
        // A 1 ms timer fires far more than this in 2 s of a thread that never waits.
        QVERIFY2(ticksWhenChanged >= 50, qPrintable(QString::number(ticksWhenChanged)));
        quint16 status = 0;
        QCOMPARE(lib->WalletStatus(device, KtInfo::WT_ethereum, eth, &status), KtInfo::EC_NO_ERROR);
        QCOMPARE(status & 1, 1);
        QVERIFY(p.wallets->setData(at, false, KtWallets::HiddenRole));
        QTRY_COMPARE_WITH_TIMEOUT(p.value(e, KtWallets::HiddenRole).toBool(), false, 20000);
    }

    // A device that refuses the change leaves the row and the device as they were, and says why.
    void aRefusedHideLeavesTheRowAndReportsIt()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const int e = p.rowOf(KtInfo::WT_ethereum, eth);
        const int t = p.rowOf(p.token, eth);
        const QModelIndex at = p.wallets->index(e, 0);
        QCOMPARE(emulator->run("ask 0f on"), QString("ok"));
        QSignalSpy failed(p.wallets.get(), &KtWallets::walletStatusFailed);
        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(p.wallets->setData(at, true, KtWallets::HiddenRole));
        QCOMPARE(emulator->run("wait 1 15000"), QString("ok"));
        QCOMPARE(emulator->run("refuse 6985"), QString("ok"));
        QVERIFY(failed.wait(60000));
        QCOMPARE(emulator->run("ask 0f off"), QString("ok"));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed[0].at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_CONDITIONS_NOT_SATISFIED);
        QCOMPARE(failed[0].at(1).value<uchar>(), device);
        QCOMPARE(failed[0].at(2).value<KtInfo::WalletTypeE>(), KtInfo::WT_ethereum);
        QCOMPARE(failed[0].at(3).toString(), eth);
        for (const QList<QVariant> &change : std::as_const(changed))
            QVERIFY(!change.at(2).value<QList<int>>().contains(KtWallets::HiddenRole));
        QCOMPARE(p.value(e, KtWallets::HiddenRole).toBool(), false);
        QCOMPARE(p.value(t, KtWallets::HiddenRole).toBool(), false);
        quint16 status = 0;
        QCOMPARE(lib->WalletStatus(device, KtInfo::WT_ethereum, eth, &status), KtInfo::EC_NO_ERROR);
        QCOMPARE(status & 1, 0);
        // The refused write no longer blocks the next one.
        QVERIFY(p.wallets->setData(at, true, KtWallets::HiddenRole));
        QTRY_COMPARE_WITH_TIMEOUT(p.value(e, KtWallets::HiddenRole).toBool(), true, 20000);
        QVERIFY(p.wallets->setData(at, false, KtWallets::HiddenRole));
        QTRY_COMPARE_WITH_TIMEOUT(p.value(e, KtWallets::HiddenRole).toBool(), false, 20000);
    }

    // The device holds its answer to the address-type question of a network the device list does
    // not know yet (Bitcoin's) for 2 s: the currency list's refresh returns at once, the GUI
    // thread's timer keeps firing, the Bitcoin row's address types change after the device's
    // answer, and the Bitcoin wallet then has the forms the device gives. A refused question
    // gives the library's answer for a device that tells none: the legacy form only.
    void lateAddressTypesGiveTheWalletsTheirForms_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<int>>("forms");
        // The library keeps the device's answer: the refusal comes first, so that the tests after
        // these find the types the device gives.
        QTest::newRow("refused 6985") << "refuse 6985" << QList<int>({KtInfo::AT_PKH});
        QTest::newRow("answered") << "confirm" << QList<int>({KtInfo::AT_PKH, KtInfo::AT_PSH, KtInfo::AT_P2WPKH});
    }
    void lateAddressTypesGiveTheWalletsTheirForms()
    {
        QFETCH(QString, answer);
        QFETCH(QList<int>, forms);
        // Plugged in again, the device has a new number and the library has asked it nothing yet.
        ktest::unplugEmulator("/dev/hidraw61");
        QTRY_VERIFY_WITH_TIMEOUT(lib->Devices().isEmpty(), 20000);
        device = ktest::plugEmulator(*emulator, "/dev/hidraw61", true);
        QVERIFY(device != 0xFF);
        Program p(lib);
        p.uncached = {KtInfo::WT_bitCoin};
        p.source.setId(device, QByteArray::fromHex("01020304"));
        p.source.select(device);
        p.prepareCurrencies(device, {});
        QCOMPARE(emulator->run("requests clear"), QString("ok"));
        QCOMPARE(emulator->run("ask 12 on"), QString("ok"));
        const auto askOff = qScopeGuard([this] { emulator->run("ask 12 off"); });
        std::atomic<bool> asked{false};
        std::thread holder([this, &asked, answer] {
            if (emulator->run("wait 1 20000") != QLatin1String("ok"))
                return;
            asked = true;
            std::this_thread::sleep_for(std::chrono::seconds(2));
            emulator->run(answer);
        });
        const auto joinHolder = qScopeGuard([&holder] { holder.join(); });
        int ticks = 0;
        int ticksWhenTyped = -1;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        connect(p.currencies.get(), &QAbstractItemModel::dataChanged, &timer,
            [&](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (roles.contains(KtCurrencies::AddressTypesRole) && ticksWhenTyped < 0)
                    ticksWhenTyped = ticks;
            });
        timer.start();
        if (lib->currentDevice() != device) {
            lib->setCurrentDevice(device);
            QTRY_COMPARE(lib->currentDevice(), device);
        }
        QElapsedTimer clock;
        clock.start();
        p.currencies->onRefresh();
        const qint64 refreshMs = clock.elapsed();
        const auto typesOf = [&p](Type type) {
            return p.currencies->data(p.currencies->index(p.currencies->indexOfType(type), 0), KtCurrencies::AddressTypesRole)
                .value<QList<KtInfo::AddressTypeE>>();
        };
        const QList<KtInfo::AddressTypeE> typesAtOnce = typesOf(KtInfo::WT_bitCoin);
        QVERIFY(p.load());
        QTRY_VERIFY_WITH_TIMEOUT(ticksWhenTyped >= 0, 60000);
        timer.stop();
        QVERIFY(asked.load());
        QVERIFY2(refreshMs < 500, qPrintable(QString::number(refreshMs)));
        QVERIFY(typesAtOnce.isEmpty());
        // A 1 ms timer fires far more than this in 2 s of a thread that never waits.
        QVERIFY2(ticksWhenTyped >= 50, qPrintable(QString::number(ticksWhenTyped)));
        QList<int> types;
        for (KtInfo::AddressTypeE type : typesOf(KtInfo::WT_bitCoin))
            types.append(int(type));
        QCOMPARE(types, forms);
        // The wallet has every form, each one found.
        const int b = p.rowOf(KtInfo::WT_bitCoin, btc);
        QVERIFY(b >= 0);
        QTRY_COMPARE(addressesOf(p.value(b, KtWallets::AllAddressesRole)).keys(), forms);
        const QMap<int, QString> shown = addressesOf(p.value(b, KtWallets::AllAddressesRole));
        QCOMPARE(shown.value(KtInfo::AT_PKH), btc);
        for (const QString &form : shown)
            QCOMPARE(p.rowOf(KtInfo::WT_bitCoin, form), b);
        // The device was asked once.
        QCOMPARE(emulator->run("requests 12"), QString("1"));

        // Types that change once the wallets are in make the wallet's forms again: the row is
        // announced and its balance asked over the new forms.
        QSignalSpy changed(p.wallets.get(), &QAbstractItemModel::dataChanged);
        server->Clear();
        p.currencies->onAddressTypesFilled(KtInfo::EC_NO_ERROR, device, KtInfo::WT_bitCoin, {KtInfo::AT_PKH, KtInfo::AT_P2WPKH});
        const QMap<int, QString> two = addressesOf(p.value(b, KtWallets::AllAddressesRole));
        QCOMPARE(two.keys(), QList<int>({KtInfo::AT_PKH, KtInfo::AT_P2WPKH}));
        QVERIFY(two.value(KtInfo::AT_P2WPKH).startsWith("bc1q"));
        QCOMPARE(p.rowOf(KtInfo::WT_bitCoin, two.value(KtInfo::AT_P2WPKH)), b);
        bool announced = false;
        for (const QList<QVariant> &args : std::as_const(changed))
            announced = announced
                || (args.at(0).toModelIndex().row() == b && args.at(2).value<QList<int>>().contains(KtWallets::AllAddressesRole));
        QVERIFY(announced);
        const auto askedOverSegwit = [this, &two] {
            const rapidjson::Document log = server->Log();
            for (const auto &entry : log.GetArray()) {
                if (entry.HasMember("url") && entry.HasMember("body") && entry["body"].IsString()
                    && QString::fromUtf8(entry["url"].GetString()).contains("/BTC/getBalances")
                    && QString::fromUtf8(entry["body"].GetString()).contains(two.value(KtInfo::AT_P2WPKH)))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(askedOverSegwit(), 20000);
        // The same types again change nothing.
        changed.clear();
        p.currencies->onAddressTypesFilled(KtInfo::EC_NO_ERROR, device, KtInfo::WT_bitCoin, {KtInfo::AT_PKH, KtInfo::AT_P2WPKH});
        QVERIFY(changed.isEmpty());
    }

    void conversionsAndLookups()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const int b = p.rowOf(KtInfo::WT_bitCoin, btc);
        const QStringList forms = p.value(b, KtWallets::AddressListRole).toStringList();
        QCOMPARE(p.wallets->convertAddressToRole(KtInfo::WT_bitCoin, forms[2], "publicAddress"), btc);
        QCOMPARE(p.wallets->convertAddressToRole(KtInfo::WT_ethereum, eth.toUpper(), "displayName"), eth.toUpper());
        QCOMPARE(p.wallets->convertAddressToRole(KtInfo::WT_bitCoin, forms[2], "noSuchRole"), forms[2]);
        QCOMPARE(p.wallets->findAddresses(KtInfo::WT_bitCoin, {forms[0], forms[1]}), QList<int>({b}));
        QCOMPARE(p.wallets->findAddress(Type(KtInfo::WT_ethereum), eth), p.rowOf(KtInfo::WT_ethereum, eth));
        QVERIFY(p.wallets->walletExists(p.token, eth.toLower()));
        QVERIFY(!p.wallets->walletExists(KtInfo::WT_bitCoin, eth));
        KtValue full, available;
        QVERIFY(!p.wallets->getBalance(KtInfo::WT_bitCoin, "nobody", &full, &available));
        QCOMPARE(full.number().state, std::uint8_t(KtAmount::Empty));
        QVERIFY(!p.wallets->getBalance(KtInfo::WT_bitCoin, btc, nullptr, &available));
        QVERIFY(p.wallets->walletAddresses(KtInfo::WT_ethereum).contains(eth, Qt::CaseInsensitive));
    }

    // A wallet of a disabled currency gets no row; when it is not backed up it still counts as a
    // change no backup covers (kind 2), when it is backed up it does not. Cardano's is the one
    // wallet of the device that is not backed up.
    void disabledWalletsAndBackups_data()
    {
        QTest::addColumn<QList<int>>("disabled");
        QTest::addColumn<bool>("cardanoShown");
        QTest::addColumn<bool>("stellarShown");
        QTest::newRow("all enabled") << QList<int>{} << true << true;
        QTest::newRow("Cardano off, not backed up") << QList<int>{KtInfo::WT_cardano} << false << true;
        QTest::newRow("Stellar off, backed up") << QList<int>{7} << true << false;
        QTest::newRow("both off") << QList<int>{KtInfo::WT_cardano, 7} << false << false;
    }

    void disabledWalletsAndBackups()
    {
        QFETCH(QList<int>, disabled);
        QFETCH(bool, cardanoShown);
        QFETCH(bool, stellarShown);
        QList<Type> types;
        for (int type : disabled)
            types.append(Type(type));
        Program p(lib);
        QVERIFY(p.select(device, types));
        QCOMPARE(p.rowOf(KtInfo::WT_cardano, ada) >= 0, cardanoShown);
        QCOMPARE(p.rowOf(Type(7), xlm) >= 0, stellarShown);
        const QList<KtWallets::backupChangeS> changes = p.wallets->backupChanges();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0].walletType, KtInfo::WT_cardano);
        QCOMPARE(changes[0].address, ada);
        QCOMPARE(changes[0].kind, quint8(2));
        QVERIFY(changes[0].text.isEmpty());
        QCOMPARE(p.wallets->allBackedUp(), false);

        // The wallets read again (the device plugged in again): the last change announced leaves
        // the interface with "not backed up", not with the empty state the reading began from.
        bool announced = true;
        connect(p.wallets.get(), &KtWallets::allBackedUpChanged, p.wallets.get(),
            [&] { announced = p.wallets->allBackedUp(); });
        QVERIFY(p.load());
        QCOMPARE(p.wallets->allBackedUp(), false);
        QCOMPARE(announced, false);
    }

    // The rows of the one custom-EVM wallet under the user networks A and B show what each
    // network's node (a ganache of its own) holds for the address.
    void userNetworkBalancesFromTheirNodes()
    {
        const std::string to = (custom.startsWith("0x") ? custom : "0x" + custom).toStdString();
        const auto send = [&to](ktest::GanacheNode &node, const char *value) {
            return node.Command(R"({"cmd":"send","from":0,"to":")" + to + R"(","value":")" + value + R"("})")["status"].GetInt();
        };
        const auto held = [&to](ktest::GanacheNode &node) {
            const QString quantity = QString::fromStdString(node.Rpc("eth_getBalance", R"([")" + to + R"(","latest"])"));
            bool ok = false;
            const std::uint64_t wei = quantity.mid(3, quantity.size() - 4).toULongLong(&ok, 16);
            return ok ? KtAmount(wei) : KtAmount();
        };
        QCOMPARE(send(*nodeA, "1234567"), 1);
        QCOMPARE(send(*nodeB, "7654321"), 1);
        const KtAmount heldA = held(*nodeA);
        const KtAmount heldB = held(*nodeB);
        QVERIFY(heldA != heldB && heldA != KtAmount());

        Program p(lib);
        QVERIFY(p.select(device));
        const int a = p.rowOf(kNetA, custom);
        const int b = p.rowOf(kNetB, custom);
        QVERIFY(a >= 0 && b >= 0 && a != b);
        QTRY_COMPARE_WITH_TIMEOUT(amountOf(p.value(a, KtWallets::FullAmountRole)), heldA, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(amountOf(p.value(b, KtWallets::FullAmountRole)), heldB, 60000);
        QCOMPARE(amountOf(p.value(a, KtWallets::AvailableAmountRole)), heldA);
        QCOMPARE(amountOf(p.value(b, KtWallets::AvailableAmountRole)), heldB);
        QCOMPARE(p.wallets->totalBalance(kNetA, 0).fullAmount, heldA);
        QCOMPARE(p.wallets->totalBalance(kNetB, 0).fullAmount, heldB);

        // More arrives on A only: a request for A's row moves A's amount, B's stays. The load's
        // requests are all answered first: one of them still on its way when the amount changes
        // would bring the new amount before the request made for it.
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        QCOMPARE(send(*nodeA, "1000"), 1);
        const KtAmount laterA = held(*nodeA);
        QTRY_VERIFY_WITH_TIMEOUT(!p.wallets->refreshingBalance(), 120000);
        QCOMPARE(amountOf(p.value(a, KtWallets::FullAmountRole)), heldA);
        p.wallets->updateBalance(kNetA, {custom});
        QTRY_COMPARE_WITH_TIMEOUT(amountOf(p.value(a, KtWallets::FullAmountRole)), laterA, 60000);
        QCOMPARE(amountOf(p.value(a, KtWallets::PrevFullAmountRole)), heldA);
        QCOMPARE(amountOf(p.value(b, KtWallets::FullAmountRole)), heldB);
    }

    // The SPL token's row holds the wallet's associated token account for the token's mint, as
    // @solana/spl-token derives it, and is found and asked for by it; the coin's row is not.
    void solanaTokenAccount()
    {
        Program p(lib);
        QVERIFY(p.select(device));
        const int s = p.rowOf(KtInfo::WT_solana, sol);
        const int t = p.rowOf(p.splToken, sol);
        QVERIFY(s >= 0 && t >= 0 && s != t);
        const std::optional<QStringList> oracle = ktest::runOracle("solana.js", {"ata " + sol + " " + tokenMint()});
        QVERIFY(oracle && oracle->size() == 1);
        const QString account = oracle->first();
        QVERIFY(account != "ERR");
        QCOMPARE(addressesOf(p.value(t, KtWallets::AllAddressesRole)).value(KtInfo::AT_SolanaToken), account);
        QCOMPARE(p.value(t, KtWallets::QueryAddressesRole).toStringList(), QStringList({account}));
        QCOMPARE(p.value(s, KtWallets::QueryAddressesRole).toStringList(), QStringList({sol}));
        QCOMPARE(p.value(t, KtWallets::DisplayNameRole).toString(), sol);
        QCOMPARE(p.rowOf(p.splToken, account), t);
        QCOMPARE(p.rowOf(KtInfo::WT_solana, account), -1);
    }

    // The build's flagged addresses are the legacy, script-hash and bech32 forms of the development
    // key, as bitcoinjs-lib derives them, each with a short form of its beginning and end. The
    // device's wallet at the first one is listed, but no total counts it. Runs last: it adds a wallet.
    void flaggedWalletsCountInNoTotal()
    {
        const QStringList flagged = KtWallets::flaggedAddresses();
        const QStringList shortForms = KtWallets::flaggedAddressesShort();
        QCOMPARE(flagged.size(), 3);
        QCOMPARE(shortForms.size(), 3);
        const QString key = QString::fromLatin1(emu::kFlaggedKeyHex);
        const std::optional<QStringList> oracle = ktest::runOracle("bitcoin_family.js",
            {"key btc p2pkh " + key, "key btc p2shwpkh " + key, "key btc p2wpkh " + key});
        QVERIFY(oracle && oracle->size() == 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(flagged[i], oracle->at(i).section(' ', 0, 0));
            const QStringList ends = shortForms[i].split("...");
            QCOMPARE(ends.size(), 2);
            QVERIFY2(ends[0].size() >= 4 && flagged[i].startsWith(ends[0]) && ends[1].size() >= 4 && flagged[i].endsWith(ends[1]),
                qPrintable(shortForms[i]));
        }

        QCOMPARE(emulator->run("wallet BitCoin1 " + key), flagged[0]);
        Program p(lib);
        QVERIFY(p.select(device));
        const int f = p.rowOf(KtInfo::WT_bitCoin, flagged[0]);
        QVERIFY(f >= 0);
        const int b = p.rowOf(KtInfo::WT_bitCoin, btc);
        const QStringList flaggedForms = p.value(f, KtWallets::AddressListRole).toStringList();
        const QStringList forms = p.value(b, KtWallets::AddressListRole).toStringList();
        QCOMPARE(flaggedForms.mid(0, 3), flagged);
        p.wallets->onWalletBalanceFinished(KtInfo::EC_NO_ERROR, {KtInfo::WT_bitCoin}, forms + flaggedForms,
            {{forms[0].toLower(), simpleReply(100, 90)}, {flagged[0].toLower(), simpleReply(5000, 5000)}});
        QCOMPARE(amountOf(p.value(f, KtWallets::FullAmountRole)), KtAmount(std::uint64_t(5000)));
        const KtWallets::balanceTotalS total = p.wallets->totalBalance(KtInfo::WT_bitCoin, 0);
        QCOMPARE(total.fullAmount, KtAmount(std::uint64_t(100)));
        QCOMPARE(total.availableAmount, KtAmount(std::uint64_t(90)));
    }

    // A device that also holds a Litecoin wallet (with a password), the backend answering Bitcoin's
    // and Litecoin's balances: the first load shows both amounts, and so does each load after the
    // device was unplugged and plugged in again, as fast as the first. Runs last: it adds a wallet.
    void balancesArriveAgainAfterAReplug()
    {
        const QString ltc = emulator->run("wallet LiteCoi1 " + QString(64, '7') + " secret");
        QVERIFY2(ltc.startsWith('L'), qPrintable(ltc));
        const auto routeBalances = [this](const QString &ticker, const QStringList &forms, const QString &amount) {
            QJsonArray entries;
            for (const QString &form : forms)
                entries.append(QJsonObject{{"address", form}, {"totalBalance", form == forms[0] ? amount : "0"},
                    {"availableBalance", form == forms[0] ? amount : "0"}});
            const QJsonObject envelope{{"errorCode", QJsonValue::Null}, {"responseBody", entries}};
            const QJsonObject route{{"method", "POST"}, {"path", "/api-live/blockChain/" + ticker + "/getBalances"},
                {"reply", QJsonObject{{"status", 200}, {"body", QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact))}}}};
            const QByteArray text = QJsonDocument(route).toJson(QJsonDocument::Compact);
            server->Route(text.mid(1, text.size() - 2).toStdString());
        };
        uchar id = device;
        for (int round = 0; round < 3; ++round) {
            const QByteArray name = "round " + QByteArray::number(round);
            Program p(lib);
            QVERIFY2(p.select(id), name);
            const int b = p.rowOf(KtInfo::WT_bitCoin, btc);
            const int l = p.rowOf(KtInfo::WT_liteCoin, ltc);
            QVERIFY2(b >= 0 && l >= 0, name);
            if (round == 0) {
                routeBalances("BTC", p.value(b, KtWallets::AddressListRole).toStringList(), "1200");
                routeBalances("LTC", p.value(l, KtWallets::AddressListRole).toStringList(), "3400");
                // The first load's requests may have gone before the routes: asked again.
                p.wallets->updateAllBalances();
            }
            QTRY_COMPARE_WITH_TIMEOUT(amountOf(p.value(b, KtWallets::FullAmountRole)), KtAmount(std::uint64_t(1200)), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(amountOf(p.value(l, KtWallets::FullAmountRole)), KtAmount(std::uint64_t(3400)), 20000);
            // The cable pulled and plugged in again: the device comes back under a new number.
            ktest::unplugEmulator("/dev/hidraw61");
            QTRY_VERIFY_WITH_TIMEOUT(lib->Devices().isEmpty(), 20000);
            id = ktest::plugEmulator(*emulator, "/dev/hidraw61", true);
            QVERIFY2(id != 0xFF, name);
        }
    }
};

QTEST_GUILESS_MAIN(KtWalletsE2eTest)
#include "KtWallets_e2e_test.moc"
