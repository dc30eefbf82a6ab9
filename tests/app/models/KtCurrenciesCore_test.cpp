// The currency list: the built-in table, the rows a refresh makes for the current device (with a
// stand-in device list and the library's answers scripted), their role values, the favourites and
// custom endpoints it restores, the lookups, the details object's figures, and the record readers
// on another thread.

#include "models/CurrencyInfo.h"
#include "models/CustomEndpoint.h"
#include "models/KtCurrencies.h"
#include "models/KtCurrencyDetails.h"
#include "models/KtFiatCurrencies.h"
#include "models/KtWallets.h"

#include "TestDevices.h"

#include "bridge/KtLib.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "types/FullTypeText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>

using WT = KtInfo::walletTypeWithAddressS;
using Type = KtInfo::WalletTypeE;

namespace {

constexpr uchar kDevice = 3;
constexpr auto kTon = Type(0x160000);
constexpr auto kUserNetwork = Type(0x1021000); // a user-added EVM network

// What the scripted library was asked.
struct Calls {
    std::mutex lock;
    QList<QPair<uchar, quint32>> addressTypes;
    QList<QList<quint32>> fees;
    QList<QPair<QList<quint32>, bool>> extraInfo;
    struct endpoint {
        quint32 type;
        QStringList explorer, node;
    };
    QList<endpoint> endpoints;
    uint16_t endpointAnswer = 0x9000;
    uint16_t addressTypesAnswer = 0x9000;
    void clear()
    {
        std::lock_guard l(lock);
        addressTypesAnswer = 0x9000;
        addressTypes.clear();
        fees.clear();
        extraInfo.clear();
        endpoints.clear();
        endpointAnswer = 0x9000;
    }
};
Calls calls;

QList<quint32> codes(const std::vector<walletTypeE> &types)
{
    QList<quint32> list;
    for (walletTypeE t : types)
        list.append(quint32(t));
    return list;
}

uint16_t scriptedAddressTypes(uint8_t device, uint32_t type, uint8_t *out, uint16_t *count)
{
    std::lock_guard l(calls.lock);
    calls.addressTypes.append({device, type});
    if (calls.addressTypesAnswer != 0x9000)
        return calls.addressTypesAnswer;
    if (!count || *count < 2)
        return 0x6700;
    out[0] = KtInfo::AT_PKH;
    out[1] = KtInfo::AT_P2WPKH;
    *count = 2;
    return 0x9000;
}

uint16_t scriptedFees(const std::vector<walletTypeE> &types,
    std::function<void(uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS> &)>)
{
    std::lock_guard l(calls.lock);
    calls.fees.append(codes(types));
    return 0x9000;
}

uint16_t scriptedExtraInfo(const std::vector<walletTypeE> &types,
    std::function<void(uint16_t, const std::unordered_map<walletTypeE, currencyExtraInfoS> &)>, uint8_t onlyInternal)
{
    std::lock_guard l(calls.lock);
    calls.extraInfo.append({codes(types), onlyInternal != 0});
    return 0x9000;
}

uint16_t scriptedEndpoints(uint32_t type, uint32_t, const std::string explorer[4], const std::string node[3])
{
    std::lock_guard l(calls.lock);
    Calls::endpoint e{type, {}, {}};
    for (int i = 0; i < 4; ++i)
        e.explorer.append(QString::fromStdString(explorer[i]));
    for (int i = 0; i < 3; ++i)
        e.node.append(QString::fromStdString(node[i]));
    calls.endpoints.append(e);
    return calls.endpointAnswer;
}

TlApi scriptedApi()
{
    TlApi api;
    api.WalletAddressTypes = scriptedAddressTypes;
    api.MinMaxFees = scriptedFees;
    api.CurrencyInfo = scriptedExtraInfo;
    api.SetWebServiceInfo = scriptedEndpoints;
    return api;
}

class TestWallets : public KtWallets {
public:
    TestWallets()
        : KtWallets(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
};

QList<Type> rowTypes(const KtCurrencies &model)
{
    QList<Type> types;
    for (int row = 0; row < model.rowCount(); ++row)
        types.append(Type(model.data(model.index(row, 0), KtCurrencies::TypeRole).toUInt()));
    return types;
}

QStringList messages(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &args : spy)
        list.append(args.at(1).toString());
    return list;
}

} // namespace

class KtCurrenciesCoreTest : public QObject {
    Q_OBJECT

    // One program's worth of the model and its neighbours, the device not yet current.
    struct Setup {
        Setup()
            : lib(scriptedApi())
        {
            calls.clear();
            settingstest::setProgramNames();
            source.setId(kDevice, QByteArray::fromHex("0a0b0c0d"));
            settings = std::make_unique<KtSettings>(&source);
            source.select(kDevice);
            model = std::make_unique<KtCurrencies>(&lib, settings.get(), &devices);
            fiat = std::make_unique<KtFiatCurrencies>(&lib, settings.get(), model.get());
            fiat->setRequester([](const QList<WT> &, const QList<KtInfo::FiatTypeE> &) { return true; });
            model->setFiatCurrencies(fiat.get());
            tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        ~Setup()
        {
            tester.reset();
            fiat.reset();
            model.reset();
        }
        // Makes the device current and waits for the rows.
        bool refresh()
        {
            lib.setCurrentDevice(kDevice);
            return QTest::qWaitFor([this] { return model->isFilled() && lib.currentDevice() == kDevice; }, 5000)
                && QTest::qWaitFor([this] { return model->rowCount() > 0 || devices.walletTypes.isEmpty(); }, 5000);
        }
        void refreshAgain()
        {
            model->onRefresh();
        }

        settingstest::ConfigFolder folder;
        ScriptedDeviceSource source;
        KtLib lib;
        TestDevices devices{kDevice};
        std::unique_ptr<KtSettings> settings;
        std::unique_ptr<KtCurrencies> model;
        std::unique_ptr<KtFiatCurrencies> fiat;
        std::unique_ptr<QAbstractItemModelTester> tester;
    };

private slots:
    void builtInTable();
    void builtInDecimalPlaces_data();
    void builtInDecimalPlaces();
    void tokenTypesFollowTheKnownOnes();
    void emptyModel();
    void refreshMakesRowsOfTheDevice();
    void rowRoles_data();
    void rowRoles();
    void everyRoleOfEveryRowKind();
    void subModelsAreTested();
    void addressTypesComeFromTheCache();
    void refusedAddressTypesLeaveTheRowWithout();
    void noDeviceNoRows();
    void aReplacedAnnouncementKeepsTheRows();
    void firstRequests_data();
    void firstRequests();
    void lastUsedDates();
    void favourites();
    void setDataRoles();
    void customEndpointValues_data();
    void customEndpointValues();
    void customEndpointsReachTheLibrary();
    void lookups();
    void typeAndChainIdLookups();
    void details_data();
    void details();
    void detailsMarketFigures();
    void detailsHistory();
    void detailsWriters();
    void recordReadersOnAnotherThread();
};

void KtCurrenciesCoreTest::builtInTable()
{
    KtCurrencies model(nullptr, nullptr, nullptr);
    const CurrencyInfoTable table = model.currencyInfo();
    QCOMPARE(table.size(), 34);
    const QStringList tokens = {"Salt", "Polymath", "0X", "Cindicator", "CargoX", "Viberate", "OriginTrail", "OmiseGo",
        "BlockBank"};
    for (int i = 0; i < tokens.size(); ++i) {
        const currencyInfoS token = table.value(Type(0x23000000 + i));
        QCOMPARE(token.name, tokens[i]);
        QCOMPARE(token.customType, KtInfo::CCT_Erc20);
        QCOMPARE(token.group, KtInfo::WG_Token);
        QVERIFY(token.hasGasLimit);
        QVERIFY(!token.isEnabled);
        QVERIFY(!token.newEnabled);
        QVERIFY(token.availableCustomTypes.isEmpty());
    }
    QCOMPARE(table.value(Type(0x23000000)).currencyAddress, QString("4156D3342D5c385a87D264F90653733592000581"));
    QCOMPARE(table.value(Type(0x23000007)).currencyAddress, QString("d26114cd6EE289AccF82350c8d8487fedB8A0C07"));
    QVERIFY(!table.contains(Type(0x23000009)));

    QList<Type> removed;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it->isRemoved)
            removed.append(it.key());
    }
    std::sort(removed.begin(), removed.end());
    QCOMPARE(removed, QList<Type>({KtInfo::WT_eos, KtInfo::WT_bnb, KtInfo::WT_huobi}));
    QCOMPARE(table.value(KtInfo::WT_eos).extraFields, QString("account"));
    QCOMPARE(table.value(KtInfo::WT_bsc).currencyAddress, QString(40, '0'));
    QCOMPARE(table.value(KtInfo::WT_tron).availableCustomTypes, QVariantList({int(KtInfo::CCT_Trc10), int(KtInfo::CCT_Erc20)}));
    QCOMPARE(table.value(KtInfo::WT_cryptoOrg).fontTicker, QString("crorg"));
    QVERIFY(table.value(KtInfo::WT_cardano).supportsStaking);

    // A type outside the table reads as the default description.
    QVERIFY(!table.contains(Type(0x2)));
    currencyInfoS none;
    QVERIFY(!model.currencyRecord(Type(0x2), &none));
    QCOMPARE(model.currencyMultiplier(Type(0x2)), uint256_t());
    QVERIFY(model.currencyTicker(Type(0x2)).isEmpty());
    QVERIFY(model.currencyAddress(Type(0x2)).isEmpty());
    QVERIFY(!model.supportsStaking(Type(0x2)));
    QVERIFY(model.currencyShortName(QVariant(0x2)).isEmpty());
    QCOMPARE(model.currencyShortName(QVariant(uint(KtInfo::WT_cryptoOrg))), QString("CRO"));
}

