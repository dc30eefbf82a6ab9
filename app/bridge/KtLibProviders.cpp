// KtLib: user-added EVM networks and the endpoints of a currency's data provider.

#include "bridge/KtLib.h"
#include "types/WalletTypeTable.h"

#include <string>

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The first count entries of the list, missing ones empty.
QStringList exactly(QStringList list, qsizetype count)
{
    // A list of 2 with count 4 gains two empty strings, and a list of 5 with count 3 is cut to its
    // first 3. The result always has count entries, so the caller can index it directly.
    while (list.size() < count)
        list.append(QString());
    return list.mid(0, count);
}

} // namespace

KtInfo::ErrorCodeE KtLib::AddProvider(KtInfo::WalletTypeE parentCryptoType, const QString& ticker,
    qulonglong chainId, const QString& wsName, const QString& wsSource, const QString& endpoint,
    const QString& wsApiKey, const QString& rpcUrl, KtInfo::WalletTypeE* addedCryptoType)
{
    // The pointer's target is an input as well: its current value goes to the library, or
    // WT_err_walletType when the pointer is null. The target is overwritten only on success and
    // keeps its old value after a failure.
    int32_t added = addedCryptoType ? int32_t(*addedCryptoType) : int32_t(KtInfo::WT_err_walletType);
    const uint16_t status = api.AddProvider(uint32_t(parentCryptoType), utf8(ticker), uint64_t(chainId),
        utf8(wsName), utf8(wsSource), utf8(endpoint), utf8(wsApiKey), utf8(rpcUrl), &added);
    if (status == KtInfo::EC_NO_ERROR && addedCryptoType)
        *addedCryptoType = KtInfo::WalletTypeE(added);
    return KtInfo::ErrorCodeE(status);
}

KtInfo::ErrorCodeE KtLib::SetWebServiceInfo(KtInfo::WalletTypeE walletType, KtInfo::WebServiceTypeE serviceType,
    const QStringList& explorerInfo, const QStringList& rpcInfo)
{
    // This call does not go through launch, so it checks for finishing itself and answers with an
    // error code.
    if (isFinishing())
        return KtInfo::EC_COMMAND_NOT_ACCEPTED;
    const QStringList explorer = exactly(explorerInfo, 4);
    const QStringList rpc = exactly(rpcInfo, 3);
    const std::string explorerRecord[4] = { utf8(explorer[0]), utf8(explorer[1]), utf8(explorer[2]), utf8(explorer[3]) };
    // The node record's fourth text is always empty.
    const std::string rpcRecord[4] = { utf8(rpc[0]), utf8(rpc[1]), utf8(rpc[2]), std::string() };
    return KtInfo::ErrorCodeE(
        api.SetWebServiceInfo(uint32_t(parentType(uint32_t(walletType))), uint32_t(serviceType), explorerRecord, rpcRecord));
}

void KtLib::CheckProviderInfo(KtInfo::BaseTypeE baseType, const QString& rpcAddr, const QString& explorerAddr,
    const QString& apiKey, qlonglong chainId)
{
    launch(
        "RpcChainId",
        [this, baseType, rpcAddr, explorerAddr, apiKey, chainId] {
            // found takes the caller's chain id in and brings the library's value out. The signal
            // carries found on a failed status too, while the error closure below returns the
            // original chainId. The addresses and the key are echoed unchanged, so a receiver can
            // match the answer to its question.
            uint64_t found = uint64_t(chainId);
            const uint16_t status = api.CheckProviderInfo(
                uint32_t(baseType), utf8(rpcAddr), utf8(explorerAddr), utf8(apiKey), &found);
            emit providerInfoChecked(KtInfo::ErrorCodeE(status), rpcAddr, explorerAddr, apiKey, qlonglong(found));
        },
        [this, rpcAddr, explorerAddr, apiKey, chainId](KtInfo::ErrorCodeE err) {
            emit providerInfoChecked(err, rpcAddr, explorerAddr, apiKey, chainId);
        });
}
