#include "web/WebServiceRipple.h"

#include "web/JsonRpcPost.h"
#include "web/ReceivedPayments.h"
#include "web/ReplyJson.h"
#include "web/RippleRpc.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <cstring>
#include <memory>

namespace tamber {

namespace {

const char kNoTestingText[] = "Ripple daemon doesn't support testing.";

} // namespace

WebServiceRipple::WebServiceRipple(LogFunction log, RegisterRequestFunction registerRequest,
    UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : WebService(WS_rippleApi, "Ripple", std::move(log), std::move(registerRequest),
        std::move(unregisterRequest), core, explorerSettings, nodeSettings)
{
}

WebServiceRipple::~WebServiceRipple() = default;

std::string WebServiceRipple::EndpointUrl(walletTypeE type) const
{
    return Setting(SI_nodeUrl, type, true);
}

uint16_t WebServiceRipple::Balance(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string&, BalanceReplyFunction reply)
{
    return PostBalanceRequests(
        EndpointUrl(type), addresses, std::move(reply),
        [](const std::string& address) { return ripple::AccountInfoBody(address, false); },
        [](const AsioReplyS& answer) -> std::optional<balanceReply> {
            const std::optional<uint64_t> drops
                = ripple::ReadBalanceReply(answer.verifyError, answer.statusCode, BodyText(answer.body));
            if (!drops)
                return std::nullopt;
            balanceReply balance;
            balance.simple.balance = *drops;
            balance.simple.available = *drops;
            return balance;
        });
}

uint16_t WebServiceRipple::UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<unspentOutputS>* outputs, bool, char* sourceInfo)
{
    return UnspentFromReceivedPayments(*this, type, addresses, outputs, sourceInfo);
}

uint16_t WebServiceRipple::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char*, std::string* nextCursor)
{
    if (nextCursor)
        *nextCursor = Setting(SI_nodeSite, type, true);
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    for (const std::string& address : addresses) {
        const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, ripple::AccountTxBody(address));
        if (uint16_t status = ripple::ReadAccountTxReply(reply.verifyError, BodyText(reply.body), *records);
            status != EC_NO_ERROR)
            return status;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceRipple::TransactionDetails(
    walletTypeE type, const std::string& id, transactionDataS* record, char*)
{
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (id.empty() || !record)
        return EC_WRONG_PARAMETER_VALUE;
    const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, ripple::TxBody(id));
    return ripple::ReadTxReply(reply.verifyError, BodyText(reply.body), *record);
}

uint16_t WebServiceRipple::SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly)
{
    if (testOnly) {
        CopyBroadcastReply(buffer, length, kNoTestingText);
        return EC_SERVICE_NOT_AVAILABLE;
    }
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, ripple::SubmitBody(buffer, length));
    std::string text;
    const uint16_t status = ripple::ReadSubmitReply(reply.verifyError, BodyText(reply.body), text);
    if (status == EC_NO_ERROR || status == EC_WRONG_DATA)
        CopyBroadcastReply(buffer, length, text);
    return status;
}

uint16_t WebServiceRipple::OutboundTransactionsCount(
    walletTypeE type, const std::string& address, uint64_t* count)
{
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, ripple::AccountInfoBody(address, true));
    return ripple::ReadSequenceReply(reply.verifyError, BodyText(reply.body), *count);
}

uint16_t WebServiceRipple::TransactionStatus(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count)
{
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (ids.empty() || !statuses)
        return EC_WRONG_PARAMETER_VALUE;
    std::memset(statuses, TXS_nonExistant, count);
    for (const std::string& id : ids) {
        const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, ripple::TxBody(id));
        uint8_t status = TXS_nonExistant;
        if (uint16_t word = ripple::ReadTxStatusReply(reply.verifyError, BodyText(reply.body), status);
            word != EC_NO_ERROR)
            return word;
        // The answer belongs to the first position that asks for this hash.
        for (uint32_t i = 0; i < ids.size() && i < count; ++i) {
            if (ids[i] == id) {
                statuses[i] = status;
                break;
            }
        }
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceRipple::AddressExists(walletTypeE type, const std::string& address, bool* exists)
{
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!exists)
        return EC_WRONG_PARAMETER_VALUE;
    const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, ripple::AccountInfoBody(address, false));
    return ripple::ReadAccountExistsReply(reply.verifyError, BodyText(reply.body), *exists);
}

uint16_t WebServiceRipple::CheckEndpoint()
{
    const std::string url = EndpointUrl(WT_ripple);
    if (url.empty())
        return EC_BAD_CURRENCY;
    const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, ripple::LedgerCurrentBody());
    return ripple::ReadLedgerCurrentReply(reply.verifyError, BodyText(reply.body));
}

} // namespace tamber
