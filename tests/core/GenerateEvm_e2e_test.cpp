// EVM transactions generated through the exported functions from a real node's state (ganache):
// the nonce comes from the node, the device signs, the node takes the transaction and moves the
// balances.

#include "CoreFixture.h"

#include "codec/TextCodecs.h"
#include "currency/EvmEncoding.h"
#include "emulator/SigningCommands.h"
#include "web/WebService.h"

#include "fixtures/BackendFixture.h"
#include "fixtures/GanacheNode.h"
#include "support/Oracle.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/EthCallE.h>
#include <tamberlib/WebServiceTypes.h>

#include <cstring>
#include <sstream>
#include <thread>

namespace {

// The wallets are stored with the digest of these bytes and tl_GenerateTransaction gets the bytes
// themselves, so both uses have to come from this one constant.
const std::vector<uint8_t> kEvmPassword = { 'p', 'w', '1', '2' };

// The node and the backend live for the whole suite, while the plugged device and its signing
// handler are made anew for each test. Nonces and balances on the chain therefore carry over from
// one test to the next. Tests read the state first and compare with it, instead of expecting
// absolute numbers, and do not depend on their order. A typical run is DeviceWallet, Transfer, a
// library call on Block(p), then Broadcast.
class GenerateEvmTest : public ktest::CoreTest {
protected:
    static void SetUpTestSuite()
    {
        // An exception here is kept as text instead of escaping; SetUp then reports it in every
        // test. If the node starts but the backend does not, node is set and backend stays null,
        // which is why both are checked there.
        try {
            node = new ktest::GanacheNode();
            backend = new ktest::BackendFixture();
        } catch (const std::exception& e) {
            startError = e.what();
        }
    }
    static void TearDownTestSuite()
    {
        // Deleting a null pointer does nothing, so this also works after a start that failed half
        // way.
        delete node;
        delete backend;
        node = nullptr;
        backend = nullptr;
    }

    void SetUp() override
    {
        // This has to come first: it leaves SetUp before node is dereferenced further down.
        // GoogleTest then skips the test body but still calls TearDown.
        ASSERT_TRUE(node && backend) << startError;
        CoreTest::SetUp();
        device = &Plug("hid:evm");
        // The handler is built on the store of the device's own commands, the one DeviceWallet
        // later adds the keys to.
        signing = std::make_unique<emu::SigningCommands>(*device->emulator, device->commands.SharedStore());
        device->emulator->AutoResolveAfterPolls(2);
        ASSERT_EQ(Init(), 0);
        // Ethereum's service gets the local node's URL, so the nonce lookup of the library and the
        // broadcast through FindService both reach ganache.
        tamber::webServiceSettingS nodeSide;
        nodeSide.url = node->Url();
        ASSERT_EQ(Core().SetWebServiceInfo(WT_ethereum, WS_EtherScan, {}, nodeSide), EC_NO_ERROR);
    }
    void TearDown() override
    {
        // signing is still null when SetUp stopped early. Otherwise its violations are read before
        // it is released, and it goes before the base teardown because it was built on the
        // device's emulator.
        if (signing) {
            EXPECT_THAT(signing->Violations(), ::testing::IsEmpty());
            signing.reset();
        }
        CoreTest::TearDown();
    }

    tamber::Wallet& Core() { return *tamber::LibraryCore(); }

    // Puts ganache account n's key on the device; the wallet's address as the device shows it.
    std::string DeviceWallet(int n)
    {
        emu::SecretKey key{};
        // The account's key is text with a leading 0x, which substr(2) drops before decoding. The
        // copy below writes as many bytes as were decoded, so the key must not be longer than
        // SecretKey.
        const auto bytes = tamber::HexDecode(node->Accounts().at(n).key.substr(2));
        std::copy(bytes.begin(), bytes.end(), key.begin());
        emu::StoredWallet added;
        device->commands.Store().Add("Ethereum", key, emu::PasswordDigest(kEvmPassword), {}, "", &added);
        return added.address;
    }

