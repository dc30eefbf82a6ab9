#include "PolkadotTesting.h"

#include "currency/CurrencyKusama.h"
#include "currency/PolkadotExtrinsic.h"
#include "currency/ScaleCompact.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <array>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace polkadot_test {

using namespace dtest;
using tamber::CurrencyKusama;
using tamber::CurrencyPolkadot;

namespace {

const std::array<uint8_t, 32> kGenesis = [] {
    std::array<uint8_t, 32> a{};
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = static_cast<uint8_t>(0xA0 + i);
    return a;
}();
const std::array<uint8_t, 32> kBlock = [] {
    std::array<uint8_t, 32> a{};
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = static_cast<uint8_t>(0x10 + i);
    return a;
}();

Bytes BuildPolkadot(CurrencyPolkadot& rules, const polkadotTransactionParametersS& p, const Bytes& table,
    uint16_t expected, uint64_t blockNumber = 1000000)
{
    Bytes out;
    EXPECT_EQ(rules.BuildUnsignedTransaction(
                  kPolkadotAddress, &out, p, table, 1002000, kGenesis, kBlock, blockNumber),
        expected);
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace

TEST(PolkadotAddresses, EachChainAcceptsOnlyItsOwnPrefix)
{
    CurrencyPolkadot dot;
    CurrencyKusama ksm;
    EXPECT_EQ(dot.PublicKeyToAddress(HexBytes(kKeyHex)), kPolkadotAddress);
    EXPECT_EQ(ksm.PublicKeyToAddress(HexBytes(kKeyHex)), kKusamaAddress);
    EXPECT_EQ(dot.AddressType(kPolkadotAddress), AT_PKH);
    EXPECT_EQ(ksm.AddressType(kKusamaAddress), AT_PKH);
    EXPECT_EQ(dot.AddressType(kKusamaAddress), AT_errType);
    EXPECT_EQ(ksm.AddressType(kPolkadotAddress), AT_errType);
    EXPECT_EQ(dot.ValidatedAddress(kKusamaAddress), "");
    EXPECT_EQ(dot.ValidatedAddress(kPolkadotAddress), kPolkadotAddress);
    EXPECT_EQ(Hex(dot.DecodeSs58Address(kPolkadotAddress)), kKeyHex);
    EXPECT_EQ(dot.AddressForType(kPolkadotAddress, AT_PKH, nullptr), kPolkadotAddress);
    EXPECT_EQ(dot.AddressForType(kPolkadotAddress, AT_PSH, nullptr), "");
    EXPECT_EQ(dot.Ss58Prefix(), 0);
    EXPECT_EQ(ksm.Ss58Prefix(), 2);
    EXPECT_EQ(dot.Ticker(), "DOT");
    EXPECT_EQ(ksm.Ticker(), "KSM");
}

TEST(PolkadotAddresses, RefusesBrokenTexts)
{
    CurrencyPolkadot dot;
    std::string changed = kPolkadotAddress;
    changed[10] = changed[10] == 'a' ? 'b' : 'a';
    for (const std::string& text : { std::string(), changed, std::string(kPolkadotAddress) + "1",
             std::string(kPolkadotAddress).substr(1), std::string("0OIl") }) {
        EXPECT_EQ(dot.AddressType(text.c_str()), AT_errType) << text;
        EXPECT_TRUE(dot.DecodeSs58Address(text).empty()) << text;
    }
    EXPECT_EQ(dot.AddressType(nullptr), AT_errType);
    EXPECT_EQ(dot.PublicKeyToAddress(Bytes(31, 1)), "");
}

TEST(ScaleCompact, EncodesAndReadsTheBoundaries)
{
    const struct {
        uint64_t value;
        const char* hex;
    } cases[] = {
        { 0, "00" },
        { 63, "fc" },
        { 64, "0101" },
        { 16383, "fdff" },
        { 16384, "02000100" },
        { (uint64_t(1) << 30) - 1, "feffffff" },
        { uint64_t(1) << 30, "0300000040" },
        { 10000000000ull, "0700e40b5402" },
        { UINT64_MAX, "13ffffffffffffffff" },
    };
    for (const auto& c : cases) {
        Bytes out;
        tamber::AppendCompact(out, c.value);
        EXPECT_EQ(Hex(out), c.hex) << c.value;
        size_t at = 0;
        uint64_t back = 0;
        ASSERT_TRUE(tamber::ReadCompact64(out.data(), out.size(), at, back));
        EXPECT_EQ(back, c.value);
        EXPECT_EQ(at, out.size());
        // One byte short is refused and leaves the position alone.
        at = 0;
        if (out.size() > 1) {
            EXPECT_FALSE(tamber::ReadCompact64(out.data(), out.size() - 1, at, back));
        }
        EXPECT_EQ(at, 0u);
    }
}

TEST(ScaleCompact, RefusesLargeFormsLongerThanTheResult)
{
    const Bytes eight = HexBytes("130102030405060708");
    const Bytes five = HexBytes("070102030405");
    size_t at = 0;
    uint32_t small = 0;
    EXPECT_FALSE(tamber::ReadCompact32(five.data(), five.size(), at, small));
    EXPECT_TRUE(tamber::ReadCompact32(HexBytes("0301020304").data(), 5, at, small));
    EXPECT_EQ(small, 0x04030201u);
    at = 0;
    uint64_t medium = 0;
    EXPECT_TRUE(tamber::ReadCompact64(eight.data(), eight.size(), at, medium));
    const Bytes nine = HexBytes("17010203040506070809");
    at = 0;
    EXPECT_FALSE(tamber::ReadCompact64(nine.data(), nine.size(), at, medium));
    uint256_t big;
    EXPECT_TRUE(tamber::ReadCompact256(nine.data(), nine.size(), at, big));
    EXPECT_EQ(big, uint256_t(std::string_view("0x090807060504030201")));
}

TEST(PolkadotSize, AddsTheCompactLengthsAndOneByteOnKusama)
{
    CurrencyPolkadot dot;
    CurrencyKusama ksm;
    uint32_t written = 0;
    polkadotSizeParametersS p{ 0, 0, 10000000000ull, &written };
    EXPECT_EQ(dot.TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&p)), 146u);
    EXPECT_EQ(written, 146u);
    p.size = nullptr;
    EXPECT_EQ(ksm.TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&p)), 147u);
    p = { 70, 20000, 1, nullptr };
    EXPECT_EQ(dot.TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&p)), 138u + 2 + 4 + 1);
    EXPECT_EQ(dot.TransactionSize(nullptr), 0u);
}

