// The EVM client's balances and allowances.

#include "web/WebServiceEtherScan.h"

#include "codec/AmountText.h"
#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "web/EtherScanShared.h"
#include "web/EvmReplyCheck.h"
#include "web/EvmRequestText.h"

#include <tamberlib/StatusWords.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace tamber {

using namespace etherscan;

namespace {

// Balance groups its explorer addresses by this number: 45 addresses make requests of 20, 20 and
// 5.
constexpr std::size_t kAddressesPerBalanceRequest = 20;

// The amount in both 256-bit fields of the EVM layout, least significant word first.
balanceReply BigBalance(const uint256_t& amount)
{
    balanceReply reply{};
    // An amount of 2^64 + 5 gives the words 5, 1, 0, 0; within a word the bytes keep the host's
    // order.
    uint64_t words[4]
        = { amount.lower().lower(), amount.lower().upper(), amount.upper().lower(), amount.upper().upper() };
    std::memcpy(reply.big.balance, words, sizeof words);
    // The chain reports one amount per address, so the available amount equals the balance.
    std::memcpy(reply.big.available, words, sizeof words);
    return reply;
}

// Overwrites the two amount fields and leaves the rest of the caller's reply as it was; assigning
// the result of BigBalance would replace the whole reply.
void SetBigAmounts(balanceReply& reply, const uint256_t& amount)
{
    balanceReply value = BigBalance(amount);
    std::memcpy(reply.big.balance, value.big.balance, sizeof reply.big.balance);
    std::memcpy(reply.big.available, value.big.available, sizeof reply.big.available);
}

} // namespace

namespace {

// What the requests of one Balance call share. The handlers run on the HTTP thread; a re-send
// that the HTTP client refuses answers from the timer thread, hence the lock.
struct BalanceState {
    std::mutex lock;
    std::unordered_map<std::string, balanceReply> balances;
    // Requests whose handler has not finished yet. The handler that brings this to 0 delivers the
    // reply.
    std::size_t pending = 0;
    // One usable answer is enough for the whole call to report success.
    bool anyAnswer = false;
    // 0 means that no request has failed so far.
    uint16_t firstFailure = 0;
    WebService::BalanceReplyFunction reply;

    // Keeps the first failure and ignores later ones; the caller holds the lock. EC_NO_ERROR
    // arrives here when the fetch went well but its body held no usable amount. It is recorded as
    // EC_WRONG_CHECKSUM, so that such a failure is not reported as success.
    void Fail(uint16_t status)
    {
        if (firstFailure == 0)
            firstFailure = status == EC_NO_ERROR ? uint16_t(EC_WRONG_CHECKSUM) : status;
    }
};

} // namespace

// Adds the usable entries of an {account, balance} list to the map and tells whether there was at
// least one. The explorer's own list and the one balanceRpc builds both go through here. The key
// is the account text without its hex prefix; an account listed twice keeps the later amount.
bool WebServiceEtherScan::StoreBalanceList(
    const rapidjson::Value& list, std::unordered_map<std::string, balanceReply>& balances)
{
    bool stored = false;
    if (!list.IsArray())
        return false;
    for (const auto& item : list.GetArray()) {
        auto balance = StringMember(item, "balance");
        auto account = StringMember(item, "account");
        if (!balance || !account)
            continue;
        auto amount = ReadAmount(*balance);
        // Text that is no amount leaves the address out of the map, so a caller can tell an
        // unknown balance from a balance of 0.
        if (!amount)
            continue;
        balances[WithoutHexPrefix(*account)] = BigBalance(*amount);
        stored = true;
    }
    return stored;
}