void KtCurrenciesCoreTest::builtInDecimalPlaces_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<int>("decimals");
    QTest::newRow("Salt") << 0x23000000u << 8;
    QTest::newRow("Polymath") << 0x23000001u << 18;
    QTest::newRow("BlockBank") << 0x23000008u << 18;
    QTest::newRow("EOS") << quint32(KtInfo::WT_eos) << 4;
    QTest::newRow("Polkadot") << quint32(KtInfo::WT_polkadot) << 10;
    QTest::newRow("Kusama") << quint32(KtInfo::WT_kusama) << 12;
    QTest::newRow("Ripple") << quint32(KtInfo::WT_ripple) << 6;
    QTest::newRow("Solana") << quint32(KtInfo::WT_solana) << 9;
    QTest::newRow("unknown: multiplier 1") << 0x2u << 0;
}

void KtCurrenciesCoreTest::builtInDecimalPlaces()
{
    QFETCH(quint32, type);
    QFETCH(int, decimals);
    KtCurrencies model(nullptr, nullptr, nullptr);
    std::unique_ptr<KtCurrencyDetails> details(model.createCurrencyDetails(Type(type), nullptr));
    QCOMPARE(details->decimalPlaces(), KtAmount(quint64(decimals)));
}

void KtCurrenciesCoreTest::tokenTypesFollowTheKnownOnes()
{
    CurrencyInfoTable table;
    currencyInfoS token;
    token.customType = KtInfo::CCT_Erc20;
    QCOMPARE(quint32(allocateTokenType(table, KtInfo::WT_ethereum, KtInfo::CCT_Erc20)), 0x23000000u);
    table.insert(Type(0x23000000), token);
    table.insert(Type(0x23000004), token);
    // Another kind or another network does not move the candidate.
    currencyInfoS other = token;
    other.customType = KtInfo::CCT_Erc721;
    table.insert(Type(0x23000005), other);
    table.insert(Type(0x23002007), token);
    QCOMPARE(quint32(allocateTokenType(table, KtInfo::WT_ethereum, KtInfo::CCT_Erc20)), 0x23000005u);
    QCOMPARE(quint32(allocateTokenType(table, KtInfo::WT_polygon, KtInfo::CCT_Erc20)), 0x23002008u);
    QCOMPARE(quint32(allocateTokenType(table, KtInfo::WT_bnb, KtInfo::CCT_Bep2)), 0x24080000u);
}

void KtCurrenciesCoreTest::emptyModel()
{
    Setup s;
    QCOMPARE(s.model->rowCount(), 0);
    QVERIFY(!s.model->data(s.model->index(0, 0), Qt::DisplayRole).isValid());
    QVERIFY(!s.model->data(QModelIndex(), KtCurrencies::TypeRole).isValid());
    QVERIFY(!s.model->isFilled());
    QCOMPARE(s.model->roleNames().size(), 64);
    QCOMPARE(s.model->roleForName("dilutedValuation"), 291);
    QCOMPARE(s.model->roleForName("childrenNewEnabled"), 303);
    QCOMPARE(s.model->numericRoles().size(), 33);
    QCOMPARE(s.model->boolRoles(), QList<int>({268, 299, 300}));
    QCOMPARE(s.model->dateTimeRoles(), QList<int>({267, 282}));
    QVERIFY(s.model->currencyObject(KtInfo::WT_bitCoin) == nullptr);
    // The object for no currency is the one last given, on every call.
    KtCurrencyDetails *none = s.model->createCurrencyDetails(KtInfo::WT_bitCoin, nullptr);
    s.model->setNoCurrencyDetails(none);
    QCOMPARE(s.model->currencyObject(KtInfo::WT_err_walletType), none);
    QCOMPARE(s.model->currencyObject(KtInfo::WT_err_walletType), none);
}

void KtCurrenciesCoreTest::refreshMakesRowsOfTheDevice()
{
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum), int(KtInfo::WT_cardano),
        int(KtInfo::WT_ethCustom), int(kTon), 0x2};
    QSignalSpy log(&s.lib, &KtLib::logIt);
    QSignalSpy inserted(s.model.get(), &QAbstractItemModel::rowsInserted);
    QVERIFY(s.refresh());
    QVERIFY(s.model->isFilled());
    // The device's types first, then every known token of its networks, Ethereum once.
    QList<Type> expected = {KtInfo::WT_bitCoin, KtInfo::WT_ethereum, KtInfo::WT_cardano};
    for (quint32 t = 0x23000000; t <= 0x23000008; ++t)
        expected.append(Type(t));
    QCOMPARE(rowTypes(*s.model), expected);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted[0][1].toInt(), 0);
    QCOMPARE(inserted[0][2].toInt(), expected.size() - 1);
    // TON has no description: a warning; 0x2 is a coin index of Bitcoin's family: none.
    const QStringList lines = messages(log);
    QCOMPARE(lines.filter("Unknown currency").size(), 1);
    QVERIFY(lines.contains("Unknown currency 160000"));
    QCOMPARE(log[lines.indexOf("Unknown currency 160000")][0].value<KtInfo::DebugLevelE>(), KtInfo::DL_Warning);

    // A second refresh starts from no rows.
    QSignalSpy removed(s.model.get(), &QAbstractItemModel::rowsRemoved);
    s.refreshAgain();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(rowTypes(*s.model), expected);
    s.model->onClear();
    QCOMPARE(s.model->rowCount(), 0);
    QVERIFY(s.model->isFilled());
}

