// The EVM client's broadcast, nonce, transaction status, fee levels and provider check.

#include "web/WebServiceEtherScan.h"

#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "web/EtherScanShared.h"
#include "web/EvmReplyCheck.h"
#include "web/EvmRequestText.h"
#include "web/HttpAsioClientMulti.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

#include <cstring>
#include <memory>

namespace tamber {

using namespace etherscan;

namespace {

// The status word of a node's error message that names a known rejection, or 0.
uint16_t KnownBroadcastError(const rapidjson::Document& doc)
{
    // Works on the node's wording, because the message is what tells the rejections apart. Any
    // missing part, from the error object to its text, gives 0, and ReadBroadcastReply then falls
    // back to the raw body.
    const rapidjson::Value* error = JsonMember(doc, "error");
    if (!error || !error->IsObject())
        return 0;
    auto message = StringMember(*error, "message");
    if (!message)
        return 0;
    // The comparison is exact: "nonce too low" is recognised, the same words with details appended
    // are not. This group means that the transaction, or another one with its nonce, is there
    // already.
    for (const char* known : { "txn-mempool-conflict", "nonce too low", "already known" })
        if (*message == known)
            return EC_FILE_ALREADY_EXISTS;
    // These messages reject the transaction for its fee: the gas price or the gas limit is too
    // low.
    for (const char* known : { "replacement transaction underpriced", "transaction underpriced",
             "intrinsic gas too low", "INTERNAL_ERROR: IntrinsicGas" })
        if (*message == known)
            return EC_CANDIDATE_S2_INVALID;
    return 0;
}

// Reads a count from the string "result" of a reply; 0x6602 when it holds no number.
uint16_t ReadCountResultImpl(const rapidjson::Document& doc, uint64_t* count)
{
    // count is written on success only. A result of "0x1a" stores 26.
    auto result = StringMember(doc, "result");
    if (!result)
        return EC_WRONG_CHECKSUM;
    auto value = ReadQuantity64(*result);
    if (!value)
        return EC_WRONG_CHECKSUM;
    *count = *value;
    return EC_NO_ERROR;
}

// Neither request takes parameters, so the bodies are fixed texts. Each is sent on its own, not in
// a batch, and the id of the answer is not looked at.
constexpr const char* kGasPriceRequest
    = R"({"method":"eth_gasPrice", "params":[] , "id":1, "jsonrpc":"2.0"})";
constexpr const char* kChainIdRequest = R"({"method":"eth_chainId", "params":[] , "id":1, "jsonrpc":"2.0"})";

} // namespace

// The buffer serves both ways: it brings the signed transaction in and may carry the server's
// message out, cut to the same length. A caller that wants to send again must keep its own copy of
// the transaction.
uint16_t WebServiceEtherScan::SendTransaction(
    walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly)
{
    if (!buffer || length == 0)
        return EC_WRONG_PARAMETER_VALUE;
    if (testOnly) {
        // Neither the nodes nor the explorers check a transaction without sending it on.
        CopyBroadcastReply(buffer, length, "EVM node doesn't support testing.");
        return EC_SERVICE_NOT_AVAILABLE;
    }
    // The bytes are turned into text before anything can write a message over them.
    std::string hex = HexEncode(std::vector<uint8_t>(buffer, buffer + length), false);
    rapidjson::Document doc;
    std::vector<char> raw;
    uint16_t status;
    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty()) {
        // The node takes the transaction as a quoted parameter, the explorer as part of the URL.
        // Hex digits need no percent-encoding there.
        std::string body = RpcRequest("eth_sendRawTransaction", "[\"0x" + hex + "\"]", "1");
        status = fetchUrlSync(nodeUrl, body, kJsonContent, doc, &raw);
    } else {
        std::string explorerUrl = Setting(SI_explorerUrl, type);
        if (explorerUrl.empty())
            return EC_BAD_CURRENCY;
        status = fetchUrlSync(
            explorerUrl + ChainQuery(type) + "&module=proxy&action=eth_sendRawTransaction&hex=0x" + hex, "",
            "", doc, &raw);
    }
    // A failed fetch is passed on as well, since its body may hold the reason for the rejection.
    return ReadBroadcastReply(status, doc, raw, buffer, length);
}

