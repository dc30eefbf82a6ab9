#include "codec/TextCodecs.h"
#include "currency/CurrencyVelas.h"

#include "currency/EvmTesting.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace velas_test {

using namespace etest;
using tamber::CurrencyVelas;

namespace {

// Legacy forms worked out by hand from the checksum rule: SHA-256 over the hexadecimal text of
// SHA-256 over the hexadecimal text of the address.
struct Vector {
    std::string hex;
    std::string legacy;
};
const Vector kVectors[] = {
    { "32be343b94f860124dc4fee278fdcbd38c102d88", "V5dJeCa7bmkqmZF53TqjRbnB4fG6hxuu4f" },
    { "0000000000000000000000000000000000000000", "V111111111111111111113iMDfC" },
    { "ffffffffffffffffffffffffffffffffffffffff", "VQLbz7JHiBTspS962RLKV8GndWFwdcRndD" },
};

} // namespace

TEST(CurrencyVelas, LegacyFormVectors)
{
    CurrencyVelas velas;
    for (const Vector& v : kVectors) {
        EXPECT_EQ(CurrencyVelas::VelasAddressText(HexBytes(v.hex), AT_VelasLegacy), v.legacy);
        EXPECT_EQ(Hex(CurrencyVelas::VelasAddressBytes(v.legacy)), v.hex);
        EXPECT_EQ(velas.AddressType(v.legacy.c_str()), AT_VelasLegacy);
        EXPECT_EQ(velas.AddressType(("0x" + v.hex).c_str()), AT_PKH);
        EXPECT_EQ(
            velas.AddressForType(v.legacy, AT_PKH, nullptr), velas.ChecksumAddressFromBytes(HexBytes(v.hex)));
        EXPECT_EQ(velas.AddressForType("0x" + v.hex, AT_VelasLegacy, nullptr), v.legacy);
        EXPECT_EQ(velas.ValidatedAddress(v.legacy.c_str()), v.legacy);
        EXPECT_EQ(velas.CanonicalAddress(v.legacy), v.legacy);
    }
}

TEST(CurrencyVelas, RoundTripsOnRandomAddresses)
{
    CurrencyVelas velas;
    for (int i = 0; i < 200; ++i) {
        const Bytes bytes = HexBytes(RandomAddressHex());
        const std::string evm = CurrencyVelas::VelasAddressText(bytes, AT_PKH);
        const std::string legacy = velas.AddressForType(evm, AT_VelasLegacy, nullptr);
        ASSERT_EQ(velas.AddressType(legacy.c_str()), AT_VelasLegacy) << legacy;
        EXPECT_EQ(velas.AddressForType(legacy, AT_PKH, nullptr), evm);
        EXPECT_EQ(CurrencyVelas::VelasAddressBytes(legacy), bytes);
        EXPECT_EQ(CurrencyVelas::VelasAddressBytes("0x" + evm), bytes);
    }
}

TEST(CurrencyVelas, RejectsDamagedLegacyTexts)
{
    CurrencyVelas velas;
    const std::string good = kVectors[0].legacy;
    std::string changed = good;
    changed[5] = changed[5] == 'a' ? 'b' : 'a';
    const Bytes address = HexBytes(kVectors[0].hex);
    // Texts put together in one allocation: GCC 12 misreads the inlined growth of `"literal" + text`
    // as an overflow (-Wstringop-overflow).
    auto legacyOf = [](Bytes bytes) {
        return tamber::ConcatStrings({ "V", tamber::Base58Encode(bytes.data(), bytes.size(), 0) });
    };
    Bytes short23(address.begin(), address.begin() + 19);
    short23.insert(short23.end(), { 1, 2, 3, 4 });
    Bytes long25 = address;
    long25.insert(long25.end(), { 1, 2, 3, 4, 5 });
    const std::string cases[]
        = { changed, tamber::ConcatStrings({ "v", good.substr(1) }), good.substr(1), legacyOf(short23),
              legacyOf(long25), "V", "", "V0OIl", tamber::ConcatStrings({ "0x", kVectors[0].hex, "00" }) };
    for (const std::string& text : cases) {
        EXPECT_EQ(velas.AddressType(text.c_str()), AT_errType) << text;
        EXPECT_EQ(velas.ValidatedAddress(text.c_str()), "") << text;
        EXPECT_EQ(velas.AddressForType(text, AT_PKH, nullptr), "") << text;
    }
    EXPECT_EQ(velas.AddressType(nullptr), AT_errType);
}