void KtCurrenciesCoreTest::rowRoles_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    const QVariant none;
    auto row = [](const char *name, quint32 type, int role, const QVariant &value) {
        QTest::newRow(name) << type << role << value;
    };
    const quint32 btc = KtInfo::WT_bitCoin, eth = KtInfo::WT_ethereum, ada = KtInfo::WT_cardano, salt = 0x23000000;
    row("coin type", btc, 257, QVariant(uint(0)));
    row("coin base type", btc, 258, QVariant(uint(0)));
    row("coin parent", btc, 259, QVariant(uint(0)));
    row("coin parent name", btc, 260, QVariant("Bitcoin"));
    row("coin has no parent", btc, 261, QVariant(false));
    row("coin display", btc, Qt::DisplayRole, QVariant("Bitcoin"));
    row("coin edit", btc, Qt::EditRole, QVariant("Bitcoin"));
    row("coin ticker", btc, 263, QVariant("BTC"));
    row("coin glyph", btc, 264, QVariant("btc"));
    row("coin multiplier", btc, 265, QVariant::fromValue(KtAmount(quint64(100000000))));
    row("coin decimals", btc, 266, QVariant::fromValue(KtAmount(quint64(8))));
    row("coin never used", btc, 268, QVariant(false));
    row("coin total", btc, 269, QVariant::fromValue(KtAmount(quint64(0))));
    row("coin no fiat price", btc, 271, QVariant::fromValue(KtAmount()));
    row("change 1h before market data", btc, 273, QVariant(0.0));
    row("change 24h", btc, 274, QVariant(0.0));
    row("change 7d", btc, 275, QVariant(0.0));
    row("change 30d", btc, 276, QVariant(0.0));
    row("change against bitcoin", btc, 277, QVariant(0.0));
    row("no price", btc, 283, QVariant::fromValue(KtAmount()));
    row("no low", btc, 284, QVariant::fromValue(KtAmount()));
    row("no btc value", btc, 289, none);
    row("fees 0", btc, 292, QVariant::fromValue(KtAmount(quint64(0))));
    row("coin enabled", btc, 300, QVariant(true));
    row("coin kind", btc, 304, QVariant::fromValue(KtInfo::CCT_None));
    row("coin contract", btc, 306, QVariant(QString()));
    row("coin fee type", btc, 307, QVariant(uint(0)));
    row("coin group", btc, 311, QVariant(uint(0)));
    row("coin group name", btc, 312, QVariant(QString("A") + QChar(0) + "Bitcoin"));
    row("coin no stake pools", btc, 314, QVariant::fromValue<KtStakePools *>(nullptr));
    row("coin unique id", btc, 316, QVariant(fullTypeString(WT(KtInfo::WT_bitCoin))));
    row("coin not favourite", btc, 318, QVariant(false));
    row("coin network", btc, 319, QVariant::fromValue(KtInfo::NS_OK));
    row("coin no errors", btc, 320, QVariant(QVariantList()));
    row("role outside the table", btc, 321, none);
    row("network custom kinds", eth, 317, QVariant(QVariantList({ QVariant(int(KtInfo::CCT_Erc20)) })));
    row("network gas limit", eth, 299, QVariant(true));
    row("token parent", salt, 259, QVariant(uint(eth)));
    row("token parent name", salt, 260, QVariant("Ethereum"));
    row("token has parent", salt, 261, QVariant(true));
    row("token decimals", salt, 266, QVariant::fromValue(KtAmount(quint64(8))));
    row("token base type", salt, 258, QVariant(uint(eth)));
    row("token disabled", salt, 300, QVariant(false));
    row("token kind", salt, 304, QVariant::fromValue(KtInfo::CCT_Erc20));
    row("token contract", salt, 306, QVariant("4156D3342D5c385a87D264F90653733592000581"));
    row("token group", salt, 311, QVariant(uint(1)));
    row("token group name", salt, 312, QVariant(QString("A") + QChar(1) + "Salt"));
    row("token no custom kinds", salt, 317, QVariant(QVariantList()));
    row("staking coin extra info", ada, 309, QVariant());
}

void KtCurrenciesCoreTest::rowRoles()
{
    QFETCH(quint32, type);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum), int(KtInfo::WT_cardano)};
    QVERIFY(s.refresh());
    const int row = s.model->indexOfType(Type(type));
    QVERIFY(row >= 0);
    const QVariant got = s.model->data(s.model->index(row, 0), role);
    if (role == 309) {
        const QVariantMap extra = got.toMap();
        QCOMPARE(extra.size(), 12);
        QCOMPARE(extra.value("curEpoch").toInt(), 0);
        QCOMPARE(extra.value("keyDeposit").value<KtAmount>(), KtAmount());
        QCOMPARE(extra.value("canTransferTo").toList().size(), 0);
        return;
    }
    QCOMPARE(got.isValid(), value.isValid());
    if (value.isValid())
        QCOMPARE(got, value);
}

void KtCurrenciesCoreTest::everyRoleOfEveryRowKind()
{
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum), int(KtInfo::WT_cardano)};
    QVERIFY(s.refresh());
    // Each role of the table answers for a coin, a network with tokens, a token and a staking
    // coin; only the value in bitcoin waits for market data.
    for (Type type : {KtInfo::WT_bitCoin, KtInfo::WT_ethereum, Type(0x23000008), KtInfo::WT_cardano}) {
        const QModelIndex at = s.model->index(s.model->indexOfType(type), 0);
        for (int role = KtCurrencies::TypeRole; role <= KtCurrencies::NetworkErrorRole; ++role) {
            QCOMPARE(s.model->data(at, role).isValid(), role != KtCurrencies::BtcValueRole);
            QVERIFY(!s.model->roleNames().value(role).isEmpty());
        }
        QCOMPARE(s.model->dataFromRow(at.row(), "name"), s.model->data(at, KtCurrencies::NameRole));
    }
}

void KtCurrenciesCoreTest::subModelsAreTested()
{
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_cardano), int(KtInfo::WT_ethereum)};
    QVERIFY(s.refresh());
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (int row = 0; row < s.model->rowCount(); ++row) {
        const QModelIndex at = s.model->index(row, 0);
        auto *offers = s.model->data(at, KtCurrencies::ExchangeDataRole).value<KtExchangeData *>();
        QVERIFY(offers);
        QCOMPARE(offers->shortName(), s.model->data(at, KtCurrencies::ShortNameRole).toString());
        testers.push_back(std::make_unique<QAbstractItemModelTester>(offers, QAbstractItemModelTester::FailureReportingMode::Fatal));
        auto *pools = s.model->data(at, KtCurrencies::StakePoolDataRole).value<KtStakePools *>();
        auto *reps = s.model->data(at, KtCurrencies::DelegatedRepDataRole).value<KtDelegatedReps *>();
        const bool staking = s.model->data(at, KtCurrencies::TypeRole).toUInt() == KtInfo::WT_cardano;
        QCOMPARE(pools != nullptr, staking);
        QCOMPARE(reps != nullptr, staking);
        if (pools) {
            QCOMPARE(pools->walletType(), KtInfo::WT_cardano);
            testers.push_back(std::make_unique<QAbstractItemModelTester>(pools, QAbstractItemModelTester::FailureReportingMode::Fatal));
            KtInfo::stakePoolInfoS pool;
            pool.id = "pool1abc";
            pool.hash = "ABCDEF";
            pools->appendRecord(pool);
            QCOMPARE(s.model->stakePoolIdFromHash(KtInfo::WT_cardano, "ABCDEF"), QString("pool1abc"));
            QVERIFY(s.model->stakePoolIdFromHash(KtInfo::WT_cardano, "abcdef").isEmpty());
            QVERIFY(s.model->stakePoolIdFromHash(KtInfo::WT_cardano, "").isEmpty());
            QVERIFY(s.model->stakePoolIdFromHash(KtInfo::WT_ethereum, "ABCDEF").isEmpty());
        }
    }
    QVERIFY(testers.size() >= 12);
    testers.clear();
}

