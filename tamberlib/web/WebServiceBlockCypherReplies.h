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

// The unspent-output request of addresses: one address, or a batch of them joined with ";" (the
// service's batch form). Empty addresses are left out.
std::string BlockCypherUnspentUrl(const std::string& base, const std::vector<std::string>& addresses);

// Appends the unspent outputs of an "/addrs/...?unspentOnly=true" reply ("txrefs"; outputs of
// value 0 are left out): one address object, or the list of address objects a batch answers.
// 0x9000; 0x6602 for a body that is not JSON; 0x6A83 when no address object has an array "txrefs";
// 0x6A80 at the first malformed element, or a batch entry that is no address object (the outputs
// before it stay appended).
uint16_t ReadBlockCypherUnspent(std::string_view body, std::vector<unspentOutputS>& outputs);

// The history page request of one address: the newest page without a cursor, then the page of the
// transactions below the block height cursor (the service lists the newest first).
std::string BlockCypherHistoryUrl(
    const std::string& base, const std::string& address, std::optional<int64_t> before);

// Appends the transactions of one "/addrs/ADDRESS/full" page, lowers before to the lowest
// confirmed "block_height" seen (unconfirmed ones, -1, do not count) and tells whether the
// service has more. 0x9000; 0x6602 for a body that is not JSON; 0x6A83 without an array "txs".
// Malformed transactions, inputs and outputs are skipped.
uint16_t ReadBlockCypherHistoryPage(std::string_view body, std::vector<transactionDataS>& records,
    std::optional<int64_t>& before, bool& hasMore);

// The push and decode request body: {"tx":"<upper-case hexadecimal>"}.
std::string BlockCypherPushBody(const uint8_t* bytes, std::size_t length);

// Whether a push or decode reply is the service's acceptance: a JSON object without "error" or
// "errors", under an HTTP status below 300.
bool BlockCypherPushAccepted(int32_t httpStatus, std::string_view body);

} // namespace tamber