TEST(CurrencyVelas, AddressForTypeKeepsTheGivenForm)
{
    CurrencyVelas velas;
    const std::string lower = "0x" + kVectors[0].hex;
    EXPECT_EQ(velas.AddressForType(lower, AT_PKH, nullptr), lower);
    EXPECT_EQ(velas.AddressForType(kVectors[0].legacy, AT_VelasLegacy, nullptr), kVectors[0].legacy);
    EXPECT_EQ(velas.AddressForType(lower, AT_Solana, nullptr), "");
    EXPECT_EQ(velas.WalletAddressTypes(), (std::vector<uint8_t>{ AT_PKH, AT_VelasLegacy }));
}

TEST(CurrencyVelas, LegacyDestinationBuildsTheSameBody)
{
    CurrencyVelas velas;
    const Vector& v = kVectors[0];
    const Bytes toLegacy = Build(velas, Parameters(v.legacy, uint256_t(3)));
    const Bytes toEvm = Build(velas, Parameters("0x" + v.hex, uint256_t(3)));
    ASSERT_EQ(toLegacy.size(), toEvm.size());
    size_t differing = 0;
    size_t at = 0;
    for (size_t i = 0; i < toLegacy.size(); ++i) {
        if (toLegacy[i] != toEvm[i]) {
            ++differing;
            at = i;
        }
    }
    ASSERT_EQ(differing, 1u);
    EXPECT_EQ(toLegacy[at], AT_VelasLegacy);
    EXPECT_EQ(toEvm[at], AT_PKH);

    tamber::parsedTransactionS shown;
    ASSERT_GT(velas.ParseTransaction(
                  toLegacy.data(), uint32_t(toLegacy.size()), &shown, false, nullptr, uint256_t(1), ""),
        0u);
    EXPECT_EQ(shown.outputs[0].address, v.legacy);
    ASSERT_GT(velas.ParseTransaction(
                  toEvm.data(), uint32_t(toEvm.size()), &shown, false, nullptr, uint256_t(1), ""),
        0u);
    EXPECT_EQ(shown.outputs[0].address, "0x" + velas.ChecksumAddressFromBytes(HexBytes(v.hex)));
    EXPECT_EQ(shown.tickerText, "VLX");

    Bytes out;
    // In one allocation, as GCC 12 misreads `"literal" + text` (-Wstringop-overflow).
    evmTransactionParametersS bad
        = Parameters(tamber::ConcatStrings({ "V", v.legacy.substr(2) }), uint256_t(3));
    EXPECT_EQ(velas.BuildAccountTransaction("", out, Block(bad), {}), EC_WRONG_PARAMETER_VALUE);
}

TEST(CurrencyVelas, AddressFromPublicKeyIsLegacy)
{
    CurrencyVelas velas;
    const Bytes g = HexBytes("79be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"
                             "483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8");
    const std::string legacy = velas.AddressFromPublicKey(g, true);
    ASSERT_EQ(legacy.substr(0, 1), "V");
    EXPECT_EQ(Hex(CurrencyVelas::VelasAddressBytes(legacy)), "7e5f4552091a69125d5dfcb7b8c2659029395bdf");
    EXPECT_EQ(velas.AddressFromPublicKey(Bytes(65, 4), true), "");
}

} // namespace velas_test
