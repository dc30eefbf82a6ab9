// The backend client's balance, unspent-output, raw-transaction, broadcast, nonce and account
// operations against the local test backend.
#include "web/WebServiceHalvern.h"

#include "codec/BinaryCodecs.h"
#include "codec/TextCodecs.h"

#include "fixtures/BackendFixture.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/AddressVerifiedE.h>
#include <tamberlib/StatusWords.h>

#include <cstring>
#include <map>

namespace {

using tamber::WebServiceHalvern;

// Common start of the request paths; the coin's code and the operation's name follow it, as in
// "BTC/getBalances".
const std::string kChain = "/api-live/blockChain/";

// Holds one client for each test and the backend set up by the fixture. A test sets the backend's
// replies before it calls the client.
class ChainTest : public ktest::BackendTest {
protected:
    WebServiceHalvern client{ nullptr, nullptr, nullptr, nullptr, {}, {} };

    // The balances of one call that must succeed.
    std::map<std::string, balanceReply> Balances(walletTypeE type, const std::vector<std::string>& addresses,
        const std::string& contract = "", uint16_t expected = EC_NO_ERROR)
    {
        // There are two statuses to tell apart: the one returned by Balance says whether the
        // request was accepted, and the one given to the reply function says how it ended. The
        // first must be a success here, the second is compared with the expected value.
        ktest::BalanceWait wait;
        EXPECT_EQ(client.Balance(type, addresses, contract, wait.Function()), EC_NO_ERROR);
        uint16_t status = 0;
        auto results = wait.Wait(&status);
        EXPECT_TRUE(results);
        EXPECT_EQ(status, expected);
        // Copied into a map that the tests can index freely. Indexing an address that is missing
        // inserts an empty balance, so a test has to check the size if absence matters.
        std::map<std::string, balanceReply> sorted;
        if (results)
            sorted.insert(results->begin(), results->end());
        return sorted;
    }
    // The one request the backend saw.
    ktest::BackendFixture::Request OnlyRequest()
    {
        // Counts the requests in the backend's log, so a test that looks at a second request must
        // call Clear() on the backend in between.
        auto seen = backend->Requests();
        EXPECT_EQ(seen.size(), 1u);
        return seen.empty() ? ktest::BackendFixture::Request{} : std::move(seen[0]);
    }
};

// Joins the four 64-bit words of a balance into one number for comparison. Taking the array by
// reference makes the compiler insist on exactly four words.
uint256_t Big(const uint64_t (&words)[4])
{
    return AmountFromWords(words);
}

// ---- Balances ----

TEST_F(ChainTest, BalancesOfTwoAddressesInOneRequest)
{
    // The last three elements have a numeric balance, are no object, or lack an address. They are
    // skipped, and the two good ones still arrive.
    backend->Success("POST", kChain + "BTC/getBalances",
        R"([{"address":"b1","totalBalance":"150","availableBalance":"100"},
            {"address":"b2","totalBalance":"7"},
            {"address":"b3","totalBalance":7},
            "junk",
            {"totalBalance":"9"}])");
    // The empty address is dropped before the request is built, so the body below names just b1
    // and b2.
    auto balances = Balances(WT_bitCoin, { "b1", "", "b2" });
    ASSERT_EQ(balances.size(), 2u);
    EXPECT_EQ(balances["b1"].simple.balance, 150u);
    EXPECT_EQ(balances["b1"].simple.available, 100u);
    EXPECT_EQ(balances["b2"].simple.available, 7u); // no "availableBalance": the balance
    auto request = OnlyRequest();
    EXPECT_EQ(request.body, R"({ "address":"b1,b2", "includeUnconfirmed":false})");
}

