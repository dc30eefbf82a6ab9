// KtLib: the requests that only a web service answers. Each launcher hands the library a
// completion handler carrying the request's context (CompletionHandlers.h) and returns.

#include "bridge/AssetIdTexts.h"
#include "bridge/CompletionHandlers.h"
#include "bridge/KtLib.h"
#include "bridge/LogCompression.h"
#include "types/FullTypeText.h"
#include "types/WalletTypeTable.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The program's client identifier at the maker's backend.
const std::string kClientId = "KETTARA_DESKTOP_V2";
// The largest debug-log payload (Base64 of the gzip stream) the backend takes.
constexpr qsizetype kMaxDebugLogPayload = 19500000;

// toStdString yields UTF-8 whatever the system locale is, and the result is a copy that no longer
// depends on the QString.
std::string requestUtf8(const QString& text)
{
    return text.toStdString();
}

// Order, duplicates and empty strings are kept, so the library sees the list just as the caller
// gave it; an empty list gives an empty vector.
std::vector<std::string> utf8List(const QStringList& list)
{
    std::vector<std::string> texts;
    texts.reserve(size_t(list.size()));
    for (const QString& text : list)
        texts.push_back(requestUtf8(text));
    return texts;
}

// The distinct parent types of the request, in order of first appearance.
completion::WalletTypeCodes parentCodes(const QList<KtInfo::WalletTypeE>& walletTypes)
{
    completion::WalletTypeCodes codes;
    for (KtInfo::WalletTypeE type : walletTypes) {
        // Types that share a parent give the same code here. If the first and third of three types
        // have one parent and the second has another, the result is two codes, the shared one
        // first.
        const auto code = walletTypeE(quint32(parentType(quint32(type))));
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
    return codes;
}

} // namespace

void KtLib::MinMaxFees(const QList<KtInfo::WalletTypeE>& walletTypes)
{
    if (isFinishing())
        return;
    const completion::WalletTypeCodes codes = parentCodes(walletTypes);
    // The same codes go to the handler as context and into the request, so an answer can be
    // matched to what was asked; the lambda holds its own copy of them.
    answerOnce(this, completion::minMaxFees(this, codes), [this, codes](auto done) { return api.MinMaxFees(codes, done); });
}

void KtLib::CurrencyExtraInfo(const QList<KtInfo::WalletTypeE>& walletTypes, bool onlyInternal)
{
    if (isFinishing())
        return;
    const completion::WalletTypeCodes codes = parentCodes(walletTypes);
    // onlyInternal reaches the library as a byte, 1 for true and 0 for false, and isn't part of
    // the handler's context.
    answerOnce(this, completion::currencyExtraInfo(this, codes),
        [this, codes, onlyInternal](auto done) { return api.CurrencyInfo(codes, done, uint8_t(onlyInternal)); });
}

void KtLib::TokenDetailsInfo(KtInfo::WalletTypeE walletType, const QList<QPair<QString, QStringList>>& requestInfo)
{
    if (isFinishing())
        return;
    std::vector<std::pair<std::string, std::vector<std::string>>> contracts;
    contracts.reserve(size_t(requestInfo.size()));
    // One entry per requested contract, in the caller's order and without merging duplicates; a
    // contract with no tokens goes out with an empty vector.
    for (const auto& [contract, tokens] : requestInfo)
        contracts.emplace_back(requestUtf8(contract), utf8List(tokens));
    // contracts is captured by reference, which saves a copy of the nested lists, so the request
    // lambda must run before answerOnce returns. The handler keeps walletType as passed, while the
    // request carries the result of typeWithoutTokenIndex.
    answerOnce(this, completion::tokenDetailsInfo(this, walletType), [this, walletType, &contracts](auto done) {
        return api.TokenDetailsInfo(quint32(typeWithoutTokenIndex(quint32(walletType))), contracts, done);
    });
}

void KtLib::ResolveName(const KtInfo::walletTypeWithAddressS& walletType, const QStringList& names)
{
    if (isFinishing())
        return;
    const std::string crypto = assetIdText(walletType);
    const std::vector<std::string> texts = utf8List(names);
    // The handler gets the caller's own names, so the answer can refer to them as they were asked;
    // the UTF-8 copies serve the request and end with this method.
    answerOnce(this, completion::resolveName(this, walletType, names),
        [this, &crypto, &texts](auto done) { return api.ResolveName(crypto, texts, done); });
}

void KtLib::ResolveAddress(const KtInfo::walletTypeWithAddressS& walletType, const QStringList& addresses, bool ownCall)
{
    if (isFinishing())
        return;
    const std::string crypto = assetIdText(walletType);
    const std::vector<std::string> texts = utf8List(addresses);
    answerOnce(this, completion::resolveAddress(this, walletType, addresses, ownCall),
        [this, &crypto, &texts](auto done) { return api.ResolveAddress(crypto, texts, done); });
}

void KtLib::FetchEvents()
{
    answerOnce(this, completion::fetchEvents(this), [this](auto done) { return api.FetchEvents(kClientId, done); });
}

void KtLib::FetchBanners()
{
    answerOnce(this, completion::fetchBanners(this), [this](auto done) { return api.FetchBanners(kClientId, done); });
}

