// KtLib: the balances of addresses. Coins and fungible tokens are answered by the library's
// completion function; non-fungible tokens by one blocking library call per request, queued here
// and started by a dispatcher worker, a bounded number at a time.

#include "bridge/CompletionHandlers.h"
#include "bridge/KtLib.h"
#include "bridge/LibraryConversions.h"
#include "types/FullTypeText.h"
#include "types/WalletTypeTable.h"

#include <QMutexLocker>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr quint32 kCustomFlag = 0x20000000;
constexpr quint32 kKindBits = 0x1E000000;
constexpr quint32 kKindMask = 0x3E000000;
constexpr quint32 kErc721 = 0x2A000000;
constexpr quint32 kSplNft = 0x2C000000;
constexpr quint32 kNativeNft = 0x30000000;
constexpr uint64_t kNftRecords = 10000;

quint32 tokenKind(quint32 code)
{
    return (code & kCustomFlag) && (code & kKindBits) ? code & kKindMask : 0;
}

bool isNonFungible(quint32 code)
{
    const quint32 kind = tokenKind(code);
    return kind == kErc721 || kind == kSplNft || kind == kNativeNft;
}

bool sameRequest(const KtLib::walletBalanceS& a, const KtLib::walletBalanceS& b)
{
    return a.walletType == b.walletType && a.addresses == b.addresses;
}

// One library call with the grow-and-retry rule; records holds what the library filled.
uint16_t nftHoldings(const TlApi& api, quint32 libraryType, const QString& addresses, std::vector<nftHoldingS>* records)
{
    const QByteArray text = addresses.toLatin1();
    records->assign(size_t(kNftRecords), nftHoldingS{});
    uint64_t count = kNftRecords;
    uint16_t status = api.WalletNftBalance(libraryType, text.constData(), records->data(), &count);
    if (status == KtInfo::EC_WRONG_LENGTH) {
        records->resize(size_t(count));
        status = api.WalletNftBalance(libraryType, text.constData(), records->data(), &count);
    }
    // A count beyond the records is not believed.
    records->resize(size_t(std::min<uint64_t>(count, records->size())));
    return status;
}

} // namespace

bool KtLib::WalletBalance(const KtInfo::walletTypeWithAddressS& walletType, const QStringList& sourcePublicID)
{
    if (isFinishing())
        return false;
    const quint32 code = quint32(walletType.walletType);
    if (isNonFungible(code))
        return enqueueNftBalance(walletBalanceS{ walletType, sourcePublicID });
    std::vector<std::string> addresses;
    for (const QString& address : sourcePublicID)
        if (!address.isEmpty())
            addresses.push_back(address.toStdString());
    const std::string contract = tokenKind(code) ? walletType.address.toStdString() : std::string();
    answerOnce(this, completion::walletBalance(this, walletType, sourcePublicID), [&](auto done) {
        return api.WalletBalance(quint32(typeWithoutTokenIndex(code)), addresses, contract, done);
    });
    return true;
}

bool KtLib::enqueueNftBalance(const walletBalanceS& request)
{
    QMutexLocker lock(&nftBalanceMutex);
    bool added = true;
    for (const walletBalanceS& waiting : std::as_const(pendingNftBalances))
        if (sameRequest(waiting, request)) {
            added = false;
            break;
        }
    if (added)
        pendingNftBalances.append(request);
    if (!nftDispatcherRunning) {
        // Set before the launch, so that no second dispatcher starts while this one waits for a
        // permit; a running dispatcher sees the new request.
        nftDispatcherRunning = true;
        launchWorker(
            QStringLiteral("WalletBalanceDispatcher"), [this](ObjThread* thread) { nftDispatcherBody(thread); },
            [this](KtInfo::ErrorCodeE err) {
                QList<walletBalanceS> taken;
                {
                    QMutexLocker lock(&nftBalanceMutex);
                    taken.swap(pendingNftBalances);
                    nftDispatcherRunning = false;
                }
                for (const walletBalanceS& r : std::as_const(taken))
                    emit walletNftBalanceFinished(err, r.walletType, r.addresses, {});
            });
    }
    return added;
}

void KtLib::nftDispatcherBody(ObjThread* thread)
{
    beginWorker(thread);
    QMutexLocker lock(&nftBalanceMutex);
    while (!isFinishing() && !pendingNftBalances.isEmpty()) {
        lock.unlock();
        // Waits for a request worker to end; gives up when the bridge finishes meanwhile.
        bool permit = false;
        while (!(permit = nftBalanceSemaphore.tryAcquire(1, 50)) && !isFinishing()) {
        }
        lock.relock();
        if (!permit || pendingNftBalances.isEmpty()) {
            if (permit)
                nftBalanceSemaphore.release();
            break;
        }
        const walletBalanceS request = pendingNftBalances.takeFirst();
        lock.unlock();
        // A worker that never starts (its launch dropped at shutdown) keeps its permit: nothing
        // waits for it then.
        launchWorker(
            QStringLiteral("WalletBalance"),
            [this, request](ObjThread* worker) {
                beginWorker(worker);
                nftBalanceBody(request);
                endWorker(worker);
                nftBalanceSemaphore.release();
            },
            [this, request](KtInfo::ErrorCodeE err) {
                nftBalanceSemaphore.release();
                emit walletNftBalanceFinished(err, request.walletType, request.addresses, {});
            });
        lock.relock();
    }
    // Both under the lock: an enqueue either finds this dispatcher, which then sees its request,
    // or starts a new one.
    endWorker(thread);
    nftDispatcherRunning = false;
}

void KtLib::nftBalanceBody(const walletBalanceS& request)
{
    const quint32 code = quint32(request.walletType.walletType);
    const QString joined = request.addresses.join(QLatin1Char(','));
    const quint32 libraryType = quint32(typeWithoutTokenIndex(code));
    const KtInfo::BaseTypeE family = baseType(code);
    QHash<QString, QList<nftItemS>> items;
    uint16_t status = KtInfo::EC_NO_ERROR;
    std::vector<nftHoldingS> records;
    if (family == KtInfo::BT_solana || family == KtInfo::BT_cardano) {
        // These records hold the token's name, not its owner: one call per address keys them.
        for (const QString& address : request.addresses) {
            status = nftHoldings(api, libraryType, address, &records);
            if (status != KtInfo::EC_NO_ERROR)
                break;
            nftItemsFromLibrary(code, records, address, &items);
        }
    } else {
        status = nftHoldings(api, libraryType, joined, &records);
        if (status == KtInfo::EC_NO_ERROR)
            nftItemsFromLibrary(code, records, QString(), &items);
    }
    if (status != KtInfo::EC_NO_ERROR)
        items.clear();
    emit walletNftBalanceFinished(KtInfo::ErrorCodeE(status), request.walletType, request.addresses, items);
    completion::report(this, status != KtInfo::EC_NO_ERROR, status, code,
        QStringLiteral("Wallet balance failed for %1 : %2").arg(fullTypeString(request.walletType), joined));
}
