/*
 * Asks a Blockbook server about addresses and transactions with HTTP requests and hands the reply
 * bodies to the free ReadBlockbook functions, which do the parsing. UnspentTransactions,
 * Transactions and TransactionDetails first call Endpoint for the base URL and a function that
 * names an address's type; Balance and SendTransaction need just the URL. Balance goes out through
 * RequestBalances with a callback, while the other requests block until the reply is there. The
 * rules object is shared by all calls, so each use of it takes rulesLock_.
 */
#include "web/WebServiceGroestl.h"

#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "currency/CurrencyGroestlCoin.h"
#include "web/ExplorerBalanceRequests.h"
#include "web/ExplorerReplyText.h"
#include "web/HttpAsioClient.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

namespace tamber {

namespace {

constexpr int kTimeoutSecs = 15;

// The addresses of every text, each text cut at ",".
std::vector<std::string> SplitAddresses(const std::vector<std::string>& texts)
{
    // Order is kept and duplicates are not removed: {"a,b", "a"} gives a, b, a. A repeated address
    // is therefore requested again and its rows are appended again.
    std::vector<std::string> addresses;
    for (const std::string& text : texts)
        for (std::string& piece : SplitString(text, ',', false))
            addresses.push_back(std::move(piece));
    return addresses;
}

} // namespace

WebServiceGroestl::WebServiceGroestl(LogFunction log, RegisterRequestFunction registerRequest,
    UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : WebService(WS_groestlApi, "GroestlCoin", std::move(log), std::move(registerRequest),
        std::move(unregisterRequest), core, explorerSettings, nodeSettings)
{
    // The map is filled here and not changed afterwards, which is why Endpoint may search it
    // without rulesLock_. The lock guards the use of the rules object, not the map.
    rules_[WT_groestlCoin] = std::make_unique<CurrencyGroestlCoin>();
}

// Defined here because the header only declares Currency, and destroying the unique_ptr members of
// rules_ needs the complete type.
WebServiceGroestl::~WebServiceGroestl() = default;

// The returned function holds this client and a plain pointer into rules_, so it must not outlive
// the client; the callers here use it only within their own call. On false, base may already have
// been overwritten, but addressType is untouched.
bool WebServiceGroestl::Endpoint(walletTypeE type, std::string& base, AddressTypeFunction& addressType)
{
    base = Setting(SI_explorerUrl, type);
    auto it = rules_.find(type);
    if (base.empty() || it == rules_.end())
        return false;
    Currency* rules = it->second.get();
    addressType = [this, rules](const std::string& address) {
        // Taken anew for each address and released on return, so the lock is not held while a
        // request is on the network.
        std::lock_guard<std::mutex> lock(rulesLock_);
        return rules->AddressType(address.c_str());
    };
    return true;
}

// Texts are passed on as they are, without the cut at "," that the unspent and history methods
// make. The URL builder refers to the local base, so it may run only before this method returns;
// the reply reader captures nothing and has no such limit.
uint16_t WebServiceGroestl::Balance(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string&, BalanceReplyFunction reply)
{
    const std::string base = Setting(SI_explorerUrl, type);
    if (base.empty())
        return EC_BAD_CURRENCY;
    return RequestBalances(
        addresses,
        [&base](const std::string& address) {
            return base + "/v2/address/" + UrlPart(address) + "?details=basic";
        },
        [](const AsioReplyS& reply) -> std::optional<balanceReply> {
            // A status of 300 or above is refused before the body is looked at, so a 404 with a
            // well-formed JSON body still yields no balance.
            if (reply.verifyError != 0 || reply.statusCode >= 300)
                return std::nullopt;
            return ReadBlockbookBalance(BodyText(reply.body));
        },
        std::move(reply), RefusedBalanceRequest::CountAsAnswered);
}

// Outputs are appended to whatever the vector already holds. The first failing address ends the
// call, and the outputs of the addresses before it stay in the vector.
uint16_t WebServiceGroestl::UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo)
{
    WriteSourceInfo(type, sourceInfo);
    if (!outputs)
        return EC_WRONG_PARAMETER_VALUE;
    std::string base;
    AddressTypeFunction addressType;
    if (!Endpoint(type, base, addressType))
        return EC_BAD_CURRENCY;
    for (const std::string& address : SplitAddresses(addresses)) {
        const HttpAsioClient::SioReplyS reply = HttpAsioClient::OpenUrlSync(
            base + "/v2/utxo/" + UrlPart(address) + (withUnconfirmed ? "" : "?confirmed=true"), "", "",
            kTimeoutSecs);
        if (reply.verifyError != 0)
            return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
        // The HTTP status is not consulted: the shape of the body decides, so an error object in
        // place of the array becomes EC_WRONG_CHECKSUM. The address type is worked out once per
        // reply and stamped on each of its outputs.
        const uint16_t status
            = ReadBlockbookUnspent(BodyText(reply.body), address, addressType(address), *outputs);
        if (status != EC_NO_ERROR)
            return status;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceGroestl::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char*, std::string* sourceInfo)
{
    if (sourceInfo)
        *sourceInfo = Setting(SI_explorerSite, type);
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;
    std::string base;
    AddressTypeFunction addressType;
    if (!Endpoint(type, base, addressType))
        return EC_BAD_CURRENCY;
    for (const std::string& address : SplitAddresses(addresses)) {
        // Starts at zero for each address so that one address's page count cannot steer the next
        // one's loop.
        uint64_t totalPages = 0;
        // Each page once, up to the page limit, however many pages the service announces.
        for (uint64_t page = 1; page <= kBlockbookMaxPages; ++page) {
            const HttpAsioClient::SioReplyS reply
                = HttpAsioClient::OpenUrlSync(BlockbookHistoryUrl(base, address, page), "", "", kTimeoutSecs);
            if (reply.verifyError != 0)
                return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
            bool hasHistory = false;
            const uint16_t status = ReadBlockbookHistoryPage(
                BodyText(reply.body), addressType, *records, totalPages, hasHistory);
            if (status != EC_NO_ERROR)
                return status;
            // The count comes from the page just read. With 3 announced pages the loop stops after
            // page 3, with 0 after page 1, and with 250 the loop limit ends it after page 100.
            if (!hasHistory || page >= totalPages)
                break;
        }
    }
    return EC_NO_ERROR;
}

// The record is written only when the whole reply was readable; after any other status it holds
// what the caller put there. TransactionStatus relies on this method for each id.
uint16_t WebServiceGroestl::TransactionDetails(
    walletTypeE type, const std::string& id, transactionDataS* record, char* sourceInfo)
{
    if (!record)
        return EC_WRONG_PARAMETER_VALUE;
    WriteSourceInfo(type, sourceInfo);
    std::string base;
    AddressTypeFunction addressType;
    if (!Endpoint(type, base, addressType))
        return EC_BAD_CURRENCY;
    const HttpAsioClient::SioReplyS reply
        = HttpAsioClient::OpenUrlSync(base + "/v2/tx/" + UrlPart(id), "", "", kTimeoutSecs);
    if (reply.verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    return ReadBlockbookDetails(BodyText(reply.body), *record, addressType);
}

// Writes one status per id, up to the smaller of the two sizes: 3 ids with count 2 fill two
// entries, 2 ids with count 3 leave the third untouched. Each id costs one blocking request. Any
// failing status of TransactionDetails is stored as TXS_nonExistant, and the loop goes on. The
// confirmations decide the rest, because the reader sets record.status to the same value for every
// transaction.
uint16_t WebServiceGroestl::TransactionStatus(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count)
{
    if (!statuses)
        return EC_NO_ERROR;
    for (std::size_t i = 0; i < ids.size() && i < count; ++i) {
        transactionDataS record;
        const uint16_t status = TransactionDetails(type, ids[i], &record, nullptr);
        if (status != EC_NO_ERROR)
            statuses[i] = TXS_nonExistant;
        else
            statuses[i] = record.confirmations != 0 ? TXS_inBlockchain : TXS_inMempool;
    }
    return EC_NO_ERROR;
}

// The buffer serves both ways: it brings the raw transaction in and takes the reply text out, with
// length as its size in both roles. A test request is answered before any other check and sends
// nothing.
uint16_t WebServiceGroestl::SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly)
{
    if (testOnly) {
        CopyBroadcastReply(buffer, length, "Groestlcoin doesn't support testing.");
        return EC_SERVICE_NOT_AVAILABLE;
    }
    const std::string base = Setting(SI_explorerUrl, type);
    if (length == 0 || base.empty())
        return EC_BAD_CURRENCY;
    if (!buffer)
        return EC_WRONG_PARAMETER_VALUE;
    // The bytes are copied into the request text before anything is written back to the buffer.
    // Hex digits need no escaping in a form body.
    const std::string body = "rawtx=" + HexEncode(std::vector<uint8_t>(buffer, buffer + length), false);
    const HttpAsioClient::SioReplyS reply = HttpAsioClient::OpenUrlSync(
        base + "/tx/send", body, "application/x-www-form-urlencoded", kTimeoutSecs);
    if (reply.verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    std::string txid;
    const uint16_t status = ReadBlockbookSend(BodyText(reply.body), txid);
    // On a failed broadcast the buffer still holds the raw transaction, so the caller can send it
    // again.
    if (status == EC_NO_ERROR)
        CopyBroadcastReply(buffer, length, txid);
    return status;
}

} // namespace tamber
