/*
 * Checks how uint256_t and its 128-bit half Unsigned128 store, read, write and compute values.
 * Most tests are tables: one loop runs every row, and its failure message prints an operand or the
 * base, since the failing line is the same for all rows. Expected values are largely built with
 * the four-word constructor, whose first argument is the most significant word, so the layout test
 * underpins the others. Arithmetic wraps silently and unreadable text becomes 0, while division by
 * zero and a bad base raise exceptions whose exact text is compared.
 */
#include <tamberlib/uint256_t.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace {

// All 256 bits set, 2^256 - 1. Adding 1 wraps it to 0, which makes it the edge value of most
// tables below.
const uint256_t kMax(~0ull, ~0ull, ~0ull, ~0ull);

// Keep n below 256: a shift by 256 or more gives 0, not a power. Pow2(64) is the words (0, 0, 1,
// 0).
uint256_t Pow2(unsigned n)
{
    return uint256_t(1) << uint256_t(n);
}

// Passes only for std::domain_error with this exact text. An exception of another type is not
// caught here; it reaches GoogleTest, which fails the test.
void ExpectDivisionError(const std::function<void()>& f)
{
    try {
        f();
        ADD_FAILURE() << "no error raised";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "Error: division or modulus by 0");
    }
}

} // namespace

TEST(Uint256, LayoutIsFourWordsMostSignificantFirst)
{
    // Standard layout puts the first member at the object's own address, with no hidden pointer
    // before it, so the word positions read below are those of the members.
    static_assert(std::is_standard_layout_v<uint256_t> && std::is_standard_layout_v<Unsigned128>);
    const uint256_t v(1, 2, 3, 4);
    std::uint64_t words[4];
    std::memcpy(words, &v, sizeof words);
    EXPECT_EQ(words[0], 1u);
    EXPECT_EQ(words[1], 2u);
    EXPECT_EQ(words[2], 3u);
    EXPECT_EQ(words[3], 4u);

    const uint256_t small(42);
    std::memcpy(words, &small, sizeof words);
    EXPECT_EQ(words[0], 0u);
    EXPECT_EQ(words[1], 0u);
    EXPECT_EQ(words[2], 0u);
    EXPECT_EQ(words[3], 42u);
    EXPECT_EQ(small.low64(), 42u);

    const Unsigned128 half(7, 9);
    // Only two words are copied because a half is 16 bytes; sizeof words would read past its end.
    std::memcpy(words, &half, 2 * sizeof(std::uint64_t));
    EXPECT_EQ(words[0], 7u);
    EXPECT_EQ(words[1], 9u);
}

TEST(Uint256, ReadsText)
{
    // One character that is no digit of the base makes the whole text 0: "12a" gives 0, not 12.
    // Only the lower-case prefix 0x selects base 16, though the digits after it may have either
    // case. Too many digits are no error; the value just wraps.
    const struct {
        const char* text;
        uint256_t value;
    } cases[] = {
        { "123", uint256_t(123) },
        { "0x1F", uint256_t(31) },
        { "0x1f", uint256_t(31) },
        { "0X1F", uint256_t(0) },
        { "12a", uint256_t(0) },
        { "-1", uint256_t(0) },
        { "+1", uint256_t(0) },
        { " 1", uint256_t(0) },
        { "1.5", uint256_t(0) },
        { "", uint256_t(0) },
        { "0x", uint256_t(0) },
        { "0", uint256_t(0) },
        { "x", uint256_t(0) },
        { "0x0x1", uint256_t(0) },
        { "00012", uint256_t(12) },
        { "18446744073709551616", uint256_t(0, 0, 1, 0) },
        // 2^256 wraps to 0; 2^256 + 5 to 5
        { "115792089237316195423570985008687907853269984665640564039457584007913129639936", uint256_t(0) },
        { "115792089237316195423570985008687907853269984665640564039457584007913129639941", uint256_t(5) },
        { "115792089237316195423570985008687907853269984665640564039457584007913129639935", kMax },
        { "0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", kMax },
        { "0x1ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", kMax },
    };
    for (const auto& c : cases)
        EXPECT_EQ(uint256_t(c.text), c.value) << '"' << c.text << '"';
    // The length 3 is needed, as a string built from the bare literal would end at the NUL and
    // read as 7. The literal is split so that the 1 does not become part of the octal escape
    // before it.
    EXPECT_EQ(uint256_t(std::string("7\0"
                                    "1",
                  3)),
        uint256_t(0))
        << "an embedded NUL is not a digit";
}