// Sends the requests and returns; the balances arrive through reply. A configured node takes
// precedence over the explorer. The return value tells whether the requests could be built and
// sent, the status handed to reply tells how they ended.
uint16_t WebServiceEtherScan::Balance(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string& tokenContract, BalanceReplyFunction reply)
{
    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty()) {
        // The handler may run after Balance has returned, when the caller's list may be gone, so
        // it gets this flag by value. An empty answer to an empty list is no failure.
        bool wanted = !addresses.empty();
        bool started = balanceRpc(nodeUrl, addresses, tokenContract,
            [reply, wanted](uint16_t status, const rapidjson::Document& doc) {
                std::unordered_map<std::string, balanceReply> balances;
                if (status == EC_NO_ERROR) {
                    const rapidjson::Value* result = JsonMember(doc, "result");
                    bool stored = result && StoreBalanceList(*result, balances);
                    // No address answered: that is a failure, never a list of zero balances.
                    if (!stored && wanted)
                        status = EC_WRONG_CHECKSUM;
                }
                reply(status, balances);
            });
        return started ? EC_NO_ERROR : EC_CONDITIONS_NOT_SATISFIED;
    }

    // A token answer is a bare amount that names no address, so the request carries the address
    // along as its key. A balance list names its accounts, and its requests leave the key empty.
    struct ExplorerRequest {
        std::string urlAddresses; // URL-encoded, joined with ",0x"
        std::string key; // the caller's text of a one-address request
    };
    std::vector<ExplorerRequest> requests;
    std::string action;
    if (TokenKind(type) != 0) {
        if (!IsCustomToken(type))
            return EC_BAD_CURRENCY;
        if (tokenContract.empty())
            return EC_WRONG_PARAMETER_VALUE;
        action = "action=tokenbalance&contractaddress=0x" + PercentEncode(tokenContract);
        for (const auto& address : addresses)
            requests.push_back({ PercentEncode(address), address });
    } else {
        action = "action=balancemulti";
        std::vector<std::string> group;
        // The URL head ends in "address=0x" and the separator supplies the prefix of the later
        // addresses: AA and BB become "address=0xAA,0xBB". Addresses are joined as given, so on
        // this path they come without a prefix of their own.
        auto flush = [&] {
            if (!group.empty())
                requests.push_back({ JoinStrings(group, ",0x", true), std::string() });
            group.clear();
        };
        for (const auto& address : addresses) {
            if (address.empty())
                continue;
            group.push_back(PercentEncode(address));
            if (group.size() == kAddressesPerBalanceRequest)
                flush();
        }
        // Takes the last, partly filled group. flush does nothing on an empty one, so 40 addresses
        // make two requests, not three.
        flush();
    }

    std::string explorerUrl = Setting(SI_explorerUrl, type);
    if (explorerUrl.empty())
        return EC_BAD_CURRENCY;
    // Without a request there is no handler to call reply, so the empty result is delivered here,
    // before Balance returns.
    if (requests.empty()) {
        reply(EC_NO_ERROR, {});
        return EC_NO_ERROR;
    }
    // The handlers share ownership, which keeps the state alive after this function has returned.
    auto state = std::make_shared<BalanceState>();
    // The full count is set before the first request goes out. Counting up while sending would let
    // a fast answer reach 0 and deliver an incomplete result.
    state->pending = requests.size();
    state->reply = reply;
    std::string head = explorerUrl + ChainQuery(type) + "&module=account&" + action + "&address=0x";
    for (const auto& request : requests) {
        bool isToken = TokenKind(type) != 0;
        std::string key = request.key;
        bool started = fetchUrlAsync(head + request.urlAddresses + "&tag=latest", "", "",
            [state, key, isToken](uint16_t status, const rapidjson::Document& doc) {
                std::unique_lock<std::mutex> lock(state->lock);
                bool answered = false;
                if (status == EC_NO_ERROR && doc.IsObject()) {
                    auto replyStatus = StringMember(doc, "status");
                    const rapidjson::Value* result = JsonMember(doc, "result");
                    // An explorer that answers "status" "0" reports an error, whatever its text.
                    if (!(replyStatus && *replyStatus == "0") && result) {
                        // A token's amount is a string, a coin's balances are an array. A string
                        // in answer to a coin request, such as an error text, therefore counts as
                        // a failure.
                        if (result->IsString() && isToken) {
                            auto amount = ReadAmount(
                                std::string_view(result->GetString(), result->GetStringLength()));
                            if (amount) {
                                state->balances[key] = BigBalance(*amount);
                                answered = true;
                            }
                        } else if (result->IsArray()) {
                            answered = StoreBalanceList(*result, state->balances);
                        }
                    }
                }
                if (answered)
                    state->anyAnswer = true;
                else
                    state->Fail(status);
                // Failed requests are counted down too, so the last one to finish delivers the
                // reply whatever its own outcome.
                if (--state->pending != 0)
                    return;
                // One success and two failures still report EC_NO_ERROR; the addresses of the
                // failed requests are then missing from the map. When no request gave an amount,
                // the first failure is reported.
                uint16_t final = state->anyAnswer ? uint16_t(EC_NO_ERROR) : state->firstFailure;
                auto balances = std::move(state->balances);
                auto replyFunction = std::move(state->reply);
                // The results are moved out first, so the caller's function runs without the lock
                // held.
                lock.unlock();
                replyFunction(final, balances);
            });
        if (!started)
            return EC_CONDITIONS_NOT_SATISFIED;
    }
    return EC_NO_ERROR;
}

