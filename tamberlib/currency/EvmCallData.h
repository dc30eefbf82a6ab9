#pragma once
// Token call data of the EVM family (ERC-20 and ERC-721 calls, the BNB Smart Chain cross-chain
// transfer): built from the program's token request, and classified when read back. The Tron
// rules use the same call data for TRC-20.

#include <tamberlib/evmTransactionParametersS.h>
#include <tamberlib/uint256_t.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

// What the core hands to BuildEvmCallData.
struct evmCallRequestS {
    uint32_t callFunction = 0;  // EthCallE: the kind to build
    evmTransactionParametersS* parameters = nullptr;  // read and rewritten
    const uint8_t** customData = nullptr;  // on entry the token contract text; on return the call data
    uint32_t* customDataLength = nullptr;
    std::string sender;
    std::string recipient;  // the destination in address type 2
    // From the wallet type's network information: the time of the last block (seconds) and the
    // relay fee of a cross-chain transfer (smallest units of the coin).
    int64_t headBlockTime = 0;
    uint64_t relayFee = 0;
    std::string crossChainContract;   // CrossChainContractAddress of the rules
    std::string crossChainRecipient;  // CrossChainAddressToHex of the destination
};

// A 32-byte ABI word holding the hexadecimal text right-aligned (an optional "0x" is dropped; a
// text of odd length gives zero; a character that is no hexadecimal digit counts as 0). False
// when the text has more than 64 digits.
bool HexToAbiWord(const std::string& text, std::array<uint8_t, 32>& word);
std::array<uint8_t, 32> Uint256ToAbiWord(const uint256_t& value);

// Builds the call data of the requested kind and rewrites destination, amount and custom data of
// the parameters; callData must stay alive until the transaction is built (the parameters point
// into it). contractText receives the token contract (no "0x"). 0x9000, or 0x6AF0 when an input
// the kind needs is missing (nothing is changed then).
uint16_t BuildEvmCallData(const evmCallRequestS& request, std::vector<uint8_t>& callData, std::string& contractText);

// Classifies call data by its selector. kind becomes an EthCallE (ETHC_errCall for malformed data);
// for a recognised token call to and value are replaced by the token recipient and amount (or id),
// and arguments receive the decoded argument texts.
void DecodeEvmCall(const std::vector<uint8_t>& data, uint32_t& kind, std::vector<uint8_t>& to, uint256_t& value,
                   std::vector<std::string>& arguments);

}  // namespace tamber
