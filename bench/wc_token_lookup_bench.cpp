// The longest stall of the GUI thread's event loop while an ERC-20 transfer request of a dApp is
// handled (decoded by the library, its token looked up with the maker's backend, the request
// signal emitted), with the backend (the HTTPS fixture server) answering the token search after
// 2 s (ours) beside the same backend answering at once (reference). The token search runs on a
// worker, so the stall must not follow the backend: the ratio should stay near 1, at most 2.
// The library decodes for a view-only device in a data folder of the run's own.

#include "Ratio.h"

#include "bridge/KtLib.h"
#include "fixtures/HttpsFixture.h"
#include "models/KtTransactionParameters.h"
#include "walletconnect/WalletConnectTesting.h"

#include <tamberlib/TamberLib.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// The library reads the backend's host when it loads: the server starts first and the program
// runs again with it.
[[maybe_unused]] const bool started = [] {
    ktest::HttpsFixture::StartAndRunAgain([](ktest::HttpsFixture &server) {
        server.TrustTestCa();
        const std::string host = "127.0.0.1:" + std::to_string(server.Port("good"));
        setenv("KETTARA_BACKEND_HOST", host.c_str(), 1);
    });
    return true;
}();

constexpr int kWindowMs = 2300; // beyond the slow backend's 2 s
const QString kFrom = QStringLiteral("9aC4e2D8b1F3a5C7e9B0d2F4a6C8e0B1d3F5a7C9");
const QString kSlowToken = QStringLiteral("A0b86991c6218b36c1d19D4a2e9Eb0cE3606eB48");
const QString kFastToken = QStringLiteral("dAC17F958D2ee523a2206206994597C13D831ec7");
// transfer(0x15208ef33a926919ed270e2fa61367b2da3753da, 2500000)
const QString kCallData = QStringLiteral(
    "0xa9059cbb00000000000000000000000015208ef33a926919ed270e2fa61367b2da3753da"
    "00000000000000000000000000000000000000000000000000000000002625a0");

std::string quoted(const std::string &text)
{
    const QByteArray list = QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2).toStdString();
}

void route(ktest::HttpsFixture &server, const QString &contract, int delayMs)
{
    const std::string body = "{\"errorCode\":null,\"responseBody\":[{\"contractAddress\":\"" + contract.toStdString()
        + "\",\"name\":\"Token\",\"shortName\":\"TOK\",\"decimals\":6}]}";
    server.Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/token/search\",\"bodyContains\":\""
        + contract.toStdString() + "\",\"reply\":{\"status\":200,\"body\":" + quoted(body)
        + (delayMs ? ",\"fault\":\"delay\",\"delayMs\":" + std::to_string(delayMs) : std::string()) + "}");
}

struct Rig {
    Rig()
    {
        static int argc = 1;
        static char name[] = "bench_wc_token_lookup";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        server = ktest::HttpsFixture::Adopt();
        if (!server || !folder.isValid())
            return;
        qputenv("XDG_DATA_HOME", QDir(folder.path()).absolutePath().toUtf8());
        uint8_t device = 0;
        if (tl_Init(nullptr, nullptr, 1, 0, 0) != 0 || tl_AddViewOnlyDevice("bench", &device) != 0x9000)
            return;
        route(*server, kSlowToken, 2000);
        route(*server, kFastToken, 0);
        lib = std::make_unique<KtLib>();
        lib->setCurrentDevice(device);
        currencies = std::make_unique<ChainCurrencies>();
        params = std::make_unique<KtTransactionParameters>(nullptr);
        engine = std::make_unique<TestEngine>(lib.get(), currencies.get(), params.get());
        engine->permittedWallets.insert(KtInfo::WT_ethereum, {kFrom});
        ready = true;
    }
    ~Rig()
    {
        engine.reset();
        if (lib)
            lib->shutdown();
    }
    // One request handled to its signal, watched for the same window whatever the backend's delay
    // (a longer watch alone finds longer gaps on a busy machine): the longest gap between two
    // turns of the event loop.
    double longestGapSeconds(const QString &contract)
    {
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        QEventLoop loop;
        bool answered = false, windowOver = false;
        const auto done = QObject::connect(engine.get(), &WalletConnectBase::generateTransactionRequest, &loop, [&] {
            answered = true;
            if (windowOver)
                loop.quit();
        });
        QTimer::singleShot(kWindowMs, &loop, [&] {
            windowOver = true;
            if (answered)
                loop.quit();
        });
        const QJsonObject tx{{"from", "0x" + kFrom}, {"to", "0x" + contract}, {"data", kCallData}, {"gas", "0x5208"}};
        clock.start();
        tick.start();
        // The request starts from the event loop, as a relay message would.
        QTimer::singleShot(2, engine.get(), [this, tx] {
            engine->dispatchRequest(1, QStringLiteral("topic"), KtInfo::WT_ethereum,
                QStringLiteral("eth_sendTransaction"), QJsonArray{tx});
        });
        QTimer::singleShot(kWindowMs + 10000, &loop, &QEventLoop::quit);
        loop.exec();
        longest = std::max(longest, clock.nsecsElapsed() - last);
        QObject::disconnect(done);
        engine->generateTransactionReply({}, {}, KtInfo::WT_ethereum, {});
        return double(longest) / 1e9;
    }

    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<ktest::HttpsFixture> server;
    QTemporaryDir folder;
    std::unique_ptr<KtLib> lib;
    std::unique_ptr<ChainCurrencies> currencies;
    std::unique_ptr<KtTransactionParameters> params;
    std::unique_ptr<TestEngine> engine;
    bool ready = false;
};

Rig &rig()
{
    static Rig r;
    return r;
}

void run(benchmark::State &state, const QString &contract)
{
    if (!rig().ready) {
        state.SkipWithError("no fixture server, library or view-only device");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(rig().longestGapSeconds(contract));
}

void OursSlowBackend(benchmark::State &state)
{
    run(state, kSlowToken);
}
void ReferenceSlowBackend(benchmark::State &state)
{
    run(state, kFastToken);
}

} // namespace

BENCHMARK(OursSlowBackend)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceSlowBackend)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

KETTARA_BENCH_MAIN();
