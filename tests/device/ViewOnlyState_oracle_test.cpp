// The file's encryption checked against Node's own AES-256-CBC and SHA-256, both ways: files we
// write are opened by the reference, lists the reference encrypts are opened by us.
#include "device/ViewOnlyState.h"

#include "codec/TextCodecs.h"
#include "support/Oracle.h"
#include "support/Random.h"

#include <tamberlib/WalletTypes.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

namespace {

using tamber::ViewOnlyState;

// Builds one request for the reference as a JSON object holding the operation, the password and
// one more member, named by the caller. The plain Writer puts no line breaks in it, so each
// request stays on a line of its own.
std::string Line(
    const char* op, const std::vector<unsigned char>& password, const char* member, const std::string& text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("op");
    writer.String(op);
    writer.Key("password");
    // Hex, because a random password is arbitrary bytes and need not be valid UTF-8, which a JSON
    // string has to be.
    writer.String(ktest::ToHex(password).c_str());
    writer.Key(member);
    writer.String(text.data(), rapidjson::SizeType(text.size()));
    writer.EndObject();
    return buffer.GetString();
}

// Takes the text out of a reply, which has to be a bare JSON string. Anything else fails the test
// but still gives an empty string, so the caller's loop goes on to the remaining replies.
std::string Answer(const std::string& line)
{
    rapidjson::Document document;
    document.Parse(line.c_str());
    EXPECT_TRUE(document.IsString()) << line;
    return document.IsString() ? std::string(document.GetString(), document.GetStringLength())
                               : std::string();
}

// Characters run from 0x20 to 0x7E, the printable ASCII range. Quotes and backslashes are among
// them, so the escaping in the wallet list is exercised too.
std::string RandomText(size_t max)
{
    std::string text;
    for (size_t i = ktest::RandomLength(max); i > 0; --i)
        text += char(0x20 + ktest::Rng()() % 0x5F);
    return text;
}

ViewOnlyState RandomState()
{
    static const int32_t types[] = { WT_bitCoin, WT_ethereum, WT_ripple, WT_velas, WT_cardano };
    ViewOnlyState state;
    for (size_t i = ktest::RandomLength(6); i > 0; --i) {
        tamber::ViewOnlyWallet wallet;
        wallet.type = types[ktest::Rng()() % 5];
        wallet.pubKey = RandomText(60);
        wallet.userData = ktest::RandomBytes(ktest::RandomLength(32));
        // Equal random names overwrite each other in the map, so a wallet can end up with fewer
        // fields than rounds of this loop.
        for (size_t f = ktest::RandomLength(3); f > 0; --f)
            wallet.extraFields[RandomText(8)] = RandomText(12);
        state.wallets.push_back(wallet);
    }
    state.uniqueId = ktest::RandomBytes(32);
    return state;
}

TEST(ViewOnlyStateOracle, ReferenceOpensOurFiles)
{
    std::vector<std::string> lines;
    std::vector<std::string> lists;
    // Each round adds two requests and two expected answers, keeping lines and lists in step by
    // index.
    for (int i = 0; i < 300; ++i) {
        const std::vector<unsigned char> password = ktest::RandomBytes(ktest::RandomLength(24));
        ViewOnlyState state = RandomState();
        const auto keys = tamber::KeysOfPassword(password.data(), password.size());
        const std::string file = state.WriteState(keys.walletKey);
        std::string padded = state.WalletListText();
        // The reference returns the list with its padding, so the expected text is filled with
        // spaces to a multiple of 16: 2 characters get 14 spaces, 32 get none.
        padded.append((16 - padded.size() % 16) % 16, ' ');
        lists.push_back(padded);
        lines.push_back(Line("decrypt", password, "file", file));
        // The wrong password is refused by the reference too.
        std::vector<unsigned char> other = password;
        other.push_back('x');
        lists.push_back("refused");
        lines.push_back(Line("decrypt", other, "file", file));
    }
    const std::vector<std::string> answers = ktest::RunOracle("viewonly_file.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(Answer(answers[i]), lists[i]) << lines[i];
}

TEST(ViewOnlyStateOracle, WeOpenReferenceFiles)
{
    std::vector<std::string> lines;
    std::vector<std::vector<unsigned char>> passwords;
    std::vector<ViewOnlyState> states;
    for (int i = 0; i < 300; ++i) {
        passwords.push_back(ktest::RandomBytes(ktest::RandomLength(24)));
        states.push_back(RandomState());
        lines.push_back(Line("encrypt", passwords.back(), "list", states.back().WalletListText()));
    }
    const std::vector<std::string> answers = ktest::RunOracle("viewonly_file.js", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < answers.size(); ++i) {
        ViewOnlyState read;
        // The answer is pasted in unescaped, which works for text without quotes or backslashes,
        // such as Base32.
        ASSERT_TRUE(read.ReadState(R"({"general":{},"kettaras":")" + Answer(answers[i]) + "\"}"));
        ASSERT_TRUE(read.DecryptWallets(passwords[i].data(), passwords[i].size())) << i;
        ASSERT_EQ(read.wallets.size(), states[i].wallets.size());
        for (size_t w = 0; w < read.wallets.size(); ++w) {
            // Members are compared one by one because reading sets the status of a wallet, which
            // the generated ones do not carry.
            EXPECT_EQ(read.wallets[w].pubKey, states[i].wallets[w].pubKey);
            EXPECT_EQ(read.wallets[w].userData, states[i].wallets[w].userData);
            EXPECT_EQ(read.wallets[w].extraFields, states[i].wallets[w].extraFields);
            EXPECT_EQ(read.wallets[w].type, states[i].wallets[w].type);
        }
    }
}

} // namespace
