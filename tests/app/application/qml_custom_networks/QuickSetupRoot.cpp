// Each test file runs over the composition root with the scripted device of
// application/InterfaceLibrary.h (Tron among its wallet types), two local EVM nodes of chain
// 1337 (ganache), the second ten blocks behind the first, and one of chain 1338; the library
// checks endpoints against them. The known chains are scripted at the seam: 1337 with its two
// nodes and a closed port, a chain with one endpoint, a test network, a deprecated and an
// incubating chain. A test reaches `networkCheck`: the endpoint check's answer scripted or held
// (see NetworkCheck). The library refuses to add a network whose symbol is "NOPE".

#include "application/UnlockedTesting.h"
#include "fixtures/GanacheNode.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTcpServer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

const ktest::LoopbackBackend loopbackBackend;

struct Peers {
    ktest::GanacheNode level;
    ktest::GanacheNode behind;
    ktest::GanacheNode other{ 1338 };
    std::string closed;

    Peers()
    {
        level.Rpc("evm_mine", R"([{"blocks":10}])");
        QTcpServer port;
        port.listen(QHostAddress::LocalHost);
        closed = "http://127.0.0.1:" + std::to_string(port.serverPort());
        port.close();
    }
};

Peers &peers()
{
    static Peers p;
    return p;
}

// The check's state, shared with the library's worker threads.
struct CheckState {
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    int code = -1; // -1: the library's own check
    uint64_t chainId = 0;
    int calls = 0;
};

CheckState &checkState()
{
    static CheckState s;
    return s;
}

uint16_t checkProvider(uint32_t baseType, const std::string &node, const std::string &explorer,
    const std::string &apiKey, uint64_t *chainId)
{
    int code;
    {
        std::unique_lock<std::mutex> lock(checkState().mutex);
        ++checkState().calls;
        checkState().released.wait_for(lock, std::chrono::seconds(60), [] { return !checkState().held; });
        code = checkState().code;
        if (code >= 0 && checkState().chainId != 0)
            *chainId = checkState().chainId;
    }
    if (code >= 0)
        return uint16_t(code);
    return tl_CheckProviderInfo(baseType, node, explorer, apiKey, chainId);
}

// The library refuses a network whose symbol is "NOPE".
uint16_t addProvider(uint32_t parentType, const std::string &ticker, uint64_t chainId, const std::string &name,
    const std::string &source, const std::string &endpoint, const std::string &apiKey, const std::string &rpcUrl,
    int32_t *newType)
{
    if (ticker == "NOPE")
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    return tl_AddProvider(parentType, ticker, chainId, name, source, endpoint, apiKey, rpcUrl, newType);
}

uint16_t chainList(const std::string &, std::function<void(uint16_t, const std::vector<evmChainInfoS> &)> reply)
{
    Peers &p = peers();
    const std::vector<evmChainInfoS> chains = {
        { "Local chain", "LOC", 1337, 18, false, 0, { p.closed, p.behind.Url(), p.level.Url() },
            { { "plain", "http://scan.local.example" }, { "scan", "https://scan.local.example" } } },
        { "Single chain", "ONE", 4242, 12, false, 0, { p.level.Url() }, { { "one", "https://one.example" } } },
        { "Testing chain", "TTT", 5151, 18, true, 0, { p.level.Url() }, {} },
        { "Old chain", "OLD", 6161, 18, false, 1, {}, {} },
        { "Young chain", "YNG", 7171, 9, false, 2, {}, {} },
    };
    reply(0x9000, chains);
    return 0x9000;
}

// The endpoint check as the test wants it: script(code, chainId) answers every check with code
// (and the chain id, when not 0), script(-1, 0) hands checks to the library again; hold() keeps
// each check waiting until release(); calls() counts the checks asked for.
class NetworkCheck : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void script(int code, qlonglong chainId)
    {
        std::lock_guard<std::mutex> lock(checkState().mutex);
        checkState().code = code;
        checkState().chainId = uint64_t(chainId);
    }
    Q_INVOKABLE void hold()
    {
        std::lock_guard<std::mutex> lock(checkState().mutex);
        checkState().held = true;
    }
    Q_INVOKABLE void release()
    {
        {
            std::lock_guard<std::mutex> lock(checkState().mutex);
            checkState().held = false;
        }
        checkState().released.notify_all();
    }
    Q_INVOKABLE int calls() const
    {
        std::lock_guard<std::mutex> lock(checkState().mutex);
        return checkState().calls;
    }
    Q_INVOKABLE QString levelUrl() const { return QString::fromStdString(peers().level.Url()); }
    Q_INVOKABLE QString behindUrl() const { return QString::fromStdString(peers().behind.Url()); }
    Q_INVOKABLE QString otherUrl() const { return QString::fromStdString(peers().other.Url()); }
    Q_INVOKABLE QString closedUrl() const { return QString::fromStdString(peers().closed); }
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    peers();
    ktest::interfacelibrary::sendFlowWallets() = true;
    TlApi api = ktest::unlockedApi();
    api.CheckProviderInfo = checkProvider;
    api.EvmChainList = chainList;
    api.AddProvider = addProvider;
    ktest::installUnlockedRoot(engine, api);
    {
        std::lock_guard<std::mutex> lock(checkState().mutex);
        checkState().code = -1;
        checkState().held = false;
        checkState().calls = 0;
    }
    engine->rootContext()->setContextProperty(QStringLiteral("networkCheck"), new NetworkCheck(engine));
}

#include "QuickSetupRoot.moc"
