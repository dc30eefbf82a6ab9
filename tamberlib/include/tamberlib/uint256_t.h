#pragma once
// Unsigned 128-bit and 256-bit integers with arithmetic modulo 2^128 and 2^256.
//
// Every amount, fee, balance and gas value is a uint256_t. The library and the program share this
// type and pass it to each other by reference, so the memory layout is fixed: an Unsigned128 is
// {upper word, lower word}, a uint256_t is {upper Unsigned128, lower Unsigned128}, that is four
// 64-bit words, the most significant first, each in the machine's byte order.
//
// Only two errors are raised:
//   std::domain_error      "Error: division or modulus by 0"   (divisor 0 in divmod, / or %)
//   std::invalid_argument  "Base must be in the range 2-16"    (str with another base)
// Everything else is total: arithmetic wraps around, an unreadable text reads as 0.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class Unsigned128 {
public:
    Unsigned128() = default;
    Unsigned128(std::uint64_t value)
        : upper_(0)
        , lower_(value)
    {
    }
    Unsigned128(std::uint64_t upper, std::uint64_t lower)
        : upper_(upper)
        , lower_(lower)
    {
    }
    // Decimal text, or "0x" followed by hexadecimal digits of either case. The first character
    // that is not a digit of the base makes the value 0; the value wraps modulo 2^128.
    explicit Unsigned128(std::string_view text);

    Unsigned128(const Unsigned128&) = default;
    Unsigned128& operator=(const Unsigned128&) = default;
    // Moving leaves the source 0.
    Unsigned128(Unsigned128&& other) noexcept
        : upper_(other.upper_)
        , lower_(other.lower_)
    {
        other.clear();
    }
    Unsigned128& operator=(Unsigned128&& other) noexcept
    {
        if (this != &other) {
            upper_ = other.upper_;
            lower_ = other.lower_;
            other.clear();
        }
        return *this;
    }

    std::uint64_t upper() const { return upper_; }
    std::uint64_t lower() const { return lower_; }

    friend bool operator==(const Unsigned128&, const Unsigned128&) = default;
    friend std::strong_ordering operator<=>(const Unsigned128&, const Unsigned128&) = default;

    // Shifts by n bits; n >= 128 gives 0.
    friend Unsigned128 operator<<(const Unsigned128& a, const Unsigned128& n);
    friend Unsigned128 operator>>(const Unsigned128& a, const Unsigned128& n);
    Unsigned128& operator<<=(const Unsigned128& n) { return *this = *this << n; }
    Unsigned128& operator>>=(const Unsigned128& n) { return *this = *this >> n; }

    // Product modulo 2^128.
    friend Unsigned128 operator*(const Unsigned128& a, const Unsigned128& b);
    Unsigned128& operator*=(const Unsigned128& b) { return *this = *this * b; }

    friend Unsigned128 operator/(const Unsigned128& a, const Unsigned128& b);
    friend Unsigned128 operator%(const Unsigned128& a, const Unsigned128& b);
    Unsigned128& operator/=(const Unsigned128& b) { return *this = *this / b; }
    Unsigned128& operator%=(const Unsigned128& b) { return *this = *this % b; }

    // Number of significant bits: 0 for 0, else 1 + the index of the highest set bit.
    unsigned bits() const;

    // Decimal text, left-padded with "0" to minimumLength characters.
    std::string str(std::size_t minimumLength = 0) const;

private:
    void clear()
    {
        upper_ = 0;
        lower_ = 0;
    }

    std::uint64_t upper_ = 0;
    std::uint64_t lower_ = 0;
};

// (quotient, remainder); a divisor of 0 raises std::domain_error.
std::pair<Unsigned128, Unsigned128> divmod(const Unsigned128& a, const Unsigned128& b);