TEST(PolkadotEra, FollowsTheRuleAndRefusesPeriodsItCannotCarry)
{
    const struct {
        uint32_t period;
        uint64_t block;
        bool ok;
        uint16_t era;
    } cases[] = {
        { 0, 1000000, true, 0 },
        { 64, 1000000, true, 5 },
        { 64, 1000001, true, 16 + 5 },
        { 4, 7, true, 3 * 16 + 1 },
        { 100, 1000000, true, (1000000 % 64) * 16 + 5 }, // rounded down to 64
        { 4096, 12345, true, (12345 % 4096) * 16 + 11 },
        { 8191, 12345, true, (12345 % 4096) * 16 + 11 },
        { 1, 5, false, 0 },
        { 2, 5, false, 0 },
        { 3, 5, false, 0 },
        { 8192, 5, false, 0 },
        { UINT32_MAX, 5, false, 0 },
    };
    for (const auto& c : cases) {
        uint16_t era = 0xABCD;
        EXPECT_EQ(tamber::MortalEra(c.period, c.block, era), c.ok) << c.period;
        if (c.ok) {
            EXPECT_EQ(era, c.era) << c.period;
        }
    }
}

TEST(PolkadotCallTable, ReadsASignedTableAndRefusesOthers)
{
    const Bytes payload = CallTablePayload(26, { { 1, { 0x05, 0x03 }, { 0, 1 } } }, { 0x00 });
    const auto table = CurrencyPolkadot::ParseCallTable(SignedTable(payload));
    ASSERT_TRUE(table.Usable());
    EXPECT_EQ(table.transactionVersion, 26u);
    EXPECT_EQ(table.keptByte, 7);
    EXPECT_EQ(Hex(table.templates.at(1).prefix), "0503");
    EXPECT_EQ(Hex(table.templates.at(1).layout), "0001");
    EXPECT_EQ(Hex(table.extension), "00");

    Bytes forged = SignedTable(payload);
    forged[10] ^= 1;
    EXPECT_FALSE(CurrencyPolkadot::ParseCallTable(forged).Usable());
    EXPECT_FALSE(CurrencyPolkadot::ParseCallTable({}).Usable());
    EXPECT_FALSE(CurrencyPolkadot::ParseCallTable(SignedTable(CallTablePayload(26, {}, {}))).Usable());
    Bytes cut = payload;
    cut.pop_back();
    EXPECT_FALSE(CurrencyPolkadot::ParseCallTable(SignedTable(cut)).Usable());
}

