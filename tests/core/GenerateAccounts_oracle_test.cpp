// Account-family transactions generated through the exported functions, with the fields left
// open completed from a real HTTPS service (the fixture server answering as Horizon), decoded by
// the chains' reference libraries.

#include "CoreServiceFixture.h"

#include "codec/TextCodecs.h"
#include "currency/Currency.h"
#include "emulator/WalletKeys.h"
#include "web/webServiceSettingS.h"

#include "support/Oracle.h"

#include <tamberlib/WebServiceTypes.h>
#include <tamberlib/generateTransactionParameters.h>

#include <cstring>

namespace {

// The Stellar keys serve twice, as the accounts passed to the library and as the end of the
// scripted paths /accounts/<key>, so the scripted answers sit where a question about just these
// accounts arrives.
const std::string kSource = "GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H";
const std::string kDestination = "GCEZWKCA5VLDNRLN3RPRJMRZOX3Z6G5CHCGSNFHEYVXM3XOJMDS674JZ";
const std::string kXrpSource = "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh";
const std::string kXrpDestination = "rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe";

// Zeroes the whole parameter struct, padding and pointers included, so a test sets just the fields
// it is about and the upper words of a multi-word amount stay 0. Arm must be a plain struct that
// memset may fill.
template <typename Arm> Arm ZeroArm()
{
    Arm arm;
    std::memset(&arm, 0, sizeof arm);
    return arm;
}

// Passes an arm where the exported functions take the general parameter block. No copy is made, so
// what generation fills in can be read from arm after the call. Only the arm's own memory lies
// behind the pointer, so the wallet type passed with it must be the one Arm belongs to.
template <typename Arm> generateTransactionParameters* Block(Arm& arm)
{
    return reinterpret_cast<generateTransactionParameters*>(&arm);
}

// A test scripts the service's answers, generates through the exported function, checks the fields
// written back into its arm and the number of requests, then has the chain's reference library
// decode the bytes that Transaction() cuts out.
class GenerateAccountsTest : public ktest::CoreServiceTest {
protected:
    // The device is plugged in before Init, and the tests then address it as device 1. The Horizon
    // URL is made with an empty path, so its requests arrive at /accounts/... directly.
    void SetUp() override
    {
        CoreServiceTest::SetUp();
        Plug("hid:accounts");
        ASSERT_EQ(Init(), 0);
        tamber::webServiceSettingS horizon;
        horizon.url = server->Url("good", "");
        ASSERT_EQ(Core().SetWebServiceInfo(WT_stellar, WS_stellarHorizon, horizon, {}), EC_NO_ERROR);
    }

    // The bytes the chain's rules read as the transaction (the library's trailer cut off).
    std::string Transaction(walletTypeE type, const std::vector<uint8_t>& bytes)
    {
        const uint32_t size = Core().FindCurrency(type)->ParseTransaction(
            bytes.data(), uint32_t(bytes.size()), nullptr, false, nullptr, uint256_t(1), nullptr);
        // The parser returns the transaction's length, 0 meaning it could not be read. An EXPECT
        // is used because ASSERT cannot return from a function with a result; after a failure the
        // text is simply empty. The min below keeps the end iterator inside the vector should the
        // length exceed it.
        EXPECT_NE(size, 0u);
        return ktest::ToHex(
            std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::min<size_t>(size, bytes.size())));
    }
};

TEST_F(GenerateAccountsTest, StellarSequenceAndAccountCreationComeFromTheService)
{
    struct Case {
        uint8_t create; // as the caller gives it
        uint64_t nonce;
        uint8_t createAfter;
        uint64_t nonceAfter;
        const char* operation; // 0 create account, 1 payment
    } cases[] = {
        { 0xFF, ~0ull, 1, 101, "0" }, // both asked for: the destination does not exist
        { 0, ~0ull, 0, 101, "1" }, { 1, 55, 1, 55, "0" }, // nothing asked for: no request
    };
    // The loop only collects questions and expected answers; the reference library is run once for
    // the three cases, after the loop.
    std::vector<std::string> lines, expected;
    for (const Case& c : cases) {
        auto arm = ZeroArm<stellarTransactionParametersS>();
        std::snprintf(arm.destination, sizeof arm.destination, "%s", kDestination.c_str());
        arm.amount[0] = 25000000;
        arm.fee = 100;
        arm.nonce = c.nonce;
        arm.createDestination = c.create;
        // The leading m is part of the memo, not a marker that gets removed: the expected answer
        // below holds the hex of all six characters.
        arm.memo = "mhello";
        // Drops the requests and answers of the case before, without which the count below would
        // include them.
        server->Clear();
        Answer("GET", "/accounts/" + kSource, 200, R"({"account_id":")" + kSource + R"(","sequence":"100"})");
        Answer("GET", "/accounts/" + kDestination, 404, R"({"status":404})");
        std::vector<uint8_t> bytes;
        ASSERT_EQ(
            tl_GenerateUnsignedTransaction(1, WT_stellar, &bytes, kSource.c_str(), Block(arm)), EC_NO_ERROR);
        EXPECT_EQ(arm.createDestination, c.createAfter);
        EXPECT_EQ(arm.nonce, c.nonceAfter);
        // One request for each field left open: 2 in the first case, 1 in the second (the
        // sequence), 0 in the third.
        EXPECT_EQ(Requests(), size_t(c.create == 0xFF) + size_t(c.nonce == ~0ull));
        lines.push_back("unsigned " + Transaction(WT_stellar, bytes));
        // The service states sequence 100 and the transaction must carry the next one, 101. The
        // 100 right after the source is the fee, not that sequence.
        expected.push_back(kSource + " 100 " + std::to_string(c.nonceAfter) + " 1 "
            + tamber::HexEncode(std::vector<uint8_t>{ 'm', 'h', 'e', 'l', 'l', 'o' }, true) + " 1 "
            + c.operation + " " + kDestination + " 25000000 0");
    }
    const auto answers = ktest::RunOracle("stellar.js", lines);
    ASSERT_EQ(answers.size(), expected.size());
    for (size_t i = 0; i < answers.size(); ++i) {
        // The answer begins with the network id.
        const size_t space = answers[i].find(' ');
        ASSERT_NE(space, std::string::npos) << answers[i];
        EXPECT_EQ(answers[i].substr(space + 1), expected[i]);
    }
}

