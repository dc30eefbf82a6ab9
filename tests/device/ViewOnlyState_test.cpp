/*
 * Checks the saved document of a view-only device: its exact text, what reading accepts, skips or
 * refuses, and the encrypted wallet list inside it. Reading takes two steps: ReadState fills the
 * plain members and keeps the list encrypted, then DecryptWallets fills the wallets once the
 * password fits. WriteState also leaves the encrypted list in encryptedWallets, where tests
 * measure it or damage a copy. Several tests start from the same two-wallet state, so a value that
 * should have been cleared or kept shows up in the comparison.
 */
#include "device/ViewOnlyState.h"

#include "codec/TextCodecs.h"

#include <tamberlib/WalletTypes.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using tamber::KeysOfPassword;
using tamber::ViewOnlyState;
using tamber::ViewOnlyWallet;

std::vector<uint8_t> Bytes(const std::string& text)
{
    return { text.begin(), text.end() };
}

// Gives only the wallet key, as WriteState and the list functions take it. DecryptWallets takes
// the password's bytes instead.
std::vector<uint8_t> Key(const std::string& password)
{
    return KeysOfPassword(reinterpret_cast<const uint8_t*>(password.data()), password.size()).walletKey;
}

// The sample holds the edge cases of the written form: an empty certificate, a wallet without
// extra fields, one without user data, and a field value with a quote that needs escaping.
ViewOnlyState TwoWallets()
{
    ViewOnlyState state;
    state.userData = Bytes("My device");
    state.passId = 3;
    state.uniqueId = { 0xDE, 0xAD, 0xBE, 0xEF };
    // The second ID is 4294967280, above the signed 32-bit range, so it shows that IDs are written
    // unsigned.
    state.deviceData = { { 0, 7, Bytes("cert") }, { 0, 0xFFFFFFF0u, {} } };
    ViewOnlyWallet bitcoin;
    bitcoin.type = WT_bitCoin;
    bitcoin.pubKey = "1BoatSLRHtKNngkdXEeobR76b53LETtpyT";
    bitcoin.userData = Bytes("savings");
    ViewOnlyWallet ether;
    ether.type = WT_ethereum;
    ether.pubKey = "0x52908400098527886E0F7030069857D2E4169EE7";
    ether.extraFields = { { "b", "2" }, { "a", "quote\"d" } };
    state.wallets = { bitcoin, ether };
    return state;
}

TEST(ViewOnlyState, DocumentForm)
{
    ViewOnlyState state = TwoWallets();
    const std::string text = state.WriteState(Key("pw"));
    // Valid only after WriteState, which fills encryptedWallets.
    const std::string kettaras = tamber::Base32Encode(state.encryptedWallets);
    EXPECT_EQ(text,
        R"({"general":{"userData":")" + tamber::Base32Encode(Bytes("My device"))
            + R"("},"passId":3,"kettaras":")" + kettaras
            + R"(","uniqueID":"DEADBEEF","deviceData":[{"type":"CERT0000","ID":7,"data":"MNSXE5A="},)"
              R"({"type":"CERT0000","ID":4294967280,"data":""}]})");
    // Whole 16-byte blocks followed by a 4-byte check, so the remainder is 4 whatever the length
    // of the list.
    EXPECT_EQ(state.encryptedWallets.size() % 16, 4u);
    // Extra fields come out sorted by name: "a" precedes "b" although the sample lists "b" first.
    EXPECT_EQ(state.WalletListText(),
        R"([{"pubKey":"1BoatSLRHtKNngkdXEeobR76b53LETtpyT","userData":"ONQXM2LOM5ZQ====","type":"BitCoin1",)"
        R"("extraFields":{}},{"pubKey":"0x52908400098527886E0F7030069857D2E4169EE7","userData":"",)"
        R"("type":"Ethereum","extraFields":{"a":"quote\"d","b":"2"}}])");
}

