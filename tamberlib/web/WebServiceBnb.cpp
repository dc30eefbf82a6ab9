#include "web/WebServiceBnb.h"

#include "codec/AssetIds.h"
#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "web/ExplorerBalanceRequests.h"
#include "web/ExplorerReplyText.h"
#include "web/HttpAsioClient.h"
#include "web/WebServiceBnbReplies.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace tamber {

namespace {

constexpr int kTimeoutSecs = 15;

} // namespace

WebServiceBnb::WebServiceBnb(LogFunction log, RegisterRequestFunction registerRequest,
    UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : WebService(WS_binanceApi, "Binance", std::move(log), std::move(registerRequest),
        std::move(unregisterRequest), core, explorerSettings, nodeSettings)
{
    serverTimeTakenAt_ = LocalNow();
}

int64_t WebServiceBnb::LocalNow() const
{
    return clock ? clock() : int64_t(std::time(nullptr));
}

void WebServiceBnb::FetchServerTime()
{
    const std::string base = Setting(SI_explorerUrl, WT_bnb);
    if (base.empty())
        return;
    const HttpAsioClient::SioReplyS reply = HttpAsioClient::OpenUrlSync(base + "/time", "", "", kTimeoutSecs);
    // A clock read over a connection that did not verify is not used.
    const std::optional<int64_t> ms
        = reply.verifyError == 0 ? ReadBnbServerTimeMs(BodyText(reply.body)) : std::nullopt;
    if (!ms) {
        serverTimeMs_.exchange(-1);
        return;
    }
    serverTimeTakenAt_.exchange(LocalNow());
    serverTimeMs_.exchange(*ms);
}

int64_t WebServiceBnb::ServerNowMs() const
{
    const int64_t ms = serverTimeMs_.load();
    if (ms < 0)
        return -1;
    const int64_t elapsed = LocalNow() - serverTimeTakenAt_.load();
    return ms + (elapsed > 0 ? elapsed * 1000 : 0);
}

uint16_t WebServiceBnb::Balance(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string& tokenContract, BalanceReplyFunction reply)
{
    const std::string symbol = tokenContract.empty() ? std::string("BNB") : tokenContract;
    const std::string base = Setting(SI_explorerUrl, type);
    if (base.empty())
        return EC_BAD_CURRENCY;
    return RequestBalances(
        addresses, [&base](const std::string& address) { return base + "/account/" + UrlPart(address); },
        [symbol](const AsioReplyS& reply) -> std::optional<balanceReply> {
            if (reply.verifyError != 0 || reply.statusCode >= 300)
                return std::nullopt;
            return ReadBnbAccountBalance(BodyText(reply.body), symbol);
        },
        std::move(reply), RefusedBalanceRequest::EndCall);
}

uint16_t WebServiceBnb::UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<unspentOutputS>* outputs, bool, char* sourceInfo)
{
    WriteSourceInfo(type, sourceInfo);
    // Every record holds one input and one output: one unspent output per transfer received.
    return UnspentFromHistory(type, addresses, outputs, HistoryOutputs::ReceivedOnly);
}

