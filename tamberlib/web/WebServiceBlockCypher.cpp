#include "web/WebServiceBlockCypher.h"

#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "web/ExplorerBalanceRequests.h"
#include "web/ExplorerReplyText.h"
#include "web/HttpAsioClient.h"
#include "web/WebServiceBlockCypherReplies.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <memory>
#include <optional>

namespace tamber {

namespace {

constexpr int kTimeoutSecs = 15;

} // namespace

WebServiceBlockCypher::WebServiceBlockCypher(LogFunction log, RegisterRequestFunction registerRequest,
    UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : WebService(WS_blockCypher, "Block Cypher", std::move(log), std::move(registerRequest),
        std::move(unregisterRequest), core, explorerSettings, nodeSettings)
{
}

uint16_t WebServiceBlockCypher::Balance(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string&, BalanceReplyFunction reply)
{
    const std::string base = Setting(SI_explorerUrl, type);
    if (base.empty())
        return EC_BAD_CURRENCY;
    return RequestBalances(
        addresses,
        [&base](const std::string& address) { return base + "/addrs/" + UrlPart(address) + "/balance"; },
        [](const AsioReplyS& reply) -> std::optional<balanceReply> {
            if (reply.verifyError != 0)
                return std::nullopt;
            return ReadBlockCypherBalance(BodyText(reply.body));
        },
        std::move(reply), RefusedBalanceRequest::CountAsAnswered);
}

uint16_t WebServiceBlockCypher::UnspentTransactions(walletTypeE type,
    const std::vector<std::string>& addresses, std::vector<unspentOutputS>* outputs, bool, char* sourceInfo)
{
    WriteSourceInfo(type, sourceInfo);
    if (!outputs)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = Setting(SI_explorerUrl, type);
    if (base.empty())
        return EC_BAD_CURRENCY;
    const HttpAsioClient::SioReplyS reply
        = HttpAsioClient::OpenUrlSync(BlockCypherUnspentUrl(base, addresses), "", "", kTimeoutSecs);
    if (reply.verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    return ReadBlockCypherUnspent(BodyText(reply.body), *outputs);
}

uint16_t WebServiceBlockCypher::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char*, std::string* sourceInfo)
{
    if (sourceInfo)
        *sourceInfo = Setting(SI_explorerSite, type);
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = Setting(SI_explorerUrl, type);
    if (base.empty())
        return EC_BAD_CURRENCY;
    for (const std::string& address : addresses) {
        // Newest first; each further page lies below the lowest block of the one before. A page
        // that does not move the cursor down would be asked for again: paging ends there, and
        // after the page limit.
        std::optional<int64_t> before;
        for (unsigned page = 0; page < kBlockCypherMaxPages; ++page) {
            const std::optional<int64_t> asked = before;
            const HttpAsioClient::SioReplyS reply = HttpAsioClient::OpenUrlSync(
                BlockCypherHistoryUrl(base, address, before), "", "", kTimeoutSecs);
            if (reply.verifyError != 0)
                return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
            bool hasMore = false;
            const uint16_t status
                = ReadBlockCypherHistoryPage(BodyText(reply.body), *records, before, hasMore);
            if (status != EC_NO_ERROR)
                return status;
            if (!hasMore || before == asked || *before <= 0)
                break;
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceBlockCypher::TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceBlockCypher::SendTransaction(
    walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly)
{
    const std::string base = Setting(SI_explorerUrl, type);
    if (length == 0 || base.empty())
        return EC_BAD_CURRENCY;
    if (!buffer)
        return EC_WRONG_PARAMETER_VALUE;
    const HttpAsioClient::SioReplyS reply
        = HttpAsioClient::OpenUrlSync(base + (testOnly ? "/txs/decode" : "/txs/push"),
            BlockCypherPushBody(buffer, length), "application/json", kTimeoutSecs);
    if (reply.verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    const std::string_view body = BodyText(reply.body);
    // The reply goes back as it came, the service's transaction or its error text.
    CopyBroadcastReply(buffer, length, body);
    if (body.empty())
        return EC_SERVICE_NOT_AVAILABLE;
    return BlockCypherPushAccepted(reply.status, body) ? EC_NO_ERROR : EC_WRONG_CHECKSUM;
}

} // namespace tamber
