// The version-2 engine's chain table, namespace checks and settlement accounts over a currency
// model of EVM networks (with a token and a user-added network), Bitcoin, Tron and Solana rows, and
// a wallet list the test fills per type.
#include "models/CurrencyInfo.h"
#include "models/TestCurrencies.h"
#include "walletconnect/WalletConnect2.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

// Only the currency model is given; the three other constructor arguments are null. Wallet lookups
// go through the override below, so a test decides which currencies have addresses.
class ChainEngine : public WalletConnect2
{
public:
    explicit ChainEngine(KtCurrencies *currencies)
        : WalletConnect2(nullptr, currencies, nullptr, nullptr)
    {
    }
    // A type with no entry reads as an empty list, which is how a currency without wallets is set
    // up.
    QHash<KtInfo::WalletTypeE, QStringList> wallets;

protected:
    QStringList walletsOfType(KtInfo::WalletTypeE type) const override { return wallets.value(type); }
};

// Works out to 0x23000004. The token's row carries the same network id as Ethereum's, "1", so the
// two would compete for "eip155:1" if tokens were counted as chains.
constexpr int kEthereumToken = 0x22000000 | 0x1000000 | 0x004;
constexpr int kUserNetwork = 0x1021000;
const QString kSolanaChain = QStringLiteral("solana:5eykt4UsFv8P8NJdTREpY1vzqKqZKvdp");
const QString kBitcoinChain = QStringLiteral("bip122:000000000019d6689c085ae165831e93");

// Ethereum (1), its token, Polygon (137, hidden), a user-added network (8453), Bitcoin, Tron and
// Solana; every row has its description and name.
void fill(TestCurrencies &currencies)
{
    // Bitcoin, Tron and Solana carry no network id, so their chains cannot be found through one as
    // the EVM rows' chains are.
    currencies.append({
        { int(KtInfo::WT_ethereum), true, {}, QStringLiteral("1") },
        { kEthereumToken, true, QStringLiteral("0xdac17f958d2ee523a2206206994597c13d831ec7"), QStringLiteral("1"), true },
        { int(KtInfo::WT_polygon), false, {}, QStringLiteral("137") },
        { kUserNetwork, true, {}, QStringLiteral("8453") },
        { int(KtInfo::WT_bitCoin), true, {}, {} },
        { int(KtInfo::WT_tron), true, {}, {} },
        { int(KtInfo::WT_solana), true, {}, {} },
    });
    const QList<QPair<int, QString>> names { { int(KtInfo::WT_ethereum), QStringLiteral("Ethereum") },
        { kEthereumToken, QStringLiteral("Tether") }, { int(KtInfo::WT_polygon), QStringLiteral("Polygon") },
        { kUserNetwork, QStringLiteral("Base") }, { int(KtInfo::WT_bitCoin), QStringLiteral("Bitcoin") },
        { int(KtInfo::WT_tron), QStringLiteral("Tron") }, { int(KtInfo::WT_solana), QStringLiteral("Solana") } };
    // The stored name is what the error texts quote, as in "Required currency Polygon is not
    // enabled". The enabled flag repeats the row's own: false for Polygon, true for the others.
    for (const auto &[type, name] : names) {
        currencyInfoS info;
        info.name = name;
        info.isEnabled = type != int(KtInfo::WT_polygon);
        currencies.storeCurrencyRecord(KtInfo::WalletTypeE(type), info);
    }
}

// A namespace map as "key=types/methods/events;...", types in hexadecimal and sorted.
QString describe(const WalletConnectBase::nameSpaceMap &map)
{
    QStringList parts;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QStringList types;
        // Only the types are written out, not their addresses, so a comparison through this text
        // says nothing about which addresses a namespace got.
        for (auto w = it->wallets.cbegin(); w != it->wallets.cend(); ++w)
            types.append(QString::number(quint32(w.key()), 16));
        // The sort is by text, which makes the result independent of the container's order.
        // Methods and events are left unsorted, so their order is part of what is compared.
        std::sort(types.begin(), types.end());
        // Empty lists leave their separators behind: a namespace with nothing in it reads
        // "before=//", and Bitcoin, whose type is 0, reads "bip122=0//".
        parts.append(it.key() + "=" + types.join(',') + "/" + it->methods.join(',') + "/" + it->events.join(','));
    }
    return parts.join(';');
}

