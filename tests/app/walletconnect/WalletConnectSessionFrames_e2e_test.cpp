// The version-2 session messages frame by frame on the local relay: the test plays the dApp with
// hand-made proposals and requests, sealed with the pairing or session key and delivered by the
// relay, and reads what the engine acknowledged to the relay and published to the dApp (opened
// with the same keys). Proposal checks, rejection and a key agreement that fails, the settlement's
// order and contents, which topic counts for which message, pings, events, deletes, the answer
// to the settlement, and the reply slots' answers per chain family; a Tron request answered with
// the dApp's own transaction object and the signature the library read from the signed bytes (the
// library runs for a view-only device).
#include "WcSessionTesting.h"
#include "WcTransportTesting.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"
#include "fixtures/WalletConnectRelay.h"
#include "models/KtTransactionParameters.h"
#include "support/EmulatorProcess.h"
#include "support/ProgramTesting.h"
#include "models/CurrencyInfo.h"
#include "models/TestCurrencies.h"
#include "services/KtSettings.h"
#include "services/SettingsTesting.h"
#include "walletconnect/WalletConnectConfig.h"
#include "walletconnect/WcEnvelope.h"

#include <tamberlib/TamberLib.h>

#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Both before main, in this order: the fixture server as the backend, then the hidapi and libudev
// stand-ins preloaded.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
// Objects at namespace scope in one source file are initialized in the order of their definitions,
// so this line has to stay below runAgain.
const ktest::PreloadedStandIns preloaded;

// Held without the "0x" prefix, the way the engine's wallet lists hold it. The engine adds the
// prefix in the accounts of the settlement, and the requests below write "0x" + kAddress
// themselves.
const QString kAddress = QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");
// Used in two places: as a chain inside the "solana" namespace in settle(), and as a namespace key
// of its own in the "required and optional" row of proposalChecks.
const QString kSolanaChain = QStringLiteral("solana:5eykt4UsFv8P8NJdTREpY1vzqKqZKvdp");

// The engine under test with two changes: some inherited members are made public so that the tests
// can read them, and the wallet lists come from a plain hash that a test fills.
class FrameEngine : public WalletConnect2
{
public:
    FrameEngine(KtLib *lib, KtCurrencies *currencies, KtTransactionParameters *parameters)
        : WalletConnect2(lib, currencies, nullptr, parameters)
    {
    }
    using WalletConnect2::peerUrl;
    using WalletConnect2::permittedWallets;
    using WalletConnect2::subscriptions;
    using WalletConnect2::topicKeys;
    // Addresses per currency type. It has to be filled before a proposal arrives, because the
    // check for a required currency without wallets reads it through walletsOfType().
    QHash<KtInfo::WalletTypeE, QStringList> wallets;
    bool subscribed(const QString &topic) const { return ktest::hasSubscription(subscriptions, topic); }

protected:
    // A type that was not inserted gives an empty list, which the engine takes as "no wallets".
    // That is how the Polygon row of proposalChecks is refused although the currency itself is
    // known.
    QStringList walletsOfType(KtInfo::WalletTypeE type) const override { return wallets.value(type); }
};

// The query part of a pairing link, already split into names and values, in the form openSession()
// takes. The key goes in as hex text.
QHash<QString, QString> linkOf(const QByteArray &key)
{
    return { { QStringLiteral("relay-protocol"), QStringLiteral("irn") },
        { QStringLiteral("symKey"), QString::fromLatin1(key.toHex()) } };
}

// One-line text for exact comparison. QJsonObject keeps its members sorted by name, so the
// expected strings have to list them alphabetically ("error", "id", "jsonrpc"), whatever order
// they were inserted or sent in.
QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// A proposal's parameters: relays, proposer and namespaces.
QJsonObject proposalParams(const QString &publicKey, const QJsonObject &required, const QJsonObject &optional = {})
{
    // The icons list holds a number next to the text on purpose: proposalChecks expects only "i"
    // to reach the dialog. The url "unknown" is the text rejectionAndKeyFailure later looks for in
    // peerUrl.
    QJsonObject p { { "relays", QJsonArray { QJsonObject { { "protocol", "irn" } } } },
        { "proposer",
            QJsonObject { { "publicKey", publicKey },
                { "metadata", QJsonObject { { "name", "Frames"}, { "url", "unknown" }, { "icons", QJsonArray { "i", 7 } } } } } },
        { "requiredNamespaces", required } };
    // Without optional namespaces the member is left out altogether, so most proposals here also
    // test that its absence is accepted.
    if (!optional.isEmpty())
        p.insert("optionalNamespaces", optional);
    return p;
}

// A JSON-RPC request as text, ready to be sealed. Passing QJsonValue::Undefined drops the "params"
// member, which is not the same as an empty object: a ping with {} is answered, one without params
// is not.
QString request(qint64 id, const QString &method, const QJsonValue &params)
{
    QJsonObject o { { "id", id }, { "jsonrpc", "2.0" }, { "method", method } };
    if (!params.isUndefined())
        o.insert("params", params);
    return compact(o);
}

// The grant most sessions here are settled with: one chain, one method, one event. The refusal
// rows of sessionFrames are built against it, so adding eth_sign or eip155:137 here would turn
// those refusals into accepted requests.
const QJsonObject kEvmRequired { { "eip155", QJsonObject { { "chains", QJsonArray { "eip155:1" } },
                                                 { "methods", QJsonArray { "personal_sign" } },
                                                 { "events", QJsonArray { "accountsChanged" } } } } };

} // namespace

// The library, settings and relay are created once and shared, while each test row makes its own
// engine, topics and keys. What the engine did is read back from the relay's log, so a test clears
// the log at the point from which it wants to count.
class WalletConnectSessionFramesE2e : public QObject
{
    Q_OBJECT

private:
    // Declared before the settings because members are destroyed in reverse order: the settings
    // object goes first, while its folder is still there.
    std::unique_ptr<settingstest::ConfigFolder> config;
    std::unique_ptr<KtSettings> settings;
    std::unique_ptr<ktest::WalletConnectRelay> relay;
    std::unique_ptr<ktest::HttpsFixture> server;
    QTemporaryDir data;
    // Created in initTestCase once the library is initialized, and shut down and deleted by hand
    // in cleanupTestCase. It stays null when the setup stops early.
    KtLib *lib = nullptr;
    KtTransactionParameters parameters { nullptr };
    TestCurrencies currencies;
    // A double has steps of 1024 in this range, so ids 10 apart would fall together if the engine
    // ever passed them through one, and ackOf() would not find its digits. Up to
    // 9223372036854775807 there is room for about 580 deliveries; far more rows would need a lower
    // start.
    quint64 nextDelivery = 9223372036854770000ull; // above 2^53, near the top of the signed 64 bits

