#include "codec/TextCodecs.h"

#include "codec/Wipe.h"

#include <algorithm>
#include <array>
#include <exception>

namespace tamber {

namespace {

// Base58 works on the number the bytes spell, in machine words rather than single digits. The
// encoder keeps the text as "big digits" of five base58 digits each (58^5 fits 32 bits) and takes
// the bytes four at a time; the decoder keeps the bytes as 64-bit limbs and takes the text ten
// digits at a time. The result is the same base conversion, in a small part of the steps.
constexpr uint64_t kBase58Big = 58ull * 58 * 58 * 58 * 58; // 656356768
constexpr int kBase58BigDigits = 5;
constexpr size_t kDecodeDigitsPerStep = 10;

// Digit value of every byte in each alphabet, -1 for bytes outside it.
using DigitTable = std::array<int8_t, 256>;

constexpr DigitTable MakeDigitTable(const char* alphabet)
{
    DigitTable t{};
    for (auto& v : t)
        v = -1;
    for (int i = 0; i < 58; ++i)
        t[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
    return t;
}

constexpr DigitTable kBase58Digits[2]
    = { MakeDigitTable(Base58Alphabets[0]), MakeDigitTable(Base58Alphabets[1]) };

constexpr char kBase32Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kPadValue32 = 32;
constexpr uint8_t kPadValue64 = 64;
constexpr uint8_t kInvalid = 0xFF;

// Value of a hex digit of either case, or -1.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

uint8_t Base32Value(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80)
        return kInvalid;
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper >= 'A' && upper <= 'Z')
        return static_cast<uint8_t>(upper - 'A');
    if (upper >= '2' && upper <= '7')
        return static_cast<uint8_t>(upper - '2' + 26);
    if (upper == '=')
        return kPadValue32;
    return kInvalid;
}

uint8_t Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<uint8_t>(c - 'A');
    if (c >= 'a' && c <= 'z')
        return static_cast<uint8_t>(c - 'a' + 26);
    if (c >= '0' && c <= '9')
        return static_cast<uint8_t>(c - '0' + 52);
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    if (c == '=')
        return kPadValue64;
    return kInvalid;
}

// Decodes base32 or base64: groups of N characters of Bits bits each. Every character must have
// a value (a pad character has the value pad and adds zero bits); the first two characters of a
// group must be data. yieldOf tells from the group's values how many of its bytes it yields.
template <size_t N, int Bits, typename YieldOf>
std::vector<uint8_t> DecodeGroups(
    std::string_view text, uint8_t (*valueOf)(char), uint8_t pad, YieldOf yieldOf)
{
    constexpr int kGroupBits = static_cast<int>(N) * Bits;
    if (text.size() % N != 0)
        return {};
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / N * (kGroupBits / 8));
    for (size_t i = 0; i < text.size(); i += N) {
        uint8_t v[N];
        uint64_t bits = 0;
        for (size_t c = 0; c < N; ++c) {
            v[c] = valueOf(text[i + c]);
            if (v[c] == kInvalid)
                return {};
            bits = (bits << Bits) | (v[c] == pad ? 0 : v[c]);
        }
        if (v[0] == pad || v[1] == pad)
            return {};
        const size_t yield = yieldOf(v);
        for (size_t k = 0; k < yield; ++k)
            bytes.push_back(static_cast<uint8_t>(bits >> (kGroupBits - 8 * (k + 1))));
    }
    return bytes;
}

} // namespace

