#pragma once
// Bech32 and bech32m texts (human-readable part, "1", 5-bit values, six checksum characters),
// the regrouping of bits between bytes and 5-bit values, and segwit addresses on top of them.
// Bech32 texts of up to 128 characters are accepted, so that long Cardano addresses decode.
// All functions are stateless; failures are reported in the result.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamber {

inline constexpr int kBech32Failed = 0;
inline constexpr int kBech32 = 1;
inline constexpr int kBech32m = 2;

// Longest bech32 text accepted by Bech32Decode.
inline constexpr std::size_t kBech32MaxLength = 128;

struct Bech32Decoded {
    int32_t variant = kBech32Failed; // kBech32Failed, kBech32 or kBech32m
    std::string hrp; // lower case
    std::vector<uint8_t> data; // 5-bit values, checksum removed
};

struct SegwitDecoded {
    int32_t version = -1; // -1 when decoding failed, else 0 to 16
    std::vector<uint8_t> program;
};

// hrp "1" values checksum. The hrp is used as given and must be lower case. variant kBech32
// gives a bech32 checksum, any other value bech32m. Empty text when a value is not below 32.
std::string Bech32Encode(const std::string& hrp, const std::vector<uint8_t>& values, int variant);

Bech32Decoded Bech32Decode(std::string_view text);

// Regroups values of frombits bits into values of tobits bits, appended to out. With pad, a
// partial last group is filled with zero bits; without, leftover bits must be fewer than frombits
// and all zero. Widths must lie in 1 to 8 (else false).
bool ConvertBits(int frombits, int tobits, bool pad, std::vector<uint8_t>& out, std::span<const uint8_t> in);

// Segwit address of a witness version (0 to 16) and program; empty text when the result would
// not decode again with the same hrp (wrong version, program length or an upper-case hrp).
std::string SegwitAddrEncode(const std::string& hrp, int version, std::span<const uint8_t> program);

// Decodes a segwit address whose hrp must equal hrp (lower case).
SegwitDecoded SegwitAddrDecode(const std::string& hrp, std::string_view address);

} // namespace tamber
