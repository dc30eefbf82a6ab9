// Tron, Crypto.org, Polkadot and Kusama transactions generated through the exported functions: the fields
// the program leaves open are completed from the maker's backend (the fixture server), the
// requests are checked as the backend receives them, and the unsigned bytes are read back by the
// chains' reference libraries (tronweb, cosmjs-types, @polkadot/types).

#include "CoreBackendFixture.h"

#include "codec/TextCodecs.h"
#include "currency/CurrencyCryptoOrg.h"
#include "currency/CurrencyKusama.h"
#include "currency/CurrencyTron.h"
#include "currency/PolkadotTesting.h"
#include "currency/TronAddresses.h"
#include "currency/TronTesting.h"
#include "currency/TronTransaction.h"
#include "emulator/WalletKeys.h"
#include "web/WebService.h"

#include "fixtures/BackendCompletion.h"
#include "support/Oracle.h"
#include "support/Random.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/EthCallE.h>
#include <tamberlib/WebServiceTypes.h>
#include <tamberlib/generateTransactionParameters.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

using Asked = std::vector<std::pair<std::string, std::string>>; // path, body

// The network record of every chain here comes from this one path, the chain being named in the
// body. Questions about an account go to kChain, followed by the chain's code and the question's
// name.
const std::string kInfo = "/api-live/rates/CryptoInfoBatch";
const std::string kChain = "/api-live/blockChain/";
const std::vector<uint8_t> kUntouched = { 0xEE, 0xEE }; // what the output vector holds before a call

std::string BytesHex(const std::vector<uint8_t>& bytes)
{
    return tamber::HexEncode(bytes, true);
}

std::string FieldHex(const uint8_t* bytes, size_t size)
{
    return BytesHex(std::vector<uint8_t>(bytes, bytes + size));
}

// Gives the text with its JSON quotes, so the bodies built from it add none of their own.
std::string Quoted(const std::string& text)
{
    return ktest::JsonQuote(text);
}

// Zero counts as a given value in most fields, for example a Crypto.org timeout of 0, which means
// none. The builders below therefore set the open marker (all bits one) themselves in the fields
// that generation is to fill.
generateTransactionParameters ZeroBlock()
{
    generateTransactionParameters block;
    std::memset(&block, 0, sizeof block);
    return block;
}

// A Tron address is 21 bytes before its text encoding: the prefix 0x41 and a 20-byte account hash,
// random here because no test signs for the account.
std::string TronAddress()
{
    std::vector<uint8_t> bytes = { 0x41 };
    const auto random = ktest::RandomBytes(20);
    bytes.insert(bytes.end(), random.begin(), random.end());
    return tamber::TronBytesToAddress(bytes);
}

// A test scripts envelopes with Reply, calls Generate on a parameter block, then compares three
// things: the block as completed in place, the backend's requests in order, and the unsigned bytes
// as the reference library reads them. The derived fixtures add a chain's answers and an opened
// block.
class GenerateChainsTest : public ktest::CoreBackendTest {
protected:
    // A failed ASSERT in the base SetUp returns from that function alone, so it has to be asked
    // for here; the derived fixtures repeat the check for the same reason. at(0) throws if Init
    // found no device.
    void SetUp() override
    {
        CoreBackendTest::SetUp();
        if (HasFatalFailure())
            return;
        Plug("hid:chains");
        ASSERT_EQ(Init(), 0);
        device = DeviceIds().at(0);
    }
    void TearDown() override
    {
        tl_Finish();
        CoreBackendTest::TearDown();
    }

    // Dereferences the library's core without a check, so it may be called only once Init has
    // succeeded and before tl_Finish.
    tamber::Wallet& Core() { return *tamber::LibraryCore(); }
    // Whether the client selected for the type is the provider's.
    bool ServedBy(walletTypeE type, uint32_t provider)
    {
        const tamber::WebService* service = Core().FindService(type);
        return service != nullptr && service->ProviderId() == provider;
    }

    // The block is taken by non-const reference because generation completes its open fields in
    // place. The type may carry a token flag beside the chain, as in CCT_Erc20 | BT_tron.
    uint16_t Generate(uint32_t type, const std::string& from, generateTransactionParameters& block,
        std::vector<uint8_t>& bytes)
    {
        return tl_GenerateUnsignedTransaction(device, type, &bytes, from.c_str(), &block);
    }

    // What the backend was asked since the last Clear, in order; the endpoint-list request of the
    // library start may come at any time and is left out.
    static Asked AskedSoFar()
    {
        Asked asked;
        // rfind with position 0 tests whether the path begins with the prefix: only a match at the
        // very start gives 0, and such requests are skipped.
        for (const auto& r : backend->Requests())
            if (r.path.rfind(kChain + "application/", 0) != 0)
                asked.emplace_back(r.path, r.body);
        return asked;
    }
    // The bodies in these helpers are compared as text, so their spacing and member order are part
    // of what is checked: InfoRequest("TRX") expects { "crypto":"TRX"} with the space after the
    // brace and none before the closing one.
    static std::pair<std::string, std::string> InfoRequest(const std::string& code)
    {
        return { kInfo, R"({ "crypto":")" + code + R"("})" };
    }
    static std::pair<std::string, std::string> NonceRequest(
        const std::string& code, const std::string& address)
    {
        return { kChain + code + "/getNonce", R"({ "address":)" + Quoted(address) + "}" };
    }
    static std::pair<std::string, std::string> BalanceRequest(
        const std::string& code, const std::string& address)
    {
        return { kChain + code + "/getBalances",
            R"({ "address":)" + Quoted(address) + R"(, "includeUnconfirmed":false})" };
    }
    // The HTTP status is 200 even when the backend is to refuse; the refusal is an error code
    // inside the envelope, such as the "3009" in the failure tests.
    static void Reply(const std::string& path, const std::string& envelope)
    {
        backend->Raw("POST", path, 200, envelope);
    }

