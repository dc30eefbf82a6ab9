// The core's address conversion, private key texts and extra fields, through the currency rules.

#include "CoreFixture.h"

#include "codec/TextCodecs.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/WalletTypes.h>

#include <cstring>

namespace {

using ::testing::IsEmpty;

// The tests reach the rules in two ways: through exported tl_ functions that answer with status
// codes, and through the core object itself. Core() dereferences LibraryCore() unchecked, so that
// pointer must be non-null when a test body calls it.
class WalletImportTest : public ktest::CoreTest {
protected:
    tamber::Wallet& Core() { return *tamber::LibraryCore(); }
};

TEST_F(WalletImportTest, AddressesConvertBetweenTheFormsOfTheirChain)
{
    Plug("hid:one");
    ASSERT_EQ(Init(), 0);
    const std::string legacy = "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2";
    char out[100] = {};
    // length goes in as the room in out and comes back as the text's length plus its NUL.
    uint16_t length = sizeof out;
    ASSERT_EQ(tl_AddressToType(1, WT_bitCoin, legacy.c_str(), AT_P2WPKH, out, &length, 0), EC_NO_ERROR);
    const std::string segwit = out;
    EXPECT_EQ(segwit.rfind("bc1q", 0), 0u);
    EXPECT_EQ(length, segwit.size() + 1);

    // Room for the text but not its NUL: the needed length comes back.
    length = uint16_t(legacy.size());
    // The legacy text has 34 characters, so a room of 34 is one byte short. The refused call sets
    // length to 35, and the next call succeeds only because it passes that value on.
    EXPECT_EQ(tl_AddressToType(1, WT_bitCoin, segwit.c_str(), AT_PKH, out, &length, 0), EC_WRONG_LENGTH);
    EXPECT_EQ(length, legacy.size() + 1);
    ASSERT_EQ(tl_AddressToType(1, WT_bitCoin, segwit.c_str(), AT_PKH, out, &length, 0), EC_NO_ERROR);
    EXPECT_EQ(std::string(out), legacy);
}

TEST_F(WalletImportTest, AddressConversionFailures)
{
    Plug("hid:one");
    char out[100];
    uint16_t length = sizeof out;
    const char* address = "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2";
    // A plugged device is not enough: before Init() a well-formed call is refused with a status of
    // its own.
    EXPECT_EQ(
        tl_AddressToType(1, WT_bitCoin, address, AT_P2WPKH, out, &length, 0), EC_CONDITIONS_NOT_SATISFIED);
    ASSERT_EQ(Init(), 0);
    struct Case {
        uint8_t device;
        uint32_t type;
        const char* address;
        char* out;
        uint16_t* length;
        uint16_t status;
    };
    // Each row spoils one argument of a call that would otherwise succeed. The last changes the
    // final character from 2 to 3, which breaks the checksum; it shares its status with a type
    // without rules, so a caller cannot tell the two apart.
    const Case cases[] = {
        { 2, WT_bitCoin, address, out, &length, EC_WRONG_PARAMETER_VALUE }, // unknown device
        { 1, WT_bitCoin, "", out, &length, EC_WRONG_PARAMETER_VALUE },
        { 1, WT_bitCoin, nullptr, out, &length, EC_WRONG_PARAMETER_VALUE },
        { 1, WT_bitCoin, address, nullptr, &length, EC_WRONG_PARAMETER_VALUE },
        { 1, WT_bitCoin, address, out, nullptr, EC_WRONG_PARAMETER_VALUE },
        { 1, 0x01FE0FFF, address, out, &length, EC_RECORD_NOT_FOUND }, // a type without rules
        { 1, WT_bitCoin, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN3", out, &length, EC_RECORD_NOT_FOUND },
    };
    for (const Case& c : cases) {
        length = sizeof out;
        EXPECT_EQ(tl_AddressToType(c.device, c.type, c.address, AT_P2WPKH, c.out, c.length, 0), c.status)
            << (c.address ? c.address : "(null)");
    }
}

TEST_F(WalletImportTest, PrivateKeyTexts)
{
    const std::string hex = "0c28fca386c7a227600b2fe50b7cae11ec86d3bf1fbe471be89827e19d72aa1d";
    const std::vector<uint8_t> key = tamber::HexDecode(hex);
    // The chain's own form first: a WIF text of the Bitcoin rules.
    EXPECT_EQ(Core().PrivateKeyBytes(WT_bitCoin, "5HqlKDQ3eQqjKJhwTyI0CJuo9PuYohUmb3qU2rmiKQumzUDbxHY"), key);
    // Hexadecimal where the chain's form does not read it, with or without "0x", either case.
    EXPECT_EQ(Core().PrivateKeyBytes(WT_ethereum, hex), key);
    EXPECT_EQ(Core().PrivateKeyBytes(WT_ethereum, "0x" + hex), key);
    std::string upper = hex;
    for (char& c : upper)
        c = char(std::toupper(c));
    EXPECT_EQ(Core().PrivateKeyBytes(WT_ethereum, upper), key);

    EXPECT_THAT(Core().PrivateKeyBytes(WT_ethereum, "0123456789abcde"), IsEmpty()); // 15 characters
    EXPECT_THAT(Core().PrivateKeyBytes(WT_ethereum, hex + "a"), IsEmpty()); // odd length
    // 62 good digits and two bad ones keep the length at 64, so only the digit check can refuse
    // this text. The next line does the same at the front.
    EXPECT_THAT(Core().PrivateKeyBytes(WT_ethereum, hex.substr(0, 62) + "zz"), IsEmpty());
    EXPECT_THAT(Core().PrivateKeyBytes(WT_ethereum, "zz" + hex.substr(2)), IsEmpty());
    EXPECT_THAT(Core().PrivateKeyBytes(walletTypeE(0x01FE0FFF), hex), IsEmpty()); // no rules
}

TEST_F(WalletImportTest, ExtraFields)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // Null and empty text both count as having no extra fields, whereas an empty JSON object is
    // refused. The other refusals are a number in place of a string, an array, an unclosed object
    // and plain text.
    const Case cases[] = {
        { nullptr, true },
        { "", true },
        { R"({"account":"alice"})", true },
        { R"({"account":"alice","memo":""})", true },
        { "{}", false },
        { R"({"account":5})", false },
        { R"(["alice"])", false },
        { R"({"account":"alice")", false },
        { "not json", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Core().ExtraFieldsValid(WT_ethereum, c.text), c.valid) << (c.text ? c.text : "(null)");
    EXPECT_FALSE(Core().ExtraFieldsValid(walletTypeE(0x01FE0FFF), R"({"account":"alice"})"));
}

} // namespace
