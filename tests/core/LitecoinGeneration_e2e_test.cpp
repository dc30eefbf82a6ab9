// A Litecoin transaction prepared by the core from outputs mined on a real Litecoin node
// (litecoind in regtest mode, started for the test in a temporary folder), signed by the emulated
// device with the wallet's key, judged by the node's own consensus rules (testmempoolaccept) and
// then mined. The previous transactions come from the node, through the backend fixture.
#include "BitcoinSpendFixture.h"
#include "CoreFixture.h"

#include "core/BitcoinInputSelection.h"
#include "fixtures/BackendFixture.h"

#include "core/LibraryInstance.h"
#include "core/Wallet.h"
#include "currency/CurrencyLiteCoin.h"
#include "currency/LitecoinRegtestNode.h"
#include "emulator/SigningCommands.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletTypes.h>

#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

// Stored with the wallet as a digest and handed to the device as plain bytes; signing relies on
// both being the same password.
const std::vector<uint8_t> kLitecoinPassword = { 'l', 't', 'c' };

// The suite shares one node and one backend, and each test plugs its own device. MineTo creates
// the outputs, ServePrevious lets the backend hand out their transactions, the core prepares, the
// device signs and the node gives the verdict.
class LitecoinGeneration : public ktest::CoreTest {
protected:
    static void SetUpTestSuite()
    {
        // Returning here leaves backend null and the node stopped. SetUp repeats the check and
        // fails with a message that says what to install.
        if (!ktest::LitecoinRegtestNode::Installed())
            return;
        backend = new ktest::BackendFixture();
        // The node keeps no wallet, so the keys exist only in the test and on the device. The
        // transaction index is needed because getrawtransaction otherwise does not find mined
        // transactions by their id alone.
        started_ = node_.Start("-disablewallet -txindex");
        ASSERT_TRUE(started_) << "litecoind did not start or answer";
    }

    static void TearDownTestSuite()
    {
        delete backend;
        backend = nullptr;
        node_.Stop();
    }

    void SetUp() override
    {
        if (!ktest::LitecoinRegtestNode::Installed())
            FAIL() << "litecoind and litecoin-cli (Debian package litecoind, which scripts/setup installs) are not installed";
        ASSERT_TRUE(started_);
        // Drops what an earlier test left in the shared backend.
        backend->Clear();
        CoreTest::SetUp();
        auto& device = Plug("hid:ltc");
        commands = &device.commands;
        signing = std::make_unique<emu::SigningCommands>(*device.emulator, device.commands.SharedStore());
        signing->SetHook(ktest::BitcoinSigner());
        device.emulator->AutoResolveAfterPolls(1);
        // The key is the same name the test later adds its wallet under.
        commands->State()->addressTypes["LiteCoi1"] = { "PubKeyHa", "ScriptHa", "WPubKeyH" };
        ASSERT_EQ(Init(), 0);
        id = DeviceIds().at(0);
    }

    // The regtest text of a key-hash (2) or script-hash (3) address: the node writes and reads
    // the test network's version bytes.
    static std::string Regtest(const ctest::Bytes& hash, uint8_t type = 2)
    {
        // The flag selects the test network's version bytes. The hash is the same on both
        // networks, so outputs mined to this text can be spent with the key of the mainnet
        // address.
        tamber::CurrencyLiteCoin regtest(true);
        return regtest.EncodeAddress(hash.data(), hash.size(), type, true);
    }

    rapidjson::Document Json(const std::string& command)
    {
        rapidjson::Document d;
        const std::string reply = node_.Cli("" + command);
        d.Parse(reply.c_str());
        // This does not stop the test, so callers check the shape of the document before they
        // index into it.
        EXPECT_FALSE(d.HasParseError()) << command << " -> " << reply;
        return d;
    }

    struct Mined {
        std::string txid;
        uint32_t vout;
        uint64_t amount;
        uint8_t form;
    };
    // Mines a block to each address (a key hash or script hash and its form), then enough blocks
    // for their coinbase outputs to mature.
    std::vector<Mined> MineTo(const std::vector<std::pair<ctest::Bytes, uint8_t>>& payees)
    {
        // Collects one addr() descriptor per payee for the scan below. The test passes the same
        // key hash twice and still expects one entry for each mined output.
        std::string descriptors;
        for (const auto& [hash, form] : payees) {
            node_.Cli("generatetoaddress 1 " + Regtest(hash, form));
            descriptors
                += std::string(descriptors.empty() ? "" : ",") + "\"addr(" + Regtest(hash, form) + ")\"";
        }
        // A coinbase output can be spent only after 100 further blocks. These go to a random hash,
        // so their own outputs do not turn up in the scan.
        node_.Cli("generatetoaddress 101 " + Regtest(ctest::RandomHash(20)));
        auto scan = Json("scantxoutset start '[" + descriptors + "]'");
        std::vector<Mined> mined;
        // A failed scan gives an empty list, which the caller notices by its count.
        if (!scan.IsObject() || !scan.HasMember("unspents"))
            return mined;
        for (const auto& u : scan["unspents"].GetArray()) {
            const std::string script = u["scriptPubKey"].GetString();
            // The node reports coins as a decimal number. Adding 0.5 before the cast rounds to the
            // nearest unit; without it a product just below a whole number would lose one. A
            // script starting with a914 pays to a script hash, form 3; everything else here is a
            // key hash, form 2.
            mined.push_back(
                { u["txid"].GetString(), u["vout"].GetUint(), uint64_t(u["amount"].GetDouble() * 1e8 + 0.5),
                    uint8_t(script.rfind("a914", 0) == 0 ? 3 : 2) });
        }
        return mined;
    }