void KtCurrenciesCoreTest::addressTypesComeFromTheCache()
{
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum), int(KtInfo::WT_solana), int(KtInfo::WT_eos)};
    s.devices.cache.insert(KtInfo::WT_ethereum, {KtInfo::AT_PKH});
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(s.refresh());
    auto typesOf = [&](Type t) {
        return s.model->data(s.model->index(s.model->indexOfType(t), 0), KtCurrencies::AddressTypesRole)
            .value<QList<KtInfo::AddressTypeE>>();
    };
    // Bitcoin's row is made without waiting for the library, which is asked on a worker; its
    // answer comes to the row as a change of its address types.
    QVERIFY(typesOf(KtInfo::WT_bitCoin).isEmpty());
    QTRY_COMPARE(typesOf(KtInfo::WT_bitCoin), QList<KtInfo::AddressTypeE>({KtInfo::AT_PKH, KtInfo::AT_P2WPKH}));
    QList<int> changedRows;
    for (const QList<QVariant> &args : std::as_const(changed)) {
        if (args.at(2).value<QList<int>>().contains(KtCurrencies::AddressTypesRole))
            changedRows.append(args.at(0).toModelIndex().row());
    }
    QCOMPARE(changedRows, QList<int>({s.model->indexOfType(KtInfo::WT_bitCoin)}));
    // Ethereum and its tokens read the cache; Bitcoin asked the library once and was stored; EOS
    // and Solana have fixed lists.
    {
        std::lock_guard l(calls.lock);
        QCOMPARE(calls.addressTypes, (QList<QPair<uchar, quint32>>{{kDevice, quint32(KtInfo::WT_bitCoin)}}));
    }
    QCOMPARE(typesOf(KtInfo::WT_ethereum), QList<KtInfo::AddressTypeE>({KtInfo::AT_PKH}));
    QCOMPARE(typesOf(Type(0x23000003)), QList<KtInfo::AddressTypeE>({KtInfo::AT_PKH}));
    QCOMPARE(typesOf(KtInfo::WT_solana), QList<KtInfo::AddressTypeE>({KtInfo::AT_Solana}));
    QCOMPARE(typesOf(KtInfo::WT_eos),
        QList<KtInfo::AddressTypeE>({KtInfo::AT_EOSAccount, KtInfo::AT_EOSOwner, KtInfo::AT_EOSActive}));
    QCOMPARE(s.devices.cache.value(KtInfo::WT_bitCoin).size(), 2);
    // A second refresh asks the device nothing.
    calls.clear();
    s.refreshAgain();
    std::lock_guard l(calls.lock);
    QVERIFY(calls.addressTypes.isEmpty());
}

void KtCurrenciesCoreTest::refusedAddressTypesLeaveTheRowWithout()
{
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_bitCoin)};
    {
        std::lock_guard l(calls.lock);
        calls.addressTypesAnswer = 0x6985;
    }
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(s.refresh());
    QTRY_VERIFY([] {
        std::lock_guard l(calls.lock);
        return !calls.addressTypes.isEmpty();
    }());
    // The refusal reaches the model on its event loop.
    QTest::qWait(100);
    const QModelIndex btc = s.model->index(s.model->indexOfType(KtInfo::WT_bitCoin), 0);
    QVERIFY(s.model->data(btc, KtCurrencies::AddressTypesRole).value<QList<KtInfo::AddressTypeE>>().isEmpty());
    for (const QList<QVariant> &args : std::as_const(changed))
        QVERIFY(!args.at(2).value<QList<int>>().contains(KtCurrencies::AddressTypesRole));
    QVERIFY(!s.devices.cache.contains(KtInfo::WT_bitCoin));
    // The next refresh asks again, and an answer then reaches the row.
    {
        std::lock_guard l(calls.lock);
        calls.addressTypesAnswer = 0x9000;
        calls.addressTypes.clear();
    }
    s.refreshAgain();
    const QModelIndex again = s.model->index(s.model->indexOfType(KtInfo::WT_bitCoin), 0);
    QTRY_COMPARE(s.model->data(again, KtCurrencies::AddressTypesRole).value<QList<KtInfo::AddressTypeE>>(),
        QList<KtInfo::AddressTypeE>({KtInfo::AT_PKH, KtInfo::AT_P2WPKH}));
}

void KtCurrenciesCoreTest::noDeviceNoRows()
{
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_bitCoin)};
    s.model->onRefresh(); // no current device
    QCOMPARE(s.model->rowCount(), 0);
    QVERIFY(!s.model->isFilled());
    std::lock_guard l(calls.lock);
    QVERIFY(calls.fees.isEmpty());
}

// A "no device" announced after the device became current again leaves its rows in place.
void KtCurrenciesCoreTest::aReplacedAnnouncementKeepsTheRows()
{
    Setup s;
    s.devices.walletTypes = { int(KtInfo::WT_bitCoin) };
    QVERIFY(s.refresh());
    const int rows = s.model->rowCount();
    QVERIFY(rows > 0);
    emit s.lib.currentDeviceChanged(0xFF);
    QCOMPARE(s.model->rowCount(), rows);
    QVERIFY(s.model->isFilled());
    // Announced while it is current, it clears the rows.
    s.lib.setCurrentDevice(0xFF);
    QTRY_COMPARE(s.model->rowCount(), 0);
}

void KtCurrenciesCoreTest::firstRequests_data()
{
    QTest::addColumn<QList<int>>("device");
    QTest::addColumn<QList<quint32>>("fees");
    QTest::addColumn<QList<quint32>>("extraInfo");
    QTest::addColumn<QList<quint32>>("internalOnly");
    QTest::newRow("BNB and Crypto.org: no extra information")
        << QList<int>{int(KtInfo::WT_bnb), int(KtInfo::WT_cryptoOrg)}
        << QList<quint32>{quint32(KtInfo::WT_bnb), quint32(KtInfo::WT_cryptoOrg)} << QList<quint32>{}
        << QList<quint32>{};
    QTest::newRow("Ripple asks through its minimum balance, Polkadot too")
        << QList<int>{int(KtInfo::WT_ripple), int(KtInfo::WT_polkadot), int(KtInfo::WT_cryptoOrg)}
        << QList<quint32>{quint32(KtInfo::WT_ripple), quint32(KtInfo::WT_polkadot), quint32(KtInfo::WT_cryptoOrg)}
        << QList<quint32>{quint32(KtInfo::WT_ripple), quint32(KtInfo::WT_polkadot)} << QList<quint32>{};
    QTest::newRow("Ethereum's disabled tokens")
        << QList<int>{int(KtInfo::WT_ethereum), int(KtInfo::WT_bitCoin)}
        << QList<quint32>{quint32(KtInfo::WT_ethereum), quint32(KtInfo::WT_bitCoin)}
        << QList<quint32>{quint32(KtInfo::WT_ethereum), quint32(KtInfo::WT_bitCoin)}
        << QList<quint32>{quint32(KtInfo::WT_ethereum)};
}

void KtCurrenciesCoreTest::firstRequests()
{
    QFETCH(QList<int>, device);
    QFETCH(QList<quint32>, fees);
    QFETCH(QList<quint32>, extraInfo);
    QFETCH(QList<quint32>, internalOnly);
    Setup s;
    s.devices.walletTypes = device;
    QVERIFY(s.refresh());
    std::lock_guard l(calls.lock);
    QCOMPARE(calls.fees, QList<QList<quint32>>({fees}));
    QList<QPair<QList<quint32>, bool>> expected;
    if (!extraInfo.isEmpty())
        expected.append({extraInfo, false});
    if (!internalOnly.isEmpty())
        expected.append({internalOnly, true});
    QCOMPARE(calls.extraInfo, expected);
}

