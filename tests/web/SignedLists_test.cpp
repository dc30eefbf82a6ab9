/*
 * Checks which events, elements and banners ReadEventList and ReadBannerList keep from a reply,
 * and which status they return, using replies signed here with random keys. Each test builds items
 * with the ktest helpers, wraps them in a reply body and passes it through Events or Banners to
 * the reader. Bad items are made by editing signed JSON text or by pairing an item with a
 * signature made over something else. Banner replies carry a second signature over the joined
 * signature texts of the banners, so those tests first read the texts back out of the finished
 * JSON. The last test covers the choice of the built-in signing key.
 */
#include "web/SignedLists.h"

#include "codec/SignedTokenRecord.h"
#include "codec/SignedTokenTesting.h"
#include "web/SignedListSigning.h"
#include "web/SignedListTesting.h"

#include <tamberlib/BackendSigningSettings.h>
#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using ktest::bannerS;
using ktest::Bytes;
using ktest::Chars;
using ktest::themeElementS;

using Key = ktest::TestKey;
using ktest::ListSignature;
using ktest::RandomTestKey;
using ktest::SignedBanner;
using ktest::SignedElement;
using ktest::SignText;

// Takes the signature text back out of an item already built. The JSON must be an object with a
// text member "signature"; nothing here checks that. The result is copied into a std::string
// before the document that owns the characters goes away.
std::string SignatureOf(const std::string& json)
{
    rapidjson::Document d;
    d.Parse(json.c_str());
    return d["signature"].GetString();
}

// verifyError stands for the result of the connection check: the tests use 0 for a good
// connection, and 20 makes the reader refuse the reply.
uint16_t Events(const std::string& body, const Key& key, signedEventListT& out, int32_t verifyError = 0)
{
    return tamber::ReadEventList(verifyError, Chars(body), key.publicKey, out);
}

uint16_t Banners(const std::string& body, const Key& key, bannersInfoS& out, int32_t verifyError = 0)
{
    return tamber::ReadBannerList(verifyError, Chars(body), key.publicKey, out);
}

TEST(SignedEventsTest, VerifiedElementsAreKeptWithTheirFields)
{
    const Key key = RandomTestKey();
    themeElementS first;
    themeElementS second;
    second.qmlId = "sendPage";
    // The lowest int32_t, written as a subtraction because 2147483648 does not fit a 32-bit int.
    // Together with the default marginBottom of 2147483647 it covers both ends of the range.
    second.marginLeft = -2147483647 - 1;
    const std::string body = ktest::EventListBody({ ktest::EventJson(
        "Winter", "\"Snow on the buttons\"", { SignedElement(first, key), SignedElement(second, key) }) });
    signedEventListT events;
    ASSERT_EQ(Events(body, key, events), EC_NO_ERROR);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first,
        (signedEventFieldsT{ { "name", "Winter" }, { "description", "Snow on the buttons" } }));
    ASSERT_EQ(events[0].second.size(), 2u);
    // The whole map is compared, so this also shows that numbers are stored as decimal text and
    // that the signature is not among the kept fields.
    EXPECT_EQ(events[0].second[0],
        (signedEventFieldsT{ { "qmlId", "walletButton" }, { "baseTheme", "dark" }, { "marginLeft", "4" },
            { "marginRight", "-12" }, { "marginTop", "0" }, { "marginBottom", "2147483647" },
            { "rotation", "-90" }, { "image", first.image } }));
    EXPECT_EQ(events[0].second[1].at("qmlId"), "sendPage");
    EXPECT_EQ(events[0].second[1].at("marginLeft"), "-2147483648");
}

