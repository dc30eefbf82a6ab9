// The address list's tests. The files named tst_emulated_*.qml get the composition root's real
// singletons over the real library, with one device emulator for the whole run (the hidapi and
// libudev stand-ins preloaded, its socket in KETTARA_FAKEHID_SOCKET) that knows Bitcoin; the tests
// give it its wallets and play its user. QML reaches it as `emulator` (support/QuickEmulator.h).
//
// The other files get the root window over the scripted device (application/UnlockedTesting.h),
// whose every Bitcoin address holds 0.001 BTC. QML reads how often the library was asked for the NFTs
// of some addresses as nftAsks.count() (counted for these files only).

#include "application/UnlockedTesting.h"
#include "support/EmulatorProcess.h"
#include "support/QuickEmulator.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>

#include <atomic>

namespace {

const ktest::LoopbackBackend loopbackBackend;
const ktest::PreloadedStandIns preloaded;

std::atomic<int> nftAskCount{ 0 };
decltype(TlApi::WalletNftBalance) scriptedNftBalance = nullptr;

uint16_t countedNftBalance(uint32_t walletType, const char* addresses, nftHoldingS* out, uint64_t* count)
{
    ++nftAskCount;
    if (scriptedNftBalance)
        return scriptedNftBalance(walletType, addresses, out, count);
    if (count)
        *count = 0;
    return KtInfo::EC_NO_ERROR;
}

class NftAsks : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE int count() const { return nftAskCount.load(); }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    if (ktest::nextQuickTestFile().startsWith(QLatin1String("tst_emulated_"))) {
        ktest::installQuickRootOverEmulator(
            engine, QStringLiteral("addresses"), QStringLiteral("types BitCoin1"));
    } else {
        qunsetenv("KETTARA_FAKEHID_SOCKET");
        TlApi api = ktest::unlockedApi();
        api.WalletBalance = ktest::fundedBitcoinBalance;
        scriptedNftBalance = api.WalletNftBalance;
        api.WalletNftBalance = countedNftBalance;
        ktest::installUnlockedRoot(engine, api);
    }
    engine->rootContext()->setContextProperty(QStringLiteral("nftAsks"), new NftAsks(engine));
}

#include "QuickSetupRoot.moc"
