#include "web/WebServiceBlockCypherReplies.h"

#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "web/ExplorerReplyText.h"

#include <tamberlib/StatusWords.h>

#include <algorithm>

namespace tamber {

std::optional<balanceReply> ReadBlockCypherBalance(std::string_view body)
{
    rapidjson::Document doc;
    uint64_t total = 0;
    int64_t unconfirmed = 0;
    if (!ParseReplyJson(body, doc) || !doc.IsObject() || !Uint64Member(doc, "final_balance", total)
        || !Int64Member(doc, "unconfirmed_balance", unconfirmed))
        return std::nullopt;
    const __int128 confirmed = __int128(total) - __int128(unconfirmed);
    if (confirmed < 0 || confirmed > __int128(UINT64_MAX))
        return std::nullopt;
    balanceReply reply;
    reply.simple.balance = total;
    reply.simple.available = uint64_t(confirmed);
    return reply;
}

std::string BlockCypherUnspentUrl(const std::string& base, const std::vector<std::string>& addresses)
{
    std::vector<std::string> parts;
    for (const std::string& address : addresses)
        parts.push_back(UrlPart(address));
    return base + "/addrs/" + JoinStrings(parts, ";", true) + "?unspentOnly=true";
}

namespace {

// The "txrefs" of one address object: 0x6A83 when it has none.
uint16_t ReadAddressUnspent(const rapidjson::Value& address, std::vector<unspentOutputS>& outputs)
{
    const rapidjson::Value* refs = JsonMember(address, "txrefs");
    if (!refs || !refs->IsArray())
        return EC_RECORD_NOT_FOUND;
    for (const rapidjson::Value& ref : refs->GetArray()) {
        unspentOutputS output;
        uint64_t value = 0;
        if (!Uint64Member(ref, "value", value) || !StringMember(ref, "tx_hash", output.txHash)
            || !Uint32Member(ref, "tx_output_n", output.index))
            return EC_WRONG_DATA;
        if (value == 0)
            continue;
        output.amount = value;
        outputs.push_back(std::move(output));
    }
    return EC_NO_ERROR;
}

} // namespace

uint16_t ReadBlockCypherUnspent(std::string_view body, std::vector<unspentOutputS>& outputs)
{
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc))
        return EC_WRONG_CHECKSUM;
    if (!doc.IsArray())
        return ReadAddressUnspent(doc, outputs);
    // A batch: one address object per address. One that is missing or failed would leave its
    // outputs out unseen, so it fails the call; an address without "txrefs" has no outputs.
    bool anyOutputs = false;
    for (const rapidjson::Value& address : doc.GetArray()) {
        if (!address.IsObject() || JsonMember(address, "error"))
            return EC_WRONG_DATA;
        const uint16_t status = ReadAddressUnspent(address, outputs);
        if (status == EC_NO_ERROR)
            anyOutputs = true;
        else if (status != EC_RECORD_NOT_FOUND)
            return status;
    }
    return anyOutputs ? uint16_t(EC_NO_ERROR) : uint16_t(EC_RECORD_NOT_FOUND);
}

std::string BlockCypherHistoryUrl(
    const std::string& base, const std::string& address, std::optional<int64_t> before)
{
    std::string url
        = base + "/addrs/" + UrlPart(address) + "/full?limit=" + std::to_string(kBlockCypherPageSize);
    if (before)
        url += "&before=" + std::to_string(*before);
    return url;
}

namespace {

// Appends one entry per element holding a non-empty "addresses" array with a text first and an
// unsigned amount under amountName.
void ReadParties(const rapidjson::Value& list, const char* amountName, std::vector<transactionIoS>& parties)
{
    for (const rapidjson::Value& party : list.GetArray()) {
        const rapidjson::Value* addresses = JsonMember(party, "addresses");
        uint64_t amount = 0;
        if (!addresses || !addresses->IsArray() || addresses->Empty() || !(*addresses)[0].IsString()
            || !Uint64Member(party, amountName, amount))
            continue;
        transactionIoS entry;
        entry.address.assign((*addresses)[0].GetString(), (*addresses)[0].GetStringLength());
        entry.amount = amount;
        parties.push_back(std::move(entry));
    }
}

} // namespace

uint16_t ReadBlockCypherHistoryPage(std::string_view body, std::vector<transactionDataS>& records,
    std::optional<int64_t>& before, bool& hasMore)
{
    hasMore = false;
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* txs = JsonMember(doc, "txs");
    if (!txs || !txs->IsArray())
        return EC_RECORD_NOT_FOUND;
    const rapidjson::Value* more = JsonMember(doc, "hasMore");
    hasMore = more && more->IsBool() && more->GetBool();
    for (const rapidjson::Value& tx : txs->GetArray()) {
        transactionDataS record;
        std::string received;
        int64_t height = 0;
        const rapidjson::Value* inputs = JsonMember(tx, "inputs");
        const rapidjson::Value* outputs = JsonMember(tx, "outputs");
        if (!StringMember(tx, "hash", record.hash) || !StringMember(tx, "received", received)
            || !Uint64Member(tx, "size", record.size) || !Uint64Member(tx, "fees", record.feeUnits) || !inputs
            || !inputs->IsArray() || !outputs || !outputs->IsArray()
            || !Int64Member(tx, "block_height", height))
            continue;
        // "received" is a UTC time ("2019-02-14T07:36:31.123Z").
        const std::optional<int64_t> seconds = UtcCalendarSeconds(received);
        record.time = seconds && *seconds > 0 ? uint64_t(*seconds) : 0;
        record.feeUnitPrice = 1;
        record.confirmations = 0;
        record.nonce = UINT64_MAX;
        record.chainId = 0;
        record.status = TXS_inBlockchain;
        // The service fills a page up to the end of its lowest block: the next page starts below it.
        if (height >= 0 && (!before || height < *before))
            before = height;
        ReadParties(*inputs, "output_value", record.inputs);
        ReadParties(*outputs, "value", record.outputs);
        records.push_back(std::move(record));
    }
    return EC_NO_ERROR;
}

std::string BlockCypherPushBody(const uint8_t* bytes, std::size_t length)
{
    return "{\"tx\":\"" + HexEncode(std::vector<uint8_t>(bytes, bytes + length), false) + "\"}";
}

bool BlockCypherPushAccepted(int32_t httpStatus, std::string_view body)
{
    rapidjson::Document doc;
    return httpStatus < 300 && ParseReplyJson(body, doc) && doc.IsObject() && !JsonMember(doc, "error")
        && !JsonMember(doc, "errors");
}

} // namespace tamber
