#pragma once
// Numbers written as text in the replies of the backend's rates API.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tamber {

// Decimal text as the C library's unsigned conversion reads it, without a sign: leading white
// space skipped, reading stops at the first character that is not a digit, no digits read as 0,
// a value beyond 64 bits as 2^64-1.
uint64_t DecimalText(std::string_view text);

// Signed decimal text: leading white space, an optional sign, then digits up to the first other
// character; no digits read as 0, values beyond 32 bits saturate.
int32_t SignedDecimalText32(std::string_view text);

// Leading white space skipped, then at least one digit, read up to the first other character;
// nothing when there is no digit or the value exceeds 64 bits.
std::optional<uint64_t> LeadingDecimalNumber(std::string_view text);

} // namespace tamber
