// The transactions the XRP Ledger and Solana clients broadcast reach the node byte for byte, in
// the encoding each node expects: checked with ripple-binary-codec and @solana/web3.js.
#include "web/WebServiceRipple.h"
#include "web/WebServiceSolScan.h"

#include "web/NodeRpcFixture.h"

#include "support/Oracle.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tamber::WebServiceSettingsMap;

// Transactions made, sent and checked for each client.
constexpr int kCases = 24;

// Each test gets its own server and engine start, since node is a plain member; destroying it
// shuts the engine down.
class NodeSubmit : public ::testing::Test {
protected:
    void SetUp() override
    {
        try {
            node = std::make_unique<ktest::NodeRpcServer>();
        } catch (const std::exception& e) {
            // Also reached when the engine does not start, as the NodeRpcServer constructor throws
            // then.
            FAIL() << e.what();
        }
    }

    std::string LastBody()
    {
        std::vector<std::string> bodies = node->Bodies();
        // Bodies come in order of arrival, so the last is the newest; with no request received the
        // result is empty.
        return bodies.empty() ? std::string() : bodies.back();
    }

    // Hex keeps a JSON body, which may hold spaces, as one word of the oracle's space-separated
    // command.
    static std::string Hex(const std::string& text)
    {
        return ktest::ToHex(std::vector<unsigned char>(text.begin(), text.end()));
    }

    // Broadcasts every transaction the oracle makes with the client and has the oracle check what
    // the node received.
    void Check(tamber::WebService& client, walletTypeE type, const std::string& kind)
    {
        // The oracle takes one command per entry, here "xrp-make 1" or "sol-make 1" repeated 24
        // times, and must give one answer for each.
        std::vector<std::string> make(kCases, kind + "-make 1");
        const std::vector<std::string> made = ktest::RunOracle("rpc_submit.js", make);
        ASSERT_EQ(made.size(), make.size());
        std::vector<std::string> checks;
        for (const std::string& hex : made) {
            std::vector<unsigned char> bytes = ktest::FromHex(hex);
            ASSERT_FALSE(bytes.empty()) << hex;
            std::vector<uint8_t> buffer(bytes.begin(), bytes.end());
            ASSERT_EQ(
                client.SendTransaction(type, buffer.data(), uint32_t(buffer.size()), false), EC_NO_ERROR);
            // Read right after the send, so the newest body belongs to this transaction. The
            // expected side is the oracle's own hex, not the buffer handed to the client.
            checks.push_back(kind + "-check " + Hex(LastBody()) + " " + hex);
        }
        const std::vector<std::string> verdicts = ktest::RunOracle("rpc_submit.js", checks);
        ASSERT_EQ(verdicts.size(), checks.size());
        // Checks were added in the order of made, so index i names the transaction behind a failed
        // verdict.
        for (std::size_t i = 0; i < verdicts.size(); ++i)
            EXPECT_EQ(verdicts[i], "ok") << made[i];
    }

    std::unique_ptr<ktest::NodeRpcServer> node;
};

TEST_F(NodeSubmit, XrpLedgerBlobs)
{
    // One recorded success reply answers every request whose body contains the quoted word, so the
    // client sees each broadcast accepted.
    node->ReplyFile("\"submit\"", "ripple", "submit_success.json");
    WebServiceSettingsMap settings{ { WT_ripple, { node->Url(), "", "", "" } } };
    tamber::WebServiceRipple client(nullptr, nullptr, nullptr, nullptr, {}, settings);
    Check(client, WT_ripple, "xrp");
}

TEST_F(NodeSubmit, SolanaTransactions)
{
    node->ReplyFile("sendTransaction", "solana", "send_success.json");
    // The client finds its node by wallet type, so this key must match the type passed to Check.
    WebServiceSettingsMap settings{ { WT_solana, { node->Url(), "", "", "" } } };
    tamber::WebServiceSolScan client(nullptr, nullptr, nullptr, nullptr, {}, settings);
    Check(client, WT_solana, "sol");
}

} // namespace
