/*
 * Answers wallet requests about SOL and SPL tokens by posting JSON-RPC bodies to a node and
 * turning the replies into status words and records. The solana:: helpers build the bodies and
 * read the replies, so the methods here pick the endpoint, check arguments and order the steps.
 * Balance and CurrencyInfo answer later through a reply function, while the status, history and
 * send calls wait for the node. History takes two stages, signatures and then transactions, and a
 * mutex-guarded least-recently-used cache spares the second stage what is already known.
 */
#include "web/WebServiceSolScan.h"

#include "codec/AssetIds.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "web/JsonRpcPost.h"
#include "web/ReceivedPayments.h"
#include "web/ReplyJson.h"
#include "web/SolanaRpc.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <cstring>
#include <memory>
#include <set>

namespace tamber {

namespace {

constexpr int32_t kNotFoundStatus = 404;
constexpr uint32_t kTokenKindBits = 0x1E000000;
constexpr uint32_t kSplNftKind = CCT_SplNft & kTokenKindBits;
const char kNoTestingText[] = "Solana node doesn't support testing.";

} // namespace

WebServiceSolScan::WebServiceSolScan(LogFunction log, RegisterRequestFunction registerRequest,
    UnregisterRequestFunction unregisterRequest, Providers* core,
    const WebServiceSettingsMap& explorerSettings, const WebServiceSettingsMap& nodeSettings)
    : WebService(WS_SolScan, "SolScan", std::move(log), std::move(registerRequest),
        std::move(unregisterRequest), core, explorerSettings, nodeSettings)
{
}

WebServiceSolScan::~WebServiceSolScan() = default;

std::string WebServiceSolScan::EndpointUrl(walletTypeE type) const
{
    return Setting(SI_nodeUrl, type, true);
}

// Fills record and marks the entry as most recently used; on a miss record is left untouched. It
// takes cacheLock_ itself, and std::mutex is not recursive, so it must not be called with the lock
// held.
bool WebServiceSolScan::CachedRecord(const CacheKey& key, transactionDataS& record)
{
    std::lock_guard<std::mutex> lock(cacheLock_);
    auto found = signatureCache_.find(key);
    if (found == signatureCache_.end())
        return false;
    // splice moves the list node without copying it, so the iterators stored in signatureCache_
    // stay valid and the map needs no update.
    cacheOrder_.splice(cacheOrder_.begin(), cacheOrder_, found->second);
    record = found->second->record;
    return true;
}

// The contract is part of the key because the same transaction is read differently for SOL than
// for a token mint.
void WebServiceSolScan::CacheRecord(const std::string& contract, const transactionDataS& record)
{
    std::lock_guard<std::mutex> lock(cacheLock_);
    CacheKey key(record.hash, contract);
    auto found = signatureCache_.find(key);
    // The lock is free between a miss in CachedRecord and this call, so another thread may have
    // stored the key meanwhile. Replacing the record avoids a second list node that the map would
    // not know.
    if (found != signatureCache_.end()) {
        found->second->record = record;
        cacheOrder_.splice(cacheOrder_.begin(), cacheOrder_, found->second);
        return;
    }
    cacheOrder_.push_front(CacheEntry{ key, record });
    signatureCache_.emplace(std::move(key), cacheOrder_.begin());
    // The map entry goes first, because its key is read from the list node that pop_back destroys.
    // The new entry sits at the front, so at 4097 entries the one unused for longest is dropped.
    while (cacheOrder_.size() > kSignatureCacheLimit) {
        signatureCache_.erase(cacheOrder_.back().key);
        cacheOrder_.pop_back();
    }
}

uint16_t WebServiceSolScan::Balance(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string& tokenContract, BalanceReplyFunction reply)
{
    const bool tokenAccounts = !tokenContract.empty();
    return PostBalanceRequests(
        EndpointUrl(type), addresses, std::move(reply),
        [tokenAccounts](const std::string& address) { return solana::BalanceBody(address, tokenAccounts); },
        [](const AsioReplyS& answer) -> std::optional<balanceReply> {
            const std::optional<uint64_t> amount
                = solana::ReadBalanceReply(answer.verifyError, answer.statusCode, BodyText(answer.body));
            if (!amount)
                return std::nullopt;
            balanceReply balance;
            balance.simple.balance = *amount; // the available balance stays 0
            return balance;
        });
}

uint16_t WebServiceSolScan::UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<unspentOutputS>* outputs, bool, char* sourceInfo)
{
    return UnspentFromReceivedPayments(*this, type, addresses, outputs, sourceInfo);
}