TEST_F(ChainTest, BalanceRecordsPerFamily)
{
    // The balance needs more than 64 bits, so it comes out right only if the higher words are
    // filled too.
    backend->Success("POST", kChain + "ETH/getBalances",
        R"([{"address":"e","totalBalance":"0x1000000000000000000000000","availableBalance":"5"}])");
    auto eth = Balances(WT_ethereum, { "e" });
    EXPECT_EQ(Big(eth["e"].big.balance), uint256_t("0x1000000000000000000000000"));
    EXPECT_EQ(Big(eth["e"].big.available), uint256_t(5u));
    // A plain coin must not mention a contract; the field belongs to token requests.
    EXPECT_FALSE(OnlyRequest().json.HasMember("contractAddress"));

    backend->Clear();
    // The account id comes as text and ends up as a number. The second address has none, which
    // gives 0 and no failure.
    backend->Success("POST", kChain + "CRORG/getBalances",
        R"([{"address":"c","totalBalance":"3","accountId":"4711"},{"address":"d","totalBalance":"3"}])");
    auto cro = Balances(WT_cryptoOrg, { "c", "d" });
    EXPECT_EQ(cro["c"].cosmos.accountId, 4711u);
    EXPECT_EQ(cro["d"].cosmos.accountId, 0u);
    EXPECT_EQ(Big(cro["c"].cosmos.balance), uint256_t(3u));

    backend->Clear();
    // The reply has no available balance and no memory figures. The first therefore repeats the
    // total of 10, and both memory values are 0.
    backend->Success("POST", kChain + "EOS/getBalances",
        R"([{"address":"acct","totalBalance":"10","netLimit":{"total":"1","used":"2","owned":"3"},
             "cpuLimit":{"total":"4","used":"5","owned":"6"}}])");
    auto eos = Balances(WT_eos, { "acct" });
    const auto& r = eos["acct"].eos;
    // All ten values are compared as one list, in the order of the expected numbers, so a mix-up
    // of net and processor figures shows at once.
    EXPECT_EQ(std::vector<uint64_t>({ r.balance, r.available, r.netTotal, r.netUsed, r.netOwned, r.cpuTotal,
                  r.cpuUsed, r.cpuOwned, r.ramTotal, r.ramUsed }),
        std::vector<uint64_t>({ 10, 10, 1, 2, 3, 4, 5, 6, 0, 0 }));
}

TEST_F(ChainTest, TokenBalancesCarryTheContract)
{
    backend->Success("POST", kChain + "ETH/getBalances", R"([{"address":"e","totalBalance":"1"}])");
    // The returned balances are of no interest here; the helper already checks that the call
    // succeeds, and the body sent is what counts.
    Balances(WT_ethErc20Custom, { "e" }, "0xc0n");
    EXPECT_EQ(
        OnlyRequest().body, R"({ "address":"e", "contractAddress":"0xc0n", "includeUnconfirmed":false})");
    ktest::BalanceWait wait;
    // Refused before anything is sent: a token without a contract, a list of nothing but empty
    // addresses, a type with an extra flag, and a coin this operation does not serve.
    EXPECT_EQ(client.Balance(WT_ethErc20Custom, { "e" }, "", wait.Function()), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client.Balance(WT_bitCoin, { "", "" }, "", wait.Function()), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client.Balance(walletTypeE(WT_groestlCoin | 0x40000000), { "g" }, "", wait.Function()),
        EC_BAD_CURRENCY);
    EXPECT_EQ(client.Balance(WT_bnb, { "g" }, "", wait.Function()), EC_BAD_CURRENCY);
    // A call that is refused at once does not run the reply function, so a caller must look at the
    // returned status before waiting for a reply.
    EXPECT_EQ(wait.Calls(), 0);
}

TEST_F(ChainTest, BalanceFailuresReachTheReplyFunction)
{
    // In each of these cases Balance itself returns success, and the failure reaches the reply
    // function together with an empty result.
    backend->Envelope("POST", kChain + "BTC/getBalances", 3009, "[]");
    EXPECT_TRUE(Balances(WT_bitCoin, { "b" }, "", EC_BAD_CURRENCY).empty());
    // The code reports no error, but an object stands where a list is needed, so the shape of the
    // reply alone makes it fail.
    backend->Envelope("POST", kChain + "BTC/getBalances", "null", "{}");
    EXPECT_TRUE(Balances(WT_bitCoin, { "b" }, "", EC_WRONG_CHECKSUM).empty());
    backend->Raw("POST", kChain + "BTC/getBalances", 500, "<html>down</html>");
    EXPECT_TRUE(Balances(WT_bitCoin, { "b" }, "", EC_WRONG_CHECKSUM).empty());
}

// ---- Unspent outputs ----

