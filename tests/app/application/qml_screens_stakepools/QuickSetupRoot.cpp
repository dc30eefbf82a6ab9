// The stake-pool screen's and the stake-pool popup's tests: the root window over the composition
// root's real singletons and the real library, with one device emulator for the whole run (the
// hidapi and libudev stand-ins preloaded, its socket in KETTARA_FAKEHID_SOCKET) that supports
// Cardano on its Byron and Shelley addresses, and the HTTPS fixture server as the maker's backend; the tests
// give the emulator its two Cardano wallets and the backend the stake-pool list, the wallets' staking state,
// their balances and the current epoch (application/StakePoolTesting.js). QML reaches the emulator as
// `emulator`, the server as `backend`, the system clipboard as another program reads it as `desktopPeers`,
// and stakeTools:
//
//   setDelegationBusy(KtWallets, type, address, busy)
//                      marks the wallet as the transaction list does while a delegation it sent
//                      is pending; false when the wallet is not listed
//   setStakeKeyRegistered(KtWallets, type, address, registered)
//                      the wallet's stake key registered or not, as its staking information
//                      reads; false when the wallet is not listed
//
// The screen's suite, the popup's and the NFT screen's over the backend's holdings
// (qml_screens_nftholdings) run over this set-up.

#include "bridge/BridgeTesting.h"
#include "models/KtWallets.h"
#include "support/DesktopPeers.h"
#include "support/EmulatorProcess.h"
#include "support/QuickBackend.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// The server starts before the stand-ins are preloaded, so it runs without them.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

class StakeTools : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool setDelegationBusy(QObject* model, int walletType, const QString& address, bool busy)
    {
        return setExtraBalance(model, walletType, address, QStringLiteral("delegationBusy"), busy);
    }

    Q_INVOKABLE bool setStakeKeyRegistered(
        QObject* model, int walletType, const QString& address, bool registered)
    {
        return setExtraBalance(model, walletType, address, QStringLiteral("registered"), registered);
    }

private:
    static bool setExtraBalance(
        QObject* model, int walletType, const QString& address, const QString& key, bool value)
    {
        auto* wallets = qobject_cast<KtWallets*>(model);
        if (!wallets)
            return false;
        const int row = wallets->findAddress(KtInfo::WalletTypeE(walletType), address);
        if (row < 0)
            return false;
        wallets->setExtraBalance(row, key, value);
        return true;
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    if (!qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"))
        qFatal("the device stand-ins are not preloaded");
    // Cardano and its two address forms, set before the library first opens the device.
    const auto emulator
        = ktest::runSharedEmulator(QStringLiteral("stakepools"), QStringLiteral("types Cardano1"));
    for (const QString& setUp : { QStringLiteral("addresstypes Cardano1 AdaByron AdaShell"),
             QStringLiteral("version 3.3.0"), QStringLiteral("savedtypes"), QStringLiteral("pin 1234") }) {
        if (emulator->run(setUp) != QLatin1String("ok"))
            qFatal("the emulator refused %s", qPrintable(setUp));
    }
    ktest::installQuickBackend(engine);
    ktest::installQuickRoot(engine);
    ktest::installQuickEmulator(engine, emulator);
    ktest::installDesktopPeers(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("stakeTools"), new StakeTools(engine));
}

#include "QuickSetupRoot.moc"