uint16_t WebServiceSolScan::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor)
{
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;
    if (nextCursor)
        *nextCursor = Setting(SI_nodeSite, type, true);
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    const std::string contract = cursor ? cursor : "";

    std::vector<std::string> requests;
    for (const std::string& address : addresses) {
        if (!address.empty())
            requests.push_back(solana::SignaturesBody(address));
    }
    // From here on the caller's old records are gone, even if a later request fails; the error
    // returns above leave them as they were.
    records->clear();
    if (requests.empty())
        return EC_NO_ERROR;

    // Stage 1: the newest signatures of every address in one batch.
    const HttpAsioClient::SioReplyS lists = PostJsonRpc(url, solana::Batch(requests));
    std::vector<std::string> signatures;
    if (uint16_t status = solana::ReadSignaturesBatch(lists.verifyError, BodyText(lists.body), signatures);
        status != EC_NO_ERROR)
        return status;
    // A transfer between two of the asked addresses can appear in both signature lists. The set
    // lets it through once, so it is neither requested nor reported twice.
    std::set<std::string> met;
    requests.clear();
    for (const std::string& signature : signatures) {
        if (!met.insert(signature).second)
            continue;
        transactionDataS record;
        // Cached records are added at once and fetched ones follow in stage 2, so the result is
        // not in signature order: for signatures A, B, C with only B cached, B is listed first.
        if (CachedRecord(CacheKey(signature, contract), record))
            records->push_back(std::move(record));
        else
            requests.push_back(solana::TransactionBody(signature));
    }
    if (requests.empty())
        return EC_NO_ERROR;

    // Stage 2: the transactions not seen before, in one batch.
    const HttpAsioClient::SioReplyS transactions = PostJsonRpc(url, solana::Batch(requests));
    std::vector<transactionDataS> fetched;
    const uint16_t status = solana::ReadTransactionBatch(
        transactions.verifyError, BodyText(transactions.body), contract, fetched);
    // The status is returned only after this loop, so transactions that could be read are cached
    // and delivered even when the batch reports an error.
    for (transactionDataS& record : fetched) {
        CacheRecord(contract, record);
        records->push_back(std::move(record));
    }
    return status;
}

uint16_t WebServiceSolScan::TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t WebServiceSolScan::SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly)
{
    if (testOnly) {
        CopyBroadcastReply(buffer, length, kNoTestingText);
        return EC_SERVICE_NOT_AVAILABLE;
    }
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    // The buffer is both input and output, so the transaction must be encoded before any reply
    // text is copied over it.
    const std::string body = solana::SendBody(buffer, length);
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, body);
    if (reply.verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    std::string signature;
    // EC_WRONG_LENGTH comes after the node has accepted the transaction: it reports that the
    // signature could not be copied to the buffer, not that the send failed.
    if (solana::ReadSendReply(reply.verifyError, BodyText(reply.body), signature) == EC_NO_ERROR)
        return CopyBroadcastReply(buffer, length, signature) ? EC_NO_ERROR : EC_WRONG_LENGTH;
    CopyBroadcastReply(buffer, length, BodyText(reply.body));
    return EC_WRONG_CHECKSUM;
}

