// The user's own tokens in the currency list: admission, wallet types, rows, the settings entries
// they leave (the older "erc20" group included), change and removal; the export and import of the
// custom tokens and of the shown currencies; and what survives a restart, that is new models on
// the same settings folder with the start-up import of the custom-network model. The library is
// scripted (what it was asked is recorded), the device and wallet lists are stand-ins, and fatal
// testers watch the currency list and every row's sub-models.

#include "models/KtCurrencies.h"
#include "models/KtCurrencyDetails.h"
#include "models/KtCustomNetworks.h"
#include "models/KtWallets.h"

#include "CurrencyTesting.h"
#include "TestDevices.h"

#include "bridge/KtLib.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"
#include "types/FullTypeText.h"
#include "types/Multipliers.h"
#include "types/SettingsKeyParts.h"
#include "types/WalletTypeTable.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <mutex>

using WT = KtInfo::walletTypeWithAddressS;
using Type = KtInfo::WalletTypeE;

namespace {

constexpr uchar kDevice = 4;
constexpr auto kFirstCustomErc20 = Type(0x23000009); // the nine built-in tokens hold 0 to 8
constexpr auto kUserNetwork = Type(0x1021000);
const QString kRoot = QStringLiteral("programSettings.customCurrencies.");
const QString kContractA = QStringLiteral("AbCdEf0123456789aBcDeF0123456789AbCdEf01");
const QString kContractB = QStringLiteral("1111111111111111111111111111111111111111");
const QString kContractC = QStringLiteral("2222222222222222222222222222222222222222");

// The decimal places of a row, from its unit.
int places(const KtCurrencyDetails *d)
{
    return decimalsOfMultiplier(d->info_.multiplier);
}

QString ethGroup()
{
    return QString::fromStdString(typeKeyString(0x1000000 | 0x22000000, ""));
}

// What the scripted library was asked.
struct Library {
    std::mutex lock;
    QList<QList<quint32>> fees;
    QList<QPair<QString, QString>> tokenSearches; // kind text, contracts
    void clear()
    {
        std::lock_guard l(lock);
        fees.clear();
        tokenSearches.clear();
    }
};
Library library;

TlApi scriptedApi()
{
    TlApi api;
    api.WalletAddressTypes = [](uint8_t, uint32_t, uint8_t *out, uint16_t *count) -> uint16_t {
        out[0] = KtInfo::AT_PKH;
        *count = 1;
        return 0x9000;
    };
    api.MinMaxFees = [](const std::vector<walletTypeE> &types,
                         std::function<void(uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS> &)>) -> uint16_t {
        std::lock_guard l(library.lock);
        QList<quint32> codes;
        for (walletTypeE t : types)
            codes.append(quint32(t));
        library.fees.append(codes);
        return 0x9000;
    };
    api.CurrencyInfo = [](const std::vector<walletTypeE> &,
                           std::function<void(uint16_t, const std::unordered_map<walletTypeE, currencyExtraInfoS> &)>,
                           uint8_t) -> uint16_t { return 0x9000; };
    api.ExchangeDetails = [](const char *, const char *, const uint256_t &, int32_t, uint64_t, uint8_t,
                              pairExchangeDetailS *, uint32_t *count) -> uint16_t {
        *count = 0;
        return 0x9000;
    };
    api.TokenSearch = [](const char *kind, const tokenSearchFilterS *filter, std::vector<tokenSearchResultS> *) -> uint16_t {
        std::lock_guard l(library.lock);
        library.tokenSearches.append({QString::fromLatin1(kind), QString::fromLatin1(filter->contractAddress)});
        return 0x9000;
    };
    return api;
}

// A wallet list that only notes what the currency list asks of it, and when.
class NotingWallets : public KtWallets {
public:
    NotingWallets()
        : KtWallets(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    void removeWalletsOfTypes(const QList<Type> &types) override
    {
        removed.append(types);
        if (onRemove)
            onRemove();
    }
    void addWalletsOfNewTypes(const QList<Type> &types) override { added.append(types); }
    QList<QList<Type>> removed;
    QList<QList<Type>> added;
    std::function<void()> onRemove;
};

} // namespace

class KtCurrenciesCustomTest : public QObject {
    Q_OBJECT

