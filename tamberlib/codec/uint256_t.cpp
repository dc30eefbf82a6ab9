#include <tamberlib/uint256_t.h>

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace {

using u128 = unsigned __int128;
// The four words of a uint256_t, least significant first (the order the arithmetic runs in).
using Words = std::array<std::uint64_t, 4>;

const char kDigits[] = "0123456789abcdef";

[[noreturn]] void ThrowDivisionByZero()
{
    throw std::domain_error("Error: division or modulus by 0");
}

u128 ToU128(const Unsigned128& v)
{
    return (u128(v.upper()) << 64) | v.lower();
}

Unsigned128 FromU128(u128 v)
{
    return Unsigned128(std::uint64_t(v >> 64), std::uint64_t(v));
}

Words ToWords(const uint256_t& v)
{
    return { v.lower().lower(), v.lower().upper(), v.upper().lower(), v.upper().upper() };
}

uint256_t FromWords(const Words& w)
{
    return uint256_t(w[3], w[2], w[1], w[0]);
}

unsigned SignificantWords(const Words& w)
{
    unsigned n = 4;
    while (n > 0 && w[n - 1] == 0)
        --n;
    return n;
}

// w = w * m + a, modulo 2^256.
void MulAddSmall(Words& w, std::uint64_t m, std::uint64_t a)
{
    std::uint64_t carry = a;
    for (auto& word : w) {
        u128 p = u128(word) * m + carry;
        word = std::uint64_t(p);
        carry = std::uint64_t(p >> 64);
    }
}

// (hi:lo) / d and its remainder, for hi < d (so that the quotient fits a word).
std::uint64_t Div128By64(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& rem)
{
#if defined(__x86_64__)
    // One hardware division instead of the compiler's general 128-bit division routine.
    std::uint64_t q;
    __asm__("divq %4" : "=a"(q), "=d"(rem) : "a"(lo), "d"(hi), "rm"(d));
    return q;
#else
    const u128 n = (u128(hi) << 64) | lo;
    rem = std::uint64_t(n % d);
    return std::uint64_t(n / d);
#endif
}

// w = w / d, returning the remainder; d is not 0.
std::uint64_t DivSmall(Words& w, std::uint64_t d)
{
    std::uint64_t rem = 0;
    for (int i = int(SignificantWords(w)) - 1; i >= 0; --i)
        w[i] = Div128By64(rem, w[i], d, rem);
    return rem;
}

// Long division of u by v with 64-bit digits (Knuth, TAOCP vol. 2, 4.3.1, algorithm D);
// v has n >= 2 significant words, u has m >= n.
void DivLong(const Words& u, unsigned m, const Words& v, unsigned n, Words& q, Words& r)
{
    const unsigned s = std::countl_zero(v[n - 1]);
    std::array<std::uint64_t, 4> vn{};
    std::array<std::uint64_t, 5> un{};
    for (unsigned i = n - 1; i > 0; --i)
        vn[i] = (v[i] << s) | (s ? v[i - 1] >> (64 - s) : 0);
    vn[0] = v[0] << s;
    un[m] = s ? u[m - 1] >> (64 - s) : 0;
    for (unsigned i = m - 1; i > 0; --i)
        un[i] = (u[i] << s) | (s ? u[i - 1] >> (64 - s) : 0);
    un[0] = u[0] << s;

    q = {};
    for (int j = int(m - n); j >= 0; --j) {
        // Estimate the quotient digit from the top two words, then correct it with the third.
        std::uint64_t qhat, rhat;
        bool rhatOverflow = false;
        if (un[j + n] >= vn[n - 1]) { // only equality is possible: the estimate is at least 2^64
            qhat = ~std::uint64_t(0);
            const u128 r = u128(un[j + n - 1]) + vn[n - 1];
            rhat = std::uint64_t(r);
            rhatOverflow = r >> 64 != 0;
        } else {
            qhat = Div128By64(un[j + n], un[j + n - 1], vn[n - 1], rhat);
        }
        while (!rhatOverflow && u128(qhat) * vn[n - 2] > ((u128(rhat) << 64) | un[j + n - 2])) {
            --qhat;
            const u128 r = u128(rhat) + vn[n - 1];
            rhat = std::uint64_t(r);
            rhatOverflow = r >> 64 != 0;
        }
        // un[j .. j+n] -= qhat * vn
        std::uint64_t carry = 0, borrow = 0;
        for (unsigned i = 0; i < n; ++i) {
            const u128 p = u128(qhat) * vn[i] + carry;
            carry = std::uint64_t(p >> 64);
            const std::uint64_t lo = std::uint64_t(p);
            const std::uint64_t x = un[i + j];
            const std::uint64_t t = x - lo - borrow;
            borrow = (x < lo) || (x - lo < borrow);
            un[i + j] = t;
        }
        const std::uint64_t top = un[j + n];
        un[j + n] = top - carry - borrow;
        if (top < carry + borrow) {
            // qhat was one too large: add v back once.
            --qhat;
            std::uint64_t c = 0;
            for (unsigned i = 0; i < n; ++i) {
                const u128 sum = u128(un[i + j]) + vn[i] + c;
                un[i + j] = std::uint64_t(sum);
                c = std::uint64_t(sum >> 64);
            }
            un[j + n] += c;
        }
        q[j] = qhat;
    }
    r = {};
    for (unsigned i = 0; i < n; ++i)
        r[i] = (un[i] >> s) | (s ? un[i + 1] << (64 - s) : 0);
}

int DigitValue(char c, unsigned base)
{
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d;
}

// Splits a text into its base (10, or 16 after "0x") and its digits.
std::pair<unsigned, std::string_view> TextBase(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '0' && text[1] == 'x')
        return { 16, text.substr(2) };
    return { 10, text };
}

