#include "currency/CurrencyTesting.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The key hash 751e76e8199196d454941c45d1b3a323f1433bd6 (the BIP-173 example) in every form used
// below; the bech32 and base58 texts were written with the reference libraries.
const char* kHash = "751e76e8199196d454941c45d1b3a323f1433bd6";

struct TypeCase {
    const char* coin;
    const char* address;
    uint8_t type;
};

// A case prints as its texts, so that the test's listed name is the same in every build (gtest
// would otherwise print the case's bytes, pointers among them).
void PrintTo(const TypeCase& c, std::ostream* out)
{
    *out << c.coin << " " << (*c.address != '\0' ? c.address : "(no text)") << " " << int(c.type);
}

class AddressTypeTest : public ::testing::TestWithParam<TypeCase> { };

TEST_P(AddressTypeTest, TypesTheText)
{
    const TypeCase& c = GetParam();
    auto coin = ctest::MakeCoin(c.coin);
    EXPECT_EQ(coin->AddressType(c.address), c.type) << c.coin << " " << c.address;
    EXPECT_EQ(coin->ValidatedAddress(c.address), c.type == 24 ? std::string() : std::string(c.address));
}

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.coin) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(BitcoinFamily, AddressTypeTest,
    ::testing::Values(TypeCase{ "btc", "", 24 }, TypeCase{ "btc", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 2 },
        TypeCase{ "btc", "3CNHUhP3uyB9EUtRLsmvFUmvGdjGdkTxJw", 3 },
        TypeCase{ "btc", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMX", 24 }, // checksum
        TypeCase{ "btc", "1BgGZ9tcN4rm9KBzDn7KprQz8", 24 }, // 25 characters
        TypeCase{ "btc", "BC1QW508D6QEJXTDG4Y5R3ZARVARY0C5XW7KV8F3T4", 4 },
        TypeCase{ "btc", "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", 4 },
        TypeCase{ "btc", "bc1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3qccfmv3", 5 },
        TypeCase{ "btc", "bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqzk5jj0", 6 },
        // Version 1 with a bech32 checksum, version 0 with a bech32m one.
        TypeCase{ "btc", "bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqh2y7hd", 24 },
        TypeCase{ "btc", "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kemeawh", 24 },
        TypeCase{ "btc", "ltc1qw508d6qejxtdg4y5r3zarvary0c5xw7kgmn4n9", 24 },
        TypeCase{ "btc", "DFpN6QqFfUm3gKNaxN6tNcab1FArL9cZLE", 24 },
        TypeCase{ "tbtc", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 24 },
        TypeCase{ "ltc", "ltc1qw508d6qejxtdg4y5r3zarvary0c5xw7kgmn4n9", 4 },
        TypeCase{ "ltc", "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", 24 },
        TypeCase{ "ltc", "MJaRnao1s62a2zAKSkmG582KbLKianqb7v", 3 },
        // A base58 text whose first letters read like the segwit prefix.
        TypeCase{ "ltc", "LTC19NBDzN3XDSai7GKK3Yp6XVNyVzpbxA", 2 },
        TypeCase{ "ltc", "3CNHUhP3uyB9EUtRLsmvFUmvGdjGdkTxJw", 24 },
        TypeCase{ "doge", "DFpN6QqFfUm3gKNaxN6tNcab1FArL9cZLE", 2 },
        TypeCase{ "doge", "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", 24 },
        // Dash and Dogecoin list pay-to-script-hash among their destinations, so it is typed.
        TypeCase{ "doge", "A37YDYSwz3438rFtm1SLVcQHyD7JeueC9H", 3 },
        TypeCase{ "dash", "XmN7PQYWKn5MJFna5fRYgP6mxT2F7xpekE", 2 },
        TypeCase{ "dash", "7d5vJtfDixGnEFRNcVSRarmaCBZeScHACn", 3 },
        TypeCase{ "grs", "Ffqz14cyvZYJavD76t6oHNDJnGiWcZMVxR", 2 },
        TypeCase{ "grs", "Ffqz14cyvZYJavD76t6oHNDJnGiWc7SadE", 24 }, // double SHA-256 checksum
        TypeCase{ "grs", "grs1qw508d6qejxtdg4y5r3zarvary0c5xw7k3k4sj5", 4 },
        TypeCase{ "bch", "bitcoincash:qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2h", 8 },
        TypeCase{ "bch", "qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2h", 8 },
        TypeCase{ "bch", "BITCOINCASH:QP63UAHGRXGED4Z5JSWYT5DN5V3LZSEM6CY4SPDC2H", 8 },
        TypeCase{ "bch", "bitcoincash:pp63uahgrxged4z5jswyt5dn5v3lzsem6cnsdw2m32", 9 },
        TypeCase{ "bch", "bitcoincash:qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2x", 24 },
        TypeCase{ "bch", "bitcoincash:Qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2h", 24 },
        TypeCase{ "bch", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 2 },
        TypeCase{ "bch", "3CNHUhP3uyB9EUtRLsmvFUmvGdjGdkTxJw", 3 },
        TypeCase{ "bch", "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", 24 }),
    CaseName<TypeCase>);

struct ConversionCase {
    const char* coin;
    const char* from;
    uint8_t target;
    const char* expected; // empty: no such form
};

void PrintTo(const ConversionCase& c, std::ostream* out)
{
    *out << c.coin << " " << c.from << " to " << int(c.target);
}

class AddressForTypeTest : public ::testing::TestWithParam<ConversionCase> { };

TEST_P(AddressForTypeTest, ConvertsBetweenFormsOfOneKey)
{
    const ConversionCase& c = GetParam();
    auto coin = ctest::MakeCoin(c.coin);
    EXPECT_EQ(coin->AddressForType(c.from, c.target, nullptr), c.expected) << c.coin << " " << c.from;
}

INSTANTIATE_TEST_SUITE_P(BitcoinFamily, AddressForTypeTest,
    ::testing::Values(ConversionCase{ "btc", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 2,
                          "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH" },
        ConversionCase{
            "btc", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 4, "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4" },
        ConversionCase{
            "btc", "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", 2, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH" },
        // The pay-to-script-hash address of the witness program 0x00 0x14 and the key hash.
        ConversionCase{
            "btc", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 3, "3JvL6Ymt8MVWiCNHC7oWU6nLeHNJKLZGLN" },
        ConversionCase{
            "btc", "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", 3, "3JvL6Ymt8MVWiCNHC7oWU6nLeHNJKLZGLN" },
        // A script hash has no key-hash form; a 32-byte program has no other form at all.
        ConversionCase{ "btc", "3CNHUhP3uyB9EUtRLsmvFUmvGdjGdkTxJw", 2, "" },
        ConversionCase{ "btc", "bc1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3qccfmv3", 2, "" },
        ConversionCase{ "btc", "bc1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3qccfmv3", 4, "" },
        ConversionCase{ "btc", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 8, "" },
        ConversionCase{ "btc", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMX", 4, "" },
        ConversionCase{ "btc", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 7, "" },
        ConversionCase{
            "ltc", "ltc1qw508d6qejxtdg4y5r3zarvary0c5xw7kgmn4n9", 3, "MR8UQSBr5ULwWheBHznrHk2jxyxkHQu8vB" },
        ConversionCase{ "bch", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 8,
            "bitcoincash:qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2h" },
        ConversionCase{ "bch", "bitcoincash:qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2h", 2,
            "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH" },
        ConversionCase{
            "bch", "qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2h", 2, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH" },
        ConversionCase{ "bch", "3CNHUhP3uyB9EUtRLsmvFUmvGdjGdkTxJw", 9,
            "bitcoincash:pp63uahgrxged4z5jswyt5dn5v3lzsem6cnsdw2m32" },
        ConversionCase{ "bch", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 4, "" },
        ConversionCase{ "doge", "DFpN6QqFfUm3gKNaxN6tNcab1FArL9cZLE", 4, "" },
        // No witness-program wrapping on chains without segregated witness.
        ConversionCase{ "doge", "DFpN6QqFfUm3gKNaxN6tNcab1FArL9cZLE", 3, "" },
        ConversionCase{ "bch", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 9, "" },
        ConversionCase{ "bch", "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 3, "" }),
    CaseName<ConversionCase>);

TEST(AddressPayload, AnswersTheHashOrProgram)
{
    tamber::CurrencyBitCoin btc;
    EXPECT_EQ(ctest::Hex(btc.AddressPayload("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 2)), kHash);
    EXPECT_EQ(ctest::Hex(btc.AddressPayload("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", 4)), kHash);
    EXPECT_EQ(
        ctest::Hex(btc.AddressPayload("bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqzk5jj0", 6)),
        "79be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
    // Version 1 is not a type-4 or type-5 program, and version 0 is not type 6.
    EXPECT_TRUE(
        btc.AddressPayload("bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqzk5jj0", 5).empty());
    EXPECT_TRUE(btc.AddressPayload("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", 6).empty());
    EXPECT_TRUE(btc.AddressPayload("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMX", 2).empty());
    EXPECT_TRUE(btc.AddressPayload("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", 7).empty());
    tamber::CurrencyBitCoinCash bch;
    EXPECT_EQ(
        ctest::Hex(bch.AddressPayload("bitcoincash:pp63uahgrxged4z5jswyt5dn5v3lzsem6cnsdw2m32", 9)), kHash);
}

TEST(EncodeAddress, WritesPublicKeysAndRefusesWrongLengths)
{
    tamber::CurrencyBitCoin btc;
    // The public key of the private key 1 (the generator point).
    const auto pub = ctest::HexBytes("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
    EXPECT_EQ(btc.EncodeAddress(pub.data(), pub.size(), 2, false), "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH");
    const auto hash = ctest::HexBytes(kHash);
    EXPECT_EQ(btc.EncodeAddress(hash.data(), 19, 2, true), "");
    EXPECT_EQ(btc.EncodeAddress(hash.data(), 20, 6, true), "");
    EXPECT_EQ(btc.EncodeAddress(hash.data(), 20, 7, true), "");
    EXPECT_EQ(btc.EncodeAddress(hash.data(), 20, 4, true), "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4");
}

TEST(AddressTypeLists, FollowTheCoin)
{
    using V = std::vector<uint8_t>;
    const struct {
        const char* coin;
        V wallet, destination;
    } cases[] = {
        { "btc", { 2, 3, 4 }, { 2, 3, 4, 5, 6 } },
        { "ltc", { 2, 3, 4 }, { 2, 3, 4, 5, 6 } },
        { "grs", { 2, 3, 4 }, { 2, 3, 4, 5, 6 } },
        { "bch", { 2, 3, 8, 9 }, { 2, 3, 8, 9 } },
        { "dash", { 2 }, { 2, 3 } },
        { "doge", { 2 }, { 2, 3 } },
    };
    for (const auto& c : cases) {
        auto coin = ctest::MakeCoin(c.coin);
        EXPECT_EQ(coin->WalletAddressTypes(), c.wallet) << c.coin;
        EXPECT_EQ(coin->DestinationAddressTypes(), c.destination) << c.coin;
        EXPECT_TRUE(coin->IsBitcoinFamily());
        EXPECT_FALSE(coin->IsSequenced());
        EXPECT_FALSE(coin->IsEdwardsFamily());
    }
}

TEST(CanonicalAddress, DropsTheCashAddrPrefixOnly)
{
    tamber::CurrencyBitCoinCash bch;
    EXPECT_EQ(bch.CanonicalAddress("bitcoincash:qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2h"),
        "qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2h");
    EXPECT_EQ(bch.CanonicalAddress("qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2h"),
        "qp63uahgrxged4z5jswyt5dn5v3lzsem6cy4spdc2h");
    tamber::CurrencyBitCoin btc;
    EXPECT_EQ(btc.CanonicalAddress("bitcoincash:qp63"), "bitcoincash:qp63");
}

} // namespace
