/*
 * Checks how a signed list of endpoints becomes a map from wallet type to a pair of explorer and
 * rpc data. Entries are written as JSON text by the ktest helpers and signed with a random key,
 * and ReadEndpointList gets the matching public key. Two levels of failure are kept apart: a bad
 * envelope gives an error status and an empty map, while a bad entry is left out and the status
 * stays EC_NO_ERROR. A caller therefore cannot learn from the status that entries were dropped.
 */
#include "web/EndpointList.h"

#include "web/EndpointListTesting.h"

#include "codec/AssetIds.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using ktest::Bytes;
using ktest::endpointEntryS;
using ktest::Quoted;
using tamber::EndpointListMap;
using tamber::ReadEndpointList;

using Key = ktest::TestKey;
using ktest::RandomTestKey;

// The members are JSON literals, so texts need Quoted() while the bare null of the rpc apiKey
// means that there is none. Tests below search the written text for exactly these values, so a
// change here can break their replacements.
endpointEntryS Ethereum()
{
    endpointEntryS entry{ tamber::AssetId(WT_ethereum, "", ""), 1, {}, {} };
    entry.explorer = { Quoted("https://eth.test/api"), Quoted("eth.test"), Quoted("EKEY") };
    entry.rpc = { Quoted("https://node.eth.test"), Quoted("node.eth.test"), "null" };
    return entry;
}

// A verifyError of 0 stands for a connection that passed verification, which is what the tests of
// single entries need.
uint16_t Read(const std::string& body, const Key& key, EndpointListMap& out, int32_t verifyError = 0)
{
    return ReadEndpointList(verifyError, body, key.publicKey, out);
}

TEST(EndpointListTest, VerifiedEntriesAreRead)
{
    const Key key = RandomTestKey();
    // Its explorer side is left at null throughout, and the entry must still be accepted, with the
    // three members read as absent.
    endpointEntryS polygon{ tamber::AssetId(WT_polygon, "", ""), 2, {}, {} };
    polygon.rpc.url = Quoted("https://polygon.test");
    EndpointListMap out;
    ASSERT_EQ(Read(ktest::EndpointListBody({ ktest::SignedEntryJson(Ethereum(), key.privateKey),
                       ktest::SignedEntryJson(polygon, key.privateKey) }),
                  key, out),
        EC_NO_ERROR);
    ASSERT_EQ(out.size(), 2u);
    const auto& eth = out.at(WT_ethereum);
    EXPECT_EQ(eth.first.url, "https://eth.test/api");
    EXPECT_EQ(eth.first.providerName, "eth.test");
    EXPECT_EQ(eth.first.apiKey, "EKEY");
    EXPECT_EQ(eth.second.url, "https://node.eth.test");
    EXPECT_FALSE(eth.second.apiKey.has_value());
    const auto& poly = out.at(WT_polygon);
    EXPECT_FALSE(poly.first.url || poly.first.providerName || poly.first.apiKey);
    EXPECT_EQ(poly.second.url, "https://polygon.test");
}

// The cases change either the signature's text form, which may be tolerated, or the signed
// content, which may not.
TEST(EndpointListTest, EachEntryStandsOrFallsAlone)
{
    const Key key = RandomTestKey();
    const Key other = RandomTestKey();
    const endpointEntryS eth = Ethereum();
    const Bytes signature = ktest::EndpointSignature(eth, key.privateKey);
    Bytes high = signature;
    // For a valid ECDSA signature (r, s), the pair (r, order - s) is valid as well. s lies in
    // bytes 32 to 63, so just those are replaced, and the reader has to accept both forms.
    const Bytes s = ktest::ToBytes32(ktest::Secp256k1Order() - ktest::FromBytes32(signature.data() + 32));
    std::copy(s.begin(), s.end(), high.begin() + 32);
    // 65 bytes give 130 hex digits. Cutting at 128 drops the recovery byte, which is not needed;
    // 126 digits cut into s, and 129 are no whole number of bytes.
    const std::string hex = ktest::ToHex(signature);
    endpointEntryS tampered = eth;
    tampered.explorer.url = Quoted("https://evil.test/api");
    endpointEntryS otherType = eth;
    otherType.endpointType = 7;
    endpointEntryS numberUrl = eth;
    // The bare 5 is no text, so it is signed as "null". The reader must treat it the same way: the
    // signature matches and the url is absent from the result.
    numberUrl.explorer.url = "5";
    endpointEntryS unknown = eth;
    // The signature made for this entry is valid, so the refusal comes from the currency name
    // alone.
    unknown.currency = "NOSUCHCOIN";

    const struct {
        const char* name;
        std::string entry;
        bool kept;
    } cases[] = {
        { "as signed", ktest::EntryJson(eth, hex), true },
        { "high s", ktest::EntryJson(eth, ktest::ToHex(high)), true },
        { "64 bytes", ktest::EntryJson(eth, hex.substr(0, 128)), true },
        { "0x prefix", ktest::EntryJson(eth, "0x" + hex), true },
        { "upper case",
            [&] {
                std::string upper = hex;
                std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
                return ktest::EntryJson(eth, upper);
            }(),
            true },
        { "63 bytes", ktest::EntryJson(eth, hex.substr(0, 126)), false },
        { "odd digits", ktest::EntryJson(eth, hex.substr(0, 129)), false },
        { "not hex", ktest::EntryJson(eth, "zz" + hex.substr(2)), false },
        { "tampered url", ktest::EntryJson(tampered, hex), false },
        { "other endpoint type", ktest::EntryJson(otherType, hex), false },
        { "other key", ktest::SignedEntryJson(eth, other.privateKey), false },
        { "url a number, signed as null", ktest::SignedEntryJson(numberUrl, key.privateKey), true },
        { "unknown currency", ktest::SignedEntryJson(unknown, key.privateKey), false },
        { "fractional endpoint type",
            [&] {
                std::string text = ktest::SignedEntryJson(eth, key.privateKey);
                // The text replaced is 16 characters long. The signature still covers type 1, so
                // 1.5 must not be cut down to 1 and then accepted.
                text.replace(text.find("\"endpointType\":1"), 16, "\"endpointType\":1.5");
                return text;
            }(),
            false },
        { "no apiKey in rpcInfo",
            [&] {
                std::string text = ktest::SignedEntryJson(eth, key.privateKey);
                // The explorer side has an apiKey text, so the first match is in rpcInfo. A
                // missing member is refused even though a null one is allowed and the signature
                // was made for null.
                text.replace(text.find(",\"apiKey\":null}"), 15, "}");
                return text;
            }(),
            false },
        { "not an object", "[1,2]", false },
        { "signature a number",
            [&] {
                std::string text = ktest::EntryJson(eth, "x");
                text.replace(text.find("\"signature\":\"x\""), 15, "\"signature\":12");
                return text;
            }(),
            false },
    };
    for (const auto& c : cases) {
        EndpointListMap out;
        // The valid entry of another type next to it is never affected.
        endpointEntryS polygon{ tamber::AssetId(WT_polygon, "", ""), 0, {}, {} };
        polygon.rpc.url = Quoted("https://p.test");
        // The entry under test comes first, so a reader that stopped at a bad entry would lose the
        // polygon one and fail.
        ASSERT_EQ(Read(ktest::EndpointListBody({ c.entry, ktest::SignedEntryJson(polygon, key.privateKey) }),
                      key, out),
            EC_NO_ERROR)
            << c.name;
        EXPECT_EQ(out.count(WT_ethereum), c.kept ? 1u : 0u) << c.name;
        EXPECT_EQ(out.count(WT_polygon), 1u) << c.name;
        if (c.kept && std::string(c.name) == "url a number, signed as null") {
            EXPECT_FALSE(out.at(WT_ethereum).first.url.has_value());
        }
    }
}

