/*
 * Turns the library's answers into signals of KtLib. A factory captures lib and what it needs of
 * the request; the function it returns takes the status and the answer, converts the records of a
 * successful one and emits the result signal. The network state and a failure's warning follow
 * that signal through report(), except in the two handlers that serve a list of types, which send
 * no network state. lib is held as a bare pointer, so it must still exist when the function is
 * called; the signals are emitted on the calling thread.
 */
#include "bridge/CompletionHandlers.h"

#include "bridge/LibraryConversions.h"
#include "types/FullTypeText.h"

namespace completion {

namespace {

// Keeps the eight bits 17 to 24 of a type code. Codes that differ only in other bits compare equal
// under it, so one comparison covers a whole family.
constexpr quint32 kFamilyMask = 0x1FE0000;

// Decides whether the records are converted at all. It is stricter than serviceFailed(): a code
// can fail here and still not count as a network failure there.
bool succeeded(uint16_t status)
{
    return status == KtInfo::EC_NO_ERROR;
}

// Lower-case hexadecimal of the code as an unsigned 32-bit number, no prefix, no leading zeros.
QString hex(quint32 code)
{
    return QString::number(code, 16);
}

// Takes the code as unsigned, so a type of -1 reads 4294967295 in a message.
QString decimal(quint32 code)
{
    return QString::number(code);
}

// Always sends EC_NO_ERROR, also when the answer had an error that its handler does not count as a
// network failure.
void reportOk(KtLib* lib, quint32 walletType)
{
    emit lib->networkStatus(KtInfo::NS_OK, KtInfo::EC_NO_ERROR, QString(), KtInfo::WalletTypeE(walletType));
}

void reportFailed(KtLib* lib, uint16_t status, quint32 walletType)
{
    emit lib->networkStatus(KtInfo::NS_Failed, KtInfo::ErrorCodeE(status), QString(), KtInfo::WalletTypeE(walletType));
}

void warn(KtLib* lib, const QString& message)
{
    emit lib->logIt(KtInfo::DL_Warning, message);
}

// Keeps the order and any duplicates of the list: codes 3, 7, 3 give "3,7,3", and an empty list
// gives an empty text.
QString joinedCodes(const WalletTypeCodes& types)
{
    QStringList texts;
    for (walletTypeE type : types)
        texts.append(decimal(quint32(type)));
    return texts.join(QLatin1Char(','));
}

QString comma(const QStringList& list)
{
    return list.join(QLatin1Char(','));
}

} // namespace

// Just these two codes count as a failing service. With any other error the service is taken to
// have answered, and the error reaches receivers in the result signal alone.
bool serviceFailed(uint16_t status)
{
    return status == KtInfo::EC_SERVICE_NOT_AVAILABLE || status == KtInfo::EC_WRONG_CHECKSUM;
}

// The common ending: the failed form and the warning when failed, else the OK form.
void report(KtLib* lib, bool failed, uint16_t status, quint32 walletType, const QString& message)
{
    // The caller's failed decides here, not status: when it is false, status and message are
    // dropped and the network is reported as working. The message is formatted before the call
    // either way.
    if (!failed) {
        reportOk(lib, walletType);
        return;
    }
    reportFailed(lib, status, walletType);
    warn(lib, message);
}

CompletionF<std::vector<walletStakingInfoS>> walletStakingInfo(
    KtLib* lib, KtInfo::WalletTypeE walletType, const QString& joinedAddresses)
{
    return [lib, walletType, joinedAddresses](uint16_t status, const std::vector<walletStakingInfoS>& states) {
        // On an error the records are not looked at; receivers get an empty hash together with the
        // status and must check the status to tell this from an answer without entries.
        const auto result = succeeded(status) ? stakingInfoFromLibrary(quint32(walletType), states)
                                              : QHash<QString, KtInfo::walletStakingInfoS>();
        emit lib->walletStakingInfoFilled(KtInfo::ErrorCodeE(status), walletType, result);
        // Both texts go into one arg() call, which fills the markers in a single pass, so a "%2"
        // inside an argument stays as it is. The code is hexadecimal here but decimal in the next
        // two handlers: 26 reads "1a" here and "26" there.
        report(lib, !succeeded(status), status, quint32(walletType),
            QStringLiteral("WalletStakingInfo failed for %1 : %2").arg(hex(quint32(walletType)), joinedAddresses));
    };
}

CompletionF<std::vector<dRepInfoS>> drepInfo(KtLib* lib, KtInfo::WalletTypeE walletType, const QString& drepId)
{
    return [lib, walletType, drepId](uint16_t status, const std::vector<dRepInfoS>& representatives) {
        const auto result = succeeded(status) ? drepsFromLibrary(quint32(walletType), representatives)
                                              : QList<KtInfo::dRepInfoS>();
        emit lib->dRepInfoFilled(KtInfo::ErrorCodeE(status), walletType, result);
        // An error other than the two of serviceFailed() gives an empty list with that error in
        // the signal above, then NS_OK and no warning.
        report(lib, serviceFailed(status), status, quint32(walletType),
            QStringLiteral("Drep Info failed for %1 : %2").arg(decimal(quint32(walletType)), drepId));
    };
}

CompletionF<std::vector<stakePoolInfoS>> stakePoolInfo(KtLib* lib, KtInfo::WalletTypeE walletType, const QString& poolId)
{
    return [lib, walletType, poolId](uint16_t status, const std::vector<stakePoolInfoS>& pools) {
        const auto result = succeeded(status) ? stakePoolsFromLibrary(quint32(walletType), pools)
                                              : QList<KtInfo::stakePoolInfoS>();
        emit lib->stakePoolInfoFilled(KtInfo::ErrorCodeE(status), walletType, result);
        report(lib, serviceFailed(status), status, quint32(walletType),
            QStringLiteral("StakePool Info failed for %1 : %2").arg(decimal(quint32(walletType)), poolId));
    };
}

CompletionF<std::vector<metaTransactionDetailS>> metaTransactions(
    KtLib* lib, const KtInfo::walletTypeWithAddressS& walletType, const QStringList& addresses)
{
    return [lib, walletType, addresses](uint16_t status, const std::vector<metaTransactionDetailS>& records) {
        const auto result = succeeded(status) ? metaTransactionsFromLibrary(records) : QList<KtInfo::metaTransactionS>();
        emit lib->metaTransactionsFilled(KtInfo::ErrorCodeE(status), walletType, addresses, result);
        const quint32 code = quint32(walletType.walletType);
        // A user-added network's own node has no exchange records to give: not a network failure.
        const bool userNetwork = (code & kFamilyMask) == quint32(KtInfo::BT_ethereumCustom);
        // For a user-added network an error thus ends in NS_OK without a warning, while the signal
        // above has already carried the real status.
        report(lib, !succeeded(status) && !userNetwork, status, code,
            QStringLiteral("Meta transactions history failed for %1 : %2").arg(hex(code), comma(addresses)));
    };
}

CompletionF<std::string> submitDebugLog(KtLib* lib, const QString& ticketId, bool testOnly)
{
    return [lib, ticketId, testOnly](uint16_t status, const std::string& answer) {
        emit lib->debugLogSubmitted(KtInfo::ErrorCodeE(status), ticketId, testOnly);
        // The library's answer text goes into the warning only; the signal leaves it out. It is
        // read as UTF-8 with its explicit length. The request belongs to no currency, so the
        // network state names WT_err_walletType.
        report(lib, !succeeded(status), status, quint32(KtInfo::WT_err_walletType),
            QStringLiteral("SubmitDebugLog failed with error %1 - %2").arg(hex(status), QString::fromUtf8(answer.data(), qsizetype(answer.size()))));
    };
}

CompletionF<std::vector<evmChainInfoS>> evmChainList(KtLib* lib)
{
    return [lib](uint16_t status, const std::vector<evmChainInfoS>& chains) {
        const auto result = succeeded(status) ? evmChainsFromLibrary(chains) : QList<KtInfo::evmChainInfoS>();
        emit lib->evmChainListFetched(KtInfo::ErrorCodeE(status), result);
        report(lib, !succeeded(status), status, quint32(KtInfo::WT_err_walletType),
            QStringLiteral("EvmChainList failed with error %1").arg(hex(status)));
    };
}

CompletionF<bannersInfoS> fetchBanners(KtLib* lib)
{
    return [lib](uint16_t status, const bannersInfoS& banners) {
        const auto result = succeeded(status) ? bannersFromLibrary(banners) : QList<KtInfo::bannerInfoS>();
        // The bundle id is passed on whatever the status, unlike the list, which is empty after an
        // error.
        emit lib->bannersFetched(KtInfo::ErrorCodeE(status), result, QString::fromStdString(banners.bundleId));
        report(lib, !succeeded(status), status, quint32(KtInfo::WT_err_walletType),
            QStringLiteral("FetchBanners failed with error %1").arg(hex(status)));
    };
}

CompletionF<signedEventListT> fetchEvents(KtLib* lib)
{
    return [lib](uint16_t status, const signedEventListT& events) {
        const auto result = succeeded(status) ? eventsFromLibrary(events) : QList<KtInfo::eventInfoS>();
        emit lib->eventsFetched(KtInfo::ErrorCodeE(status), result);
        report(lib, !succeeded(status), status, quint32(KtInfo::WT_err_walletType),
            QStringLiteral("FetchEvents failed with error %1").arg(hex(status)));
    };
}

CompletionF<std::vector<resolveAddressS>> resolveAddress(
    KtLib* lib, const KtInfo::walletTypeWithAddressS& walletType, const QStringList& addresses, bool ownCall)
{
    return [lib, walletType, addresses, ownCall](uint16_t status, const std::vector<resolveAddressS>& names) {
        const auto result = succeeded(status) ? resolvedAddressesFromLibrary(names)
                                              : QHash<QString, QList<KtLib::resolvedAddressS>>();
        // ownCall is handed back unchanged, as are the type and the addresses, so that a receiver
        // can match the answer to its request.
        emit lib->resolveAddressFilled(KtInfo::ErrorCodeE(status), walletType, addresses, result, ownCall);
        // The hexadecimal status fills %1 first and can hold no marker itself; the two free texts
        // then fill %2 and %3 together, so neither is searched for markers.
        report(lib, !succeeded(status), status, quint32(walletType.walletType),
            QStringLiteral("Resolve address failed with error %1 for %2 to %3")
                .arg(hex(status))
                .arg(fullTypeString(walletType), comma(addresses)));
    };
}

CompletionF<std::vector<std::pair<std::string, std::string>>> resolveName(
    KtLib* lib, const KtInfo::walletTypeWithAddressS& walletType, const QStringList& names)
{
    return [lib, walletType, names](uint16_t status, const std::vector<std::pair<std::string, std::string>>& pairs) {
        const auto result = succeeded(status) ? resolvedNamesFromLibrary(pairs) : QHash<QString, QString>();
        emit lib->resolveNameFilled(KtInfo::ErrorCodeE(status), walletType, names, result);
        report(lib, !succeeded(status), status, quint32(walletType.walletType),
            QStringLiteral("Resolve name failed with error %1 for %2 to %3")
                .arg(hex(status))
                .arg(fullTypeString(walletType), comma(names)));
    };
}

CompletionF<std::vector<nftTokenInfoReplyS>> tokenDetailsInfo(KtLib* lib, KtInfo::WalletTypeE walletType)
{
    return [lib, walletType](uint16_t status, const std::vector<nftTokenInfoReplyS>& collections) {
        // The collections signal carries no status: a failed request has no answer of that kind.
        if (succeeded(status))
            emit lib->nftCollectionsFilled(tokenDetailsFromLibrary(quint32(walletType), collections));
        // After an error this is the only report: a receiver waiting for the collections learns of
        // it from networkStatus alone. A successful answer without collections still emits its
        // signal.
        report(lib, !succeeded(status), status, quint32(walletType),
            QStringLiteral("Token details info failed for %1").arg(hex(quint32(walletType))));
    };
}

CompletionF<std::unordered_map<walletTypeE, minMaxFeesS>> minMaxFees(KtLib* lib, const WalletTypeCodes& types)
{
    return [lib, types](uint16_t status, const std::unordered_map<walletTypeE, minMaxFeesS>& fees) {
        // The types asked for go out beside the fees, in request order, so a receiver can see
        // which of them got no entry, also after an error, when the hash is empty.
        QList<KtInfo::WalletTypeE> asked;
        asked.reserve(qsizetype(types.size()));
        for (walletTypeE type : types)
            asked.append(KtInfo::WalletTypeE(type));
        emit lib->minMaxFeesFilled(KtInfo::ErrorCodeE(status),
            succeeded(status) ? recordsByWalletType(fees) : QHash<KtInfo::WalletTypeE, minMaxFeesS>(), asked);
        // Only a warning, and only for a failing service; networkStatus takes a single type, and
        // this request has a list of them.
        if (serviceFailed(status))
            warn(lib, QStringLiteral("Min max fees failed for %1").arg(joinedCodes(types)));
    };
}

CompletionF<std::unordered_map<walletTypeE, currencyExtraInfoS>> currencyExtraInfo(
    KtLib* lib, const WalletTypeCodes& types)
{
    return [lib, types](uint16_t status, const std::unordered_map<walletTypeE, currencyExtraInfoS>& infos) {
        // The asked types are not part of this signal: after an error a receiver gets the status
        // and an empty hash, with nothing to say which types were meant.
        emit lib->currencyExtraInfoFilled(KtInfo::ErrorCodeE(status),
            succeeded(status) ? recordsByWalletType(infos) : QHash<KtInfo::WalletTypeE, currencyExtraInfoS>());
        if (serviceFailed(status))
            warn(lib, QStringLiteral("Min max fees failed for %1").arg(joinedCodes(types)));
    };
}

CompletionF<std::unordered_map<std::string, balanceReply>> walletBalance(
    KtLib* lib, const KtInfo::walletTypeWithAddressS& walletType, const QStringList& addresses)
{
    return [lib, walletType, addresses](uint16_t status, const std::unordered_map<std::string, balanceReply>& balances) {
        const auto result = succeeded(status) ? balancesFromLibrary(balances) : QHash<QString, balanceReply>();
        emit lib->walletBalanceFinished(KtInfo::ErrorCodeE(status), walletType, addresses, result);
        // networkStatus gets the bare type code; the contract address and network of the type
        // travel in the result signal above.
        report(lib, !succeeded(status), status, quint32(walletType.walletType),
            QStringLiteral("Wallet balance failed for %1 : %2").arg(fullTypeString(walletType), comma(addresses)));
    };
}

} // namespace completion
