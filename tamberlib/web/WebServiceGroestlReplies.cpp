/*
 * Turns Blockbook JSON bodies into balances, unspent outputs and transaction records, and builds
 * the history URL. Each reader parses the body into its own document and copies out what it needs,
 * so the results do not depend on the body afterwards. History pages and single transactions both
 * pass through ReadBlockbookTransaction, which reads the two sides with ReadParty. Amounts arrive
 * as decimal text and are range-checked before they are stored. No state is kept between calls.
 */
#include "web/WebServiceGroestlReplies.h"

#include "codec/AmountText.h"
#include "codec/JsonBody.h"
#include "web/ExplorerReplyText.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

namespace {

// The amount of an input, output or unspent output: decimal digits, below 2^128.
std::optional<uint256_t> PartyAmount(std::string_view text)
{
    const std::optional<uint256_t> amount = ReadDecimalAmount(text, 0, AmountPoint::refused);
    // The upper 128 bits must be zero: 2^128 - 1 passes, 2^128 has an upper half of 1 and is
    // refused.
    if (!amount || amount->upper() != Unsigned128())
        return std::nullopt;
    return amount;
}

} // namespace

std::optional<balanceReply> ReadBlockbookBalance(std::string_view body)
{
    rapidjson::Document doc;
    std::string balanceText, unconfirmedText;
    if (!ParseReplyJson(body, doc) || !doc.IsObject() || !StringMember(doc, "balance", balanceText)
        || !StringMember(doc, "unconfirmedBalance", unconfirmedText))
        return std::nullopt;
    // The unconfirmed part is read as signed because pending spending makes it negative, while the
    // confirmed balance may use the full unsigned range.
    const std::optional<uint64_t> balance = DecimalUint64(balanceText);
    const std::optional<int64_t> unconfirmed = DecimalInt64(unconfirmedText);
    if (!balance || !unconfirmed)
        return std::nullopt;
    // Added in 128 bits, where the sum of the two cannot overflow. Balance "500" with unconfirmed
    // "-200" gives a total of 300 and 500 available; with "-600" the total is -100 and the reply
    // is refused instead of wrapping to a huge number.
    const __int128 total = __int128(*balance) + __int128(*unconfirmed);
    if (total < 0 || total > __int128(UINT64_MAX))
        return std::nullopt;
    balanceReply reply;
    reply.simple.balance = uint64_t(total);
    reply.simple.available = *balance;
    return reply;
}

// An empty array is a valid answer: nothing is appended and the status is EC_NO_ERROR. The address
// and its type come from the caller, as the elements are not asked for them.
uint16_t ReadBlockbookUnspent(std::string_view body, const std::string& address, uint8_t addressType,
    std::vector<unspentOutputS>& outputs)
{
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc) || !doc.IsArray())
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& entry : doc.GetArray()) {
        unspentOutputS output;
        std::string value;
        if (!StringMember(entry, "txid", output.txHash) || !Uint32Member(entry, "vout", output.index)
            || !StringMember(entry, "value", value))
            return EC_WRONG_DATA;
        const std::optional<uint256_t> amount = PartyAmount(value);
        if (!amount)
            return EC_WRONG_DATA;
        output.amount = *amount;
        output.address = address;
        output.addressType = addressType;
        // Appended only after every member was read, so the vector never receives a half-filled
        // output.
        outputs.push_back(std::move(output));
    }
    return EC_NO_ERROR;
}

std::string BlockbookHistoryUrl(const std::string& base, const std::string& address, uint64_t page)
{
    // Page 2 of address X ends in "/v2/address/X?details=txs&pageSize=1000&page=2". The page size
    // has to stay the same for all pages of an address, or the pages would overlap or leave gaps.
    return base + "/v2/address/" + UrlPart(address)
        + "?details=txs&pageSize=" + std::to_string(kBlockbookPageSize) + "&page=" + std::to_string(page);
}

namespace {

// The first address of an element holding "addresses" (a non-empty array with a text first) and a
// text "value" that is an exact amount.
bool ReadParty(const rapidjson::Value& element, const AddressTypeFunction& addressType, transactionIoS& party)
{
    const rapidjson::Value* addresses = JsonMember(element, "addresses");
    std::string value;
    // The order matters: rapidjson allows Empty() and [0] only on an array, and [0] only when it
    // has an element.
    if (!addresses || !StringMember(element, "value", value) || !addresses->IsArray() || addresses->Empty()
        || !(*addresses)[0].IsString())
        return false;
    const std::optional<uint256_t> amount = PartyAmount(value);
    if (!amount)
        return false;
    party.address.assign((*addresses)[0].GetString(), (*addresses)[0].GetStringLength());
    party.amount = *amount;
    // Without a type function the party gets type 0, so a caller that needs no types may pass an
    // empty function.
    party.addressType = addressType ? addressType(party.address) : 0;
    return true;
}

} // namespace