uint16_t WebServiceBnb::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor)
{
    if (nextCursor)
        *nextCursor = Setting(SI_explorerSite, type);
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;
    if (serverTimeMs_.load() < 0) {
        FetchServerTime();
        if (serverTimeMs_.load() < 0)
            return EC_SERVICE_NOT_AVAILABLE;
    }
    const std::string asset = cursor && *cursor ? std::string(cursor) : std::string("BNB");
    const std::string base = Setting(SI_explorerUrl, type);
    if (base.empty())
        return EC_BAD_CURRENCY;
    for (const std::string& address : addresses) {
        const int64_t now = ServerNowMs();
        if (now < 0)
            return EC_SERVICE_NOT_AVAILABLE;
        const HttpAsioClient::SioReplyS reply = HttpAsioClient::OpenUrlSync(
            BnbHistoryUrl(base, address, asset, uint64_t(now)), "", "", kTimeoutSecs);
        if (reply.verifyError != 0)
            return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
        const uint16_t status = ReadBnbHistory(BodyText(reply.body), *records);
        if (status != EC_NO_ERROR)
            return status;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceBnb::TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceBnb::SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly)
{
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    if (testOnly) {
        CopyBroadcastReply(buffer, length, "Binance doesn't support testing.");
        return EC_SERVICE_NOT_AVAILABLE;
    }
    const std::string body = HexEncode(std::vector<uint8_t>(buffer, buffer + length), false);
    const std::string base = Setting(SI_explorerUrl, type);
    if (base.empty())
        return EC_BAD_CURRENCY;
    const HttpAsioClient::SioReplyS reply
        = HttpAsioClient::OpenUrlSync(base + "/broadcast?sync=true", body, "application/json", kTimeoutSecs);
    if (reply.verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    std::string hash;
    if (!ReadBnbBroadcast(reply.status, BodyText(reply.body), hash)) {
        // The caller shows or logs what the service said.
        CopyBroadcastReply(buffer, length, BodyText(reply.body));
        return EC_WRONG_CHECKSUM;
    }
    CopyBroadcastReply(buffer, length, hash);
    return EC_NO_ERROR;
}

uint16_t WebServiceBnb::SequenceReply(
    walletTypeE type, const std::string& address, std::vector<char>& body, int32_t& status)
{
    const std::string base = Setting(SI_explorerUrl, type);
    if (base.empty())
        return EC_BAD_CURRENCY;
    HttpAsioClient::SioReplyS reply = HttpAsioClient::OpenUrlSync(
        base + "/account/" + UrlPart(address) + "/sequence", "", "", kTimeoutSecs);
    if (reply.verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    body = std::move(reply.body);
    status = reply.status;
    return EC_NO_ERROR;
}

uint16_t WebServiceBnb::OutboundTransactionsCount(
    walletTypeE type, const std::string& address, uint64_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<char> body;
    int32_t status = 0;
    const uint16_t result = SequenceReply(type, address, body, status);
    return result == EC_NO_ERROR ? ReadBnbSequence(BodyText(body), *count) : result;
}

uint16_t WebServiceBnb::AddressExists(walletTypeE type, const std::string& address, bool* exists)
{
    if (!exists)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<char> body;
    int32_t status = 0;
    const uint16_t result = SequenceReply(type, address, body, status);
    if (result != EC_NO_ERROR)
        return result;
    if (status == 404 || body.empty()) {
        *exists = false;
        return EC_NO_ERROR;
    }
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc))
        return EC_WRONG_CHECKSUM;
    *exists = JsonMember(doc, "sequence") != nullptr;
    return EC_NO_ERROR;
}

uint16_t WebServiceBnb::TransactionStatus(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count)
{
    if (ids.empty() || !statuses)
        return EC_WRONG_PARAMETER_VALUE;
    if (count < ids.size())
        return EC_WRONG_LENGTH;
    const std::string base = Setting(SI_explorerUrl, type);
    if (base.empty())
        return EC_BAD_CURRENCY;
    std::fill(statuses, statuses + count, uint8_t(TXS_nonExistant));
    for (std::size_t position = 0; position < ids.size(); ++position) {
        const HttpAsioClient::SioReplyS reply = HttpAsioClient::OpenUrlSync(
            base + "/tx/" + UrlPart(ids[position]) + "?format=json", "", "", kTimeoutSecs);
        if (reply.verifyError != 0)
            return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
        // An id the service does not know keeps 0; the ids after it are still asked.
        if (reply.status == 404)
            continue;
        statuses[position] = ReadBnbTransactionStatus(BodyText(reply.body));
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceBnb::TokenSearch(const std::string& walletTypeText, const tokenSearchFilterS& filter,
    std::vector<tokenSearchResultS>* tokens)
{
    walletTypeE type = WT_bnb;
    if (!ParseAssetId(walletTypeText, &type, nullptr, nullptr))
        return EC_BAD_CURRENCY;
    if (!tokens)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string base = Setting(SI_explorerUrl, type);
    if (base.empty())
        return EC_BAD_CURRENCY;
    std::vector<std::string> symbols;
    for (const std::string& address : SplitString(filter.address ? filter.address : "", ',', false)) {
        if (address.empty())
            continue;
        const HttpAsioClient::SioReplyS reply
            = HttpAsioClient::OpenUrlSync(base + "/account/" + UrlPart(address), "", "", kTimeoutSecs);
        if (reply.verifyError != 0)
            return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
        if (reply.status == 404)
            continue;
        const uint16_t status = ReadBnbAccountSymbols(BodyText(reply.body), symbols);
        if (status != EC_NO_ERROR)
            return status;
    }
    tokens->clear();
    for (const std::string& symbol : symbols) {
        tokenSearchResultS token;
        token.contractAddress = symbol;
        tokens->push_back(std::move(token));
    }
    return EC_NO_ERROR;
}

} // namespace tamber
