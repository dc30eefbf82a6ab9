// The HTTPS fixture server answering a Bitcoin-family broadcast as the maker's backend does, with the
// id of the transaction it was given ("txidOf"): a legacy transaction's double SHA-256, a
// segregated-witness one's without its witness (BIP 143's example), nothing for a text that is no
// transaction; and its status of each transaction asked ("eachAsked").

#include "web/HttpAsioClient.h"
#include "web/HttpAsioClientMulti.h"

#include "fixtures/HttpsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace {

// One broadcast: the hex text sent and the id the reply must carry. An empty id means that the
// text is no transaction, and the reply then holds an empty string, not null.
struct Case {
    const char* name;
    const char* hex;
    const char* id;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct would be shown as raw bytes, here mere pointer values.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Keeps one HTTPS server and the engine singleton running for a whole suite. The plain tests and
// the parameterized ones are separate suites, so set-up and tear-down run for both, and the
// singleton has to come up again with Init after a Shutdown.
class FixtureBackend : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new ktest::HttpsFixture();
        server->TrustTestCa();
        ASSERT_TRUE(tamber::HttpAsioClientMulti::Instance()->Init());
        server->Route(R"("method":"POST","path":"/BTC/sendTransaction","reply":{"status":200,)"
                      R"("body":"{\"errorCode\":null,\"responseBody\":\"$txid\"}","txidOf":"hexStr"})");
        // The single element of the body is a pattern, repeated for the hashes listed in the
        // request's "txHash" with "id" filled in; two hashes give two elements.
        server->Route(
            R"("method":"POST","path":"/BTC/getTransactionStatus","reply":{"status":200,)"
            R"("body":"{\"errorCode\":null,\"responseBody\":[{\"id\":\"\",\"txStatus\":\"inMempool\"}]}",)"
            R"("eachAsked":{"request":"txHash","reply":"id"}})");
    }
    static void TearDownTestSuite()
    {
        // The engine stops first, while the server it talks to still exists.
        tamber::HttpAsioClientMulti::Instance()->Shutdown();
        delete server;
        server = nullptr;
    }
    // Returns the reply's body as text. The status check is not fatal, since a fatal GoogleTest
    // assertion needs a void function; the caller's comparison still runs and shows the body that
    // came.
    static std::string Answer(const std::string& path, const std::string& body)
    {
        const auto reply
            = tamber::HttpAsioClient::OpenUrlSync(server->Url("good", path), body, "application/json", 30);
        EXPECT_EQ(reply.status, 200);
        return std::string(reply.body.begin(), reply.body.end());
    }
    static ktest::HttpsFixture* server;
};

ktest::HttpsFixture* FixtureBackend::server = nullptr;

// Adds the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base.
class FixtureBroadcastReply : public FixtureBackend, public ::testing::WithParamInterface<Case> { };

// The status of each transaction asked ("eachAsked"), in the order asked, none when none was.
TEST_F(FixtureBackend, AnswersTheStatusOfEachTransactionAsked)
{
    // The space after the comma is dropped and the case of "CD34" is kept. An empty "txHash" and a
    // missing one both give an empty array.
    const std::pair<const char*, const char*> cases[] = {
        { R"({"txHash":"ab12"})", R"([{"id":"ab12","txStatus":"inMempool"}])" },
        { R"({"txHash":"ab12, CD34"})",
            R"([{"id":"ab12","txStatus":"inMempool"},{"id":"CD34","txStatus":"inMempool"}])" },
        { R"({"txHash":""})", "[]" },
        { R"({"other":"ab12"})", "[]" },
    };
    for (const auto& [request, statuses] : cases)
        EXPECT_EQ(Answer("/BTC/getTransactionStatus", request),
            std::string(R"({"errorCode":null,"responseBody":)") + statuses + "}")
            << request;
}

TEST_P(FixtureBroadcastReply, AnswersWithTheTransactionsId)
{
    const Case& c = GetParam();
    EXPECT_EQ(Answer("/BTC/sendTransaction", std::string(R"({"hexStr":")") + c.hex + R"(","version":30303})"),
        std::string(R"({"errorCode":null,"responseBody":")") + c.id + "\"}");
}

// The cut case shares the first 14 digits of the witness one and then soon ends, so a plausible
// start alone must not yield an id.
INSTANTIATE_TEST_SUITE_P(Transactions, FixtureBroadcastReply,
    ::testing::Values(Case{ "legacy",
                          "02000000015300BCB5737FF25C5E57D7F90D80CFA9A8866F9F54326A14C570F1149852366200000000"
                          "00FFFFFFFF01D012"
                          "1300000000001976A91401E50C3C1B77A1535CB1A4AA22FEF8681486C79D88AC00000000",
                          "762afc6ca98eb6b3e588286841f2dd2d301f2bf5e14fafb297587d987cd53d6d" },
        Case{ "witness",
            "01000000000102fff7f7881a8099afa6940d42d1e7f6362bec38171ea3edf433541db4e4ad969f000000004948304502"
            "21"
            "008b9d1dc26ba6a9cb62127b02742fa9d754cd3bebf337f7a55d114c8e5cdd30be022040529b194ba3f9281a99f2b1c0"
            "a1"
            "9c0489bc22ede944ccf4ecbab4cc618ef3ed01eeffffffef51e1b804cc89d182d279655c3aa89e815b1b309fe287d9b2"
            "b5"
            "5d57b90ec68a0100000000ffffffff02202cb206000000001976a9148280b37df378db99f66f85c95a783a76ac7a6d59"
            "88"
            "ac9093510d000000001976a9143bde42dbee7e4dbe6a21b2d50ce2f0167faa815988ac000247304402203609e17b84f6"
            "a7"
            "d30c80bfa610b5b4542f32a8a0d5447a12fb1366d7f01cc44a0220573a954c4518331561406f90300e8f3358f51928d4"
            "3c"
            "212a8caed02de67eebee0121025476c2e83188368da1ff3e292e7acafcdb3566bb0ad253f62fc70f07aeee6357110000"
            "00",
            "e8151a2af31c368a35053ddd4bdb285a8595c769a3ad83e0fa02314a602d4609" },
        Case{ "no transaction", "0200", "" }, Case{ "a cut one", "0100000000010200", "" }),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest allows letters, digits and underscores in these names, so "a cut one" becomes
        // "a_cut_one".
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

} // namespace
