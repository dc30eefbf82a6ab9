// The send road and a user-added network in the root window: the composition root's real
// singletons over the real library in a profile of its own, one device emulator for the whole run
// (the hidapi and libudev stand-ins preloaded; it supports Litecoin besides its own types) that
// signs as an EVM wallet does, the HTTPS fixture server as the maker's backend, and ganache as
// Ethereum's node (the explorer provider selected with the node's address, so balances, nonces and
// the broadcast go to it), litecoind as Litecoin's mempool. QML reaches the emulator as
// `emulator` (support/QuickEmulator.h), the backend as `backend` (support/QuickBackend.h) and the
// node as `chain`; `customChain` is a second node, of chain 1337, for a user-added network (started
// when a file first asks it anything). Each has:
//
//   key()                   64 hexadecimal digits: the key of the node's first account, which holds
//                           its ether
//   accountKey(i)           the same of its account i (0 to 3), each holding 1000 ether at start
//   url()                   its JSON-RPC address (plain HTTP on 127.0.0.1)
//   erc20()                 the address ("0x" and hex) of its ERC-20 contract, whose whole supply
//                           its first account holds
//   backendUrl(call)        the address of its backend endpoint for the backend's call
//                           ("getNonce", ...), which answers from the node's state as the maker's
//                           backend does (what backend.forward hands that call to)
//   backendCall(call, body) that endpoint's answer to a JSON body, as JSON text (empty when none)
//   rpc(method, params)     the result of the node's JSON-RPC answer, as JSON text
//   send(from, to, wei)     account number from sends wei (decimal text) to the address, mined: the
//                           receipt's status (1), or -1 when the node refused it
//   command(json)           one command of the node's (GanacheNode.js: "sign", "broadcasts",
//                           "nonceCounts", ...), its answer as JSON text; empty when refused
//
// chain.useBackend(on) has Ethereum's chain questions go to the maker's backend (on) or to the
// node's provider again (off, as every file starts).
//
// `sendClock` is the transaction list's clock: moveOn(seconds) has it read that much later from
// then on (a send the network has not known for that long counts as never sent), and false when
// the list is not there.
//
// `litecoin` is litecoind in regtest mode (currency/LitecoinRegtestNode.h), started when a file
// first asks it anything, with replacements taken (-mempoolreplacement=1: Litecoin Core's default
// refuses every one) and a transaction index, stopped when the run ends:
//
//   installed()             whether litecoind and litecoin-cli are there
//   cli(command)            its answer to a litecoin-cli command line ("getblockcount",
//                           "sendrawtransaction HEX"), errors included; empty when it did not start

#include "bridge/BridgeTesting.h"
#include "currency/LitecoinRegtestNode.h"
#include "fixtures/GanacheNode.h"
#include "models/KtTransactions.h"
#include "support/EmulatorProcess.h"
#include "support/QuickBackend.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"

#include <tamberlib/TamberLib.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QDateTime>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

// Ethereum's own chain id, the one the program signs for Ethereum, and a user-added network's.
constexpr uint64_t kEthereumChain = 1;
constexpr uint64_t kCustomChain = 1337;

ktest::GanacheNode& node(uint64_t chainId)
{
    static std::map<uint64_t, std::unique_ptr<ktest::GanacheNode>> made;
    std::unique_ptr<ktest::GanacheNode>& chain = made[chainId];
    if (!chain) {
        // The node runs without the device stand-ins, which this program has preloaded.
        const QByteArray preload = qgetenv("LD_PRELOAD");
        qunsetenv("LD_PRELOAD");
        try {
            chain = std::make_unique<ktest::GanacheNode>(chainId);
        } catch (const std::exception& e) {
            qFatal("ganache did not start: %s", e.what());
        }
        qputenv("LD_PRELOAD", preload);
    }
    return *chain;
}

// What runs here runs without the device stand-ins, which this program has preloaded.
template <typename Call> auto withoutStandIns(Call call)
{
    const QByteArray preload = qgetenv("LD_PRELOAD");
    qunsetenv("LD_PRELOAD");
    auto answer = call();
    qputenv("LD_PRELOAD", preload);
    return answer;
}

class LitecoinPeer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE bool installed() const
    {
        return withoutStandIns([] { return ktest::LitecoinRegtestNode::Installed(); });
    }
    Q_INVOKABLE QString cli(const QString& command) const
    {
        Node& n = node();
        if (!n.started)
            return QString();
        return withoutStandIns(
            [&] { return QString::fromStdString(n.node.Cli(command.toStdString() + " 2>&1")); });
    }

private:
    struct Node {
        ktest::LitecoinRegtestNode node;
        bool started
            = withoutStandIns([this] { return node.Start("-disablewallet -txindex -mempoolreplacement=1"); });
        ~Node()
        {
            if (started)
                withoutStandIns([this] {
                    node.Stop();
                    return 0;
                });
        }
    };
    static Node& node()
    {
        static Node made;
        return made;
    }
};