void KtCurrenciesCoreTest::lastUsedDates()
{
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum), int(KtInfo::WT_ripple)};
    QVERIFY(s.settings->writeSetting("curDevice.currencies.0", "2024-01-31 23:59:00"));
    QVERIFY(s.settings->writeSetting("curDevice.currencies.16777216", "31.01.2024 23:59"));
    QVERIFY(s.refresh());
    const QDateTime btc = s.model->data(s.model->index(0, 0), KtCurrencies::LastUsedRole).toDateTime();
    QCOMPARE(btc, QDateTime(QDate(2024, 1, 31), QTime(23, 59), Qt::LocalTime));
    QVERIFY(!s.model->data(s.model->index(1, 0), KtCurrencies::LastUsedRole).toDateTime().isValid());
    QVERIFY(s.model->data(s.model->index(2, 0), KtCurrencies::LastUsedRole).toDateTime().isNull());
}

void KtCurrenciesCoreTest::favourites()
{
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum)};
    const QString root = "programSettings.favoriteCurrencies.";
    const QString salt = fullTypeString(WT(Type(0x23000000), "4156d3342d5c385a87d264f90653733592000581"));
    QVERIFY(s.settings->writeSetting(root + fullTypeString(WT(KtInfo::WT_ethereum)), true));
    QVERIFY(s.settings->writeSetting(root + salt, true));
    QVERIFY(s.settings->writeSetting(root + "NotAType", true));
    QVERIFY(s.settings->writeSetting(root + fullTypeString(WT(KtInfo::WT_cardano)), true)); // no row
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(s.refresh());
    auto favourite = [&](Type t) {
        return s.model->data(s.model->index(s.model->indexOfType(t), 0), KtCurrencies::FavoriteRole).toBool();
    };
    QVERIFY(favourite(KtInfo::WT_ethereum));
    QVERIFY(favourite(Type(0x23000000)));
    QVERIFY(!favourite(KtInfo::WT_bitCoin));
    currencyInfoS eth;
    QVERIFY(s.model->currencyRecord(KtInfo::WT_ethereum, &eth));
    QVERIFY(eth.favorite);
    QVERIFY(!s.settings->readSetting(root + "NotAType").isValid());
    QVERIFY(s.settings->readSetting(root + fullTypeString(WT(KtInfo::WT_cardano))).isValid());
    bool favouriteNotice = false;
    for (const QList<QVariant> &args : changed)
        favouriteNotice = favouriteNotice || args[2].value<QList<int>>() == QList<int>{KtCurrencies::FavoriteRole};
    QVERIFY(favouriteNotice);
}

void KtCurrenciesCoreTest::setDataRoles()
{
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum)};
    QVERIFY(s.refresh());
    const int row = s.model->indexOfType(Type(0x23000002));
    const QModelIndex at = s.model->index(row, 0);
    KtCurrencyDetails *d = s.model->currencyObject(Type(0x23000002));
    QSignalSpy changed(s.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy newEnabled(d, &KtCurrencyDetails::infoNewEnabledChanged);
    QSignalSpy favourite(d, &KtCurrencyDetails::infoFavoriteChanged);
    QSignalSpy settingWrites(s.settings.get(), &KtSettings::settingChanged);

    QVERIFY(s.model->setData(at, false, KtCurrencies::NewEnabledRole)); // as stored
    QCOMPARE(changed.size(), 0);
    QVERIFY(s.model->setData(at, true, KtCurrencies::NewEnabledRole));
    // The token's row, then its network's, whose chosen-token flag turned on.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed[0][0].toModelIndex().row(), row);
    QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{KtCurrencies::NewEnabledRole});
    QCOMPARE(changed[1][0].toModelIndex().row(), s.model->indexOfType(KtInfo::WT_ethereum));
    QVERIFY(s.model->currencyObject(KtInfo::WT_ethereum)->childrenNewEnabled());
    QCOMPARE(newEnabled.size(), 1);
    currencyInfoS zrx;
    QVERIFY(s.model->currencyRecord(Type(0x23000002), &zrx));
    QVERIFY(zrx.newEnabled);

    QVERIFY(s.model->setData(at, false, KtCurrencies::FavoriteRole));
    QCOMPARE(settingWrites.size(), 0);
    QVERIFY(s.model->setData(at, true, KtCurrencies::FavoriteRole));
    QCOMPARE(favourite.size(), 1);
    QCOMPARE(settingWrites.size(), 1);
    QCOMPARE(settingWrites[0][0].toString(),
        "programSettings.favoriteCurrencies." + fullTypeString(WT(Type(0x23000002), zrx.currencyAddress)));
    QVERIFY(s.model->currencyRecord(Type(0x23000002), &zrx));
    QVERIFY(!zrx.favorite); // the description follows at the next refresh

    QVERIFY(!s.model->setData(at, "x", KtCurrencies::NameRole));
    QVERIFY(!s.model->setData(s.model->index(99, 0), true, KtCurrencies::NewEnabledRole));
    QVERIFY(!s.model->setData(QModelIndex(), true, KtCurrencies::FavoriteRole));
}

void KtCurrenciesCoreTest::customEndpointValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("verdict"); // CustomEndpointVerdict
    QTest::addColumn<QStringList>("explorer");
    QTest::addColumn<QStringList>("node");
    const int usable = int(CustomEndpointVerdict::Usable), refused = int(CustomEndpointVerdict::Refused);
    const QStringList none;
    QTest::newRow("https explorer, escaped key") << "9;;https://x.test/api;;a\\2eb;;;;;;;;" << usable
                                                 << QStringList{"https://x.test/api", "a.b", "", ""}
                                                 << QStringList{"", "", ""};
    QTest::newRow("loopback http node") << "2;;;;;;;;http://127.0.0.1:8545;;k;;" << usable
                                        << QStringList{"", "", "", ""}
                                        << QStringList{"http://127.0.0.1:8545", "k", ""};
    QTest::newRow("localhost and ::1") << "0;;http://localhost:1/x;;;;;;http://[::1]:2;;;;" << usable
                                       << QStringList{"http://localhost:1/x", "", "", ""}
                                       << QStringList{"http://[::1]:2", "", ""};
    QTest::newRow("missing fields are empty") << "1;;https://a.test" << usable
                                              << QStringList{"https://a.test", "", "", ""} << QStringList{"", "", ""};
    QTest::newRow("nine fields: the last two are not read")
        << "1;;https://a.test;;;;;;;;;;;;x;;y" << usable << QStringList{"https://a.test", "", "", ""}
        << QStringList{"", "", ""};
    QTest::newRow("escaped dots and slashes in an address") << "1;;https:\\2f\\2fa\\2etest\\2fv1" << usable
                                                            << QStringList{"https://a.test/v1", "", "", ""}
                                                            << QStringList{"", "", ""};
    QTest::newRow("empty value") << "" << int(CustomEndpointVerdict::Empty) << none << none;
    QTest::newRow("http to another host") << "9;;http://x.test/api" << refused << none << none;
    QTest::newRow("javascript") << "9;;javascript:alert(1)" << refused << none << none;
    QTest::newRow("no host") << "9;;https:///path" << refused << none << none;
    QTest::newRow("user info") << "9;;https://user:pass@x.test/" << refused << none << none;
    QTest::newRow("control character in a key") << "9;;https://x.test;;ab\ncd" << refused << none << none;
    QTest::newRow("escaped address that is no URL") << "9;;a\\2eb" << refused << none << none;
    QTest::newRow("node refused") << "9;;;;;;;;ftp://x.test" << refused << none << none;
    QTest::newRow("non-numeric service type") << "etherscan;;https://x.test" << refused << none << none;
    QTest::newRow("unknown service type") << "11;;https://x.test" << refused << none << none;
    QTest::newRow("negative service type") << "-1;;https://x.test" << refused << none << none;
}

