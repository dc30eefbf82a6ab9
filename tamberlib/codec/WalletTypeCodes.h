#pragma once
// Pure functions over wallet-type codes: family, network, table row, ticker and token kind.
// The code layout and the table are in <tamberlib/WalletTypes.h>.

#include <tamberlib/WalletTypes.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace tamber {

// The chain family of a code as a BaseTypeE value (Velas EVM counts as Ethereum; family 0 splits
// into Bitcoin, XRP and Stellar by the coin number).
uint32_t baseType(walletTypeE type);

// The network of a token code (token index, kind and custom flag cleared) for the families that
// have tokens; every other code unchanged.
walletTypeE parentType(walletTypeE type);

// The code of the table row that describes the type's network: every user-added EVM network maps
// onto the one custom-EVM row.
walletTypeE networkRowType(walletTypeE type);

// The second ticker of the type's row (the unique currency code), or empty.
std::string WalletTicker(walletTypeE type);

// The name of the token kind in bits 25-28 (the custom flag is not looked at), or empty.
std::string customKindName(walletTypeE type);

// The kind bits of a kind name, compared ignoring case; 0 for an unknown name.
uint32_t customKindFromName(std::string name);

// The ticker under which the maker's backend knows a network's native currency, by exact code.
const std::unordered_map<walletTypeE, std::string>& nativeTickerMap();

} // namespace tamber
