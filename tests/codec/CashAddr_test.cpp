#include "codec/CashAddr.h"

#include "codec/Bech32.h"
#include "support/Oracle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tamber::CashAddrDecode;
using tamber::CashAddrEncode;
using tamber::ConvertBits;

namespace {

std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Payload (version byte and hash) as 5-bit values.
std::vector<uint8_t> PayloadValues(uint8_t version, const std::vector<uint8_t>& hash)
{
    std::vector<uint8_t> bytes{ version };
    bytes.insert(bytes.end(), hash.begin(), hash.end());
    std::vector<uint8_t> values;
    EXPECT_TRUE(ConvertBits(8, 5, true, values, bytes));
    return values;
}

struct Vector {
    const char* prefix;
    uint8_t type;
    const char* hash;
    const char* address;
};

// The larger test vectors of the CashAddr description: the version byte is type << 3 with the
// size code of the hash in its low three bits.
const Vector kVectors[] = {
    { "bitcoincash", 0, "F5BF48B397DAE70BE82B3CCA4793F8EB2B6CDAC9",
        "bitcoincash:qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekg2" },
    { "bchtest", 1, "F5BF48B397DAE70BE82B3CCA4793F8EB2B6CDAC9",
        "bchtest:pr6m7j9njldwwzlg9v7v53unlr4jkmx6eyvwc0uz5t" },
    { "prefix", 15, "F5BF48B397DAE70BE82B3CCA4793F8EB2B6CDAC9",
        "prefix:0r6m7j9njldwwzlg9v7v53unlr4jkmx6ey3qnjwsrf" },
    { "bitcoincash", 0, "7ADBF6C17084BC86C1706827B41A56F5CA32865925E946EA",
        "bitcoincash:q9adhakpwzztepkpwp5z0dq62m6u5v5xtyj7j3h2ws4mr9g0" },
    { "bchtest", 1, "7ADBF6C17084BC86C1706827B41A56F5CA32865925E946EA",
        "bchtest:p9adhakpwzztepkpwp5z0dq62m6u5v5xtyj7j3h2u94tsynr" },
    { "prefix", 15, "7ADBF6C17084BC86C1706827B41A56F5CA32865925E946EA",
        "prefix:09adhakpwzztepkpwp5z0dq62m6u5v5xtyj7j3h2p29kc2lp" },
    { "bitcoincash", 0, "3A84F9CF51AAE98A3BB3A78BF16A6183790B18719126325BFC0C075B",
        "bitcoincash:qgagf7w02x4wnz3mkwnchut2vxphjzccwxgjvvjmlsxqwkcw59jxxuz" },
    { "bchtest", 1, "3A84F9CF51AAE98A3BB3A78BF16A6183790B18719126325BFC0C075B",
        "bchtest:pgagf7w02x4wnz3mkwnchut2vxphjzccwxgjvvjmlsxqwkcvs7md7wt" },
    { "prefix", 15, "3A84F9CF51AAE98A3BB3A78BF16A6183790B18719126325BFC0C075B",
        "prefix:0gagf7w02x4wnz3mkwnchut2vxphjzccwxgjvvjmlsxqwkc5djw8s9g" },
    { "bitcoincash", 0, "3173EF6623C6B48FFD1A3DCC0CC6489B0A07BB47A37F47CFEF4FE69DE825C060",
        "bitcoincash:qvch8mmxy0rtfrlarg7ucrxxfzds5pamg73h7370aa87d80gyhqxq5nlegake" },
    { "bchtest", 1, "3173EF6623C6B48FFD1A3DCC0CC6489B0A07BB47A37F47CFEF4FE69DE825C060",
        "bchtest:pvch8mmxy0rtfrlarg7ucrxxfzds5pamg73h7370aa87d80gyhqxq7fqng6m6" },
    { "prefix", 15, "3173EF6623C6B48FFD1A3DCC0CC6489B0A07BB47A37F47CFEF4FE69DE825C060",
        "prefix:0vch8mmxy0rtfrlarg7ucrxxfzds5pamg73h7370aa87d80gyhqxqsh6jgp6w" },
    { "bitcoincash", 0, "C07138323E00FA4FC122D3B85B9628EA810B3F381706385E289B0B25631197D194B5C238BEB136FB",
        "bitcoincash:qnq8zwpj8cq05n7pytfmskuk9r4gzzel8qtsvwz79zdskftrzxtar994cgutavfklv39gr3uvz" },
    { "bchtest", 1, "C07138323E00FA4FC122D3B85B9628EA810B3F381706385E289B0B25631197D194B5C238BEB136FB",
        "bchtest:pnq8zwpj8cq05n7pytfmskuk9r4gzzel8qtsvwz79zdskftrzxtar994cgutavfklvmgm6ynej" },
    { "prefix", 15, "C07138323E00FA4FC122D3B85B9628EA810B3F381706385E289B0B25631197D194B5C238BEB136FB",
        "prefix:0nq8zwpj8cq05n7pytfmskuk9r4gzzel8qtsvwz79zdskftrzxtar994cgutavfklvwsvctzqy" },
    { "bitcoincash", 0,
        "E361CA9A7F99107C17A622E047E3745D3E19CF804ED63C5C40C6BA763696B98241223D8CE62AD48D863F4CB18C930E4C",
        "bitcoincash:"
        "qh3krj5607v3qlqh5c3wq3lrw3wnuxw0sp8dv0zugrrt5a3kj6ucysfz8kxwv2k53krr7n933jfsunqex2w82sl" },
    { "bchtest", 1,
        "E361CA9A7F99107C17A622E047E3745D3E19CF804ED63C5C40C6BA763696B98241223D8CE62AD48D863F4CB18C930E4C",
        "bchtest:ph3krj5607v3qlqh5c3wq3lrw3wnuxw0sp8dv0zugrrt5a3kj6ucysfz8kxwv2k53krr7n933jfsunqnzf7mt6x" },
    { "prefix", 15,
        "E361CA9A7F99107C17A622E047E3745D3E19CF804ED63C5C40C6BA763696B98241223D8CE62AD48D863F4CB18C930E4C",
        "prefix:0h3krj5607v3qlqh5c3wq3lrw3wnuxw0sp8dv0zugrrt5a3kj6ucysfz8kxwv2k53krr7n933jfsunqakcssnmn" },
    { "bitcoincash", 0,
        "D9FA7C4C6EF56DC4FF423BAAE6D495DBFF663D034A72D1DC7D52CBFE7D1E6858F9D523AC0A7A5C34077638E4DD1A701BD017"
        "842789982041",
        "bitcoincash:"
        "qmvl5lzvdm6km38lgga64ek5jhdl7e3aqd9895wu04fvhlnare5937w4ywkq57juxsrhvw8ym5d8qx7sz7zz0zvcypqscw8jd03"
        "f" },
    { "bchtest", 1,
        "D9FA7C4C6EF56DC4FF423BAAE6D495DBFF663D034A72D1DC7D52CBFE7D1E6858F9D523AC0A7A5C34077638E4DD1A701BD017"
        "842789982041",
        "bchtest:"
        "pmvl5lzvdm6km38lgga64ek5jhdl7e3aqd9895wu04fvhlnare5937w4ywkq57juxsrhvw8ym5d8qx7sz7zz0zvcypqs6kgdsg2"
        "g" },
    { "prefix", 15,
        "D9FA7C4C6EF56DC4FF423BAAE6D495DBFF663D034A72D1DC7D52CBFE7D1E6858F9D523AC0A7A5C34077638E4DD1A701BD017"
        "842789982041",
        "prefix:"
        "0mvl5lzvdm6km38lgga64ek5jhdl7e3aqd9895wu04fvhlnare5937w4ywkq57juxsrhvw8ym5d8qx7sz7zz0zvcypqsgjrqpnw"
        "8" },
    { "bitcoincash", 0,
        "D0F346310D5513D9E01E299978624BA883E6BDA8F4C60883C10F28C2967E67EC77ECC7EEEAEAFC6DA89FAD72D11AC961E164"
        "678B868AEEEC5F2C1DA08884175B",
        "bitcoincash:"
        "qlg0x333p4238k0qrc5ej7rzfw5g8e4a4r6vvzyrcy8j3s5k0en7calvclhw46hudk5flttj6ydvjc0pv3nchp52amk97tqa5zyg"
        "g96mtky5sv5w" },
    { "bchtest", 1,
        "D0F346310D5513D9E01E299978624BA883E6BDA8F4C60883C10F28C2967E67EC77ECC7EEEAEAFC6DA89FAD72D11AC961E164"
        "678B868AEEEC5F2C1DA08884175B",
        "bchtest:"
        "plg0x333p4238k0qrc5ej7rzfw5g8e4a4r6vvzyrcy8j3s5k0en7calvclhw46hudk5flttj6ydvjc0pv3nchp52amk97tqa5zyg"
        "g96mc773cwez" },
    { "prefix", 15,
        "D0F346310D5513D9E01E299978624BA883E6BDA8F4C60883C10F28C2967E67EC77ECC7EEEAEAFC6DA89FAD72D11AC961E164"
        "678B868AEEEC5F2C1DA08884175B",
        "prefix:"
        "0lg0x333p4238k0qrc5ej7rzfw5g8e4a4r6vvzyrcy8j3s5k0en7calvclhw46hudk5flttj6ydvjc0pv3nchp52amk97tqa5zyg"
        "g96ms92w6845" },
};

uint8_t SizeCode(std::size_t hashBytes)
{
    switch (hashBytes) {
    case 20:
        return 0;
    case 24:
        return 1;
    case 28:
        return 2;
    case 32:
        return 3;
    case 40:
        return 4;
    case 48:
        return 5;
    case 56:
        return 6;
    default:
        return 7;
    }
}

} // namespace