TEST(Uint256, WritesText)
{
    // Base 16 writes whole bytes, so 256 becomes "0100" and 0 becomes "00"; the other bases add no
    // zeros by themselves. The minimum pads on the left and never cuts: 12345 with minimum 3 keeps
    // its five digits. In base 3, 35 is 27 + 0 + 6 + 2, hence "1022".
    const struct {
        uint256_t value;
        unsigned base;
        std::size_t minimum;
        const char* text;
    } cases[] = {
        { 0, 10, 0, "0" },
        { 0, 16, 0, "00" },
        { 0, 2, 0, "0" },
        { 255, 16, 0, "ff" },
        { 256, 16, 0, "0100" },
        { 4095, 16, 0, "0fff" },
        { 5, 2, 0, "101" },
        { 5, 10, 4, "0005" },
        { 5, 10, 1, "5" },
        { 12345, 10, 3, "12345" },
        { 255, 16, 64, "00000000000000000000000000000000000000000000000000000000000000ff" },
        { 35, 3, 0, "1022" },
        { 15, 15, 0, "10" },
        { uint256_t(0, 0, 1, 0), 10, 0, "18446744073709551616" },
        { kMax, 10, 0, "115792089237316195423570985008687907853269984665640564039457584007913129639935" },
        { kMax, 16, 0, "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff" },
        { Pow2(255), 2, 0,
            "100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "0000"
            "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "0000"
            "00000000000000000000000000000000000000000000000000000000" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.str(c.base, c.minimum), c.text) << "base " << c.base;
    // Without arguments the base is 10 and nothing is padded.
    EXPECT_EQ(uint256_t(77).str(), "77");
}

TEST(Uint256, RefusesBasesOutside2To16)
{
    // 1 and 17 are the nearest values outside the range; the ends 2 and 16 are shown to work in
    // the table of WritesText.
    for (unsigned base : { 0u, 1u, 17u, 36u, 256u }) {
        try {
            (void)uint256_t(10).str(base);
            ADD_FAILURE() << "base " << base << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Base must be in the range 2-16");
        }
    }
    // Zero needs no digit loop, so a shortcut for it could skip the check of the base.
    EXPECT_THROW((void)uint256_t(0).str(17), std::invalid_argument) << "0 is checked too";
}

TEST(Uint256, WrapsAroundModulo2To256)
{
    EXPECT_EQ(uint256_t(0) - uint256_t(1), kMax);
    EXPECT_EQ(kMax + uint256_t(1), uint256_t(0));
    EXPECT_EQ(Pow2(255) * uint256_t(2), uint256_t(0));
    // kMax is -1 modulo 2^256, so its square is 1.
    EXPECT_EQ(kMax * kMax, uint256_t(1));
    uint256_t carry(0, 0, 0, ~0ull);
    carry += 1;
    EXPECT_EQ(carry, uint256_t(0, 0, 1, 0)) << "an in-place add of a 64-bit value carries";
    // The borrow has to pass through two zero words before it reaches the top one: 2^192 - 1 fills
    // the three lower words.
    uint256_t borrow(1, 0, 0, 0);
    borrow -= 1;
    EXPECT_EQ(borrow, uint256_t(0, ~0ull, ~0ull, ~0ull));
}

TEST(Uint256, Shifts)
{
    const uint256_t one(1);
    // The count is itself a 256-bit number. For the count (1, 0, 0, 0) the lowest word is 0, so
    // code that looked at that word alone would shift by nothing and return kMax instead of 0. The
    // last row moves one hex digit over a word border in each direction: the f at the top of the
    // lowest word arrives as 0xf in the word above it.
    const struct {
        uint256_t value;
        uint256_t count;
        uint256_t left;
        uint256_t right;
    } cases[] = {
        { one, 0, one, one },
        { one, 1, 2, 0 },
        { one, 63, uint256_t(0, 0, 0, 1ull << 63), 0 },
        { one, 64, uint256_t(0, 0, 1, 0), 0 },
        { one, 128, uint256_t(0, 1, 0, 0), 0 },
        { one, 255, uint256_t(1ull << 63, 0, 0, 0), 0 },
        { one, 256, 0, 0 },
        { kMax, 256, 0, 0 },
        { kMax, 1000, 0, 0 },
        { kMax, uint256_t(1, 0, 0, 0), 0, 0 }, // a count beyond the lowest words
        { kMax, uint256_t(0, 0, 1, 0), 0, 0 },
        { kMax, 128, uint256_t(~0ull, ~0ull, 0, 0), uint256_t(0, 0, ~0ull, ~0ull) },
        { kMax, 255, uint256_t(1ull << 63, 0, 0, 0), one },
        { Pow2(200), 200, 0, one },
        { uint256_t(0x0123456789abcdefull, 0, 0, 0xfedcba9876543210ull), 4,
            uint256_t(0x123456789abcdef0ull, 0, 0xf, 0xedcba98765432100ull),
            uint256_t(0x00123456789abcdeull, 0xf000000000000000ull, 0, 0x0fedcba987654321ull) },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value << c.count, c.left) << c.value.str(16) << " << " << c.count.str();
        EXPECT_EQ(c.value >> c.count, c.right) << c.value.str(16) << " >> " << c.count.str();
    }
    // 128 is the border between the halves, so the bit must leave the lower half completely.
    EXPECT_EQ((one << 128).upper(), Unsigned128(1)) << "1 << 128 is the lowest bit of the upper half";
    EXPECT_EQ((one << 128).lower(), Unsigned128(0));
}

