#pragma once
// Bytes as text and back: base58 (two alphabets), base32 and base64 (RFC 4648), hexadecimal, and
// plain text cut into pieces or joined from them.
//
// Free functions without state, safe on any thread. None of them throws on bad input: a decoder
// reports failure by returning false or an empty result and never partly succeeds.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tamber {

// Base58 alphabets, chosen by index: 0 is the Bitcoin order, 1 the XRP order. The character at
// position 0 stands for a leading zero byte.
inline constexpr const char* Base58Alphabets[2] = {
    "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz",
    "rpshnaf39wBUDNEGHJKLM4PQRST7VWXYZ2bcdeCg65jkm8oFqi1tuvAxyz",
};

// Base58 text of len bytes at data (no checksum). Leading zero bytes become leading alphabet[0]
// characters. No bytes, an alphabet index other than 0 or 1, or an allocation failure give empty text.
std::string Base58Encode(const uint8_t* data, size_t len, int alphabet);

// Decodes base58 text, read up to its first NUL. Every character must belong to the alphabet (no
// white space anywhere). On success the content of out is replaced by the bytes and the result is
// true; on failure (a foreign character, an alphabet index other than 0 or 1, a null text, an
// allocation failure) out is left untouched and the result is false. Empty text gives true and
// an empty vector.
bool Base58Decode(std::string_view text, std::vector<uint8_t>& out, int alphabet);
bool Base58Decode(const char* text, std::vector<uint8_t>& out, int alphabet);

// RFC 4648 base32, upper case, with "=" padding. Empty input gives empty text.
std::string Base32Encode(const std::vector<uint8_t>& bytes);

// Decodes RFC 4648 base32 (letters of either case). A length that is not a multiple of 8 or a
// character outside the alphabet and "=" gives an empty vector; the first two characters of each
// group of 8 must be data characters.
std::vector<uint8_t> Base32Decode(std::string_view text);

// RFC 4648 base64, standard alphabet, with "=" padding. Empty input gives empty text.
std::string Base64Encode(const std::vector<uint8_t>& bytes);

// RFC 3986 percent-encoding: every byte but the unreserved A-Z a-z 0-9 - . _ ~ becomes "%XX"
// (upper-case hex). Safe for one URL path segment or one query value.
std::string PercentEncode(std::string_view text);

// Decodes RFC 4648 base64 (standard alphabet). A length that is not a multiple of 4 or a character
// outside the alphabet and "=" gives an empty vector; the first two characters of each group of 4
// must be data characters.
std::vector<uint8_t> Base64Decode(std::string_view text);

// Two hex digits per byte, high nibble first, lower case when lowerCase is set. The bytes are
// taken over and released.
std::string HexEncode(std::vector<uint8_t> bytes, bool lowerCase);

// The byte of the two hex digits at pair (either case); a character that is no hex digit counts
// as 0.
uint8_t HexPairToByte(const char* pair);

// The text without a leading "0x" (lower-case x only). A text of odd length gives empty text.
std::string StripHexPrefix(std::string_view text);

// Decodes hex digits of either case after an optional "0x". An odd number of digits or a
// character that is no hex digit gives an empty vector.
std::vector<uint8_t> HexDecode(std::string_view text);

// Cuts text at every delimiter, as a line reader reads lines: empty text gives no pieces, a
// delimiter at the end gives no empty piece after it, adjacent delimiters give an empty piece.
// With trim each piece goes through TrimString (an all-blank piece is kept as an empty piece).
std::vector<std::string> SplitString(std::string_view text, char delimiter, bool trim);

// Removes spaces, tabs, line feeds, vertical tabs, form feeds and carriage returns from both ends.
void TrimString(std::string& text);

// The pieces with the separator between them, leaving out empty pieces when skipEmpty is set.
std::string JoinStrings(const std::vector<std::string>& pieces, std::string_view separator, bool skipEmpty);

// The pieces one after the other, in one allocation. Also what a text is put together with where
// GCC 12 would misread the inlined growth of `"literal" + text` as an overflow (-Wstringop-overflow,
// -Wrestrict).
std::string ConcatStrings(std::initializer_list<std::string_view> pieces);

// Equal length and equal bytes after lower-casing ASCII letters.
bool EqualsNoCase(std::string_view a, std::string_view b);

// Index of the first element equal to text (with ignoreCase, by EqualsNoCase), or -1.
int32_t FindString(const std::vector<std::string>& list, std::string_view text, bool ignoreCase);

} // namespace tamber