    using Replies = std::vector<std::pair<std::string, std::string>>; // path, envelope
    // A generation that must end with status after that many backend requests, the caller's
    // output vector as it was.
    void ExpectRefused(uint32_t type, const std::string& from, generateTransactionParameters& block,
        const Replies& replies, uint16_t status, size_t requests)
    {
        // Clearing comes first, as it would otherwise drop the replies scripted next. It also
        // restarts the record that AskedSoFar counts.
        backend->Clear();
        for (const auto& [path, envelope] : replies)
            Reply(path, envelope);
        // Starting from two marker bytes rather than an empty vector shows both faults of a failed
        // call: clearing the caller's output and adding to it.
        std::vector<uint8_t> bytes = kUntouched;
        EXPECT_EQ(Generate(type, from, block, bytes), status);
        EXPECT_EQ(bytes, kUntouched);
        EXPECT_EQ(AskedSoFar().size(), requests);
    }

    uint8_t device = 0;
};

// ---- Tron -------------------------------------------------------------------------------------

class GenerateTronTest : public GenerateChainsTest {
protected:
    void SetUp() override
    {
        GenerateChainsTest::SetUp();
        if (HasFatalFailure())
            return;
        // The chain's own client is selected, and pointed at the fixture: generation must not
        // ask it (every request to the server shows in AskedSoFar).
        ASSERT_TRUE(ServedBy(WT_tron, WS_tronGrid));
        tamber::webServiceSettingS grid;
        grid.url = backend->Https().Url("good", "/trongrid");
        ASSERT_EQ(Core().SetWebServiceInfo(WT_tron, WS_tronGrid, grid, {}), EC_NO_ERROR);
        // A Tron block id begins with the block's number as eight big-endian bytes, so the random
        // id is overwritten to agree with kBlockNumber: 60123457 is 0x03956941, giving 00 00 00 00
        // 03 95 69 41. Bytes 8 to 15 stay random and are what a transaction quotes as its
        // reference hash.
        blockId = ktest::RandomBytes(32);
        for (int i = 0; i < 8; ++i)
            blockId[i] = uint8_t(kBlockNumber >> (56 - 8 * i));
    }

    // The record states the block time in seconds, while the transaction's times are in
    // milliseconds; the tests expect the library to multiply by 1000.
    void AnswerNetwork()
    {
        Reply(kInfo,
            ktest::Envelope(R"([{"currency":"TRX","headBlockTime":)" + std::to_string(kBlockTime)
                + R"(,"headBlockNumber":)" + std::to_string(kBlockNumber) + R"(,"headBlockId32":")"
                + BytesHex(blockId) + R"("}])"));
    }

    // The raw data of an unsigned transaction: what follows it must be the token block of the
    // record (none when it is empty), then the zero room of the signature.
    static std::string RawData(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& record = {})
    {
        // bodyLength ends the raw data and totalLength ends the token record behind it. At least
        // one byte must follow totalLength, and what follows must be zero. The lengths come from
        // the parser, so both are capped at the vector's size before they are used as iterators.
        tamber::tronTransactionS t;
        EXPECT_TRUE(tamber::TronParseTransaction(bytes.data(), uint32_t(bytes.size()), t, false));
        EXPECT_EQ(BytesHex(t.tokenRecord), BytesHex(record));
        EXPECT_LT(t.totalLength, bytes.size());
        EXPECT_TRUE(std::all_of(bytes.begin() + std::min<size_t>(t.totalLength, bytes.size()), bytes.end(),
            [](uint8_t b) { return b == 0; }));
        return BytesHex(std::vector<uint8_t>(
            bytes.begin(), bytes.begin() + std::min<size_t>(t.bodyLength, bytes.size())));
    }

    // A transfer with the block reference, the times and the fee limit left open; with a token
    // text it is a token call (the text must outlive the block).
    static generateTransactionParameters OpenTransfer(
        const std::string& to, uint64_t amount, const std::string* token = nullptr)
    {
        generateTransactionParameters block = ZeroBlock();
        auto& p = block.tron;
        std::snprintf(p.destination, sizeof p.destination, "%s", to.c_str());
        p.amount[0] = amount;
        p.destinationType = AT_PKH;
        // Open is marked by all bits one: -1 in the signed fields, ~0u in the block bytes and 0xFF
        // throughout the hash.
        p.timeStamp = -1;
        p.expiration = -1;
        p.refBlockBytes = ~0u;
        std::memset(p.refBlockHash, 0xFF, sizeof p.refBlockHash);
        p.feeLimit = -1;
        p.callFunction = ETHC_None;
        if (token != nullptr) {
            // The block keeps a pointer into the caller's string, not a copy. A token call
            // replaces this pointer with one to the call data, while an asset transfer leaves it
            // on the asset id.
            p.customData = reinterpret_cast<const uint8_t*>(token->data());
            p.customDataLength = uint32_t(token->size());
            p.callFunction = ETHC_Transfer;
        }
        return block;
    }

    // A transaction quotes just the low 16 bits of the block number, as four hex digits: 60123457
    // is 0x03956941, so the text is "6941". The fifth character of the buffer is the terminating
    // zero.
    static std::string RefBytes(uint32_t value)
    {
        char text[5];
        std::snprintf(text, sizeof text, "%04x", value & 0xFFFF);
        return text;
    }

    static constexpr int64_t kBlockTime = 1765000000; // seconds
    static constexpr uint64_t kBlockNumber = 60123457;
    std::vector<uint8_t> blockId;
};