TEST(PolkadotBuild, WritesTheSigningPayloadWithTrailer)
{
    CurrencyPolkadot dot;
    const Bytes table = TransferTable(26);
    const Bytes built = BuildPolkadot(dot, Transfer(kPolkadotAddress, 10000000000ull), table, EC_NO_ERROR);
    const Bytes call = Concat({ HexBytes("050300"), HexBytes(kKeyHex), HexBytes("0700e40b5402") });
    // 1,002,000 = 0x000F4A10
    Bytes expected = Concat({ { static_cast<uint8_t>(call.size() * 4) }, call, { 0x05, 0x00 }, { 0x0C },
        { 0x00 }, { 0x00 }, HexBytes("104a0f00"), HexBytes("1a000000"),
        Bytes(kGenesis.begin(), kGenesis.end()), Bytes(kBlock.begin(), kBlock.end()), { 0x00 } });
    Bytes trailer = { 0x01, 0x00, 0xED, 0xFE };
    tamber::AppendCompact(trailer, table.size());
    expected = Concat({ expected, trailer, table, Bytes(32, 0) });
    EXPECT_EQ(Hex(built), Hex(expected));

    tamber::parsedTransactionS parsed;
    EXPECT_EQ(
        dot.ParseTransaction(built.data(), built.size(), &parsed, false, nullptr, uint256_t(0), nullptr),
        1 + call.size());
    ASSERT_EQ(parsed.outputs.size(), 1u);
    EXPECT_EQ(parsed.outputs[0].address, kPolkadotAddress);
    EXPECT_EQ(parsed.outputs[0].amount, uint256_t(10000000000ull));
    EXPECT_EQ(parsed.outputs[0].detail, "DOT");
    EXPECT_EQ(parsed.outputs[0].addressType, AT_errType);
    EXPECT_EQ(parsed.fee, 0);
    EXPECT_EQ(parsed.feeUnitPrice, 1u);
    EXPECT_EQ(parsed.parsed, 1);
    EXPECT_EQ(parsed.tickerText, "DOT");
    EXPECT_EQ(parsed.size, built.size());
}

TEST(PolkadotBuild, ModeBytesFollowTheTransactionVersion)
{
    CurrencyPolkadot dot;
    for (const uint32_t version : { 14u, 26u }) {
        auto p = Transfer(kPolkadotAddress, 5);
        p.era = 0;
        p.tip = 70;
        p.nonce = 0;
        const Bytes built = BuildPolkadot(dot, p, TransferTable(version), EC_NO_ERROR);
        const size_t callEnd = 1 + 3 + 32 + 1;
        // immortal era 00, nonce 00, tip 70 (0x1901), then the mode byte or the runtime version
        EXPECT_EQ(Hex(Bytes(built.begin() + callEnd, built.begin() + callEnd + 4)), "00001901");
        const uint8_t afterTip = built[callEnd + 4];
        EXPECT_EQ(afterTip, version > 14 ? 0x00 : 0x10) << version;
        const size_t payload = callEnd + 4 + (version > 14 ? 2 : 0) + 72;
        EXPECT_EQ(Hex(Bytes(built.begin() + payload, built.begin() + payload + 4)), "0100edfe") << version;
        tamber::parsedTransactionS parsed;
        ASSERT_NE(
            dot.ParseTransaction(built.data(), built.size(), &parsed, false, nullptr, uint256_t(0), nullptr),
            0u);
        EXPECT_EQ(parsed.fee, 70);
    }
}

