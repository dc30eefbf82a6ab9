#include "currency/CurrencyBnbBsc.h"
#include "currency/CurrencyEthereum.h"
#include "currency/CurrencyVelas.h"
#include "currency/EvmEncoding.h"

#include "currency/EvmTesting.h"

#include <tamberlib/AddressTypes.h>

#include <gtest/gtest.h>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace evm_transaction_display_test {

using namespace etest;
using tamber::CurrencyEthereum;
using tamber::parsedTransactionS;

namespace {

const std::string kToken = "dac17f958d2ee523a2206206994597c13d831ec7";
const std::string kRecipient = "5AAEB6053F3E94C9B9A09F33669435E7EF1BEAED";
const std::string kSender = "7E5F4552091A69125D5DFCB7B8C2659029395BDF";
const std::string kHub = "0000000000000000000000000000000000001004";
const uint256_t kEther(1000000000000000000ull);

uint32_t Parse(tamber::Currency& rules, const Bytes& bytes, parsedTransactionS& out,
    const uint256_t& multiplier = kEther, const char* context = "")
{
    return rules.ParseTransaction(
        bytes.data(), static_cast<uint32_t>(bytes.size()), &out, false, nullptr, multiplier, context);
}

// The call data of a transferOut on the hub: contract, recipient on the Beacon Chain, amount, expiry.
Bytes TransferOutCall(const std::string& contract, const Bytes& beaconHash, const uint256_t& amount)
{
    Bytes data = HexBytes("aa7415f5");
    auto word = [&](const Bytes& right) {
        Bytes w(32 - right.size(), 0);
        w.insert(w.end(), right.begin(), right.end());
        data.insert(data.end(), w.begin(), w.end());
    };
    word(HexBytes(contract));
    word(beaconHash);
    word(tamber::Uint256ToMinimalBytes(amount));
    word(HexBytes("65000000"));
    return data;
}

// A legacy transaction with the rules' blocks, built around given call data.
Bytes WithCallData(CurrencyEthereum& rules, const std::string& to, const uint256_t& value, const Bytes& data,
    const Bytes& tokenRecord = {})
{
    evmTransactionParametersS p = Parameters(to, value);
    p.customData = data.data();
    p.customDataLength = static_cast<uint32_t>(data.size());
    return Build(rules, p, tokenRecord);
}

} // namespace

TEST(EvmTransactionDisplay, CoinTransfer)
{
    CurrencyEthereum eth;
    parsedTransactionS shown;
    const Bytes built = Build(eth, Parameters(kRecipient, uint256_t(1500000000000000000ull)));
    ASSERT_EQ(Parse(eth, built, shown, uint256_t(7)), built.size());
    EXPECT_EQ(shown.parsed, 1);
    ASSERT_EQ(shown.outputs.size(), 1u);
    EXPECT_EQ(shown.outputs[0].address, "0x" + kRecipient);
    EXPECT_EQ(shown.outputs[0].amount, uint256_t(1500000000000000000ull));
    EXPECT_EQ(shown.outputs[0].detail, "ETH");
    EXPECT_EQ(shown.outputs[0].addressType, AT_errType);
    EXPECT_EQ(shown.multiplier, kEther); // the coin's own, whatever the caller passed
    EXPECT_EQ(shown.fee, 21000);
    EXPECT_EQ(shown.feeUnitPrice, 20000000000ull);
    EXPECT_EQ(shown.priorityFee, UINT64_MAX);
    EXPECT_TRUE(
        shown.notices.empty() && shown.warnings.empty() && shown.details.empty() && shown.remarks.empty());
    EXPECT_EQ(shown.tickerText, "ETH");

    // The context text names the output when there is no token record.
    ASSERT_GT(Parse(eth, built, shown, kEther, "WETH"), 0u);
    EXPECT_EQ(shown.outputs[0].detail, "WETH");
}

TEST(EvmTransactionDisplay, UnknownCallIsNamedAndWarned)
{
    CurrencyEthereum eth;
    parsedTransactionS shown;
    const Bytes built = WithCallData(eth, kToken, uint256_t(5), HexBytes("deadbeef0102"));
    ASSERT_GT(Parse(eth, built, shown), 0u);
    ASSERT_EQ(shown.outputs.size(), 1u);
    EXPECT_EQ(shown.outputs[0].address, "0x" + Upper(kToken));
    EXPECT_EQ(shown.outputs[0].amount, uint256_t(5));
    EXPECT_EQ(shown.notices, std::vector<std::string>{ "Unknown function call:\n0xdeadbeef" });
    EXPECT_EQ(shown.warnings, std::vector<std::string>{ "Contains unknown data provided by 3rd party" });
}