class uint256_t {
public:
    uint256_t() = default;
    uint256_t(std::uint64_t value)
        : upper_()
        , lower_(value)
    {
    }
    // A value whose upper half is 0.
    uint256_t(const Unsigned128& lower)
        : upper_()
        , lower_(lower)
    {
    }
    uint256_t(const Unsigned128& upper, const Unsigned128& lower)
        : upper_(upper)
        , lower_(lower)
    {
    }
    // The four words, most significant first.
    uint256_t(std::uint64_t w0, std::uint64_t w1, std::uint64_t w2, std::uint64_t w3)
        : upper_(w0, w1)
        , lower_(w2, w3)
    {
    }
    // Decimal text, or "0x" followed by hexadecimal digits of either case. The first character
    // that is not a digit of the base makes the value 0; the value wraps modulo 2^256.
    explicit uint256_t(std::string_view text);

    uint256_t(const uint256_t&) = default;
    uint256_t& operator=(const uint256_t&) = default;
    // Moving leaves the source 0 (the halves' own moves do that).
    uint256_t(uint256_t&&) noexcept = default;
    uint256_t& operator=(uint256_t&&) noexcept = default;

    const Unsigned128& upper() const { return upper_; }
    const Unsigned128& lower() const { return lower_; }
    // The lowest 64 bits.
    std::uint64_t low64() const { return lower_.lower(); }

    friend bool operator==(const uint256_t&, const uint256_t&) = default;
    friend std::strong_ordering operator<=>(const uint256_t&, const uint256_t&) = default;

    friend uint256_t operator+(const uint256_t& a, const uint256_t& b);
    friend uint256_t operator-(const uint256_t& a, const uint256_t& b);
    friend uint256_t operator*(const uint256_t& a, const uint256_t& b);
    friend uint256_t operator/(const uint256_t& a, const uint256_t& b);
    friend uint256_t operator%(const uint256_t& a, const uint256_t& b);
    uint256_t& operator+=(const uint256_t& b) { return *this = *this + b; }
    uint256_t& operator-=(const uint256_t& b) { return *this = *this - b; }
    uint256_t& operator*=(const uint256_t& b) { return *this = *this * b; }
    uint256_t& operator/=(const uint256_t& b) { return *this = *this / b; }
    uint256_t& operator%=(const uint256_t& b) { return *this = *this % b; }

    friend uint256_t operator|(const uint256_t& a, const uint256_t& b);
    friend uint256_t operator&(const uint256_t& a, const uint256_t& b);
    friend uint256_t operator^(const uint256_t& a, const uint256_t& b);
    uint256_t& operator|=(const uint256_t& b) { return *this = *this | b; }
    uint256_t& operator&=(const uint256_t& b) { return *this = *this & b; }
    uint256_t& operator^=(const uint256_t& b) { return *this = *this ^ b; }

    // Shifts by n bits; n >= 256 gives 0.
    friend uint256_t operator<<(const uint256_t& a, const uint256_t& n);
    friend uint256_t operator>>(const uint256_t& a, const uint256_t& n);
    uint256_t& operator<<=(const uint256_t& n) { return *this = *this << n; }
    uint256_t& operator>>=(const uint256_t& n) { return *this = *this >> n; }

    // Number of significant bits: 0 for 0, else 1 + the index of the highest set bit.
    unsigned bits() const;

    // Text in base 2 to 16 with the digits "0123456789abcdef"; "0" for 0. Base 16 text always has
    // an even number of digits (255 is "ff", 256 is "0100", 0 is "00"). The text is left-padded
    // with "0" to minimumLength characters. Another base raises std::invalid_argument.
    std::string str(unsigned base = 10, std::size_t minimumLength = 0) const;

private:
    Unsigned128 upper_;
    Unsigned128 lower_;
};

// (quotient, remainder); a divisor of 0 raises std::domain_error.
std::pair<uint256_t, uint256_t> divmod(const uint256_t& a, const uint256_t& b);

static_assert(sizeof(Unsigned128) == 16 && sizeof(uint256_t) == 32, "the layout is shared with the program");

// Amounts in the records that cross the library interface are four 64-bit words, least
// significant first: as a uint256_t, and back.
inline uint256_t AmountFromWords(const uint64_t (&words)[4])
{
    return uint256_t(words[3], words[2], words[1], words[0]);
}

inline void AmountToWords(const uint256_t& value, uint64_t (&words)[4])
{
    words[0] = value.lower().lower();
    words[1] = value.lower().upper();
    words[2] = value.upper().lower();
    words[3] = value.upper().upper();
}
