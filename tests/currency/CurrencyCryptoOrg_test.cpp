#include "CryptoOrgTesting.h"

#include "currency/RuleHelpers.h"

#include <tamberlib/cryptoOrgSizeParametersS.h>
#include <tamberlib/transactionSizeParameters.h>

#include <gtest/gtest.h>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace crypto_org_test {

using namespace crotest;
using tamber::parsedTransactionS;

namespace {

Bytes Key()
{
    Bytes key = Random(33);
    key[0] = 3;
    return key;
}

} // namespace

TEST(CryptoOrgAddresses, Types)
{
    tamber::CurrencyCryptoOrg cro;
    const Bytes key = Key();
    const std::string keyText = tamber::Base64Encode(key);
    const std::string address = cro.AddressFromKey(key);
    struct Case {
        std::string text;
        uint8_t type;
    };
    const std::vector<Case> cases = {
        { "", AT_errType },
        { keyText, AT_Base },
        { tamber::Base64Encode(Random(32)), AT_errType },
        { address, AT_B32 },
        { tamber::EncodeBech32("cro", Random(32)), AT_B32 }, // any length
        { tamber::EncodeBech32("tcro", Random(20)), AT_errType },
        { tamber::EncodeBech32("cosmos", Random(20)), AT_errType },
        { address.substr(0, address.size() - 1) + (address.back() == 'q' ? "p" : "q"), AT_errType },
    };
    for (const Case& c : cases)
        EXPECT_EQ(cro.AddressType(c.text.c_str()), c.type) << c.text;
    EXPECT_EQ(cro.AddressForType(keyText, AT_B32, nullptr), address);
    EXPECT_EQ(cro.AddressForType(keyText, AT_Base, nullptr), keyText);
    EXPECT_EQ(cro.AddressForType(address, AT_Base, nullptr), "");
    EXPECT_EQ(cro.ValidatedAddress(keyText.c_str()), keyText);
    EXPECT_EQ(cro.ValidatedAddress("cro1abc"), "");
    EXPECT_EQ(cro.AddressFromKey(Random(20)).rfind("cro1", 0), 0u);
    EXPECT_EQ(cro.AddressFromKey(Random(21)), "");
    tamber::CurrencyCryptoOrg testnet(true);
    EXPECT_EQ(testnet.AddressPrefix(), "tcro");
    EXPECT_EQ(testnet.Denomination(), "basetcro");
}

TEST(CryptoOrgTransfers, BuildAndReadBack)
{
    tamber::CurrencyCryptoOrg cro;
    const Bytes key = Key();
    const std::string to = cro.AddressFromKey(Random(20));
    struct Case {
        const char* name;
        std::string memo;
        std::string denom;
        uint64_t timeout;
    };
    const std::vector<Case> cases = {
        { "empty memo and timeout 0", "", "", 0 },
        { "memo and timeout", "invoice 7", "", 99 },
        { "custom denomination", "", "ibc/XYZ", 0 },
    };
    for (const Case& c : cases) {
        cryptoOrgTransactionParametersS p = Parameters(to, 123456789);
        Copy(p.memo, sizeof p.memo, c.memo);
        Copy(p.denomination, sizeof p.denomination, c.denom);
        p.timeoutHeight = c.timeout;
        Bytes out;
        ASSERT_EQ(Build(cro, key, p, out), EC_NO_ERROR) << c.name;
        ASSERT_GT(out.size(), 64u);
        EXPECT_EQ(Bytes(out.end() - 64, out.end()), Bytes(64, 0)) << c.name;
        parsedTransactionS parsed;
        EXPECT_EQ(
            cro.ParseTransaction(out.data(), uint32_t(out.size()), &parsed, false, nullptr, uint256_t(1), ""),
            out.size())
            << c.name;
        ASSERT_EQ(parsed.outputs.size(), 1u);
        EXPECT_EQ(parsed.outputs[0].address, to);
        EXPECT_EQ(parsed.outputs[0].amount, uint256_t(123456789));
        EXPECT_EQ(parsed.outputs[0].detail, c.denom.empty() ? "CRO" : c.denom);
        EXPECT_EQ(parsed.outputs[0].note, c.memo);
        EXPECT_EQ(parsed.outputs[0].addressType, AT_errType);
        EXPECT_EQ(parsed.fee, 5000);
        EXPECT_EQ(parsed.parsed, 1);

        tamber::cryptoOrgTransferS transfer;
        ASSERT_TRUE(cro.ParseTransfer(out.data(), uint32_t(out.size()), transfer, false));
        EXPECT_EQ(transfer.timeoutHeight, c.timeout);
        EXPECT_EQ(transfer.accountNumber, 12345u);
        EXPECT_EQ(transfer.sequence, 3u);
        EXPECT_EQ(transfer.gasLimit, 200000u);
        EXPECT_EQ(transfer.chainId, "crypto-org-chain-mainnet-1");
        EXPECT_EQ(transfer.publicKey, key);

        const Bytes signature = Random(64);
        Bytes signedBytes = SignedForm(Bytes(out.begin(), out.end() - 64), signature);
        const uint32_t signedLength = uint32_t(signedBytes.size());
        signedBytes.push_back(0);
        EXPECT_EQ(cro.ParseTransaction(signedBytes.data(), uint32_t(signedBytes.size()), &parsed, true,
                      nullptr, uint256_t(1), ""),
            signedLength);
        ASSERT_TRUE(cro.ParseTransfer(signedBytes.data(), uint32_t(signedBytes.size()), transfer, true));
        EXPECT_EQ(transfer.signature, signature);
        EXPECT_EQ(transfer.accountNumber, 0u);
    }
}

