#include "currency/CurrencyAvalanche.h"
#include "currency/CurrencyBnbBsc.h"
#include "currency/CurrencyCronos.h"
#include "currency/CurrencyEthereum.h"
#include "currency/CurrencyFantom.h"
#include "currency/CurrencyHuobi.h"
#include "currency/CurrencyPolygon.h"
#include "currency/CurrencyVelas.h"
#include "currency/EvmEncoding.h"
#include "currency/EvmTransactionReader.h"

#include "currency/EvmTesting.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <memory>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace ethereum_test {

using namespace etest;
using tamber::CurrencyEthereum;

namespace {

const std::string kChecksummed = "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed";

// The signing data of the EIP-155 example: nonce 9, 20 gwei, 21000 gas, to 0x3535..., 1 ether.
const std::string kEip155Body
    = "ec098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a764000080018080";

Bytes Rlp(std::vector<Bytes> items, bool typed = false)
{
    Bytes body;
    for (const Bytes& item : items)
        body.insert(body.end(), item.begin(), item.end());
    tamber::RlpPrependHeader(body, true);
    if (typed)
        body.insert(body.begin(), 0x02);
    return body;
}

Bytes Str(const Bytes& bytes)
{
    Bytes out;
    tamber::RlpAppendString(bytes, out);
    return out;
}

Bytes Int(uint64_t value)
{
    Bytes out;
    tamber::RlpAppendInteger(value, out);
    return out;
}

uint32_t ParseEthereum(
    CurrencyEthereum& rules, const Bytes& bytes, bool isSigned, tamber::parsedTransactionS* out = nullptr)
{
    tamber::parsedTransactionS local;
    return rules.ParseTransaction(bytes.data(), static_cast<uint32_t>(bytes.size()), out ? out : &local,
        isSigned, nullptr, uint256_t(1000000), "");
}

} // namespace

TEST(CurrencyEthereum, ValidatesAddressTexts)
{
    CurrencyEthereum eth;
    const std::string lower = "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed";
    std::string oneFlipped = kChecksummed;
    oneFlipped[2] = 'a'; // "A" of the checksum form turned lower case
    struct Case {
        std::string text;
        std::string validated;
    } cases[] = {
        { "0x" + lower, lower },
        { "0x" + Upper(lower), Upper(lower) },
        { lower, lower },
        { "0x" + kChecksummed, kChecksummed },
        { kChecksummed, kChecksummed },
        { "0x" + oneFlipped, "" },
        { "0X" + lower, "" },
        { "1x" + lower, "" },
        { lower.substr(1), "" },
        { "0x" + lower.substr(1), "" },
        { lower + "a", "" },
        { "0x" + lower.substr(0, 39) + "g", "" },
        { "0x" + lower.substr(0, 39) + " ", "" },
        { "", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eth.ValidatedAddress(c.text.c_str()), c.validated) << c.text;
        EXPECT_EQ(eth.AddressType(c.text.c_str()), c.validated.empty() ? AT_errType : AT_PKH) << c.text;
    }
    EXPECT_EQ(eth.ValidatedAddress(nullptr), "");
}

TEST(CurrencyEthereum, CanonicalAndTypedForms)
{
    CurrencyEthereum eth;
    const std::string upper = Upper(kChecksummed);
    struct Case {
        std::string text;
        std::string canonical;
    } cases[] = {
        { "0x" + kChecksummed, upper },
        { kChecksummed, upper },
        { "0X" + kChecksummed, "" },
        { "ab" + kChecksummed, "" },
        { kChecksummed.substr(2), "" },
        { "", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eth.CanonicalAddress(c.text), c.canonical) << c.text;
        EXPECT_EQ(eth.AddressForType(c.text, AT_PKH, nullptr), c.canonical) << c.text;
        EXPECT_EQ(eth.AddressForType(c.text, AT_VelasLegacy, nullptr), "") << c.text;
    }
}