// Largest power of base that fits in 64 bits, and its exponent.
std::pair<std::uint64_t, unsigned> BigChunk(unsigned base)
{
    std::uint64_t chunk = base;
    unsigned digits = 1;
    while (chunk <= UINT64_MAX / base) {
        chunk *= base;
        ++digits;
    }
    return { chunk, digits };
}

// Appends the digits of part in base B, last digit first: count digits, or for the most
// significant run only as many as it has.
template <unsigned B>
void AppendRunReversed(std::string& digits, std::uint64_t part, unsigned count, bool mostSignificant)
{
    for (unsigned k = 0; k < count && (!mostSignificant || part != 0); ++k) {
        digits.push_back(kDigits[part % B]);
        part /= B;
    }
}

void AppendRunReversed(
    std::string& digits, std::uint64_t part, unsigned base, unsigned count, bool mostSignificant)
{
    // The common bases get their own copy, where the divisions become multiplications.
    switch (base) {
    case 10:
        return AppendRunReversed<10>(digits, part, count, mostSignificant);
    case 16:
        return AppendRunReversed<16>(digits, part, count, mostSignificant);
    default:
        for (unsigned k = 0; k < count && (!mostSignificant || part != 0); ++k) {
            digits.push_back(kDigits[part % base]);
            part /= base;
        }
    }
}

std::string PadLeft(std::string digits, std::size_t minimumLength)
{
    if (digits.size() < minimumLength)
        digits.insert(0, minimumLength - digits.size(), '0');
    return digits;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Unsigned128

Unsigned128::Unsigned128(std::string_view text)
{
    const auto [base, digits] = TextBase(text);
    u128 value = 0;
    for (char c : digits) {
        const int d = DigitValue(c, base);
        if (d < 0)
            return;
        value = value * base + unsigned(d);
    }
    *this = FromU128(value);
}

Unsigned128 operator<<(const Unsigned128& a, const Unsigned128& n)
{
    if (n.upper_ != 0 || n.lower_ >= 128)
        return Unsigned128();
    return FromU128(ToU128(a) << n.lower_);
}

Unsigned128 operator>>(const Unsigned128& a, const Unsigned128& n)
{
    if (n.upper_ != 0 || n.lower_ >= 128)
        return Unsigned128();
    return FromU128(ToU128(a) >> n.lower_);
}

Unsigned128 operator*(const Unsigned128& a, const Unsigned128& b)
{
    return FromU128(ToU128(a) * ToU128(b));
}

std::pair<Unsigned128, Unsigned128> divmod(const Unsigned128& a, const Unsigned128& b)
{
    const u128 d = ToU128(b);
    if (d == 0)
        ThrowDivisionByZero();
    const u128 x = ToU128(a);
    return { FromU128(x / d), FromU128(x % d) };
}

Unsigned128 operator/(const Unsigned128& a, const Unsigned128& b)
{
    return divmod(a, b).first;
}

Unsigned128 operator%(const Unsigned128& a, const Unsigned128& b)
{
    return divmod(a, b).second;
}

unsigned Unsigned128::bits() const
{
    if (upper_)
        return 128 - std::countl_zero(upper_);
    return 64 - std::countl_zero(lower_);
}

std::string Unsigned128::str(std::size_t minimumLength) const
{
    return uint256_t(*this).str(10, minimumLength);
}

// ---------------------------------------------------------------------------------------------
// uint256_t

uint256_t::uint256_t(std::string_view text)
{
    const auto [base, digits] = TextBase(text);
    const unsigned chunkDigits = BigChunk(base).second;
    Words w{};
    // Gather up to chunkDigits digits in one word, then fold them in with one multiply-add.
    std::size_t i = 0;
    while (i < digits.size()) {
        std::uint64_t part = 0, scale = 1;
        for (unsigned k = 0; k < chunkDigits && i < digits.size(); ++k, ++i) {
            const int d = DigitValue(digits[i], base);
            if (d < 0)
                return;
            part = part * base + unsigned(d);
            scale *= base;
        }
        MulAddSmall(w, scale, part);
    }
    *this = FromWords(w);
}

uint256_t operator+(const uint256_t& a, const uint256_t& b)
{
    const Words x = ToWords(a), y = ToWords(b);
    Words r;
    std::uint64_t carry = 0;
    for (int i = 0; i < 4; ++i) {
        const u128 s = u128(x[i]) + y[i] + carry;
        r[i] = std::uint64_t(s);
        carry = std::uint64_t(s >> 64);
    }
    return FromWords(r);
}

uint256_t operator-(const uint256_t& a, const uint256_t& b)
{
    const Words x = ToWords(a), y = ToWords(b);
    Words r;
    std::uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
        r[i] = x[i] - y[i] - borrow;
        borrow = (x[i] < y[i]) || (x[i] - y[i] < borrow);
    }
    return FromWords(r);
}