class SendClock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE bool moveOn(int seconds)
    {
        KtTransactions* list = RootInstance<KtTransactions>::get();
        if (!list || seconds < 0)
            return false;
        offset_->fetch_add(seconds);
        const auto offset = offset_;
        list->setClock([offset] { return QDateTime::currentDateTime().addSecs(offset->load()); });
        return true;
    }

private:
    std::shared_ptr<std::atomic<qint64>> offset_ = std::make_shared<std::atomic<qint64>>(0);
};

class ChainPeer : public QObject {
    Q_OBJECT
public:
    ChainPeer(uint64_t chainId, QObject* parent)
        : QObject(parent)
        , chainId_(chainId)
    {
    }
    Q_INVOKABLE QString key() const { return accountKey(0); }
    Q_INVOKABLE QString accountKey(int i) const
    {
        const auto& accounts = node(chainId_).Accounts();
        return i >= 0 && size_t(i) < accounts.size()
            ? QString::fromStdString(accounts[size_t(i)].key.substr(2))
            : QString();
    }
    Q_INVOKABLE QString backendCall(const QString& call, const QString& body) const
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(backendUrl(call)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setTransferTimeout(20000);
        QNetworkReply* reply = network.post(request, body.toUtf8());
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QString answer
            = reply->error() == QNetworkReply::NoError ? QString::fromUtf8(reply->readAll()) : QString();
        reply->deleteLater();
        return answer;
    }
    Q_INVOKABLE QString url() const { return QString::fromStdString(node(chainId_).Url()); }
    Q_INVOKABLE QString erc20() const { return QString::fromStdString(node(chainId_).Erc20()); }
    Q_INVOKABLE QString backendUrl(const QString& call) const
    {
        return QString::fromStdString(node(chainId_).BroadcastUrl()) + call;
    }
    Q_INVOKABLE bool useBackend(bool on) const
    {
        return tl_SelectWebService(KtInfo::WT_ethereum, on ? KtInfo::WS_halvern : KtInfo::WS_EtherScan)
            == KtInfo::EC_NO_ERROR;
    }
    Q_INVOKABLE QString rpc(const QString& method, const QString& params) const
    {
        return QString::fromStdString(node(chainId_).Rpc(method.toStdString(), params.toStdString()));
    }
    // One command of the node's (GanacheNode.js' list: "sign", "broadcasts", "nonceCounts", ...):
    // its answer as JSON text, or empty when the node refused it.
    Q_INVOKABLE QString command(const QString& json) const
    {
        try {
            const rapidjson::Document answer = node(chainId_).Command(json.toStdString());
            rapidjson::StringBuffer text;
            rapidjson::Writer<rapidjson::StringBuffer> writer(text);
            answer.Accept(writer);
            return QString::fromUtf8(text.GetString());
        } catch (const std::exception&) {
            return QString();
        }
    }
    Q_INVOKABLE int send(int from, const QString& to, const QString& wei) const
    {
        try {
            const rapidjson::Document answer = node(chainId_).Command(R"({"cmd":"send","from":)"
                + std::to_string(from) + R"(,"to":")" + to.toStdString() + R"(","value":")" + wei.toStdString()
                + R"("})");
            return answer.HasMember("status") && answer["status"].IsInt() ? answer["status"].GetInt() : -1;
        } catch (const std::exception&) {
            return -1;
        }
    }

private:
    uint64_t chainId_;
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installQuickBackend(engine);
    ktest::GanacheNode& chain = node(kEthereumChain);
    // A current firmware, so that no update notice comes up at the unlock.
    auto emulator = ktest::runSharedEmulator(QStringLiteral("sendroad"), QStringLiteral("version 3.3.0"));
    // Litecoin among the device's wallet types, which the program reads when it meets the device.
    if (emulator->run(QStringLiteral("types BitCoin1 Ethereum Ripple01 Stellar1 LiteCoi1"))
        != QLatin1String("ok"))
        qFatal("the emulator took no wallet types");
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, emulator);
    // Ethereum's provider with the node's address: the library started with the root.
    const std::string explorer[4] = {};
    const std::string nodeSettings[3] = { chain.Url(), std::string(), std::string() };
    if (tl_SelectWebService(KtInfo::WT_ethereum, KtInfo::WS_EtherScan) != KtInfo::EC_NO_ERROR
        || tl_SetWebServiceInfo(KtInfo::WT_ethereum, KtInfo::WS_EtherScan, explorer, nodeSettings) != KtInfo::EC_NO_ERROR)
        qFatal("Ethereum's provider did not take the node");
    engine->rootContext()->setContextProperty(QStringLiteral("chain"), new ChainPeer(kEthereumChain, engine));
    engine->rootContext()->setContextProperty(QStringLiteral("customChain"), new ChainPeer(kCustomChain, engine));
    engine->rootContext()->setContextProperty(QStringLiteral("litecoin"), new LitecoinPeer(engine));
    engine->rootContext()->setContextProperty(QStringLiteral("sendClock"), new SendClock(engine));
}

#include "QuickSetupRoot.moc"