TEST(CurrencyEthereum, TransactionIdIsUpperCaseKeccak)
{
    CurrencyEthereum eth;
    char out[80];
    uint32_t capacity = 64;
    EXPECT_EQ(eth.TransactionIdFromData(nullptr, 0, out, &capacity), EC_WRONG_LENGTH);
    EXPECT_EQ(capacity, 65u);
    capacity = 65;
    ASSERT_EQ(eth.TransactionIdFromData(nullptr, 0, out, &capacity), EC_NO_ERROR);
    EXPECT_STREQ(out, "C5D2460186F7233C927E7DB2DCC703C0E500B653CA82273B7BFAD8045D85A470");
    const Bytes abc = { 'a', 'b', 'c' };
    capacity = 100;
    ASSERT_EQ(eth.TransactionIdFromData(abc.data(), 3, out, &capacity), EC_NO_ERROR);
    EXPECT_EQ(capacity, 65u);
    EXPECT_STREQ(out, "4E03657AEA45A94FC7D47BA826C8D667C0D1E6E33A64A036EC44F58FA12D6C45");
}

TEST(CurrencyEthereum, BuildsTheEip155SigningDataWithBlocks)
{
    CurrencyEthereum eth;
    evmTransactionParametersS p
        = Parameters("3535353535353535353535353535353535353535", uint256_t(1000000000000000000ull), 9);
    const Bytes built = Build(eth, p);
    const std::string blocks = "0300edfe0100000002"
                               "0400edfe03000000"
        + Hex({ 'E', 'T', 'H' });
    EXPECT_EQ(Hex(built), kEip155Body + blocks + std::string(144, '0'));

    tamber::parsedTransactionS parsed;
    EXPECT_EQ(ParseEthereum(eth, built, false, &parsed), built.size());
    EXPECT_EQ(ParseEthereum(eth, built, true), kEip155Body.size() / 2);
    EXPECT_EQ(parsed.size, built.size() - 72);
}

TEST(CurrencyEthereum, BuildsTypedAndZeroItems)
{
    CurrencyEthereum eth;
    const std::string to = "3535353535353535353535353535353535353535";
    const Bytes typed = Build(eth, Parameters(to, uint256_t(5), 1, 2000000000));
    ASSERT_GE(typed.size(), 3u);
    EXPECT_EQ(typed[0], 0x02);
    EXPECT_EQ(typed[2], 0x01); // chain id first
    const size_t listEnd = 2 + typed[1] - 0xC0;
    EXPECT_EQ(typed[listEnd - 1], 0xC0); // empty access list

    // Nonce 0, value 0 and no data are each the empty string.
    const Bytes zero = Build(eth, Parameters(to, uint256_t(0), 0));
    const Bytes expected = Rlp({ Int(0), Int(20000000000ull), Int(21000), Str(HexBytes(to)), { 0x80 },
        { 0x80 }, { 0x01 }, { 0x80 }, { 0x80 } });
    EXPECT_EQ(Hex(Bytes(zero.begin(), zero.begin() + static_cast<long>(expected.size()))), Hex(expected));
    EXPECT_EQ(zero[1], 0x80);
}

TEST(CurrencyEthereum, BuildRefusals)
{
    CurrencyEthereum eth;
    struct Case {
        std::string destination;
        uint16_t status;
    } cases[] = {
        { "", EC_WRONG_PARAMETER_VALUE },
        { "35353535", EC_WRONG_PARAMETER_VALUE }, // not an address: would become a contract creation
        { "zz35353535353535353535353535353535353535", EC_WRONG_PARAMETER_VALUE },
        { "3535353535353535353535353535353535353535", EC_NO_ERROR },
    };
    for (const Case& c : cases) {
        evmTransactionParametersS p = Parameters(c.destination, uint256_t(1));
        Bytes out = { 1, 2, 3 };
        EXPECT_EQ(eth.BuildAccountTransaction("", out, Block(p), {}), c.status) << c.destination;
    }
    Bytes out;
    EXPECT_EQ(eth.BuildAccountTransaction("", out, nullptr, {}), EC_WRONG_PARAMETER_VALUE);
}