TEST(ViewOnlyState, EmptyListIsOneBlockAndCheck)
{
    ViewOnlyState state;
    state.WriteState(Key(""));
    // "[]" is 2 bytes, padded with 14 spaces to one block of 16; the 4 bytes of the check make 20.
    ASSERT_EQ(state.encryptedWallets.size(), 20u);
    // As Node's AES-256-CBC gives it for "[]" and 14 spaces under the empty password.
    EXPECT_EQ(tamber::Base32Encode(state.encryptedWallets), "E27PGLXQZJECSZEUGK4QLSTWFULSM7JD");
    // The padding stays on the decrypted text. Spaces after a JSON value are harmless to a parser.
    EXPECT_EQ(tamber::DecryptWalletList(state.encryptedWallets, Key("")), "[]" + std::string(14, ' '));
}

TEST(ViewOnlyState, RoundTripAndRepeatableSaves)
{
    ViewOnlyState state = TwoWallets();
    const std::string first = state.WriteState(Key("pw"));
    // Holds only while nothing random or time-dependent enters the encryption or the document.
    EXPECT_EQ(state.WriteState(Key("pw")), first) << "an unchanged device saves the same bytes";

    ViewOnlyState read;
    ASSERT_TRUE(read.ReadState(first));
    EXPECT_TRUE(read.wallets.empty()) << "the list waits for the password";
    EXPECT_FALSE(read.DecryptWallets(reinterpret_cast<const uint8_t*>("wrong"), 5));
    EXPECT_TRUE(read.wallets.empty());
    ASSERT_TRUE(read.DecryptWallets(reinterpret_cast<const uint8_t*>("pw"), 2));
    ASSERT_EQ(read.wallets.size(), 2u);
    std::vector<ViewOnlyWallet> expected = TwoWallets().wallets;
    // The sample wallets keep their default status while reading sets 2, so the expected ones are
    // adjusted before whole wallets are compared.
    for (ViewOnlyWallet& wallet : expected)
        wallet.status = 2; // read wallets are secure
    EXPECT_EQ(read.wallets, expected);
    EXPECT_EQ(read.userData, state.userData);
    EXPECT_EQ(read.passId, 3);
    EXPECT_EQ(read.uniqueId, state.uniqueId);
    EXPECT_EQ(read.deviceData, state.deviceData);
    EXPECT_EQ(read.WriteState(Key("pw")), first);
}

// Comparing the whole document shows that the given key is not applied to a list that is still
// locked, so the saved text still opens under "pw".
TEST(ViewOnlyState, UnreadListIsWrittenAsItWasRead)
{
    ViewOnlyState state = TwoWallets();
    const std::string saved = state.WriteState(Key("pw"));
    ViewOnlyState read;
    ASSERT_TRUE(read.ReadState(saved));
    // Not unlocked: another key must not replace the stored list by an empty one.
    EXPECT_EQ(read.WriteState(Key("other")), saved);
}

TEST(ViewOnlyState, ReadingRefusesDocumentsWithoutGeneral)
{
    ViewOnlyState state = TwoWallets();
    const ViewOnlyState before = state;
    // In turn: no text, an array or a string as the root, no "general" member, an unclosed object,
    // text after the root, and a comment. Each refusal has to leave the earlier values in place.
    for (const std::string text : { "", "[]", "\"general\"", R"({"kettaras":""})", "{\"general\":{}", "{} x",
             R"({/*c*/"general":{}})" }) {
        EXPECT_FALSE(state.ReadState(text)) << text;
        EXPECT_EQ(state.wallets, before.wallets);
        EXPECT_EQ(state.userData, before.userData);
        EXPECT_EQ(state.uniqueId, before.uniqueId);
    }
}