// Both entries are valid and have the same currency, hence the same key in the map; the later one
// replaces the earlier.
TEST(EndpointListTest, ALaterEntryOfTheSameTypeWins)
{
    const Key key = RandomTestKey();
    endpointEntryS second = Ethereum();
    second.explorer.apiKey = Quoted("SECOND");
    EndpointListMap out;
    Read(ktest::EndpointListBody({ ktest::SignedEntryJson(Ethereum(), key.privateKey),
             ktest::SignedEntryJson(second, key.privateKey) }),
        key, out);
    EXPECT_EQ(out.at(WT_ethereum).first.apiKey, "SECOND");
}

TEST(EndpointListTest, EnvelopeFailures)
{
    const Key key = RandomTestKey();
    const std::string good = ktest::EndpointListBody({ ktest::SignedEntryJson(Ethereum(), key.privateKey) });
    // A null errorCode means success. A known number such as 3011 has its own status, an unknown
    // one such as 17 counts as an unreadable reply, and a code given as text is passed over. Error
    // 19 from the connection wins even though the body is good.
    const struct {
        const char* name;
        std::string body;
        int32_t verifyError;
        uint16_t status;
        size_t entries;
    } cases[] = {
        { "good", good, 0, EC_NO_ERROR, 1 },
        { "byte-order mark", "\xEF\xBB\xBF" + good, 0, EC_NO_ERROR, 1 },
        { "untrusted connection", good, 19, EC_SECURED_TRANSMISSION_NOT_SUPPORTED, 0 },
        { "empty", "", 0, EC_WRONG_CHECKSUM, 0 },
        { "not json", "<html>", 0, EC_WRONG_CHECKSUM, 0 },
        { "array root", "[]", 0, EC_WRONG_CHECKSUM, 0 },
        { "no errorCode", R"({"responseBody":[]})", 0, EC_WRONG_CHECKSUM, 0 },
        { "no responseBody", R"({"errorCode":null})", 0, EC_WRONG_CHECKSUM, 0 },
        { "body an object", R"({"errorCode":null,"responseBody":{}})", 0, EC_WRONG_CHECKSUM, 0 },
        { "backend error", R"({"errorCode":3011,"responseBody":[]})", 0, EC_RECORD_NOT_FOUND, 0 },
        { "unknown backend error", R"({"errorCode":17,"responseBody":null})", 0, EC_WRONG_CHECKSUM, 0 },
        { "errorCode text", R"({"errorCode":"1400","responseBody":[]})", 0, EC_NO_ERROR, 0 },
    };
    for (const auto& c : cases) {
        EndpointListMap out;
        EXPECT_EQ(Read(c.body, key, out, c.verifyError), c.status) << c.name;
        EXPECT_EQ(out.size(), c.entries) << c.name;
    }
}

TEST(EndpointListTest, AKeyThatDoesNotParseVerifiesNothing)
{
    const Key key = RandomTestKey();
    Key broken = key;
    // A public key in the standard encodings does not begin with 5, so this one cannot be parsed.
    // No entry can be verified then, yet the envelope was readable and the status remains
    // EC_NO_ERROR.
    broken.publicKey[0] = 0x05;
    EndpointListMap out;
    EXPECT_EQ(
        Read(ktest::EndpointListBody({ ktest::SignedEntryJson(Ethereum(), key.privateKey) }), broken, out),
        EC_NO_ERROR);
    EXPECT_TRUE(out.empty());
}

} // namespace