// Works in two halves: everything that can fail is read into locals first, then the record is
// filled in one go. A missing required member refuses the transaction, but an unreadable input or
// output is merely left out, so the two lists can be shorter than vin and vout.
bool ReadBlockbookTransaction(
    const rapidjson::Value& tx, transactionDataS& record, const AddressTypeFunction& addressType)
{
    std::string txid, fees;
    uint64_t blockTime = 0, confirmations = 0;
    const rapidjson::Value* vin = JsonMember(tx, "vin");
    const rapidjson::Value* vout = JsonMember(tx, "vout");
    // The v2 API spells the block time "blockTime"; older replies "blocktime".
    const bool hasTime = Uint64Member(tx, "blocktime", blockTime) || Uint64Member(tx, "blockTime", blockTime);
    if (!StringMember(tx, "txid", txid) || !hasTime || !StringMember(tx, "fees", fees)
        || !Uint64Member(tx, "confirmations", confirmations) || !vin || !vin->IsArray() || !vout
        || !vout->IsArray())
        return false;
    const std::optional<uint64_t> fee = DecimalUint64(fees);
    if (!fee)
        return false;
    std::vector<transactionIoS> inputs, outputs;
    for (const rapidjson::Value& element : vin->GetArray()) {
        transactionIoS party;
        // The mere presence of "coinbase" excludes the input, whatever its value.
        if (!JsonMember(element, "coinbase") && ReadParty(element, addressType, party))
            inputs.push_back(std::move(party));
    }
    for (const rapidjson::Value& element : vout->GetArray()) {
        transactionIoS party;
        // The zero test applies to outputs alone; an input of amount 0 is kept.
        if (ReadParty(element, addressType, party) && party.amount != uint256_t())
            outputs.push_back(std::move(party));
    }
    // Nothing below can refuse the transaction, which keeps the promise that a failed read leaves
    // the record alone.
    record.hash = std::move(txid);
    record.time = blockTime;
    record.size = 0;
    // The reply gives the total fee, not a rate, so it is stored as that many units at price 1:
    // fees "2260" becomes 2260 x 1.
    record.feeUnits = *fee;
    record.feeUnitPrice = 1;
    record.confirmations = confirmations;
    record.inputs = std::move(inputs);
    record.outputs = std::move(outputs);
    record.status = TXS_inBlockchain;
    return true;
}

// A transaction that cannot be read is skipped without failing the page, so a page may append
// fewer records than it lists.
uint16_t ReadBlockbookHistoryPage(std::string_view body, const AddressTypeFunction& addressType,
    std::vector<transactionDataS>& records, uint64_t& totalPages, bool& hasHistory)
{
    hasHistory = false;
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc) || !doc.IsObject())
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* txs = JsonMember(doc, "transactions");
    // totalPages keeps the caller's value here; hasHistory tells the caller to stop asking for
    // pages.
    if (!txs)
        return EC_NO_ERROR;
    if (!Uint64Member(doc, "totalPages", totalPages) || !txs->IsArray())
        return EC_RECORD_NOT_FOUND;
    hasHistory = true;
    for (const rapidjson::Value& tx : txs->GetArray()) {
        transactionDataS record;
        if (ReadBlockbookTransaction(tx, record, addressType))
            records.push_back(std::move(record));
    }
    return EC_NO_ERROR;
}

uint16_t ReadBlockbookDetails(
    std::string_view body, transactionDataS& record, const AddressTypeFunction& addressType)
{
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc))
        return EC_WRONG_CHECKSUM;
    // The service can report an unknown id as a JSON object with "error"; testing for it first
    // keeps that case apart from a transaction that is present but malformed, which gives
    // EC_WRONG_CHECKSUM below.
    if (!doc.IsObject() || JsonMember(doc, "error"))
        return EC_RECORD_NOT_FOUND;
    return ReadBlockbookTransaction(doc, record, addressType) ? EC_NO_ERROR : EC_WRONG_CHECKSUM;
}

uint16_t ReadBlockbookSend(std::string_view body, std::string& txid)
{
    rapidjson::Document doc;
    if (!ParseReplyJson(body, doc))
        return EC_WRONG_CHECKSUM;
    // A JSON object without the id, such as an error answer, ends as EC_WRONG_DATA, and
    // SendTransaction then does not touch its buffer.
    return StringMember(doc, "txid", txid) ? EC_NO_ERROR : EC_WRONG_DATA;
}

} // namespace tamber