TEST(SignedEventsTest, EachElementStandsOrFallsAlone)
{
    const Key key = RandomTestKey();
    const Key other = RandomTestKey();
    const themeElementS e;
    const std::string good = SignedElement(e, key);
    // Edits the first match in the signed JSON and leaves the signature as it was. The text
    // searched for must occur in it: otherwise find returns npos and replace throws
    // std::out_of_range.
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    themeElementS otherTheme = e;
    otherTheme.baseTheme = "light";
    // Some rows fail on type, not on the signature. A marginTop of "0" as text would give the same
    // signed message as the number 0, yet the element must go. The base theme is the reverse case:
    // it is not part of the signed message, so any value passes, but the member has to be present.
    // The row with a numeric signature moves the real text to a member "x", so the JSON stays well
    // formed.
    const struct {
        const char* name;
        std::string element;
        bool kept;
    } cases[] = {
        { "as signed", good, true },
        { "base theme changed: not signed", ktest::ElementJson(otherTheme, SignatureOf(good)), true },
        { "base theme a number", replaced("\"baseTheme\":\"dark\"", "\"baseTheme\":7"), true },
        { "image changed", replaced("base64,", "base64,A"), false },
        { "rotation changed", replaced("\"rotation\":-90", "\"rotation\":90"), false },
        { "other key", SignedElement(e, other), false },
        { "margin beyond 32 bits", replaced("2147483647", "2147483648"), false },
        { "margin fractional", replaced("\"marginTop\":0", "\"marginTop\":0.5"), false },
        { "margin a text", replaced("\"marginTop\":0", "\"marginTop\":\"0\""), false },
        { "no base theme", replaced("\"baseTheme\":\"dark\",", ""), false },
        { "qmlId a number", replaced("\"qmlId\":\"walletButton\"", "\"qmlId\":1"), false },
        { "signature a number", replaced("\"signature\":\"", "\"signature\":1,\"x\":\""), false },
        { "not an object", "[]", false },
    };
    for (const auto& c : cases) {
        signedEventListT events;
        // A verified element next to it is never affected.
        themeElementS neighbour;
        neighbour.qmlId = "neighbour";
        ASSERT_EQ(Events(ktest::EventListBody(
                             { ktest::EventJson("E", "null", { c.element, SignedElement(neighbour, key) }) }),
                      key, events),
            EC_NO_ERROR)
            << c.name;
        ASSERT_EQ(events.size(), 1u) << c.name;
        const auto& kept = events[0].second;
        // The neighbour is always kept, so the count is 2 when the tested element stands and 1
        // when it falls. The neighbour comes last either way.
        EXPECT_EQ(kept.size(), c.kept ? 2u : 1u) << c.name;
        EXPECT_EQ(kept.back().at("qmlId"), "neighbour") << c.name;
        // A base theme that is not a text is stored as an empty one, and the element is still
        // kept.
        if (c.kept && std::string(c.name) == "base theme a number") {
            EXPECT_EQ(kept.front().at("baseTheme"), "") << c.name;
        }
    }
}

TEST(SignedEventsTest, EventsAreKeptWithoutVerifiedElementsAndMalformedOnesSkipped)
{
    const Key key = RandomTestKey();
    themeElementS e;
    // 130 hex digits make 65 bytes, the right length for a signature, so the element is refused by
    // verification and not for its form.
    const std::string forged = ktest::ElementJson(e, std::string(130, '1'));
    // Of seven entries two survive. An event needs a name, a description and an elements array.
    // The description may be of any type, as the object in the first entry shows, and the array
    // may be empty, as in the last.
    const std::string body = ktest::EventListBody({
        ktest::EventJson("All forged", "{\"a\":1}", { forged }),
        "{\"name\":\"no elements\",\"description\":\"\"}",
        "{\"name\":\"elements an object\",\"description\":\"\",\"elements\":{}}",
        "{\"description\":\"no name\",\"elements\":[]}",
        "{\"name\":\"no description\",\"elements\":[]}",
        "17",
        ktest::EventJson("Empty", "\"\"", {}),
    });
    signedEventListT events;
    ASSERT_EQ(Events(body, key, events), EC_NO_ERROR);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first.at("name"), "All forged");
    EXPECT_EQ(events[0].first.at("description"), ""); // not a text
    EXPECT_TRUE(events[0].second.empty());
    EXPECT_EQ(events[1].first.at("name"), "Empty");
}

TEST(SignedEventsTest, ReplyFailures)
{
    const Key key = RandomTestKey();
    Key broken = key;
    // A compressed public key starts with 0x02 or 0x03, so this one cannot be parsed.
    broken.publicKey[0] = 0x07;
    const std::string good
        = ktest::EventListBody({ ktest::EventJson("E", "\"d\"", { SignedElement({}, key) }) });
    // Only a null errorCode counts as success: 0 gives EC_WRONG_CHECKSUM. A null responseBody is
    // reported before the error code, so 3011 with null gives EC_WRONG_CHECKSUM, while 3011 with
    // [] gives EC_RECORD_NOT_FOUND. An object in place of the array, or a key that does not parse,
    // still returns EC_NO_ERROR but with no events, so callers cannot tell these from an empty
    // list by the status.
    const struct {
        const char* name;
        std::string body;
        int32_t verifyError;
        const Key* key;
        uint16_t status;
        size_t events;
    } cases[] = {
        { "good", good, 0, &key, EC_NO_ERROR, 1 },
        { "byte-order mark", "\xEF\xBB\xBF" + good, 0, &key, EC_NO_ERROR, 1 },
        { "untrusted connection", good, 20, &key, EC_SECURED_TRANSMISSION_NOT_SUPPORTED, 0 },
        { "empty (no reply)", "", 0, &key, EC_WRONG_CHECKSUM, 0 },
        { "html", "<html>500</html>", 0, &key, EC_WRONG_CHECKSUM, 0 },
        { "no errorCode", R"({"responseBody":[]})", 0, &key, EC_WRONG_CHECKSUM, 0 },
        { "no responseBody", R"({"errorCode":null})", 0, &key, EC_WRONG_CHECKSUM, 0 },
        { "null responseBody", R"({"errorCode":null,"responseBody":null})", 0, &key, EC_WRONG_CHECKSUM, 0 },
        { "error with null body", R"({"errorCode":3011,"responseBody":null})", 0, &key, EC_WRONG_CHECKSUM,
            0 },
        { "error", R"({"errorCode":3011,"responseBody":[]})", 0, &key, EC_RECORD_NOT_FOUND, 0 },
        { "error 0", R"({"errorCode":0,"responseBody":[]})", 0, &key, EC_WRONG_CHECKSUM, 0 },
        { "body an object", R"({"errorCode":null,"responseBody":{}})", 0, &key, EC_NO_ERROR, 0 },
        { "key does not parse", good, 0, &broken, EC_NO_ERROR, 0 },
    };
    for (const auto& c : cases) {
        signedEventListT events;
        EXPECT_EQ(Events(c.body, *c.key, events, c.verifyError), c.status) << c.name;
        EXPECT_EQ(events.size(), c.events) << c.name;
    }
}