std::string Base58Encode(const uint8_t* data, size_t len, int alphabet)
{
    if ((alphabet != 0 && alphabet != 1) || data == nullptr || len == 0)
        return {};
    const char* digits = Base58Alphabets[alphabet];
    try {
        size_t zeros = 0;
        while (zeros < len && data[zeros] == 0)
            ++zeros;

        // Big digits, least significant first. The number is the data itself (a key, a password):
        // the digits are wiped before they are freed, and room for all of them is made at once.
        std::vector<uint32_t> big;
        struct WipeDigits {
            std::vector<uint32_t>& digits;
            ~WipeDigits() { WipeBytes(digits.data(), digits.size() * sizeof(uint32_t)); }
        } wipeDigits{ big };
        big.reserve(((len - zeros) * 138 / 100 + 1) / kBase58BigDigits + 2);
        size_t i = zeros;
        while (i < len) {
            // Up to four bytes at a time: big digit x 2^32 + carry stays below 2^64.
            const size_t take = std::min<size_t>(4, len - i);
            uint64_t carry = 0;
            for (size_t k = 0; k < take; ++k)
                carry = (carry << 8) | data[i + k];
            const uint64_t factor = uint64_t{ 1 } << (8 * take);
            i += take;
            for (auto& d : big) {
                const uint64_t x = uint64_t{ d } * factor + carry;
                d = static_cast<uint32_t>(x % kBase58Big);
                carry = x / kBase58Big;
            }
            while (carry != 0) {
                big.push_back(static_cast<uint32_t>(carry % kBase58Big));
                carry /= kBase58Big;
            }
        }

        std::string text;
        text.reserve(zeros + big.size() * kBase58BigDigits);
        text.append(zeros, digits[0]);
        for (size_t n = big.size(); n-- > 0;) {
            char five[kBase58BigDigits];
            uint32_t v = big[n];
            for (int k = kBase58BigDigits - 1; k >= 0; --k) {
                five[k] = digits[v % 58];
                v /= 58;
            }
            int from = 0;
            if (n == big.size() - 1) {
                // The highest big digit is written without its leading zero digits.
                while (from < kBase58BigDigits - 1 && five[from] == digits[0])
                    ++from;
            }
            text.append(five + from, five + kBase58BigDigits);
            WipeBytes(five, sizeof five);
        }
        return text;
    } catch (const std::exception&) {
        return {};
    }
}

bool Base58Decode(const char* text, std::vector<uint8_t>& out, int alphabet)
{
    if (text == nullptr)
        return false;
    return Base58Decode(std::string_view(text), out, alphabet);
}