TEST(EvmTransactionDisplay, TokenTransferWithItsRecord)
{
    CurrencyEthereum eth;
    parsedTransactionS shown;
    TokenCall call{ ETHC_Transfer, kToken, kRecipient, kSender, uint256_t(2500000) };
    const Bytes record = TokenRecord({ HexBytes(kToken), "USDT", 6, "", -1 });
    ASSERT_GT(Parse(eth, BuildTokenCall(eth, call, record), shown), 0u);
    ASSERT_EQ(shown.outputs.size(), 1u);
    EXPECT_EQ(shown.outputs[0].address, "0x" + kRecipient);
    EXPECT_EQ(shown.outputs[0].amount, uint256_t(2500000));
    EXPECT_EQ(shown.outputs[0].detail, "USDT");
    EXPECT_EQ(shown.multiplier, uint256_t(1000000));
    EXPECT_EQ(shown.remarks,
        std::vector<std::string>{ "Decimals setting for this custom token differs from the blockchain." });
    EXPECT_TRUE(shown.details.empty());

    // The caller's multiplier agrees: no remark.
    ASSERT_GT(Parse(eth, BuildTokenCall(eth, call, record), shown, uint256_t(1000000)), 0u);
    EXPECT_TRUE(shown.remarks.empty());

    // A record of another contract stops the signing step.
    const Bytes foreign = TokenRecord({ HexBytes(std::string(40, 'a')), "USDT", 6, "", -1 });
    EXPECT_EQ(Parse(eth, BuildTokenCall(eth, call, foreign), shown), 0u);

    // A record whose signature does not verify counts as absent: the contract is then shown.
    Bytes tampered = record;
    tampered[10] ^= 1;
    ASSERT_GT(Parse(eth, BuildTokenCall(eth, call, tampered), shown), 0u);
    EXPECT_EQ(shown.outputs[0].detail, "ETH");
    ASSERT_EQ(shown.details.size(), 1u);
    EXPECT_EQ(shown.details[0], "Contract Address:\n0xdAC17F958D2ee523a2206206994597C13D831ec7");
}

TEST(EvmTransactionDisplay, ApproveTexts)
{
    tamber::CurrencyBnbBsc bsc;
    parsedTransactionS shown;
    const Bytes record = TokenRecord({ HexBytes(kToken), "USDT", 6, "", -1 });
    struct Case {
        std::string spender;
        std::string shownSpender;
    } cases[] = {
        { kRecipient, "0x" + kRecipient },
        { kHub, "Transfer Out" },
    };
    for (const Case& c : cases) {
        TokenCall call{ ETHC_Approve, kToken, c.spender, kSender, uint256_t(1500000) };
        ASSERT_GT(Parse(bsc, BuildTokenCall(bsc, call, record), shown, uint256_t(1000000)), 0u);
        EXPECT_TRUE(shown.outputs.empty());
        EXPECT_EQ(shown.notices,
            (std::vector<std::string>{ "Approve:\n" + c.shownSpender, "Amount (USDT):\n1.5" }));
    }
}

TEST(EvmTransactionDisplay, NonFungibleTokenTexts)
{
    CurrencyEthereum eth;
    parsedTransactionS shown;
    const Bytes nft = TokenRecord({ HexBytes(kToken), "PUNK", 0, "", 2 });
    struct Case {
        uint32_t kind;
        uint256_t id;
        std::string idText;
    } cases[] = {
        { ETHC_SafeTransferFrom, uint256_t(255), "ff" },
        { ETHC_SafeTransferFrom, uint256_t(256), "100" },
        { ETHC_Transfer, uint256_t(0), "0" },
    };
    for (const Case& c : cases) {
        TokenCall call{ c.kind, kToken, kRecipient, kSender, c.id };
        ASSERT_GT(Parse(eth, BuildTokenCall(eth, call, nft), shown), 0u);
        EXPECT_TRUE(shown.outputs.empty());
        EXPECT_EQ(
            shown.notices, (std::vector<std::string>{ "To:\n0x" + kRecipient, "Token ID:\n0x" + c.idText }));
        EXPECT_EQ(shown.details,
            std::vector<std::string>{ "Contract Address:\n0xdAC17F958D2ee523a2206206994597C13D831ec7" });
        EXPECT_TRUE(shown.remarks.empty());
    }
}