TEST(Uint256, DivMod)
{
    // Each row holds a = q * b + r with r below b. For kMax and 2^128 + 1 the division is exact,
    // because (2^128 + 1) * (2^128 - 1) = 2^256 - 1. Dividing kMax by 2^64 moves the upper three
    // words down and leaves the lowest word as the remainder.
    const struct {
        uint256_t a, b, q, r;
    } cases[] = {
        { 7, 2, 3, 1 },
        { 2, 7, 0, 2 },
        { 7, 7, 1, 0 },
        { 7, 1, 7, 0 },
        { 0, 7, 0, 0 },
        { kMax, 1, kMax, 0 },
        { kMax, kMax, 1, 0 },
        { kMax, 2, kMax >> 1, 1 },
        { kMax, uint256_t(0, 0, 1, 0), uint256_t(0, ~0ull, ~0ull, ~0ull), uint256_t(~0ull) },
        { kMax, Pow2(128) + 1, uint256_t(0, 0, ~0ull, ~0ull), uint256_t(0, 0, 0, 0) },
        { uint256_t("1000000000000000000000000000000"), uint256_t("1000000000000000000"),
            uint256_t("1000000000000"), 0 },
        // the first estimate of the quotient digit is one too large and the divisor is added back
        { uint256_t("0x30973b4b5367660de12e7696a6cecc1bc25ced2d4d9d983583f1bcd28f476dce"),
            uint256_t("0x80000000000000010000000000000001ffffffffffffffff"), uint256_t("0x612e7696a6cecc1a"),
            uint256_t("0x80000000000000010000000000000001e5203369361639e8") },
    };
    for (const auto& c : cases) {
        const auto [q, r] = divmod(c.a, c.b);
        EXPECT_EQ(q, c.q) << c.a.str() << " / " << c.b.str();
        EXPECT_EQ(r, c.r) << c.a.str() << " % " << c.b.str();
        // The operators are compared with the table as well, so they cannot drift away from
        // divmod.
        EXPECT_EQ(c.a / c.b, c.q);
        EXPECT_EQ(c.a % c.b, c.r);
    }
}

TEST(Uint256, DivisionByZeroRaises)
{
    ExpectDivisionError([] { (void)divmod(uint256_t(7), uint256_t(0)); });
    ExpectDivisionError([] { (void)(uint256_t(7) / uint256_t(0)); });
    ExpectDivisionError([] { (void)(uint256_t(7) % uint256_t(0)); });
    // A zero dividend must not return early with 0 before the divisor is checked.
    ExpectDivisionError([] { (void)(uint256_t(0) / uint256_t(0)); });
    // The in-place forms take a plain integer 0, which has to be refused in the same way.
    ExpectDivisionError([] {
        uint256_t a(7);
        a /= 0;
    });
    ExpectDivisionError([] {
        uint256_t a(7);
        a %= 0;
    });
    ExpectDivisionError([] { (void)divmod(Unsigned128(7), Unsigned128(0)); });
    ExpectDivisionError([] { (void)(Unsigned128(7) / Unsigned128(0)); });
    ExpectDivisionError([] { (void)(Unsigned128(7) % Unsigned128(0)); });
}

