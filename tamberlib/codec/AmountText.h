#pragma once
// Amounts in a currency's smallest unit as decimal text and back. The multiplier is the number of
// smallest units in one coin, a power of ten (10^8 for Bitcoin); 0 means no multiplier is known.

#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tamber {

// The amount in whole coins with exactly its significant fraction digits ("1.5", "0.00000005"),
// followed by a blank and the unit when the unit is not empty. A multiplier of 0 gives "0".
std::string FormatAmount(const uint256_t& amount, const uint256_t& multiplier, const std::string& unit);

// Whether an amount text may hold a decimal point.
enum class AmountPoint {
    allowed, // one "." among the digits
    refused, // whole units only
};

// The amount that a decimal text stands for, counted in units of 10^-places of what the text
// writes: decimal digits with at most one "." among them ("1.", ".5" and "007" are read; "" and "."
// are not), fraction digits beyond `places` cut, never rounded. Nothing for a text with any other
// character (signs, blanks, exponents, "0x", a second "."), for a "." that `point` refuses and for
// an amount beyond 2^256 - 1: a text that is no amount never reads as 0 or as a wrapped value.
std::optional<uint256_t> ReadDecimalAmount(std::string_view text, unsigned places, AmountPoint point);

// A quantity in smallest units as nodes, explorers and the backend write it: "0x" (or "0X") and 1 to
// 64 hexadecimal digits, or decimal digits without a point (ReadDecimalAmount). Nothing for any
// other text.
std::optional<uint256_t> ReadAmount(std::string_view text);

// The amount that a decimal text in whole coins stands for: blanks around the parts are ignored,
// a third part after a second "." is ignored, fraction digits beyond the multiplier's decimals are
// cut (not rounded), and a text that is no plain decimal number or whose amount does not fit in 256
// bits gives 0, as does a multiplier of 0.
uint256_t ParseAmount(const std::string& text, const uint256_t& multiplier);

// A text of decimal digits only (no sign, no blanks) within 64 bits; nothing for anything else.
std::optional<uint64_t> DecimalUint64(const std::string& text);

// 10^n modulo 2^256 (exact up to n = 77).
uint256_t PowerOfTen(uint64_t n);

// The number of times the multiplier can be divided by 10 while it is at least 10.
unsigned DecimalsOf(uint256_t multiplier);

} // namespace tamber