TEST(PolkadotBuild, AnswersTheStatusOfEachFault)
{
    CurrencyPolkadot dot;
    const Bytes table = TransferTable();
    Bytes forged = table;
    forged[forged.size() - 5] ^= 1;
    auto mortalTooShort = Transfer(kPolkadotAddress, 1);
    mortalTooShort.era = 2;
    const struct {
        polkadotTransactionParametersS p;
        Bytes table;
        uint16_t status;
    } cases[] = {
        { Transfer(kPolkadotAddress, 1, 7), table, EC_WRONG_DATA },
        { Transfer(kKusamaAddress, 1), table, EC_WRONG_DATA },
        { Transfer(kPolkadotAddress, 1), forged, EC_FILE_INVALID },
        { Transfer(kPolkadotAddress, 1), SignedTable(CallTablePayload(26, { { 1, { 5, 3 }, { 0, 2 } } }, {})),
            EC_WRONG_DATA },
        { mortalTooShort, table, EC_WRONG_DATA },
    };
    for (const auto& c : cases)
        BuildPolkadot(dot, c.p, c.table, c.status);
    EXPECT_EQ(dot.BuildUnsignedTransaction(
                  kPolkadotAddress, nullptr, Transfer(kPolkadotAddress, 1), table, 1, kGenesis, kBlock, 1),
        EC_WRONG_PARAMETER_VALUE);
    Bytes unused;
    EXPECT_EQ(dot.BuildAccountTransaction("", unused, nullptr, {}), EC_INS_NOT_SUPPORTED);
}

TEST(PolkadotExtrinsic, SignedFormNeedsItsTrailerAndReadsBack)
{
    CurrencyPolkadot dot;
    tamber::polkadotExtrinsicS x;
    x.call = Concat({ HexBytes("050300"), HexBytes(kKeyHex), HexBytes("0700e40b5402") });
    x.signer = HexBytes(kKeyHex);
    x.signature = Bytes(65, 0x5A);
    x.signature[0] = 0x01;
    x.era = 5;
    x.nonce = 9;
    x.tip = 1;
    x.transactionVersion = 26;
    x.callTable = TransferTable();
    const Bytes bytes = tamber::EncodeExtrinsic(x);
    ASSERT_FALSE(bytes.empty());
    const Bytes bare(bytes.begin(), bytes.begin() + x.payloadLength);
    tamber::polkadotExtrinsicS back;
    EXPECT_FALSE(tamber::ParseExtrinsic(bare.data(), bare.size(), back, true));
    ASSERT_TRUE(tamber::ParseExtrinsic(bytes.data(), bytes.size(), back, true));
    EXPECT_EQ(back.call, x.call);
    EXPECT_EQ(back.signer, x.signer);
    EXPECT_EQ(back.signature, x.signature);
    EXPECT_EQ(back.era, 5);
    EXPECT_EQ(back.nonce, 9u);
    EXPECT_EQ(back.tip, 1u);
    EXPECT_EQ(back.callTable, x.callTable);
    EXPECT_EQ(back.payloadLength, x.payloadLength);

    tamber::parsedTransactionS parsed;
    EXPECT_EQ(dot.ParseTransaction(bytes.data(), bytes.size(), &parsed, true, nullptr, uint256_t(0), nullptr),
        x.payloadLength);
    ASSERT_EQ(parsed.outputs.size(), 1u);
    EXPECT_EQ(parsed.outputs[0].address, kPolkadotAddress);

    // A record that cannot be written.
    tamber::polkadotExtrinsicS bad = x;
    bad.signature.pop_back();
    EXPECT_TRUE(tamber::EncodeExtrinsic(bad).empty());
    bad = x;
    bad.call.clear();
    EXPECT_TRUE(tamber::EncodeExtrinsic(bad).empty());
}