TEST(SignedBannersTest, BannersAndTheListDigest)
{
    const Key key = RandomTestKey();
    bannerS first;
    bannerS second;
    second.name = "Swap";
    bannerS forgedBanner;
    forgedBanner.name = "Forged";
    const std::string a = SignedBanner(first, key);
    const std::string b = SignedBanner(second, key);
    // A real signature by the right key, but over another text. It is well formed and fails only
    // because it does not match this banner.
    const std::string forged = ktest::BannerJson(forgedBanner, SignText("something else", key));
    // Without an image the entry is skipped before its signature is counted, so its "00" must stay
    // out of the signed list text.
    const std::string malformed
        = "{\"name\":\"no image\",\"description\":\"\",\"link\":\"\",\"signature\":\"00\"}";
    // The forged banner's signature counts in the digest, the malformed one's does not.
    const std::vector<std::string> counted = { SignatureOf(a), SignatureOf(forged), SignatureOf(b) };
    // The texts in counted must follow the order of the banners in the reply: a, forged, b.
    // Another order gives another digest.
    const std::string body = ktest::BannerListBody({ a, forged, malformed, b }, ListSignature(counted, key));

    bannersInfoS info;
    ASSERT_EQ(Banners(body, key, info), EC_NO_ERROR);
    ASSERT_EQ(info.banners.size(), 2u);
    EXPECT_EQ(info.banners[0].name, first.name);
    EXPECT_EQ(info.banners[0].description, first.description);
    EXPECT_EQ(info.banners[0].image, first.image);
    EXPECT_EQ(info.banners[0].link, first.link);
    EXPECT_EQ(info.banners[1].name, "Swap");
    std::string all;
    for (const auto& text : counted)
        all += text;
    // The expected digest is worked out here from the joined texts, apart from the reader.
    // bundleId is the same 32 bytes as 64 upper-case hex digits.
    uint8_t digest[32];
    tamber::KeccakContext keccak;
    tamber::KeccakInit(&keccak, 136);
    tamber::KeccakUpdate(&keccak, reinterpret_cast<const uint8_t*>(all.data()), all.size());
    tamber::KeccakFinal(&keccak, digest);
    std::string upper = ktest::ToHex(Bytes(digest, digest + 32));
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    EXPECT_EQ(info.bundleId, upper);

    // The list signed without the forged banner's signature: its banners stay, the list fails.
    const std::string unsignedForged
        = ktest::BannerListBody({ a, forged, b }, ListSignature({ SignatureOf(a), SignatureOf(b) }, key));
    // info still holds the first reply's result. A count of 2 and not 4 shows that the banners are
    // replaced, not appended, and the empty bundleId shows that the old digest is not left behind.
    ASSERT_EQ(Banners(unsignedForged, key, info), EC_INTEGRITY_ERROR);
    EXPECT_EQ(info.banners.size(), 2u);
    EXPECT_TRUE(info.bundleId.empty());
}

TEST(SignedBannersTest, DescriptionAndLinkOfAnyType)
{
    const Key key = RandomTestKey();
    bannerS b;
    // With both fields empty the signed message is just name and image. Values that are not texts
    // are read as empty, so the edits below leave the message, and with it the signature, valid.
    b.description = "";
    b.link = "";
    std::string json = ktest::BannerJson(b, SignText(ktest::BannerMessage(b), key));
    // The lengths 16 and 9 cover the member name, the colon and the empty quotes: "description"
    // with quotes is 13, plus 1, plus 2.
    json.replace(json.find("\"description\":\"\""), 16, "\"description\":null");
    json.replace(json.find("\"link\":\"\""), 9, "\"link\":[1]");
    bannersInfoS info;
    ASSERT_EQ(Banners(ktest::BannerListBody({ json }, ListSignature({ SignatureOf(json) }, key)), key, info),
        EC_NO_ERROR);
    ASSERT_EQ(info.banners.size(), 1u);
    EXPECT_EQ(info.banners[0].description, "");
    EXPECT_EQ(info.banners[0].link, "");
}