TEST_F(ChainTest, UnspentOutputs)
{
    // The second element has an amount of 0 and the third an index below zero, a hexadecimal
    // amount and a type that is no number. The last argument is the provider's name that the
    // client passes on.
    backend->Success("POST", kChain + "LTC/getUnspent",
        R"([{"address":"l1","txHash":"aa","vOut":3,"amount":"500","type":16},
            {"address":"l1","txHash":"bb","vOut":1,"amount":"0"},
            {"address":"l2","txHash":"cc","vOut":-1,"amount":"0x10","type":"x"}])",
        "utxo-node");
    std::vector<unspentOutputS> outputs;
    char provider[128] = {};
    ASSERT_EQ(
        client.UnspentTransactions(WT_liteCoin, { "l1", "l2" }, &outputs, false, provider), EC_NO_ERROR);
    ASSERT_EQ(outputs.size(), 2u); // the zero amount is left out
    EXPECT_EQ(outputs[0].txHash, "aa");
    EXPECT_EQ(outputs[0].index, 3u);
    EXPECT_EQ(outputs[0].amount, uint256_t(500u));
    // The backend's type number is translated into an address type and not copied: 16 becomes
    // AT_PKH.
    EXPECT_EQ(outputs[0].addressType, AT_PKH);
    // An index of -1 is turned into 0 instead of failing the call, and a type that is no number
    // leaves the address type at 0.
    EXPECT_EQ(outputs[1].index, 0u);
    EXPECT_EQ(outputs[1].amount, uint256_t(16u));
    EXPECT_EQ(outputs[1].addressType, 0);
    EXPECT_STREQ(provider, "utxo-node");
    auto request = OnlyRequest();
    EXPECT_EQ(request.body, R"({ "address":"l1,l2"})");

    backend->Clear();
    backend->Success("POST", kChain + "LTC/getUnspent", "[]");
    // Asking for unconfirmed outputs adds a field to the body; without it the field is absent, not
    // false. An empty list from the backend counts as success.
    ASSERT_EQ(client.UnspentTransactions(WT_liteCoin, { "l1" }, &outputs, true, nullptr), EC_NO_ERROR);
    EXPECT_EQ(OnlyRequest().body, R"({ "address":"l1", "ignoreMempoolFilter":true})");
}

TEST_F(ChainTest, UnspentOutputStopsAtAMalformedElement)
{
    // The second element has no "vOut". Unlike in the balance list, a damaged element is not
    // skipped here but ends the reading.
    backend->Success("POST", kChain + "BTC/getUnspent",
        R"([{"address":"b","txHash":"aa","vOut":0,"amount":"5"},{"address":"b","txHash":"bb","amount":"6"},
            {"address":"b","txHash":"cc","vOut":0,"amount":"7"}])");
    std::vector<unspentOutputS> outputs;
    EXPECT_EQ(client.UnspentTransactions(WT_bitCoin, { "b" }, &outputs, false, nullptr), EC_WRONG_DATA);
    // The output before the damaged element is kept and the good one after it is not read, so the
    // caller finds a partial list next to the error.
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].txHash, "aa");
    EXPECT_EQ(
        client.UnspentTransactions(WT_bitCoin, { "b" }, nullptr, false, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        client.UnspentTransactions(WT_bitCoin, { "" }, &outputs, false, nullptr), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(ChainTest, AccountChainsTakeUnspentOutputsFromTheHistory)
{
    // The line break lies between two members of the object, where JSON allows white space.
    const std::string evm = R"({"txHash":"0x1","from":"f","to":"t","gas":"21000","gasPrice":"1","nonce":"0",
        "value":"77","confirmations":"1","time":"5"})";
    // Set for the history path and not for getUnspent, because for account chains the client
    // builds the outputs from transactions.
    backend->Success("POST", kChain + "ETH/getTransactions", "[" + evm + "]");
    std::vector<unspentOutputS> outputs;
    ASSERT_EQ(client.UnspentTransactions(WT_ethereum, { "f" }, &outputs, false, nullptr), EC_NO_ERROR);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].txHash, "0x1");
    EXPECT_EQ(outputs[0].amount, uint256_t(77u));
    // The address stays empty although the transaction names a receiver; only hash and amount are
    // of use here.
    EXPECT_EQ(outputs[0].address, "");

    // One staking action with two amounts, 10 for the network and 20 for the processor. It gives
    // two outputs, both for the receiver b.
    const std::string stake
        = R"({"type":"delegatebw","confirmations":3,"txid":"e1","reqAddress":"a","timestamp":9,
        "data":{"from":"a","to":"b","transfer":0,"stakeNetwork":{"normalized":"10","type":"EOS"},
        "stakeCPU":{"normalized":"20","type":"EOS"}}})";
    backend->Success("POST", kChain + "EOS/getTransactions", "[" + stake + "]");
    // Emptied so that the count below covers the staking action alone, without the output of the
    // call before.
    outputs.clear();
    ASSERT_EQ(client.UnspentTransactions(WT_eos, { "a" }, &outputs, false, nullptr), EC_NO_ERROR);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].address, "b");
    EXPECT_EQ(outputs[0].amount, uint256_t(10u));
    EXPECT_EQ(outputs[1].amount, uint256_t(20u));

    // An error code in the history reply becomes the status of the unspent-output call too.
    backend->Envelope("POST", kChain + "EOS/getTransactions", 3011, "[]");
    EXPECT_EQ(client.UnspentTransactions(WT_eos, { "a" }, &outputs, false, nullptr), EC_RECORD_NOT_FOUND);
}

