// The address list's tests: the root window over the scripted device (application/UnlockedTesting.h),
// whose every Bitcoin address holds 0.001 BTC. QML reads how often the library was asked for the NFTs
// of some addresses as nftAsks.count().

#include "application/UnlockedTesting.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>

#include <atomic>

namespace {

const ktest::LoopbackBackend loopbackBackend;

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
    TlApi api = ktest::unlockedApi();
    api.WalletBalance = ktest::fundedBitcoinBalance;
    scriptedNftBalance = api.WalletNftBalance;
    api.WalletNftBalance = countedNftBalance;
    ktest::installUnlockedRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("nftAsks"), new NftAsks(engine));
}

#include "QuickSetupRoot.moc"
