#pragma once
// The GroestlCoin Blockbook API's requests and replies, as free functions: what the client
// builds and reads, apart from sending.

#include <tamberlib/balanceReply.h>
#include <tamberlib/transactionDataS.h>
#include <tamberlib/unspentOutputS.h>

#include <rapidjson/document.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamber {

// Transactions per history page, and pages asked for per address at most.
inline constexpr unsigned kBlockbookPageSize = 1000;
inline constexpr uint64_t kBlockbookMaxPages = 100;

// The address type byte of an address (the chain's rules answer it).
using AddressTypeFunction = std::function<uint8_t(const std::string& address)>;

// A "/v2/address/ADDRESS?details=basic" reply: {"balance" + "unconfirmedBalance", "balance"}
// (total, confirmed). Nothing when the reply is not such an object, an amount is not an integer
// text, or the total is out of range.
std::optional<balanceReply> ReadBlockbookBalance(std::string_view body);

// Appends the unspent outputs of a "/v2/utxo/ADDRESS" reply, each with the address and its type.
// 0x9000; 0x6602 for a body that is not JSON or not an array; 0x6A80 at the first malformed
// element (the ones before it stay appended).
uint16_t ReadBlockbookUnspent(std::string_view body, const std::string& address, uint8_t addressType,
    std::vector<unspentOutputS>& outputs);

// The history request of one address for a page (from 1).
std::string BlockbookHistoryUrl(const std::string& base, const std::string& address, uint64_t page);

// One Blockbook transaction object into a history record, succeeding or failing as a whole (on
// failure the record is left as it was). Coinbase inputs and outputs of amount 0 or without an
// address are left out.
bool ReadBlockbookTransaction(
    const rapidjson::Value& tx, transactionDataS& record, const AddressTypeFunction& addressType);

// Appends the transactions of one history page and tells how many pages there are. 0x9000 (with
// hasHistory false when the reply holds no "transactions"); 0x6602 for a body that is not a JSON
// object; 0x6A83 when "totalPages" or an array "transactions" is missing.
uint16_t ReadBlockbookHistoryPage(std::string_view body, const AddressTypeFunction& addressType,
    std::vector<transactionDataS>& records, uint64_t& totalPages, bool& hasHistory);

// A "/v2/tx/ID" reply into the record. 0x9000; 0x6602 for a body that is not JSON or a
// transaction the reader refuses; 0x6A83 for a root that is no object or holds "error".
uint16_t ReadBlockbookDetails(
    std::string_view body, transactionDataS& record, const AddressTypeFunction& addressType);

// The transaction id of a "/tx/send" reply. 0x9000; 0x6602 for a body that is not JSON; 0x6A80
// without a text "txid".
uint16_t ReadBlockbookSend(std::string_view body, std::string& txid);

} // namespace tamber