    // A plain coin transfer with a fixed gas price. The nonce of -1 asks the library to fetch one
    // and the nonceFloor of -1 sets no floor; tests overwrite single fields to get their case.
    static evmTransactionParametersS Transfer(const std::string& to, uint64_t wei)
    {
        evmTransactionParametersS p;
        // Everything not set below has to read as zero, among others the upper words of amount and
        // multiplier and the custom data pointer and length.
        std::memset(&p, 0, sizeof p);
        std::snprintf(p.destination, sizeof p.destination, "%s", to.c_str());
        // The amount is an array of 64-bit words with the lowest first. Only that word is filled,
        // so this helper can express at most 2^64 - 1 wei, a little over 18 ETH.
        p.amount[0] = wei;
        p.gasLimit = 100000;
        p.gasPrice = 20000000000ull;
        p.priorityFee = -1;
        p.nonce = -1;
        p.chainId = int64_t(node->ChainId());
        p.multiplier[0] = 1000000000000000000ull;
        std::snprintf(p.currencyTicker, sizeof p.currencyTicker, "ETH");
        p.callFunction = ETHC_None;
        p.nonceFloor = -1;
        return p;
    }
    // The library gets the record itself, not a copy. What it writes back, such as the nonce, the
    // destination type or the encoded call, can thus be read from p after the call.
    static generateTransactionParameters* Block(evmTransactionParametersS& p)
    {
        return reinterpret_cast<generateTransactionParameters*>(&p);
    }

    // The argument is the JSON text of a string, quotes included: the reply "0x2" is unwrapped by
    // the parser and then read as the number 2. A reply that is not a JSON string is outside what
    // GetString accepts.
    static uint256_t Quantity(const std::string& json)
    {
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        return uint256_t(std::string_view(doc.GetString()));
    }
    static uint256_t Balance(const std::string& address)
    {
        return Quantity(node->Rpc("eth_getBalance", R"([")" + address + R"(","latest"])"));
    }
    // The count at "latest" covers mined transactions only. As nonces start at 0, it is also the
    // next nonce to use: after two mined transactions it is 2.
    static uint64_t Nonce(const std::string& address)
    {
        return Quantity(node->Rpc("eth_getTransactionCount", R"([")" + address + R"(","latest"])")).low64();
    }
    // The RLP list at the front of an unsigned legacy transaction (the library's blocks follow).
    static std::vector<uint8_t> RlpPart(const std::vector<uint8_t>& bytes)
    {
        // Stays 0 for empty input or a first byte below 0xC0, which does not start an RLP list;
        // the result is then empty.
        size_t total = 0;
        if (!bytes.empty() && bytes[0] >= 0xF8) {
            // Long form: the first byte tells how many big-endian length bytes follow. F8 6B means
            // one length byte holding 107, so the whole list takes 1 + 1 + 107 = 109 bytes.
            const size_t lengthOfLength = bytes[0] - 0xF7;
            size_t length = 0;
            for (size_t i = 1; i <= lengthOfLength && i < bytes.size(); ++i)
                length = length << 8 | bytes[i];
            total = 1 + lengthOfLength + length;
        } else if (!bytes.empty() && bytes[0] >= 0xC0) {
            // Short form: the payload length sits in the first byte itself. EC gives 44, so the
            // list takes 45 bytes.
            total = 1 + size_t(bytes[0] - 0xC0);
        }
        // The minimum keeps the copy inside the buffer when the header announces more bytes than
        // are there.
        return std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::min(total, bytes.size()));
    }

