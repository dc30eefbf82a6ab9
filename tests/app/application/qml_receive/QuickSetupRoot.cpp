// The wallet picker's and the receive popup's tests. The files named tst_emulated_*.qml get the
// composition root's real singletons over the real library, with one device emulator for the whole
// run (the hidapi and libudev stand-ins preloaded, its socket in KETTARA_FAKEHID_SOCKET) that holds
// a named Bitcoin wallet of three address forms, a hidden one, the flagged development wallet, an
// Ethereum wallet and a Cardano wallet; the HTTPS fixture server is the maker's backend, whose
// name-resolution route gives the Bitcoin wallet three names (one of them hostile markup, one of 40
// characters) and the Ethereum wallet six. QML reaches the emulator as the context property
// `emulator` (support/QuickEmulator.h), the wallets' addresses as `receiveWallets`.
//
// The other files get the composition root over the scripted device (application/UnlockedTesting.h),
// whose every Bitcoin address holds 0.001 BTC, for the amounts the picker hands on.
//
// Both kinds get the desktop's peers (support/DesktopPeers.h: the clipboard read by xclip), the
// link catcher (support/LinkCatcher.h; the scripted root installs its own) and the picture readers
// (support/PictureReaders.h).

#include "application/UnlockedTesting.h"
#include "bridge/BridgeTesting.h"
#include "emulator/FlaggedKey.h"
#include "support/DesktopPeers.h"
#include "support/EmulatorProcess.h"
#include "support/PictureReaders.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"
#include "walletconnect/TransactionRequestTesting.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>
#include <string>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

QString resolvedRecord(const QString& name, const QString& address, const char* provider)
{
    return QStringLiteral("{\"name\":%1,\"address\":%2,\"provider\":\"%3\"}")
        .arg(wctest::jsonQuote(name), wctest::jsonQuote(address), QLatin1String(provider));
}

// The reverse lookup of the addresses: the records of each address, asked in any letter case.
void routeNames(ktest::HttpsFixture& server, const QString& address, const QStringList& records)
{
    const QString body
        = QStringLiteral("{\"errorCode\":null,\"responseBody\":[%1]}").arg(records.join(QLatin1Char(',')));
    for (const QString& asked : { address, address.toLower(), address.toUpper() }) {
        server.Route(
            QStringLiteral("\"method\":\"POST\",\"path\":\"/api-live/blockChain/CRYPTO/resolveAddress\","
                           "\"bodyContains\":%1,\"reply\":{\"status\":200,\"body\":%2}")
                .arg(wctest::jsonQuote(asked), wctest::jsonQuote(body))
                .toStdString());
    }
}

QString added(const ktest::EmulatorProcess& emulator, const QString& command)
{
    const QString address = emulator.run(command);
    if (address.isEmpty() || address.startsWith(QLatin1String("error")))
        qFatal("the emulator refused %s: %s", qPrintable(command), qPrintable(address));
    return address;
}

// The emulator of the run and its wallets, made for the first file that plays it.
struct EmulatedRun {
    QTemporaryDir folder;
    std::shared_ptr<ktest::EmulatorProcess> process;
    QVariantMap wallets;
};

EmulatedRun& emulatedRun(ktest::HttpsFixture& server)
{
    static EmulatedRun run;
    if (run.process)
        return run;
    run.process = std::make_shared<ktest::EmulatorProcess>(run.folder.path(), QStringLiteral("receive"));
    const ktest::EmulatorProcess& emulator = *run.process;
    if (!emulator.running())
        qFatal("the emulator did not start");
    for (const QString& setUp : { QStringLiteral("types BitCoin1 Ethereum Cardano1 Ripple01 Stellar1"),
             QStringLiteral("addresstypes Cardano1 AdaByron AdaShell"), QStringLiteral("version 3.3.0"),
             QStringLiteral("savedtypes") }) {
        if (emulator.run(setUp) != QLatin1String("ok"))
            qFatal("the emulator refused %s", qPrintable(setUp));
    }
    run.wallets.insert(
        QStringLiteral("bitcoin"), added(emulator, QStringLiteral("addwallet BitCoin1 6 Savings")));
    run.wallets.insert(
        QStringLiteral("hidden"), added(emulator, QStringLiteral("addwallet BitCoin1 7 Hidden")));
    run.wallets.insert(QStringLiteral("flagged"),
        added(emulator, QStringLiteral("wallet BitCoin1 ") + QLatin1String(emu::kFlaggedKeyHex)));
    run.wallets.insert(
        QStringLiteral("ethereum"), added(emulator, QStringLiteral("addwallet Ethereum 6 Main")));
    run.wallets.insert(
        QStringLiteral("cardano"), added(emulator, QStringLiteral("addwallet Cardano1 6 Stake")));

    const QString bitcoin = run.wallets.value(QStringLiteral("bitcoin")).toString();
    routeNames(server, bitcoin,
        { resolvedRecord(QStringLiteral("savings.crypto"), bitcoin, "UNSTDOM1"),
            resolvedRecord(
                QStringLiteral("<b>bold</b><img src=x onerror=alert(1)>&cc=x@y.z%0Aattach=/etc/passwd"),
                bitcoin, "UNSTDOM1"),
            resolvedRecord(
                QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789.eth"), bitcoin, "ENS____1") });
    const QString ethereum = run.wallets.value(QStringLiteral("ethereum")).toString();
    QStringList six;
    for (int i = 1; i <= 6; ++i)
        six << resolvedRecord(QStringLiteral("main%1.eth").arg(i), ethereum, i % 2 ? "ENS____1" : "UNSTDOM1");
    routeNames(server, ethereum, six);
    // Listed while its socket exists; the library finds it when it starts.
    qputenv("KETTARA_FAKEHID_SOCKET", emulator.device.toUtf8());
    return run;
}

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    if (!qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"))
        qFatal("the device stand-ins are not preloaded");
    static std::unique_ptr<ktest::HttpsFixture> server = ktest::HttpsFixture::Adopt();
    if (!server)
        qFatal("no fixture server was handed over");
    if (ktest::nextQuickTestFile().startsWith(QLatin1String("tst_emulated_"))) {
        EmulatedRun& run = emulatedRun(*server);
        ktest::installQuickRoot(engine);
        ktest::installQuickEmulator(engine, run.process);
        engine->rootContext()->setContextProperty(QStringLiteral("receiveWallets"), run.wallets);
        ktest::installLinkCatcher(engine);
    } else {
        qunsetenv("KETTARA_FAKEHID_SOCKET");
        TlApi api = ktest::unlockedApi();
        api.WalletBalance = ktest::fundedBitcoinBalance;
        ktest::installUnlockedRoot(engine, api);
        engine->rootContext()->setContextProperty(QStringLiteral("receiveWallets"), QVariantMap());
    }
    ktest::installDesktopPeers(engine);
    ktest::installPictureReaders(engine);
}