uint16_t WebServiceSolScan::TransactionStatus(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count)
{
    if (ids.empty() || !statuses || count == 0)
        return EC_WRONG_PARAMETER_VALUE;
    // Sets the default for each slot first. An id that is empty or gets no answer keeps
    // TXS_nonExistant, and so do all slots when a later step fails.
    std::memset(statuses, TXS_nonExistant, count);
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    // The node answers the non-empty signatures, in the order they were sent.
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!ids[i].empty())
            positions.push_back(i);
    }
    if (positions.empty())
        return EC_NO_ERROR;
    const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, solana::SignatureStatusesBody(ids));
    std::vector<std::optional<uint8_t>> answers;
    if (uint16_t status = solana::ReadSignatureStatuses(reply.verifyError, BodyText(reply.body), answers);
        status != EC_NO_ERROR)
        return status;
    // Maps each answer back to its id. With ids "A", "", "B" positions holds 0 and 2, so the
    // second answer goes to statuses[2]. The bounds cover a reply with too many answers and a
    // statuses array shorter than ids.
    for (std::size_t k = 0; k < answers.size() && k < positions.size(); ++k) {
        if (answers[k] && positions[k] < count)
            statuses[positions[k]] = *answers[k];
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceSolScan::AddressExists(walletTypeE type, const std::string& address, bool* exists)
{
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!exists || address.empty())
        return EC_WRONG_PARAMETER_VALUE;
    const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, solana::AccountInfoBody(address));
    return solana::ReadAccountExists(reply.verifyError, BodyText(reply.body), *exists);
}

uint16_t WebServiceSolScan::TokenSearch(const std::string& walletTypeText, const tokenSearchFilterS& filter,
    std::vector<tokenSearchResultS>* tokens)
{
    walletTypeE type = WT_solana;
    if (!ParseAssetId(walletTypeText, &type, nullptr, nullptr))
        return EC_BAD_CURRENCY;
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!tokens)
        return EC_WRONG_PARAMETER_VALUE;
    const std::vector<std::string> owners
        = filter.address ? SplitString(filter.address, ',', false) : std::vector<std::string>{};
    const bool nftSearch = (uint32_t(type) & kTokenKindBits) == kSplNftKind;
    // One set serves all owners, so AppendTokens is told what earlier owners already listed.
    // Results are added to tokens, which is not cleared here.
    std::set<std::string> listed;
    for (const std::string& owner : owners) {
        const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, solana::TokenAccountsBody(owner));
        if (reply.verifyError != 0)
            return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
        if (reply.status == kNotFoundStatus)
            continue;
        std::vector<solana::tokenAccountS> accounts;
        if (uint16_t status = solana::ReadTokenAccounts(reply.verifyError, BodyText(reply.body), accounts);
            status != EC_NO_ERROR)
            return status;
        solana::AppendTokens(accounts, nftSearch, listed, *tokens);
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceSolScan::FeeForMessage(
    walletTypeE type, const std::vector<uint8_t>& message, uint64_t* fee)
{
    const std::string url = EndpointUrl(type);
    if (url.empty())
        return EC_BAD_CURRENCY;
    if (!fee)
        return EC_WRONG_PARAMETER_VALUE;
    const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, solana::FeeForMessageBody(message));
    return solana::ReadFeeForMessage(reply.verifyError, BodyText(reply.body), *fee);
}

uint16_t WebServiceSolScan::CurrencyInfo(
    const std::vector<walletTypeE>& types, CurrencyInfoReplyFunction reply)
{
    if (types.empty())
        return EC_WRONG_DATA;
    // The callbacks share the collector, which expects one completion per type. Each type must be
    // accounted for once: with three types and one lacking an endpoint, one completion comes from
    // Done below and two from the posted requests.
    auto collector
        = std::make_shared<PendingReplies<walletTypeE, currencyExtraInfoS>>(types.size(), std::move(reply));
    for (walletTypeE type : types) {
        // Types with the same parent each send a request but write the same map key, so the reply
        // may hold fewer entries than types were given.
        const walletTypeE network = parentType(type);
        const std::string url = EndpointUrl(network);
        if (url.empty()) {
            collector->Done();
            continue;
        }
        PostCollected(collector, url, solana::LatestBlockhashBody(),
            [network](const AsioReplyS& answer, std::unordered_map<walletTypeE, currencyExtraInfoS>& map) {
                if (const auto hash
                    = solana::ReadLatestBlockhash(answer.verifyError, BodyText(answer.body))) {
                    currencyExtraInfoS info;
                    std::memcpy(info.headBlockId, hash->data(), hash->size());
                    map[network] = info;
                }
            });
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceSolScan::CheckEndpoint()
{
    const std::string url = EndpointUrl(WT_solana);
    if (url.empty())
        return EC_BAD_CURRENCY;
    const HttpAsioClient::SioReplyS reply = PostJsonRpc(url, solana::VersionBody());
    return solana::ReadVersion(reply.verifyError, BodyText(reply.body));
}

} // namespace tamber
