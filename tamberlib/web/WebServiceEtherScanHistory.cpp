// The EVM client's history, transaction details and unspent outputs.

#include "web/WebServiceEtherScan.h"

#include "codec/AmountText.h"
#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "web/EtherScanShared.h"
#include "web/EvmReplyCheck.h"
#include "web/EvmRequestText.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WebServiceTypes.h>

namespace tamber {

using namespace etherscan;

namespace {

constexpr uint32_t kKindErc20 = 0x02000000u;
constexpr uint32_t kKindErc721 = 0x0A000000u;
constexpr walletTypeE kHuobiChain = walletTypeE(0x1004000u);
// Stands for a record that names no chain, or none that can be read; 0 would look like an id that
// was given.
constexpr uint64_t kUnknownChainId = 0x7FFFFFFFFFFFFFFFull;

// A JSON-RPC "0x" quantity or decimal text of a member as a 64-bit number; nothing when absent,
// no number or too large.
std::optional<uint64_t> NumberMember(const rapidjson::Value& object, const char* name)
{
    auto text = StringMember(object, name);
    if (!text)
        return std::nullopt;
    return ReadQuantity64(*text);
}

// Cuts two characters without checking that they are "0x": "0xab" gives "ab". Text shorter than
// two characters gives an empty string, where substr(2) would throw.
std::string DropFirstTwo(std::string_view text)
{
    return text.size() >= 2 ? std::string(text.substr(2)) : std::string();
}

} // namespace

// Gathers the lists of all addresses in one HistoryMap and appends the result to records, which is
// not cleared first. For token types cursor is the token's contract, not a position in the list;
// for a coin it is ignored. nextCursor receives the explorer's site and is set before any check
// can fail.
uint16_t WebServiceEtherScan::Transactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor)
{
    if (nextCursor)
        *nextCursor = Setting(SI_explorerSite, type);
    if (!records)
        return EC_WRONG_PARAMETER_VALUE;
    std::string explorerUrl = Setting(SI_explorerUrl, type);
    if (explorerUrl.empty())
        return EC_BAD_CURRENCY;
    uint32_t kind = TokenKind(type);
    std::string contract;
    if (kind != 0) {
        if (!IsCustomToken(type))
            return EC_BAD_CURRENCY;
        if (cursor && *cursor)
            contract = cursor;
        // ERC-20 history is asked for by contract, so it cannot go without one.
        if (kind == kKindErc20 && contract.empty())
            return EC_WRONG_PARAMETER_VALUE;
    }

    HistoryMap history;
    bool refused = false;
    // Tells whether to go on. A refused list is remembered and the others are still fetched; any
    // other failure ends the call before a record is handed over.
    auto run = [&](uint16_t status) {
        if (status == EC_PREVIOUS_COMMAND_NOT_COMPLETED) {
            refused = true;
            return true;
        }
        return status == EC_NO_ERROR;
    };
    for (const auto& address : addresses) {
        uint16_t status = EC_NO_ERROR;
        if (!contract.empty()
            && !run(status = FetchHistoryList(type, explorerUrl, address, contract, true, history)))
            return status;
        if (kind == 0) {
            // A coin's history has two sources, the NFT transfers and the plain transactions. The
            // first is fetched under a type derived from the coin's by adding the ERC-721 bits.
            auto nftType = walletTypeE(uint32_t(type) | CCT_Erc721);
            std::string nftUrl = Setting(SI_explorerUrl, nftType, false);
            if (!run(status = FetchHistoryList(nftType, nftUrl, address, "", false, history)))
                return status;
        }
        if (kind != kKindErc20
            && !run(status = FetchHistoryList(type, explorerUrl, address, contract, false, history)))
            return status;
    }
    // An explorer site set to "~" withholds the records from callers that ask for nextCursor; the
    // status is still returned.
    if (!(nextCursor && *nextCursor == "~"))
        for (auto& record : history.records)
            records->push_back(std::move(record));
    // After a refusal the records of the other lists have been delivered all the same, so this
    // status does not mean that records is empty.
    return refused ? EC_PREVIOUS_COMMAND_NOT_COMPLETED : EC_NO_ERROR;
}

