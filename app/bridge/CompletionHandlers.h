#pragma once
// The completion handlers of the bridge's web requests. The library calls a handler once, on its
// HTTP thread, when a request it accepted (0x9000) ends; the handler converts the answer, emits the
// operation's result signal on its KtLib, reports the network state and, on failure, writes the
// operation's warning. A handler reads only the values it captured at launch and calls no tl_
// function. Its signals reach receivers queued, or through an AnswerGate on the HTTP thread.
//
// answerOnce() launches a request so that it is answered exactly once: when the tl_ function
// refuses it (any status but 0x9000) the same handler runs with that status and an empty result,
// and a handler that the library calls on the launching thread during the tl_ call (answers from
// a cache) is run later on the bridge's own thread instead, with a copy of the result. So every
// answer arrives queued, and receivers that count requests in flight never wait for ever.

#include "bridge/KtLib.h"
#include "types/KtInfo.h"

#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QThread>

#ifndef Q_MOC_RUN
#include <tamberlib/TamberLib.h>
#endif

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename Result> using CompletionF = std::function<void(uint16_t, const Result&)>;

template <typename Result, typename Call>
void answerOnce(KtLib* lib, CompletionF<Result> handler, Call call)
{
    if (lib->isFinishing())
        return;
    auto launching = std::make_shared<std::atomic<Qt::HANDLE>>(QThread::currentThreadId());
    // A library that calls the completion and still refuses the request is answered once: the
    // first of the two answers counts.
    auto answered = std::make_shared<std::atomic_flag>();
    CompletionF<Result> queued = [lib, handler, launching, answered](uint16_t status, const Result& result) {
        if (answered->test_and_set())
            return;
        if (launching->load() != QThread::currentThreadId()) {
            handler(status, result);
            return;
        }
        QMetaObject::invokeMethod(
            lib, [handler, status, copy = Result(result)] { handler(status, copy); }, Qt::QueuedConnection);
    };
    const uint16_t status = call(std::move(queued));
    launching->store(nullptr);
    if (status != KtInfo::EC_NO_ERROR && !answered->test_and_set())
        QMetaObject::invokeMethod(
            lib, [handler, status] { handler(status, Result()); }, Qt::QueuedConnection);
}

namespace completion {

using WalletTypeCodes = std::vector<walletTypeE>;

// Whether a status says the service was unreachable or its reply unusable.
bool serviceFailed(uint16_t status);
// The common ending of a request: networkStatus NS_Failed with the status and the wallet type and
// the warning message when failed, else networkStatus NS_OK with the wallet type (the answer that
// came for that type's network).
void report(KtLib* lib, bool failed, uint16_t status, quint32 walletType, const QString& message);

CompletionF<std::vector<walletStakingInfoS>> walletStakingInfo(
    KtLib* lib, KtInfo::WalletTypeE walletType, const QString& joinedAddresses);
CompletionF<std::vector<dRepInfoS>> drepInfo(KtLib* lib, KtInfo::WalletTypeE walletType, const QString& drepId);
CompletionF<std::vector<stakePoolInfoS>> stakePoolInfo(
    KtLib* lib, KtInfo::WalletTypeE walletType, const QString& poolId);
CompletionF<std::vector<metaTransactionDetailS>> metaTransactions(
    KtLib* lib, const KtInfo::walletTypeWithAddressS& walletType, const QStringList& addresses);
CompletionF<std::string> submitDebugLog(KtLib* lib, const QString& ticketId, bool testOnly);
CompletionF<std::vector<evmChainInfoS>> evmChainList(KtLib* lib);
CompletionF<bannersInfoS> fetchBanners(KtLib* lib);
CompletionF<signedEventListT> fetchEvents(KtLib* lib);
CompletionF<std::vector<resolveAddressS>> resolveAddress(
    KtLib* lib, const KtInfo::walletTypeWithAddressS& walletType, const QStringList& addresses, bool ownCall);
CompletionF<std::vector<std::pair<std::string, std::string>>> resolveName(
    KtLib* lib, const KtInfo::walletTypeWithAddressS& walletType, const QStringList& names);
CompletionF<std::vector<nftTokenInfoReplyS>> tokenDetailsInfo(KtLib* lib, KtInfo::WalletTypeE walletType);
CompletionF<std::unordered_map<walletTypeE, minMaxFeesS>> minMaxFees(KtLib* lib, const WalletTypeCodes& types);
CompletionF<std::unordered_map<walletTypeE, currencyExtraInfoS>> currencyExtraInfo(
    KtLib* lib, const WalletTypeCodes& types);
CompletionF<std::unordered_map<std::string, balanceReply>> walletBalance(
    KtLib* lib, const KtInfo::walletTypeWithAddressS& walletType, const QStringList& addresses);

} // namespace completion
