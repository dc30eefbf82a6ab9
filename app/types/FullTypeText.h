#pragma once
// The text keys of wallet types, used in settings keys, caches and library requests, and their
// parser. Built from the 8-character type ids of the wallet-type table:
//
//   fiat                        "FIAT~" and the ISO 4217 code          "FIAT~EUR"
//   a type without token kind   its type id                            "Ethereum", "BitCoin1"
//   a user-added EVM network    "EthCusto", "_" and the network id     "EthCusto_7"
//   a custom token              the network part, "~", the kind name, "~" and the contract
//                                                                      "Ethereum~ERC20~0xAb"
//
// The type key (typeKeyString) names a whole kind on a network and has no contract:
// "Ethereum~ERC20". Compare keys with these functions' output, never with a written literal.

#include "types/KtInfo.h"

#include <QString>

#include <cstdint>
#include <string>

// The full type text of a code with its contract address and network id; the empty text for a
// fiat id outside the fiat table, for a code without a table name, and for a token kind without
// the custom-token flag.
std::string fullTypeString(uint32_t code, const std::string& contractAddress, const std::string& networkId);
// The same for a record, with the token index of a custom-token type cleared first; the empty
// text for WT_any_walletType and WT_err_walletType.
QString fullTypeString(const KtInfo::walletTypeWithAddressS& type);

// The type key: the type id, "_" and the network id for a user-added EVM network, "~" and the
// kind name when the code has a token kind.
std::string typeKeyString(uint32_t code, const std::string& networkId);

// Reads a full type text back (type ids and kind names ignoring case, fiat codes exactly). A text
// that names no type gives the type -1 with an empty contract address and network id.
KtInfo::walletTypeWithAddressS fullTypeFromString(const std::string& text);
KtInfo::walletTypeWithAddressS fullTypeFromString(const QString& text);