TEST(CashAddr, ChecksumVectorsDecode)
{
    struct Case {
        const char* text;
        const char* prefix;
        std::size_t values;
    } cases[] = {
        { "prefix:x64nx6hz", "prefix", 0 },
        { "p:gpf8m4h7", "p", 0 },
        { "bitcoincash:qpzry9x8gf2tvdw0s3jn54khce6mua7lcw20ayyn", "bitcoincash", 32 },
        { "bchtest:testnetaddress4d6njnut", "bchtest", 14 },
        { "bchreg:555555555555555555555555555555555555555555555udxmlmrz", "bchreg", 45 },
    };
    for (const auto& c : cases) {
        for (const std::string& text : { std::string(c.text), Upper(c.text) }) {
            SCOPED_TRACE(text);
            auto d = CashAddrDecode(text, "");
            EXPECT_EQ(d.prefix, c.prefix);
            EXPECT_EQ(d.data.size(), c.values);
            EXPECT_EQ(CashAddrEncode(d.prefix, d.data), c.text);
            EXPECT_EQ(CashAddrDecode(text, c.prefix).prefix, c.prefix);
        }
    }
    auto d = CashAddrDecode("bitcoincash:qpzry9x8gf2tvdw0s3jn54khce6mua7lcw20ayyn", "");
    for (std::size_t i = 0; i < d.data.size(); ++i)
        EXPECT_EQ(d.data[i], i);
}

