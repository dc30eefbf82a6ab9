// A version-2 session as the user meets it: @walletconnect/sign-client (tests/oracles/wc_dapp.js
// serve) on the local relay makes the pairing link; the facade opens it, the proposal reaches the
// dialog with the dApp's name, address, icons and namespaces, the verify service (the HTTPS
// fixture) is asked about the dApp's origin, and the user approves an Ethereum wallet of a device
// emulator. The dApp's requests are signed by the emulator through the real libtamberlib.so, and
// ethers recovers the wallet from the answers; a refusal on the device, a ping and the dApp's end
// of the session follow. Then one run per answer of the verify service.
#include "WcDappTesting.h"
#include "WcSessionTesting.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"
#include "fixtures/WalletConnectRelay.h"
#include "models/CurrencyInfo.h"
#include "models/TestCurrencies.h"
#include "services/KtSettings.h"
#include "services/SettingsTesting.h"
#include "support/EmulatorProcess.h"
#include "support/EvmSigningDevice.h"
#include "support/ProgramTesting.h"
#include "walletconnect/KtWalletConnect.h"
#include "walletconnect/WalletConnectConfig.h"
#include "walletconnect/WcEnvelope.h"

#include <tamberlib/TamberLib.h>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <memory>

namespace {

// Both before main, in this order: the fixture server as the backend, then the hidapi and libudev
// stand-ins preloaded.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
// Objects at namespace scope in one translation unit are initialised in the order they are
// written, so this line has to stay below runAgain.
const ktest::PreloadedStandIns preloaded;

// Given to the emulator in initTestCase. Expectations use the address that the signer reports, so
// none of them repeats a value derived from this key.
const QString kWalletKey = QStringLiteral("4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318");
// The verify replies spell this origin out again, and road() signs in with its bare host. Changing
// only this constant would turn the matching cases into mismatches.
const QString kDappUrl = QStringLiteral("https://dapp.kettara.test");

// Kept as one string because it is sent as a text parameter and the same bytes go to the oracle.
// Its domain has chainId 1, which agrees with the eip155:1 that the request names.
const QString kTypedData = QStringLiteral(
    "{\"types\":{\"EIP712Domain\":[{\"name\":\"name\",\"type\":\"string\"},{\"name\":\"version\",\"type\":\"string\"},"
    "{\"name\":\"chainId\",\"type\":\"uint256\"},{\"name\":\"verifyingContract\",\"type\":\"address\"}],"
    "\"Person\":[{\"name\":\"name\",\"type\":\"string\"},{\"name\":\"wallet\",\"type\":\"address\"}],"
    "\"Mail\":[{\"name\":\"from\",\"type\":\"Person\"},{\"name\":\"to\",\"type\":\"Person\"},{\"name\":\"contents\",\"type\":\"string\"}]},"
    "\"primaryType\":\"Mail\",\"domain\":{\"name\":\"Ether Mail\",\"version\":\"1\",\"chainId\":1,"
    "\"verifyingContract\":\"0xCcCCccccCCCCcCCCCCCcCcCccCcCCCcCcccccccC\"},\"message\":{\"from\":{\"name\":\"Cow\","
    "\"wallet\":\"0xCD2a3d9F938E13CD947Ec05AbC7FE734Df8DD826\"},\"to\":{\"name\":\"Bob\",\"wallet\":"
    "\"0xbBbBBBBbbBBBbbbBbbBbbbbBBbBbbbbBbBbbBBbB\"},\"contents\":\"Hello, Bob!\"}}");

} // namespace

