/*
 * Pins down how amounts are written and read with fixed tables, edge values and a random round
 * trip. FormatAmount and ParseAmount take a multiplier, built here with PowerOfTen, while
 * ReadDecimalAmount takes a number of places. The two readers fail differently: ParseAmount is
 * lenient and yields zero for a text it can't use, whereas ReadDecimalAmount is strict and yields
 * no value, so that a real zero stays distinguishable. Expected amounts are decimal strings turned
 * into 256-bit values by U, since many exceed any built-in integer.
 */
#include "codec/AmountText.h"

#include "support/Random.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace tamber;

namespace {

// Goes through string_view to read the characters as a decimal number.
uint256_t U(const char* decimal)
{
    return uint256_t(std::string_view(decimal));
}

// A random value with a random number of significant bits (0 to 256).
uint256_t RandomAmount()
{
    const unsigned bits = unsigned(ktest::Rng()() % 257);
    uint256_t value(ktest::Rng()(), ktest::Rng()(), ktest::Rng()(), ktest::Rng()());
    // With 256 bits the shift is 0 and the value stays whole; with 1 bit it is 255. Zero bits is
    // handled apart, so the shift stays below the width.
    return bits == 0 ? uint256_t() : value >> uint256_t(256 - bits);
}

} // namespace