// Turns the answer to a broadcast into a status. EC_NO_ERROR is returned in one case: the fetch
// succeeded and the reply is an object with a plausible transaction hash. The known rejections
// come next, and what remains is handed to the caller as raw text.
uint16_t WebServiceEtherScan::ReadBroadcastReply(uint16_t status, const rapidjson::Document& doc,
    const std::vector<char>& raw, uint8_t* buffer, uint32_t length)
{
    // The body of a server that failed its certificate check is not read, not even as a message;
    // a server that did not answer has none.
    if (status == EC_SECURED_TRANSMISSION_NOT_SUPPORTED
        || (status == EC_SERVICE_NOT_AVAILABLE && raw.empty()))
        return status;
    if (status == EC_NO_ERROR && doc.IsObject()) {
        auto result = StringMember(doc, "result");
        // Tests the length, not the content: a hash of "0x" and 64 digits has 66 characters and
        // passes, a bare "0x" does not.
        return result && result->size() >= 40 ? uint16_t(EC_NO_ERROR)
                                              : uint16_t(EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    }
    // Anything else, a batch-shaped reply included, is no confirmation that the node took it.
    if (status != EC_NO_ERROR && doc.IsObject())
        if (uint16_t known = KnownBroadcastError(doc))
            return known;
    // Reached when no known message matched, so the server's own words are the best explanation
    // left. The known rejections return earlier and leave the buffer as it was.
    if (!raw.empty())
        CopyBroadcastReply(buffer, length, std::string_view(raw.data(), raw.size()));
    // Also the result of a successful fetch whose body is no object; returning status here would
    // report that as a sent transaction.
    return EC_WRONG_CHECKSUM;
}

// Gives the number of transactions the address has sent, which is the nonce of its next one. The
// count is taken at "latest", so transactions still waiting in the mempool are not included. On
// failure *count keeps its value.
uint16_t WebServiceEtherScan::OutboundTransactionsCount(
    walletTypeE type, const std::string& address, uint64_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty())
        return nonceRpc(nodeUrl, address, count);
    std::string explorerUrl = Setting(SI_explorerUrl, type);
    if (explorerUrl.empty())
        return EC_BAD_CURRENCY;
    rapidjson::Document doc;
    uint16_t status = fetchUrlSync(explorerUrl + ChainQuery(type)
            + "&module=proxy&action=eth_getTransactionCount&address=0x" + PercentEncode(address)
            + "&tag=latest",
        "", "", doc, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    return ReadCountResultImpl(doc, count);
}

uint16_t WebServiceEtherScan::nonceRpc(
    const std::string& nodeUrl, const std::string& address, uint64_t* count) const
{
    std::string body = RpcRequest("eth_getTransactionCount",
        ConcatStrings({ "[", JsonQuoted(ConcatStrings({ "0x", WithoutHexPrefix(address) })), ",\"latest\"]" }),
        JsonQuoted(address));
    rapidjson::Document doc;
    uint16_t status = fetchUrlSync(nodeUrl, body, kJsonContent, doc, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    return ReadCountResultImpl(doc, count);
}

// Fills one status byte per hash, statuses[i] for ids[i]. The array must have room for count
// bytes. After an error return the bytes may be a mix of found and preset values.
uint16_t WebServiceEtherScan::TransactionStatus(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* statuses, uint32_t count)
{
    if (ids.empty() || !statuses)
        return EC_WRONG_PARAMETER_VALUE;
    // Hashes that get no answer, and places beyond the last hash, keep this value.
    std::memset(statuses, TXS_nonExistant, count);
    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty())
        return statusRpc(nodeUrl, ids, statuses, count);
    std::string explorerUrl = Setting(SI_explorerUrl, type);
    if (explorerUrl.empty())
        return EC_BAD_CURRENCY;
    for (const auto& hash : ids) {
        std::string head = explorerUrl + ChainQuery(type);
        rapidjson::Document doc;
        uint16_t status = fetchUrlSync(
            head + "&module=transaction&action=gettxreceiptstatus&txhash=0x" + PercentEncode(hash), "", "",
            doc, nullptr);
        if (status != EC_NO_ERROR)
            return status;
        const rapidjson::Value* result = JsonMember(doc, "result");
        auto receipt = result ? StringMember(*result, "status") : std::nullopt;
        // One hash without a receipt status ends the whole call; statuses already written stay.
        if (!receipt)
            return EC_RECORD_NOT_FOUND;
        uint8_t code;
        // The explorer leaves the status text empty when it has no receipt. "0" is a failed
        // transaction and other text a mined one, but "" needs the second request to tell a
        // waiting transaction from an unknown one.
        if (!receipt->empty()) {
            code = *receipt == "0" ? TXS_rejected : TXS_inBlockchain;
        } else {
            rapidjson::Document transaction;
            status = fetchUrlSync(
                head + "&module=proxy&action=eth_getTransactionByHash&txhash=0x" + PercentEncode(hash), "",
                "", transaction, nullptr);
            if (status != EC_NO_ERROR)
                return status;
            const rapidjson::Value* found = JsonMember(transaction, "result");
            if (found && found->IsObject()) {
                const rapidjson::Value* block = JsonMember(*found, "blockNumber");
                if (!block)
                    return EC_RECORD_NOT_FOUND;
                // A transaction that is known but has no block yet is still waiting.
                code = block->IsNull() ? TXS_inMempool : TXS_inBlockchain;
            } else {
                code = TXS_nonExistant;
            }
        }
        int32_t at = FindString(ids, hash, true);
        if (at >= 0 && uint32_t(at) < count)
            statuses[at] = code;
    }
    return EC_NO_ERROR;
}

// Asks two questions per hash in one batch, because neither answer is enough: the receipt tells
// whether a mined transaction succeeded, the transaction itself whether an unmined one is known at
// all.
uint16_t WebServiceEtherScan::statusRpc(const std::string& nodeUrl, const std::vector<std::string>& hashes,
    uint8_t* statuses, uint32_t count) const
{
    std::vector<std::string> requests;
    for (const auto& hash : hashes) {
        std::string bare = WithoutHexPrefix(hash);
        std::string params = ConcatStrings({ "[", JsonQuoted(ConcatStrings({ "0x", bare })), "]" });
        // The digit before the underscore tells ReadStatusBatch which question an answer belongs
        // to: hash 0xAB is sent with the ids "1_AB" and "2_AB".
        requests.push_back(RpcRequest("eth_getTransactionReceipt", params, JsonQuoted("1_" + bare)));
        requests.push_back(RpcRequest("eth_getTransactionByHash", params, JsonQuoted("2_" + bare)));
    }
    rapidjson::Document doc;
    uint16_t status = fetchUrlSync(nodeUrl, Batch(requests), kJsonContent, doc, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    return ReadStatusBatch(doc, hashes, statuses, count);
}

// Collects at most one status per hash from the batch and then writes them to the caller's places.
// A hash for which neither answer gives a status keeps the value TransactionStatus has preset.
uint16_t WebServiceEtherScan::ReadStatusBatch(
    const rapidjson::Document& doc, const std::vector<std::string>& hashes, uint8_t* statuses, uint32_t count)
{
    // A reply that is no batch says nothing about the hashes: no status is made up from it.
    if (!doc.IsArray())
        return EC_WRONG_CHECKSUM;
    std::vector<std::pair<std::string, uint8_t>> codes;
    for (const auto& element : doc.GetArray()) {
        auto id = StringMember(element, "id");
        const rapidjson::Value* result = JsonMember(element, "result");
        if (!id || !result)
            continue;
        // "1_AB" splits into "1" and "AB"; an id without an underscore was not made by statusRpc
        // and is skipped.
        std::vector<std::string> pieces = SplitString(*id, '_', false);
        if (pieces.size() < 2)
            continue;
        auto which = ReadLeadingDecimal(pieces[0]);
        std::optional<uint8_t> code;
        // A receipt exists once the transaction is in a block, and "0x0" in it means that
        // execution failed. Without a status text this answer decides nothing.
        if (which == 1u) {
            if (auto receipt = StringMember(*result, "status"))
                code = *receipt == "0x0" ? TXS_rejected : TXS_inBlockchain;
        } else if (which == 2u) {
            if (result->IsNull())
                code = TXS_nonExistant;
            else if (const rapidjson::Value* block = JsonMember(*result, "blockHash");
                     block && block->IsNull())
                code = TXS_inMempool;
        }
        if (!code)
            continue;
        // Should both answers give a code, the later one replaces the earlier, which keeps one
        // entry per hash.
        bool replaced = false;
        for (auto& known : codes)
            if (known.first == pieces[1]) {
                known.second = *code;
                replaced = true;
            }
        if (!replaced)
            codes.emplace_back(pieces[1], *code);
    }
    for (const auto& [hash, code] : codes) {
        int32_t at = FindString(hashes, hash, true);
        if (at < 0) {
            // The caller may have given the hash with "0x".
            at = FindString(hashes, "0x" + hash, true);
        }
        if (at >= 0 && uint32_t(at) < count)
            statuses[at] = code;
    }
    return EC_NO_ERROR;
}

// Asks the node of each chain for its gas price and delivers three fee levels per chain through
// reply. The map is keyed by the parent type, so the fees for a token are found under its chain
// and not under the type that was passed in.
uint16_t WebServiceEtherScan::MinMaxFees(const std::vector<walletTypeE>& types, FeesReplyFunction reply)
{
    if (types.empty())
        return EC_WRONG_DATA;
    struct Target {
        walletTypeE type;
        std::string nodeUrl;
    };
    std::vector<Target> targets;
    for (walletTypeE type : types) {
        walletTypeE chain = parentType(type);
        std::string nodeUrl = Setting(SI_nodeUrl, chain);
        // A type without a node has no fee levels here; it is left out of the reply.
        if (!nodeUrl.empty())
            targets.push_back({ chain, nodeUrl });
    }
    // With no request on its way nothing would ever call reply, so it is called here with an empty
    // map.
    if (targets.empty()) {
        reply(EC_NO_ERROR, {});
        return EC_NO_ERROR;
    }
    struct FeesState {
        std::unordered_map<walletTypeE, minMaxFeesS> fees;
        std::size_t pending = 0;
        FeesReplyFunction reply;
    };
    auto state = std::make_shared<FeesState>();
    // Set in full before the first request, as an early answer would otherwise reach 0 while
    // others are still to be sent.
    state->pending = targets.size();
    state->reply = std::move(reply);
    for (const auto& target : targets) {
        walletTypeE chain = target.type;
        HttpAsioClientBase::Handler handler = [state, chain](const AsioReplyS* answer) {
            rapidjson::Document doc;
            // A chain whose server failed the certificate check, or whose body is no JSON, is left
            // out of the map; the other chains are not affected.
            if (answer->verifyError == 0
                && ParseReplyJson(std::string_view(answer->body.data(), answer->body.size()), doc)) {
                // A price whose fourfold would not fit gives no fee levels, not wrapped ones.
                if (auto result = StringMember(doc, "result"))
                    if (auto price = ReadQuantity64(*result); price && *price <= UINT64_MAX / 4)
                        state->fees[chain] = minMaxFeesS{ *price, *price * 2, *price * 4 };
            }
            // Answers without a price count as well, so the reply comes after the last one. Its
            // status is EC_NO_ERROR even if the map is empty; the caller has to look for its
            // chain.
            if (--state->pending == 0) {
                auto replyFunction = std::move(state->reply);
                auto fees = std::move(state->fees);
                replyFunction(EC_NO_ERROR, fees);
            }
            return true;
        };
        if (!HttpAsioClientMulti::Instance()->Request(target.nodeUrl, kGasPriceRequest, std::move(handler),
                kJsonContent, kRequestTimeoutSecs, 3, {}, false))
            return EC_CONDITIONS_NOT_SATISFIED;
    }
    return EC_NO_ERROR;
}

// Checks the configured node first, then the explorer. *chainId holds the expected chain on entry;
// if the node serves another, it is overwritten with the node's id and EC_CANDIDATE_S2_INVALID is
// returned.
uint16_t WebServiceEtherScan::CheckProvider(uint64_t* chainId)
{
    if (!chainId)
        return EC_WRONG_PARAMETER_VALUE;
    std::string explorerUrl = Setting(SI_explorerUrl, WT_ethereum);
    std::string nodeUrl = Setting(SI_nodeUrl, WT_ethereum);
    if (nodeUrl.empty())
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document doc;
    if (fetchUrlSync(nodeUrl, kChainIdRequest, kJsonContent, doc, nullptr) != EC_NO_ERROR || !doc.IsObject())
        return EC_WRONG_CHECKSUM;
    auto result = StringMember(doc, "result");
    auto node = result ? ReadQuantity64(*result) : std::nullopt;
    if (!node)
        return EC_WRONG_CHECKSUM;
    if (*node != *chainId) {
        *chainId = *node;
        return EC_CANDIDATE_S2_INVALID;
    }
    // Looked at this late so that a wrong chain is reported even when no explorer is set.
    if (explorerUrl.empty())
        return EC_SERVICE_NOT_AVAILABLE;
    std::string key = PercentEncode(Setting(SI_explorerApiKey, WT_ethereum));
    // Must come before the request, whose URL contains the key. The encoded form is masked because
    // that is the form the URL shows.
    HttpAsioClientMulti::Instance()->MaskInLog(key);
    std::string probe = explorerUrl
        + "?module=account&action=balancemulti&address=0x0000000000000000000000000000000000000000&tag=latest&"
          "chainid="
        + std::to_string(*chainId) + "&apikey=" + key;
    rapidjson::Document reply;
    uint16_t status = fetchUrlSync(probe, "", "", reply, nullptr);
    // The balance itself is of no interest, just whether the explorer accepts the request.
    // EC_COMMAND_NOT_ALLOWED is passed on as it is; other failures become
    // EC_SERVICE_NOT_AVAILABLE.
    if (status == EC_NO_ERROR || status == EC_COMMAND_NOT_ALLOWED)
        return status;
    return EC_SERVICE_NOT_AVAILABLE;
}

} // namespace tamber