// Text that does not parse gives an empty object instead of an error, so a typing slip in a data
// row would be checked as a proposal with no namespaces.
QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

// Each test builds its own model and engine, so model changes do not carry over. Slots ending in
// _data supply the rows for the slot of the same name without the suffix.
class WalletConnectNamespaces : public QObject
{
    Q_OBJECT

private slots:
    void chainIdsResolveThroughTheCurrencyRows()
    {
        // Declared before the engine, which is given its address, so that the engine is destroyed
        // first.
        TestCurrencies currencies;
        fill(currencies);
        ChainEngine engine(&currencies);
        QCOMPARE(engine.walletTypeFromChainId(QStringLiteral("eip155:1")), int(KtInfo::WT_ethereum));
        QCOMPARE(engine.walletTypeFromChainId(QStringLiteral("eip155:8453")), kUserNetwork);
        QCOMPARE(engine.walletTypeFromChainId(QStringLiteral("tron:0x2b6653dc")), int(KtInfo::WT_tron));
        QCOMPARE(engine.walletTypeFromChainId(kSolanaChain), int(KtInfo::WT_solana));
        // No colon, wrong case, a chain without a row (Dash), a network of no row.
        QCOMPARE(engine.walletTypeFromChainId(QStringLiteral("eip155")), -1);
        QCOMPARE(engine.walletTypeFromChainId(QStringLiteral("TRON:0x2b6653dc")), -1);
        QCOMPARE(engine.walletTypeFromChainId(QStringLiteral("bip122:00000ffd590b1485b3caadc19b22e637")), -1);
        QCOMPARE(engine.walletTypeFromChainId(QStringLiteral("eip155:56")), -1);
        // The token adds no row of its own.
        QCOMPARE(engine.chainTable().value(QStringLiteral("eip155:1")), KtInfo::WT_ethereum);
        // Tron's row goes: the chain no longer resolves.
        currencies.remove(currencies.rowOfType(quint32(KtInfo::WT_tron)));
        QCOMPARE(engine.walletTypeFromChainId(QStringLiteral("tron:0x2b6653dc")), -1);
    }

    void evmRowsFollowTheCurrencyModel()
    {
        TestCurrencies currencies;
        fill(currencies);
        ChainEngine engine(&currencies);
        // Asks for the table anew on each call, so it sees the state after the latest model
        // change.
        const auto has = [&](const QString &key) { return engine.chainTable().contains(key); };
        // A network inserted without a network id adds nothing; its data change adds "eip155:".
        currencies.append({ { int(KtInfo::WT_ethCustom) + 0x2000, true, {}, {} } });
        const int added = currencies.rowOfType(quint32(KtInfo::WT_ethCustom) + 0x2000);
        QVERIFY(!has(QStringLiteral("eip155:")));
        // The id is as empty as before; what differs from the insertion is that a change of the
        // network id role is announced for the row.
        currencies.setNetworkId(added, QString(), { KtCurrencies::NetworkIdRole });
        QCOMPARE(engine.chainTable().value(QStringLiteral("eip155:")), KtInfo::WalletTypeE(int(KtInfo::WT_ethCustom) + 0x2000));
        // Its id is set: the old key goes, the new one maps to the same type.
        currencies.setNetworkId(added, QStringLiteral("10"), { KtCurrencies::NetworkIdRole });
        QVERIFY(!has(QStringLiteral("eip155:")));
        QCOMPARE(engine.walletTypeFromChainId(QStringLiteral("eip155:10")), int(KtInfo::WT_ethCustom) + 0x2000);
        // A change of another role leaves the table alone.
        currencies.setNetworkId(added, QStringLiteral("11"), { KtCurrencies::NameRole });
        QVERIFY(has(QStringLiteral("eip155:10")));
        QVERIFY(!has(QStringLiteral("eip155:11")));
        // A user network edited to another chain id, then removed.
        const int user = currencies.rowOfType(quint32(kUserNetwork));
        // An empty role list is Qt's way of saying that any role may have changed, so it has to be
        // handled like a change of the network id.
        currencies.setNetworkId(user, QStringLiteral("84532"), {});
        QVERIFY(!has(QStringLiteral("eip155:8453")));
        QCOMPARE(engine.walletTypeFromChainId(QStringLiteral("eip155:84532")), kUserNetwork);
        // The key to drop is the edited one, "eip155:84532", not the one the row had when the
        // engine was built.
        currencies.remove(currencies.rowOfType(quint32(kUserNetwork)));
        QVERIFY(!has(QStringLiteral("eip155:84532")));
        // A token with a network id never adds a row.
        currencies.append({ { kEthereumToken + 1, true, QStringLiteral("0x01"), QStringLiteral("77"), true } });
        QVERIFY(!has(QStringLiteral("eip155:77")));
        // The fixed rows stay.
        QCOMPARE(engine.chainTable().value(kBitcoinChain), KtInfo::WT_bitCoin);
    }