    // The backend answers the previous-transaction request with the node's transactions.
    void ServePrevious(const std::vector<unspentOutputS>& chosen)
    {
        std::string body = "[";
        for (size_t i = 0; i < chosen.size(); ++i)
            body += std::string(i ? "," : "") + "{\"txHash\":\"" + chosen[i].txHash + "\",\"hexStr\":\""
                + node_.Cli("getrawtransaction " + chosen[i].txHash) + "\"}";
        // Only the transactions of the current case remain available, so a request for other
        // inputs finds no answer left over from the case before.
        backend->Clear();
        backend->Success("POST", "/api-live/blockChain/LTC/getRawTransaction", body + "]");
    }

    static inline ktest::BackendFixture* backend = nullptr;
    static inline ktest::LitecoinRegtestNode node_;
    static inline bool started_ = false;
    emu::DeviceCommands* commands = nullptr;
    std::unique_ptr<emu::SigningCommands> signing;
    uint8_t id = 0;
};

TEST_F(LitecoinGeneration, NodeAcceptsAndMinesTheSignedTransaction)
{
    const emu::SecretKey secret = ktest::RandomSecret();
    emu::StoredWallet added;
    ASSERT_EQ(
        commands->Store().Add("LiteCoi1", secret, emu::PasswordDigest(kLitecoinPassword), {}, {}, &added),
        emu::WalletStore::AddResult::added);
    tamber::CurrencyLiteCoin ltc;
    const ktest::SpendKey key = ktest::MakeSpendKey(ltc, secret);
    // The address the device shows has to decode to the key hash derived here, or the outputs
    // mined below would not belong to its wallet.
    ASSERT_EQ(ltc.AddressPayload(added.address, 2), key.keyHash);

    // A form 3 output pays to the hash of another script, here the same key's form 4 script. All
    // three outputs can therefore be spent with one secret.
    const ctest::Bytes wrapped = ktest::Hash160(ktest::ScriptForForm(key, 4));
    const auto mined = MineTo({ { key.keyHash, 2 }, { wrapped, 3 }, { key.keyHash, 2 } });
    ASSERT_EQ(mined.size(), 3u);
    std::vector<unspentInputS> inputs;
    for (const Mined& m : mined) {
        unspentInputS in{};
        std::snprintf(in.txid, sizeof in.txid, "%s", m.txid.c_str());
        in.vout = int32_t(m.vout);
        in.amount = m.amount;
        in.addressType = m.form;
        inputs.push_back(in);
    }
    // One output's amount stands for all three, as the payments below are worked out from it.
    const uint64_t coinbase = mined[0].amount;

    // With a coinbase of 50 coins, the first case needs 5,100,050,000 units and takes two outputs
    // worth 10,000,000,000, leaving 4,899,950,000 as change. The second leaves exactly the dust
    // limit of one output, so no change is made and the fee becomes 50,000 plus that limit.
    struct Case {
        const char* name;
        uint64_t pay, fee;
        size_t outputs; // with the change output, if any
    };
    // Paying more than one coinbase output needs a second input; a change of exactly Litecoin's
    // dust limit goes to the fee.
    const Case cases[] = {
        { "two inputs and a change", coinbase + 100000000, 50000, 2 },
        { "change at the dust limit", coinbase - 50000 - ltc.DustLimit(), 50000, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ctest::Bytes destination = ctest::RandomHash(20);
        transactionOutputRequestS request{};
        std::snprintf(request.destination, sizeof request.destination, "%s",
            ltc.EncodeAddress(destination.data(), 20, 4, true).c_str());
        request.amount[0] = c.pay;
        generateTransactionParameters parameters;
        std::memset(&parameters, 0, sizeof parameters);
        // The record only points at request and inputs; both must stay alive and unchanged while
        // the core prepares the transaction.
        parameters.bitcoin.outputs = &request;
        parameters.bitcoin.outputCount = 1;
        parameters.bitcoin.fee = c.fee;
        parameters.bitcoin.inputs = inputs.data();
        parameters.bitcoin.inputCount = inputs.size();
        parameters.bitcoin.fetchPreviousTransactions = 1;

        // The inputs the core will choose: the given outputs in key order, as many as needed.
        std::vector<unspentOutputS> candidates;
        // Built anew for each case, because inputs shrinks after a transaction is mined.
        for (const auto& in : inputs) {
            unspentOutputS o;
            o.txHash = in.txid;
            o.index = uint32_t(in.vout);
            o.amount = in.amount;
            candidates.push_back(o);
        }
        tamber::BitcoinSelection expected;
        // The selection is computed beforehand with payment and fee as its target, since the
        // backend must know which previous transactions to offer before the core asks.
        ASSERT_EQ(tamber::SelectBitcoinInputs(candidates, uint256_t(c.pay + c.fee), &expected), EC_NO_ERROR);
        ServePrevious(expected.chosen);

        tamber::Wallet* core = tamber::LibraryCore();
        std::vector<uint8_t> tx;
        ASSERT_EQ(core->PrepareBitcoinFamily(id, WT_liteCoin, &tx, added.address.c_str(), &parameters,
                      core->FindCurrency(WT_liteCoin)),
            EC_NO_ERROR);
        // Read after the preparation, which writes the final fee back into the record.
        const uint64_t fee = parameters.bitcoin.fee;
        EXPECT_EQ(fee, c.outputs == 1 ? c.fee + ltc.DustLimit() : c.fee);
        // tx goes in as the prepared form and comes back signed; the steps below treat it as a raw
        // transaction.
        ASSERT_EQ(core->Device(id)->GenerateTransaction(WT_liteCoin, added.address.c_str(),
                      kLitecoinPassword.data(), uint16_t(kLitecoinPassword.size()), &tx, uint256_t(100000000),
                      nullptr, nullptr),
            EC_NO_ERROR);
        const std::string hex = ctest::Hex(tx);

        auto verdict = Json("testmempoolaccept '[\"" + hex + "\"]'");
        // Checked before the indexing below, which needs an array with one verdict.
        ASSERT_TRUE(verdict.IsArray() && verdict.Size() == 1);
        ASSERT_TRUE(verdict[0]["allowed"].GetBool())
            << (verdict[0].HasMember("reject-reason") ? verdict[0]["reject-reason"].GetString() : "");
        auto decoded = Json("decoderawtransaction " + hex);
        ASSERT_EQ(decoded["vout"].Size(), c.outputs);
        EXPECT_EQ(uint64_t(decoded["vout"][0]["value"].GetDouble() * 1e8 + 0.5), c.pay);
        uint64_t spent = 0, paid = 0;
        // Decoded inputs name only the output they spend, not its value, so the amounts are looked
        // up among the mined outputs by transaction id and index.
        for (const auto& in : decoded["vin"].GetArray())
            for (const Mined& m : mined)
                if (m.txid == in["txid"].GetString() && m.vout == in["vout"].GetUint())
                    spent += m.amount;
        for (const auto& out : decoded["vout"].GetArray())
            paid += uint64_t(out["value"].GetDouble() * 1e8 + 0.5);
        EXPECT_EQ(spent - paid, fee) << "the fee written back is the fee paid";

        const std::string txid = node_.Cli("sendrawtransaction " + hex);
        // The node's id for the broadcast transaction must be the one it decoded before; the
        // search in the block relies on it.
        ASSERT_EQ(txid, decoded["txid"].GetString());
        // One block is enough, as the transaction is already in the node's pool. That block
        // becomes the tip read next.
        node_.Cli("generatetoaddress 1 " + Regtest(ctest::RandomHash(20)));
        auto tip = Json("getblock " + node_.Cli("getbestblockhash"));
        bool included = false;
        for (const auto& t : tip["tx"].GetArray())
            included = included || txid == t.GetString();
        EXPECT_TRUE(included) << "the transaction is in the next block";

        // The outputs spent by this transaction are gone; the next case spends what is left.
        inputs.erase(std::remove_if(inputs.begin(), inputs.end(),
                         [&](const unspentInputS& in) {
                             // Both id and index are compared, since one transaction can have
                             // several outputs. The first case uses two of the three, which leaves
                             // one for the second.
                             for (const auto& v : decoded["vin"].GetArray())
                                 if (std::string(in.txid) == v["txid"].GetString()
                                     && uint32_t(in.vout) == v["vout"].GetUint())
                                     return true;
                             return false;
                         }),
            inputs.end());
    }
}

} // namespace