    // The device signs as the chain wants it: the node's reference library (ethers) signs the
    // transaction part of the unsigned form with the wallet's key.
    void SignLikeTheDevice()
    {
        // The hook is only installed here and runs when the device is asked to sign, so a test
        // calls this before it generates the transaction.
        signing->SetHook([](const emu::SignRequest& request) {
            const std::string key
                = ktest::ToHex(std::vector<uint8_t>(request.key.key.begin(), request.key.key.end()));
            const auto answers
                = ktest::RunOracle("evm.js", { "sign " + ktest::ToHex(RlpPart(request.data)) + " " + key });
            // An oracle that fails cannot be asserted on inside the hook. It becomes an error
            // status without data, and the test then fails at its check for EC_NO_ERROR.
            if (answers.size() != 1 || answers[0].find(' ') == std::string::npos)
                return emu::SignOutcome{ 0x6F00, {} };
            // The answer holds several fields separated by spaces; the first is the signed
            // transaction in hex.
            return emu::SignOutcome{ 0x9000, ktest::FromHex(answers[0].substr(0, answers[0].find(' '))) };
        });
    }
    // Broadcasts through the selected service and waits until the node reports it mined.
    void Broadcast(const std::vector<uint8_t>& signedTransaction)
    {
        // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        tamber::WebService* service = Core().FindService(WT_ethereum);
        ASSERT_NE(service, nullptr);
        // SendTransaction gets a copy, so the bytes hashed below are certainly the ones that were
        // signed.
        std::vector<uint8_t> buffer = signedTransaction;
        ASSERT_EQ(service->SendTransaction(WT_ethereum, buffer.data(), uint32_t(buffer.size()), false),
            EC_NO_ERROR);
        uint8_t digest[32];
        // An Ethereum transaction's id is the Keccak-256 of its signed bytes, so it is computed
        // here without relying on the service's answer.
        tamber::Keccak256(signedTransaction.data(), signedTransaction.size(), digest);
        const std::string id = ktest::ToHex(std::vector<uint8_t>(digest, digest + 32));
        ASSERT_FALSE(id.empty());
        uint8_t status = 0;
        // At most 100 polls with 50 ms between them, so roughly five seconds plus the time of the
        // requests. A transaction that is not mined by then fails the check after the loop.
        for (int i = 0; i < 100 && status != TXS_inBlockchain; ++i) {
            ASSERT_EQ(service->TransactionStatus(WT_ethereum, { id }, &status, 1), EC_NO_ERROR);
            if (status != TXS_inBlockchain)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(status, TXS_inBlockchain) << id;
    }
    static uint256_t TokenBalance(const std::string& holder)
    {
        // Call data is a four-byte function selector and one 32-byte argument. The address has 40
        // hex digits without its 0x, and 24 zeros in front fill it up to 64.
        const std::string data = "0x70a08231" + std::string(24, '0') + holder.substr(2);
        return Quantity(node->Rpc(
            "eth_call", R"([{"to":")" + node->Erc20() + R"(","data":")" + data + R"("},"latest"])"));
    }

    static ktest::GanacheNode* node;
    static ktest::BackendFixture* backend;
    static std::string startError;
    ktest::EmulatedDevice* device = nullptr;
    std::unique_ptr<emu::SigningCommands> signing;
};

ktest::GanacheNode* GenerateEvmTest::node = nullptr;
ktest::BackendFixture* GenerateEvmTest::backend = nullptr;
std::string GenerateEvmTest::startError;

TEST_F(GenerateEvmTest, CoinTransferTakesTheNonceFromTheNode)
{
    const std::string from = DeviceWallet(2);
    const std::string to = node->Accounts()[3].address;
    // Two transactions of account 2 beforehand, so the nonce is not 0.
    for (int i = 0; i < 2; ++i)
        node->Command(R"({"cmd":"send","from":2,"to":")" + to + R"(","value":"1"})");
    const uint64_t expectedNonce = Nonce(node->Accounts()[2].address);
    // With a nonce of 0, a library that never asked the node could pass by chance.
    ASSERT_GE(expectedNonce, 2u);

    auto p = Transfer(to, 123456789);
    std::vector<uint8_t> transaction;
    ASSERT_EQ(
        tl_GenerateUnsignedTransaction(1, WT_ethereum, &transaction, from.c_str(), Block(p)), EC_NO_ERROR);
    // The record went in with -1; the library writes the nonce it used back into it.
    EXPECT_EQ(uint64_t(p.nonce), expectedNonce);
    EXPECT_EQ(p.destinationType, AT_PKH);

    // ethers decodes the bytes independently of the library's own encoder. The dashes in the
    // expected line are the fields a legacy transaction lacks, the two fee caps, and the empty
    // data.
    const auto answers = ktest::RunOracle("evm.js", { "tx " + ktest::ToHex(RlpPart(transaction)) });
    ASSERT_EQ(answers.size(), 1u);
    // type chainId nonce gasLimit gasPrice maxFee maxPriority to value data
    const std::string expected = "0 " + std::to_string(node->ChainId()) + " " + std::to_string(expectedNonce)
        + " 100000 20000000000 - - " + tamber::HexEncode(tamber::HexDecode(to.substr(2)), true)
        + " 123456789 -";
    std::string answer = answers[0];
    // ethers writes addresses in mixed case as a checksum, so the case is dropped before
    // comparing. The cast is needed because tolower is undefined for negative char values.
    for (auto& c : answer)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(answer, expected);
}

// The nonce the program's own waiting sends hold raises a fetched nonce that is not above it
// (the node counts mined transactions only); a fetched nonce above the floor, and a nonce given,
// stay as they are; a floor of 0 or -1 is none.
TEST_F(GenerateEvmTest, FetchedNonceIsRaisedToTheFloor)
{
    const std::string from = DeviceWallet(2);
    const std::string to = node->Accounts()[3].address;
    node->Command(R"({"cmd":"send","from":2,"to":")" + to + R"(","value":"1"})");
    const int64_t mined = int64_t(Nonce(node->Accounts()[2].address));
    // At least one mined transaction keeps mined - 1 from becoming -1, which would turn a given
    // nonce into a request to fetch one.
    ASSERT_GE(mined, 1);
    struct Case {
        const char* name;
        int64_t nonce;
        int64_t floor;
        int64_t expected;
    };
    // With 4 transactions mined, a fetched nonce stays 4 for floors of 3 and 4 and becomes 7 for a
    // floor of 7. Given nonces of 3 and 13 are kept with that same floor.
    const Case cases[] = {
        { "no floor", -1, -1, mined },
        { "a floor of 0", -1, 0, mined },
        { "below the node's", -1, mined - 1, mined },
        { "the node's", -1, mined, mined },
        { "above the node's", -1, mined + 3, mined + 3 },
        { "a nonce given below it", mined - 1, mined + 3, mined - 1 },
        { "a nonce given above it", mined + 9, mined + 3, mined + 9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new record, since the call before has written its nonce into the old
        // one.
        auto p = Transfer(to, 5);
        p.nonce = c.nonce;
        p.nonceFloor = c.floor;
        std::vector<uint8_t> transaction;
        ASSERT_EQ(tl_GenerateUnsignedTransaction(1, WT_ethereum, &transaction, from.c_str(), Block(p)), EC_NO_ERROR);
        EXPECT_EQ(p.nonce, c.expected);
        // The bytes hold it, as ethers reads them: type, chain id, nonce, ...
        const auto answers = ktest::RunOracle("evm.js", { "tx " + ktest::ToHex(RlpPart(transaction)) });
        ASSERT_EQ(answers.size(), 1u);
        std::istringstream fields(answers[0]);
        std::string type, chain, nonce;
        fields >> type >> chain >> nonce;
        EXPECT_EQ(nonce, std::to_string(c.expected));
    }
}

TEST_F(GenerateEvmTest, CoinTransferSignedByTheDeviceMovesTheBalance)
{
    SignLikeTheDevice();
    const std::string from = DeviceWallet(0);
    const std::string to = node->Accounts()[1].address;
    const uint256_t before = Balance(to);
    auto p = Transfer(to, 1000000007);
    std::vector<uint8_t> transaction;
    ASSERT_EQ(tl_GenerateTransaction(1, WT_ethereum, &transaction, from.c_str(), kEvmPassword.data(),
                  uint16_t(kEvmPassword.size()), Block(p), nullptr),
        EC_NO_ERROR);
    // Compared before the broadcast: once the transaction is mined, the node's count is one higher
    // than the nonce used.
    EXPECT_EQ(uint64_t(p.nonce), Nonce(node->Accounts()[0].address));
    ASSERT_NO_FATAL_FAILURE(Broadcast(transaction));
    EXPECT_EQ(Balance(to), before + uint256_t(1000000007));

    // The device showed the table's unit of the coin.
    const auto seen = signing->Seen();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().multiplier, "1000000000000000000");
    EXPECT_EQ(std::string(seen.back().ticker.begin(), seen.back().ticker.end()), "ETH");
}

TEST_F(GenerateEvmTest, TokenTransferSignedByTheDeviceMovesTheTokens)
{
    // The maker's token search knows no signed description of the contract: the transfer goes
    // without one.
    backend->Clear();
    backend->Success("POST", "/api-live/blockChain/token/search", "[]");
    SignLikeTheDevice();
    const std::string from = DeviceWallet(0);
    const std::string holder = node->Accounts()[1].address;
    const uint256_t before = TokenBalance(holder);
    const std::string contract = node->Erc20();
    // For a token the record starts with the receiver as destination and the number of tokens as
    // amount. The library moves both into the encoded call.
    auto p = Transfer(holder, 4321);
    p.callFunction = ETHC_Transfer;
    // The contract goes in as address text, 0x included, not as decoded bytes. The record only
    // points into the string, so contract must outlive the call.
    p.customData = reinterpret_cast<const uint8_t*>(contract.data());
    p.customDataLength = uint32_t(contract.size());
    std::vector<uint8_t> transaction;
    ASSERT_EQ(tl_GenerateTransaction(1, WT_ethErc20Custom, &transaction, from.c_str(), kEvmPassword.data(),
                  uint16_t(kEvmPassword.size()), Block(p), nullptr),
        EC_NO_ERROR);
    // The record now names the contract, carries no coin and holds the encoded call.
    std::string destination = p.destination;
    EXPECT_EQ(tamber::HexDecode(destination), tamber::HexDecode(contract.substr(2)));
    EXPECT_EQ(AmountFromWords(p.amount), uint256_t(0));
    const auto call = ktest::RunOracle("evm.js", { "call transfer(address,uint256) " + holder + " 4321" });
    ASSERT_EQ(call.size(), 1u);
    // customData no longer points at the contract's text here: the library has replaced pointer
    // and length with those of the call, which must equal what ethers encodes.
    EXPECT_EQ(ktest::ToHex(std::vector<uint8_t>(p.customData, p.customData + p.customDataLength)), call[0]);
    ASSERT_NO_FATAL_FAILURE(Broadcast(transaction));
    EXPECT_EQ(TokenBalance(holder), before + uint256_t(4321));

    const auto requests = backend->RequestsTo("/api-live/blockChain/token/search");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].body.find(contract.substr(2)), std::string::npos) << requests[0].body;
}

