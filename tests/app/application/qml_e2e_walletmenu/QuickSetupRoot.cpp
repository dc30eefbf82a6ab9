// The wallet menu's device actions in the root window over the composition root's real singletons
// and the real library in a profile of its own: one device emulator for the whole run (the hidapi
// and libudev stand-ins preloaded, its socket in KETTARA_FAKEHID_SOCKET) that signs data as an EVM
// wallet, and the HTTPS fixture server as the maker's backend, whose token search answers for the
// Ethereum test wallet one supported and one unsupported token. QML reaches the emulator as the
// context property `emulator` (support/QuickEmulator.h).

#include "bridge/BridgeTesting.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"
#include "walletconnect/TransactionRequestTesting.h"

#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

// The Ethereum wallet of the test key 4c0883a6...
constexpr const char* kHolder = "2c7536e3605d9c16a7a3d7b1898e529396a65c23";

void answerTokenSearch(ktest::HttpsFixture& server)
{
    const QStringList records{
        wctest::signedTokenRecord(
            QStringLiteral("0xd4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4"), QStringLiteral("DELTA"), 18, 1),
        wctest::signedTokenRecord(
            QStringLiteral("0xe5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5"), QStringLiteral("EPS"), 6, 99),
    };
    for (const QString& holder : { QString::fromLatin1(kHolder), QString::fromLatin1(kHolder).toUpper() })
        wctest::routeTokenSearch(server, holder, 200, records.join(QLatin1Char(',')));
}

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    if (!qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"))
        qFatal("the device stand-ins are not preloaded");
    static std::unique_ptr<ktest::HttpsFixture> server = ktest::HttpsFixture::Adopt();
    if (!server)
        qFatal("no fixture server was handed over");
    static const bool routed = (answerTokenSearch(*server), true);
    (void)routed;
    static QTemporaryDir folder;
    static std::shared_ptr<ktest::EmulatorProcess> process;
    if (!process) {
        process = std::make_shared<ktest::EmulatorProcess>(folder.path(), QStringLiteral("menu"));
        if (!process->running())
            qFatal("the emulator did not start");
        if (process->run(QStringLiteral("signer evm")) != QLatin1String("ok"))
            qFatal("the emulator took no signer");
        // A current firmware, so that no update notice comes up at the unlock.
        if (process->run(QStringLiteral("version 3.3.0")) != QLatin1String("ok"))
            qFatal("the emulator took no version");
        qputenv("KETTARA_FAKEHID_SOCKET", process->device.toUtf8());
    }
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, process);
}