void KtCurrenciesCoreTest::customEndpointValues()
{
    QFETCH(QString, value);
    QFETCH(int, verdict);
    QFETCH(QStringList, explorer);
    QFETCH(QStringList, node);
    customEndpointS endpoint;
    QCOMPARE(int(parseCustomEndpoint(value, &endpoint)), verdict);
    if (verdict != int(CustomEndpointVerdict::Usable))
        return;
    QCOMPARE(endpoint.explorer, explorer);
    QCOMPARE(endpoint.node, node);
    QCOMPARE(int(endpoint.serviceType), value.section(";;", 0, 0).toInt());
}

void KtCurrenciesCoreTest::customEndpointsReachTheLibrary()
{
    Setup s;
    const QString root = "programSettings.customEndpoints.";
    const QString btc = fullTypeString(WT(KtInfo::WT_bitCoin));
    const QString eth = fullTypeString(WT(KtInfo::WT_ethereum));
    const QString secret = "SECRETKEY123";
    QVERIFY(s.settings->writeSetting(root + btc, "0;;https://btc.test/;;" + secret + ";;;;;;;;"));
    QVERIFY(s.settings->writeSetting(root + eth, "9;;http://eth.test/;;" + secret));
    QVERIFY(s.settings->writeSetting(root + "NotAType", "9;;https://x.test/"));
    QSignalSpy log(&s.lib, &KtLib::logIt);
    // Applied also for a device without wallets.
    QVERIFY(s.refresh());
    {
        std::lock_guard l(calls.lock);
        QCOMPARE(calls.endpoints.size(), 1);
        QCOMPARE(calls.endpoints[0].type, quint32(KtInfo::WT_bitCoin));
        QCOMPARE(calls.endpoints[0].explorer, QStringList({"https://btc.test/", secret, "", ""}));
        QCOMPARE(calls.endpoints[0].node, QStringList({"", "", ""}));
    }
    const QStringList lines = messages(log);
    QCOMPARE(lines.filter(root + eth).size(), 1);
    QVERIFY(!lines.join('\n').contains(secret));
    QVERIFY(!lines.join('\n').contains("NotAType"));
    // The keys are read, never written or removed.
    QVERIFY(s.settings->readSetting(root + eth).isValid());
    QVERIFY(s.settings->readSetting(root + "NotAType").isValid());

    // A refusal by the library is logged, without the value.
    calls.clear();
    calls.endpointAnswer = 0x6A80;
    log.clear();
    s.refreshAgain();
    const QStringList refused = messages(log);
    QCOMPARE(refused.filter(root + btc).size(), 1);
    QVERIFY(refused.filter(root + btc)[0].contains("6a80"));
    QVERIFY(!refused.join('\n').contains(secret));
}

void KtCurrenciesCoreTest::lookups()
{
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_ethereum), int(KtInfo::WT_bsc), int(KtInfo::WT_bitCoin), int(KtInfo::WT_bnb)};
    QVERIFY(s.refresh());
    // A user-added network and a token of it, as the custom-network model registers them.
    currencyInfoS user;
    user.name = "Local";
    user.shortName = "LOC";
    user.networkId = "1337";
    user.multiplier = uint256_t(1000);
    s.model->storeCurrencyRecord(kUserNetwork, user);
    currencyInfoS userToken = user;
    userToken.currencyAddress = "abcdef";
    s.model->storeCurrencyRecord(Type(0x23021000), userToken);
    currencyInfoS other = user;
    other.networkId = "99";
    s.model->storeCurrencyRecord(Type(0x1022000), other);

    struct Case {
        const char *name;
        WT query;
        int row;
    };
    const int eth = s.model->indexOfType(KtInfo::WT_ethereum), bsc = s.model->indexOfType(KtInfo::WT_bsc),
              salt = s.model->indexOfType(Type(0x23000000));
    const QList<Case> cases = {
        {"network of an empty address", WT(KtInfo::WT_ethereum), eth},
        {"token by contract, another case", WT(KtInfo::WT_ethereum, "4156d3342d5c385a87d264f90653733592000581"), salt},
        {"token type queries its network", WT(Type(0x23000005), "4156D3342D5C385A87D264F90653733592000581"), salt},
        {"forty zeros found by an empty address", WT(KtInfo::WT_bsc), bsc},
        {"forty zeros found by themselves", WT(KtInfo::WT_bsc, QString(40, '0')), bsc},
        {"unknown contract", WT(KtInfo::WT_ethereum, "00"), -1},
        {"network without a row", WT(KtInfo::WT_cardano), -1},
        {"user network without a row", WT(kUserNetwork, "", "1337"), -1},
    };
    for (const Case &c : cases) {
        QCOMPARE(s.model->findCurrencyIdx(c.query), c.row);
        QCOMPARE(s.model->findCurrency(c.query), c.row < 0 ? KtInfo::WT_err_walletType : Type(s.model->data(s.model->index(c.row, 0), 257).toUInt()));
    }
    QCOMPARE(s.model->findCurrency(KtInfo::WT_ethereum, QString()), KtInfo::WT_ethereum);
    QCOMPARE(s.model->findCurrencyIdx(KtInfo::WT_ethereum, "AA7A9CA87D3694B5755F213B5D04094B8D0F0A6F"), s.model->indexOfType(Type(0x23000006)));
    QCOMPARE(s.model->findCurrency(kUserNetwork, QString()), KtInfo::WT_err_walletType);
    QCOMPARE(s.model->findCurrency(kUserNetwork, "abcdef"), KtInfo::WT_err_walletType);

    // Same device wallet: Ethereum and its tokens; every user-added network shares one.
    QList<Type> same = s.model->sameWalletTypes(Type(0x23000004));
    std::sort(same.begin(), same.end());
    QList<Type> ethFamily = {KtInfo::WT_ethereum};
    for (quint32 t = 0x23000000; t <= 0x23000008; ++t)
        ethFamily.append(Type(t));
    QCOMPARE(same, ethFamily);
    same = s.model->sameWalletTypes(kUserNetwork);
    std::sort(same.begin(), same.end(), [](Type a, Type b) { return quint32(a) < quint32(b); });
    QCOMPARE(same, QList<Type>({kUserNetwork, Type(0x1022000), Type(0x23021000)}));
    QCOMPARE(s.model->sameWalletTypes(KtInfo::WT_bitCoin), QList<Type>({KtInfo::WT_bitCoin}));

    QVERIFY(s.model->isCurrencyEnabled(KtInfo::WT_ethereum, false));
    QVERIFY(!s.model->isCurrencyEnabled(Type(0x23000000), false)); // a row, not enabled
    QVERIFY(!s.model->isCurrencyEnabled(KtInfo::WT_cardano, false)); // a record, no row
    QVERIFY(s.model->isCurrencyEnabled(KtInfo::WT_cardano, true));
    QVERIFY(s.model->isCurrencyEnabled(KtInfo::WT_ethereum, true));
    QVERIFY(!s.model->isCurrencyEnabled(Type(0x23000000), true)); // a token is no network

    QCOMPARE(s.model->canTransferToType(KtInfo::WT_bnb), KtInfo::WT_bsc);
    QCOMPARE(s.model->canTransferToType(KtInfo::WT_bsc), KtInfo::WT_err_walletType);
    QCOMPARE(s.model->canTransferToType(KtInfo::WT_cardano), KtInfo::WT_err_walletType);
    const QVariantList targets = s.model->currencyObject(KtInfo::WT_bnb)->extraInfo().value("canTransferTo").toList();
    QCOMPARE(targets.size(), 1);
    QCOMPARE(targets[0].toMap().value("address").toString(), QString(40, '0'));
    QCOMPARE(targets[0].toMap().value("parentType").toUInt(), uint(KtInfo::WT_bsc));

    QCOMPARE(s.model->rowOfSettingKey("programSettings.availableCurrencies." + fullTypeString(WT(KtInfo::WT_ethereum))), -1);
    TestWallets wallets;
    s.model->setWallets(&wallets);
    QCOMPARE(s.model->rowOfSettingKey("programSettings.availableCurrencies." + fullTypeString(WT(KtInfo::WT_ethereum))), eth);
    QCOMPARE(s.model->rowOfSettingKey("programSettings.availableCurrencies"), -1);
    QCOMPARE(s.model->rowOfSettingKey("programSettings.availableCurrencies.Nonsense"), -1);
    s.model->setWallets(nullptr);

    // Without a library device, an address is no address.
    QVERIFY(!s.model->compareAddresses(KtInfo::WT_bitCoin, "1abc", "1abc"));

    currencyInfoS record;
    QVERIFY(s.model->currencyRecord(kUserNetwork, &record));
    QCOMPARE(s.model->currencyMultiplier(kUserNetwork), uint256_t(1000));
    QCOMPARE(s.model->currencyTicker(KtInfo::WT_bsc), QString("BNB"));
    QCOMPARE(s.model->currencyAddress(KtInfo::WT_bsc), QString(40, '0'));
    QVERIFY(s.model->supportsStaking(KtInfo::WT_cardano));
}