// A bad member does not make the reading fail; it only comes out empty. The state starts filled,
// so the empty results also show that old values are dropped.
TEST(ViewOnlyState, MalformedMembersAreSkipped)
{
    ViewOnlyState state = TwoWallets();
    ASSERT_TRUE(
        state.ReadState(R"({"general":{"userData":"not base32!"},"kettaras":["x"],"uniqueID":"0xABC",)"
                        R"("deviceData":[{"type":"CERT0001","ID":1,"data":""},{"type":"CERT0000","data":""},)"
                        R"({"type":"CERT0000","ID":-1,"data":"MNSXE5A="},7]})"));
    EXPECT_TRUE(state.userData.empty());
    EXPECT_TRUE(state.encryptedWallets.empty());
    EXPECT_TRUE(state.uniqueId.empty()) << "odd hex";
    // Of four entries one stays. The others have another type, no ID, or are not an object; the ID
    // -1 is taken as its unsigned 32-bit value.
    ASSERT_EQ(state.deviceData.size(), 1u);
    EXPECT_EQ(state.deviceData[0].id, 0xFFFFFFFFu);
    EXPECT_EQ(state.deviceData[0].data, Bytes("cert"));
    EXPECT_FALSE(state.DecryptWallets(nullptr, 0)) << "no list, no unlock";

    // The "0x" prefix and mixed case are accepted in the identifier, and an object in place of the
    // deviceData array gives no entries.
    ASSERT_TRUE(state.ReadState(R"({"general":{},"uniqueID":"0xabCD","deviceData":{}})"));
    EXPECT_EQ(state.uniqueId, (std::vector<uint8_t>{ 0xAB, 0xCD }));
    EXPECT_TRUE(state.deviceData.empty());
    EXPECT_EQ(state.passId, 0);
}

TEST(ViewOnlyState, PassIdIsReadFromEitherPlace)
{
    ViewOnlyState state;
    ASSERT_TRUE(state.ReadState(R"({"general":{},"passId":258})"));
    // Only the low byte is kept: 258 - 256 = 2.
    EXPECT_EQ(state.passId, 2);
    ASSERT_TRUE(state.ReadState(R"({"general":{"passId":9},"passId":4})"));
    // When both places hold a value, the one inside "general" wins.
    EXPECT_EQ(state.passId, 9);
}

TEST(ViewOnlyState, SeedGivesTheIdentifier)
{
    ViewOnlyState state;
    // Six bytes more than the 1024 that are used. The document has no "uniqueID", so the
    // identifier is derived from the seed.
    std::vector<uint8_t> seed(1030, 0x11);
    ASSERT_TRUE(state.ReadState(R"({"general":{"randSeed":")" + tamber::Base32Encode(seed) + "\"}}"));
    const std::vector<uint8_t> fromLong = state.uniqueId;
    seed.resize(1024);
    ASSERT_TRUE(state.ReadState(R"({"general":{"randSeed":")" + tamber::Base32Encode(seed) + "\"}}"));
    EXPECT_EQ(state.uniqueId, fromLong) << "bytes beyond 1024 are ignored";
    EXPECT_EQ(state.uniqueId.size(), 32u);

    // A partial word counts as 0.
    ASSERT_TRUE(
        state.ReadState(R"({"general":{"randSeed":")" + tamber::Base32Encode({ 1, 2, 3, 4, 5 }) + "\"}}"));
    // The first four bytes fill a word and are kept. The fifth starts a word that is not complete,
    // so it is dropped and the identifier equals that of the four-byte seed.
    EXPECT_EQ(state.randomSeed[3], 4);
    EXPECT_EQ(state.randomSeed[4], 0);
    const std::vector<uint8_t> fromShort = state.uniqueId;
    ASSERT_TRUE(
        state.ReadState(R"({"general":{"randSeed":")" + tamber::Base32Encode({ 1, 2, 3, 4 }) + "\"}}"));
    EXPECT_EQ(state.uniqueId, fromShort);

    // A stored identifier wins over the seed.
    ASSERT_TRUE(state.ReadState(R"({"general":{"randSeed":"AE======"},"uniqueID":"01"})"));
    // An identifier derived from the seed would have 32 bytes, so this single byte can only be the
    // stored one.
    EXPECT_EQ(state.uniqueId, std::vector<uint8_t>{ 1 });

    ViewOnlyState fresh;
    fresh.NewUniqueId();
    const std::vector<uint8_t> one = fresh.uniqueId;
    fresh.NewUniqueId();
    EXPECT_NE(fresh.uniqueId, one);
    EXPECT_EQ(one.size(), 32u);
}