TEST(AmountText, FormatAmount)
{
    // Trailing zeros of the fraction are dropped and leading ones kept: 150 with 2 decimals is
    // "1.5", 5 is "0.05", and 100 loses the point altogether. The unit follows after one blank,
    // and an empty unit adds none.
    const struct {
        const char* amount;
        unsigned decimals;
        const char* unit;
        const char* text;
    } cases[] = {
        { "0", 2, "", "0" },
        { "5", 8, "", "0.00000005" },
        { "120", 2, "", "1.2" },
        { "150", 2, "", "1.5" },
        { "5", 2, "", "0.05" },
        { "100", 2, "BTC", "1 BTC" },
        { "100000001", 8, "BTC", "1.00000001 BTC" },
        { "1", 0, "", "1" },
        { "1", 18, "", "0.000000000000000001" },
        { "123456789012345678901234567890", 18, "ETH", "123456789012.34567890123456789 ETH" },
        // The largest amount under the largest multiplier that fits: 10^77 is just below 2^256, and
        // fraction x 10 is past 2^256 here, which must not wrap into a wrong leading zero.
        { "115792089237316195423570985008687907853269984665640564039457584007913129639935", 77, "",
            "1.15792089237316195423570985008687907853269984665640564039457584007913129639935" },
        { "20000000000000000000000000000000000000000000000000000000000000000000000000001", 77, "",
            "0.20000000000000000000000000000000000000000000000000000000000000000000000000001" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmount(U(c.amount), PowerOfTen(c.decimals), c.unit), c.text) << c.amount;
    // A multiplier of zero can't be divided by; the result is a plain "0", without the unit even
    // when one is given.
    EXPECT_EQ(FormatAmount(123, 0, ""), "0");
    EXPECT_EQ(FormatAmount(123, 0, "BTC"), "0");
}

TEST(AmountText, ParseAmount)
{
    // Surplus fraction digits are cut, not rounded: "0.129" with 2 decimals is 12.9 and gives 12.
    // Blanks around the parts are ignored, but a sign, a comma or an exponent makes the whole
    // result zero.
    const struct {
        const char* text;
        unsigned decimals;
        const char* amount;
    } cases[] = {
        { "1", 2, "100" },
        { "1.5", 2, "150" },
        { "0.129", 2, "12" },
        { "1.239", 2, "123" },
        { ".5", 2, "50" },
        { "-1", 2, "0" },
        { " 2 . 5 ", 2, "250" },
        { "2\t.5\n", 2, "250" },
        { "1,5", 2, "0" },
        { "1.5.7", 2, "150" }, // further parts are ignored
        { "1e3", 2, "0" },
        { "+1", 2, "0" },
        { "0x10", 2, "0" },
        { "1.", 2, "100" },
        { ".", 2, "0" },
        { "7", 0, "7" },
        { "7.9", 0, "7" },
        { "0.00000005", 8, "5" },
        { "1", 77, "100000000000000000000000000000000000000000000000000000000000000000000000000000" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAmount(c.text, PowerOfTen(c.decimals)), U(c.amount)) << c.text;
    // Under a multiplier of zero every text gives zero, whether it is a number or not.
    for (const char* text : { "1", "1.5", "", "abc" })
        EXPECT_EQ(ParseAmount(text, 0), uint256_t()) << text;
    EXPECT_EQ(ParseAmount("", 100), uint256_t());
}

TEST(AmountText, ReadDecimalAmountEdges)
{
    const std::string max = (uint256_t() - 1).str(); // 2^256 - 1
    // The largest value ends in 5, so replacing that digit by 6 gives exactly 2^256, the first
    // number that does not fit.
    const std::string over = (uint256_t() - 1).str().substr(0, 77) + "6";
    const AmountPoint allowed = AmountPoint::allowed, refused = AmountPoint::refused;
    struct Case {
        std::string text;
        unsigned places;
        AmountPoint point;
        const char* amount; // null: no amount
    };
    // With the point refused, even "1." is no amount. With it allowed, one side may be empty but
    // not both, and blanks, which ParseAmount tolerates, are errors. The range check applies to
    // the shifted value: "1" fits with 77 places and fails with 78.
    const Case cases[] = {
        { "0", 0, allowed, "0" },
        { "007", 0, allowed, "7" },
        { "1.5", 2, allowed, "150" },
        { "1.239", 2, allowed, "123" }, // cut, not rounded
        { "0.0000001", 7, allowed, "1" },
        { ".5", 1, allowed, "5" },
        { "1.", 2, allowed, "100" },
        { "7.9", 0, allowed, "7" },
        { "15", 0, refused, "15" },
        { "1.5", 0, refused, nullptr },
        { "1.", 0, refused, nullptr },
        { "", 2, allowed, nullptr },
        { ".", 2, allowed, nullptr },
        { "1.2.3", 2, allowed, nullptr },
        { " 1", 0, allowed, nullptr },
        { "1 ", 0, allowed, nullptr },
        { "1. 5", 1, allowed, nullptr },
        { "+1", 0, allowed, nullptr },
        { "-1", 0, allowed, nullptr },
        { "1e3", 0, allowed, nullptr },
        { "0x10", 0, allowed, nullptr },
        { "1,5", 1, allowed, nullptr },
        { "\xd9\xa1", 0, allowed, nullptr }, // a digit of another script
        { std::string("1\0", 2), 0, allowed, nullptr },
        // the top of the range, with leading zeros and cut fraction digits that do not count
        { max, 0, refused, max.c_str() },
        { "0000" + max, 0, allowed, max.c_str() },
        { max + ".999", 0, allowed, max.c_str() },
        { max.substr(0, 77) + "." + max.substr(77), 1, allowed, max.c_str() },
        { over, 0, allowed, nullptr },
        { max.substr(0, 77) + ".6", 1, allowed, nullptr },
        { max + "0", 0, allowed, nullptr },
        { "1", 77, allowed,
            "100000000000000000000000000000000000000000000000000000000000000000000000000000" },
        { "1", 78, allowed, nullptr },
        { "12", 77, allowed, nullptr },
        // zero stays zero however many places it is shifted by; anything else overflows
        { "0.000", 4000000000u, allowed, "0" },
        { std::string(1000, '0') + ".5", 1, allowed, "5" },
        { "0." + std::string(200, '0') + "1", 201, allowed, "1" },
        { "0." + std::string(200, '0') + "1", 300, allowed, nullptr },
        { "1", 4000000000u, allowed, nullptr },
    };
    for (const Case& c : cases) {
        const std::optional<uint256_t> amount = ReadDecimalAmount(c.text, c.places, c.point);
        // A null amount in the table expects no value at all, which is different from an expected
        // "0".
        if (!c.amount)
            EXPECT_EQ(amount, std::nullopt) << c.text << " with " << c.places << " places";
        else
            EXPECT_EQ(amount, U(c.amount)) << c.text << " with " << c.places << " places";
    }
}

TEST(AmountText, ReadAmountTakesHexadecimalOrWholeUnits)
{
    // 64 hexadecimal digits fill 256 bits exactly. The limit counts digits, not value: 65 zeros
    // are refused although they amount to nothing.
    EXPECT_EQ(ReadAmount("0x" + std::string(64, 'F')), uint256_t() - 1);
    EXPECT_EQ(ReadAmount("0X1f"), uint256_t(31));
    EXPECT_EQ(ReadAmount("0x" + std::string(65, '0')), std::nullopt);
    // A prefix without digits, a stray character after it, a fraction, an exponent and an empty
    // text are each refused.
    for (const char* bad : { "0x", "0x1g", "0x 1", "1.5", "1e3", "" })
        EXPECT_EQ(ReadAmount(bad), std::nullopt) << bad;
    // Leading zeros don't switch to octal: "0012" is twelve.
    EXPECT_EQ(ReadAmount("0012"), uint256_t(12));
}

// ParseAmount reads through ReadDecimalAmount: what it used to wrap around is no amount now.
TEST(AmountText, ParseAmountGivesZeroBeyond256Bits)
{
    const std::string over = (uint256_t() - 1).str().substr(0, 77) + "6";
    // This text is 2^256, which cut to 256 bits would also be zero; the next check covers a number
    // whose wrapped value would not be.
    EXPECT_EQ(ParseAmount(over, 1), uint256_t());
    // 10^81 + 5 has 82 digits. Its low 256 bits are not zero, so a wrapped result would be noticed
    // here.
    EXPECT_EQ(ParseAmount("1" + std::string(80, '0') + "5", 1), uint256_t());
    // The largest power of ten that fits must still be read in full and not be caught by the
    // overflow check.
    EXPECT_EQ(ParseAmount("1", PowerOfTen(77)), PowerOfTen(77));
}

// Two limits are at work: the value must not exceed 2^64 - 1, and the text must not be longer than
// the 20 digits of that number. "99999999999999999999" has 20 digits and fails on value, while a 1
// behind twenty zeros fails on length alone.
TEST(AmountText, DecimalUint64)
{
    struct Case {
        const char* text;
        std::optional<uint64_t> value;
    } cases[] = {
        { "0", 0 },
        { "00042", 42 },
        { "18446744073709551615", 18446744073709551615ull },
        { "18446744073709551616", std::nullopt },
        { "99999999999999999999", std::nullopt },
        { "000000000000000000001", std::nullopt }, // longer than any 64-bit number is written
        { "", std::nullopt },
        { "12 ", std::nullopt },
        { "+1", std::nullopt },
        { "-1", std::nullopt },
        { "1.0", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(tamber::DecimalUint64(c.text), c.value) << c.text;
}

TEST(AmountText, PowerOfTenAndDecimals)
{
    EXPECT_EQ(PowerOfTen(0), uint256_t(1));
    EXPECT_EQ(PowerOfTen(18), uint256_t(1000000000000000000ull));
    EXPECT_EQ(PowerOfTen(77).str(), "1" + std::string(77, '0'));
    // 10^78 = 2^78 x 5^78 modulo 2^256.
    EXPECT_EQ(
        PowerOfTen(78), (uint256_t(1) << uint256_t(78)) * PowerOfTen(0) * [] {
            // 5^78 needs 182 bits and is computed without loss. Only the product with 2^78 passes
            // 256 bits and wraps, which is the result expected from PowerOfTen.
            uint256_t five(1);
            for (int i = 0; i < 78; ++i)
                five *= 5;
            return five;
        }());
    EXPECT_EQ(PowerOfTen(255), uint256_t(1) << uint256_t(255)) << "5^255 is odd: 10^255 keeps bit 255 alone";
    // 10^256 contains the factor 2^256, so nothing remains modulo 2^256. The same holds for every
    // larger exponent, up to the largest 64-bit one below.
    EXPECT_EQ(PowerOfTen(256), uint256_t());
    EXPECT_EQ(PowerOfTen(~0ull), uint256_t());
    // DecimalsOf undoes PowerOfTen for each power that fits in 256 bits.
    for (unsigned n = 0; n <= 77; ++n)
        EXPECT_EQ(DecimalsOf(PowerOfTen(n)), n);
    // Zero has no logarithm and is given 0 decimals. Other values are rounded down to the power of
    // ten below them: 99 gives 1, and the largest value, with its 78 digits, gives 77.
    EXPECT_EQ(DecimalsOf(0), 0u);
    EXPECT_EQ(DecimalsOf(9), 0u);
    EXPECT_EQ(DecimalsOf(99), 1u);
    EXPECT_EQ(DecimalsOf(uint256_t() - 1), 77u);
}

// The round trip holds because formatting drops only trailing zeros of the fraction, which don't
// change the value.
TEST(AmountText, ParseReadsBackWhatFormatWrote)
{
    for (int i = 0; i < 3000; ++i) {
        const uint256_t amount = RandomAmount();
        // Stays within 0 to 77, the exponents for which the multiplier is a true power of ten and
        // not a wrapped one.
        const unsigned decimals = unsigned(ktest::Rng()() % 78);
        const std::string text = FormatAmount(amount, PowerOfTen(decimals), "");
        EXPECT_EQ(ParseAmount(text, PowerOfTen(decimals)), amount)
            << text << " with " << decimals << " decimals";
    }
}