    // In these rows 5100 stands for a chain, 5101 for a method and 5102 for an event that cannot
    // be accepted. Malformed input has its own codes: 1005 for a chain or a whole namespace, 1001
    // for a method, 1002 for an event.
    void checkNamespaces_data()
    {
        QTest::addColumn<QString>("namespaces");
        QTest::addColumn<bool>("optional");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("map"); // on 0
        QTest::addColumn<QString>("error"); // the sessionError, if any

        // One known and one unknown entry in both lists, so the same text can show refusal when
        // required and filtering when optional.
        const QString evm = QStringLiteral("{\"eip155\":{\"chains\":[\"eip155:1\"],\"methods\":[\"eth_sendTransaction\",\"eth_foo\"],"
                                           "\"events\":[\"chainChanged\",\"bar\"]}}");
        // The event "bar" is unknown too, yet the code is the one for methods: they are judged
        // before events.
        QTest::newRow("required unknown method") << evm << false << 5101 << QString() << QString();
        QTest::newRow("optional keeps the known")
            << evm << true << 0 << QStringLiteral("eip155=1000000/eth_sendTransaction/chainChanged") << QString();
        QTest::newRow("required unknown event")
            << QStringLiteral("{\"eip155\":{\"chains\":[\"eip155:1\"],\"events\":[\"bar\"]}}") << false << 5102 << QString()
            << QString();
        // The test gives Polygon an address, so being hidden is the only thing that can cause this
        // refusal.
        QTest::newRow("required currency hidden")
            << QStringLiteral("{\"eip155\":{\"chains\":[\"eip155:137\"]}}") << false << 5100 << QString()
            << QStringLiteral("Required currency Polygon is not enabled");
        // Tron is enabled but is the one listed currency without an address in the test.
        QTest::newRow("required currency without wallets")
            << QStringLiteral("{\"tron\":{\"chains\":[\"tron:0x2b6653dc\"]}}") << false << 5100 << QString()
            << QStringLiteral("No wallets for required currency Tron");
        // The same lack of wallets is no obstacle here: the type, a0000, stays in the map and no
        // error is signalled.
        QTest::newRow("optional currency without wallets")
            << QStringLiteral("{\"tron\":{\"chains\":[\"tron:0x2b6653dc\"],\"methods\":[\"tron_signMessage\"]}}") << true << 0
            << QStringLiteral("tron=a0000/tron_signMessage/") << QString();
        // The first chain would pass alone, but one unresolved chain refuses a required namespace.
        // No sessionError goes with it, unlike the two currency refusals above.
        QTest::newRow("required unknown chain")
            << QStringLiteral("{\"eip155\":{\"chains\":[\"eip155:1\",\"eip155:999\"]}}") << false << 5100 << QString()
            << QString();
        QTest::newRow("optional unknown chain passed over")
            << QStringLiteral("{\"eip155\":{\"chains\":[\"eip155:999\",\"eip155:8453\",\"eip155:1\"]}}") << true << 0
            << QStringLiteral("eip155=1000000,1021000//") << QString();
        // Passing over unknown chains has a limit: "cosmos" is left with none, and that refuses
        // the whole set even though "eip155" is fine.
        QTest::newRow("optional with no chain that resolves")
            << QStringLiteral("{\"eip155\":{\"chains\":[\"eip155:1\"]},\"cosmos\":{\"chains\":[\"cosmos:cosmoshub-4\"]}}")
            << true << 5100 << QString() << QString();
        // The namespace key is itself a chain id and stands in for the absent chains list. The map
        // keeps the full key, not just "solana".
        QTest::newRow("chain key only, no chains")
            << QStringLiteral("{\"%1\":{\"methods\":[\"solana_signMessage\"]}}").arg(kSolanaChain) << false << 0
            << QStringLiteral("%1=120000/solana_signMessage/").arg(kSolanaChain) << QString();
        // A key with a colon has to resolve itself; the known chain listed inside does not make up
        // for it.
        QTest::newRow("unknown chain key required")
            << QStringLiteral("{\"eip155:999\":{\"chains\":[\"eip155:1\"]}}") << false << 5100 << QString() << QString();
        QTest::newRow("solana events") << QStringLiteral("{\"solana\":{\"chains\":[\"%1\"],\"events\":[\"accountsChanged\"]}}")
                                              .arg(kSolanaChain)
                                       << false << 5102 << QString() << QString();
        // Being optional excuses an unknown chain but not a malformed one. The valid "eip155:1"
        // before the number does not help.
        QTest::newRow("chain a number, optional")
            << QStringLiteral("{\"eip155\":{\"chains\":[\"eip155:1\",1]}}") << true << 1005 << QString() << QString();
        QTest::newRow("method a number")
            << QStringLiteral("{\"eip155\":{\"chains\":[\"eip155:1\"],\"methods\":[7]}}") << true << 1001 << QString()
            << QString();
        QTest::newRow("event a number")
            << QStringLiteral("{\"eip155\":{\"chains\":[\"eip155:1\"],\"events\":[null]}}") << true << 1002 << QString()
            << QString();
        QTest::newRow("namespace not an object")
            << QStringLiteral("{\"eip155\":[\"eip155:1\"]}") << true << 1005 << QString() << QString();
        // A methods or events member that is not an array counts as absent, whereas a wrong
        // element inside an array is refused, as in the rows above.
        QTest::newRow("members of other types read as empty")
            << QStringLiteral("{\"bip122\":{\"chains\":[\"%1\"],\"methods\":\"x\",\"events\":{}}}").arg(kBitcoinChain)
            << false << 0 << QStringLiteral("bip122=0//") << QString();
        // The proposal names Solana first but the map comes out in key order. The methods keep the
        // proposal's order, with personal_sign ahead of eth_signTypedData_v4.
        QTest::newRow("two namespaces, key order")
            << QStringLiteral("{\"solana\":{\"chains\":[\"%1\"]},\"eip155\":{\"chains\":[\"eip155:1\"],\"methods\":"
                              "[\"personal_sign\",\"eth_signTypedData_v4\"]}}")
                   .arg(kSolanaChain)
            << false << 0 << QStringLiteral("eip155=1000000/personal_sign,eth_signTypedData_v4/;solana=120000//") << QString();
    }