// The accepted values of createDestination are 0, 1 and 0xFF for asking; 2 is refused. A 404 for
// the destination is an answer (it does not exist), whereas a 500 is a failure that ends
// generation.
TEST_F(GenerateAccountsTest, StellarFailures)
{
    struct Case {
        const char* what;
        const char* destination;
        uint8_t create;
        int destinationStatus;
        uint16_t status;
    } cases[] = {
        { "create above 1", kDestination.c_str(), 2, 404, EC_WRONG_PARAMETER_VALUE },
        { "destination no account key", "GABC", 0, 404, EC_WRONG_PARAMETER_VALUE },
        // The existence question fails: its status ends the generation.
        { "service error", kDestination.c_str(), 0xFF, 500, EC_WRONG_CHECKSUM },
    };
    for (const Case& c : cases) {
        server->Clear();
        Answer("GET", "/accounts/" + kDestination, c.destinationStatus,
            R"({"status":)" + std::to_string(c.destinationStatus) + "}");
        auto arm = ZeroArm<stellarTransactionParametersS>();
        std::snprintf(arm.destination, sizeof arm.destination, "%s", c.destination);
        arm.amount[0] = 1;
        // With the sequence given, the existence of the destination is the one thing left to ask,
        // so the status of the third case comes from that question.
        arm.nonce = 9;
        arm.createDestination = c.create;
        std::vector<uint8_t> bytes;
        EXPECT_EQ(
            tl_GenerateUnsignedTransaction(1, WT_stellar, &bytes, kSource.c_str(), Block(arm)), c.status)
            << c.what;
    }
}