TEST(CurrencyEthereum, ChainIdFromTheLegacyTriple)
{
    CurrencyEthereum eth;
    const Bytes to(20, 0x11);
    const Bytes head[] = { Int(1), Int(2), Int(21000), Str(to), Int(3), { 0x80 } };
    auto legacy = [&](std::vector<Bytes> tail) {
        std::vector<Bytes> items(std::begin(head), std::end(head));
        items.insert(items.end(), tail.begin(), tail.end());
        return Rlp(items);
    };
    struct Case {
        Bytes bytes;
        bool isSigned;
        int64_t chainId;
    } cases[] = {
        { legacy({ Int(147), Str(Bytes(32, 1)), Str(Bytes(32, 2)) }), true, 56 },
        { legacy({ Int(37), Str(Bytes(32, 1)), Str(Bytes(32, 2)) }), true, 1 },
        { legacy({ Int(56), { 0x80 }, { 0x80 } }), false, 56 },
        { legacy({}), false, 1 }, // no triple: the rules' own chain id
    };
    for (const Case& c : cases) {
        tamber::parsedTransactionS shown;
        ASSERT_EQ(ParseEthereum(eth, c.bytes, c.isSigned, &shown),
            c.isSigned ? c.bytes.size() : c.bytes.size() + 72);
        const bool otherChain = c.chainId != 1;
        EXPECT_EQ(shown.details.size(), otherChain ? 1u : 0u);
        if (otherChain) {
            EXPECT_EQ(shown.details[0], "Chain ID: " + std::to_string(c.chainId));
        }
    }
}

