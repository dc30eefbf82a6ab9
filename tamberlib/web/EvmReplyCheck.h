#pragma once
// The check every reply of an Etherscan-compatible explorer or an EVM JSON-RPC node goes through
// before an operation reads it, and the readers of the numbers in those replies (amounts are read
// by ReadAmount of codec/AmountText.h).

#include "web/ReplyJson.h"

#include <tamberlib/uint256_t.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tamber {

struct EvmReplyVerdict {
    uint16_t status = 0; // the status word when repeat is false
    bool repeat = false; // the explorer refused the call ("NOTOK"): send it again
};

// 0x6385 for a reply whose certificate did not verify (the body is not parsed), 0x6602 for a body
// that is no JSON, a scalar root or an object without "result", 0x911C for the explorer's invalid-key
// refusal, a repeat for its other "NOTOK" refusals, 0x9000 for arrays and every other object.
EvmReplyVerdict CheckEvmReply(
    const char* body, std::size_t length, int32_t verifyError, rapidjson::Document& doc);

// The leading decimal digits of the text as a 64-bit value (2^64 - 1 for a longer number, never
// wrapped around); nothing when the text does not start with a digit.
std::optional<uint64_t> ReadLeadingDecimal(std::string_view text);

} // namespace tamber