// Asks the node for the balances in one batch and reshapes the answers into the explorer's list
// form, so that Balance can read both sources with StoreBalanceList. An empty contract asks for
// the coin balance, any other for the token balance held in that contract.
bool WebServiceEtherScan::balanceRpc(const std::string& nodeUrl, const std::vector<std::string>& addresses,
    const std::string& contract, FetchReplyFunction reply) const
{
    std::vector<std::string> requests;
    for (const auto& address : addresses) {
        // The parameter is normalised to a single "0x", while the request id keeps the caller's
        // text, by which the answer is matched to its address.
        std::string bare = WithoutHexPrefix(address);
        if (contract.empty()) {
            requests.push_back(RpcRequest(
                "eth_getBalance", ConcatStrings({ "[", JsonQuoted(ConcatStrings({ "0x", bare })), ",\"latest\"]" }),
                JsonQuoted(address)));
        } else {
            // Call data is an 8-digit function selector and one 32-byte argument: 24 zero digits
            // pad the 40 digits of the address to 64.
            std::string call = "{\"to\":" + JsonQuoted(WithHexPrefix(contract))
                + ",\"data\":" + JsonQuoted("0x70a08231000000000000000000000000" + bare) + "}";
            requests.push_back(RpcRequest("eth_call", "[" + call + ",\"latest\"]", JsonQuoted(address)));
        }
    }
    return fetchUrlAsync(
        nodeUrl, Batch(requests), kJsonContent, [reply](uint16_t status, const rapidjson::Document& doc) {
            // The batch's answers as the explorer writes a balance list: {"result":[{account, balance}]}.
            rapidjson::Document items;
            // The reshaped document has a "result" list even after a failed fetch; the list is
            // then empty.
            items.SetObject();
            rapidjson::Value list(rapidjson::kArrayType);
            if (status == EC_NO_ERROR && doc.IsArray()) {
                // The member texts are views into doc, so they are copied with the allocator of
                // items, the document that will own them.
                auto& alloc = items.GetAllocator();
                for (const auto& element : doc.GetArray()) {
                    auto result = StringMember(element, "result");
                    auto id = StringMember(element, "id");
                    // A call the node refused has an "error" in place of its "result"; its address
                    // is left out, and the other answers of the batch still count.
                    if (!result || !id)
                        continue;
                    rapidjson::Value item(rapidjson::kObjectType);
                    item.AddMember("account",
                        rapidjson::Value(id->data(), rapidjson::SizeType(id->size()), alloc), alloc);
                    item.AddMember("balance",
                        rapidjson::Value(result->data(), rapidjson::SizeType(result->size()), alloc), alloc);
                    list.PushBack(item, alloc);
                }
            }
            items.AddMember("result", list, items.GetAllocator());
            reply(status, items);
        });
}