TEST_F(GenerateTronTest, TrxTransferTakesItsBlockReferenceFromTheNetworkRecord)
{
    const std::string from = TronAddress(), to = TronAddress();
    const std::vector<uint8_t> givenHash = { 1, 2, 3, 4, 5, 6, 7, 8 };
    const std::vector<uint8_t> networkHash(blockId.begin() + 8, blockId.begin() + 16);
    // The network time in milliseconds is 1765000000000. An open expiration becomes the
    // transaction's own time plus 600000, ten minutes, so 1765000600000 here.
    const int64_t networkTime = kBlockTime * 1000;
    // One open field that needs the network, such as the hash alone, is enough to cause the
    // request, yet given fields keep their values. An open expiration needs no request because it
    // follows from the time stamp: 1700000000000 + 600000 = 1700000600000.
    struct Case {
        const char* what;
        int64_t timeStamp, expiration;
        uint32_t refBlockBytes;
        bool hashOpen;
        // after the call
        int64_t timeStampAfter, expirationAfter;
        uint32_t refAfter;
        std::vector<uint8_t> hashAfter;
        bool asks;
    } cases[] = {
        { "everything open", -1, -1, ~0u, true, networkTime, networkTime + 600000,
            uint32_t(kBlockNumber & 0xFFFF), networkHash, true },
        { "only the block hash open", 1700000000000, 1700000090000, 0x1234, true, 1700000000000,
            1700000090000, 0x1234, networkHash, true },
        { "only the expiration open: no request", 1700000000000, -1, 0x1234, false, 1700000000000,
            1700000600000, 0x1234, givenHash, false },
    };
    std::vector<std::string> lines, expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend->Clear();
        AnswerNetwork();
        generateTransactionParameters block = ZeroBlock();
        auto& p = block.tron;
        std::snprintf(p.destination, sizeof p.destination, "%s", to.c_str());
        p.amount[0] = 1500000;
        p.destinationType = AT_PKH;
        p.timeStamp = c.timeStamp;
        p.expiration = c.expiration;
        p.refBlockBytes = c.refBlockBytes;
        if (c.hashOpen)
            std::memset(p.refBlockHash, 0xFF, sizeof p.refBlockHash);
        else
            std::memcpy(p.refBlockHash, givenHash.data(), givenHash.size());
        // For a plain transfer an open fee limit is accepted and no limit is set: the expected
        // answer has 0 in its last place but one.
        p.feeLimit = -1;
        p.callFunction = ETHC_None;
        p.contractKind = 0x55; // always written
        // A successful call must replace what the vector held. Were the transaction added behind
        // the two marker bytes, RawData could not parse it from the start.
        std::vector<uint8_t> bytes = kUntouched;
        ASSERT_EQ(Generate(WT_tron, from, block, bytes), EC_NO_ERROR);
        EXPECT_EQ(p.contractKind, 0);
        EXPECT_EQ(p.timeStamp, c.timeStampAfter);
        EXPECT_EQ(p.expiration, c.expirationAfter);
        EXPECT_EQ(p.refBlockBytes, c.refAfter);
        EXPECT_EQ(FieldHex(p.refBlockHash, 8), BytesHex(c.hashAfter));
        // The selected TronGrid client points at the same server, so a question sent to it would
        // show up here as an extra entry.
        EXPECT_EQ(AskedSoFar(), c.asks ? Asked{ InfoRequest("TRX") } : Asked{});
        lines.push_back("decode " + RawData(bytes));
        expected.push_back("TransferContract type.googleapis.com/protocol.TransferContract " + from + " " + to
            + " 1500000 " + RefBytes(c.refAfter) + " " + BytesHex(c.hashAfter) + " "
            + std::to_string(c.expirationAfter) + " " + std::to_string(c.timeStampAfter) + " 0 -");
    }
    EXPECT_EQ(ktest::RunOracle("tron.js", lines), expected);
}

// In a TRC-20 transfer the recipient and the amount move into the call data, and the block's
// destination and amount are rewritten to the contract and zero. A block that has been through
// this no longer describes the transfer the caller asked for.
TEST_F(GenerateTronTest, Trc20TransferCallsTheContractWithTheRecipientAndAmount)
{
    const uint32_t type = CCT_Erc20 | uint32_t(BT_tron);
    const std::string from = TronAddress(), to = TronAddress(), contract = TronAddress();
    // The token search succeeds with an empty list. The call is still built, just without a token
    // record, which RawData checks through its empty default.
    backend->Success("POST", kChain + "token/search", "[]");
    AnswerNetwork();
    generateTransactionParameters block = OpenTransfer(to, 2500000, &contract);
    auto& p = block.tron;
    p.feeLimit = 40000000;
    std::vector<uint8_t> bytes = kUntouched;
    ASSERT_EQ(Generate(type, from, block, bytes), EC_NO_ERROR);

    // The record now names the contract, moves no TRX and carries the call.
    EXPECT_EQ(p.contractKind, 1);
    EXPECT_EQ(std::string(p.destination), contract);
    EXPECT_EQ(std::vector<uint64_t>(p.amount, p.amount + 4), std::vector<uint64_t>(4, 0));
    // The call data is a 4-byte function selector and two 32-byte arguments, the recipient and the
    // amount: 4 + 32 + 32 = 68.
    ASSERT_EQ(p.customDataLength, 68u);
    const std::string callData = FieldHex(p.customData, p.customDataLength);
    const int64_t time = kBlockTime * 1000;
    EXPECT_EQ(p.timeStamp, time);
    EXPECT_EQ(p.expiration, time + 600000);

    // The order counts: the token is looked up before the network record is fetched.
    const Asked asked
        = { { kChain + "token/search",
                R"({ "type":"TRX~ANY", "contractAddress":)" + Quoted(contract) + R"(, "signedBlob": true})" },
              InfoRequest("TRX") };
    EXPECT_EQ(AskedSoFar(), asked);

    // The hex form of a Tron address begins with 41. Dropping those two digits leaves the 20-byte
    // account that a contract argument holds. The second question has the reference library build
    // the call data on its own, for comparison with the library's.
    const auto answers = ktest::RunOracle("tron.js",
        { "decode " + RawData(bytes), "trc20 " + tamber::TronAddressToHex(to).substr(2) + " 2500000" });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], callData);
    EXPECT_EQ(answers[0],
        "TriggerSmartContract type.googleapis.com/protocol.TriggerSmartContract " + from + " " + contract
            + " 0 " + RefBytes(uint32_t(kBlockNumber)) + " " + FieldHex(blockId.data() + 8, 8) + " "
            + std::to_string(time + 600000) + " " + std::to_string(time) + " 40000000 " + callData);
}