TEST(CurrencyEthereum, RefusesMalformedTransactions)
{
    const Bytes kNineBytes = { 1, 0, 0, 0, 0, 0, 0, 0, 1 }; // 2^64 + 1
    CurrencyEthereum eth;
    const Bytes to(20, 0x11);
    Bytes transfer = HexBytes("a9059cbb");
    transfer.resize(68, 0);
    const Bytes shortTransfer(transfer.begin(), transfer.end() - 1);
    const Bytes good
        = Rlp({ Int(1), Int(0), Int(2), Int(3), Int(21000), Str(to), Int(0), { 0x80 }, { 0xC0 } }, true);
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        { "access list",
            Rlp({ Int(1), Int(0), Int(2), Int(3), Int(21000), Str(to), Int(0), { 0x80 }, { 0xC1, 0x80 } },
                true) },
        { "no access list",
            Rlp({ Int(1), Int(0), Int(2), Int(3), Int(21000), Str(to), Int(0), { 0x80 } }, true) },
        { "contract creation",
            Rlp({ Int(1), Int(2), Int(21000), { 0x80 }, Int(0), { 0x80 }, Int(1), { 0x80 }, { 0x80 } }) },
        { "short recipient",
            Rlp({ Int(1), Int(2), Int(21000), Str(Bytes(19, 1)), Int(0), { 0x80 }, Int(1), { 0x80 },
                { 0x80 } }) },
        { "value with transfer",
            Rlp({ Int(1), Int(2), Int(21000), Str(to), Int(5), Str(transfer), Int(1), { 0x80 }, { 0x80 } }) },
        { "67-byte transfer",
            Rlp({ Int(1), Int(2), Int(21000), Str(to), Int(0), Str(shortTransfer), Int(1), { 0x80 },
                { 0x80 } }) },
        { "three-byte data",
            Rlp({ Int(1), Int(2), Int(21000), Str(to), Int(0), Str({ 1, 2, 3 }), Int(1), { 0x80 },
                { 0x80 } }) },
        { "not a list", Str(to) },
        { "list runs past the end", Bytes(good.begin(), good.end() - 1) },
        { "one byte", { 0xC0 } },
        { "empty list", { 0xC0, 0x00 } },
        // Integers longer than their field are refused, never cut to their low bytes (2^64 + 1 is
        // not a gas price of 1).
        { "nine-byte gas price",
            Rlp({ Int(1), Str(kNineBytes), Int(21000), Str(to), Int(0), { 0x80 }, Int(1), { 0x80 },
                { 0x80 } }) },
        { "nine-byte nonce",
            Rlp({ Str(kNineBytes), Int(2), Int(21000), Str(to), Int(0), { 0x80 }, Int(1), { 0x80 },
                { 0x80 } }) },
        { "nine-byte gas limit",
            Rlp({ Int(1), Int(2), Str(kNineBytes), Str(to), Int(0), { 0x80 }, Int(1), { 0x80 }, { 0x80 } }) },
        { "nine-byte chain id",
            Rlp({ Int(1), Int(2), Int(21000), Str(to), Int(0), { 0x80 }, Str(kNineBytes), { 0x80 },
                { 0x80 } }) },
        { "chain id over 63 bits",
            Rlp({ Int(1), Int(2), Int(21000), Str(to), Int(0), { 0x80 }, Int(uint64_t(1) << 63), { 0x80 },
                { 0x80 } }) },
        { "33-byte value",
            Rlp({ Int(1), Int(2), Int(21000), Str(to), Str(Bytes(33, 1)), { 0x80 }, Int(1), { 0x80 },
                { 0x80 } }) },
        { "typed: nine-byte chain id",
            Rlp({ Str(kNineBytes), Int(0), Int(2), Int(3), Int(21000), Str(to), Int(0), { 0x80 }, { 0xC0 } },
                true) },
        { "typed: priority fee over 63 bits",
            Rlp({ Int(1), Int(0), Int(uint64_t(1) << 63), Int(3), Int(21000), Str(to), Int(0), { 0x80 },
                    { 0xC0 } },
                true) },
        { "typed: nine-byte fee",
            Rlp({ Int(1), Int(0), Int(2), Str(kNineBytes), Int(21000), Str(to), Int(0), { 0x80 }, { 0xC0 } },
                true) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseEthereum(eth, c.bytes, false), 0u) << c.name;
    EXPECT_EQ(ParseEthereum(eth, good, false), good.size() + 72);
    // The widest values that fit are read whole.
    const Bytes widest = Rlp({ Int(UINT64_MAX), Int(UINT64_MAX), Int(UINT64_MAX), Str(to),
        Str(Bytes(32, 0xFF)), { 0x80 }, Int(uint64_t(INT64_MAX)), { 0x80 }, { 0x80 } });
    tamber::evmTransactionS read;
    ASSERT_TRUE(tamber::ParseEvmTransaction(eth, widest.data(), uint32_t(widest.size()), read, false));
    EXPECT_EQ(read.nonce, UINT64_MAX);
    EXPECT_EQ(read.gasPrice, UINT64_MAX);
    EXPECT_EQ(read.gasLimit, UINT64_MAX);
    EXPECT_EQ(read.chainId, INT64_MAX);
}

TEST(CurrencyEthereum, ListHeadersAroundFiftyFiveBytes)
{
    CurrencyEthereum eth;
    const Bytes to(20, 0x11);
    // 28 bytes of items besides the data item; the data item of n bytes takes n + 1.
    for (size_t payload : { 54u, 55u, 56u, 57u, 300u }) {
        Bytes data(payload - 29, 0x5A);
        const Bytes bytes
            = Rlp({ Int(0), Int(1), Int(1), Str(to), { 0x80 }, Str(data), Int(1), { 0x80 }, { 0x80 } });
        EXPECT_EQ(bytes[0], payload <= 55 ? 0xC0 + payload : 0xF7 + (payload < 256 ? 1 : 2)) << payload;
        EXPECT_EQ(ParseEthereum(eth, bytes, true), bytes.size()) << payload;
    }
}

