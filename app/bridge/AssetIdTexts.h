#pragma once
// Currencies in the library's language. The library, its rate and exchange services and the
// backend behind them name currencies by asset identifiers ("BTC", "FIAT~EUR",
// "ETH~ERC20~<contract>", "ETHCUSTOM_<network>"), never by the program's full type texts: every
// currency or token text the bridge hands to the library is made here, and every one it reads
// back is parsed here.

#include "types/KtInfo.h"

#include <QString>

#include <cstdint>
#include <string>

// The asset identifier of a currency, fiat currency or custom token with its contract address and
// network; empty when the type has none (no ticker, no fiat code, a token kind without the
// custom-token flag). A custom token's index is not part of it.
std::string assetIdText(const KtInfo::walletTypeWithAddressS& type);
QString assetIdQString(const KtInfo::walletTypeWithAddressS& type);

// The identifier of a token kind on a network, without a contract ("ETH~ERC20", "SOL~SPL"): what
// the token search is asked for.
std::string tokenKindIdText(uint32_t code, const std::string& networkId);

// A currency read back from an asset identifier (tickers and kind names ignoring case, fiat codes
// exactly); the type -1 with empty texts when the text names none.
KtInfo::walletTypeWithAddressS typeFromAssetId(const std::string& id);

// A token of a search answer. The library gives a token's contract either as a whole asset
// identifier (a chain's testnet tokens, the backend's native assets) or bare, as the searched
// kind's contract; kindId is that kind's identifier (tokenKindIdText). The type -1 when the text
// names no token: empty, or an identifier of no known token.
KtInfo::walletTypeWithAddressS tokenFromSearchText(const std::string& contract, const std::string& kindId);