// Unlike a TRC-20 call, an asset transfer is a contract type of the chain itself, so there is no
// call data: the recipient and the amount stay in the block's own fields and the asset id is
// carried in the transaction.
TEST_F(GenerateTronTest, Trc10TransferNamesTheAssetAndTakesTheOpenFieldsFromTheNetworkRecord)
{
    const uint32_t type = CCT_Trc10 | uint32_t(BT_tron);
    const std::string from = TronAddress(), to = TronAddress(), asset = "1002000";
    const int64_t networkTime = kBlockTime * 1000;
    const std::vector<uint8_t> networkHash(blockId.begin() + 8, blockId.begin() + 16);
    const std::vector<uint8_t> givenHash = { 8, 7, 6, 5, 4, 3, 2, 1 };
    struct Case {
        const char* what;
        bool open; // time, block reference and expiration left open, else given
        int64_t timeStampAfter, expirationAfter;
        uint32_t refAfter;
        std::vector<uint8_t> hashAfter;
    } cases[] = {
        { "everything open", true, networkTime, networkTime + 600000, uint32_t(kBlockNumber & 0xFFFF),
            networkHash },
        { "everything given: only the token search", false, 1700000000000, 1700000090000, 0x4321, givenHash },
    };
    // The asset id is looked up through the same search as a contract, in the member named
    // contractAddress. The search is made even when the caller gave all the fields, since it
    // serves the token record and not the open fields.
    const std::pair<std::string, std::string> search = { kChain + "token/search",
        R"({ "type":"TRX~ANY", "contractAddress":")" + asset + R"(", "signedBlob": true})" };
    std::vector<std::string> lines, expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend->Clear();
        backend->Success("POST", kChain + "token/search", "[]");
        AnswerNetwork();
        generateTransactionParameters block = OpenTransfer(to, 777000, &asset);
        auto& p = block.tron;
        // Replaces each marker that OpenTransfer set for the network's fields. With one of them
        // left open, the network record would be asked for and the second case would see two
        // requests.
        if (!c.open) {
            p.timeStamp = 1700000000000;
            p.expiration = 1700000090000;
            p.refBlockBytes = 0x4321;
            std::memcpy(p.refBlockHash, givenHash.data(), givenHash.size());
        }
        std::vector<uint8_t> bytes = kUntouched;
        ASSERT_EQ(Generate(type, from, block, bytes), EC_NO_ERROR);

        // An asset transfer keeps the recipient, the amount and the asset id as given.
        EXPECT_EQ(p.contractKind, 3);
        EXPECT_EQ(std::string(p.destination), to);
        EXPECT_EQ(p.amount[0], 777000u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.customData), p.customDataLength), asset);
        EXPECT_EQ(p.timeStamp, c.timeStampAfter);
        EXPECT_EQ(p.expiration, c.expirationAfter);
        EXPECT_EQ(p.refBlockBytes, c.refAfter);
        EXPECT_EQ(FieldHex(p.refBlockHash, 8), BytesHex(c.hashAfter));
        const Asked asked = c.open ? Asked{ search, InfoRequest("TRX") } : Asked{ search };
        EXPECT_EQ(AskedSoFar(), asked);
        lines.push_back("decode " + RawData(bytes));
        expected.push_back("TransferAssetContract type.googleapis.com/protocol.TransferAssetContract " + from
            + " " + to + " 777000 " + RefBytes(c.refAfter) + " " + BytesHex(c.hashAfter) + " "
            + std::to_string(c.expirationAfter) + " " + std::to_string(c.timeStampAfter) + " 0 " + asset);
    }
    EXPECT_EQ(ktest::RunOracle("tron.js", lines), expected);
}

TEST_F(GenerateTronTest, Trc20TokenRecordSignedByTheMakerIsCarriedAfterTheRawData)
{
    const uint32_t type = CCT_Erc20 | uint32_t(BT_tron);
    const std::string from = TronAddress(), to = TronAddress(), contract = TronAddress();
    const auto maker = ttest::TokenRecord(contract, "USDT", 6);
    // The same token data as the maker's record, signed with a random key, so the two records
    // differ in who signed them and not in what they say about the token.
    const auto foreign = ttest::TokenRecord(contract, "USDT", 6, -1, ktest::RandomPrivateKey());
    struct Case {
        const char* what;
        std::vector<uint8_t> answered, carried;
        std::string shown; // the output's unit when parsed
    } cases[] = {
        { "signed by the maker", maker, maker, "USDT" },
        // Without a record the unit is the chain's and the contract is named in the details.
        { "signed by another key: left out", foreign, {}, "TRX" },
    };
    std::vector<std::string> lines, expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend->Clear();
        // The plain members name USDT in both cases. The unit shown must still be TRX for the
        // foreign record, so it follows from the signed record and not from these members.
        backend->Success("POST", kChain + "token/search",
            R"([{"contractAddress":)" + Quoted(contract)
                + R"(,"name":"Tether USD","shortName":"USDT","decimals":6,"signedBlob":")"
                + BytesHex(c.answered) + R"("}])");
        AnswerNetwork();
        generateTransactionParameters block = OpenTransfer(to, 3000000, &contract);
        auto& p = block.tron;
        p.feeLimit = 30000000;
        std::vector<uint8_t> bytes = kUntouched;
        ASSERT_EQ(Generate(type, from, block, bytes), EC_NO_ERROR);
        const std::string callData = FieldHex(p.customData, p.customDataLength);

        // What is shown before signing: the record's ticker names the token.
        tamber::CurrencyTron trx;
        tamber::parsedTransactionS parsed;
        ASSERT_NE(trx.ParseTransaction(bytes.data(), uint32_t(bytes.size()), &parsed, false, nullptr,
                      uint256_t(1000000), nullptr),
            0u);
        ASSERT_EQ(parsed.outputs.size(), 1u);
        // The output shows the recipient read from the call data, although the transaction itself
        // is addressed to the contract.
        EXPECT_EQ(parsed.outputs[0].address, to);
        EXPECT_EQ(parsed.outputs[0].detail, c.shown);
        // The details are empty exactly when a record was carried. Without one they must say
        // something, as the ticker no longer tells the user which contract is called.
        EXPECT_EQ(parsed.details.empty(), !c.carried.empty());

        const int64_t time = kBlockTime * 1000;
        // RawData gets the record expected behind the raw data, so the foreign case also proves
        // that the refused record left no bytes there.
        lines.push_back("decode " + RawData(bytes, c.carried));
        expected.push_back("TriggerSmartContract type.googleapis.com/protocol.TriggerSmartContract " + from
            + " " + contract + " 0 " + RefBytes(uint32_t(kBlockNumber)) + " "
            + FieldHex(blockId.data() + 8, 8) + " " + std::to_string(time + 600000) + " "
            + std::to_string(time) + " 30000000 " + callData);
    }
    EXPECT_EQ(ktest::RunOracle("tron.js", lines), expected);
}