uint256_t operator*(const uint256_t& a, const uint256_t& b)
{
    const Words x = ToWords(a), y = ToWords(b);
    Words r{};
    for (int i = 0; i < 4; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; i + j < 4; ++j) {
            const u128 p = u128(x[i]) * y[j] + r[i + j] + carry;
            r[i + j] = std::uint64_t(p);
            carry = std::uint64_t(p >> 64);
        }
    }
    return FromWords(r);
}

std::pair<uint256_t, uint256_t> divmod(const uint256_t& a, const uint256_t& b)
{
    const Words v = ToWords(b);
    const unsigned n = SignificantWords(v);
    if (n == 0)
        ThrowDivisionByZero();
    if (a < b)
        return { uint256_t(), a };
    Words u = ToWords(a);
    if (n == 1) {
        const std::uint64_t rem = DivSmall(u, v[0]);
        return { FromWords(u), uint256_t(rem) };
    }
    Words q, r;
    DivLong(u, SignificantWords(u), v, n, q, r);
    return { FromWords(q), FromWords(r) };
}

uint256_t operator/(const uint256_t& a, const uint256_t& b)
{
    return divmod(a, b).first;
}

uint256_t operator%(const uint256_t& a, const uint256_t& b)
{
    return divmod(a, b).second;
}

uint256_t operator|(const uint256_t& a, const uint256_t& b)
{
    const Words x = ToWords(a), y = ToWords(b);
    return FromWords({ x[0] | y[0], x[1] | y[1], x[2] | y[2], x[3] | y[3] });
}

uint256_t operator&(const uint256_t& a, const uint256_t& b)
{
    const Words x = ToWords(a), y = ToWords(b);
    return FromWords({ x[0] & y[0], x[1] & y[1], x[2] & y[2], x[3] & y[3] });
}

uint256_t operator^(const uint256_t& a, const uint256_t& b)
{
    const Words x = ToWords(a), y = ToWords(b);
    return FromWords({ x[0] ^ y[0], x[1] ^ y[1], x[2] ^ y[2], x[3] ^ y[3] });
}

namespace {

// Splits a shift count below 256 into whole words and bits; false for a larger count.
bool SplitShift(const uint256_t& n, unsigned& wordShift, unsigned& bitShift)
{
    if (n >= uint256_t(256))
        return false;
    wordShift = unsigned(n.low64()) / 64;
    bitShift = unsigned(n.low64()) % 64;
    return true;
}

} // namespace

uint256_t operator<<(const uint256_t& a, const uint256_t& n)
{
    unsigned wordShift, bitShift;
    if (!SplitShift(n, wordShift, bitShift))
        return uint256_t();
    const Words x = ToWords(a);
    Words r{};
    for (unsigned i = wordShift; i < 4; ++i) {
        r[i] = x[i - wordShift] << bitShift;
        if (bitShift && i > wordShift)
            r[i] |= x[i - wordShift - 1] >> (64 - bitShift);
    }
    return FromWords(r);
}

uint256_t operator>>(const uint256_t& a, const uint256_t& n)
{
    unsigned wordShift, bitShift;
    if (!SplitShift(n, wordShift, bitShift))
        return uint256_t();
    const Words x = ToWords(a);
    Words r{};
    for (unsigned i = 0; i + wordShift < 4; ++i) {
        r[i] = x[i + wordShift] >> bitShift;
        if (bitShift && i + wordShift + 1 < 4)
            r[i] |= x[i + wordShift + 1] << (64 - bitShift);
    }
    return FromWords(r);
}

unsigned uint256_t::bits() const
{
    if (upper_ != Unsigned128())
        return 128 + upper_.bits();
    return lower_.bits();
}

std::string uint256_t::str(unsigned base, std::size_t minimumLength) const
{
    if (base < 2 || base > 16)
        throw std::invalid_argument("Base must be in the range 2-16");
    std::string digits;
    digits.reserve(256 + 1);
    Words w = ToWords(*this);
    if (SignificantWords(w) == 0) {
        digits.push_back('0');
    } else {
        // Divide by the largest power of the base that fits a word, so that each long division
        // yields a whole run of digits; the runs are written last digit first, then reversed.
        const auto [chunk, chunkDigits] = BigChunk(base);
        while (SignificantWords(w) != 0) {
            const std::uint64_t part = DivSmall(w, chunk);
            AppendRunReversed(digits, part, base, chunkDigits, SignificantWords(w) == 0);
        }
        std::reverse(digits.begin(), digits.end());
    }
    if (base == 16 && digits.size() % 2 != 0)
        digits.insert(digits.begin(), '0');
    return PadLeft(std::move(digits), minimumLength);
}