void KtCurrenciesCoreTest::typeAndChainIdLookups()
{
    Setup s;
    s.devices.walletTypes = {int(KtInfo::WT_ethereum), int(KtInfo::WT_polygon), int(KtInfo::WT_bitCoin)};
    QVERIFY(s.refresh());
    // Chain ids arrive with the extra information; here they are set as that answer sets them.
    s.model->currencyObject(Type(0x23000001))->setNetworkId("1");
    QCOMPARE(s.model->findCurrencyByChainId(1), Type(0x23000001));
    s.model->currencyObject(KtInfo::WT_ethereum)->setNetworkId("1");
    QCOMPARE(s.model->findCurrencyByChainId(1), KtInfo::WT_ethereum); // the network row comes first
    s.model->currencyObject(KtInfo::WT_polygon)->setNetworkId("137");
    QCOMPARE(s.model->findCurrencyByChainId(137), KtInfo::WT_polygon);
    QCOMPARE(s.model->findCurrencyByChainId(13), KtInfo::WT_err_walletType);
    s.model->currencyObject(KtInfo::WT_bitCoin)->setNetworkId("5");
    QCOMPARE(s.model->findCurrencyByChainId(5), KtInfo::WT_err_walletType); // not an EVM chain

    const WT salt = s.model->typeWithAddress(Type(0x23000000));
    QCOMPARE(salt.walletType, Type(0x23000000));
    QCOMPARE(salt.address, QString("4156D3342D5c385a87D264F90653733592000581"));
    const WT none = s.model->typeWithAddress(KtInfo::WT_cardano);
    QCOMPARE(none.walletType, KtInfo::WT_err_walletType);
    QVERIFY(none.address.isEmpty() && none.network.isEmpty());
    QCOMPARE(s.model->indexOfType(KtInfo::WT_polygon), 1);
}

void KtCurrenciesCoreTest::details_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<quint32>("baseType");
    QTest::addColumn<bool>("hasParent");
    QTest::newRow("Velas EVM counts as Ethereum") << quint32(KtInfo::WT_velas) << quint32(KtInfo::BT_ethereum) << false;
    QTest::newRow("XRP") << quint32(KtInfo::WT_ripple) << quint32(KtInfo::BT_ripple) << false;
    QTest::newRow("Stellar") << quint32(KtInfo::WT_stellar) << quint32(KtInfo::BT_stellar) << false;
    QTest::newRow("Bitcoin") << quint32(KtInfo::WT_bitCoin) << quint32(KtInfo::BT_bitcoin) << false;
    QTest::newRow("Litecoin") << quint32(KtInfo::WT_liteCoin) << quint32(KtInfo::BT_bitcoin) << false;
    QTest::newRow("Salt") << 0x23000000u << quint32(KtInfo::BT_ethereum) << true;
    QTest::newRow("Kusama") << quint32(KtInfo::WT_kusama) << quint32(KtInfo::BT_polkadot) << false;
}

void KtCurrenciesCoreTest::details()
{
    QFETCH(quint32, type);
    QFETCH(quint32, baseType);
    QFETCH(bool, hasParent);
    KtCurrencies model(nullptr, nullptr, nullptr);
    std::unique_ptr<KtCurrencyDetails> d(model.createCurrencyDetails(Type(type), nullptr));
    QCOMPARE(quint32(d->baseType()), baseType);
    QCOMPARE(d->hasParent(), hasParent);
    QVERIFY(!d->lastUsed().isValid());
    QVERIFY(!d->used());
    QCOMPARE(d->totalFullAmount(), KtAmount(quint64(0)));
    QCOMPARE(d->minFee(), 0ull);
    QCOMPARE(d->networkStatus(), KtInfo::NS_OK);
    QVERIFY(d->exchangeData());
    QVERIFY(!d->stakePoolData());
    QVERIFY(!d->delegatedRepData());
    QCOMPARE(d->extraInfo().size(), 12);
    QVERIFY(model.needsExtraInfo(d.get()) == (baseType == KtInfo::BT_ethereum || baseType == KtInfo::BT_bitcoin
                || type == KtInfo::WT_ripple || type == KtInfo::WT_stellar || type == KtInfo::WT_kusama));
    d->hasCurrencyInfo_ = true;
    QVERIFY(!model.needsExtraInfo(d.get()));
}

void KtCurrenciesCoreTest::detailsMarketFigures()
{
    settingstest::ConfigFolder folder;
    settingstest::setProgramNames();
    KtSettings settings;
    KtLib lib;
    KtCurrencies model(nullptr, &settings, nullptr);
    // A fiat model whose values table answers for the coin: filled as the bridge's answer fills it.
    KtFiatCurrencies fiat(&lib, &settings, &model);
    fiat.setRequester([](const QList<WT> &, const QList<KtInfo::FiatTypeE> &) { return true; });
    model.setFiatCurrencies(&fiat);
    std::unique_ptr<KtCurrencyDetails> d(model.createCurrencyDetails(KtInfo::WT_bitCoin, nullptr));
    // Without a price: the stored values are empty, the products invalid.
    QCOMPARE(d->currentValue(), KtAmount());
    QCOMPARE(d->min24h(), KtAmount());
    QCOMPARE(d->max24h(), KtAmount());
    for (const KtAmount &product : {d->marketCap(), d->dilutedValuation(), d->tradingVol24h()}) {
        QCOMPARE(product.value, uint256_t());
        QCOMPARE(int(product.state), int(KtAmount::Partial));
    }
    QCOMPARE(d->changePercent1h(), 0.0);
    QVERIFY(std::isnan(d->btcValue()));
    d->changePercent24h_ = 1500000;
    QCOMPARE(d->changePercent24h(), 1.5);
    d->changePercent7d_ = -250000;
    QCOMPARE(d->changePercent7d(), -0.25);
    d->btcValue_ = 2500000;
    QCOMPARE(d->btcValue(), 2.5);

    emit lib.exchangeFiatValueFilled(KtInfo::EC_NO_ERROR,
        {qMakePair(qMakePair(KtInfo::WT_bitCoin, fiat.fiatCurrency()),
            KtInfo::CurrencyValuesS{uint256_t(2), uint256_t(1), uint256_t(3)})});
    QTRY_COMPARE(d->currentValue(), KtAmount(quint64(2)));
    QCOMPARE(d->currentValue(), KtAmount(quint64(2)));
    QCOMPARE(d->min24h(), KtAmount(quint64(1)));
    QCOMPARE(d->max24h(), KtAmount(quint64(3)));
    d->tradingVol24h_ = 3000000;
    QCOMPARE(d->tradingVol24h(), KtAmount(quint64(6)));
    d->tradingVol24h_ = 1;
    QCOMPARE(d->tradingVol24h(), KtAmount(quint64(0))); // integer quotient
    d->circulatingSupply_ = 21000000;
    QCOMPARE(d->marketCap(), KtAmount(quint64(42000000)));
    // The not-known mark is no supply: the product is invalid, as without a price.
    d->totalSupply_ = KtCurrencyDetails::kNoFigure;
    QCOMPARE(d->dilutedValuation().value, uint256_t());
    QCOMPARE(int(d->dilutedValuation().state), int(KtAmount::Partial));
    d->totalSupply_ = KtCurrencyDetails::kNoFigure - 1;
    QCOMPARE(d->dilutedValuation(), KtAmount(uint256_t(KtCurrencyDetails::kNoFigure - 1) * uint256_t(2)));
}