TEST(EvmTransactionDisplay, CrossChainTransferTexts)
{
    tamber::CurrencyBnbBsc bsc;
    parsedTransactionS shown;
    const Bytes beacon(20, 0x42);
    const std::string beaconAddress = bsc.CrossChainAddressFromHex(Hex(beacon));
    const std::string coin(40, '0');
    const Bytes coinRecord = TokenRecord({ Bytes(20, 0), "BNB", 18, "BNB", -1 });
    const uint256_t amount(2000000000000000000ull);
    const uint256_t relayFee(1000000000000000ull);

    // The coin itself: the value carries the amount and the relay fee.
    const Bytes coinTransfer
        = WithCallData(bsc, kHub, amount + relayFee, TransferOutCall(coin, beacon, amount), coinRecord);
    ASSERT_GT(Parse(bsc, coinTransfer, shown), 0u);
    EXPECT_EQ(shown.notices,
        (std::vector<std::string>{ "Transfer to Binance chain", "Recipient:\n" + beaconAddress,
            "Amount (BNB):\n2", "Relay fee (BNB):\n0.001" }));
    EXPECT_TRUE(shown.outputs.empty());

    // A token: the value is the relay fee alone.
    const Bytes tokenRecord = TokenRecord({ HexBytes(kToken), "USDT", 6, "Tether", -1 });
    ASSERT_GT(Parse(bsc,
                  WithCallData(
                      bsc, kHub, relayFee, TransferOutCall(kToken, beacon, uint256_t(5000000)), tokenRecord),
                  shown, uint256_t(1000000)),
        0u);
    EXPECT_EQ(shown.notices[2], "Amount (USDT):\n5");
    EXPECT_EQ(shown.notices[3], "Relay fee (BNB):\n0.001");

    struct Refused {
        const char* name;
        Bytes bytes;
    } refused[] = {
        { "no record", WithCallData(bsc, kHub, amount + relayFee, TransferOutCall(coin, beacon, amount)) },
        { "record without name",
            WithCallData(bsc, kHub, amount + relayFee, TransferOutCall(coin, beacon, amount),
                TokenRecord({ Bytes(20, 0), "BNB", 18, "", -1 })) },
        { "not the hub",
            WithCallData(bsc, kToken, amount + relayFee, TransferOutCall(coin, beacon, amount), coinRecord) },
        { "value below the amount",
            WithCallData(bsc, kHub, relayFee, TransferOutCall(coin, beacon, amount), coinRecord) },
    };
    for (const Refused& r : refused)
        EXPECT_EQ(Parse(bsc, r.bytes, shown), 0u) << r.name;

    // Chains without the hub refuse a transferOut.
    CurrencyEthereum eth;
    EXPECT_EQ(
        Parse(eth,
            WithCallData(eth, kHub, amount + relayFee, TransferOutCall(coin, beacon, amount), coinRecord),
            shown),
        0u);
}

TEST(EvmTransactionDisplay, BytesWithoutBlocksShowTheirRecipient)
{
    CurrencyEthereum eth;
    tamber::CurrencyVelas velas;
    const Bytes built = Build(eth, Parameters(kRecipient, uint256_t(1)));
    ASSERT_LE(built[0], 0xF7); // a short list: one header byte
    const size_t bodyLength = 1 + built[0] - 0xC0;
    const Bytes bare(built.begin(), built.begin() + static_cast<long>(bodyLength));
    parsedTransactionS shown;
    ASSERT_EQ(Parse(eth, bare, shown), bare.size() + 72);
    ASSERT_EQ(shown.outputs.size(), 1u);
    EXPECT_EQ(shown.outputs[0].address, "0x" + kRecipient);
    EXPECT_EQ(shown.tickerText, "ETH");
    ASSERT_GT(Parse(velas, bare, shown), 0u);
    EXPECT_EQ(shown.outputs[0].address, "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");
    EXPECT_EQ(shown.tickerText, "VLX");
    EXPECT_EQ(shown.details, std::vector<std::string>{ "Chain ID: 1" });
}