// Builds the URL for one of three lists: NFT transfers, transfers of one token in contract mode,
// or the plain transactions of the address. Entries are added to history, so several calls can
// fill the same map.
uint16_t WebServiceEtherScan::FetchHistoryList(walletTypeE type, const std::string& explorerUrl,
    const std::string& address, const std::string& contract, bool contractMode, HistoryMap& history) const
{
    bool nftList = TokenKind(type) == kKindErc721;
    std::string url = explorerUrl + ChainQuery(type);
    if (nftList) {
        url += "&module=account&action=tokennfttx&address=0x" + PercentEncode(address) + "&sort=asc";
        if (!contract.empty())
            url += "&contractaddress=0x" + PercentEncode(contract);
    } else if (contractMode) {
        url += "&sort=desc&module=account&action=tokentx&contractaddress=0x" + PercentEncode(contract)
            + "&address=0x" + PercentEncode(address);
    } else {
        url += "&sort=desc&module=account&action=txlist&address=0x" + PercentEncode(address);
    }
    // The variant flag is masked off so that both forms of the chain match. This chain is asked by
    // block range; the others get one page of at most 200 entries, and no further page is
    // requested.
    if (walletTypeE(uint32_t(parentType(type)) & ~WTM_variantFlag) == kHuobiChain)
        url += "&startblock=0&endblock=9999999999";
    else
        url += "&offset=200&page=1";

    rapidjson::Document doc;
    uint16_t status = fetchUrlSync(url, "", "", doc, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* list = JsonMember(doc, "result");
    // An explorer may put an error text where the list belongs, which must not pass for an empty
    // history.
    if (!list || !list->IsArray())
        return EC_WRONG_CHECKSUM;
    ReadHistoryList(type, *list, contract, contractMode, history);
    return EC_NO_ERROR;
}

// Parses the entries and keeps those that belong to the list asked for. An entry that cannot be
// parsed is skipped and does not spoil the rest.
void WebServiceEtherScan::ReadHistoryList(walletTypeE type, const rapidjson::Value& list,
    const std::string& contract, bool contractMode, HistoryMap& history) const
{
    if (!list.IsArray())
        return;
    bool nftList = TokenKind(type) == kKindErc721;
    for (const auto& entry : list.GetArray()) {
        transactionDataS record;
        if (!ParseHistoryRecord(type, entry, record, contractMode))
            continue;
        bool keep;
        if (contract.empty()) {
            // An empty label is a plain transfer. Without a contract, a record labelled as some
            // other contract call is dropped. Reading the front element is possible because
            // ParseHistoryRecord adds an input and an output before it returns true.
            const std::string& label = record.outputs.front().detail;
            keep = label.empty() || label == "APPROVE" || label == "SAFETRANSFERFROM" || nftList;
        } else {
            keep = contractMode || record.inputs.front().detail == contract;
        }
        if (keep)
            history.Insert(std::move(record));
    }
}

// Reads one explorer entry or one node transaction into record; TransactionDetails uses it as well
// as the lists. The required members are checked before the first write, so a return of false
// leaves record untouched.
bool WebServiceEtherScan::ParseHistoryRecord(
    walletTypeE type, const rapidjson::Value& entry, transactionDataS& record, bool contractMode) const
{
    if (!entry.IsObject())
        return false;
    bool nft = TokenKind(type) == kKindErc721;
    // An NFT transfer has no quantity; its token id takes the place of the amount.
    const char* amountName = nft ? "tokenID" : "value";
    std::string contractText;
    if (nft) {
        auto contract = StringMember(entry, "contractAddress");
        if (!contract)
            return false;
        contractText = std::string(*contract);
    }
    auto hash = StringMember(entry, "hash");
    auto from = StringMember(entry, "from");
    auto to = StringMember(entry, "to");
    auto amountText = StringMember(entry, amountName);
    auto gasPrice = StringMember(entry, "gasPrice");
    if (!hash || !from || !to || !amountText || !gasPrice)
        return false;
    // An amount or a price that is no number is skipped with its record, never shown as 0.
    const std::optional<uint256_t> amount = ReadAmount(*amountText);
    const std::optional<uint64_t> unitPrice = ReadQuantity64(*gasPrice);
    if (!amount || !unitPrice)
        return false;

    // A transfer list's entry names the token's sender, and its nonce is that of whoever sent the
    // transaction (a marketplace, a contract the owner approved): no nonce of its `from`.
    record.nonce = nft || contractMode ? ~0ull : NumberMember(entry, "nonce").value_or(~0ull);
    // The largest value marks an unknown time. The two spellings come from different replies; the
    // second is tried only if the first is absent, not if it is unreadable.
    record.time = ~0ull;
    if (auto time = StringMember(entry, "timestamp"))
        record.time = ReadLeadingDecimal(*time).value_or(~0ull);
    else if (auto stamp = StringMember(entry, "timeStamp"))
        record.time = ReadLeadingDecimal(*stamp).value_or(~0ull);
    // A transaction that is not taken from a list may state just its gas limit. The fee computed
    // from that is an upper bound, not the amount paid.
    if (auto used = NumberMember(entry, "gasUsed"))
        record.feeUnits = *used;
    else
        record.feeUnits = NumberMember(entry, "gas").value_or(0);
    record.confirmations = 0;
    if (auto confirmations = StringMember(entry, "confirmations"))
        record.confirmations = ReadLeadingDecimal(*confirmations).value_or(0);
    record.chainId = NumberMember(entry, "chainId").value_or(kUnknownChainId);

    record.hash = DropFirstTwo(*hash);
    record.size = 0;
    record.feeUnitPrice = *unitPrice;
    // One sender and one receiver with the same amount: the fee is not part of either and follows
    // from feeUnits and feeUnitPrice.
    transactionIoS input;
    input.address = WithoutHexPrefix(*from);
    input.amount = *amount;
    input.detail = contractText;
    transactionIoS output;
    output.address = WithoutHexPrefix(*to);
    output.amount = *amount;
    record.inputs.push_back(std::move(input));
    record.outputs.push_back(std::move(output));

    // Confirmations that are missing or unreadable were set to 0 above and count as waiting. The
    // error flag is tested afterwards, because a failed transaction is mined too and would
    // otherwise appear as a success.
    record.status = record.confirmations == 0 ? TXS_inMempool : TXS_inBlockchain;
    if (auto error = StringMember(entry, "isError"))
        if (ReadLeadingDecimal(*error).value_or(0) != 0)
            record.status = TXS_rejected;

    // Entries of a token list already describe the transfer itself, so there is no call to decode.
    if (!contractMode) {
        if (nft) {
            record.outputs.front().detail = "SAFETRANSFERFROM";
        } else if (contractText.empty()) {
            auto input = StringMember(entry, "input");
            // A plain transfer has the input "0x", two characters. It is not decoded and keeps an
            // empty label, which ReadHistoryList takes as a transfer of the coin.
            if (input && input->size() >= 3)
                DecodeEvmInput(type, record, std::string(*input));
        }
    }
    return true;
}

// Looks up one transaction, at the node if there is one and otherwise at the explorer. Both wrap
// it in "result", so one reader serves both. The id may come with or without "0x".
uint16_t WebServiceEtherScan::TransactionDetails(
    walletTypeE type, const std::string& id, transactionDataS* record, char*)
{
    if (!record)
        return EC_WRONG_PARAMETER_VALUE;
    std::string hash = WithoutHexPrefix(id);
    rapidjson::Document doc;
    uint16_t status;
    std::string nodeUrl = Setting(SI_nodeUrl, type);
    if (!nodeUrl.empty()) {
        std::string body = RpcRequest(
            "eth_getTransactionByHash", ConcatStrings({ "[", JsonQuoted(ConcatStrings({ "0x", hash })), "]" }), "1");
        status = fetchUrlSync(nodeUrl, body, kJsonContent, doc, nullptr);
    } else {
        std::string explorerUrl = Setting(SI_explorerUrl, type);
        if (explorerUrl.empty())
            return EC_BAD_CURRENCY;
        status = fetchUrlSync(explorerUrl + ChainQuery(type)
                + "&module=proxy&action=eth_getTransactionByHash&txhash=0x" + PercentEncode(hash),
            "", "", doc, nullptr);
    }
    if (status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* result = JsonMember(doc, "result");
    // A null result: the node knows no transaction of that hash (any more).
    if (result && result->IsNull())
        return EC_RECORD_NOT_FOUND;
    if (!result || !result->IsObject())
        return EC_WRONG_CHECKSUM;
    return ParseHistoryRecord(type, *result, *record, false) ? EC_NO_ERROR : EC_WRONG_CHECKSUM;
}

// Accounts on an EVM chain have no unspent outputs. The list is made from the history instead, one
// entry per record with index 0 and the amount of its first input, whichever way the coins went.
uint16_t WebServiceEtherScan::UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<unspentOutputS>* outputs, bool, char*)
{
    if (!outputs)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<transactionDataS> history;
    // No contract is passed, so an ERC-20 type ends here with EC_WRONG_PARAMETER_VALUE. A refused
    // list also returns without outputs, although Transactions may have found some records.
    uint16_t status = Transactions(type, addresses, &history, nullptr, nullptr);
    if (status != EC_NO_ERROR)
        return status;
    for (const auto& record : history) {
        if (record.inputs.empty())
            continue;
        unspentOutputS output;
        output.txHash = record.hash;
        output.index = 0;
        output.amount = record.inputs.front().amount;
        outputs->push_back(std::move(output));
    }
    return EC_NO_ERROR;
}

} // namespace tamber
