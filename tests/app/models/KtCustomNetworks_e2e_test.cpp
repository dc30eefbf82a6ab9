// The custom networks against the real libtamberlib.so, a settings store in a temporary folder and
// the test currency model: the library's wallet types and their reuse, the endpoint and decimal
// rules, changes that keep the network's tokens or undo themselves, built-in networks following the
// currency model, the store's export and import, and endpoint checks against ganache (the HTTPS
// fixture serving the explorer).

#include "TestCurrencies.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "bridge/SignedListTesting.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"
#include "models/KtCustomNetworks.h"
#include "services/KtSettings.h"

#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

// The library's first type for a user-added network (0x1020000 itself is the family's own row).
constexpr quint32 kFirstCustom = 0x1021000;
constexpr quint32 kStep = 0x1000;
const QString kRoot = QStringLiteral("programSettings.customNetworks");

using Row = TestCurrencies::Row;

QString rpc(int n)
{
    return QStringLiteral("https://rpc%1.example/v1").arg(n);
}

} // namespace

class KtCustomNetworksE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<ktest::HttpsFixture> server;
    std::unique_ptr<ktest::GanacheNode> node;
    KtLib *lib = nullptr;
    std::unique_ptr<KtSettings> settings;
    std::unique_ptr<TestCurrencies> currencies;
    std::unique_ptr<KtCustomNetworks> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    KtCustomNetworks *make()
    {
        tester.reset();
        model = std::make_unique<KtCustomNetworks>(lib, settings.get(), currencies.get());
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        return model.get();
    }

    KtInfo::ErrorCodeE add(qint64 chainId, const QString &name = QStringLiteral("Net"), const QString &url = QString(),
                           int decimals = 18)
    {
        return model->addNetwork(KtInfo::WT_ethereum, name, url.isEmpty() ? rpc(int(chainId)) : url,
                                 name.left(3).toUpper(), chainId, QString(), QString(), decimals);
    }

    quint32 typeAt(int row) const { return model->dataFromRow(row, "type").toUInt(); }
    int rowOfChain(qint64 chainId) const { return model->indexOf("chainId", chainId); }

    QString stored(const QString &part, qint64 chainId)
    {
        return settings->readSetting(kRoot + "." + part + "." + QString::number(chainId)).toString();
    }

    // Every stored network entry.
    QStringList storedKeys()
    {
        QStringList keys;
        for (const QString &group : settings->enumerateKeys(kRoot, true))
            for (const QString &key : settings->enumerateKeys(kRoot + "." + group, false))
                keys.append(group + "." + key);
        return keys;
    }

    // Takes the custom networks out of the library again and empties the store.
    void wipe()
    {
        if (model) {
            for (int r = model->rowCount() - 1; r >= 0; --r)
                if (!model->dataFromRow(r, "isInternal").toBool())
                    QCOMPARE(model->removeNetwork(KtInfo::WalletTypeE(typeAt(r))), KtInfo::EC_NO_ERROR);
        }
        for (const QString &key : storedKeys())
            settings->removeSetting(kRoot + "." + key);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        try {
            node = std::make_unique<ktest::GanacheNode>(4242);
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        QCOMPARE(tl_Init(nullptr, nullptr, 0, 0, 0), 0);
        lib = new KtLib;
    }

    void cleanupTestCase()
    {
        delete lib;
        tl_Finish();
        node.reset();
    }

    void init()
    {
        settings = std::make_unique<KtSettings>();
        currencies = std::make_unique<TestCurrencies>();
    }

    void cleanup()
    {
        wipe();
        tester.reset();
        model.reset();
        currencies.reset();
        settings.reset();
    }

    void typesAreHandedOutAndReused()
    {
        make();
        QCOMPARE(currencies->calls, QStringList{"import "}); // the stored tokens, none here
        currencies->calls.clear();
        QSignalSpy added(model.get(), &KtCustomNetworks::networkAdded);
        QSignalSpy removed(model.get(), &KtCustomNetworks::networkRemoved);
        QCOMPARE(add(9001, "Alpha"), KtInfo::EC_NO_ERROR);
        QCOMPARE(add(9002, "Beta"), KtInfo::EC_NO_ERROR);
        QCOMPARE(typeAt(0), kFirstCustom);
        QCOMPARE(typeAt(1), kFirstCustom + kStep);
        QCOMPARE(added.count(), 2);
        QCOMPARE(added[1][0].value<KtInfo::WalletTypeE>(), KtInfo::WalletTypeE(kFirstCustom + kStep));
        QCOMPARE(model->dataFromRow(1, "baseType").toUInt(), quint32(KtInfo::WT_ethereum));
        QCOMPARE(model->dataFromRow(1, "name"), QVariant("Beta"));
        QCOMPARE(model->dataFromRow(1, "chainId").toLongLong(), 9002);
        QCOMPARE(model->dataFromRow(1, "isInternal"), QVariant(false));
        QCOMPARE(model->dataFromRow(1, "isCustomized"), QVariant(true));
        QCOMPARE(currencies->calls, (QStringList{"insert 1021000 9001", "insert 1022000 9002"}));
        QCOMPARE(currencies->rowOfType(kFirstCustom + kStep), 1);
        QCOMPARE(model->numericRoles(), QList<int>{260});

        QCOMPARE(model->removeNetwork(KtInfo::WalletTypeE(kFirstCustom)), KtInfo::EC_NO_ERROR);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(currencies->rowOfType(kFirstCustom), -1);
        QVERIFY(stored("Ethereum", 9001).isEmpty());
        QCOMPARE(model->removeNetwork(KtInfo::WalletTypeE(kFirstCustom)), KtInfo::EC_RECORD_NOT_FOUND);

        // Changing the second registers it again: it gets the freed first type.
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QCOMPARE(model->changeNetwork(KtInfo::WalletTypeE(kFirstCustom + kStep), KtInfo::WT_ethereum, "Beta", rpc(77),
                                      "BET", 9002, QString(), QString(), 18),
                 KtInfo::EC_NO_ERROR);
        QCOMPARE(typeAt(0), kFirstCustom);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][2].value<QList<int>>(), (QList<int>{258, 265, 267}));
        QCOMPARE(currencies->rowOfType(kFirstCustom), currencies->rowCount() - 1);
        QCOMPARE(add(9003, "Gamma"), KtInfo::EC_NO_ERROR);
        QCOMPARE(typeAt(1), kFirstCustom + kStep);
        QCOMPARE(added.count(), 3);
    }

    void changedRoles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QList<int>>("roles");
        QTest::newRow("the RPC URL only") << "Net" << rpc(5) << 18 << QList<int>{258, 267};
        QTest::newRow("nothing") << "Net" << rpc(4) << 18 << QList<int>{267};
        QTest::newRow("name and decimals") << "Other" << rpc(4) << 9 << QList<int>{257, 261, 267};
    }

    void changedRoles()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(int, decimals);
        QFETCH(QList<int>, roles);
        make();
        QCOMPARE(add(4, "Net", rpc(4)), KtInfo::EC_NO_ERROR);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QCOMPARE(model->changeNetwork(KtInfo::WalletTypeE(kFirstCustom), KtInfo::WT_ethereum, name, url, "NET", 4,
                                      QString(), QString(), decimals),
                 KtInfo::EC_NO_ERROR);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][2].value<QList<int>>(), roles);
        QCOMPARE(model->dataFromRow(0, "decimalPlaces").toInt(), decimals);
        QCOMPARE(stored("Ethereum", 4).section(";;", 5, 5), QString::number(decimals));
    }

    void storedText()
    {
        make();
        KtCustomNetworks::customNetworkS row;
        row.baseType = KtInfo::WT_ethereum;
        row.name = "My.Net";
        row.rpcUrl = "a/b";
        row.ticker = "MN";
        row.chainId = 31337;
        model->saveNetwork(row);
        QCOMPARE(stored("Ethereum", 31337), QStringLiteral("My\\2eNet;;a\\2fb;;MN;;;;;;18;;4294967295"));

        QCOMPARE(model->addNetwork(KtInfo::WT_ethereum, "a;b\\c", "https://node.example/x", "AB", 77,
                                   "https://scan.example/api", "k\\2e;", 6),
                 KtInfo::EC_NO_ERROR);
        QCOMPARE(stored("Ethereum", 77), QStringLiteral("a\\;b\\\\c;;https:\\2f\\2fnode\\2eexample\\2fx;;AB;;"
                                                        "https:\\2f\\2fscan\\2eexample\\2fapi;;k\\\\2e\\;;;6;;4294967295"));
        settings->removeSetting(kRoot + ".Ethereum.31337");
    }

    void refusedValues_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("explorer");
        QTest::addColumn<qlonglong>("chainId");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("answer");
        QTest::newRow("plain http") << "http://node.example/rpc" << "" << 700ll << 18 << 0x6602;
        QTest::newRow("no scheme") << "node.example/rpc" << "" << 700ll << 18 << 0x6602;
        QTest::newRow("another scheme") << "ftp://node.example" << "" << 700ll << 18 << 0x6602;
        QTest::newRow("no host") << "https:///rpc" << "" << 700ll << 18 << 0x6602;
        QTest::newRow("credentials") << "https://me:secret@node.example" << "" << 700ll << 18 << 0x6602;
        QTest::newRow("no RPC URL") << "" << "" << 700ll << 18 << 0x6602;
        QTest::newRow("plain http explorer") << rpc(1) << "http://scan.example/api" << 700ll << 18 << 0x6602;
        QTest::newRow("77 decimals") << rpc(1) << "" << 700ll << 77 << 0x6AF0;
        QTest::newRow("negative decimals") << rpc(1) << "" << 700ll << -1 << 0x6AF0;
        QTest::newRow("a built-in chain") << rpc(1) << "" << 137ll << 18 << 0x6A89;
        QTest::newRow("a row's chain") << rpc(1) << "" << 5ll << 18 << 0x6A89;
        QTest::newRow("loopback http") << "http://127.0.0.1:8545" << "" << 700ll << 18 << 0x9000;
        QTest::newRow("localhost http") << "http://localhost:8545" << "http://[::1]:80/api" << 700ll << 76 << 0x9000;
    }

    void refusedValues()
    {
        QFETCH(QString, url);
        QFETCH(QString, explorer);
        QFETCH(qlonglong, chainId);
        QFETCH(int, decimals);
        QFETCH(int, answer);
        make();
        currencies->append({{int(KtInfo::WT_polygon), true, {}, "137", false, "Polygon", "POL", 18, {}}});
        QCOMPARE(add(5), KtInfo::EC_NO_ERROR);
        QCOMPARE(int(model->addNetwork(KtInfo::WT_ethereum, "New", url, "NEW", chainId, explorer, QString(), decimals)),
                 answer);
        QCOMPARE(model->rowCount(), answer == 0x9000 ? 3 : 2);
        if (answer != 0x9000) {
            // Nothing reached the library: the next network gets the next type.
            QCOMPARE(add(6), KtInfo::EC_NO_ERROR);
            QCOMPARE(typeAt(2), kFirstCustom + kStep);
        }
        QCOMPARE(int(model->changeNetwork(KtInfo::WalletTypeE(kFirstCustom), KtInfo::WT_ethereum, "Net", url, "NET",
                                          5, explorer, QString(), decimals)),
                 answer == 0x6A89 ? 0x9000 : answer);
    }

    void theLibraryRefusesThe32ndNetwork()
    {
        make();
        for (int k = 0; k < 31; ++k)
            QCOMPARE(add(1000 + k), KtInfo::EC_NO_ERROR);
        QCOMPARE(typeAt(30), kFirstCustom + 30 * kStep);
        QCOMPARE(add(2000), KtInfo::EC_UNKNOWN);
        QCOMPARE(model->rowCount(), 31);
        QVERIFY(stored("Ethereum", 2000).isEmpty());
        QCOMPARE(currencies->rowOfType(kFirstCustom + 31 * kStep), -1);
    }

    void aChangeKeepsTheTokens()
    {
        make();
        QCOMPARE(add(9100), KtInfo::EC_NO_ERROR);
        currencies->addToken(kFirstCustom, "Tok", "TK", "ab12");
        currencies->addToken(kFirstCustom, "Two", "TW", "cd34");
        currencies->calls.clear();
        QCOMPARE(model->changeNetwork(KtInfo::WalletTypeE(kFirstCustom), KtInfo::WT_ethereum, "Net", rpc(2), "NET",
                                      9100, QString(), QString(), 18),
                 KtInfo::EC_NO_ERROR);
        QCOMPARE(currencies->calls, (QStringList{"remove 1021000", "insert 1021000 9100",
                                                 "import EthCusto_9100~ERC20.Tok,EthCusto_9100~ERC20.Two"}));
        QCOMPARE(currencies->tokenNames(kFirstCustom), (QStringList{"Tok", "Two"}));

        // Another chain id: the tokens move with the network.
        QCOMPARE(model->changeNetwork(KtInfo::WalletTypeE(kFirstCustom), KtInfo::WT_ethereum, "Net", rpc(2), "NET",
                                      9101, QString(), QString(), 18),
                 KtInfo::EC_NO_ERROR);
        QCOMPARE(currencies->tokenNames(kFirstCustom), (QStringList{"Tok", "Two"}));
        QCOMPARE(currencies->storedTokens.keys(), (QStringList{"EthCusto_9101~ERC20.Tok", "EthCusto_9101~ERC20.Two"}));
        QVERIFY(stored("Ethereum", 9100).isEmpty());
        QVERIFY(!stored("Ethereum", 9101).isEmpty());
    }

    void aFailedChangeRestores()
    {
        make();
        QCOMPARE(add(9200, "Keep"), KtInfo::EC_NO_ERROR);
        QCOMPARE(add(9201, "Other"), KtInfo::EC_NO_ERROR);
        currencies->addToken(kFirstCustom, "Tok", "TK", "ab12");
        const QString before = stored("Ethereum", 9200);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        // The new coin is refused; the old one is taken back.
        currencies->insertAnswers = {KtInfo::EC_BAD_CURRENCY};
        QCOMPARE(model->changeNetwork(KtInfo::WalletTypeE(kFirstCustom), KtInfo::WT_ethereum, "Changed", rpc(3), "CHG",
                                      9300, QString(), QString(), 8),
                 KtInfo::EC_BAD_CURRENCY);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(typeAt(0), kFirstCustom);
        QCOMPARE(model->dataFromRow(0, "name"), QVariant("Keep"));
        QCOMPARE(model->dataFromRow(0, "chainId").toLongLong(), 9200);
        QCOMPARE(stored("Ethereum", 9200), before);
        QVERIFY(stored("Ethereum", 9300).isEmpty());
        QVERIFY(currencies->rowOfType(kFirstCustom) >= 0);
        QCOMPARE(currencies->tokenNames(kFirstCustom), QStringList{"Tok"});
        // The library holds the old network again under its type.
        QCOMPARE(add(9400), KtInfo::EC_NO_ERROR);
        QCOMPARE(typeAt(2), kFirstCustom + 2 * kStep);
        QCOMPARE(model->removeNetwork(KtInfo::WalletTypeE(kFirstCustom)), KtInfo::EC_NO_ERROR);
    }

    void builtInNetworksFollowTheCurrencies()
    {
        make();
        QCOMPARE(add(5), KtInfo::EC_NO_ERROR);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        currencies->append({{int(KtInfo::WT_ethereum), true, {}, "1", false, "Ethereum", "ETH", 18, {}},
                            {int(KtInfo::WT_polygon), true, {}, "137", false, "Polygon", "POL", 18, {}},
                            {int(KtInfo::WT_polygonErc20Custom) | 1, true, "ab", "137", true, "Tok", "TK", 6, {}},
                            {0, true, {}, {}, false, "Bitcoin", "BTC", 8, {}},
                            {int(KtInfo::WT_tron), true, {}, {}, false, "Tron", "TRX", 6, {}}});
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted[0][1].toInt(), 1);
        QCOMPARE(inserted[0][2].toInt(), 3);
        QCOMPARE(model->dataFromRow(2, "chainId").toLongLong(), 137);
        QCOMPARE(model->dataFromRow(3, "chainId").toLongLong(), 0);
        QCOMPARE(model->dataFromRow(3, "decimalPlaces").toInt(), 6);
        QCOMPARE(model->dataFromRow(2, "isInternal"), QVariant(true));
        QCOMPARE(model->dataFromRow(2, "isCustomized"), QVariant(false));
        QCOMPARE(model->dataFromRow(2, "baseType").toUInt(), quint32(KtInfo::WT_polygon));

        QCOMPARE(model->changeNetwork(KtInfo::WT_polygon, KtInfo::WT_polygon, "Polygon", "https://polygon.example/rpc",
                                      "POL", 137, QString(), "key", 18),
                 KtInfo::EC_NO_ERROR);
        QCOMPARE(typeAt(2), quint32(KtInfo::WT_polygon));
        QCOMPARE(stored("Polygon1", 137), QStringLiteral("Polygon;;https:\\2f\\2fpolygon\\2eexample\\2frpc;;POL;;;;key;;18;;16785408"));
        QVERIFY(model->isCustomizedNetwork(KtInfo::WalletTypeE(KtInfo::WT_polygonErc20Custom | 1)));
        QVERIFY(!model->isCustomizedNetwork(KtInfo::WT_ethereum));

        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QCOMPARE(model->removeNetwork(KtInfo::WT_polygon), KtInfo::EC_NO_ERROR);
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(changed[0][2].value<QList<int>>(), (QList<int>{258, 262, 263, 267}));
        QCOMPARE(model->dataFromRow(2, "rpcUrl"), QVariant(QString()));
        QCOMPARE(model->dataFromRow(2, "isCustomized"), QVariant(false));
        QVERIFY(stored("Polygon1", 137).isEmpty());

        // Ethereum and Polygon leave the currency model together: one block.
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        const int ethereum = currencies->rowOfType(KtInfo::WT_ethereum);
        currencies->removeBlock(ethereum, ethereum + 1);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model->dataFromRow(1, "name"), QVariant("Tron"));
        currencies->remove(currencies->rowOfType(KtInfo::WT_tron));
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(removed.count(), 2);
    }

    void adjacentBuiltInRowsGoInOneBlock()
    {
        make();
        currencies->append({{int(KtInfo::WT_ethereum), true, {}, "1", false, "Ethereum", "ETH", 18, {}},
                            {int(KtInfo::WT_polygon), true, {}, "137", false, "Polygon", "POL", 18, {}}});
        QCOMPARE(model->rowCount(), 2);
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        currencies->removeBlock(0, 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed[0][1].toInt(), 0);
        QCOMPARE(removed[0][2].toInt(), 1);
    }

    void chainIdsFollowTheCurrencies()
    {
        make();
        currencies->append({{int(KtInfo::WT_ethereum), true, {}, "1", false, "Ethereum", "ETH", 18, {}},
                            {int(KtInfo::WT_tron), true, {}, {}, false, "Tron", "TRX", 6, {}}});
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        currencies->setNetworkId(0, "2", {300}); // another role: not looked at
        QCOMPARE(model->dataFromRow(0, "chainId").toLongLong(), 1);
        currencies->setNetworkId(0, "3", {310});
        QCOMPARE(model->dataFromRow(0, "chainId").toLongLong(), 3);
        currencies->setNetworkId(1, "9", {}); // every role, but Tron has no chain id
        QCOMPARE(model->dataFromRow(1, "chainId").toLongLong(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{260});
    }

    void exportWipeImport()
    {
        make();
        QCOMPARE(model->addNetwork(KtInfo::WT_ethereum, "Semi;colon\\and\\2e", "https://node.example/a;b", "S;C", 88,
                                   "https://scan.example/api", "key;\\2e", 12),
                 KtInfo::EC_NO_ERROR);
        QCOMPARE(add(89, "Plain"), KtInfo::EC_NO_ERROR);
        currencies->append({{int(KtInfo::WT_polygon), true, {}, "137", false, "Polygon", "POL", 18, {}}});
        QCOMPARE(model->changeNetwork(KtInfo::WT_polygon, KtInfo::WT_polygon, "Polygon", rpc(137), "POL", 137, QString(),
                                      QString(), 18),
                 KtInfo::EC_NO_ERROR);
        const QJsonObject data = model->customNetworksData();
        QCOMPARE(data.keys(), (QStringList{"Ethereum.88", "Ethereum.89", "Polygon1.137"}));
        QCOMPARE(data.value("Ethereum.89").toString(), stored("Ethereum", 89));
        const QString semicolons = stored("Ethereum", 88);

        // Wipe: every custom network removed, the built-in one reset.
        QCOMPARE(model->removeNetwork(KtInfo::WalletTypeE(kFirstCustom)), KtInfo::EC_NO_ERROR);
        QCOMPARE(model->removeNetwork(KtInfo::WalletTypeE(kFirstCustom + kStep)), KtInfo::EC_NO_ERROR);
        QCOMPARE(model->removeNetwork(KtInfo::WT_polygon), KtInfo::EC_NO_ERROR);
        QVERIFY(storedKeys().isEmpty());
        currencies->calls.clear();

        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy added(model.get(), &KtCustomNetworks::networkAdded);
        model->importCustomNetworksData(data, true);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(added.count(), 0);
        QCOMPARE(model->rowCount(), 3);
        const int semi = rowOfChain(88);
        QCOMPARE(model->dataFromRow(semi, "name"), QVariant("Semi;colon\\and\\2e"));
        QCOMPARE(model->dataFromRow(semi, "ticker"), QVariant("S;C"));
        QCOMPARE(model->dataFromRow(semi, "explorerApiKey"), QVariant("key;\\2e"));
        QCOMPARE(model->dataFromRow(semi, "rpcUrl"), QVariant("https://node.example/a;b"));
        QCOMPARE(model->dataFromRow(semi, "decimalPlaces").toInt(), 12);
        QCOMPARE(stored("Ethereum", 88), semicolons);
        QCOMPARE(currencies->calls, (QStringList{"insert 1021000 88", "insert 1022000 89"}));
        // Another installation's built-in endpoints are not taken over.
        QCOMPARE(model->dataFromRow(0, "isCustomized"), QVariant(false));
        QCOMPARE(storedKeys(), (QStringList{"Ethereum.88", "Ethereum.89"}));

        // A second import finds every custom network and changes it in place.
        currencies->calls.clear();
        model->importCustomNetworksData(data, true);
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(currencies->calls.filter("remove").size(), 2);
        QCOMPARE(stored("Ethereum", 88), semicolons);
    }

    void importEdgeCases()
    {
        make();
        currencies->append({{int(KtInfo::WT_polygon), true, {}, "137", false, "Polygon", "POL", 18, {}}});
        const QJsonObject data{
            {"Ethereum", "X;;https://r.example;;XT"},
            {"Ethereum.1.2", "X;;https://r.example;;XT"},
            {"Nonsense.5", "X;;https://r.example;;XT"},
            {"Ethereum.6", 6},
            {"Ethereum.abc", "X;;https://r.example;;XT"},
            {"Ethereum.137", "P;;https://r.example;;PT"},
            {"Ethereum.888", "X;;https://r.example;;XT"},
            {"ethereum.888", "Y;;https://r.example;;YT"},
            {"Ethereum.889", "Z;;https://r.example;;ZT;;;;;;77"},
            {"Ethereum.890", "W;;http://r.example;;WT"},
            {"Ethereum.891", "V;;https://r.example;;VT;;;;;;0"},
        };
        model->importCustomNetworksData(data, false);
        QCOMPARE(model->rowCount(), 3); // Polygon, 888 and 891
        const int row = rowOfChain(888);
        QVERIFY(row > 0);
        QCOMPARE(model->dataFromRow(row, "name"), QVariant("X"));
        QCOMPARE(model->dataFromRow(row, "decimalPlaces").toInt(), 18);
        QCOMPARE(model->dataFromRow(row, "explorerUrl"), QVariant(QString()));
        QCOMPARE(model->dataFromRow(row, "isInternal"), QVariant(false));
        QCOMPARE(model->dataFromRow(rowOfChain(891), "decimalPlaces").toInt(), 0);
        QVERIFY(storedKeys().isEmpty());
    }

    void theStoreComesBackAtStart()
    {
        QVERIFY(settings->writeSetting(kRoot + ".Ethereum.888", "X;;https:\\2f\\2fr\\2eexample;;XT;;;;;;9;;4294967295"));
        QVERIFY(settings->writeSetting(kRoot + ".Polygon1.137", "Polygon;;https:\\2f\\2fp\\2eexample;;POL;;;;;;18;;16785408"));
        QVERIFY(settings->writeSetting(kRoot + ".Nonsense.5", "N;;https:\\2f\\2fn\\2eexample;;N"));
        currencies->storedTokens.insert("EthCusto_888~ERC20.Tok", "TK;;ab;;1000000");
        make();
        QCOMPARE(model->customNetworksData(),
                 (QJsonObject{{"Ethereum.888", "X;;https:\\2f\\2fr\\2eexample;;XT;;;;;;9;;4294967295"},
                              {"Polygon1.137", "Polygon;;https:\\2f\\2fp\\2eexample;;POL;;;;;;18;;16785408"}}));
        QCOMPARE(model->rowCount(), 2);
        const int custom = rowOfChain(888);
        QCOMPARE(typeAt(custom), kFirstCustom);
        QCOMPARE(model->dataFromRow(custom, "decimalPlaces").toInt(), 9);
        QCOMPARE(model->dataFromRow(custom, "rpcUrl"), QVariant("https://r.example"));
        QCOMPARE(model->dataFromRow(rowOfChain(137), "isInternal"), QVariant(true));
        QCOMPARE(model->dataFromRow(rowOfChain(137), "isCustomized"), QVariant(true));
        QCOMPARE(currencies->calls, (QStringList{"insert 1021000 888", "import EthCusto_888~ERC20.Tok"}));
        QCOMPARE(currencies->tokenNames(kFirstCustom), QStringList{"Tok"});
        // Polygon's currency arrives: its row is refreshed, not doubled.
        currencies->append({{int(KtInfo::WT_polygon), true, {}, "137", false, "Polygon PoS", "POL", 18, {}}});
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->dataFromRow(rowOfChain(137), "name"), QVariant("Polygon PoS"));
        QCOMPARE(model->dataFromRow(rowOfChain(137), "isCustomized"), QVariant(true));
        QCOMPARE(model->removeNetwork(KtInfo::WT_polygon), KtInfo::EC_NO_ERROR);
    }

    void checkNetworkInfo_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("rpcUrl");
        QTest::addColumn<QString>("explorer");
        QTest::addColumn<qlonglong>("chainId");
        QTest::addColumn<int>("answer");
        QTest::addColumn<qlonglong>("answeredId");
        QTest::addColumn<QString>("answeredExplorer");
        QTest::addColumn<bool>("atOnce");
        // The node behind the fixture's TLS, and directly as a user's own node.
        const QString node = QString::fromStdString(server->Url("good", "/ganache"));
        const QString local = QString::fromStdString(this->node->Url());
        const QString scan = QString::fromStdString(server->Url("good", "/explorer/api"));
        QTest::newRow("the node's chain") << int(KtInfo::BT_ethereumCustom) << node << scan << 4242ll << 0x9000 << 4242ll
                                          << scan << false;
        QTest::newRow("a local node") << int(KtInfo::BT_ethereum) << local << scan << 4242ll << 0x9000 << 4242ll << scan
                                      << false;
        QTest::newRow("another chain") << int(KtInfo::BT_ethereumCustom) << node << scan << 5ll << 0x9302 << 4242ll << scan
                                       << false;
        QTest::newRow("unusable explorer: none") << int(KtInfo::BT_ethereumCustom) << node << "http://scan.example/api"
                                                 << 4242ll << 0x9789 << 4242ll << "" << false;
        QTest::newRow("plain http RPC") << int(KtInfo::BT_ethereumCustom) << "http://node.example" << scan << 4242ll
                                        << 0x6602 << 4242ll << scan << true;
        QTest::newRow("credentials") << int(KtInfo::BT_ethereum) << "https://a:b@node.example" << "" << 1ll << 0x6602
                                     << 1ll << "" << true;
        QTest::newRow("tron needs no check") << int(KtInfo::BT_tron) << "https://tron.example" << "" << 0ll << 0x9000
                                             << 0ll << "" << true;
    }

    void checkNetworkInfo()
    {
        QFETCH(int, base);
        QFETCH(QString, rpcUrl);
        QFETCH(QString, explorer);
        QFETCH(qlonglong, chainId);
        QFETCH(int, answer);
        QFETCH(qlonglong, answeredId);
        QFETCH(QString, answeredExplorer);
        QFETCH(bool, atOnce);
        server->Clear();
        server->Route("\"method\":\"GET\",\"path\":\"/explorer/api*\",\"reply\":{\"status\":200,\"body\":"
                      + ktest::quote("{\"status\":\"1\",\"message\":\"OK\",\"result\":[]}") + "}");
        server->Route("\"method\":\"POST\",\"path\":\"/ganache\",\"reply\":{\"forward\":"
                      + ktest::quote(QString::fromStdString(node->Url() + "/")) + "}");
        make();
        QSignalSpy checked(model.get(), &KtCustomNetworks::networkInfoChecked);
        model->checkNetworkInfo(KtInfo::BaseTypeE(base), chainId, rpcUrl, explorer, "key-1");
        if (atOnce)
            QCOMPARE(checked.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 30000);
        QCOMPARE(int(checked[0][0].value<KtInfo::ErrorCodeE>()), answer);
        QCOMPARE(checked[0][1].toString(), rpcUrl);
        QCOMPARE(checked[0][2].toString(), answeredExplorer);
        QCOMPARE(checked[0][3].toString(), QString("key-1"));
        QCOMPARE(checked[0][4].toLongLong(), answeredId);
    }
};

QTEST_GUILESS_MAIN(KtCustomNetworksE2eTest)
#include "KtCustomNetworks_e2e_test.moc"