void KtCurrenciesCoreTest::detailsHistory()
{
    settingstest::ConfigFolder folder;
    settingstest::setProgramNames();
    KtSettings settings;
    KtCurrencies model(nullptr, &settings, nullptr);
    KtFiatCurrencies fiat(nullptr, &settings, &model);
    model.setFiatCurrencies(&fiat);
    std::unique_ptr<KtCurrencyDetails> d(model.createCurrencyDetails(KtInfo::WT_bitCoin, nullptr));
    QVERIFY(d->historyDay().isEmpty());
    QVERIFY(!d->lastUpdate().isValid());
    KtCurrencyDetails::historyS h;
    h.day = {QPointF(10, 1), QPointF(3600.7, 2)};
    h.year = {QPointF(1, 1)};
    d->histories_.insert(fiat.fiatCurrency(), h);
    QCOMPARE(d->historyDay().size(), 2);
    QCOMPARE(d->historyYear().size(), 1);
    QVERIFY(d->historyWeek().isEmpty());
    QCOMPARE(d->lastUpdate(), QDateTime::fromSecsSinceEpoch(3600));
    // A point in 2040 is past the 32-bit seconds.
    const qint64 in2040 = QDateTime(QDate(2040, 6, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    d->histories_[fiat.fiatCurrency()].day.append(QPointF(double(in2040) + 0.5, 3));
    QCOMPARE(d->lastUpdate().toSecsSinceEpoch(), in2040);
    QCOMPARE(d->lastUpdate().date().year(), 2040);
    // Another fiat has no record.
    d->histories_.remove(fiat.fiatCurrency());
    d->histories_.insert(KtInfo::FiatTypeE(int(fiat.fiatCurrency()) == 0 ? 1 : 0), h);
    QVERIFY(d->historyDay().isEmpty());
    QVERIFY(!d->lastUpdate().isValid());
}

void KtCurrenciesCoreTest::detailsWriters()
{
    KtCurrencies model(nullptr, nullptr, nullptr);
    std::unique_ptr<KtCurrencyDetails> d(model.createCurrencyDetails(KtInfo::WT_bitCoin, nullptr));
    QSignalSpy types(d.get(), &KtCurrencyDetails::addressTypesChanged);
    QSignalSpy used(d.get(), &KtCurrencyDetails::lastUsedChanged);
    QSignalSpy network(d.get(), &KtCurrencyDetails::infoNetworkIdChanged);
    d->setAddressTypes({KtInfo::AT_PKH, KtInfo::AT_P2WPKH});
    d->setAddressTypes({KtInfo::AT_PKH, KtInfo::AT_P2WPKH});
    QCOMPARE(types.size(), 1);
    d->setAddressTypes({KtInfo::AT_P2WPKH, KtInfo::AT_PKH});
    QCOMPARE(types.size(), 2);
    const QDateTime when(QDate(2025, 3, 1), QTime(9, 0));
    d->setLastUsed(when);
    d->setLastUsed(when);
    QCOMPARE(used.size(), 1);
    d->setNetworkId("56");
    d->setNetworkId("56");
    QCOMPARE(network.size(), 1);
    QCOMPARE(d->networkId(), QString("56"));

    // An unknown type: the fallback description.
    std::unique_ptr<KtCurrencyDetails> unknown(model.createCurrencyDetails(Type(0x160000), nullptr));
    QCOMPARE(unknown->group(), KtInfo::WG_unknownGroup);
    QCOMPARE(unknown->name(), QString("Unknown ID: 0x160000"));
    QCOMPARE(unknown->multiplier(), KtAmount(quint64(1)));
    QVERIFY(!unknown->isEnabled());
    QCOMPARE(unknown->groupName().at(1), QChar(0xFF));
    QCOMPARE(unknown->groupName().mid(2), unknown->name());

    // Staking: both sub-models, each owned by the details object and never by QML.
    std::unique_ptr<KtCurrencyDetails> ada(model.createCurrencyDetails(KtInfo::WT_cardano, nullptr));
    QVERIFY(ada->stakePoolData() && ada->delegatedRepData());
    QCOMPARE(ada->stakePoolData()->parent(), ada.get());
    QCOMPARE(QQmlEngine::objectOwnership(ada->stakePoolData()), QQmlEngine::CppOwnership);
    QCOMPARE(QQmlEngine::objectOwnership(ada->exchangeData()), QQmlEngine::CppOwnership);
    QCOMPARE(ada->uniqueId(), fullTypeString(WT(KtInfo::WT_cardano)));
    std::unique_ptr<KtCurrencyDetails> viberate(model.createCurrencyDetails(Type(0x23000005), nullptr));
    QCOMPARE(viberate->uniqueId(), fullTypeString(WT(Type(0x23000000), "2C974B2d0BA1716E644c1FC59982a89DDD2fF724")));
    QCOMPARE(viberate->parentName(), QString("Viberate")); // no Ethereum row yet
}

void KtCurrenciesCoreTest::recordReadersOnAnotherThread()
{
    KtCurrencies model(nullptr, nullptr, nullptr);
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::atomic<bool> wrong{false};
    std::thread reader([&] {
        while (!stop) {
            uint256_t m;
            if (!model.currencyMultiplier(KtInfo::WT_bitCoin, &m) || m != uint256_t(100000000))
                wrong = true;
            const QString ticker = model.currencyTicker(Type(0x23100000));
            if (!ticker.isEmpty() && ticker != QLatin1String("TMP"))
                wrong = true;
            if (model.sameWalletTypes(KtInfo::WT_ethereum).size() < 10)
                wrong = true;
            ++reads;
        }
    });
    currencyInfoS temporary;
    temporary.shortName = "TMP";
    temporary.multiplier = uint256_t(10);
    for (int i = 0; i < 2000; ++i) {
        model.storeCurrencyRecord(Type(0x23100000), temporary);
        model.storeCurrencyRecord(Type(0x23100001 + (i % 50)), temporary);
        model.eraseCurrencyRecord(Type(0x23100000));
    }
    QTRY_VERIFY(reads.load() > 10);
    stop = true;
    reader.join();
    QVERIFY(!wrong);
    QCOMPARE(model.currencyInfo().size(), 34 + 50);
}

QTEST_MAIN(KtCurrenciesCoreTest)
#include "KtCurrenciesCore_test.moc"