TEST(CryptoOrgTransfers, RefusedInputs)
{
    tamber::CurrencyCryptoOrg cro;
    tamber::CurrencyCryptoOrg testnet(true);
    const Bytes key = Key();
    cryptoOrgTransactionParametersS p = Parameters(cro.AddressFromKey(Random(20)), 1);
    Bytes out;
    ASSERT_EQ(Build(cro, key, p, out), EC_NO_ERROR);
    EXPECT_EQ(Build(cro, Random(32), p, out), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(cro.BuildAccountTransaction(tamber::Base64Encode(key).c_str(), out, nullptr, {}),
        EC_WRONG_PARAMETER_VALUE);
    ASSERT_EQ(Build(cro, key, p, out), EC_NO_ERROR);

    // The same bytes under another chain's fee denomination do not read.
    EXPECT_EQ(
        testnet.ParseTransaction(out.data(), uint32_t(out.size()), nullptr, false, nullptr, uint256_t(1), ""),
        0u);
    Bytes typeUrl = out;
    const std::string msgSend = "MsgSend";
    auto at = std::search(typeUrl.begin(), typeUrl.end(), msgSend.begin(), msgSend.end());
    ASSERT_NE(at, typeUrl.end());
    *at = 'N';
    Bytes cut(out.begin(), out.begin() + 99);
    struct Case {
        const char* name;
        Bytes bytes;
        bool isSigned;
    };
    const std::vector<Case> cases = {
        { "other message type", typeUrl, false },
        { "fewer than 100 bytes", cut, false },
        { "signed read as unsigned", SignedForm(Bytes(out.begin(), out.end() - 64), Random(64)), false },
        { "empty", {}, false },
    };
    for (const Case& c : cases) {
        parsedTransactionS parsed;
        EXPECT_EQ(cro.ParseTransaction(c.bytes.data(), uint32_t(c.bytes.size()), &parsed, c.isSigned, nullptr,
                      uint256_t(1), ""),
            0u)
            << c.name;
        EXPECT_EQ(parsed.parsed, 0);
        EXPECT_EQ(parsed.fee, -1);
    }
}

TEST(CryptoOrgTransfers, IdAndSize)
{
    tamber::CurrencyCryptoOrg cro;
    const Bytes data = { 'a', 'b', 'c' };
    char id[65];
    uint32_t capacity = 64;
    EXPECT_EQ(cro.TransactionIdFromData(data.data(), 3, id, &capacity), EC_WRONG_LENGTH);
    EXPECT_EQ(capacity, 65u);
    ASSERT_EQ(cro.TransactionIdFromData(data.data(), 3, id, &capacity), EC_NO_ERROR);
    EXPECT_STREQ(id, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");

    uint32_t size = 0;
    cryptoOrgSizeParametersS arm{ &size };
    EXPECT_EQ(cro.TransactionSize(reinterpret_cast<const transactionSizeParameters*>(&arm)), 512u);
    EXPECT_EQ(size, 512u);
}

} // namespace crypto_org_test