TEST(PolkadotExtrinsic, CallsTheTemplatesDoNotDescribeAreNotVerifiable)
{
    CurrencyPolkadot dot;
    const Bytes known = Concat({ HexBytes("050300"), HexBytes(kKeyHex), HexBytes("04") });
    const struct {
        Bytes call;
        bool accepted;
    } cases[] = {
        { known, true }, { Concat({ known, known }), true }, // two transfers in a row give two outputs
        { HexBytes("0a0b0c"), false }, // no template at all
        { Concat({ known, HexBytes("0a0b") }), false }, // a described call followed by others
        { HexBytes("050301"), false }, // a destination of another form
    };
    for (const auto& c : cases) {
        tamber::polkadotExtrinsicS x;
        x.call = c.call;
        x.specVersion = 1002000;
        x.transactionVersion = 26;
        x.callTable = TransferTable();
        const Bytes bytes = tamber::EncodeExtrinsic(x);
        tamber::parsedTransactionS parsed;
        parsed.parsed = 1;
        const uint32_t answer = dot.ParseTransaction(
            bytes.data(), bytes.size(), &parsed, false, nullptr, uint256_t(0), nullptr);
        EXPECT_EQ(answer != 0, c.accepted) << Hex(c.call);
        if (!c.accepted) {
            EXPECT_EQ(parsed.parsed, 0);
            EXPECT_EQ(parsed.fee, -1);
        } else {
            EXPECT_EQ(parsed.outputs.size(), c.call.size() / known.size());
        }
    }
}

TEST(PolkadotExtrinsic, RefusesCutAndMalformedBytes)
{
    CurrencyPolkadot dot;
    const Bytes built
        = BuildPolkadot(dot, Transfer(kPolkadotAddress, 10000000000ull), TransferTable(), EC_NO_ERROR);
    tamber::polkadotExtrinsicS x;
    // Every cut inside the payload or the trailer's table is refused: the bytes do not read, or
    // no call table comes with them.
    const size_t payloadEnd = built.size() - 32 - TransferTable().size() - 4 - 2;
    for (size_t cut = 0; cut < built.size() - 32; ++cut)
        EXPECT_EQ(dot.ParseTransaction(built.data(), cut, nullptr, false, nullptr, uint256_t(0), nullptr), 0u)
            << cut;
    EXPECT_FALSE(tamber::ParseExtrinsic(nullptr, 0, x, false));
    // Without a trailer the extrinsic reads, but without a call table it cannot be shown.
    ASSERT_TRUE(tamber::ParseExtrinsic(built.data(), payloadEnd, x, false));
    EXPECT_TRUE(x.callTable.empty());
    EXPECT_EQ(
        dot.ParseTransaction(built.data(), payloadEnd, nullptr, false, nullptr, uint256_t(0), nullptr), 0u);
}

TEST(PolkadotId, IsTheBlake2bOfTheBytesInUpperCase)
{
    CurrencyPolkadot dot;
    char text[65];
    uint32_t capacity = 64;
    EXPECT_EQ(dot.TransactionIdFromData(nullptr, 0, text, &capacity), EC_WRONG_LENGTH);
    EXPECT_EQ(capacity, 65u);
    EXPECT_EQ(dot.TransactionIdFromData(nullptr, 0, text, &capacity), EC_NO_ERROR);
    EXPECT_STREQ(text, "0E5751C026E543B2E8AB2EB06099DAA1D1E5DF47778F7787FAAB45CDF12FE3A8");
    uint8_t digest[64];
    const uint8_t abc[] = { 'a', 'b', 'c' };
    dot.ChainHash(abc, 3, digest, 64);
    EXPECT_EQ(Hex(Bytes(digest, digest + 4)), "ba80a53f");
}

} // namespace polkadot_test
