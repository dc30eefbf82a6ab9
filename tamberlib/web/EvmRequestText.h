#pragma once
// The "0x" prefix of addresses, contracts and hashes in the request texts of the EVM clients.

#include <string>
#include <string_view>

namespace tamber {

// The text without a leading "0x", kept as it is otherwise (odd lengths included, so that a bad
// text stays visible to the peer, which refuses it, instead of turning into another request).
std::string WithoutHexPrefix(std::string_view text);

// "0x" followed by the text without a leading "0x" of its own.
std::string WithHexPrefix(std::string_view text);

} // namespace tamber