// ---- Raw transactions ----

TEST_F(ChainTest, RawTransactionsAsOneList)
{
    // The second transaction's "zz" is no hexadecimal text. It is not an error; the entry keeps
    // its hash and gets an empty body.
    backend->Success("POST", kChain + "BTC/getRawTransaction",
        R"([{"txHash":"aabb","hexStr":"010203"},{"txHash":"cc","hexStr":"zz"}])");
    uint8_t out[64];
    uint32_t length = sizeof out;
    ASSERT_EQ(client.RawTransactions(WT_bitCoin, { "aabb", "cc" }, out, &length), EC_NO_ERROR);
    // The list starts with the number of entries, 2. Each entry has its length, its number of
    // fields and then the fields, each after its own length. The first entry counts 8 bytes: 1 for
    // the field count, 3 for the hash and 4 for the body. The second counts 4, as its empty body
    // is just the length 00. Together that makes 15 bytes.
    EXPECT_EQ(tamber::HexEncode(std::vector<uint8_t>(out, out + length), true),
        "02"
        "08"
        "02"
        "02aabb"
        "03010203"
        "04"
        "02"
        "01cc"
        "00");
    EXPECT_EQ(OnlyRequest().body, R"({ "txHash":"aabb,cc"})");

    // The length goes in as the room and comes back as the size needed, so a caller can try again
    // with 15 bytes after the refusal.
    uint32_t small = 4;
    EXPECT_EQ(client.RawTransactions(WT_bitCoin, { "aabb", "cc" }, out, &small), EC_WRONG_LENGTH);
    EXPECT_EQ(small, length);

    // A missing "hexStr" is a wrong reply, in contrast to one that is present but unreadable.
    backend->Success(
        "POST", kChain + "BTC/getRawTransaction", R"([{"txHash":"aabb","hexStr":"01"},{"txHash":"cc"}])");
    // The variable still holds the size of the earlier result, so the full room is put back before
    // the next call.
    length = sizeof out;
    EXPECT_EQ(client.RawTransactions(WT_bitCoin, { "aabb", "cc" }, out, &length), EC_WRONG_DATA);
    EXPECT_EQ(client.RawTransactions(WT_bitCoin, { "" }, out, &length), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(client.RawTransactions(WT_bitCoin, { "aa" }, nullptr, &length), EC_WRONG_PARAMETER_VALUE);
}

// ---- Broadcast ----

TEST_F(ChainTest, TestOnlyIsRefusedWithoutARequest)
{
    // Ten bytes hold six letters of the service's name, three bytes for the ellipsis and the NUL.
    uint8_t buffer[10];
    std::memset(buffer, 0xEE, sizeof buffer);
    EXPECT_EQ(client.SendTransaction(WT_bitCoin, buffer, sizeof buffer, true), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), "Halver…");
    EXPECT_TRUE(backend->Requests().empty());
}