TEST(Uint256, Bits)
{
    // The result is the position of the highest set bit plus one, and 0 for zero. So 255 needs 8
    // bits and 256 needs 9; 2^63 and 2^64 lie on either side of a word border.
    const struct {
        uint256_t value;
        unsigned bits;
    } cases[] = {
        { 0, 0 },
        { 1, 1 },
        { 2, 2 },
        { 255, 8 },
        { 256, 9 },
        { Pow2(63), 64 },
        { Pow2(64), 65 },
        { Pow2(128), 129 },
        { Pow2(255), 256 },
        { kMax, 256 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.bits(), c.bits) << c.value.str(16);
}

TEST(Uint256, MoveLeavesTheSourceZero)
{
    uint256_t a(1, 2, 3, 4);
    uint256_t b(std::move(a));
    EXPECT_EQ(a, uint256_t(0)); // NOLINT(bugprone-use-after-move): the state is defined
    EXPECT_EQ(b, uint256_t(1, 2, 3, 4));
    uint256_t c;
    c = std::move(b);
    EXPECT_EQ(b, uint256_t(0)); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(c, uint256_t(1, 2, 3, 4));
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wself-move"
#endif
    // An assignment that copied the words and then cleared the source would leave 0 here, since
    // both are the same object.
    c = std::move(c); // moving onto itself keeps the value
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    EXPECT_EQ(c, uint256_t(1, 2, 3, 4));
    const uint256_t copy = c;
    EXPECT_EQ(copy, c) << "a copy leaves the source alone";

    // The 128-bit type keeps the same rule: its moved-from source is zero too.
    Unsigned128 h(5, 6);
    Unsigned128 g(std::move(h));
    EXPECT_EQ(h, Unsigned128(0)); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(g, Unsigned128(5, 6));
}

TEST(Uint256, ComparesMostSignificantWordFirst)
{
    // In these three pairs the smaller number has the larger lower words, so a comparison that
    // began at the least significant word would get them wrong.
    EXPECT_LT(uint256_t(0, 0, 0, ~0ull), uint256_t(0, 0, 1, 0));
    EXPECT_LT(uint256_t(0, ~0ull, ~0ull, ~0ull), uint256_t(1, 0, 0, 0));
    EXPECT_GT(uint256_t(1, 0, 0, 0), uint256_t(0, 5, 5, 5));
    EXPECT_EQ(uint256_t(Unsigned128(3)), uint256_t(3));
    // The two-argument form takes the upper half first, so this value is 2^128 and not 1.
    EXPECT_NE(uint256_t(Unsigned128(1), Unsigned128(0)), uint256_t(1));
}

TEST(Unsigned128, TextAndArithmetic)
{
    const Unsigned128 max(~0ull, ~0ull);
    // The limit is 2^128 - 1 here; the next number up, ending in 456, wraps to 0.
    const struct {
        const char* text;
        Unsigned128 value;
    } reads[] = {
        { "123", 123 },
        { "0x1F", 31 },
        { "0X1F", 0 },
        { "12a", 0 },
        { "", 0 },
        { "0x", 0 },
        { "340282366920938463463374607431768211455", max },
        { "340282366920938463463374607431768211456", 0 },
        { "0xffffffffffffffffffffffffffffffff", max },
    };
    for (const auto& c : reads)
        EXPECT_EQ(Unsigned128(c.text), c.value) << '"' << c.text << '"';

    EXPECT_EQ(Unsigned128(0).str(), "0");
    // The first argument of this str is the minimum length, whereas uint256_t takes the base
    // first.
    EXPECT_EQ(Unsigned128(5).str(4), "0005");
    EXPECT_EQ(max.str(), "340282366920938463463374607431768211455");
    EXPECT_EQ(max * max, Unsigned128(1));
    EXPECT_EQ(Unsigned128(1) << 128, Unsigned128(0));
    EXPECT_EQ(Unsigned128(1) << 64, Unsigned128(1, 0));
    EXPECT_EQ(max >> 127, Unsigned128(1));
    // The count is 2^64, whose lower word is 0; the upper word must count as well.
    EXPECT_EQ(max >> Unsigned128(1, 0), Unsigned128(0));
    EXPECT_EQ(divmod(Unsigned128(7), Unsigned128(2)), std::make_pair(Unsigned128(3), Unsigned128(1)));
    EXPECT_EQ(divmod(Unsigned128(2), Unsigned128(7)), std::make_pair(Unsigned128(0), Unsigned128(2)));
    EXPECT_EQ(max.bits(), 128u);
    EXPECT_EQ(Unsigned128(0).bits(), 0u);
}