TEST_F(GenerateEvmTest, RefusedBeforeAnyRequest)
{
    const std::string from = DeviceWallet(1);
    std::vector<uint8_t> transaction;
    struct Case {
        const char* what;
        uint8_t device;
        uint32_t type;
        const char* from;
        const char* to;
        bool withVector;
        uint16_t status;
    };
    // The table keeps raw pointers into this string and into from, so both have to live until the
    // loop is done.
    const std::string to = node->Accounts()[3].address;
    const Case cases[] = {
        { "unknown device", 2, WT_ethereum, from.c_str(), to.c_str(), true, EC_WRONG_PARAMETER_VALUE },
        { "null sender", 1, WT_ethereum, nullptr, to.c_str(), true, EC_WRONG_PARAMETER_VALUE },
        { "sender no address", 1, WT_ethereum, "0x1234", to.c_str(), true, EC_WRONG_PARAMETER_VALUE },
        { "no output vector", 1, WT_ethereum, from.c_str(), to.c_str(), false, EC_WRONG_PARAMETER_VALUE },
        { "destination no address", 1, WT_ethereum, from.c_str(), "0xabc", true, EC_WRONG_PARAMETER_VALUE },
        { "type without rules", 1, 0x01FE0FFF, from.c_str(), to.c_str(), true, EC_WRONG_PARAMETER_VALUE },
    };
    // Every row differs from a valid request in one argument only, so the status can be put down
    // to that argument.
    for (const Case& c : cases) {
        auto p = Transfer(c.to, 1);
        p.nonce = 7; // nothing to fetch
        EXPECT_EQ(tl_GenerateUnsignedTransaction(
                      c.device, c.type, c.withVector ? &transaction : nullptr, c.from, Block(p)),
            c.status)
            << c.what;
    }
    EXPECT_EQ(tl_GenerateUnsignedTransaction(1, WT_ethereum, &transaction, from.c_str(), nullptr),
        EC_WRONG_PARAMETER_VALUE);
}

} // namespace
