#pragma once
// Small helpers that several chains' rules share.

#include "currency/tokenInfoS.h"

#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

// Bech32 text (checksum constant 1, not bech32m) of bytes under a human-readable part.
std::string EncodeBech32(const std::string& hrp, const std::vector<uint8_t>& bytes);

// The token information of a signed record (the call takes the blob over). A record that does not
// verify, or that names no token address, gives an empty record with decimals -1.
tokenInfoS ReadSignedTokenInfo(std::vector<uint8_t> blob);

// Adds a 64-bit value in place, modulo 2^256, and answers the same number.
uint256_t& AddToUint256(uint256_t& value, uint64_t add);

// Position of the first character from the third on that is not a hexadecimal digit; -1 when
// there is none or the text has at most two characters. The first two are never examined (they
// may be "0x").
int64_t FindNonHexDigit(const std::string& text);

// The value in lower-case hexadecimal without leading zeros ("0" for 0), as token ids are shown.
std::string LowerHexWithoutLeadingZeros(const uint256_t& value);

} // namespace tamber