// The request count of a case shows how far generation came. Bad destinations and token texts must
// end it with 0 requests, and a refused token search must end it before the network record is
// asked for.
TEST_F(GenerateTronTest, FailuresBuildNothing)
{
    const std::string from = TronAddress(), to = TronAddress(), contract = TronAddress();
    const uint32_t token = CCT_Erc20 | uint32_t(BT_tron);
    const std::string network = ktest::Envelope(
        R"([{"currency":"TRX","headBlockTime":1765000000,"headBlockNumber":5,"headBlockId32":")"
        + std::string(64, 'a') + R"("}])");
    struct Case {
        const char* what;
        uint32_t type;
        const char* destination; // null: a good one
        Replies replies;
        // The same error code 3009 gives different statuses depending on the question:
        // EC_WRONG_CHECKSUM for the network information, EC_BAD_CURRENCY for the token search.
        uint16_t status;
        size_t requests;
        std::string tokenText = {}; // of a token type; empty: a contract address
    } cases[] = {
        { "network information with an error code", WT_tron, nullptr,
            { { kInfo, ktest::Envelope("[]", "3009") } }, EC_WRONG_CHECKSUM, 1 },
        { "network information without the chain", WT_tron, nullptr,
            { { kInfo, ktest::Envelope(R"([{"currency":"ETH","headBlockNumber":5}])") } },
            EC_REFERENCED_DATA_NOT_FOUND, 1 },
        { "TRX transfer to no address", WT_tron, "TNotAnAddress", {}, EC_WRONG_PARAMETER_VALUE, 0 },
        { "TRX transfer without a destination", WT_tron, "", {}, EC_WRONG_PARAMETER_VALUE, 0 },
        { "token transfer to no address", token, "TNotAnAddress", {}, EC_WRONG_PARAMETER_VALUE, 0 },
        { "token search refused", token, nullptr,
            { { kChain + "token/search", ktest::Envelope("null", "3009") } }, EC_BAD_CURRENCY, 1 },
        { "asset search refused", CCT_Trc10 | uint32_t(BT_tron), nullptr,
            { { kChain + "token/search", ktest::Envelope("null", "3009") } }, EC_BAD_CURRENCY, 1, "1002000" },
        { "token text neither a contract nor an asset id", token, nullptr, { { kInfo, network } },
            EC_WRONG_PARAMETER_VALUE, 0, "100200" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A named string and not a temporary, because the block points into it until ExpectRefused
        // has returned.
        const std::string tokenText = c.tokenText.empty() ? contract : c.tokenText;
        generateTransactionParameters block
            = OpenTransfer(c.destination ? c.destination : to, 10, c.type == WT_tron ? nullptr : &tokenText);
        auto& p = block.tron;
        ExpectRefused(c.type, from, block, c.replies, c.status, c.requests);
        // The open markers must outlive a failure, so the block is not left with some fields
        // filled in and others still open.
        EXPECT_EQ(p.timeStamp, -1);
        EXPECT_EQ(p.expiration, -1);
        EXPECT_EQ(p.refBlockBytes, ~0u);
    }

    // A block the caller left all zero names no recipient.
    generateTransactionParameters zero = ZeroBlock();
    ExpectRefused(WT_tron, from, zero, {}, EC_WRONG_PARAMETER_VALUE, 0);
}

// ---- Crypto.org -------------------------------------------------------------------------------

class GenerateCryptoOrgTest : public GenerateChainsTest {
protected:
    void SetUp() override
    {
        GenerateChainsTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(ServedBy(WT_cryptoOrg, WS_halvern));
        key = emu::PublicKeyOf(emu::Curve::secp256k1, emu::RandomSecret(emu::Curve::secp256k1));
        // The sender is passed as its public key in Base64, not as an address. The sign document
        // needs the key itself, and the address for the backend's questions is derived from it.
        from = tamber::Base64Encode(key);
        sender = cro.AddressFromKey(key);
        // 33 bytes is the length of a compressed secp256k1 key. They need not be a point on the
        // curve, since only the address made from them is used.
        const auto other = ktest::RandomBytes(33);
        to = cro.AddressFromKey(std::vector<uint8_t>(other.begin(), other.end()));
    }

