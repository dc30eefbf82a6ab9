#pragma once
// The BNB Beacon Chain REST API's requests and replies, as free functions: what the client
// builds and reads, apart from sending.

#include <tamberlib/balanceReply.h>
#include <tamberlib/transactionDataS.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamber {

// The history window of one request: 90 days back from the server's clock, in milliseconds.
inline constexpr uint64_t kBnbHistoryWindowMs = 7776000000ull;

// An amount text in whole coins ("1.50000000") in base units (8 decimals; further fraction
// digits are cut; "1." and ".5" are read too). Nothing for a text that is not a plain decimal
// number or does not fit 64 bits.
std::optional<uint64_t> BnbAmount(std::string_view text);

// The balance of one "/account/ADDRESS" reply for the symbol: total "free", available "free"
// minus "frozen" and "locked" (signed, so negative when more is held than free), the account
// number in the third word; {0, 0, account number} when the account holds none of the symbol.
// Nothing when the reply is not such an account.
std::optional<balanceReply> ReadBnbAccountBalance(std::string_view body, const std::string& symbol);

// The server clock of a "/time" reply ("ap_time", a UTC calendar text) in milliseconds since 1970.
std::optional<int64_t> ReadBnbServerTimeMs(std::string_view body);

// The history request of one address: the window ends at nowMs and starts 90 days earlier.
std::string BnbHistoryUrl(
    const std::string& base, const std::string& address, const std::string& asset, uint64_t nowMs);

// Appends the transfers of one "/transactions" reply. 0x9000; 0x6602 for a body that is not JSON
// or whose "tx" is no array; 0x6A83 when "total" or "tx" is missing.
uint16_t ReadBnbHistory(std::string_view body, std::vector<transactionDataS>& records);

// The outcome of a "/broadcast" reply: true with the transaction id when the service took the
// transaction (a list whose first entry holds a non-empty "hash" and reports no error); false for
// anything else: an empty or non-JSON body, an HTTP error status, an entry that reports an error
// ("error", or a "code" other than 0), an empty list, an object, an entry without an id.
bool ReadBnbBroadcast(int32_t httpStatus, std::string_view body, std::string& hash);

// "sequence" of an "/account/ADDRESS/sequence" reply: 0x9000; 0x6602 when the body is not JSON;
// 0x6A83 when it holds no non-negative integer "sequence".
uint16_t ReadBnbSequence(std::string_view body, uint64_t& sequence);

// The status code of a "/tx/ID?format=json" reply: 1 when "height" is 1 or more, 2 when it is
// null, 0 or not a number, 0 when the body is empty, not JSON or without "height".
uint8_t ReadBnbTransactionStatus(std::string_view body);

// Adds the token symbols (all but "BNB") that an "/account/ADDRESS" reply holds to symbols, each
// once, in first-seen order. 0x9000; 0x6602 for a body that is not JSON or whose "balances" is no
// array; 0x6A83 when "balances" or "account_number" is missing.
uint16_t ReadBnbAccountSymbols(std::string_view body, std::vector<std::string>& symbols);

} // namespace tamber