    // One start of the program on a settings folder: the store, the currency list, the wallet
    // stand-in and the custom-network model, whose construction imports the stored tokens.
    struct Program {
        Program(KtLib *bridge, TestDevices *deviceList)
            : lib(bridge)
        {
            settingstest::setProgramNames();
            source.setId(kDevice, QByteArray::fromHex("01020304"));
            settings = std::make_unique<KtSettings>(&source);
            source.select(kDevice);
            model = std::make_unique<KtCurrencies>(lib, settings.get(), deviceList);
            model->setWallets(&wallets);
            tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
            networks = std::make_unique<KtCustomNetworks>(lib, settings.get(), model.get());
        }
        ~Program()
        {
            subTesters.clear();
            networks.reset();
            tester.reset();
            model.reset();
        }
        // The rows of the current device, as a device arrival makes them.
        void refresh()
        {
            subTesters.clear();
            model->onRefresh();
            testSubModels(*model, subTesters);
        }
        KtCurrencyDetails *of(Type type) const { return model->currencyObject(type); }
        int row(Type type) const { return model->indexOfType(type); }
        QVariant setting(const QString &key) const { return settings->readSetting(key, KtInfo::ST_Default); }
        // The types of the custom ERC-20 tokens on Ethereum by name.
        QHash<QString, Type> customTokens() const
        {
            QHash<QString, Type> found;
            const CurrencyInfoTable table = model->currencyInfo();
            for (auto it = table.cbegin(); it != table.cend(); ++it) {
                if (quint32(it.key()) >= quint32(kFirstCustomErc20) && quint32(it.key()) <= 0x23000FFF)
                    found.insert(it->name, it.key());
            }
            return found;
        }

        KtLib *lib;
        ScriptedDeviceSource source;
        NotingWallets wallets;
        std::unique_ptr<KtSettings> settings;
        std::unique_ptr<KtCurrencies> model;
        std::unique_ptr<QAbstractItemModelTester> tester;
        std::vector<std::unique_ptr<QAbstractItemModelTester>> subTesters;
        std::unique_ptr<KtCustomNetworks> networks;
    };

    KtLib *lib = nullptr;
    TestDevices devices{kDevice};
    std::unique_ptr<settingstest::ConfigFolder> folder;

    std::unique_ptr<Program> start()
    {
        auto p = std::make_unique<Program>(lib, &devices);
        p->refresh();
        return p;
    }

private slots:
    void initTestCase()
    {
        lib = new KtLib(scriptedApi());
        devices.walletTypes = {int(KtInfo::WT_bitCoin), int(KtInfo::WT_ethereum), int(KtInfo::WT_bnb), int(KtInfo::WT_tron),
            int(KtInfo::WT_solana)};
        lib->setCurrentDevice(kDevice);
        QTRY_COMPARE(lib->currentDevice(), kDevice);
    }
    void cleanupTestCase()
    {
        lib->shutdown();
        delete lib;
    }
    void init()
    {
        library.clear();
        folder = std::make_unique<settingstest::ConfigFolder>();
    }

