#pragma once
// What the files of the EVM explorer and node client share: the request texts, the reading of
// quantities and the token kinds of wallet types.

#include <tamberlib/WalletTypes.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamber::etherscan {

inline constexpr const char* kJsonContent = "application/json";

inline uint32_t TokenKind(walletTypeE type)
{
    return uint32_t(type) & WTM_kind;
}

inline bool IsCustomToken(walletTypeE type)
{
    return (uint32_t(type) & WTM_customFlag) != 0;
}

// One JSON-RPC request text: members in the order method, params, id, jsonrpc.
std::string RpcRequest(const std::string& method, const std::string& params, const std::string& idJson);

// Requests sent as one JSON-RPC batch.
std::string Batch(const std::vector<std::string>& requests);

// A quantity text ("0x" hexadecimal or decimal) as a 64-bit number; nothing when the text is no
// number or the number does not fit (it is never cut to its low bits).
std::optional<uint64_t> ReadQuantity64(std::string_view text);

} // namespace tamber::etherscan
