// EVM rules against ethers: checksums, key addresses, built transactions read back, signed
// transaction ids, token call data and RLP headers.

#include "currency/CurrencyAvalanche.h"
#include "currency/CurrencyBnbBsc.h"
#include "currency/CurrencyEthereum.h"
#include "currency/CurrencyPolygon.h"
#include "currency/CurrencyVelas.h"
#include "currency/EvmEncoding.h"
#include "currency/EvmTransactionReader.h"

#include "currency/EvmTesting.h"

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <memory>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace ethereum_oracle_test {

using namespace etest;

namespace {

uint64_t RandomUpTo(uint64_t limit)
{
    return ktest::Rng()() % (limit + 1);
}

uint256_t RandomAmount()
{
    switch (ktest::Rng()() % 4) {
    case 0:
        return uint256_t(0);
    case 1:
        return uint256_t(RandomUpTo(1000000));
    case 2:
        return uint256_t(ktest::Rng()(), ktest::Rng()());
    default:
        return uint256_t(ktest::Rng()(), ktest::Rng()(), ktest::Rng()(), ktest::Rng()());
    }
}

std::string Decimal(uint64_t v)
{
    return std::to_string(v);
}

Bytes UncompressedKey(const Bytes& privateKey)
{
    secp256k1_pubkey key;
    EXPECT_EQ(secp256k1_ec_pubkey_create(ktest::TestSecpContext(), &key, privateKey.data()), 1);
    Bytes out(65);
    size_t length = out.size();
    secp256k1_ec_pubkey_serialize(
        ktest::TestSecpContext(), out.data(), &length, &key, SECP256K1_EC_UNCOMPRESSED);
    return Bytes(out.begin() + 1, out.end());
}

} // namespace

TEST(CurrencyEthereumOracle, ChecksumsAndKeyAddresses)
{
    tamber::CurrencyEthereum eth;
    std::vector<std::string> lines;
    std::vector<Bytes> addresses;
    std::vector<Bytes> keys;
    for (int i = 0; i < 400; ++i) {
        addresses.push_back(HexBytes(RandomAddressHex()));
        lines.push_back("checksum " + Hex(addresses.back()));
    }
    for (int i = 0; i < 100; ++i) {
        keys.push_back(UncompressedKey(ktest::RandomPrivateKey()));
        lines.push_back("pubaddr " + Hex(keys.back()));
    }
    const std::vector<std::string> answers = ktest::RunOracle("evm.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < addresses.size(); ++i) {
        const std::string ours = eth.ChecksumAddressFromBytes(addresses[i]);
        EXPECT_EQ(ours, answers[i]);
        EXPECT_EQ(eth.ValidatedAddress(("0x" + answers[i]).c_str()), answers[i]);
    }
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(eth.AddressFromPublicKey(keys[i], true), answers[addresses.size() + i]);
}

TEST(CurrencyEthereumOracle, BuiltTransactionsReadBackAndSign)
{
    std::vector<std::unique_ptr<tamber::CurrencyEthereum>> chains;
    chains.push_back(std::make_unique<tamber::CurrencyEthereum>());
    chains.push_back(std::make_unique<tamber::CurrencyBnbBsc>());
    chains.push_back(std::make_unique<tamber::CurrencyPolygon>());
    chains.push_back(std::make_unique<tamber::CurrencyAvalanche>());
    chains.push_back(std::make_unique<tamber::CurrencyEthereum>("BIG", 0x7FFFFFFE, false));

    struct Built {
        tamber::CurrencyEthereum* rules;
        evmTransactionParametersS p;
        Bytes data;
        Bytes bytes;
        Bytes body;
        std::string key;
    };
    std::vector<Built> built(300);
    std::vector<std::string> lines;
    for (Built& b : built) {
        b.rules = chains[ktest::Rng()() % chains.size()].get();
        const bool typed = ktest::Rng()() % 2 == 0;
        b.p = Parameters(
            RandomAddressHex(), RandomAmount(), static_cast<int64_t>(RandomUpTo(0xFFFFFFFF)), typed ? 0 : -1);
        b.p.gasLimit = RandomUpTo(30000000);
        b.p.gasPrice = ktest::Rng()() >> (ktest::Rng()() % 64);
        if (typed)
            b.p.priorityFee = static_cast<int64_t>(RandomUpTo(b.p.gasPrice >> 1)); // at most the maximum fee
        if (ktest::Rng()() % 4 == 0)
            b.p.chainId = static_cast<int64_t>(RandomUpTo(100000));
        const size_t dataLength = ktest::Rng()() % 3 == 0 ? 0 : 4 + ktest::RandomLength(120);
        const auto random = ktest::RandomBytes(dataLength);
        b.data.assign(random.begin(), random.end());
        if (!b.data.empty())
            b.data[0] = 0xEE; // no selector of a recognised call
        b.p.customData = b.data.data();
        b.p.customDataLength = static_cast<uint32_t>(b.data.size());
        b.bytes = Build(*b.rules, b.p);
        tamber::evmTransactionS read;
        ASSERT_TRUE(
            tamber::ParseEvmTransaction(*b.rules, b.bytes.data(), uint32_t(b.bytes.size()), read, false));
        b.body.assign(b.bytes.begin(), b.bytes.begin() + read.bodyLength);
        b.key = Hex(ktest::RandomPrivateKey());
        lines.push_back("tx " + Hex(b.body));
        lines.push_back("sign " + Hex(b.body) + " " + b.key);
    }
    const std::vector<std::string> answers = ktest::RunOracle("evm.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < built.size(); ++i) {
        const Built& b = built[i];
        const bool typed = b.p.priorityFee != -1;
        const int64_t chain = b.p.chainId == kEvmChainIdNotGiven ? b.rules->ChainId() : b.p.chainId;
        const std::string expected = std::string(typed ? "2" : "0") + " " + Decimal(uint64_t(chain)) + " "
            + Decimal(uint64_t(b.p.nonce)) + " " + Decimal(b.p.gasLimit) + " "
            + (typed ? "-" : Decimal(b.p.gasPrice)) + " " + (typed ? Decimal(b.p.gasPrice) : "-") + " "
            + (typed ? Decimal(uint64_t(b.p.priorityFee)) : "-") + " "
            + ktest::ToHex(ktest::FromHex(b.p.destination)) + " " + AmountFromWords(b.p.amount).str(10) + " "
            + (b.data.empty() ? "-" : Hex(b.data));
        EXPECT_EQ(Upper(answers[2 * i]), Upper(expected)) << Hex(b.body);

        // The signed form: our id is ethers' hash, and it reads back with the same chain and outputs.
        const std::vector<std::string> signedAnswer = [&] {
            std::vector<std::string> words;
            size_t space = answers[2 * i + 1].find(' ');
            words.push_back(answers[2 * i + 1].substr(0, space));
            words.push_back(space == std::string::npos ? "" : answers[2 * i + 1].substr(space + 1));
            return words;
        }();
        const Bytes signedBytes = HexBytes(signedAnswer[0]);
        char id[65];
        uint32_t capacity = sizeof id;
        ASSERT_EQ(
            b.rules->TransactionIdFromData(signedBytes.data(), uint32_t(signedBytes.size()), id, &capacity),
            EC_NO_ERROR);
        EXPECT_EQ(std::string(id), Upper(signedAnswer[1]));

        tamber::parsedTransactionS unsignedShown;
        tamber::parsedTransactionS signedShown;
        ASSERT_EQ(b.rules->ParseTransaction(b.bytes.data(), uint32_t(b.bytes.size()), &unsignedShown, false,
                      nullptr, uint256_t(1), ""),
            b.bytes.size());
        ASSERT_EQ(b.rules->ParseTransaction(signedBytes.data(), uint32_t(signedBytes.size()), &signedShown,
                      true, nullptr, uint256_t(1), ""),
            signedBytes.size());
        EXPECT_EQ(unsignedShown.details, signedShown.details);
        EXPECT_EQ(unsignedShown.notices, signedShown.notices);
        ASSERT_EQ(signedShown.outputs.size(), 1u);
        EXPECT_EQ(unsignedShown.outputs[0].address, signedShown.outputs[0].address);
        EXPECT_EQ(signedShown.outputs[0].amount, AmountFromWords(b.p.amount));
    }
}

TEST(CurrencyEthereumOracle, TokenCallDataEqualsTheAbiEncoding)
{
    tamber::CurrencyEthereum eth;
    struct Call {
        uint32_t kind;
        std::string signature;
    } calls[] = {
        { ETHC_Transfer, "transfer(address,uint256)" },
        { ETHC_Approve, "approve(address,uint256)" },
        { ETHC_SafeTransferFrom, "safeTransferFrom(address,address,uint256)" },
        { ETHC_TransferOut, "transferOut(address,address,uint256,uint64)" },
    };
    struct Case {
        Bytes callData;
        std::string line;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 200; ++i) {
        const Call& call = calls[i % 4];
        const std::string contract = RandomAddressHex();
        const std::string recipient = Upper(RandomAddressHex());
        const std::string sender = RandomAddressHex();
        const uint256_t amount = RandomAmount();
        evmTransactionParametersS p = Parameters(recipient, amount);
        p.customData = reinterpret_cast<const uint8_t*>(contract.data());
        p.customDataLength = static_cast<uint32_t>(contract.size());
        tamber::evmCallRequestS request;
        request.callFunction = call.kind;
        request.parameters = &p;
        request.customData = &p.customData;
        request.customDataLength = &p.customDataLength;
        request.sender = sender;
        request.recipient = recipient;
        request.crossChainRecipient = recipient;
        request.crossChainContract = "0000000000000000000000000000000000001004";
        request.headBlockTime = static_cast<int64_t>(RandomUpTo(4000000000));
        Case c;
        std::string contractText;
        ASSERT_EQ(tamber::BuildEvmCallData(request, c.callData, contractText), EC_NO_ERROR);
        c.line = "call " + call.signature;
        if (call.kind == ETHC_TransferOut)
            c.line += " 0x" + contract + " 0x" + recipient + " " + amount.str(10) + " "
                + Decimal(uint64_t(request.headBlockTime) + 3600);
        else if (call.kind == ETHC_SafeTransferFrom)
            c.line += " 0x" + sender + " 0x" + recipient + " " + amount.str(10);
        else
            c.line += " 0x" + recipient + " " + amount.str(10);
        cases.push_back(c);
    }
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(c.line);
    const std::vector<std::string> answers = ktest::RunOracle("evm.js", lines);
    ASSERT_EQ(answers.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Hex(cases[i].callData), answers[i]) << cases[i].line;
}

TEST(CurrencyEthereumOracle, RlpHeadersAtTheLengthEdges)
{
    std::vector<std::string> lines;
    std::vector<Bytes> ours;
    for (size_t length : { 0u, 1u, 2u, 54u, 55u, 56u, 57u, 255u, 256u, 1024u, 65536u }) {
        Bytes payload(length, 0x01);
        if (length == 1)
            payload[0] = 0x81;
        Bytes item = payload;
        tamber::RlpPrependHeader(item, false);
        ours.push_back(item);
        lines.push_back("rlp string " + Hex(payload));
        if (length > 1024)
            continue; // lists of that many items are slow to write out as command words
        // A list of one-byte items has a payload of exactly that many bytes.
        Bytes list(length, 0x01);
        tamber::RlpPrependHeader(list, true);
        ours.push_back(list);
        std::string line = "rlp list";
        for (size_t i = 0; i < length; ++i)
            line += " 01";
        lines.push_back(line);
    }
    const std::vector<std::string> answers = ktest::RunOracle("evm.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < ours.size(); ++i)
        EXPECT_EQ(Hex(ours[i]), answers[i]) << lines[i].substr(0, 20);
}

} // namespace ethereum_oracle_test