    // The sequence (41) and the account number (4711) come as text in two separate answers; the
    // chain id and the height come from the network record.
    void AnswerAll(const std::string& networkId, uint64_t height)
    {
        Reply(kChain + "CRORG/getNonce",
            ktest::Envelope(R"([{"from":)" + Quoted(sender) + R"(,"nonce":"41"}])"));
        Reply(kChain + "CRORG/getBalances",
            ktest::Envelope(
                R"([{"address":)" + Quoted(sender) + R"(,"totalBalance":"900000000","accountId":"4711"}])"));
        Reply(kInfo,
            ktest::Envelope(R"([{"currency":"CRORG","networkId":)" + Quoted(networkId)
                + R"(,"headBlockNumber":)" + std::to_string(height) + "}]"));
    }

    generateTransactionParameters Send() const
    {
        generateTransactionParameters block = ZeroBlock();
        auto& p = block.cryptoOrg;
        std::snprintf(p.destination, sizeof p.destination, "%s", to.c_str());
        p.amount[0] = 123456789;
        p.feeAmount = 5000;
        p.gasLimit = 200000;
        std::snprintf(p.memo, sizeof p.memo, "%s", "kettara");
        // Three fields are left open, with ~0ull as the marker. The chain id has no marker: it is
        // taken from the network record whatever the block holds.
        p.sequence = ~0ull;
        p.timeoutHeight = ~0ull;
        p.accountNumber = ~0ull;
        return block;
    }

    tamber::CurrencyCryptoOrg cro;
    std::vector<uint8_t> key;
    std::string from, sender, to;
};

TEST_F(GenerateCryptoOrgTest, SequenceAccountNumberTimeoutAndChainIdComeFromTheBackend)
{
    const std::string chain = "crypto-org-chain-mainnet-1";
    struct Case {
        const char* what;
        // An open timeout is the head block plus 360: 9000000 + 360 = 9000360. The backend's nonce
        // 41 is used as it stands, without adding one as the Stellar sequence needs.
        uint64_t sequence, timeoutHeight, accountNumber;
        uint64_t sequenceAfter, timeoutAfter;
        bool asksNonce;
    } cases[] = {
        { "everything open", ~0ull, ~0ull, ~0ull, 41, 9000360, true },
        // The account number is asked for even when given; a given timeout of 0 means none.
        { "sequence and timeout given", 7, 0, 99, 7, 0, false },
    };
    std::vector<std::string> lines, expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend->Clear();
        AnswerAll(chain, 9000000);
        generateTransactionParameters block = Send();
        auto& p = block.cryptoOrg;
        p.sequence = c.sequence;
        p.timeoutHeight = c.timeoutHeight;
        p.accountNumber = c.accountNumber;
        // A chain id the caller left in the block must be overwritten; if it were kept, it would
        // appear in the sign document and in the expected text's first field.
        std::snprintf(p.chainId, sizeof p.chainId, "%s", "stale-chain");
        std::vector<uint8_t> bytes = kUntouched;
        ASSERT_EQ(Generate(WT_cryptoOrg, from, block, bytes), EC_NO_ERROR);
        EXPECT_EQ(p.sequence, c.sequenceAfter);
        // Holds for the second case too, where the caller gave 99: the backend's number replaces
        // it.
        EXPECT_EQ(p.accountNumber, 4711u);
        EXPECT_EQ(p.timeoutHeight, c.timeoutAfter);
        EXPECT_EQ(std::string(p.chainId), chain);
        // Only the nonce question depends on the caller's fields. The balance question, which
        // brings the account number, and the network record follow in this order in both cases.
        Asked asked;
        if (c.asksNonce)
            asked.push_back(NonceRequest("CRORG", sender));
        asked.push_back(BalanceRequest("CRORG", sender));
        asked.push_back(InfoRequest("CRORG"));
        EXPECT_EQ(AskedSoFar(), asked);

        // The sign document, then the zero room of the signature.
        ASSERT_GT(bytes.size(), 64u);
        EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 64, bytes.end()), std::vector<uint8_t>(64, 0));
        lines.push_back("signdoc " + BytesHex(std::vector<uint8_t>(bytes.begin(), bytes.end() - 64)));
        expected.push_back(chain + "|4711|" + sender + "|" + to + "|basecro:123456789|"
            + BytesHex({ 'k', 'e', 't', 't', 'a', 'r', 'a' }) + "|" + std::to_string(c.timeoutAfter)
            + "|/cosmos.bank.v1beta1.MsgSend,/cosmos.crypto.secp256k1.PubKey|" + BytesHex(key) + "|1|"
            + std::to_string(c.sequenceAfter) + "|basecro:5000|200000");
    }
    EXPECT_EQ(ktest::RunOracle("cosmos.js", lines), expected);
}