TEST_F(GenerateAccountsTest, XrpPaymentWithAGivenSequenceAsksNothing)
{
    auto arm = ZeroArm<rippleTransactionParametersS>();
    std::snprintf(arm.destination, sizeof arm.destination, "%s", kXrpDestination.c_str());
    arm.amount[0] = 1234567;
    arm.fee = 12;
    arm.nonce = 77;
    // The tag is handed over as text and must come back from the decoder as the same number.
    arm.destinationTag = "4242";
    std::vector<uint8_t> bytes;
    ASSERT_EQ(
        tl_GenerateUnsignedTransaction(1, WT_ripple, &bytes, kXrpSource.c_str(), Block(arm)), EC_NO_ERROR);
    EXPECT_EQ(arm.nonce, 77u);
    const auto answers = ktest::RunOracle("xrpl.js", { "tx " + Transaction(WT_ripple, bytes) });
    ASSERT_EQ(answers.size(), 1u);
    // TYPE FLAGS SEQ TAG LLS AMOUNT FEE PUBKEY SIG ACCOUNT DEST ...
    std::istringstream fields(answers[0]);
    std::vector<std::string> parts;
    for (std::string part; fields >> part;)
        parts.push_back(part);
    // The checks below index up to parts[10], so a shorter answer has to stop the test here.
    ASSERT_GE(parts.size(), 11u) << answers[0];
    EXPECT_EQ(parts[0], "Payment");
    EXPECT_EQ(parts[2], "77");
    EXPECT_EQ(parts[3], "4242");
    EXPECT_EQ(parts[5], "1234567");
    EXPECT_EQ(parts[6], "12");
    EXPECT_EQ(parts[9], kXrpSource);
    EXPECT_EQ(parts[10], kXrpDestination);

    // An XRP destination the rules cannot read is refused before anything else.
    std::snprintf(arm.destination, sizeof arm.destination, "rNotAnAddress");
    // Marks the sequence as open. That it is still open after the refusal shows that the
    // destination was checked before the sequence was filled in.
    arm.nonce = ~0ull;
    EXPECT_EQ(tl_GenerateUnsignedTransaction(1, WT_ripple, &bytes, kXrpSource.c_str(), Block(arm)),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(arm.nonce, ~0ull);
}

TEST_F(GenerateAccountsTest, SolanaRecentBlockhashComesFromTheNode)
{
    tamber::webServiceSettingS rpc;
    rpc.url = server->Url("good", "/solana");
    // The Solana node goes into the second settings argument, with the first left empty, the
    // reverse of the Stellar setup above.
    ASSERT_EQ(Core().SetWebServiceInfo(WT_solana, WS_SolScan, {}, rpc), EC_NO_ERROR);
    const std::string blockhash = "EETubP5AKHgjPAhzPAFcb8BAY1hMH639CWCFTqi3hq1k";
    // Both questions of this test are POSTs to the same path, so the RPC method's name is given as
    // well to tell their answers apart.
    Answer("POST", "/solana", 200,
        R"({"jsonrpc":"2.0","id":1,"result":{"context":{"slot":9},"value":{"blockhash":")" + blockhash
            + R"(","lastValidBlockHeight":99}}})",
        "getLatestBlockhash");
    auto wallet = [] {
        const auto key = emu::PublicKeyOf(emu::Curve::ed25519, emu::RandomSecret(emu::Curve::ed25519));
        return tamber::Base58Encode(key.data(), key.size(), 0);
    };
    const std::string from = wallet(), to = wallet();
    auto arm = ZeroArm<solanaTransactionParametersS>();
    std::snprintf(arm.destination, sizeof arm.destination, "%s", to.c_str());
    arm.amount[0] = 5000123;
    arm.type = SF_Transfer;
    arm.createAccount = 7; // always written
    std::vector<uint8_t> bytes;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(1, WT_solana, &bytes, from.c_str(), Block(arm)), EC_NO_ERROR);
    EXPECT_EQ(arm.createAccount, 0);
    std::vector<uint8_t> expectedHash;
    ASSERT_TRUE(tamber::Base58Decode(blockhash.c_str(), expectedHash, 0));
    EXPECT_EQ(std::vector<uint8_t>(arm.refBlockHash, arm.refBlockHash + 32), expectedHash);
    EXPECT_EQ(Requests(), 1u);

    const auto answers
        = ktest::RunOracle("solana.js", { "sol " + from + " " + to + " 5000123 " + blockhash });
    ASSERT_EQ(answers.size(), 1u);
    // The first word of the answer is the message in hex. The library's bytes go on after the
    // message, so only their beginning is compared.
    const std::string message = answers[0].substr(0, answers[0].find(' '));
    EXPECT_EQ(ktest::ToHex(bytes).substr(0, message.size()), message);

    // The fee question sends the node exactly that message.
    server->Clear();
    Answer("POST", "/solana", 200, R"({"jsonrpc":"2.0","id":1,"result":{"context":{"slot":9},"value":5000}})",
        "getFeeForMessage");
    uint256_t fee;
    ASSERT_EQ(tl_FeeForTransaction(1, WT_solana, from.c_str(), Block(arm), &fee), EC_NO_ERROR);
    EXPECT_EQ(fee, uint256_t(5000));
    const auto log = server->Log();
    // One request, not two: the blockhash that the first generation stored in arm is used again,
    // which is also why the message is the same.
    ASSERT_EQ(log.Size(), 1u);
    const std::string body = log[0]["body"].GetString();
    EXPECT_NE(body.find(tamber::Base64Encode(ktest::FromHex(message))), std::string::npos) << body;
    EXPECT_EQ(
        tl_FeeForTransaction(1, WT_solana, from.c_str(), Block(arm), nullptr), EC_WRONG_PARAMETER_VALUE);

    // A given blockhash is used as it stands: nothing is asked.
    server->Clear();
    ASSERT_EQ(tl_GenerateUnsignedTransaction(1, WT_solana, &bytes, from.c_str(), Block(arm)), EC_NO_ERROR);
    EXPECT_EQ(Requests(), 0u);

    // A node that cannot answer gives no network record: nothing is built on a zero blockhash.
    std::memset(arm.refBlockHash, 0, sizeof arm.refBlockHash);
    Answer("POST", "/solana", 500, "{}", "getLatestBlockhash");
    // The vector still holds the previous transaction. Emptied here, it shows that the failed call
    // wrote nothing; the zeroed blockhash, which marks the field as open, must likewise stay zero.
    bytes.clear();
    EXPECT_EQ(tl_GenerateUnsignedTransaction(1, WT_solana, &bytes, from.c_str(), Block(arm)),
        EC_REFERENCED_DATA_NOT_FOUND);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(std::vector<uint8_t>(arm.refBlockHash, arm.refBlockHash + 32), std::vector<uint8_t>(32, 0));
}

} // namespace
