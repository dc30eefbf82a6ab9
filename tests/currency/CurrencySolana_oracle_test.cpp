// The Solana rules against @solana/web3.js and @solana/spl-token: the curve test of addresses,
// associated token accounts, messages as the reference reads them and the transfers it builds.
#include "currency/SolanaTesting.h"

#include <tamberlib/AddressTypes.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace solana_oracle_test {

namespace {

using namespace soltest;
using tamber::CurrencySolana;
using tamber::solanaMessageS;

// The separator goes in front of each part but the first, so an empty list gives an empty string
// and a single part stands bare.
std::string Join(const std::vector<std::string>& parts, const char* separator)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? separator : "") + parts[i];
    return out;
}

// Gives the first match, or keys.size() when the key is absent, which no valid index can equal.
size_t IndexOf(const std::vector<Bytes>& keys, const Bytes& key)
{
    return static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

// Our reading of a message in the form of the reference script's describe().
std::string Describe(const Bytes& bytes, const solanaMessageS& m)
{
    std::vector<std::string> keys;
    for (const auto& k : m.staticKeys)
        keys.push_back(ktest::ToHex(k));
    std::vector<std::string> instructions;
    for (const auto& ix : m.instructions) {
        std::vector<std::string> accounts;
        std::string program;
        // A negative version means a legacy message, whose instructions hold whole keys that are
        // turned back into indices here. In version 0 the first entry holds the raw account
        // indices and the last one the program's index. In both the program comes last, so
        // accounts 3 and 7, program 5 and data ab read "5/3.7/ab".
        if (m.version < 0) {
            program = std::to_string(IndexOf(m.staticKeys, ix.accounts.back().key));
            for (size_t i = 0; i + 1 < ix.accounts.size(); ++i)
                accounts.push_back(std::to_string(IndexOf(m.staticKeys, ix.accounts[i].key)));
        } else {
            program = std::to_string(ix.accounts.back().key.at(0));
            for (uint8_t index : ix.accounts.front().key)
                accounts.push_back(std::to_string(index));
        }
        instructions.push_back(program + "/" + Join(accounts, ".") + "/" + ktest::ToHex(ix.data));
    }
    // Compared as one string with the script's answer, so labels, spaces and order are part of the
    // contract between the two.
    return "ser=" + ktest::ToHex(bytes) + " v=" + std::to_string(m.version)
        + " h=" + std::to_string(m.numRequiredSignatures) + "," + std::to_string(m.numReadonlySigned) + ","
        + std::to_string(m.numReadonlyUnsigned) + " k=" + Join(keys, ",")
        + " b=" + ktest::ToHex(m.recentBlockhash) + " i=" + Join(instructions, ";")
        + " l=" + ktest::ToHex(m.lookupTables);
}

// The length is random from 0 to max inclusive, so empty lists and empty data turn up too.
Bytes SmallBytes(size_t max)
{
    Bytes out(ktest::Rng()() % (max + 1));
    for (auto& b : out)
        b = static_cast<uint8_t>(ktest::Rng()());
    return out;
}

// A random message of unknown programs, legacy or version 0, with its keys given.
solanaMessageS RandomMessage(bool v0)
{
    auto& rng = ktest::Rng();
    std::vector<Bytes> keys(1 + rng() % 20);
    for (auto& k : keys)
        k = ktest::RandomBytes(32);
    // At least one key signs, and fewer signers are read-only than there are signers, which leaves
    // a writable one to pay the fee. With 5 keys and 2 signers, 0 or 1 signers and 0 to 3 of the
    // other keys are read-only.
    const uint8_t required = static_cast<uint8_t>(1 + rng() % keys.size());
    solanaMessageS m = GivenMessage(keys, required, static_cast<uint8_t>(rng() % required),
        static_cast<uint8_t>(rng() % (keys.size() - required + 1)));
    m.recentBlockhash = ktest::RandomBytes(32);
    const size_t count = rng() % 6;
    for (size_t i = 0; i < count; ++i) {
        solanaInstructionS ix;
        if (v0) {
            ix.accounts.push_back({ SmallBytes(12), SAR_RawIndices });
            // Programs are static keys, so their index stays below 128 and takes one byte.
            ix.accounts.push_back({ Bytes{ static_cast<uint8_t>(rng() % 128) }, SAR_ReadOnly });
        } else {
            // Keys are drawn with repetition, so an instruction may name an account twice, or name
            // its own program as an account.
            const size_t accounts = rng() % 8;
            for (size_t a = 0; a < accounts; ++a)
                ix.accounts.push_back({ keys[rng() % keys.size()], SAR_ReadOnly });
            ix.accounts.push_back({ keys[rng() % keys.size()], SAR_ReadOnly });
        }
        // About a third of the instructions may have up to 300 bytes, because a length above 127
        // takes more than one byte in the message.
        ix.data = SmallBytes(rng() % 3 == 0 ? 300 : 40);
        m.instructions.push_back(std::move(ix));
    }
    if (v0) {
        m.version = 0;
        const size_t tables = rng() % 4;
        // The tables are kept as raw message bytes: their count, then for each table a 32-byte key
        // and two index lists, each behind its length. With at most 3 tables and 10 indices a
        // list, every count fits one byte.
        m.lookupTables.push_back(static_cast<uint8_t>(tables));
        for (size_t t = 0; t < tables; ++t) {
            const Bytes key = ktest::RandomBytes(32);
            m.lookupTables.insert(m.lookupTables.end(), key.begin(), key.end());
            for (int side = 0; side < 2; ++side) {
                const Bytes indices = SmallBytes(10);
                m.lookupTables.push_back(static_cast<uint8_t>(indices.size()));
                m.lookupTables.insert(m.lookupTables.end(), indices.begin(), indices.end());
            }
        }
    }
    return m;
}

// An address on the curve must be typed as a wallet, one off the curve as a token account. About
// half of all random keys lie on the curve, so 2000 of them test both outcomes well.
TEST(CurrencySolanaOracle, CurveTestOfAddresses)
{
    CurrencySolana sol;
    std::vector<Bytes> keys;
    for (int i = 0; i < 2000; ++i)
        keys.push_back(ktest::RandomBytes(32));
    keys.push_back(Bytes(32, 0));
    Bytes one(32, 0);
    // Encodes the point with y = 1, the neutral element of the curve, which random keys would
    // practically never hit.
    one[0] = 1;
    keys.push_back(one);

    std::vector<std::string> lines;
    for (const auto& k : keys)
        lines.push_back("curve " + ktest::ToHex(k));
    // All questions go to the script in one run. Answers are matched to keys by position alone, so
    // their number is checked before any is used.
    const auto answers = ktest::RunOracle("solana.js", lines);
    ASSERT_EQ(answers.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const uint8_t type = sol.AddressType(B58(keys[i]).c_str());
        EXPECT_EQ(type, answers[i] == "1" ? AT_Solana : AT_SolanaToken) << ktest::ToHex(keys[i]);
    }
}

TEST(CurrencySolanaOracle, AssociatedTokenAccounts)
{
    CurrencySolana sol;
    std::vector<std::pair<std::string, std::string>> cases;
    // Every fourth mint comes from RandomKey(false), the other 300 are plain random bytes, so the
    // derivation is tried with mints of different kinds.
    for (int i = 0; i < 400; ++i)
        cases.emplace_back(B58(RandomKey(true)), B58(i % 4 == 0 ? RandomKey(false) : ktest::RandomBytes(32)));
    cases.emplace_back(kWallet, "11111111111111111111111111111111");
    std::vector<std::string> lines;
    for (const auto& c : cases)
        lines.push_back("ata " + c.first + " " + c.second);
    const auto answers = ktest::RunOracle("solana.js", lines);
    ASSERT_EQ(answers.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(sol.AddressForType(cases[i].first, AT_SolanaToken, cases[i].second.c_str()), answers[i])
            << cases[i].first << " " << cases[i].second;
    }
}

// Checks three things for each message: that the parser finds its end, that it reads the same
// fields as the reference, and that writing the result again gives the same bytes.
TEST(CurrencySolanaOracle, MessagesReadAsTheReferenceReadsThem)
{
    std::vector<Bytes> written;
    std::vector<std::string> lines;
    for (int i = 0; i < 600; ++i) {
        // Even rounds make legacy messages, odd ones version 0.
        const solanaMessageS m = RandomMessage(i % 2 == 1);
        Bytes bytes = CurrencySolana::SerializeMessage(m);
        ASSERT_FALSE(bytes.empty());
        // The reference writes into one network packet (1232 bytes, signatures included).
        if (bytes.size() > 1100) {
            // Repeats the round with a new message of the same version, so there are still 600 in
            // the end, half of each kind. The counter is signed, so stepping back from 0 is fine.
            --i;
            continue;
        }
        lines.push_back("msg " + ktest::ToHex(bytes));
        // Moved only after the hex line is made, as the move empties bytes.
        written.push_back(std::move(bytes));
    }
    const auto answers = ktest::RunOracle("solana.js", lines);
    ASSERT_EQ(answers.size(), written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        Bytes container = written[i];
        // The zeros after the message make the parser find the end from the content; messageEnd
        // must then equal the written size and not that of the container.
        container.resize(container.size() + 65, 0);
        solanaMessageS read;
        const bool ok = CurrencySolana::ParseMessage(
            container.data(), static_cast<uint32_t>(container.size()), read, false);
        // Without instructions a legacy message has nothing after its count; that is refused.
        if (!ok) {
            // A refusal passes only if the reference did read the message and found no
            // instructions: an empty list leaves " i=" directly before the space of " l=".
            EXPECT_TRUE(answers[i] != "ERR" && answers[i].find(" i= ") != std::string::npos) << answers[i];
            continue;
        }
        EXPECT_EQ(read.messageEnd, written[i].size());
        EXPECT_EQ(Describe(written[i], read), answers[i]);
        EXPECT_EQ(CurrencySolana::SerializeMessage(read), written[i]); // read and written back unchanged
    }
}

TEST(CurrencySolanaOracle, BuiltTransfersAsTheReferenceBuildsThem)
{
    CurrencySolana sol;
    struct Case {
        std::string from, to, mint, blockhash;
        uint64_t amount;
        int kind; // 0 coin, 1 token, 2 token with account creation
    };
    std::vector<Case> cases;
    // The kinds take turns, which gives 30 transfers of each. The random shift of 0 to 63 bits
    // spreads the amounts over small and large values.
    for (int i = 0; i < 90; ++i) {
        cases.push_back({ B58(RandomKey(true)), B58(RandomKey(true)), B58(ktest::RandomBytes(32)),
            B58(ktest::RandomBytes(32)), ktest::Rng()() >> (ktest::Rng()() % 64), i % 3 });
    }
    std::vector<std::string> lines;
    for (const auto& c : cases) {
        if (c.kind == 0)
            lines.push_back(
                "sol " + c.from + " " + c.to + " " + std::to_string(c.amount) + " " + c.blockhash);
        else
            lines.push_back("tok " + c.from + " " + c.to + " " + c.mint + " " + std::to_string(c.amount) + " "
                + c.blockhash + (c.kind == 2 ? " 1" : " 0"));
    }
    const auto answers = ktest::RunOracle("solana.js", lines);
    ASSERT_EQ(answers.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // A coin transfer has no mint, so zeros fill its place; the script is not given a mint for
        // it either.
        auto p = Parameters(c.kind == 0 ? SF_Transfer : SF_TransferToken, c.to, c.amount,
            c.kind == 0 ? Bytes(32, 0) : FromB58(c.mint));
        const Bytes blockhash = FromB58(c.blockhash);
        std::copy(blockhash.begin(), blockhash.end(), p.refBlockHash);
        p.createAccount = c.kind == 2;
        const Bytes built = Build(sol, c.from.c_str(), p);
        const auto m = Parse(built);
        // The reference returns the bare message, so whatever the container holds after messageEnd
        // is cut off before comparing.
        const std::string message = ktest::ToHex(Bytes(built.begin(), built.begin() + m.messageEnd));
        const auto space = answers[i].find(' ');
        // An answer is the message, a space and the rest. An answer without a space, such as a
        // bare error word, must stop here, or the splitting below would take the whole text for
        // both parts.
        ASSERT_NE(space, std::string::npos) << answers[i];
        const std::string reference = answers[i].substr(0, space), rest = answers[i].substr(space + 1);
        if (c.kind == 0) {
            EXPECT_EQ(message, reference);
            EXPECT_EQ(rest, "215"); // one signature in front: the size of a signed coin transfer
        } else if (c.kind == 1) {
            EXPECT_EQ(message, reference);
        } else {
            // The reference orders the created account's read-only keys differently and marks
            // them read-only in its header; the instructions themselves must be the same.
            std::vector<std::string> instructions;
            // Accounts are written as full keys and not as indices, so the text does not depend on
            // the order of the message's key list. The last entry is the program and goes in
            // front, giving "program:account,account:data" for each instruction.
            for (const auto& ix : m.instructions) {
                std::vector<std::string> accounts;
                for (size_t a = 0; a + 1 < ix.accounts.size(); ++a)
                    accounts.push_back(B58(ix.accounts[a].key));
                instructions.push_back(
                    B58(ix.accounts.back().key) + ":" + Join(accounts, ",") + ":" + ktest::ToHex(ix.data));
            }
            EXPECT_EQ(Join(instructions, "|"), rest);
        }
    }
}

} // namespace

} // namespace solana_oracle_test
