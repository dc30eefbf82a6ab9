#pragma once
// The BlockCypher REST API's requests and replies, as free functions: what the client builds and
// reads, apart from sending.

#include <tamberlib/balanceReply.h>
#include <tamberlib/transactionDataS.h>
#include <tamberlib/unspentOutputS.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamber {

// Transactions asked for per history page, and pages asked for per address at most.
inline constexpr unsigned kBlockCypherPageSize = 50;
inline constexpr unsigned kBlockCypherMaxPages = 100;

// An "/addrs/ADDRESS/balance" reply: {"final_balance", "final_balance" - "unconfirmed_balance"}
// (total, confirmed). Nothing when the reply is not such an object or the confirmed balance is
// out of range.
std::optional<balanceReply> ReadBlockCypherBalance(std::string_view body);

// Appends the unspent outputs of an "/addrs/...?unspentOnly=true" reply ("txrefs"; outputs of
// value 0 are left out). 0x9000; 0x6602 for a body that is not JSON; 0x6A83 without an array
// "txrefs"; 0x6A80 at the first malformed element (the ones before it stay appended).
uint16_t ReadBlockCypherUnspent(std::string_view body, std::vector<unspentOutputS>& outputs);

// The history page request of one address after the block height cursor.
std::string BlockCypherHistoryUrl(const std::string& base, const std::string& address, int64_t cursor);

// Appends the transactions of one "/addrs/ADDRESS/full" page, raises cursor to the highest
// "block_height" seen and tells whether the service has more. 0x9000; 0x6602 for a body that is
// not JSON; 0x6A83 without an array "txs". Malformed transactions, inputs and outputs are skipped.
uint16_t ReadBlockCypherHistoryPage(
    std::string_view body, std::vector<transactionDataS>& records, int64_t& cursor, bool& hasMore);

// The push and decode request body: {"tx":"<upper-case hexadecimal>"}.
std::string BlockCypherPushBody(const uint8_t* bytes, std::size_t length);

// Whether a push or decode reply is the service's acceptance: a JSON object without "error" or
// "errors", under an HTTP status below 300.
bool BlockCypherPushAccepted(int32_t httpStatus, std::string_view body);

} // namespace tamber