TEST(EvmTransactionDisplay, DecodeTransactionEntries)
{
    tamber::CurrencyBnbBsc bsc;
    transactionDataS out;
    auto decode = [&](const Bytes& bytes) {
        out = transactionDataS{};
        return bsc.DecodeTransaction(bytes.data(), static_cast<uint32_t>(bytes.size()), false, &out);
    };

    // 130 bytes of unknown call data: the call word and three pieces of 64, 64 and 2 bytes.
    Bytes data(130, 0x77);
    ASSERT_TRUE(decode(WithCallData(bsc, kToken, uint256_t(9), data)));
    ASSERT_EQ(out.outputs.size(), 4u);
    EXPECT_EQ(out.outputs[0].address, Upper(kToken));
    EXPECT_EQ(out.outputs[0].amount, uint256_t(9));
    EXPECT_EQ(out.outputs[0].flag, 0);
    EXPECT_EQ(out.outputs[1].amount, uint256_t(64));
    EXPECT_EQ(out.outputs[2].amount, uint256_t(64));
    EXPECT_EQ(out.outputs[3].amount, uint256_t(2));
    EXPECT_EQ(out.outputs[3].address, "7777");
    EXPECT_EQ(out.outputs[3].flag, 1);
    EXPECT_EQ(out.outputs[3].index, 1);
    ASSERT_EQ(out.inputs.size(), 1u);
    EXPECT_EQ(out.inputs[0].address, "ethcUnknown");
    EXPECT_EQ(out.inputs[0].index, 2);
    EXPECT_EQ(out.feeUnits, 21000u);
    EXPECT_EQ(out.feeUnitPrice, 20000000000ull);
    EXPECT_EQ(out.nonce, 7u);
    EXPECT_EQ(out.chainId, 56u);

    TokenCall transfer{ ETHC_Transfer, kToken, kRecipient, kSender, uint256_t(12345) };
    ASSERT_TRUE(decode(BuildTokenCall(bsc, transfer, {})));
    EXPECT_EQ(out.outputs[0].address, kRecipient);
    EXPECT_EQ(out.outputs[0].amount, uint256_t(12345));
    ASSERT_EQ(out.inputs.size(), 2u);
    EXPECT_EQ(out.inputs[0].address, "ethcTransfer");
    EXPECT_EQ(out.inputs[1].address, Upper(kToken));
    EXPECT_EQ(out.inputs[1].amount, uint256_t(0));
    EXPECT_EQ(out.inputs[1].index, 1);

    TokenCall safe{ ETHC_SafeTransferFrom, kToken, kRecipient, kSender, uint256_t(77) };
    ASSERT_TRUE(decode(BuildTokenCall(bsc, safe, {})));
    EXPECT_EQ(out.inputs[0].address, "ethcSafeTransferFrom");
    EXPECT_EQ(out.inputs[1].address, Upper(kToken));
    EXPECT_EQ(out.inputs[1].detail, kSender);

    const Bytes beacon(20, 0x42);
    ASSERT_TRUE(decode(WithCallData(bsc, kHub, uint256_t(1), TransferOutCall(kToken, beacon, uint256_t(5)))));
    EXPECT_EQ(out.inputs[0].address, "ethcTransferOut");
    EXPECT_EQ(out.inputs[1].address, Upper(kToken));
    EXPECT_EQ(out.inputs[1].amount, uint256_t(5));
    EXPECT_EQ(out.outputs[0].address, bsc.CrossChainAddressFromHex(Hex(beacon)));

    // Bare call data after the tag: no fee figures; three bytes are malformed call data.
    ASSERT_TRUE(decode({ 0x02, 0x00, 0xED, 0xFE, 1, 2, 3 }));
    ASSERT_EQ(out.inputs.size(), 1u);
    EXPECT_EQ(out.inputs[0].address, "err_ethCall");
    EXPECT_EQ(out.feeUnits, 0u);
    Bytes bareTransfer = { 0x02, 0x00, 0xED, 0xFE };
    Bytes call = HexBytes("a9059cbb");
    call.resize(68, 0);
    call[67] = 9;
    bareTransfer.insert(bareTransfer.end(), call.begin(), call.end());
    ASSERT_TRUE(decode(bareTransfer));
    EXPECT_EQ(out.inputs[0].address, "ethcTransfer");
    EXPECT_EQ(out.outputs[0].amount, uint256_t(9));

    EXPECT_FALSE(decode({ 0xC0, 0x01, 0x02 }));
    EXPECT_FALSE(bsc.DecodeTransaction(bareTransfer.data(), 10, false, nullptr));
}

} // namespace evm_transaction_display_test