TEST(SignedBannersTest, ReplyFailures)
{
    const Key key = RandomTestKey();
    Key broken = key;
    // 0x04 marks an uncompressed key of 65 bytes, so a 33-byte key starting with it does not
    // parse.
    broken.publicKey[0] = 0x04;
    const std::string banner = SignedBanner({}, key);
    const std::string listSignature = ListSignature({ SignatureOf(banner) }, key);
    const std::string good = ktest::BannerListBody({ banner }, listSignature);
    // The list signature is then made over an empty text. That still has a digest, so bundleId is
    // filled although there are no banners.
    const std::string empty = ktest::BannerListBody({}, ListSignature({}, key));
    // Unlike in the event replies, an error code with a null body is reported as that error: 3009
    // gives EC_BAD_CURRENCY. The list signature is 130 hex digits: cut to 126 it is a byte short
    // of r and s, cut to 129 it has half a byte left over, and cut to 128 it still verifies. When
    // only the list signature fails, the banner stays and bundleId is empty. Banners given as an
    // object return EC_NO_ERROR with neither banners nor a digest.
    const struct {
        const char* name;
        std::string body;
        int32_t verifyError;
        const Key* key;
        uint16_t status;
        size_t banners;
        bool bundle;
    } cases[] = {
        { "good", good, 0, &key, EC_NO_ERROR, 1, true },
        { "no banners, signed", empty, 0, &key, EC_NO_ERROR, 0, true },
        { "untrusted connection", good, 20, &key, EC_SECURED_TRANSMISSION_NOT_SUPPORTED, 0, false },
        { "not json", "{", 0, &key, EC_WRONG_CHECKSUM, 0, false },
        { "error", R"({"errorCode":3009,"responseBody":null})", 0, &key, EC_BAD_CURRENCY, 0, false },
        { "body an array", R"({"errorCode":null,"responseBody":[]})", 0, &key, EC_WRONG_CHECKSUM, 0, false },
        { "no list signature", R"({"errorCode":null,"responseBody":{"banners":[]}})", 0, &key,
            EC_WRONG_CHECKSUM, 0, false },
        { "no banners member", R"({"errorCode":null,"responseBody":{"signature":"00"}})", 0, &key,
            EC_WRONG_CHECKSUM, 0, false },
        { "banners an object", R"({"errorCode":null,"responseBody":{"signature":"00","banners":{}}})", 0,
            &key, EC_NO_ERROR, 0, false },
        { "key does not parse", good, 0, &broken, EC_NO_ERROR, 0, false },
        { "list signature short", ktest::BannerListBody({ banner }, listSignature.substr(0, 126)), 0, &key,
            EC_INTEGRITY_ERROR, 1, false },
        { "list signature odd", ktest::BannerListBody({ banner }, listSignature.substr(0, 129)), 0, &key,
            EC_INTEGRITY_ERROR, 1, false },
        { "list signature 64 bytes with 0x",
            ktest::BannerListBody({ banner }, "0x" + listSignature.substr(0, 128)), 0, &key, EC_NO_ERROR, 1,
            true },
        { "list signed by another key",
            ktest::BannerListBody({ banner }, ListSignature({ SignatureOf(banner) }, RandomTestKey())), 0,
            &key, EC_INTEGRITY_ERROR, 1, false },
    };
    for (const auto& c : cases) {
        // A new info for each row, so no count or digest carries over from the row before.
        bannersInfoS info;
        EXPECT_EQ(Banners(c.body, *c.key, info, c.verifyError), c.status) << c.name;
        EXPECT_EQ(info.banners.size(), c.banners) << c.name;
        EXPECT_EQ(info.bundleId.size(), c.bundle ? 64u : 0u) << c.name;
    }
}

TEST(BackendSigningKeyTest, AnEmptySettingMeansTheTokenRecordKey)
{
    // The setting is fixed when the test is built. FAIL returns from the test, so the comparisons
    // below do not run with a list key of its own.
    if (std::string_view(KETTARA_BACKEND_SIGNING_KEY) != "")
        FAIL() << "the build sets a list key of its own: this test needs the test configuration";
    EXPECT_TRUE(tamber::SigningKeyParses(tamber::BackendSigningKey()));
    // Compares the 33 key bytes and not the pointers, so the two functions may return different
    // buffers.
    EXPECT_EQ(std::memcmp(tamber::BackendSigningKey(), tamber::TokenSigningKey(), 33), 0);
}

} // namespace