void KtLib::EvmChainList(const QString& testnets)
{
    if (isFinishing())
        return;
    const std::string filter = requestUtf8(testnets);
    answerOnce(this, completion::evmChainList(this), [this, &filter](auto done) { return api.EvmChainList(filter, done); });
}

void KtLib::SubmitDebugLog(
    const QString& ticketId, const QString& description, const QByteArray& debugLog, bool testOnly)
{
    // Capturing the QByteArray shares its data by reference count instead of copying megabytes,
    // and keeps it alive for the worker after the caller has let go of its own.
    SubmitDebugLog(ticketId, description, testOnly, [debugLog] { return debugLog; });
}

void KtLib::SubmitDebugLog(
    const QString& ticketId, const QString& description, bool testOnly, std::function<QByteArray()> readLog)
{
    // Reading and compressing tens of megabytes takes a while: the caller's thread does none of it.
    launch(
        "SubmitDebugLog",
        [this, ticketId, description, testOnly, readLog] {
            submitDebugLogBody(ticketId, description, testOnly, readLog);
        },
        [this, ticketId, testOnly](KtInfo::ErrorCodeE err) { emit debugLogSubmitted(err, ticketId, testOnly); });
}

void KtLib::submitDebugLogBody(
    const QString& ticketId, const QString& description, bool testOnly, const std::function<QByteArray()>& readLog)
{
    std::string payload;
    // A ticket check leaves payload empty and doesn't call readLog.
    if (!testOnly) {
        // Calling an empty std::function would throw, so a missing reader counts as an empty log
        // and ends in EC_FILE_INVALID below.
        const QByteArray debugLog = readLog ? readLog() : QByteArray();
        // An empty payload is how the backend is asked for a ticket check: an upload with nothing
        // to send is refused here rather than taken for one.
        if (debugLog.isEmpty()) {
            emit debugLogSubmitted(KtInfo::EC_FILE_INVALID, ticketId, testOnly);
            return;
        }
        const QByteArray compressed = gzipCompress(debugLog);
        // The input is known to be non-empty here, so an empty result can only mean that
        // compression failed.
        if (compressed.isEmpty()) {
            emit debugLogSubmitted(KtInfo::EC_UNKNOWN, ticketId, testOnly);
            return;
        }
        const QByteArray base64 = compressed.toBase64();
        // The limit applies to the Base64 text, which has 4 characters for each group of up to 3
        // bytes: a gzip stream of 14625000 bytes gives exactly 19500000 and passes, one byte more
        // gives 19500004 and is refused.
        if (base64.size() > kMaxDebugLogPayload) {
            emit debugLogSubmitted(KtInfo::EC_WRONG_LENGTH, ticketId, testOnly);
            return;
        }
        payload.assign(base64.constData(), size_t(base64.size()));
    }
    const std::string ticket = requestUtf8(ticketId);
    const std::string text = requestUtf8(description);
    // Each refusal above emits debugLogSubmitted itself and returns, so this request starts only
    // for a ticket check or with a complete payload.
    answerOnce(this, completion::submitDebugLog(this, ticketId, testOnly),
        [this, &ticket, &text, &payload](auto done) { return api.SubmitDebugLog(ticket, text, payload, done); });
}

void KtLib::MetaTransactions(const KtInfo::walletTypeWithAddressS& walletType, const QStringList& sourcePublicID)
{
    if (isFinishing())
        return;
    const std::string currency = assetIdText(walletType);
    const std::vector<std::string> addresses = utf8List(sourcePublicID);
    answerOnce(this, completion::metaTransactions(this, walletType, sourcePublicID),
        [this, &currency, &addresses](auto done) { return api.MetaTransactions(currency, addresses, nullptr, done); });
}

void KtLib::StakePoolInfo(KtInfo::WalletTypeE walletType, const QString& poolId)
{
    // Every pool is asked for; the id is the answer's context only.
    answerOnce(this, completion::stakePoolInfo(this, walletType, poolId), [this, walletType](auto done) {
        return api.StakePoolInfo(quint32(typeWithoutTokenIndex(quint32(walletType))), nullptr, done);
    });
}

void KtLib::DrepInfo(KtInfo::WalletTypeE walletType, const QString& drepId)
{
    answerOnce(this, completion::drepInfo(this, walletType, drepId), [this, walletType](auto done) {
        return api.DrepInfo(quint32(typeWithoutTokenIndex(quint32(walletType))), nullptr, done);
    });
}

void KtLib::WalletStakingInfo(KtInfo::WalletTypeE walletType, const QStringList& sourcePublicID)
{
    if (isFinishing())
        return;
    // One text serves as both request and context: the ids a and b become "a,b".
    const QString joined = sourcePublicID.join(QLatin1Char(','));
    const QByteArray latin1 = joined.toLatin1();
    // The library gets a bare pointer into latin1, so the array must be a named local that lasts
    // until answerOnce has returned; a temporary from an earlier statement would leave the pointer
    // dangling.
    answerOnce(this, completion::walletStakingInfo(this, walletType, joined), [this, walletType, &latin1](auto done) {
        return api.WalletStakingInfo(quint32(typeWithoutTokenIndex(quint32(walletType))), latin1.constData(), done);
    });
}