TEST(CurrencyEthereum, ChainObjects)
{
    struct Case {
        std::unique_ptr<CurrencyEthereum> rules;
        std::string ticker;
        int64_t chainId;
        size_t selectors;
    };
    Case cases[] = {
        { std::make_unique<CurrencyEthereum>(), "ETH", 1, 4 },
        { std::make_unique<tamber::CurrencyPolygon>(), "POL", 137, 4 },
        { std::make_unique<tamber::CurrencyBnbBsc>(), "BNB", 56, 5 },
        { std::make_unique<tamber::CurrencyHuobi>(), "HT", 128, 4 },
        { std::make_unique<tamber::CurrencyFantom>(), "FTM", 250, 4 },
        { std::make_unique<tamber::CurrencyCronos>(), "CRO", 25, 4 },
        { std::make_unique<tamber::CurrencyAvalanche>(), "AVAX", 43114, 4 },
        { std::make_unique<tamber::CurrencyVelas>(), "VLX", 106, 4 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rules->Ticker(), c.ticker);
        EXPECT_EQ(c.rules->ChainId(), c.chainId);
        EXPECT_TRUE(c.rules->BuiltIn());
        EXPECT_FALSE(c.rules->Testnet());
        EXPECT_TRUE(c.rules->UsesChainId());
        EXPECT_TRUE(c.rules->IsSequenced());
        const std::vector<uint32_t> selectors = c.rules->KnownCallSelectors();
        ASSERT_EQ(selectors.size(), c.selectors) << c.ticker;
        EXPECT_EQ(selectors[0], ETHC_Transfer);
        EXPECT_EQ(selectors[3], ETHC_SafeTransferFrom);
        if (c.selectors == 4) {
            EXPECT_EQ(c.rules->CrossChainContractAddress(), "") << c.ticker;
            EXPECT_EQ(c.rules->CrossChainWalletType(), WT_err_walletType);
            EXPECT_EQ(c.rules->CrossChainAddressToHex("bnb1grpf0955h0ykzq3ar5nmum7y6gdfl6lxfn46h2"), "");
            EXPECT_EQ(c.rules->CrossChainAddressFromHex(std::string(40, '1')), "");
        }
        const Bytes zero(32, 0);
        uint8_t digest[32];
        c.rules->ChainHash(zero.data(), 0, digest, 32);
        EXPECT_EQ(Hex(Bytes(digest, digest + 32)),
            "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
    }
}

TEST(CurrencyEthereum, UserAddedNetworkUsesItsChainId)
{
    CurrencyEthereum network("OP", 10, false);
    EXPECT_FALSE(network.BuiltIn());
    const std::string to = "3535353535353535353535353535353535353535";
    const Bytes built = Build(network, Parameters(to, uint256_t(1), 0));
    // List header, then nonce 0x80, gas price (5 bytes), gas limit (3 bytes), to (21 bytes), value 0x01, data
    // 0x80, chain id.
    EXPECT_EQ(built[1 + 1 + 6 + 3 + 21 + 1 + 1], 0x0A);
    tamber::parsedTransactionS shown;
    ASSERT_GT(ParseEthereum(network, built, false, &shown), 0u);
    EXPECT_TRUE(shown.details.empty());
    EXPECT_EQ(shown.tickerText, "OP");

    evmTransactionParametersS p = Parameters(to, uint256_t(1), 0);
    p.chainId = 1;
    const Bytes otherChain = Build(network, p);
    ASSERT_GT(ParseEthereum(network, otherChain, false, &shown), 0u);
    ASSERT_EQ(shown.details.size(), 1u);
    EXPECT_EQ(shown.details[0], "Chain ID: 1");
}

TEST(CurrencyEthereum, AddressFromPublicKeyNeedsTheBarePoint)
{
    CurrencyEthereum eth;
    EXPECT_EQ(eth.AddressFromPublicKey(Bytes(65, 4), true), "");
    EXPECT_EQ(eth.AddressFromPublicKey(Bytes(63, 4), true), "");
    // The generator point G of secp256k1: the address of private key 1.
    const Bytes g = HexBytes("79be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"
                             "483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8");
    EXPECT_EQ(eth.AddressFromPublicKey(g, false), "7e5f4552091a69125d5dfcb7b8c2659029395bdf");
    EXPECT_EQ(eth.AddressFromPublicKey(g, true), "7E5F4552091A69125d5DfCb7b8C2659029395Bdf");
}

} // namespace ethereum_test