bool Base58Decode(std::string_view text, std::vector<uint8_t>& out, int alphabet)
{
    if (alphabet != 0 && alphabet != 1)
        return false;
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);
    const DigitTable& values = kBase58Digits[alphabet];
    const char zeroDigit = Base58Alphabets[alphabet][0];

    size_t zeros = 0;
    while (zeros < text.size() && text[zeros] == zeroDigit)
        ++zeros;
    for (size_t i = zeros; i < text.size(); ++i)
        if (values[static_cast<uint8_t>(text[i])] < 0)
            return false;

    try {
        // 64-bit limbs, least significant first; wiped before they are freed, as is the output's
        // old content.
        std::vector<uint64_t> limbs;
        struct WipeLimbs {
            std::vector<uint64_t>& limbs;
            ~WipeLimbs() { WipeBytes(limbs.data(), limbs.size() * sizeof(uint64_t)); }
        } wipeLimbs{ limbs };
        limbs.reserve(((text.size() - zeros) * 733 / 1000 + 1) / 8 + 1);
        size_t i = zeros;
        while (i < text.size()) {
            // Up to ten digits at a time: 58^10 < 2^64, so limb x 58^10 + carry fits 128 bits.
            const size_t take = std::min<size_t>(kDecodeDigitsPerStep, text.size() - i);
            uint64_t carry = 0;
            uint64_t factor = 1;
            for (size_t k = 0; k < take; ++k) {
                carry = carry * 58 + static_cast<uint64_t>(values[static_cast<uint8_t>(text[i + k])]);
                factor *= 58;
            }
            i += take;
            for (auto& limb : limbs) {
                const unsigned __int128 x = static_cast<unsigned __int128>(limb) * factor + carry;
                limb = static_cast<uint64_t>(x);
                carry = static_cast<uint64_t>(x >> 64);
            }
            if (carry != 0)
                limbs.push_back(carry);
        }

        std::vector<uint8_t> bytes;
        bytes.reserve(zeros + limbs.size() * 8);
        bytes.assign(zeros, 0);
        bool leading = true;
        for (size_t n = limbs.size(); n-- > 0;) {
            for (int shift = 56; shift >= 0; shift -= 8) {
                const auto b = static_cast<uint8_t>(limbs[n] >> shift);
                if (leading && b == 0)
                    continue;
                leading = false;
                bytes.push_back(b);
            }
        }
        out.swap(bytes);
        WipeBytes(bytes.data(), bytes.size());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string Base32Encode(const std::vector<uint8_t>& bytes)
{
    const size_t n = bytes.size();
    std::string text;
    text.reserve((n + 4) / 5 * 8 + 1);
    for (size_t i = 0; i < n; i += 5) {
        const size_t take = std::min<size_t>(5, n - i);
        uint64_t bits = 0;
        for (size_t k = 0; k < 5; ++k)
            bits = (bits << 8) | (k < take ? bytes[i + k] : 0);
        // 1, 2, 3, 4 or 5 bytes give 2, 4, 5, 7 or 8 characters.
        static constexpr int kChars[6] = { 0, 2, 4, 5, 7, 8 };
        const int chars = kChars[take];
        for (int c = 0; c < 8; ++c) {
            if (c < chars)
                text += kBase32Alphabet[(bits >> (35 - 5 * c)) & 31];
            else
                text += '=';
        }
    }
    return text;
}

std::vector<uint8_t> Base32Decode(std::string_view text)
{
    return DecodeGroups<8, 5>(text, Base32Value, kPadValue32, [](const uint8_t* v) -> size_t {
        if (v[7] != kPadValue32)
            return 5;
        if (v[5] != kPadValue32)
            return 4;
        if (v[4] != kPadValue32)
            return 3;
        return v[2] != kPadValue32 ? 2 : 1;
    });
}

std::string PercentEncode(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Base64Encode(const std::vector<uint8_t>& bytes)
{
    const size_t n = bytes.size();
    std::string text;
    text.reserve((n + 2) / 3 * 4 + 1);
    for (size_t i = 0; i < n; i += 3) {
        const size_t take = std::min<size_t>(3, n - i);
        uint32_t bits = uint32_t{ bytes[i] } << 16;
        if (take > 1)
            bits |= uint32_t{ bytes[i + 1] } << 8;
        if (take > 2)
            bits |= bytes[i + 2];
        text += kBase64Alphabet[(bits >> 18) & 63];
        text += kBase64Alphabet[(bits >> 12) & 63];
        text += take > 1 ? kBase64Alphabet[(bits >> 6) & 63] : '=';
        text += take > 2 ? kBase64Alphabet[bits & 63] : '=';
    }
    return text;
}

std::vector<uint8_t> Base64Decode(std::string_view text)
{
    return DecodeGroups<4, 6>(text, Base64Value, kPadValue64, [](const uint8_t* v) -> size_t {
        if (v[3] != kPadValue64)
            return 3;
        return v[2] != kPadValue64 ? 2 : 1;
    });
}

std::string HexEncode(std::vector<uint8_t> bytes, bool lowerCase)
{
    const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

uint8_t HexPairToByte(const char* pair)
{
    const int hi = HexValue(pair[0]);
    const int lo = HexValue(pair[1]);
    return static_cast<uint8_t>((hi < 0 ? 0 : hi) * 16 + (lo < 0 ? 0 : lo));
}

std::string StripHexPrefix(std::string_view text)
{
    if (text.size() % 2 != 0)
        return {};
    if (text.size() >= 2 && text[0] == '0' && text[1] == 'x')
        return std::string(text.substr(2));
    return std::string(text);
}

std::vector<uint8_t> HexDecode(std::string_view text)
{
    // The working copy may be a key's text: wiped on the way out.
    std::string t = StripHexPrefix(text);
    WipeOnExit<std::string> wipeText(t);
    if (t.size() % 2 != 0)
        return {};
    for (char c : t)
        if (HexValue(c) < 0)
            return {};
    std::vector<uint8_t> bytes;
    bytes.reserve(t.size() / 2);
    for (size_t i = 0; i < t.size(); i += 2)
        bytes.push_back(HexPairToByte(t.data() + i));
    return bytes;
}

std::vector<std::string> SplitString(std::string_view text, char delimiter, bool trim)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(delimiter, start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string piece(text.substr(start, end - start));
        if (trim)
            TrimString(piece);
        pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

void TrimString(std::string& text)
{
    size_t from = 0;
    while (from < text.size() && IsBlank(text[from]))
        ++from;
    text.erase(0, from);
    size_t to = text.size();
    while (to > 0 && IsBlank(text[to - 1]))
        --to;
    text.erase(to);
}

std::string JoinStrings(const std::vector<std::string>& pieces, std::string_view separator, bool skipEmpty)
{
    std::string text;
    text.reserve(2048);
    for (const auto& piece : pieces) {
        if (skipEmpty && piece.empty())
            continue;
        text += piece;
        text += separator;
    }
    if (!text.empty())
        text.erase(text.size() - separator.size());
    return text;
}

std::string ConcatStrings(std::initializer_list<std::string_view> pieces)
{
    size_t size = 0;
    for (const std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view piece : pieces)
        text.append(piece);
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

int32_t FindString(const std::vector<std::string>& list, std::string_view text, bool ignoreCase)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (ignoreCase ? EqualsNoCase(list[i], text) : list[i] == text)
            return static_cast<int32_t>(i);
    }
    return -1;
}

} // namespace tamber
