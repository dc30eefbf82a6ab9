#pragma once
// The 8-character ids under which a device names wallet types, and the codes they stand for.

#include <tamberlib/WalletTypes.h>

#include <cstdint>
#include <string>

namespace tamber {

// The id that stands for every wallet type in a request, and its code.
inline constexpr const char* kAllTypesId = "AllTypes";
inline constexpr int32_t kAllTypesCode = -2;

// The code of the first table row whose id is exactly the text; -1 for an empty text or no row.
int32_t walletTypeFromName(const char* id);
// "AllTypes" for -2; else the id of the first row whose code is the type's network row (tokens and
// custom EVM networks travel as their base network); empty when no row has it.
std::string walletTypeName(int32_t code);

} // namespace tamber