TEST_F(GenerateCryptoOrgTest, FailuresBuildNothing)
{
    const std::string nonce = kChain + "CRORG/getNonce", balance = kChain + "CRORG/getBalances";
    const std::string sequence = ktest::Envelope(R"([{"from":)" + Quoted(sender) + R"(,"nonce":"41"}])");
    const std::string account
        = ktest::Envelope(R"([{"address":)" + Quoted(sender) + R"(,"totalBalance":"1","accountId":"4711"}])");
    const std::string refused = ktest::Envelope("null", "3009");
    const std::string network = ktest::Envelope(
        R"([{"currency":"CRORG","networkId":"crypto-org-chain-mainnet-1","headBlockNumber":5}])");
    struct Case {
        const char* what;
        std::string from; // empty: the wallet's key
        // 128 and 129 sit on either side of the limit: 129 characters are refused before a request
        // is made, while the case with 128 passes that check and fails later, at its second
        // request.
        size_t memoLength;
        Replies replies;
        uint16_t status;
        // Tells the step that failed: 1 is the sequence, 2 the account number, 3 the network
        // record. A sender the answer does not list stops at 2, although a good network record is
        // scripted as well.
        size_t requests;
    } cases[] = {
        { "memo over 128 characters", "", 129, {}, EC_WRONG_PARAMETER_VALUE, 0 },
        { "sender without an address form", "cro1notanaddress", 7, {}, EC_WRONG_PARAMETER_VALUE, 0 },
        { "sequence refused", "", 7, { { nonce, refused } }, EC_BAD_CURRENCY, 1 },
        { "account number refused", "", 128,
            { { nonce, sequence }, { balance, ktest::Envelope("[]", "3009") } }, EC_BAD_CURRENCY, 2 },
        // Nothing to build on: the sender has no account number yet.
        { "account number not in the answer", "", 7,
            { { nonce, sequence },
                { balance,
                    ktest::Envelope(R"([{"address":"cro1other","totalBalance":"1","accountId":"5"}])") },
                { kInfo, network } },
            EC_REFERENCED_DATA_NOT_FOUND, 2 },
        { "network information without the chain", "", 7,
            { { nonce, sequence }, { balance, account },
                { kInfo, ktest::Envelope(R"([{"currency":"TRX","headBlockNumber":5}])") } },
            EC_REFERENCED_DATA_NOT_FOUND, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        generateTransactionParameters block = Send();
        // Writes over the memo that Send put there. No terminator is written: the text ends
        // because ZeroBlock cleared the field behind it, and with a length of 7 exactly the
        // letters of "kettara" are replaced.
        std::memset(block.cryptoOrg.memo, 'm', c.memoLength);
        ExpectRefused(WT_cryptoOrg, c.from.empty() ? from : c.from, block, c.replies, c.status, c.requests);
        EXPECT_EQ(block.cryptoOrg.timeoutHeight, ~0ull);
    }
}

// ---- Polkadot ---------------------------------------------------------------------------------

class GeneratePolkadotTest : public GenerateChainsTest {
protected:
    // Works for Kusama as well: type is set by the derived constructor before SetUp runs, and
    // Rules() is virtual, so the destination is written in the form of the chain under test.
    void SetUp() override
    {
        GenerateChainsTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(ServedBy(walletTypeE(type), WS_halvern));
        const auto key = ktest::RandomBytes(32);
        to = Rules().PublicKeyToAddress(std::vector<uint8_t>(key.begin(), key.end()));
        blockHash = ktest::RandomBytes(32);
        // The 26 given here comes back in the expected answer, right behind the record's
        // specVersion 1003000; the two places have to be changed together.
        table = dtest::TransferTable(26);
    }

    // The network record; a runtime data text of "-" leaves the member out.
    std::string NetworkRecord(const std::string& runtime) const
    {
        // The genesis hash is sent with a 0x prefix and the block hash without one, and the
        // expected answer has both without. With "-" the member runtimeData is absent altogether,
        // which is not the same as present and empty.
        return ktest::Envelope(R"([{"currency":")" + code + R"(","headBlockNumber":)"
            + std::to_string(kBlockNumber) + R"(,"headBlockId32":")" + BytesHex(blockHash)
            + R"(","specVersion":1003000,"genesisHash":"0x)" + genesis + R"(")"
            + (runtime == "-" ? "" : R"(,"runtimeData":")" + runtime + R"(")") + "}]");
    }

    // A nonce of -1 leaves the field open. The amount, 25000000000, does not fit in 32 bits, so a
    // cut to that size would show in the decoded transfer.
    static generateTransactionParameters Transfer(
        const std::string& to, uint8_t kind, int64_t nonce, uint64_t tip)
    {
        generateTransactionParameters block = ZeroBlock();
        auto& p = block.polkadot;
        std::snprintf(p.destination, sizeof p.destination, "%s", to.c_str());
        p.amount[0] = 25000000000;
        p.type = kind;
        p.tip = tip;
        p.era = 64;
        p.nonce = nonce;
        return block;
    }

    virtual tamber::CurrencyPolkadot& Rules() { return dot; }

    struct FailureCase {
        const char* what;
        std::string destination; // empty: a good one
        int64_t nonce;
        Replies replies;
        uint16_t status;
        size_t requests;
    };
    // Keep-alive transfers that must be refused, the nonce field as it was.
    void ExpectFailures(const std::vector<FailureCase>& cases)
    {
        for (const FailureCase& c : cases) {
            SCOPED_TRACE(c.what);
            generateTransactionParameters block
                = Transfer(c.destination.empty() ? to : c.destination, DF_BalanceSendKeepAlive, c.nonce, 0);
            ExpectRefused(type, from, block, c.replies, c.status, c.requests);
            EXPECT_EQ(block.polkadot.nonce, c.nonce);
        }
    }

    struct TransferCase {
        const char* what;
        uint8_t kind;
        int64_t nonce;
        uint64_t tip;
        int64_t nonceAfter;
        const char* call; // pallet and call index
    };
    // Transfers generated with the backend answering the network record and a nonce of 12, read
    // back with the destination in the chain's own form.
    void ExpectTransfers(const std::vector<TransferCase>& cases)
    {
        // The payload is rebuilt from the fixture's own values rather than from the generated
        // block, so a field that generation changed wrongly makes the texts differ.
        std::vector<std::string> lines, expected;
        for (const TransferCase& c : cases) {
            SCOPED_TRACE(c.what);
            backend->Clear();
            Reply(kInfo, NetworkRecord(BytesHex(table)));
            Reply(kChain + code + "/getNonce",
                ktest::Envelope(R"([{"from":)" + Quoted(from) + R"(,"nonce":"12"}])"));
            generateTransactionParameters block = Transfer(to, c.kind, c.nonce, c.tip);
            std::vector<uint8_t> bytes = kUntouched;
            ASSERT_EQ(Generate(type, from, block, bytes), EC_NO_ERROR);
            EXPECT_EQ(block.polkadot.nonce, c.nonceAfter);
            // The network record is asked for first and the nonce second, the reverse of
            // Crypto.org. With a given nonce the second question is left out, although its answer
            // is scripted.
            Asked asked = { InfoRequest(code) };
            if (c.nonce == -1)
                asked.push_back(NonceRequest(code, from));
            EXPECT_EQ(AskedSoFar(), asked);
            // The address prefix goes with the payload so that the reference library prints the
            // destination in the chain's own form, which is how to is written.
            lines.push_back("payload mode " + BytesHex(bytes) + " " + std::to_string(Rules().Ss58Prefix()));
            expected.push_back(std::string(c.call) + " " + to + " 25000000000 64 "
                + std::to_string(kBlockNumber % 64) + " " + std::to_string(c.nonceAfter) + " "
                + std::to_string(c.tip) + " 1003000 26 " + genesis + " " + BytesHex(blockHash) + " "
                + BytesHex(table));
        }
        EXPECT_EQ(ktest::RunOracle("polkadot.js", lines), expected);
    }

    static constexpr uint64_t kBlockNumber = 25000123;
    static inline const std::string kGenesis
        = "91b171bb158e2d3848fa23a9f1c25182fb8e20313b2c1eb49219da7a70ce90c3";
    static inline const std::string kFrom = dtest::kPolkadotAddress;
    // The chain: Polkadot here, Kusama in the fixture below.
    uint32_t type = WT_polkadot;
    // Plain members and not constants, because the Kusama fixture assigns its own values in its
    // constructor. The helpers above read them, which lets both chains share the same code.
    std::string code = "DOT", genesis = kGenesis, from = kFrom;
    tamber::CurrencyPolkadot dot;
    std::string to;
    std::vector<uint8_t> blockHash, table;
};