    void addingAnErc20TokenStoresItWithoutThePrefix()
    {
        auto p = start();
        const int rowsBefore = p->model->rowCount();
        QSignalSpy added(p->model.get(), &KtCurrencies::customCurrencyAdded);
        QSignalSpy inserted(p->model.get(), &QAbstractItemModel::rowsInserted);
        library.clear();
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "My Token", "MYT", "0x" + kContractA, 6),
            KtInfo::EC_NO_ERROR);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted[0].at(1).toInt(), rowsBefore);
        QCOMPARE(inserted[0].at(2).toInt(), rowsBefore);
        KtCurrencyDetails *d = p->of(kFirstCustomErc20);
        QVERIFY(d);
        QCOMPARE(d->currencyAddress(), kContractA);
        QCOMPARE(places(d), 6);
        QCOMPARE(d->fontTicker(), QString("eth_token"));
        QCOMPARE(added.size(), 1);
        QCOMPARE(added[0].at(0).value<WT>(), WT(kFirstCustomErc20, kContractA, QString()));
        QCOMPARE(p->setting(kRoot + ethGroup() + ".My Token").toString(), "MYT;;" + kContractA + ";;1000000");
        QCOMPARE(p->wallets.added, QList<QList<Type>>({{kFirstCustomErc20}}));
        {
            std::lock_guard l(library.lock);
            // The bridge asks for the fees of the token's network.
            QCOMPARE(library.fees, QList<QList<quint32>>({{quint32(KtInfo::WT_ethereum)}}));
        }
        // The same contract in other letters and with the prefix in capitals is the same token.
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "Other", "OTH", "0X" + kContractA.toLower(), 6),
            KtInfo::EC_DF_NAME_ALREADY_EXISTS);
        QCOMPARE(p->model->rowCount(), rowsBefore + 1);
    }

    // A chain's row knows when one of its tokens is shown, from the token's arrival to its removal.
    void aNewTokenMarksItsChainUntilItGoes()
    {
        auto p = start();
        KtCurrencyDetails* tron = p->of(KtInfo::WT_tron);
        QVERIFY(tron);
        QVERIFY(!tron->childrenNewEnabled());
        const int tronRow = p->row(KtInfo::WT_tron);
        QSignalSpy changed(p->model.get(), &QAbstractItemModel::dataChanged);
        QCOMPARE(p->model->addCustomCurrency(
                     KtInfo::WT_tron, KtInfo::CCT_Trc10, "Tron token", "TTK", "1002000", 6),
            KtInfo::EC_NO_ERROR);
        QVERIFY(tron->childrenNewEnabled());
        QCOMPARE(
            p->model->data(p->model->index(tronRow, 0), KtCurrencies::ChildrenNewEnabledRole).toBool(), true);
        bool announced = false;
        for (const QList<QVariant>& signal : changed)
            announced = announced || signal.at(0).toModelIndex().row() == tronRow;
        QVERIFY(announced);
        const int token = p->model->indexOf("name", "Tron token");
        QVERIFY(token >= 0);
        QCOMPARE(
            p->model->removeCustomCurrency(KtInfo::WalletTypeE(p->model->dataFromRow(token, "type").toInt())),
            KtInfo::EC_NO_ERROR);
        QVERIFY(!tron->childrenNewEnabled());
    }

    void refusalsChangeNothing_data()
    {
        QTest::addColumn<int>("network");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ticker");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("expected");
        const int eth = int(KtInfo::WT_ethereum);
        const int erc20 = int(KtInfo::CCT_Erc20);
        QTest::newRow("name and ticker of another token, any case") << eth << erc20 << "SALT" << "salt" << kContractC << 8 << 0x6A89;
        QTest::newRow("a kind the network does not take") << eth << int(KtInfo::CCT_Spl) << "X" << "X" << kContractC << 8 << 0x9407;
        QTest::newRow("a network without kinds") << int(KtInfo::WT_bitCoin) << erc20 << "X" << "X" << kContractC << 8 << 0x9407;
        QTest::newRow("77 decimal places") << eth << erc20 << "X" << "X" << kContractC << 77 << 0x6AF0;
        QTest::newRow("negative decimal places") << eth << erc20 << "X" << "X" << kContractC << -1 << 0x6AF0;
        QTest::newRow("an empty address is the network's own") << eth << erc20 << "X" << "X" << "" << 8 << 0x6A8A;
    }
    void refusalsChangeNothing()
    {
        QFETCH(int, network);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, ticker);
        QFETCH(QString, address);
        QFETCH(int, decimals);
        QFETCH(int, expected);
        auto p = start();
        const int rows = p->model->rowCount();
        const qsizetype records = p->model->currencyInfo().size();
        QSignalSpy inserted(p->model.get(), &QAbstractItemModel::rowsAboutToBeInserted);
        QCOMPARE(int(p->model->addCustomCurrency(Type(network), KtInfo::CustomizableCurrencyTypeE(kind), name, ticker, address, decimals)),
            expected);
        QCOMPARE(p->model->rowCount(), rows);
        QCOMPARE(p->model->currencyInfo().size(), records);
        QVERIFY(inserted.isEmpty());
        QVERIFY(p->settings->enumerateKeys("programSettings.customCurrencies", true).isEmpty());
    }

    void networkCurrenciesAreNotTheUsersToChange()
    {
        auto p = start();
        QCOMPARE(p->model->changeCustomCurrency(KtInfo::WT_ethereum, "E", "E", "", 18), KtInfo::EC_BAD_CURRENCY);
        QCOMPARE(p->model->removeCustomCurrency(KtInfo::WT_ethereum), KtInfo::EC_BAD_CURRENCY);
        QVERIFY(p->of(KtInfo::WT_ethereum));
        QCOMPARE(p->of(KtInfo::WT_ethereum)->name(), QString("Ethereum"));
    }

    void perNetworkForms()
    {
        auto p = start();
        // A BEP-2 asset always has eight places.
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_bnb, KtInfo::CCT_Bep2, "Asset", "AST", "AST-123", 18), KtInfo::EC_NO_ERROR);
        const Type bep2 = Type(0x24000000 | quint32(KtInfo::WT_bnb));
        QVERIFY(p->of(bep2));
        QCOMPARE(places(p->of(bep2)), 8);
        // Tron keeps the prefix when a token is added; a change strips it on every network.
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_tron, KtInfo::CCT_Trc10, "Tee", "TEE", "0x1000001", 6), KtInfo::EC_NO_ERROR);
        const Type trc10 = Type(0x2E000000 | quint32(KtInfo::WT_tron));
        QCOMPARE(p->of(trc10)->currencyAddress(), QString("0x1000001"));
        QCOMPARE(p->model->changeCustomCurrency(trc10, "Tee", "TEE", "0x1000001", 6), KtInfo::EC_NO_ERROR);
        QCOMPARE(p->of(trc10)->currencyAddress(), QString("1000001"));
    }

    void tokenIndexesCountUpAndReuseTheHighest()
    {
        auto p = start();
        QCOMPARE(p->model->allocateTokenType(KtInfo::WT_ethereum, KtInfo::CCT_Erc20), kFirstCustomErc20);
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "A", "A", kContractA, 18), KtInfo::EC_NO_ERROR);
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "B", "B", kContractB, 18), KtInfo::EC_NO_ERROR);
        const Type second = Type(quint32(kFirstCustomErc20) + 1);
        QVERIFY(p->of(second));
        QCOMPARE(p->model->removeCustomCurrency(second), KtInfo::EC_NO_ERROR);
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "C", "C", kContractC, 18), KtInfo::EC_NO_ERROR);
        QCOMPARE(p->of(second)->name(), QString("C"));
    }

    void theLastTokenIndexIs4095()
    {
        auto p = start();
        // Tokens up to index 4094 already there (put straight into the table).
        currencyInfoS templ = p->model->currencyInfo().value(Type(0x23000000));
        for (quint32 index = 9; index < 4095; ++index) {
            currencyInfoS info = templ;
            info.name = QStringLiteral("T%1").arg(index);
            info.shortName = info.name;
            info.currencyAddress = QStringLiteral("%1").arg(index, 40, 16, QLatin1Char('0'));
            p->model->storeCurrencyRecord(Type(0x23000000 | index), info);
        }
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "Last", "LST", kContractA, 18), KtInfo::EC_NO_ERROR);
        QVERIFY(p->of(Type(0x23000FFF)));
        const qsizetype records = p->model->currencyInfo().size();
        const int rows = p->model->rowCount();
        const QStringList entries = p->settings->enumerateKeys(kRoot + ethGroup());
        QSignalSpy inserted(p->model.get(), &QAbstractItemModel::rowsAboutToBeInserted);
        QSignalSpy added(p->model.get(), &KtCurrencies::customCurrencyAdded);
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "Over", "OVR", kContractB, 18),
            KtInfo::EC_INSUFFICIENT_MEMORY);
        QCOMPARE(p->model->currencyInfo().size(), records);
        QVERIFY(!p->model->currencyInfo().contains(Type(0x23001000)));
        QCOMPARE(p->model->rowCount(), rows);
        QCOMPARE(p->settings->enumerateKeys(kRoot + ethGroup()), entries);
        QVERIFY(inserted.isEmpty() && added.isEmpty());
    }

    void changingTheTickerRewritesTheSameEntry()
    {
        auto p = start();
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "Tick.er", "TK", kContractA, 18), KtInfo::EC_NO_ERROR);
        QSignalSpy changed(p->model.get(), &QAbstractItemModel::dataChanged);
        QCOMPARE(p->model->changeCustomCurrency(kFirstCustomErc20, "Tick.er", "TK2", kContractA, 18), KtInfo::EC_NO_ERROR);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0].at(2).value<QList<int>>(), QList<int>({KtCurrencies::ShortNameRole}));
        QCOMPARE(p->settings->enumerateKeys(kRoot + ethGroup()), QStringList({escapeKeyPart(QString("Tick.er"))}));
        QCOMPARE(p->setting(kRoot + ethGroup() + "." + escapeKeyPart(QString("Tick.er"))).toString(), "TK2;;" + kContractA + ";;1000000000000000000");
        // Another token's contract is refused on change, and a rename moves the entry.
        QCOMPARE(p->model->changeCustomCurrency(kFirstCustomErc20, "Tick.er", "TK2", "4156D3342D5c385a87D264F90653733592000581", 18),
            KtInfo::EC_DF_NAME_ALREADY_EXISTS);
        QCOMPARE(p->model->changeCustomCurrency(kFirstCustomErc20, "Renamed", "TK2", kContractB, 6), KtInfo::EC_NO_ERROR);
        QCOMPARE(p->settings->enumerateKeys(kRoot + ethGroup()), QStringList({"Renamed"}));
        QCOMPARE(p->of(kFirstCustomErc20)->currencyAddress(), kContractB);
        QCOMPARE(places(p->of(kFirstCustomErc20)), 6);
    }

    void removalTakesTheWalletsFirstAndEveryEntry()
    {
        // Before the program: its model clears its rows as it goes, and the handlers below see that.
        bool removingRow = false;
        bool walletsBeforeRow = false;
        auto p = start();
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "Gone", "GN", kContractA, 18), KtInfo::EC_NO_ERROR);
        const int row = p->row(kFirstCustomErc20);
        QVERIFY(p->model->setData(p->model->index(row, 0), true, KtCurrencies::FavoriteRole));
        const QString shown = fullTypeString(WT(Type(0x23000000), kContractA, QString()));
        QVERIFY(p->settings->writeSetting("programSettings.availableCurrencies." + shown, true));
        QVERIFY(p->setting("programSettings.favoriteCurrencies." + shown).toBool());
        p->wallets.onRemove = [&] { walletsBeforeRow = !removingRow; };
        connect(p->model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [&] { removingRow = true; });
        QSignalSpy removed(p->model.get(), &KtCurrencies::customCurrencyRemoved);
        QCOMPARE(p->model->removeCustomCurrency(kFirstCustomErc20), KtInfo::EC_NO_ERROR);
        QVERIFY(walletsBeforeRow);
        QCOMPARE(p->wallets.removed, QList<QList<Type>>({{kFirstCustomErc20}}));
        QCOMPARE(removed.size(), 1);
        QVERIFY(!p->of(kFirstCustomErc20));
        QVERIFY(!p->model->currencyInfo().contains(kFirstCustomErc20));
        QVERIFY(p->settings->enumerateKeys(kRoot + ethGroup()).isEmpty());
        QVERIFY(p->settings->enumerateKeys("programSettings.availableCurrencies").isEmpty()
            || !p->settings->enumerateKeys("programSettings.availableCurrencies").contains(shown));
        QVERIFY(!p->settings->enumerateKeys("programSettings.favoriteCurrencies").contains(shown));
        QCOMPARE(p->model->removeCustomCurrency(kFirstCustomErc20), KtInfo::EC_BAD_CURRENCY);
    }

    void aTargetArrivingLaterLearnsItsTypeAfterTheInsertion()
    {
        auto p = start();
        // The first built-in token names the coming one as a transfer target.
        const int source = p->row(Type(0x23000000));
        QVERIFY(source >= 0);
        KtCurrencyDetails *d = p->of(Type(0x23000000));
        QVariantMap target{{"parentType", uint(KtInfo::WT_ethereum)}, {"customType", uint(KtInfo::CCT_Erc20)}, {"address", kContractA.toLower()}};
        d->extraInfo_.insert("canTransferTo", QVariantList{target});
        QStringList order;
        connect(p->model.get(), &QAbstractItemModel::rowsAboutToBeInserted, this, [&] { order << "begin"; });
        connect(p->model.get(), &QAbstractItemModel::rowsInserted, this, [&] { order << "end"; });
        connect(p->model.get(), &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &from, const QModelIndex &, const QList<int> &roles) {
                if (roles == QList<int>{KtCurrencies::ExtraInfoRole})
                    order << QStringLiteral("extraInfo %1").arg(from.row());
            });
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "Target", "TGT", kContractA, 18), KtInfo::EC_NO_ERROR);
        QCOMPARE(order, QStringList({"begin", "end", QStringLiteral("extraInfo %1").arg(source)}));
        const QVariantMap learnt = d->extraInfo().value("canTransferTo").toList().value(0).toMap();
        QCOMPARE(learnt.value("type").toUInt(), quint32(kFirstCustomErc20));
        QCOMPARE(p->model->canTransferToType(Type(0x23000000)), kFirstCustomErc20);
    }

    void aUserNetworkGoesWithItsTokens()
    {
        auto p = start();
        QCOMPARE(p->model->insertCurrency(kUserNetwork, KtInfo::CCT_None, "Net", "NET", "", 18, true, "777", QDateTime(), false),
            KtInfo::EC_NO_ERROR);
        QVERIFY(p->of(kUserNetwork));
        QCOMPARE(p->of(kUserNetwork)->networkId(), QString("777"));
        QVERIFY(p->settings->enumerateKeys("programSettings.customCurrencies", true).isEmpty());
        QCOMPARE(p->model->addCustomCurrency(kUserNetwork, KtInfo::CCT_Erc20, "On net", "ONN", kContractA, 18), KtInfo::EC_NO_ERROR);
        const Type token = Type(0x22000000 | quint32(kUserNetwork));
        QVERIFY(p->of(token));
        const QString group = QString::fromStdString(typeKeyString(quint32(token) & ~0xFFFu, "777"));
        QCOMPARE(p->setting(kRoot + group + ".On net").toString(), "ONN;;" + kContractA + ";;1000000000000000000");
        QSignalSpy removed(p->model.get(), &KtCurrencies::customCurrencyRemoved);
        QCOMPARE(p->model->removeCustomCurrency(kUserNetwork, true), KtInfo::EC_NO_ERROR);
        QCOMPARE(removed.size(), 2);
        QCOMPARE(removed[0].at(0).value<Type>(), token);
        QCOMPARE(removed[1].at(0).value<Type>(), kUserNetwork);
        QVERIFY(!p->of(token) && !p->of(kUserNetwork));
        QVERIFY(p->settings->enumerateKeys(kRoot + group).isEmpty());
    }

    // ---- restarts ----

    void aRemovedLegacyTokenStaysRemoved()
    {
        const QString legacy = kRoot + "erc20." + escapeKeyPart(QString("Old.Token"));
        {
            auto seed = start();
            QVERIFY(seed->settings->writeSetting(legacy, "OLD;;0x" + kContractA + ";;1000"));
        }
        {
            auto p = start();
            const Type type = p->customTokens().value("Old.Token");
            QVERIFY(p->of(type));
            QCOMPARE(places(p->of(type)), 3);
            QCOMPARE(p->of(type)->currencyAddress(), kContractA);
            QCOMPARE(p->model->removeCustomCurrency(type), KtInfo::EC_NO_ERROR);
            QVERIFY(!p->setting(legacy).isValid() || p->setting(legacy).toString().isEmpty());
        }
        auto again = start();
        QVERIFY(again->customTokens().isEmpty());
        QVERIFY(again->settings->enumerateKeys("programSettings.customCurrencies", true).isEmpty());
    }

    void aRenamedLegacyTokenKeepsItsNewName()
    {
        {
            auto seed = start();
            QVERIFY(seed->settings->writeSetting(kRoot + "erc20.Old", "OLD;;" + kContractA.toLower() + ";;1000000"));
            QVERIFY(seed->settings->writeSetting(kRoot + "erc20.Other", "OTH;;" + kContractB + ";;1000000"));
        }
        {
            auto p = start();
            const Type type = p->customTokens().value("Old");
            QVERIFY(p->of(type));
            QCOMPARE(p->model->changeCustomCurrency(type, "New", "NEW", kContractA, 6), KtInfo::EC_NO_ERROR);
        }
        auto again = start();
        const QHash<QString, Type> tokens = again->customTokens();
        QCOMPARE(QSet<QString>(tokens.keyBegin(), tokens.keyEnd()), QSet<QString>({"New", "Other"}));
        QCOMPARE(again->of(tokens.value("New"))->shortName(), QString("NEW"));
        // The other token moved to the group of its type key, its older entry gone.
        QCOMPARE(again->setting(kRoot + ethGroup() + ".Other").toString(), "OTH;;" + kContractB + ";;1000000");
        QVERIFY(again->settings->enumerateKeys(kRoot + "erc20").isEmpty());
    }

    // ---- import and export of the choices ----

    void exportAndImportOnAFreshProfile()
    {
        QJsonObject tokens, shown;
        QList<QStringList> rowsBefore;
        const auto rowsOf = [](const Program &p) {
            QList<QStringList> list;
            for (int r = 0; r < p.model->rowCount(); ++r) {
                const QModelIndex at = p.model->index(r, 0);
                list.append({p.model->data(at, KtCurrencies::NameRole).toString(), p.model->data(at, KtCurrencies::ShortNameRole).toString(),
                    p.model->data(at, KtCurrencies::CurrencyAddressRole).toString(),
                    p.model->data(at, KtCurrencies::DecimalPlacesRole).toString(),
                    p.model->data(at, KtCurrencies::IsEnabledRole).toString()});
            }
            std::sort(list.begin(), list.end());
            return list;
        };
        {
            auto p = start();
            QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "One", "ONE", kContractA, 18), KtInfo::EC_NO_ERROR);
            QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "Two", "TWO", kContractB, 2), KtInfo::EC_NO_ERROR);
            const int two = p->row(Type(quint32(kFirstCustomErc20) + 1));
            QVERIFY(p->model->setData(p->model->index(two, 0), false, KtCurrencies::NewEnabledRole));
            QVERIFY(p->model->setData(p->model->index(p->row(KtInfo::WT_tron), 0), false, KtCurrencies::NewEnabledRole));
            p->model->applyNewEnabled();
            tokens = p->model->customCurrenciesJson();
            shown = p->model->enabledCurrenciesJson(false);
            rowsBefore = rowsOf(*p);
        }
        QCOMPARE(tokens.size(), 2);
        // Two tokens of one kind on one network differ only by their contract.
        const QString keyOne = fullTypeString(WT(Type(0x23000000), kContractA, QString()));
        const QString keyTwo = fullTypeString(WT(Type(0x23000000), kContractB, QString()));
        QCOMPARE(keyOne.left(keyOne.size() - kContractA.size()), keyTwo.left(keyTwo.size() - kContractB.size()));
        QCOMPARE(shown.value(keyOne), QJsonValue(true));
        QCOMPARE(shown.value(keyTwo), QJsonValue(false));

        folder = std::make_unique<settingstest::ConfigFolder>();
        {
            auto p = start();
            p->model->importCustomCurrencies(tokens);
            p->model->importEnabledCurrencies(shown, true);
            QCOMPARE(rowsOf(*p), rowsBefore);
            // A second import changes nothing.
            QSignalSpy changed(p->model.get(), &QAbstractItemModel::dataChanged);
            QSignalSpy inserted(p->model.get(), &QAbstractItemModel::rowsInserted);
            QSignalSpy added(p->model.get(), &KtCurrencies::customCurrencyAdded);
            p->model->importCustomCurrencies(tokens);
            p->model->importEnabledCurrencies(shown, true);
            QVERIFY(changed.isEmpty() && inserted.isEmpty() && added.isEmpty());
            QCOMPARE(rowsOf(*p), rowsBefore);
        }
        // The imported choices are the new profile's own after a restart.
        auto again = start();
        QCOMPARE(rowsOf(*again), rowsBefore);
    }

    void importSkipsWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("name"); // of the token added, empty for none
        QTest::addColumn<int>("decimals");
        const QString value = "TK;;0x" + kContractA + ";;1000";
        QTest::newRow("legacy group, dotted name") << "erc20." + escapeKeyPart(QString("a.b")) << QJsonValue(value) << "a.b" << 3;
        QTest::newRow("type key group") << ethGroup() + ".Plain" << QJsonValue(value) << "Plain" << 3;
        QTest::newRow("a key of three parts") << ethGroup() + ".a.b" << QJsonValue(value) << "" << 0;
        QTest::newRow("a value that is no text") << ethGroup() + ".N" << QJsonValue(1000) << "" << 0;
        QTest::newRow("two parts only") << ethGroup() + ".N" << QJsonValue("TK;;" + kContractA) << "" << 0;
        QTest::newRow("a multiplier of 1500") << ethGroup() + ".N" << QJsonValue("TK;;" + kContractA + ";;1500") << "" << 0;
        QTest::newRow("10^77") << ethGroup() + ".N" << QJsonValue("TK;;" + kContractA + ";;1" + QString(77, '0')) << "" << 0;
        QTest::newRow("a group without a kind") << "Ethereum.N" << QJsonValue(value) << "" << 0;
        QTest::newRow("a user network not registered here")
            << QString::fromStdString(typeKeyString(0x22000000 | quint32(kUserNetwork), "999")) + ".N" << QJsonValue(value) << "" << 0;
    }
    void importSkipsWhatItCannotRead()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, name);
        QFETCH(int, decimals);
        auto p = start();
        QSignalSpy added(p->model.get(), &KtCurrencies::customCurrencyAdded);
        p->model->importCustomCurrencies(QJsonObject{{key, value}});
        const QHash<QString, Type> tokens = p->customTokens();
        QVERIFY(added.isEmpty());
        if (name.isEmpty()) {
            QVERIFY2(tokens.isEmpty(), qPrintable(tokens.keys().join(',')));
            QVERIFY(p->settings->enumerateKeys("programSettings.customCurrencies", true).isEmpty());
            return;
        }
        QCOMPARE(tokens.keys(), QStringList({name}));
        QCOMPARE(places(p->of(tokens.value(name))), decimals);
        QCOMPARE(p->of(tokens.value(name))->currencyAddress(), kContractA);
    }

    void shownCurrencyImport()
    {
        auto p = start();
        QCOMPARE(p->model->addCustomCurrency(KtInfo::WT_tron, KtInfo::CCT_Trc10, "Tee", "TEE", "1000001", 6), KtInfo::EC_NO_ERROR);
        const Type tee = Type(0x2E000000 | quint32(KtInfo::WT_tron));
        const QString salt = fullTypeString(WT(tee, "1000001", QString()));
        const QString eth = fullTypeString(WT(KtInfo::WT_tron, QString(), QString()));
        const QString noRow = fullTypeString(WT(KtInfo::WT_cardano, QString(), QString()));
        QVERIFY(p->settings->writeSetting("programSettings.availableCurrencies." + noRow, true));
        QVERIFY(p->settings->writeSetting("programSettings.availableCurrencies.NoSuchType", true));
        p->model->importEnabledCurrencies(QJsonObject{{eth, false}, {salt, false}}, true);
        QVERIFY(!p->of(KtInfo::WT_tron)->isEnabled());
        QVERIFY(!p->of(tee)->isEnabled());
        QCOMPARE(p->setting("programSettings.availableCurrencies." + eth).toBool(), false);
        // A token shown while its network is hidden brings the network along.
        QSignalSpy changed(p->model.get(), &QAbstractItemModel::dataChanged);
        p->model->importEnabledCurrencies(QJsonObject{{salt.toUpper(), true}, {noRow, false}, {"NoSuchType", true}}, true);
        QVERIFY(p->of(tee)->isEnabled());
        QVERIFY(p->of(KtInfo::WT_tron)->isEnabled());
        QVERIFY(p->of(KtInfo::WT_tron)->newEnabled());
        QVERIFY(!changed.isEmpty());
        // A key naming no row leaves its setting; one that does not parse loses it.
        QCOMPARE(p->setting("programSettings.availableCurrencies." + noRow).toBool(), true);
        QVERIFY(!p->settings->enumerateKeys("programSettings.availableCurrencies").contains("NoSuchType"));
        // The refresh applies the stored choices.
        QVERIFY(p->settings->writeSetting("programSettings.availableCurrencies." + eth, false));
        QVERIFY(p->settings->writeSetting("programSettings.availableCurrencies." + salt, false));
        p->refresh();
        QVERIFY(!p->of(KtInfo::WT_tron)->isEnabled());
        QVERIFY(!p->of(tee)->isEnabled());
    }
};

QTEST_GUILESS_MAIN(KtCurrenciesCustomTest)
#include "KtCurrenciesCustom_test.moc"