TEST(CashAddr, AddressVectorsEncodeAndDecode)
{
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.address);
        const auto hash = ktest::FromHex(v.hash);
        const uint8_t version = static_cast<uint8_t>(v.type << 3 | SizeCode(hash.size()));
        const auto values = PayloadValues(version, hash);
        EXPECT_EQ(CashAddrEncode(v.prefix, values), v.address);

        const std::string address = v.address;
        const std::string payload = address.substr(address.find(':') + 1);
        for (const std::string& text : { address, Upper(address), payload }) {
            auto d = CashAddrDecode(text, v.prefix);
            EXPECT_EQ(d.prefix, v.prefix) << text;
            EXPECT_EQ(d.data, values) << text;
        }
        // Without its prefix the text only decodes when the right prefix is expected.
        EXPECT_TRUE(CashAddrDecode(payload, "").data.empty());
        EXPECT_TRUE(CashAddrDecode(payload, std::string(v.prefix) == "bchtest" ? "bitcoincash" : "bchtest")
                        .data.empty());
    }
}

TEST(CashAddr, DecodeFailures)
{
    const std::string good = "bitcoincash:qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekg2";
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        { good, "bchtest" }, // another prefix expected
        { "bitcoincash:qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekg3", "" }, // checksum
        { "bitcoincash:qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekG2", "" }, // mixed case
        { "bitcoincash:qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekb2", "" }, // "b" is not in the alphabet
        { "bitcoincash:qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ek-2", "" }, // neither letter nor digit
        { "bitcoincash::qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekg2", "" }, // two ":"
        { ":qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekg2", "" }, // ":" first
        { "bitcoin2cash:qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekg2", "" }, // ":" after a digit
        { "p2:gpf8m4h7", "" }, { "p:gpf8m4h", "" }, // seven payload characters
        { "p:", "" }, { "", "" }, { "bitcoincash:qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekg2 ", "" },
        { "BITCOINCASH:qr6m7j9njldwwzlg9v7v53unlr4jkmx6eylep8ekg2", "" }, // mixed over the whole text
    };
    for (const auto& c : cases) {
        auto d = CashAddrDecode(c.text, c.expected);
        EXPECT_TRUE(d.prefix.empty()) << c.text;
        EXPECT_TRUE(d.data.empty()) << c.text;
    }
    // The prefix is compared after lowering it.
    EXPECT_EQ(CashAddrDecode(Upper(good), "bitcoincash").prefix, "bitcoincash");
}

TEST(CashAddr, EncodeThenDecodeGivesTheValuesBack)
{
    for (std::size_t n : { 0u, 1u, 7u, 34u, 100u }) {
        std::vector<uint8_t> values(n);
        for (std::size_t i = 0; i < n; ++i)
            values[i] = static_cast<uint8_t>((i * 7 + n) % 32);
        for (const char* prefix : { "bitcoincash", "bchtest", "x" }) {
            const std::string text = CashAddrEncode(prefix, values);
            auto d = CashAddrDecode(text, prefix);
            EXPECT_EQ(d.prefix, prefix);
            EXPECT_EQ(d.data, values) << text;
        }
    }
    EXPECT_EQ(CashAddrEncode("p", { 32 }), "");
}