TEST_F(GeneratePolkadotTest, NonceAndRuntimeComeFromTheBackend)
{
    // The backend's nonce of 12 is used as it stands. The two transfer kinds share the pallet
    // index 5 and differ in the call index: 3 for keep-alive, 0 for the plain transfer.
    ExpectTransfers({
        { "keep-alive transfer, nonce asked", DF_BalanceSendKeepAlive, -1, 0, 12, "5 3" },
        { "plain transfer with a tip, nonce given", DF_BalanceSend, 3, 1000, 3, "5 0" },
    });
}

TEST_F(GeneratePolkadotTest, FailuresBuildNothing)
{
    const auto payload = dtest::CallTablePayload(26, { { 1, { 0x05, 0x03 }, { 0, 1 } } }, {});
    // A call table signed with a random key. It must be refused with the same status as a record
    // without runtime data, since the payload cannot be built without a table that is accepted.
    const std::string foreignTable
        = BytesHex(ktest::Blob(payload, ktest::Sign(payload, ktest::RandomPrivateKey())));
    const std::string nonce = kChain + "DOT/getNonce";
    // The runtime data cases give a nonce, so the network record is the one question they need and
    // the single request expected. The refused nonce comes after a good record, hence 2.
    ExpectFailures({
        { "a Kusama destination", dtest::kKusamaAddress, -1, {}, EC_WRONG_PARAMETER_VALUE, 0 },
        { "network information without the chain", "", -1,
            { { kInfo, ktest::Envelope(R"([{"currency":"KSM","headBlockNumber":5}])") } },
            EC_REFERENCED_DATA_NOT_FOUND, 1 },
        { "nonce refused", "", -1,
            { { kInfo, NetworkRecord(BytesHex(table)) }, { nonce, ktest::Envelope("null", "3009") } },
            EC_BAD_CURRENCY, 2 },
        { "no runtime data", "", 3, { { kInfo, NetworkRecord("-") } }, EC_FILE_INVALID, 1 },
        { "runtime data not signed by the maker", "", 3, { { kInfo, NetworkRecord(foreignTable) } },
            EC_FILE_INVALID, 1 },
    });
}

// ---- Kusama -----------------------------------------------------------------------------------

class GenerateKusamaTest : public GeneratePolkadotTest {
protected:
    // Runs after the base members got their Polkadot values and before SetUp, which already
    // depends on type and Rules().
    GenerateKusamaTest()
    {
        type = WT_kusama;
        code = "KSM";
        genesis = "b0a8d493285c2df73290dfb7e61f870f17b41801197a149ca93654499ea3dafe";
        from = dtest::kKusamaAddress;
    }
    tamber::CurrencyPolkadot& Rules() override { return ksm; }

    tamber::CurrencyKusama ksm;
};

// The given nonce and the tip differ from the Polkadot case, while the call indexes are expected
// to be the same on both chains.
TEST_F(GenerateKusamaTest, NonceAndRuntimeComeFromTheBackend)
{
    ExpectTransfers({
        { "keep-alive transfer, nonce asked", DF_BalanceSendKeepAlive, -1, 0, 12, "5 3" },
        { "plain transfer with a tip, nonce given", DF_BalanceSend, 40, 2500, 40, "5 0" },
    });
}

TEST_F(GenerateKusamaTest, FailuresBuildNothing)
{
    // The reference library refuses the Polkadot form for Kusama too.
    const auto refused
        = ktest::RunOracle("polkadot.js", { "decode 2 " + std::string(dtest::kPolkadotAddress) });
    // The size is asserted before the answer is indexed. The address is decoded with prefix 2,
    // Kusama's, and an answer beginning with "ERR " is a refusal, so the library's own refusal
    // below agrees with the reference.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].rfind("ERR ", 0), 0u) << refused[0];
    // The destination is refused for its address form with no request made. A network answer that
    // lists Polkadot alone must not be taken for Kusama's, so that case ends after 1 request.
    ExpectFailures({
        { "a Polkadot destination", dtest::kPolkadotAddress, -1, {}, EC_WRONG_PARAMETER_VALUE, 0 },
        { "network information of Polkadot only", "", -1,
            { { kInfo, ktest::Envelope(R"([{"currency":"DOT","headBlockNumber":5}])") } },
            EC_REFERENCED_DATA_NOT_FOUND, 1 },
        { "nonce refused", "", -1,
            { { kInfo, NetworkRecord(BytesHex(table)) },
                { kChain + "KSM/getNonce", ktest::Envelope("null", "3009") } },
            EC_BAD_CURRENCY, 2 },
    });
}

} // namespace