TEST_F(ChainTest, SendsHexWithTheVersionOrTheEosText)
{
    // The reply's data is a bare JSON string, which is the id itself.
    backend->Success("POST", kChain + "BTC/sendTransaction", R"("0123456789abcdef")");
    uint8_t buffer[8] = { 0xAB, 0x01, 0xFF };
    // The array has eight bytes, but the call is told of three. That is both the length of the
    // transaction and the room for the answer: two characters and the NUL.
    ASSERT_EQ(client.SendTransaction(WT_bitCoin, buffer, 3, false), EC_NO_ERROR);
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "01"); // cut to the room, too small for "…"
    auto request = OnlyRequest();
    EXPECT_EQ(request.body, R"({"hexStr":"AB01FF", "version":30303})");

    backend->Clear();
    backend->Success("POST", kChain + "EOS/sendTransaction", "{}");
    // For this coin the buffer already holds JSON text, which is sent as the body without being
    // turned into hex.
    std::string eos = R"({"signatures":["SIG"],"packed_trx":"00"})";
    std::vector<uint8_t> data(eos.begin(), eos.end());
    // The NUL lies after the length passed on and is not sent; the body compared below ends with
    // the closing brace.
    data.push_back(0);
    ASSERT_EQ(client.SendTransaction(WT_eos, data.data(), uint32_t(eos.size()), false), EC_NO_ERROR);
    EXPECT_EQ(data[0], 0); // no id text: empty
    EXPECT_EQ(OnlyRequest().body, eos);

    EXPECT_EQ(client.SendTransaction(WT_bitCoin, buffer, 0, false), EC_BAD_CURRENCY);
    // The backend's code 3005 is translated into a status of its own. The data is null, which
    // leaves no reason to hand back.
    backend->Envelope("POST", kChain + "BTC/sendTransaction", 3005, "null");
    EXPECT_EQ(client.SendTransaction(WT_bitCoin, buffer, 3, false), EC_CONDITIONS_NOT_SATISFIED);
}

// A refused broadcast leaves the node's reason in the buffer (cut to the room, ending in "…"); a
// refusal without one leaves the signed bytes as they were.
TEST_F(ChainTest, RefusedBroadcastKeepsTheReason)
{
    // The code and data of one refusal, the status expected for them, and what the buffer must
    // contain afterwards.
    struct Case {
        const char* name;
        int64_t code;
        const char* body;
        uint16_t status;
        std::string left;
    };
    const std::string bytes = "\xAB\x01\xFF\x02\x03\x04";
    // With six bytes of room a reason is cut to two letters, three bytes for the ellipsis and the
    // NUL, so "nonce too low" becomes "no…". Code 1 has no status of its own and ends as
    // EC_WRONG_CHECKSUM, while 3007 has one; the reason is handed back in both cases.
    for (const Case& c : { Case{ "reason", 1, R"("nonce too low")", EC_WRONG_CHECKSUM, "no…" },
             Case{ "known code", 3007, R"("insufficient funds")", EC_CANDIDATE_AMOUNT_TOO_LOW, "in…" },
             Case{ "no reason", 1, "null", EC_WRONG_CHECKSUM, bytes },
             Case{ "empty reason", 1, R"("")", EC_WRONG_CHECKSUM, bytes } }) {
        SCOPED_TRACE(c.name);
        backend->Clear();
        backend->Envelope("POST", kChain + "ETH/sendTransaction", c.code, c.body);
        // The seventh byte is not part of the call. It ends the six bytes with a NUL, so that they
        // can be compared as text when they are left unchanged.
        uint8_t buffer[7] = { 0xAB, 0x01, 0xFF, 0x02, 0x03, 0x04, 0 };
        EXPECT_EQ(client.SendTransaction(WT_ethereum, buffer, 6, false), c.status);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), c.left);
    }
}

// ---- Nonce and account checks ----