// The fixture server, relay, signing device and settings are set up once and shared by all runs,
// while each run builds its own facade and its own dApp. What a run leaves in the server's log or
// in the device's answering mode is therefore seen by the next one unless it is reset.
class WalletConnectSessionE2e : public QObject
{
    Q_OBJECT

private:
    // Plays the verify service; routeVerify() sets its answer and verifyRequests() reads what it
    // was asked.
    std::unique_ptr<ktest::HttpsFixture> server;
    ktest::EvmSigningDevice signer; // an Ethereum wallet
    std::unique_ptr<ktest::WalletConnectRelay> relay;
    // The settings file lives in a configuration folder of the test's own.
    std::unique_ptr<settingstest::ConfigFolder> config;
    // Facades get this as a plain pointer, so it has to outlive them; they are locals of the test
    // functions.
    std::unique_ptr<KtSettings> settings;
    // Borrowed from signer once it has started; this class does not free it.
    KtLib *lib = nullptr;
    QString address; // the Ethereum wallet as the device shows it (40 hex digits)
    TestCurrencies currencies;

    QString relayUrl() const { return QString::fromStdString(relay->Url()); }

    // The verify service answers every attestation with this reply (route members).
    void routeVerify(const QString &reply)
    {
        // The tests compare verifyRequests() with an exact list, so requests of an earlier run
        // must not remain in the log, nor may an earlier route answer in place of the new one.
        server->Clear();
        // The reply is spliced in unquoted and so has to be a complete JSON value, for example
        // {"status":404,"body":"{}"}. The wildcard takes any hash, which leaves checking the hash
        // to the caller.
        server->Route(("\"method\":\"GET\",\"path\":\"/attestation/*\",\"reply\":" + reply).toStdString());
    }
    // The paths the verify service was asked for.
    QStringList verifyRequests()
    {
        QStringList paths;
        // The document needs a name: looping over server->Log().GetArray() directly would destroy
        // the temporary document before the first entry is read.
        const rapidjson::Document log = server->Log();
        for (const auto &entry : log.GetArray())
            if (entry.HasMember("url") && QString::fromUtf8(entry["url"].GetString()).startsWith("/attestation/"))
                paths.append(QString::fromUtf8(entry["url"].GetString()));
        return paths;
    }
    // The proposal the relay delivered on the pairing topic, opened with the link's key by the
    // reference library.
    QString deliveredProposal(const QString &pairingTopic, const QByteArray &pairingKey)
    {
        // Searches the relay's record of traffic instead of asking the engine, so the expected
        // hash does not depend on the engine's own decryption.
        for (const ktest::RelayLogEntry &e : ktest::relayLog(*relay)) {
            // A missing member gives an empty object here, so frames of other shapes fail the test
            // below without needing checks of their own.
            const QJsonObject data = e.frame.value("params").toObject().value("data").toObject();
            // Only a delivery by the relay counts: the frame must be marked out, carry a
            // subscription message, and have both the pairing topic and the proposal's tag.
            if (e.event != "out" || e.frame.value("method").toString() != "irn_subscription"
                || data.value("topic").toString() != pairingTopic || data.value("tag").toInt() != 1100)
                continue;
            // The oracle takes the key in hex and the sealed message as the relay carried it. It
            // answers with one line: the plaintext in hex, or x, which is passed over so that the
            // search goes on.
            const auto opened = ktest::runOracle(QStringLiteral("walletconnect_utils.js"),
                { QStringLiteral("open %1 %2").arg(QString::fromLatin1(pairingKey.toHex()), data.value("message").toString()) });
            if (opened && opened->size() == 1 && opened->first() != "x")
                return QString::fromUtf8(QByteArray::fromHex(opened->first().toLatin1()));
        }
        // Empty means that no delivered message could be opened; both callers check the text, so
        // this fails the test.
        return {};
    }
    // Takes a link of the form wc:topic@version?parameters apart. It returns false if the frame of
    // the link is wrong or the key is not 32 bytes; in the latter case topic and key have already
    // been written.
    static bool splitLink(const QString &uri, QString &topic, QByteArray &key)
    {
        const qsizetype at = uri.indexOf('@');
        const qsizetype question = uri.indexOf('?');
        // A link without a question mark gives question = -1, which is below any valid at, so the
        // last comparison covers that case too.
        if (!uri.startsWith("wc:") || at < 0 || question < at)
            return false;
        // Skips the three characters of "wc:". In wc:ab12@2?... the @ is at index 7, so mid(3, 4)
        // gives ab12.
        topic = uri.mid(3, at - 3);
        key = QByteArray::fromHex(QUrlQuery(uri.mid(question + 1)).queryItemValue("symKey").toLatin1());
        // 64 hex digits make 32 bytes. A missing symKey decodes to an empty array and is turned
        // down here as well.
        return key.size() == 32;
    }
    // The device signs what the dialog was asked for, and the dialog answers through the facade
    // (an empty signature when the device refused).
    bool signOnDevice(KtWalletConnect &facade, const QList<QVariant> &request)
    {
        // Two outcomes must be kept apart: no value means that signing did not come about and
        // nothing is sent to the facade, while an empty array is the device's refusal and is
        // passed on as an answer.
        const std::optional<QByteArray> signature = signer.sign(request);
        if (!signature)
            return false;
        // The first three values go back as they came with the signal, so the reply belongs to the
        // request that was signed.
        facade.signDataReply(request.at(0), request.at(1).toString(), request.at(2).value<KtInfo::WalletTypeE>(), *signature);
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        qunsetenv("LD_PRELOAD");
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        server->TrustTestCa();
        // Qt uses the default configuration for connections made later, so the test CA must be
        // added before any facade exists. The existing CA list is extended, not replaced.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(server->CaFile())));
        QSslConfiguration::setDefaultConfiguration(tls);
        // The last field is the chain id as text. It lets eip155:1 in a proposal lead to the
        // Ethereum wallet type; Polygon gives the model a second chain.
        currencies.append({ { int(KtInfo::WT_ethereum), true, {}, QStringLiteral("1") },
            { int(KtInfo::WT_polygon), true, {}, QStringLiteral("137") } });
        for (KtInfo::WalletTypeE type : { KtInfo::WT_ethereum, KtInfo::WT_polygon }) {
            currencyInfoS info;
            info.name = type == KtInfo::WT_ethereum ? QStringLiteral("Ethereum") : QStringLiteral("Polygon");
            currencies.storeCurrencyRecord(type, info);
        }
        // start() reports trouble as text, and an empty text is success. lib and address are read
        // from the signer only after that check.
        const QString problem = signer.start("wc2", "Ethereum", kWalletKey, "/dev/hidraw63");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        lib = signer.lib;
        address = signer.address;
        // The relay's constructor reports failure by throwing. Catching it here turns that into an
        // ordinary test failure with the reason; an exception must not escape from a test
        // function.
        try {
            relay = std::make_unique<ktest::WalletConnectRelay>();
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        // KtSettings is constructed last, after the program names and the test's own folder are in
        // place, so that its file belongs to the test and not to the user.
        settingstest::setProgramNames();
        config = std::make_unique<settingstest::ConfigFolder>();
        settings = std::make_unique<KtSettings>();
        // The engine learns both service addresses from the settings, so these values must be
        // written before a facade opens a link.
        QVERIFY(settings->writeSetting(wcconfig::key(wcconfig::Value::RelayUrl), relayUrl()));
        QVERIFY(settings->writeSetting(
            wcconfig::key(wcconfig::Value::VerifyUrl), QString::fromStdString(server->Url("good", ""))));
    }

    void cleanupTestCase()
    {
        relay.reset();
        QVERIFY(signer.stop());
        server.reset();
    }

    // One session from link to end, in which each stage uses what the one before it produced: the
    // pairing topic, the proposal, the session topic. The stages cannot be reordered or run alone.
    void road()
    {
        // The body must be JSON text inside a JSON string. QJsonDocument serialises only arrays
        // and objects at the top, so the text is wrapped in an array for escaping and the brackets
        // are cut off: {"a":1} becomes ["{\"a\":1}"] and then "{\"a\":1}".
        routeVerify(QStringLiteral("{\"status\":200,\"body\":%1}")
                        .arg(QString::fromUtf8(QJsonDocument(QJsonArray { QStringLiteral(
                                                  "{\"attestationId\":\"x\",\"origin\":\"https://dapp.kettara.test\","
                                                  "\"isScam\":false}") })
                                                   .toJson(QJsonDocument::Compact))
                                 .mid(1)
                                 .chopped(1)));
        KtWalletConnect facade(lib, &currencies, nullptr, nullptr);
        facade.setSettings(settings.get());
        // The spies are attached before connectTo(), so no early signal can be missed.
        QSignalSpy proposals(&facade, &KtWalletConnect::sessionProposeRequest);
        QSignalSpy sites(&facade, &KtWalletConnect::siteCheckState);
        QSignalSpy signs(&facade, &KtWalletConnect::signDataRequest);
        QCOMPARE(facade.protocolVersion(), -1);
        QCOMPARE(facade.connectionState(), KtInfo::WC_Disconnected);

        ktest::SignClientDapp dapp(relayUrl());
        QVERIFY(dapp.started);
        // bogus is there to be dropped: the check of the offered namespaces below expects only the
        // two other events.
        const QJsonObject methods { { "chains", QJsonArray { "eip155:1" } },
            { "methods", QJsonArray { "personal_sign", "eth_signTypedData_v4", "eth_sign" } },
            { "events", QJsonArray { "accountsChanged", "chainChanged", "bogus" } } };
        // Only optional namespaces are asked for, which is why the proposal's required map is
        // expected to be empty.
        const QJsonObject link = dapp.call({ { "cmd", "connect" }, { "name", "Road dApp" }, { "url", kDappUrl },
            { "icons", QJsonArray { kDappUrl + "/icon.png", kDappUrl + "/big.png" } },
            { "optionalNamespaces", QJsonObject { { "eip155", methods } } } });
        const QString uri = link.value("uri").toString();
        QString pairingTopic;
        QByteArray pairingKey;
        QVERIFY2(splitLink(uri, pairingTopic, pairingKey), qPrintable(uri));
        QVERIFY(facade.addressValid(uri));
        QVERIFY(facade.connectTo(uri));
        QCOMPARE(facade.protocolVersion(), 2);

        // The proposal as the dialog sees it.
        QVERIFY(QTest::qWaitFor([&] { return !proposals.isEmpty(); }, 30000));
        const QList<QVariant> proposal = proposals.first();
        QCOMPARE(proposal.at(1).toString(), pairingTopic);
        QCOMPARE(proposal.at(2).toString(), QStringLiteral("Road dApp"));
        QCOMPARE(proposal.at(3).toString(), kDappUrl);
        QCOMPARE(proposal.at(4).toStringList(), QStringList({ kDappUrl + "/icon.png", kDappUrl + "/big.png" }));
        QCOMPARE(proposal.at(5).toMap(), QVariantMap());
        const QVariantMap optional = proposal.at(6).toMap();
        // Map keys are sorted, so the text can be compared exactly. The chain eip155:1 has become
        // a currency entry whose wallet list is still empty; the user's choice fills it.
        QCOMPARE(WalletConnectBase::variantToJson(optional),
            QStringLiteral("{\"eip155\":{\"events\":[\"accountsChanged\",\"chainChanged\"],\"methods\":[\"personal_sign\","
                           "\"eth_signTypedData_v4\",\"eth_sign\"],\"wallets\":[{\"currency\":%1,\"wallets\":[]}]}}")
                .arg(uint(KtInfo::WT_ethereum)));
        QCOMPARE(facade.connectionState(), KtInfo::WC_ApproveConnecting);

        // The verify service was asked for the SHA-256 of the proposal's text, and the origin matched.
        QVERIFY(QTest::qWaitFor([&] { return sites.size() >= 2; }, 30000));
        // A check gives two signals, first Checking and then the outcome, hence the wait for two.
        QCOMPARE(sites.at(0).at(0).value<KtInfo::WalletConnectSiteStateE>(), KtInfo::WCSS_Checking);
        QCOMPARE(sites.at(1).at(0).value<KtInfo::WalletConnectSiteStateE>(), KtInfo::WCSS_DomainMatched);
        QCOMPARE(sites.at(1).at(1).toString(), kDappUrl);
        const QString proposalText = deliveredProposal(pairingTopic, pairingKey);
        QVERIFY(!proposalText.isEmpty());
        // The hash covers the proposal's bytes as the dApp sent them. Parsing and writing the JSON
        // again could change key order or escaping and so give another hash. The exact list also
        // shows that the service was asked just once.
        QCOMPARE(verifyRequests(),
            QStringList({ "/attestation/"
                + QString::fromLatin1(QCryptographicHash::hash(proposalText.toUtf8(), QCryptographicHash::Sha256).toHex()) }));

        // The user permits the wallet: the dApp holds the session with its account.
        QVariantMap granted = optional;
        // toMap() returns a copy, so the changed inner map has to be inserted again below, or the
        // chosen wallet would be lost.
        QVariantMap eip155 = granted.value("eip155").toMap();
        // Same shape as the offered entry, now with the address. The wallet side uses the bare 40
        // digits; the dApp sees them as eip155:1:0x followed by the digits.
        eip155.insert("wallets", QVariantList { QVariantMap { { "currency", uint(KtInfo::WT_ethereum) },
                                     { "wallets", QStringList { address } } } });
        granted.insert("eip155", eip155);
        facade.sessionProposeReply(proposal.at(0), proposal.at(1).toString(), true, {}, granted);
        const QJsonObject approved = dapp.event("approved");
        // On failure the first line the dApp wrote is shown, as it may say what went wrong there.
        QVERIFY2(!approved.isEmpty(), qPrintable(QJsonDocument(dapp.lines.value(0)).toJson()));
        const QString account = "0x" + address;
        QCOMPARE(approved.value("namespaces").toObject().value("eip155").toObject().value("accounts").toArray(),
            QJsonArray({ "eip155:1:" + account }));
        QCOMPARE(approved.value("namespaces").toObject().value("eip155").toObject().value("methods").toArray(),
            QJsonArray({ "personal_sign", "eth_signTypedData_v4", "eth_sign" }));
        QCOMPARE(approved.value("pairingTopic").toString(), pairingTopic);
        const QString sessionTopic = approved.value("topic").toString();
        QCOMPARE(facade.versionTwoEngine().settledTopic(), sessionTopic);
        // Polled because the dApp and the facade learn of the settled session separately, and the
        // dApp's report may come first.
        QTRY_COMPARE_WITH_TIMEOUT(facade.connectionState(), KtInfo::WC_Connected, 10000);

        // Messages: plain text, a sign-in for the dApp's own domain and one for another domain.
        struct Message {
            QString text;
            KtInfo::WalletConnectMessageStatusE status;
        };
        // The same device signs all three. The last one names a domain other than the dApp's own,
        // and what changes is the status shown to the user; the request still arrives and can be
        // signed.
        const QList<Message> messages { { QStringLiteral("Hello from the road test"), KtInfo::WCMS_Normal },
            { ktest::signInMessage("dapp.kettara.test", account), KtInfo::WCMS_Normal },
            { ktest::signInMessage("elsewhere.example", account), KtInfo::WCMS_MismatchedDomain } };
        QStringList oracleLines;
        for (const Message &m : messages) {
            const QByteArray bytes = m.text.toUtf8();
            // personal_sign takes the message first and the account second; the typed-data request
            // further down has them the other way round.
            const QString tag = dapp.send({ { "cmd", "request" }, { "chainId", "eip155:1" }, { "method", "personal_sign" },
                { "params", QJsonArray { "0x" + QString::fromLatin1(bytes.toHex()), account } } });
            QVERIFY(QTest::qWaitFor([&] { return !signs.isEmpty(); }, 30000));
            // Taking the signal out empties the spy again, so the next wait for a non-empty spy
            // really waits for the next request.
            const QList<QVariant> request = signs.takeFirst();
            QCOMPARE(request.at(2).value<KtInfo::WalletTypeE>(), KtInfo::WT_ethereum);
            QCOMPARE(request.at(3).toString(), address);
            QCOMPARE(request.at(4).toByteArray(), bytes);
            QCOMPARE(request.at(6).value<KtInfo::WalletConnectMessageStatusE>(), m.status);
            QVERIFY(signOnDevice(facade, request));
            const QString signature = dapp.answer(tag).value("result").toString();
            // A signature is 65 bytes (r, s and v), which makes 130 hex digits after 0x.
            QVERIFY2(QRegularExpression("^0x[0-9a-f]{130}$").match(signature).hasMatch(), qPrintable(signature));
            // Collected so that the oracle checks all signatures in one run at the end.
            oracleLines << QStringLiteral("message %1 %2").arg(QString::fromLatin1(bytes.toHex()), signature);
        }

        // Typed data (the Mail example of chain 1).
        const QString typedTag = dapp.send({ { "cmd", "request" }, { "chainId", "eip155:1" },
            { "method", "eth_signTypedData_v4" }, { "params", QJsonArray { account, kTypedData } } });
        QVERIFY(QTest::qWaitFor([&] { return !signs.isEmpty(); }, 30000));
        const QList<QVariant> typedRequest = signs.takeFirst();
        QCOMPARE(typedRequest.at(5).value<KtInfo::SignDataTypeE>(), KtInfo::SDT_Eip712);
        QVERIFY(signOnDevice(facade, typedRequest));
        const QString typed = dapp.answer(typedTag).value("result").toString();
        // Oracle lines are split by spaces and the JSON contains some, so it travels as hex.
        oracleLines << QStringLiteral("typed %1 %2").arg(QString::fromLatin1(kTypedData.toUtf8().toHex()), typed);
        const auto recovered = ktest::runOracle(QStringLiteral("wc1_dapp.js"), oracleLines);
        QVERIFY(recovered);
        // Without the size check, a short answer would leave signatures unchecked and the loop
        // would still pass.
        QCOMPARE(recovered->size(), oracleLines.size());
        for (const QString &who : *recovered)
            QCOMPARE(who.toLower(), account.toLower());

        // The device refuses: the dApp hears the refusal.
        QCOMPARE(signer.device->run("auto 1 6985"), QStringLiteral("ok"));
        const QString refusedTag = dapp.send({ { "cmd", "request" }, { "chainId", "eip155:1" }, { "method", "personal_sign" },
            { "params", QJsonArray { "0x6869", account } } });
        QVERIFY(QTest::qWaitFor([&] { return !signs.isEmpty(); }, 30000));
        // This succeeds although the device refuses: the empty signature is handed to the facade,
        // which turns it into the error checked next.
        QVERIFY(signOnDevice(facade, signs.takeFirst()));
        const QJsonObject refused = dapp.answer(refusedTag).value("error").toObject();
        QCOMPARE(refused.value("code").toInt(), 5002);
        QCOMPARE(refused.value("message").toString(), QStringLiteral("User rejected signing."));
        // Back to approving. The setting stays in the emulator, so a later request would otherwise
        // be refused too.
        QCOMPARE(signer.device->run("auto 1"), QStringLiteral("ok"));

        // A ping is answered.
        QCOMPARE(dapp.call({ { "cmd", "ping" } }).value("result").toBool(), true);

        // The dApp ends the session: the engine answers, sends its own deletes and unsubscribes.
        relay->Clear();
        // Created only now, so it holds just the state changes of the ending; the relay's log was
        // emptied for the same reason.
        QSignalSpy states(&facade, &KtWalletConnect::connectionStateChanged);
        QCOMPARE(dapp.call({ { "cmd", "disconnect" } }).value("result").toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(facade.connectionState(), KtInfo::WC_Disconnected, 20000);
        QVERIFY(QTest::qWaitFor([&] { return !states.isEmpty(); }, 5000));
        QCOMPARE(states.last().at(0).value<KtInfo::WalletConnectStateE>(), KtInfo::WC_Disconnected);
        QStringList published, unsubscribed;
        for (const ktest::RelayLogEntry &e : ktest::relayLog(*relay)) {
            // Frames marked in are those the relay received; its own deliveries are marked out.
            if (e.event != "in")
                continue;
            const QJsonObject params = e.frame.value("params").toObject();
            // One entry per message as topic and tag, for example "ab12 1000", so the checks below
            // are plain look-ups in a list.
            if (e.frame.value("method") == "irn_publish")
                published << QStringLiteral("%1 %2").arg(params.value("topic").toString()).arg(params.value("tag").toInt());
            if (e.frame.value("method") == "irn_unsubscribe")
                unsubscribed << params.value("topic").toString();
        }
        // The pairing and the session are both wound up: each topic needs both tags and an
        // unsubscribe. Order is not checked.
        for (const QString &topic : { pairingTopic, sessionTopic }) {
            QVERIFY2(published.contains(topic + " 1000"), qPrintable(published.join('\n')));
            QVERIFY2(published.contains(topic + " 1112"), qPrintable(published.join('\n')));
            QVERIFY(unsubscribed.contains(topic));
        }
        // The delete was answered on the session topic.
        QVERIFY2(published.contains(sessionTopic + " 1113"), qPrintable(published.join('\n')));
        // The version remains that of the last link; -1 is seen only before the first one.
        QCOMPARE(facade.protocolVersion(), 2);
    }

    void siteStates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("reply"); // the verify service's route reply; empty: none asked for
        QTest::addColumn<int>("state");

        // Puts a body text into a route reply with the same array wrapping as in road().
        const auto answer = [](const QString &body) {
            return QStringLiteral("{\"status\":200,\"body\":%1}")
                .arg(QString::fromUtf8(QJsonDocument(QJsonArray { body }).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
        };
        const QString good = QStringLiteral("{\"attestationId\":\"a\",\"origin\":\"https://dapp.kettara.test\",\"isScam\":false}");
        QTest::newRow("matching origin") << "Site" << kDappUrl << answer(good) << int(KtInfo::WCSS_DomainMatched);
        QTest::newRow("other origin") << "Site" << kDappUrl
                                      << answer("{\"attestationId\":\"a\",\"origin\":\"https://other.example\",\"isScam\":false}")
                                      << int(KtInfo::WCSS_DomainMismatched);
        // The origin matches here, so the row shows that the scam flag outweighs a match.
        QTest::newRow("scam") << "Site" << kDappUrl
                              << answer("{\"attestationId\":\"a\",\"origin\":\"https://dapp.kettara.test\",\"isScam\":true}")
                              << int(KtInfo::WCSS_KnownMalicious);
        // A matching origin is not enough: an attestation without the flag counts as a failed
        // check, not as a match.
        QTest::newRow("no isScam") << "Site" << kDappUrl
                                   << answer("{\"attestationId\":\"a\",\"origin\":\"https://dapp.kettara.test\"}")
                                   << int(KtInfo::WCSS_NetworkError);
        // A missing attestation is a result of its own, Unverified, unlike the broken or absent
        // answers, which give NetworkError.
        QTest::newRow("not found") << "Site" << kDappUrl << QStringLiteral("{\"status\":404,\"body\":\"{}\"}")
                                   << int(KtInfo::WCSS_Unverified);
        QTest::newRow("bad json") << "Site" << kDappUrl << answer("{\"attestationId\":") << int(KtInfo::WCSS_NetworkError);
        QTest::newRow("no answer") << "Site" << kDappUrl << QStringLiteral("{\"fault\":\"noanswer\"}")
                                   << int(KtInfo::WCSS_NetworkError);
        // This url offers no origin to compare, so the outcome comes at once and no request is
        // made. The empty reply tells siteStates() to expect that.
        QTest::newRow("url unknown") << "Site" << "unknown" << QString() << int(KtInfo::WCSS_Unverified);
        // Such a name takes several bytes per character in UTF-8, so the hash matches only if the
        // text keeps its encoding all the way.
        QTest::newRow("name beyond Latin-1") << QStringLiteral("Сайт ✓ 応用") << kDappUrl << answer(good)
                                             << int(KtInfo::WCSS_DomainMatched);
    }

    void siteStates()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(QString, reply);
        QFETCH(int, state);
        // Where no request is expected a route is still set, so a request made by mistake would
        // appear in the log and fail the check below.
        routeVerify(reply.isEmpty() ? QStringLiteral("{\"status\":500}") : reply);
        KtWalletConnect facade(lib, &currencies, nullptr, nullptr);
        facade.setSettings(settings.get());
        // Shortened before the link is opened so that the row without an answer ends well within
        // the 20 seconds allowed for an outcome.
        facade.versionTwoEngine().setVerifyIdleTimeout(1500);
        QSignalSpy proposals(&facade, &KtWalletConnect::sessionProposeRequest);
        QSignalSpy sites(&facade, &KtWalletConnect::siteCheckState);
        ktest::SignClientDapp dapp(relayUrl());
        QVERIFY(dapp.started);
        const QString uri = dapp.call({ { "cmd", "connect" }, { "name", name }, { "url", url } }).value("uri").toString();
        QString pairingTopic;
        QByteArray pairingKey;
        QVERIFY2(splitLink(uri, pairingTopic, pairingKey), qPrintable(uri));
        QVERIFY(facade.connectTo(uri));
        QVERIFY(QTest::qWaitFor([&] { return !proposals.isEmpty(); }, 30000));
        QCOMPARE(proposals.first().at(2).toString(), name);
        // Checking is only a passing state; the outcome is the first state after it, or the very
        // first signal when nothing is asked.
        const auto settled = [&] {
            return !sites.isEmpty() && sites.last().at(0).value<KtInfo::WalletConnectSiteStateE>() != KtInfo::WCSS_Checking;
        };
        QVERIFY(QTest::qWaitFor(settled, 20000));
        QCOMPARE(int(sites.last().at(0).value<KtInfo::WalletConnectSiteStateE>()), state);
        QCOMPARE(sites.last().at(1).toString(), url);
        // One signal without a request (the outcome alone), two with one (Checking, then the
        // outcome). A repeated signal would fail here.
        QCOMPARE(sites.size(), reply.isEmpty() ? 1 : 2);
        if (reply.isEmpty()) {
            QCOMPARE(verifyRequests(), QStringList());
        } else {
            const QString proposalText = deliveredProposal(pairingTopic, pairingKey);
            // Also fails if no proposal was found, since the text is then empty, and if the name
            // arrived escaped or altered.
            QVERIFY(proposalText.contains(name));
            QCOMPARE(verifyRequests(),
                QStringList({ "/attestation/"
                    + QString::fromLatin1(QCryptographicHash::hash(proposalText.toUtf8(), QCryptographicHash::Sha256).toHex()) }));
        }
        // The proposal was neither approved nor refused in this run, so the facade is told to end
        // before it goes out of scope.
        facade.endSession();
    }
};

// The guiless main gives a QCoreApplication: the waits and sockets need its event loop, but no
// display is required.
QTEST_GUILESS_MAIN(WalletConnectSessionE2e)
#include "WalletConnectSession_e2e_test.moc"
