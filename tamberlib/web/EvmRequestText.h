#pragma once
// Pieces of the request texts of the EVM clients. Callers hand addresses, contracts and hashes in
// as text; nothing they carry may change what a URL or a JSON body says.

#include <string>
#include <string_view>

namespace tamber {

// The text with every byte but the unreserved URL characters (letters, digits, "-", ".", "_",
// "~") written as "%" and two upper-case hex digits. Hexadecimal digits pass unchanged.
std::string UrlPart(std::string_view text);

// The text as a JSON string value: in double quotes, with the quote, the backslash and the
// control characters escaped.
std::string JsonString(std::string_view text);

// The text without a leading "0x", kept as it is otherwise (odd lengths included, so that a bad
// text stays visible to the peer, which refuses it, instead of turning into another request).
std::string WithoutHexPrefix(std::string_view text);

// "0x" followed by the text without a leading "0x" of its own.
std::string WithHexPrefix(std::string_view text);

} // namespace tamber