TEST_F(ChainTest, NonceOfTheLastElement)
{
    // The later element wins, so the count is 9 and not 4. Its sender is null, which is accepted
    // as long as the field exists.
    backend->Success(
        "POST", kChain + "ETH/getNonce", R"([{"from":"a","nonce":"4"},{"from":null,"nonce":"9"}])");
    uint64_t count = 0;
    ASSERT_EQ(client.OutboundTransactionsCount(WT_ethereum, "a", &count), EC_NO_ERROR);
    EXPECT_EQ(count, 9u);
    EXPECT_EQ(OnlyRequest().body, R"({ "address":"a"})");

    struct Case {
        std::string body;
        uint16_t expected;
    };
    // An empty list or an object has no element to read and is a wrong checksum. An element
    // without "from", or with a nonce that is no text, is wrong data.
    for (const Case& c : std::vector<Case>{ { "[]", EC_WRONG_CHECKSUM }, { "{}", EC_WRONG_CHECKSUM },
             { R"([{"nonce":"1"}])", EC_WRONG_DATA }, { R"([{"from":"a","nonce":1}])", EC_WRONG_DATA } }) {
        backend->Success("POST", kChain + "ETH/getNonce", c.body);
        EXPECT_EQ(client.OutboundTransactionsCount(WT_ethereum, "a", &count), c.expected) << c.body;
    }
    EXPECT_EQ(client.OutboundTransactionsCount(WT_ethereum, "", &count), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(ChainTest, AccountExists)
{
    // The code is kept as text because it is put into the reply as written, so that "null" stands
    // for no error.
    struct Case {
        std::string code, body;
        uint16_t expected;
        bool exists;
    };
    for (const Case& c : std::vector<Case>{ { "null", R"({"exists":true})", EC_NO_ERROR, true },
             { "null", R"({"exists":false})", EC_NO_ERROR, false },
             { "null", R"({"exists":"true"})", EC_WRONG_CHECKSUM, false },
             { "3011", "[]", EC_WRONG_CHECKSUM, false }, // the shape is looked at first
             { "3011", "{}", EC_RECORD_NOT_FOUND, false } }) {
        backend->Envelope("POST", kChain + "XLM/accountExists", c.code, c.body);
        // Starts as the opposite of the expected answer, so a call that succeeds without writing
        // the result is caught.
        bool exists = !c.exists;
        EXPECT_EQ(client.AddressExists(WT_stellar, "G1", &exists), c.expected) << c.body;
        // After a failure the flag is not examined; its value means nothing to the caller then.
        if (c.expected == EC_NO_ERROR) {
            EXPECT_EQ(exists, c.exists);
        }
    }
}

TEST_F(ChainTest, EosAccountsAreVerifiedByName)
{
    // The reply is in another order than the question, has an account nobody asked for and lacks
    // "cid". The results must therefore be assigned by name and not by position.
    backend->Success("POST", kChain + "EOS/verifyAccounts",
        R"([{"accountName":"bob","status":"Invalid"},{"accountName":"zed","status":"Valid"},
            {"accountName":"amy","status":"Valid"}])");
    // The 7 marks an entry that was not written. It remains for "cid", so a caller should set the
    // array beforehand to tell such accounts apart.
    uint32_t results[3] = { 7, 7, 7 };
    ASSERT_EQ(client.VerifyAddress(WT_eos, { "amy:OWN", "bob:O:A", "cid:O:A" }, results, 3), EC_NO_ERROR);
    EXPECT_EQ(
        std::vector<uint32_t>(results, results + 3), std::vector<uint32_t>({ AV_OK, AV_Mismatched, 7 }));
    // Each address is split at its colons into name, owner key and active key. A part that is
    // missing, as in "amy:OWN", is sent as an empty text.
    EXPECT_EQ(OnlyRequest().body,
        R"({"accounts":[{"accountName":"amy", "ownerPubKey":"OWN", "activePubKey":""},)"
        R"({"accountName":"bob", "ownerPubKey":"O", "activePubKey":"A"},)"
        R"({"accountName":"cid", "ownerPubKey":"O", "activePubKey":"A"}]})");

    // The first element has a status that is not known, the second no name. The missing name fails
    // the call, but the error mark for "amy" has already been written by then.
    backend->Success("POST", kChain + "EOS/verifyAccounts",
        R"([{"accountName":"amy","status":"Gone"},{"status":"Valid"}])");
    EXPECT_EQ(client.VerifyAddress(WT_eos, { "amy" }, results, 1), EC_WRONG_DATA);
    EXPECT_EQ(results[0], uint32_t(AV_errAddressVerified));
    backend->Success("POST", kChain + "EOS/verifyAccounts", "null");
    EXPECT_EQ(client.VerifyAddress(WT_eos, { "amy" }, results, 1), EC_WRONG_CHECKSUM);
    EXPECT_EQ(client.VerifyAddress(WT_eos, { "" }, results, 1), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(ChainTest, FeeForMessageIsOnlyForwarded)
{
    uint64_t fee = 0;
    // The chain client has no such operation of its own for this coin: it answers with a refusal,
    // and the log shows that the backend was not asked.
    EXPECT_EQ(client.FeeForMessage(WT_ethereum, { 1, 2 }, &fee), EC_BAD_CURRENCY);
    EXPECT_TRUE(backend->Requests().empty());
}

} // namespace