    void checkNamespaces()
    {
        QFETCH(QString, namespaces);
        QFETCH(bool, optional);
        QFETCH(int, code);
        QFETCH(QString, map);
        QFETCH(QString, error);
        TestCurrencies currencies;
        fill(currencies);
        ChainEngine engine(&currencies);
        // Tron is left out on purpose, since the rows about missing wallets depend on it. Polygon
        // is included so that its row fails for being hidden.
        for (KtInfo::WalletTypeE type : { KtInfo::WT_ethereum, KtInfo::WT_bitCoin, KtInfo::WT_solana, KtInfo::WT_polygon })
            engine.wallets.insert(type, { QStringLiteral("addr") });
        engine.wallets.insert(KtInfo::WalletTypeE(kUserNetwork), { QStringLiteral("addr") });
        QSignalSpy errors(&engine, &WalletConnectBase::sessionError);
        WalletConnectBase::nameSpaceMap result;
        // A marker entry that tells whether the map was touched. Success must replace the
        // contents, so "before" is gone; a refusal must leave them alone, so "before=//" is still
        // all there is.
        result.insert(QStringLiteral("before"), {});
        QCOMPARE(engine.checkNamespaces(json(namespaces), result, optional), code);
        QCOMPARE(describe(result), code == 0 ? map : QStringLiteral("before=//"));
        // The count also proves silence: rows with no error text require that nothing was
        // signalled, whatever code came back.
        QCOMPARE(errors.size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
            QCOMPARE(errors.first().first().toString(), error);
    }

    void settlementAccounts_data()
    {
        QTest::addColumn<QString>("required"); // "key|type|addresses(,)|methods(,)" entries split by ";"
        QTest::addColumn<QString>("optional");
        QTest::addColumn<QString>("namespaces"); // the settlement's object, compact JSON
        QTest::addColumn<QString>("permitted"); // "type=addresses" sorted

        // The EVM address ab12 is announced as "eip155:1:0xab12", with the prefix added, while the
        // Bitcoin address is used as it stands. The permitted table keeps both in their stored
        // form.
        QTest::newRow("evm and bitcoin")
            << QStringLiteral("eip155|1000000|ab12,cd34|personal_sign;bip122|0|1BoatSLRHtKNngkdXEeobR76b53LETtpyT|")
            << QString()
            << QStringLiteral("{\"bip122\":{\"accounts\":[\"%1:1BoatSLRHtKNngkdXEeobR76b53LETtpyT\"],\"events\":[],\"methods\":[]},"
                              "\"eip155\":{\"accounts\":[\"eip155:1:0xab12\",\"eip155:1:0xcd34\"],\"events\":[],"
                              "\"methods\":[\"personal_sign\"]}}")
                   .arg(kBitcoinChain)
            << QStringLiteral("0=1BoatSLRHtKNngkdXEeobR76b53LETtpyT;1000000=ab12,cd34");
        // The second pass adds to the first without doubling: ab12 appears once, and of
        // "eth_sign,personal_sign" only eth_sign is appended, after the required method.
        QTest::newRow("the same wallet required and optional")
            << QStringLiteral("eip155|1000000|ab12|personal_sign")
            << QStringLiteral("eip155|1000000|ab12|eth_sign,personal_sign;eip155|1021000|ef56|")
            << QStringLiteral("{\"eip155\":{\"accounts\":[\"eip155:1:0xab12\",\"eip155:8453:0xef56\"],\"events\":[],"
                              "\"methods\":[\"personal_sign\",\"eth_sign\"]}}")
            << QStringLiteral("1000000=ab12;1021000=ef56");
        // Both namespaces are still written, with empty account lists, and both types enter the
        // permitted table. There 1002000 keeps its address aa although no account could be formed
        // for it.
        QTest::newRow("a type with no address, a type without a chain")
            << QStringLiteral("solana|120000||solana_signMessage;eip155|1002000|aa|") << QString()
            << QStringLiteral("{\"eip155\":{\"accounts\":[],\"events\":[],\"methods\":[]},"
                              "\"solana\":{\"accounts\":[],\"events\":[],\"methods\":[\"solana_signMessage\"]}}")
            << QStringLiteral("1002000=aa;120000=");
    }

    void settlementAccounts()
    {
        QFETCH(QString, required);
        QFETCH(QString, optional);
        QFETCH(QString, namespaces);
        QFETCH(QString, permitted);
        TestCurrencies currencies;
        fill(currencies);
        currencies.remove(currencies.rowOfType(quint32(KtInfo::WT_polygon))); // Polygon: no chain row
        ChainEngine engine(&currencies);
        const auto read = [](const QString &text) {
            WalletConnectBase::nameSpaceMap map;
            // An empty column yields an empty map, so the second settlement call then has nothing
            // to add.
            for (const QString &entry : text.split(';', Qt::SkipEmptyParts)) {
                // Empty fields are kept here, unlike in the other splits, because the code reads
                // four of them: an entry needs its three bars even when it ends in one.
                const QStringList f = entry.split('|');
                // Entries with the same key gather in one namespace, as the two optional "eip155"
                // entries do.
                auto &info = map[f.at(0)];
                info.wallets.insert(KtInfo::WalletTypeE(f.at(1).toUInt(nullptr, 16)), f.at(2).split(',', Qt::SkipEmptyParts));
                info.methods.append(f.at(3).split(',', Qt::SkipEmptyParts));
            }
            return map;
        };
        QVariantMap object;
        QHash<KtInfo::WalletTypeE, QStringList> table;
        // Both calls write into the same object and table, required first; the expected order of
        // accounts and methods depends on that.
        engine.addSettleNamespaces(read(required), object, table);
        engine.addSettleNamespaces(read(optional), object, table);
        // Compared as text, so the member order counts as well: accounts, events, methods.
        QCOMPARE(WalletConnectBase::variantToJson(object), namespaces);
        QStringList rows;
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            rows.append(QString::number(quint32(it.key()), 16) + "=" + it.value().join(','));
        // A QHash has no dependable order. Sorting by text puts "1002000=aa" ahead of "120000=",
        // although it is the larger number.
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows.join(';'), permitted);
    }
};

// Runs on a QCoreApplication, with no GUI. The moc include that follows is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(WalletConnectNamespaces)
#include "WalletConnectNamespaces_test.moc"