// Reads what spender may draw from each owner's tokens, waiting for the answers. The result for
// owners[i] goes to replies[i]; owners at or beyond count are asked about but not stored.
uint16_t WebServiceEtherScan::SpenderBalance(walletTypeE type, const std::vector<std::string>& owners,
    balanceReply* replies, uint32_t count, const std::string& tokenContract, const std::string& spender)
{
    if (TokenKind(type) == 0 || tokenContract.empty() || spender.empty())
        return EC_WRONG_PARAMETER_VALUE;
    std::string contract = WithoutHexPrefix(tokenContract);
    std::string paddedSpender = "000000000000000000000000" + WithoutHexPrefix(spender);
    // Clearing comes before any request, so an owner without a usable answer reads as 0 and not as
    // what the caller's memory held before.
    if (replies)
        for (uint32_t i = 0; i < count; ++i)
            SetBigAmounts(replies[i], uint256_t());
    // Finds the place by the owner's text, not by the order of arrival. With three owners and a
    // count of 2, the answer for the third is dropped.
    auto store = [&](std::string_view owner, std::string_view value) {
        int32_t at = FindString(owners, owner, true);
        auto amount = ReadAmount(value);
        if (replies && at >= 0 && uint32_t(at) < count && amount)
            SetBigAmounts(replies[at], *amount);
    };
    // The selector is followed by two 64-digit arguments, owner then spender. With 40-digit
    // addresses the text has 2 + 8 + 64 + 64 = 138 characters.
    auto callData = [&](const std::string& owner) {
        return "0xdd62ed3e000000000000000000000000" + WithoutHexPrefix(owner) + paddedSpender;
    };

    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty()) {
        std::vector<std::string> requests;
        for (const auto& owner : owners) {
            std::string call
                = "{\"to\":" + JsonQuoted("0x" + contract) + ",\"data\":" + JsonQuoted(callData(owner)) + "}";
            requests.push_back(RpcRequest("eth_call", "[" + call + ",\"latest\"]", JsonQuoted(owner)));
        }
        rapidjson::Document doc;
        uint16_t status = fetchUrlSync(nodeUrl, Batch(requests), kJsonContent, doc, nullptr);
        if (status != EC_NO_ERROR)
            return status;
        if (!doc.IsArray())
            return EC_WRONG_DATA;
        // JSON-RPC lets a server answer a batch in any order, so the id, which is the owner's
        // text, decides where the amount goes.
        for (const auto& element : doc.GetArray()) {
            auto result = StringMember(element, "result");
            auto id = StringMember(element, "id");
            if (result && id)
                store(*id, *result);
        }
        return EC_NO_ERROR;
    }

    std::string explorerUrl = Setting(SI_explorerUrl, type);
    if (explorerUrl.empty())
        return EC_BAD_CURRENCY;
    for (const auto& owner : owners) {
        std::string url = explorerUrl + ChainQuery(type) + "&module=proxy&action=eth_call&to=0x"
            + PercentEncode(contract) + "&data=" + PercentEncode(callData(owner)) + "&tag=latest";
        rapidjson::Document doc;
        uint16_t status = fetchUrlSync(url, "", "", doc, nullptr);
        // This status costs one owner its answer and the loop goes on. Any other failure ends the
        // call, with the amounts stored so far left in replies.
        if (status == EC_WRONG_CHECKSUM)
            continue;
        if (status != EC_NO_ERROR)
            return status;
        if (auto result = StringMember(doc, "result"))
            store(owner, *result);
    }
    return EC_NO_ERROR;
}

} // namespace tamber