TEST(ViewOnlyState, WalletListSkipsWhatItCannotRead)
{
    ViewOnlyState state;
    state.ReadWalletList(R"([{"pubKey":"a","type":"BitCoin1"},{"pubKey":"b","type":"bitcoin1"},)"
                         R"({"type":"Ethereum"},{"pubKey":"c","type":"Ethereum","userData":"MY======",)"
                         R"("extraFields":{"n":1,"s":"t"}},"text"])");
    // Kept are "a", though it has no user data or extra fields, and "c". Type names are
    // case-sensitive, so "bitcoin1" is skipped, as are the entry without a pubKey and the bare
    // string. Of the extra fields of "c" only the text value survives.
    ASSERT_EQ(state.wallets.size(), 2u);
    EXPECT_EQ(state.wallets[0].pubKey, "a");
    EXPECT_EQ(state.wallets[1].pubKey, "c");
    EXPECT_EQ(state.wallets[1].userData, Bytes("f"));
    EXPECT_EQ(state.wallets[1].extraFields, (std::map<std::string, std::string>{ { "s", "t" } }));
    state.ReadWalletList("{}");
    EXPECT_EQ(state.wallets.size(), 2u) << "no array, no change";
}

// A stored list opens under its password whatever it holds; nested past the reading's limit it
// gives no wallets.
TEST(ViewOnlyState, AListNestedTooDeepOpensEmpty)
{
    const struct {
        size_t depth;
        size_t wallets;
    } cases[] = { { 10, 1 }, { 64, 1 }, { 65, 0 }, { 100'000, 0 } };
    for (const auto& c : cases) {
        // The list is one level, the wallet a second, its extra fields a third.
        const std::string nested = std::string(c.depth - 3, '[') + std::string(c.depth - 3, ']');
        const std::string list
            = R"([{"pubKey":"a","type":"BitCoin1","extraFields":{"s":"t","n":)" + nested + "}}]";
        ViewOnlyState state;
        state.encryptedWallets = tamber::EncryptWalletList(list, Key("pw"));
        // Unlocking succeeds at every depth, because it depends on the password and not on whether
        // the list can be parsed.
        ASSERT_TRUE(state.DecryptWallets(reinterpret_cast<const uint8_t*>("pw"), 2)) << c.depth;
        ASSERT_EQ(state.wallets.size(), c.wallets) << c.depth;
        if (c.wallets) {
            EXPECT_EQ(state.wallets[0].extraFields, (std::map<std::string, std::string>{ { "s", "t" } }));
        }
    }
}

TEST(ViewOnlyState, TruncatedOrAlteredListIsRefused)
{
    ViewOnlyState state = TwoWallets();
    state.WriteState(Key("pw"));
    const std::vector<uint8_t> good = state.encryptedWallets;
    std::vector<std::vector<uint8_t>> bad;
    bad.emplace_back(good.begin(), good.end() - 1);
    // One block less still leaves whole blocks plus 4 bytes, so the length alone cannot refuse
    // this one; the check has to.
    bad.emplace_back(good.begin(), good.end() - 16);
    bad.emplace_back(good);
    // This bit lies in the first encrypted block, the one flipped below in the check at the end.
    bad.back()[5] ^= 1;
    bad.emplace_back(good);
    bad.back().back() ^= 1;
    bad.emplace_back();
    for (const auto& encrypted : bad)
        EXPECT_FALSE(tamber::DecryptWalletList(encrypted, Key("pw"))) << encrypted.size();
    // The undamaged list opens under the same key, so the refusals above come from the damage.
    EXPECT_TRUE(tamber::DecryptWalletList(good, Key("pw")));
}

TEST(ViewOnlyState, PasswordKeys)
{
    // SHA-256(SHA-256("")) and the first 4 bytes of SHA-256 applied four times.
    const tamber::PasswordKeys keys = KeysOfPassword(nullptr, 0);
    EXPECT_EQ(tamber::HexEncode(keys.walletKey, true),
        "5df6e0e2761359d30a8275058e299fcc0381534545f55cf43e41983f5d4c9456");
    const uint8_t expected[4] = { 0x75, 0xd7, 0x68, 0x2c };
    uint32_t check = 0;
    // Copied as bytes because passwordCheck holds the digest bytes in memory order; its numeric
    // value depends on the machine, 0x2c68d775 on a little-endian one.
    std::memcpy(&check, expected, 4);
    EXPECT_EQ(keys.passwordCheck, check);
}

} // namespace