    // What the dApp knows about one connection. pair() fills the pairing topic and key, propose()
    // the proposal's id, and settle() the session topic and key, which stay empty until then.
    struct Session {
        QString pairing, topic;
        QByteArray pairingKey, key;
        QVariant proposalId;
    };

    QString relayUrl() const { return QString::fromStdString(relay->Url()); }

    // An engine with an Ethereum wallet and no other. The shared settings must already hold the
    // relay's address, and a test that needs another currency inserts its wallet before the
    // proposal is delivered.
    std::unique_ptr<FrameEngine> newEngine()
    {
        auto engine = std::make_unique<FrameEngine>(lib, &currencies, &parameters);
        engine->setSettings(settings.get());
        engine->wallets.insert(KtInfo::WT_ethereum, { kAddress });
        return engine;
    }
    // Opens a pairing with a fresh topic and key and returns once the engine is subscribed to it,
    // so that a proposal delivered next meets a topic the engine already listens on.
    bool pair(FrameEngine &engine, Session &s)
    {
        s.pairing = ktest::randomTopic();
        s.pairingKey = ktest::randomKey();
        if (!engine.openSession(s.pairing, linkOf(s.pairingKey)))
            return false;
        return QTest::qWaitFor([&] { return engine.subscribed(s.pairing); }, 10000);
    }
    // Delivers a sealed text on a topic; the delivery's id digits.
    QString deliver(const QString &topic, const QByteArray &key, const QString &text, int tag)
    {
        // The id is handed to the relay right before the delivery it belongs to, so the caller
        // gets the digits under which ackOf() can find this one acknowledgement among others.
        const QString id = QString::number(nextDelivery);
        nextDelivery += 10;
        relay->DeliveryIds(id.toStdString());
        relay->Deliver(topic.toStdString(), sealEnvelope(key, text).toStdString(), tag);
        return id;
    }
    // The engine's acknowledgement of a delivery: "true", "false", or "none" when none came.
    QString ackOf(const QString &id, int waitMs = 3000)
    {
        // Stays "none" when the wait runs out. That is a valid outcome for some rows, which is why
        // the result of the wait is dropped.
        QString found = QStringLiteral("none");
        (void)QTest::qWaitFor([&] {
            // The whole log is read again on each poll and the ids are compared as text, so no
            // digit is lost on the test's side.
            for (const ktest::RelayLogEntry &e : ktest::relayLog(*relay))
                if (e.event == "ack" && e.fields.value("id").toString() == id) {
                    found = e.fields.value("result").toBool() ? QStringLiteral("true") : QStringLiteral("false");
                    return true;
                }
            return false;
        }, waitMs);
        return found;
    }
    // What the engine published, in order: "topic tag", with the opened message.
    struct Published {
        QString topic;
        int tag = 0;
        QJsonObject message;
    };
    // Reads the relay's log and opens each message with the key its topic calls for. Only
    // publishes since the last relay->Clear() are in it.
    QList<Published> published(const Session &s)
    {
        QList<Published> list;
        for (const ktest::RelayLogEntry &e : ktest::relayLog(*relay)) {
            // "in" marks a frame that came from the engine. Subscriptions and acknowledgements are
            // passed over.
            if (e.event != "in" || e.frame.value("method").toString() != "irn_publish")
                continue;
            const QJsonObject p = e.frame.value("params").toObject();
            Published item { p.value("topic").toString(), p.value("tag").toInt(), {} };
            // There are two keys, and whatever is not on the pairing topic is opened with the
            // session key. Before a session is settled only pairing messages can therefore be
            // read.
            const QByteArray key = item.topic == s.pairing ? s.pairingKey : s.key;
            // A text that is not a JSON object gives an empty message but still counts as an
            // entry, so it shows up as a wrong content and not as a missing publish.
            item.message = QJsonDocument::fromJson(openEnvelope(key, p.value("message").toString()).toUtf8()).object();
            list.append(item);
        }
        return list;
    }
    // The frames the engine sent, as "method topic" (publishes with their tag).
    QStringList sent()
    {
        QStringList list;
        for (const ktest::RelayLogEntry &e : ktest::relayLog(*relay)) {
            // Frames without a method are JSON-RPC answers, such as the acknowledgements of
            // deliveries. They are not listed, since ackOf() looks at those.
            if (e.event != "in" || !e.frame.contains("method"))
                continue;
            const QJsonObject p = e.frame.value("params").toObject();
            QString line = e.frame.value("method").toString() + " " + p.value("topic").toString();
            // A publish reads like "irn_publish <topic> 1101", a subscription like "irn_subscribe
            // <topic>", so one list comparison checks order, topic and tag together.
            if (p.contains("tag"))
                line += " " + QString::number(p.value("tag").toInt());
            list.append(line);
        }
        return list;
    }
    // A proposal delivered on the pairing topic; its acknowledgement.
    QString propose(Session &s, const QJsonObject &params, qint64 id = 1734000000000001)
    {
        // Kept as an unsigned 64-bit variant, because it is compared with the first argument of
        // sessionProposeRequest and passed back to sessionProposeReply() as the id to answer.
        s.proposalId = QVariant::fromValue<qulonglong>(quint64(id));
        return ackOf(deliver(s.pairing, s.pairingKey, request(id, "wc_sessionPropose", params), 1100));
    }
    // A settled session: proposal with the required Ethereum namespace (or the one given) and an
    // optional Solana one, the user permitting the Ethereum wallet (or the one given).
    bool settle(FrameEngine &engine, Session &s, const QJsonObject &requiredNamespaces = kEvmRequired,
        KtInfo::WalletTypeE type = KtInfo::WT_ethereum, const QString &address = kAddress)
    {
        // The spy has to exist before the proposal is delivered: the signal is emitted while
        // propose() waits for the acknowledgement.
        QSignalSpy proposals(&engine, &WalletConnectBase::sessionProposeRequest);
        if (!pair(engine, s))
            return false;
        // Offered in each settled session but never permitted, since the reply below passes an
        // empty optional map. The settlement test thereby also shows that an optional namespace
        // the user left out does not get into the settlement.
        const QJsonObject optional { { "solana", QJsonObject { { "chains", QJsonArray { kSolanaChain } },
                                                      { "methods", QJsonArray { "solana_signMessage" } } } } };
        if (propose(s, proposalParams(QString::fromLatin1(ktest::randomKey().toHex()), requiredNamespaces, optional))
                != "true"
            || proposals.size() != 1)
            return false;
        // Argument 5 of the signal is the required map and argument 6 the optional one. The test
        // plays the dialog: it takes the map the engine proposed, adds the permitted wallet and
        // hands it back.
        auto required = proposals.first().at(5).value<WalletConnectBase::nameSpaceMap>();
        // Only the first namespace gets a wallet, so a caller should pass exactly one required
        // namespace, and a wallet type that belongs to it.
        required[requiredNamespaces.keys().first()].wallets[type] = { address };
        engine.sessionProposeReply(s.proposalId, s.pairing, true, required, {});
        // Read straight after the reply without waiting, so the key agreement has to be finished
        // inside sessionProposeReply(). If it failed, the topic is empty and the last line returns
        // false without waiting for a subscription.
        s.topic = engine.settledTopic();
        s.key = engine.topicKeys.record(s.topic).symmetricKey;
        return !s.topic.isEmpty() && QTest::qWaitFor([&] { return engine.subscribed(s.topic); }, 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        qunsetenv("LD_PRELOAD");
        // Takes over the server that was started before main, which is why a missing one is a
        // failure of the setup and not a reason to start another.
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        QVERIFY(data.isValid());
        // Set before the library and the settings are created, so that whatever they keep under
        // the XDG data folder goes to the temporary directory and not to the user's own.
        qputenv("XDG_DATA_HOME", QDir(data.path()).absolutePath().toUtf8());
        QCOMPARE(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
        uint8_t device = 0;
        // The call writes the new device's index into the variable, and KtLib gets that index
        // below. The device has to exist before it can be made the current one.
        QCOMPARE(tl_AddViewOnlyDevice("frames", &device), uint16_t(0x9000));
        lib = new KtLib;
        lib->setCurrentDevice(device);
        // The program names and the temporary folder come before KtSettings, so that the settings
        // object is created with both in place.
        settingstest::setProgramNames();
        config = std::make_unique<settingstest::ConfigFolder>();
        settings = std::make_unique<KtSettings>();
        try {
            relay = std::make_unique<ktest::WalletConnectRelay>();
        } catch (const std::exception &e) {
            // The relay's constructor reports problems by exception. Caught here, the text becomes
            // a normal test failure instead of an exception escaping from a test slot.
            QFAIL(e.what());
        }
        // The engines find the relay through this setting, so it has to be written before the
        // first one is made. The site and icon addresses written next come back in the metadata of
        // the settlement.
        QVERIFY(settings->writeSetting(wcconfig::key(wcconfig::Value::RelayUrl), relayUrl()));
        QVERIFY(settings->writeSetting(wcconfig::key(wcconfig::Value::SiteUrl), QStringLiteral("https://kettara.test")));
        QVERIFY(settings->writeSetting(wcconfig::key(wcconfig::Value::IconUrl), QStringLiteral("https://kettara.test/i.png")));
        // The last value is the chain number that an "eip155:" chain is looked up by: 1 and 137
        // are found, 424242 is not and counts as an unknown currency. Solana and Tron have no such
        // number.
        currencies.append({ { int(KtInfo::WT_ethereum), true, {}, QStringLiteral("1") },
            { int(KtInfo::WT_polygon), true, {}, QStringLiteral("137") }, { int(KtInfo::WT_solana), true, {}, {} },
            { int(KtInfo::WT_tron), true, {}, {} } });
        for (KtInfo::WalletTypeE type : { KtInfo::WT_ethereum, KtInfo::WT_polygon, KtInfo::WT_solana, KtInfo::WT_tron }) {
            currencyInfoS info;
            // The name is the type in hex without padding. It makes the engine's texts
            // predictable: the Polygon type gives "Coin 1002000", which the row "required currency
            // without wallets" expects.
            info.name = QStringLiteral("Coin %1").arg(quint32(type), 0, 16);
            currencies.storeCurrencyRecord(type, info);
        }
    }

    void cleanupTestCase()
    {
        // The relay goes first and the library's shutdown comes before its object is deleted. The
        // fixture server, taken over before all of these, is released last.
        relay.reset();
        if (lib) {
            QCOMPARE(lib->shutdown(), 0);
            delete lib;
        }
        server.reset();
    }

    // Qt Test runs this before each data row, so no row finds frames of the row before it in the
    // log.
    void init() { relay->Clear(); }

    void proposalChecks_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<int>("code"); // 0: the proposal reached the dialog
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QString>("optional"); // the optional map's keys on 0

        const QString key = QString(64, 'a');
        const QJsonObject good = proposalParams(key, kEvmRequired);
        // The broken proposals down to requiredArray are copies of the accepted one with a single
        // member changed, so the error code can only come from that member.
        QJsonObject noRelays = good;
        noRelays["relays"] = QJsonArray();
        QJsonObject otherRelay = good;
        // The supported protocol is in the list too. One relay of another protocol is still enough
        // to refuse the whole proposal.
        otherRelay["relays"] = QJsonArray { QJsonObject { { "protocol", "irn" } }, QJsonObject { { "protocol", "waku" } } };
        QJsonObject noKey = good;
        noKey["proposer"] = QJsonObject { { "metadata", QJsonObject { { "url", "u" }, { "name", "n" } } } };
        QJsonObject noUrl = good;
        noUrl["proposer"] = QJsonObject { { "publicKey", key }, { "metadata", QJsonObject { { "name", "n" } } } };
        QJsonObject requiredArray = good;
        requiredArray["requiredNamespaces"] = QJsonArray();
        // The first chain is known and the second is not. Required chains are all or nothing, so
        // the known one does not save the proposal.
        const QJsonObject unknownChain = proposalParams(key,
            QJsonObject { { "eip155", QJsonObject { { "chains", QJsonArray { "eip155:1", "eip155:424242" } } } } });
        // personal_sign is supported, the second method is not. This refusal has its own code,
        // 5101, and raises no sessionError, unlike the two refusals over currencies.
        const QJsonObject badMethod = proposalParams(key,
            QJsonObject { { "eip155", QJsonObject { { "chains", QJsonArray { "eip155:1" } },
                                          { "methods", QJsonArray { "personal_sign", "wallet_switchEthereumChain" } } } } });
        // The chain is known here, but newEngine() has no Polygon wallet. The engine emits two
        // texts for it, the specific one first.
        const QJsonObject noWallet = proposalParams(key,
            QJsonObject { { "eip155", QJsonObject { { "chains", QJsonArray { "eip155:137" } } } } });
        // The chain is a number where a text is expected. Optional namespaces cannot make a
        // proposal fail: it is accepted, and the dialog gets an empty optional map.
        const QJsonObject brokenOptional = proposalParams(key, kEvmRequired,
            QJsonObject { { "eip155", QJsonObject { { "chains", QJsonArray { 1 } } } } });
        // The same Polygon chain without a wallet that is refused as required is accepted as
        // optional. The second key is a complete chain id with an empty object, which is kept as a
        // namespace of its own.
        const QJsonObject bothMaps = proposalParams(key, kEvmRequired,
            QJsonObject { { "eip155", QJsonObject { { "chains", QJsonArray { "eip155:137" } } } },
                { kSolanaChain, QJsonObject() } });

        QTest::newRow("accepted") << good << 0 << QStringList() << QString();
        QTest::newRow("no relays") << noRelays << 1005 << QStringList() << QString();
        QTest::newRow("a relay of another protocol") << otherRelay << 1005 << QStringList() << QString();
        QTest::newRow("no proposer key") << noKey << 1005 << QStringList() << QString();
        QTest::newRow("no url") << noUrl << 1005 << QStringList() << QString();
        QTest::newRow("required namespaces an array") << requiredArray << 1005 << QStringList() << QString();
        QTest::newRow("unknown required chain")
            << unknownChain << 5100 << QStringList { "Connection request contains an unknown currency" } << QString();
        QTest::newRow("required method not supported") << badMethod << 5101 << QStringList() << QString();
        QTest::newRow("required currency without wallets") << noWallet << 5100
                                                         << QStringList { "No wallets for required currency Coin 1002000",
                                                                "Connection request contains an unknown currency" }
                                                         << QString();
        QTest::newRow("broken optional namespaces") << brokenOptional << 0 << QStringList() << QString();
        QTest::newRow("required and optional") << bothMaps << 0 << QStringList() << QString("eip155," + kSolanaChain);
    }

    void proposalChecks()
    {
        QFETCH(QJsonObject, params);
        QFETCH(int, code);
        QFETCH(QStringList, errors);
        QFETCH(QString, optional);
        auto engine = newEngine();
        QSignalSpy proposals(engine.get(), &WalletConnectBase::sessionProposeRequest);
        QSignalSpy sessionErrors(engine.get(), &WalletConnectBase::sessionError);
        Session s;
        QVERIFY(pair(*engine, s));
        // The acknowledgement to the relay carries the verdict as well: "true" for a proposal that
        // goes to the dialog, "false" for a refused one.
        QCOMPARE(propose(s, params), code == 0 ? QStringLiteral("true") : QStringLiteral("false"));
        QStringList texts;
        for (const auto &e : sessionErrors)
            texts << e.first().toString();
        QCOMPARE(texts, errors);
        if (code == 0) {
            QCOMPARE(proposals.size(), 1);
            QCOMPARE(proposals.first().at(0), s.proposalId);
            // The proposer sent "i" and 7 as icons; the number is dropped and the proposal is not
            // refused for it.
            QCOMPARE(proposals.first().at(4).toStringList(), QStringList { "i" });
            QCOMPARE(proposals.first().at(5).value<WalletConnectBase::nameSpaceMap>().keys(), QStringList { "eip155" });
            QCOMPARE(proposals.first().at(6).value<WalletConnectBase::nameSpaceMap>().keys().join(','), optional);
            QCOMPARE(engine->connectionState(), KtInfo::WC_ApproveConnecting);
            return;
        }
        // The error is answered on the pairing topic, then the session ends.
        QCOMPARE(proposals.size(), 0);
        // Waiting for the state first means the error has had time to go out before the log is
        // read. Further frames may follow it as the session ends, so only the first publish is
        // checked.
        QTRY_COMPARE_WITH_TIMEOUT(engine->connectionState(), KtInfo::WC_Disconnected, 10000);
        const QList<Published> out = published(s);
        QVERIFY(!out.isEmpty());
        QCOMPARE(out.first().topic, s.pairing);
        QCOMPARE(out.first().tag, 1101);
        QCOMPARE(compact(out.first().message),
            QStringLiteral("{\"error\":{\"code\":%1,\"message\":\"See error code\"},\"id\":1734000000000001,\"jsonrpc\":\"2.0\"}")
                .arg(code));
    }

    void rejectionAndKeyFailure_data()
    {
        QTest::addColumn<QString>("proposerKey");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("error");
        // A usable key, so the answer comes from the user's refusal alone.
        QTest::newRow("rejected") << QString::fromLatin1(ktest::randomKey().toHex()) << false
                                  << QStringLiteral("{\"code\":5002,\"message\":\"User rejected methods.\"}");
        QTest::newRow("key of zeros") << QString(64, '0') << true
                                      << QStringLiteral("{\"code\":7000,\"message\":\"Key generation error.\"}");
        // The right length but no hex digits, so the length of the text alone must not let a key
        // through.
        QTest::newRow("key not hex") << QString(64, 'x') << true
                                     << QStringLiteral("{\"code\":7000,\"message\":\"Key generation error.\"}");
    }

    void rejectionAndKeyFailure()
    {
        QFETCH(QString, proposerKey);
        QFETCH(bool, confirmed);
        QFETCH(QString, error);
        auto engine = newEngine();
        QSignalSpy proposals(engine.get(), &WalletConnectBase::sessionProposeRequest);
        Session s;
        QVERIFY(pair(*engine, s));
        // Taken before the proposal, because a refusal has to bring the engine back to exactly
        // this state.
        const KtInfo::WalletConnectStateE before = engine->connectionState();
        QCOMPARE(propose(s, proposalParams(proposerKey, kEvmRequired)), QStringLiteral("true"));
        QCOMPARE(proposals.size(), 1);
        QCOMPARE(engine->connectionState(), KtInfo::WC_ApproveConnecting);
        // Drops the pairing's and the proposal's frames, so that the list below holds the reply's
        // frames only.
        relay->Clear();
        auto required = proposals.first().at(5).value<WalletConnectBase::nameSpaceMap>();
        // The wallet is permitted in the refused case too, so the empty permittedWallets further
        // down shows that the engine takes nothing over from a reply that was not confirmed.
        required["eip155"].wallets[KtInfo::WT_ethereum] = { kAddress };
        engine->sessionProposeReply(s.proposalId, s.pairing, confirmed, required, {});
        // Leaves time for frames that should not come. Without the pause a second answer or a
        // stray subscription could arrive after the comparison and go unnoticed.
        QTest::qWait(300);
        // Exactly one answer, on the pairing topic; no new topic, nothing settled.
        QCOMPARE(sent(), QStringList { "irn_publish " + s.pairing + " 1101" });
        const QList<Published> out = published(s);
        QCOMPARE(WalletConnectBase::variantToJson(out.first().message.value("error").toObject()), error);
        QCOMPARE(engine->settledTopic(), QString());
        QVERIFY(engine->permittedWallets.isEmpty());
        // A refusal gives back the state before the proposal; a failed agreement keeps waiting.
        QCOMPARE(engine->connectionState(), confirmed ? KtInfo::WC_ApproveConnecting : before);
        // After a refusal the peer's data is forgotten; after a failed key agreement the engine
        // still holds it, in line with the state that keeps waiting.
        QCOMPARE(engine->peerUrl, confirmed ? QStringLiteral("unknown") : QString());
    }

    void settlement()
    {
        auto engine = newEngine();
        Session s;
        relay->Clear();
        // The lower bound for the expiry checked below, so it has to be read before the session is
        // settled.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QVERIFY(settle(*engine, s));
        QCOMPARE(engine->connectionState(), KtInfo::WC_Connected);
        // The session topic is not chosen freely but derived from the session key, so both sides
        // arrive at the same topic without sending it.
        QCOMPARE(s.topic, topicOfKey(s.key));
        // After the pairing's subscription: the session topic's, the answer, the settlement.
        const QStringList frames = sent();
        // The new topic is subscribed before the answer goes out, because the answer gives the
        // dApp the key it needs to use that topic. If the pairing's subscription were missing,
        // indexOf() would give -1 and the whole list would be compared, which fails.
        QCOMPARE(frames.mid(frames.indexOf("irn_subscribe " + s.pairing) + 1),
            QStringList({ "irn_subscribe " + s.topic, "irn_publish " + s.pairing + " 1101", "irn_publish " + s.topic + " 1102" }));
        // Each of the three carries a relay request id above the one before.
        QList<quint64> ids;
        // Acknowledgements have no method and are left out, as their ids are the relay's and not
        // the engine's.
        for (const ktest::RelayLogEntry &e : ktest::relayLog(*relay))
            if (e.event == "in" && e.frame.contains("method"))
                ids.append(quint64(e.frame.value("id").toInteger()));
        QVERIFY(ids.size() >= 3);
        // The last three requests are the three frames compared above: subscription, answer and
        // settlement.
        ids = ids.mid(ids.size() - 3);
        QVERIFY2(ids[0] < ids[1] && ids[1] < ids[2],
            qPrintable(QString("%1 %2 %3").arg(ids[0]).arg(ids[1]).arg(ids[2])));
        const QList<Published> out = published(s);
        QCOMPARE(out.size(), 2);
        // The engine's public key for this topic must be the same in the answer and in the
        // settlement's controller, so it is read once and used in both comparisons.
        const QString ownKey = QString::fromLatin1(engine->topicKeys.record(s.topic).ownPublicKey.toHex());
        QCOMPARE(compact(out.at(0).message),
            QStringLiteral("{\"id\":1734000000000001,\"jsonrpc\":\"2.0\",\"result\":{\"relay\":{\"protocol\":\"irn\"},"
                           "\"responderPublicKey\":\"%1\"}}")
                .arg(ownKey));
        const QJsonObject settle = out.at(1).message;
        QCOMPARE(settle.value("method").toString(), QStringLiteral("wc_sessionSettle"));
        // The settlement's id is a multiple of 1000: 1734000000123000 would pass, 1734000000123456
        // would not.
        QCOMPARE(quint64(settle.value("id").toInteger()) % 1000, 0u);
        QJsonObject params = settle.value("params").toObject();
        // take() also removes the member, which depends on the clock, so that the rest can be
        // compared as one exact text. The session lasts 604800 seconds, which is 7 days, counted
        // from a moment between the two clock readings.
        const qint64 expiry = params.take("expiry").toInteger();
        QVERIFY(expiry >= before + 604800 && expiry <= QDateTime::currentSecsSinceEpoch() + 604800);
        // The account is chain and address joined, with the "0x" that kAddress lacks. Only the
        // "eip155" namespace is there, although the proposal also offered Solana.
        QCOMPARE(compact(params),
            QStringLiteral("{\"controller\":{\"metadata\":{\"description\":\"Kettara App\",\"icons\":[\"https://kettara.test/i.png\"],"
                           "\"name\":\"Kettara\",\"url\":\"https://kettara.test\"},\"publicKey\":\"%1\"},"
                           "\"namespaces\":{\"eip155\":{\"accounts\":[\"eip155:1:0x%2\"],\"events\":[\"accountsChanged\"],"
                           "\"methods\":[\"personal_sign\"]}},\"relay\":{\"protocol\":\"irn\"}}")
                .arg(ownKey, kAddress));
        QCOMPARE(engine->permittedWallets.value(KtInfo::WT_ethereum), QStringList { kAddress });
    }

    void sessionFrames_data()
    {
        QTest::addColumn<bool>("onSession"); // else on the pairing topic
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("ack");
        QTest::addColumn<int>("answerTag"); // 0: no answer
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("toDialog");
        QTest::addColumn<QString>("error"); // the answer's error object; empty: the answer is "result": true

        // The expected answers in sessionFrames contain this id as literal text, so the two have
        // to be changed together.
        const qint64 id = 1734000000000777;
        // personal_sign takes the data first and the address second; eth_sign below has them the
        // other way round. Each broken variant differs from this request in one respect, so that
        // each refusal has one cause.
        const QJsonObject sign { { "chainId", "eip155:1" },
            { "request", QJsonObject { { "method", "personal_sign" }, { "params", QJsonArray { "0x6869", "0x" + kAddress } } } } };
        QJsonObject ungranted = sign;
        // Well formed and for the permitted wallet, so only the missing grant can refuse it.
        ungranted["request"] = QJsonObject { { "method", "eth_sign" }, { "params", QJsonArray { "0x" + kAddress, "0x6869" } } };
        QJsonObject unpermitted = sign;
        // Polygon is a currency the engine knows, but it is not part of the session, which is what
        // counts here.
        unpermitted["chainId"] = "eip155:137";
        QJsonObject foreignWallet = sign;
        foreignWallet["request"] = QJsonObject { { "method", "personal_sign" },
            { "params", QJsonArray { "0x6869", "0x1111111111111111111111111111111111111111" } } };
        QJsonObject badShape = sign;
        badShape["request"] = QJsonObject { { "method", "personal_sign" }, { "params", QJsonArray { "0x6869" } } };
        QJsonObject noColon = sign;
        noColon["chainId"] = "eip155";
        const QJsonObject deleted { { "code", 6000 }, { "message", "User disconnected" } };
        const QString settleAnswer = QStringLiteral("{\"id\":%1,\"jsonrpc\":\"2.0\",\"result\":%2}");

        // Acknowledged at once but without an answer: the request waits for the user, and the
        // answer comes later through a reply slot, as in replies().
        QTest::newRow("request") << true << request(id, "wc_sessionRequest", sign) << 1108 << "true" << 0 << false << true << QString();
        QTest::newRow("request on the pairing topic")
            << false << request(id, "wc_sessionRequest", sign) << 1108 << "false" << 0 << false << false << QString();
        QTest::newRow("method not granted")
            << true << request(id, "wc_sessionRequest", ungranted) << 1108 << "false" << 1109 << false << false
            << QStringLiteral("{\"code\":3001,\"message\":\"Unauthorized method.\"}");
        QTest::newRow("chain not permitted")
            << true << request(id, "wc_sessionRequest", unpermitted) << 1108 << "false" << 1109 << false << false
            << QStringLiteral("{\"code\":5100,\"message\":\"Unsupported chains.\"}");
        QTest::newRow("chain without colon")
            << true << request(id, "wc_sessionRequest", noColon) << 1108 << "false" << 1109 << false << false
            << QStringLiteral("{\"code\":5100,\"message\":\"Unsupported chains.\"}");
        // A ping is answered with "result": true, but only when it has a params object, even an
        // empty one. The next row leaves it out and gets neither a "true" nor an answer.
        QTest::newRow("ping") << true << request(id, "wc_sessionPing", QJsonObject()) << 1114 << "true" << 1115 << false
                              << false << QString();
        QTest::newRow("ping without params")
            << true << request(id, "wc_sessionPing", QJsonValue::Undefined) << 1114 << "false" << 0 << false << false << QString();
        // The event names a chain and an event that the session does not contain and is accepted
        // all the same; only the shape matters. The row after it has the wrong shape, and there
        // the relay gets "false" while the dApp still gets its "result": true.
        QTest::newRow("event") << true
                               << request(id, "wc_sessionEvent",
                                      QJsonObject { { "event", QJsonObject { { "name", "x" } } }, { "chainId", "tron:0x2b6653dc" } })
                               << 1110 << "true" << 1111 << false << false << QString();
        QTest::newRow("event with a numeric chain")
            << true << request(id, "wc_sessionEvent", QJsonObject { { "event", QJsonObject() }, { "chainId", 1 } }) << 1110
            << "false" << 1111 << false << false << QString();
        QTest::newRow("delete") << true << request(id, "wc_sessionDelete", deleted) << 1112 << "true" << 1113 << true << false << QString();
        // A malformed delete still ends the session and is still answered. Only the
        // acknowledgement differs from the good one.
        QTest::newRow("delete with a text code")
            << true << request(id, "wc_sessionDelete", QJsonObject { { "code", "6000" }, { "message", "m" } }) << 1112 << "false"
            << 1113 << true << false << QString();
        QTest::newRow("delete on the pairing topic")
            << false << request(id, "wc_sessionDelete", deleted) << 1112 << "false" << 0 << false << false << QString();
        // Once a session is settled a further proposal is refused with an error on the pairing
        // topic. The same proposal on the session topic, further down, gets no answer at all.
        QTest::newRow("second proposal on the pairing topic")
            << false << request(id, "wc_sessionPropose", proposalParams(QString(64, 'a'), kEvmRequired)) << 1100 << "false"
            << 1101 << false << false << QStringLiteral("{\"code\":10001,\"message\":\"Unsupported wc_ method.\"}");
        QTest::newRow("request without a chain")
            << true << request(id, "wc_sessionRequest", QJsonObject { { "request", sign.value("request") } }) << 1108 << "false"
            << 1109 << false << false << QStringLiteral("{\"code\":-32602,\"message\":\"Invalid params.\"}");
        QTest::newRow("request for a wallet not permitted")
            << true << request(id, "wc_sessionRequest", foreignWallet) << 1108 << "false" << 1109 << false << false
            << QStringLiteral("{\"code\":5103,\"message\":\"Unsupported accounts.\"}");
        QTest::newRow("request of the wrong shape")
            << true << request(id, "wc_sessionRequest", badShape) << 1108 << "false" << 1109 << false << false
            << QStringLiteral("{\"code\":-32602,\"message\":\"Invalid params.\"}");
        QTest::newRow("proposal on the session topic")
            << true << request(id, "wc_sessionPropose", proposalParams(QString(64, 'a'), kEvmRequired)) << 1100 << "false" << 0
            << false << false << QString();
        QTest::newRow("unknown method") << true << request(id, "wc_sessionExtend", QJsonObject()) << 1106 << "false" << 0
                                        << false << false << QString();
        // The four settlement rows show how the tag and the topic decide. Under tag 1103 on the
        // session topic anything but a true result ends the session, and the delivery is then not
        // acknowledged. On the pairing topic the same text is refused and changes nothing.
        QTest::newRow("settlement accepted") << true << settleAnswer.arg(id).arg("true") << 1103 << "true" << 0 << false
                                             << false << QString();
        QTest::newRow("settlement refused") << true << settleAnswer.arg(id).arg("false") << 1103 << "none" << 0 << true
                                            << false << QString();
        QTest::newRow("settlement answer not a boolean")
            << true << settleAnswer.arg(id).arg("1") << 1103 << "none" << 0 << true << false << QString();
        QTest::newRow("settlement answer on the pairing topic")
            << false << settleAnswer.arg(id).arg("false") << 1103 << "false" << 0 << false << false << QString();
        // The same text as "settlement refused" with another tag. Here it is the answer to some
        // other message, so it is acknowledged and the session goes on.
        QTest::newRow("another answer false") << true << settleAnswer.arg(id).arg("false") << 1109 << "true" << 0 << false
                                              << false << QString();
        QTest::newRow("error answer") << true
                                      << QStringLiteral("{\"error\":{\"code\":1,\"message\":\"m\"},\"id\":%1,\"jsonrpc\":\"2.0\"}")
                                             .arg(id)
                                      << 1109 << "false" << 0 << false << false << QString();
        // A text that is not a valid JSON-RPC 2.0 message gets no acknowledgement whatsoever, not
        // even a "false".
        QTest::newRow("no jsonrpc") << true << QStringLiteral("{\"id\":1,\"method\":\"wc_sessionPing\",\"params\":{}}") << 1114
                                    << "none" << 0 << false << false << QString();
        QTest::newRow("not an object") << true << QStringLiteral("[1,2]") << 1114 << "none" << 0 << false << false << QString();
    }

    void sessionFrames()
    {
        QFETCH(bool, onSession);
        QFETCH(QString, text);
        QFETCH(int, tag);
        QFETCH(QString, ack);
        QFETCH(int, answerTag);
        QFETCH(bool, closes);
        QFETCH(bool, toDialog);
        QFETCH(QString, error);
        auto engine = newEngine();
        Session s;
        QVERIFY(settle(*engine, s));
        // A copy taken before the delivery, to show afterwards that a refused message left the
        // permissions as they were.
        const QHash<KtInfo::WalletTypeE, QStringList> permitted = engine->permittedWallets;
        QSignalSpy signs(engine.get(), &WalletConnectBase::signDataRequest);
        QSignalSpy sessionErrors(engine.get(), &WalletConnectBase::sessionError);
        // Settling the session published an answer and a settlement. They have to go from the log,
        // or they would be counted as answers to the frame under test.
        relay->Clear();
        const QString delivery = deliver(onSession ? s.topic : s.pairing, onSession ? s.key : s.pairingKey, text, tag);
        // When no acknowledgement is expected the wait always runs to its end, so it is kept
        // short. A delivery that should be acknowledged gets up to 5 seconds.
        QCOMPARE(ackOf(delivery, ack == "none" ? 800 : 5000), ack);
        // The acknowledgement may come before the answer and the signals. The pause lets these
        // arrive, and also lets something unwanted show up, before anything is counted.
        QTest::qWait(100);
        QCOMPARE(signs.size(), toDialog ? 1 : 0);
        QList<Published> answers;
        // Publishes with these two tags are not answers to the delivered message. A session that
        // closes may send them, so they must not disturb the count.
        for (const Published &p : published(s))
            if (p.tag != 1000 && p.tag != 1112)
                answers.append(p);
        QCOMPARE(answers.size(), answerTag ? 1 : 0);
        if (answerTag) {
            QCOMPARE(answers.first().topic, onSession ? s.topic : s.pairing);
            QCOMPARE(answers.first().tag, answerTag);
            QCOMPARE(compact(answers.first().message),
                error.isEmpty() ? QStringLiteral("{\"id\":1734000000000777,\"jsonrpc\":\"2.0\",\"result\":true}")
                                : QStringLiteral("{\"error\":%1,\"id\":1734000000000777,\"jsonrpc\":\"2.0\"}").arg(error));
        }
        if (!closes) {
            // Nothing refused changes the settled session.
            QCOMPARE(engine->settledTopic(), s.topic);
            QCOMPARE(engine->permittedWallets, permitted);
        }
        if (closes)
            QTRY_COMPARE_WITH_TIMEOUT(engine->connectionState(), KtInfo::WC_Disconnected, 10000);
        else
            QCOMPARE(engine->connectionState(), KtInfo::WC_Connected);
        // Two kinds of rows close the session. Only a refused settlement also reports an error to
        // the user; a delete from the dApp closes it silently.
        const bool refusedSettlement = tag == 1103 && closes;
        QCOMPARE(sessionErrors.size(), refusedSettlement ? 1 : 0);
        if (refusedSettlement)
            QCOMPARE(sessionErrors.first().first().toString(), QStringLiteral("Remote server doesn't support proposed wallets"));
    }

    // A relay may send its delivery ids as JSON strings. The acknowledgement has to return the id
    // as a string too, which the log records in "stringId".
    void stringDeliveryIds()
    {
        auto engine = newEngine();
        Session s;
        QVERIFY(settle(*engine, s));
        relay->Clear();
        relay->StringIds(true);
        // Delivered directly and not through deliver(), because here the form of the id counts and
        // not its digits.
        relay->Deliver(s.topic.toStdString(), sealEnvelope(s.key, request(5, "wc_sessionPing", QJsonObject())).toStdString(), 1114);
        QVERIFY(QTest::qWaitFor([&] {
            for (const ktest::RelayLogEntry &e : ktest::relayLog(*relay))
                if (e.event == "ack" && e.fields.value("stringId").toBool() && e.fields.value("result").toBool())
                    return true;
            return false;
        }, 5000));
        // The relay is shared with the tests that follow, and those expect numeric ids.
        relay->StringIds(false);
    }

    void replies_data()
    {
        QTest::addColumn<int>("slot"); // 0 sign, 1 generate, 2 send
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("payload"); // "result" or "error" member, compact

        // Three bytes are enough, as the reply slots are only tested for how they encode the data:
        // 01 02 ab becomes "0x0102ab".
        const QByteArray sig = QByteArray::fromHex("0102ab");
        const QString rejected = QStringLiteral("\"error\":{\"code\":5002,\"message\":\"User rejected signing.\"}");
        // Empty data is how a reply slot learns that the user refused, so no separate flag is
        // passed.
        QTest::newRow("sign refused") << 0 << int(KtInfo::WT_ethereum) << QByteArray() << 0 << rejected;
        QTest::newRow("sign evm") << 0 << int(KtInfo::WT_ethereum) << sig << 0 << "\"result\":\"0x0102ab\"";
        // A token type is answered in the form of the chain it belongs to. The Solana token below,
        // whose type is the Solana type with further bits set, shows the same.
        QTest::newRow("sign custom erc-20") << 0 << 0x23002001 << sig << 0 << "\"result\":\"0x0102ab\"";
        QTest::newRow("sign velas") << 0 << int(KtInfo::WT_velas) << sig << 0 << "\"result\":\"0x0102ab\"";
        QTest::newRow("sign tron") << 0 << int(KtInfo::WT_tron) << sig << 0 << "\"result\":{\"signature\":\"0x0102ab\"}";
        QTest::newRow("sign solana token") << 0 << (int(KtInfo::WT_solana) | 0x22000001) << QByteArray("Hello World!") << 0
                                           << "\"result\":{\"signature\":\"2NEpo7TZRRrLZSi2U\"}";
        // Base58 with leading zeros: each 00 byte becomes a "1", and ff is 255 = 4 * 58 + 23,
        // which are the digits "5" and "Q". The result is "115Q"; an encoder that drops leading
        // zeros would give "5Q".
        QTest::newRow("sign kusama") << 0 << int(KtInfo::WT_kusama) << QByteArray::fromHex("0000ff") << 0
                                     << "\"result\":{\"signature\":\"115Q\"}";
        // There is a signature, but this currency family has no form for a signing answer, so the
        // dApp gets an error. The signed transaction of the same currency, further down, is
        // answered as plain hex.
        QTest::newRow("sign bitcoin") << 0 << int(KtInfo::WT_bitCoin) << sig << 0
                                      << "\"error\":{\"code\":5002,\"message\":\"Data signing error.\"}";
        QTest::newRow("sign xrp") << 0 << 6 << sig << 0 << "\"error\":{\"code\":5002,\"message\":\"Data signing error.\"}";
        QTest::newRow("transaction refused") << 1 << int(KtInfo::WT_ethereum) << QByteArray() << 0 << rejected;
        QTest::newRow("transaction evm") << 1 << int(KtInfo::WT_ethereum) << sig << 0 << "\"result\":\"0x0102ab\"";
        QTest::newRow("transaction bitcoin") << 1 << int(KtInfo::WT_bitCoin) << sig << 0 << "\"result\":\"0x0102ab\"";
        // A Tron answer needs the transaction object from the dApp's request. No request came
        // before, so there is nothing to put the signature into.
        QTest::newRow("tron without a pending transaction")
            << 1 << int(KtInfo::WT_tron) << sig << 0 << "\"error\":{\"code\":5002,\"message\":\"Transaction error.\"}";
        // The hash is put into lower case and given the "0x" prefix.
        QTest::newRow("sent") << 2 << 0 << QByteArray("AB12") << int(KtInfo::EC_NO_ERROR) << "\"result\":\"0xab12\"";
        QTest::newRow("not sent") << 2 << 0 << QByteArray() << int(KtInfo::EC_WRONG_DATA)
                                  << "\"error\":{\"code\":5002,\"message\":\"Error submitting transaction to the blockchain\"}";
    }

    void replies()
    {
        QFETCH(int, slot);
        QFETCH(int, type);
        QFETCH(QByteArray, data);
        QFETCH(int, err);
        QFETCH(QString, payload);
        auto engine = newEngine();
        Session s;
        QVERIFY(settle(*engine, s));
        relay->Clear();
        // A text that is no number, so it shows that the id comes back as a string and unchanged.
        // No request precedes the reply: the slots answer with the id and topic they are given.
        const QVariant id = QStringLiteral("req-7");
        const auto walletType = KtInfo::WalletTypeE(type);
        if (slot == 0)
            engine->signDataReply(id, s.topic, walletType, data);
        else if (slot == 1)
            engine->generateTransactionReply(id, s.topic, walletType, data);
        else
            engine->sendTransactionReply(id, s.topic, KtInfo::ErrorCodeE(err), QString::fromLatin1(data));
        QVERIFY(QTest::qWaitFor([&] { return !published(s).isEmpty(); }, 5000));
        const QList<Published> out = published(s);
        QCOMPARE(out.size(), 1);
        QCOMPARE(out.first().tag, 1109);
        QCOMPARE(out.first().topic, s.topic);
        QJsonObject message = out.first().message;
        QCOMPARE(message.take("id").toString(), QStringLiteral("req-7"));
        QCOMPARE(message.take("jsonrpc").toString(), QStringLiteral("2.0"));
        // With "id" and "jsonrpc" taken out nothing but the payload may be left, so an answer with
        // both a result and an error would fail here.
        QCOMPARE(compact(message), "{" + payload + "}");
        QVERIFY(!engine->isRequestWaiting());
    }

    void tronTransaction()
    {
        // A TRX transfer built by tronweb, and its signed form: the raw data and a signature.
        const QString ownerHex = "41" + ktest::randomKey().left(20).toHex();
        const QString recipientHex = "41" + ktest::randomKey().left(20).toHex();
        // The script turns the hex form into the address text, which is used both for the wallet
        // and for the request, so the engine can match the two.
        const auto owner = ktest::runOracle("tron.js", { "fromhex " + ownerHex });
        const auto raw = ktest::runOracle("tron.js",
            { "raw transfer " + ownerHex + " " + recipientHex + " 1500000 ab12 00112233aabbccdd 1700000060000 1700000000000" });
        QVERIFY(owner && owner->size() == 1 && raw && raw->size() == 1);
        // The script prints the raw data and the transaction id on one line, separated by a space;
        // the id is taken further down.
        const QString rawHex = raw->first().section(' ', 0, 0);
        // 32 + 32 + 1 bytes make 65, which has to agree with the length byte 0x41 written in front
        // of the signature below.
        const QByteArray signature = ktest::randomKey() + ktest::randomKey().left(32) + QByteArray(1, '\x1b');
        // The signed transaction is put together as a protobuf message: 0x0a opens field 1, the
        // raw data, and 0x12 opens field 2, the signature. The explicit lengths keep the
        // constructor from looking for a terminating zero.
        QByteArray signedTx("\x0a", 1);
        const QByteArray rawBytes = QByteArray::fromHex(rawHex.toLatin1());
        // The length as a protobuf varint: seven bits at a time, lowest first, with the top bit
        // set while more follow. A length of 133 gives 0x85 (5 with the top bit) and then 0x01; up
        // to 127 one byte is enough.
        for (qsizetype n = rawBytes.size();; n >>= 7) {
            signedTx.append(char((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            if (n <= 0x7F)
                break;
        }
        signedTx += rawBytes + QByteArray("\x12\x41", 2) + signature;

        auto engine = newEngine();
        Session s;
        const QJsonObject tronRequired { { "tron", QJsonObject { { "chains", QJsonArray { "tron:0x2b6653dc" } },
                                                       { "methods", QJsonArray { "tron_signTransaction" } } } } };
        // Must come before settle(), as a required currency without a wallet would get the
        // proposal refused.
        engine->wallets.insert(KtInfo::WT_tron, { owner->first() });
        QVERIFY(settle(*engine, s, tronRequired, KtInfo::WT_tron, owner->first()));
        QSignalSpy requests(engine.get(), &WalletConnectBase::generateTransactionRequest);
        // The raw_data object is only a fragment of what the hex encodes. It has to come back just
        // as it is, which shows that the engine returns the dApp's own object and does not rebuild
        // it.
        const QJsonObject transaction { { "raw_data_hex", rawHex }, { "txID", raw->first().section(' ', 1, 1) },
            { "visible", false }, { "raw_data", QJsonObject { { "expiration", qint64(1700000060000) } } } };
        // The transaction sits two levels deep, in a "transaction" member inside another one, and
        // the answer mirrors this with a "result" inside the "result".
        const QJsonObject params { { "chainId", "tron:0x2b6653dc" },
            { "request", QJsonObject { { "method", "tron_signTransaction" },
                             { "params", QJsonObject { { "address", owner->first() },
                                             { "transaction", QJsonObject { { "transaction", transaction } } } } } } } };
        relay->Clear();
        QCOMPARE(ackOf(deliver(s.topic, s.key, request(1734000000000999, "wc_sessionRequest", params), 1108)),
            QStringLiteral("true"));
        // The signal may already have come while ackOf() was waiting, and wait() counts only new
        // ones, so the list is checked first.
        QVERIFY(!requests.isEmpty() || requests.wait(10000));
        // The signal's first two arguments are the request's id and topic. Handing them back ties
        // the answer to the stored transaction.
        engine->generateTransactionReply(requests.first().at(0), requests.first().at(1).toString(), KtInfo::WT_tron, signedTx);
        QVERIFY(QTest::qWaitFor([&] { return !published(s).isEmpty(); }, 5000));
        const QJsonObject answer = published(s).first().message;
        QCOMPARE(answer.value("id").toInteger(), 1734000000000999);
        // The dApp's object with the signature in it, nothing else changed.
        QJsonObject expected = transaction;
        // The engine was given only the complete signed bytes, so these 65 bytes must have been
        // read out of them. They are written as hex without "0x", in a list with one entry.
        expected.insert("signature", QJsonArray { QString::fromLatin1(signature.toHex()) });
        QCOMPARE(answer.value("result").toObject().value("result").toObject(), expected);
        QCOMPARE(answer.value("result").toObject().size(), 1);
        // The stored transaction went with the answer: a second answer finds none.
        relay->Clear();
        engine->generateTransactionReply(requests.first().at(0), requests.first().at(1).toString(), KtInfo::WT_tron, signedTx);
        QVERIFY(QTest::qWaitFor([&] { return !published(s).isEmpty(); }, 5000));
        QCOMPARE(published(s).first().message.value("error").toObject().value("message").toString(),
            QStringLiteral("Transaction error."));
    }
};

// Runs the slots under a QCoreApplication, which provides the event loop that the waits need but
// no display. The .moc file is included below because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(WalletConnectSessionFramesE2e)
#include "WalletConnectSessionFrames_e2e_test.moc"
