#pragma once
// Asset identifiers: the names by which the maker's rate and exchange services know currencies,
// fiat currencies and tokens ("BTC", "FIAT~USD", "ETH~ERC20~<contract>", "ETHCUSTOM_<network>"),
// and the fiat code table behind them.

#include <tamberlib/WalletTypes.h>

#include <cstdint>
#include <string>

namespace tamber {

struct fiatCodeS {
    uint32_t code; // the FiatTypeE value
    char iso[4]; // three ISO 4217 letters
};

inline constexpr unsigned fiatCodeTableSize = 18;
extern const fiatCodeS fiatCodeTable[fiatCodeTableSize];

// The ISO letters of a fiat currency, or empty.
std::string FiatCodeName(FiatTypeE code);

// The identifier of a currency, fiat currency or custom token; empty when the type has none.
std::string AssetId(walletTypeE type, const std::string& contract, const std::string& network);

// Ticker and kind of a token type, without a contract.
std::string TokenTypeId(walletTypeE type, const std::string& network);

// The inverse of AssetId. A null contract or network output is not written. Outputs the steps do
// not reach keep what they held; false leaves the type as it was.
bool ParseAssetId(const std::string& id, walletTypeE* type, std::string* contract, std::string* network);

} // namespace tamber
