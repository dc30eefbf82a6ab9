#pragma once
// The backend's catalogue of EVM networks and the answer to a debug-log submission; neither is
// signed. Both replies are the backend's envelope {"errorCode", "responseBody"}.
//
// Catalogue: "responseBody" is an array of {"name", "shortName", "chainId", "decimals", "testnet",
// "status", "rpc": [url...], "explorer": [{"name", "url"}...]}, numbers as JSON numbers; an
// element that lacks a required member or has one of the wrong type is skipped.

#include <tamberlib/evmChainInfoS.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tamber {

// The request body of the catalogue: {} without a filter; otherwise {"testnets": the filter}, the
// filter being one JSON value (true, say), written back compactly. False, and body untouched,
// when the filter is not exactly one JSON value.
bool EvmChainListBody(std::string_view filter, std::string& body);

// verifyError: the reply's certificate-check result (0 when the connection was trusted; otherwise
// the body is not read). 0x9000 with the networks in reply order, or 0x6385, 0x6602 (no envelope,
// "responseBody" no array), the mapped backend error, with out empty.
uint16_t ReadEvmChainList(
    int32_t verifyError, const std::vector<char>& body, std::vector<evmChainInfoS>& out);

// 0x9000, or the mapped backend error, with "responseBody" as answer when it is a text (else the
// empty text); 0x6385 or 0x6602 (no envelope) with the empty text.
uint16_t ReadDebugLogReply(int32_t verifyError, const std::vector<char>& body, std::string& answer);

} // namespace tamber
