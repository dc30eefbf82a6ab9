#pragma once
// CashAddr texts: prefix ":" 5-bit values and eight checksum characters (a 40-bit BCH code over
// the prefix and the values). The prefix may be left out of a text when the caller knows it.
// All functions are stateless; failures are reported in the result.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tamber {

struct CashAddrDecoded {
    std::string prefix; // lower case; empty with empty data on failure
    std::vector<uint8_t> data; // 5-bit values, checksum removed
};

// prefix ":" values checksum, the prefix as given. Empty text when a value is not below 32.
std::string CashAddrEncode(const std::string& prefix, const std::vector<uint8_t>& values);

// Decodes text. With a ":" in it, the prefix before it must equal expectedPrefix unless that is
// empty; without one the whole text is the payload and expectedPrefix its prefix.
CashAddrDecoded CashAddrDecode(std::string_view text, std::string_view expectedPrefix);

} // namespace tamber
