// Lists signed by an independent implementation (@noble/curves and @noble/hashes) verify in every
// form a signature may take (low and high S, 64 and 65 bytes, "0x", upper case), and the same
// items changed after signing are refused.

#include "web/EndpointList.h"
#include "web/SignedLists.h"

#include "codec/AssetIds.h"
#include "web/EndpointListTesting.h"
#include "web/SignedListTesting.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

using ktest::Bytes;

// One answer of the reference for one message, as hex text: 130 characters for the 65-byte form,
// 128 for the 64-byte one.
struct signatureS {
    std::string low65; // r, s and the recovery byte
    std::string high64; // r and order - s
    // Hex digest of the signed message; the banner test compares it, upper-cased, with bundleId.
    std::string digest;
};

// Collects messages and signs them under one random key. publicKey stays all zeros until Run has
// read an answer, so call Run before handing it to a reader.
struct Signer {
    Bytes privateKey = ktest::RandomPrivateKey();
    uint8_t publicKey[33]{};
    std::vector<std::string> messages;

    // The returned number is the message's index in the result of the next Run. Run empties the
    // list, so numbering then starts again at 0.
    size_t Add(const std::string& message)
    {
        messages.push_back(message);
        return messages.size() - 1;
    }
    // Signs every message added so far in one run of the reference.
    std::vector<signatureS> Run()
    {
        // Key and message go over as hex because the random texts contain spaces and line breaks,
        // which would otherwise split a request line.
        std::vector<std::string> lines;
        for (const auto& m : messages)
            lines.push_back(ktest::ToHex(privateKey) + " " + ktest::ToHex(Bytes(m.begin(), m.end())));
        const std::vector<std::string> answers = ktest::RunOracle("backend_sign.js", lines);
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function returning a vector.
        EXPECT_EQ(answers.size(), lines.size());
        std::vector<signatureS> out;
        for (const auto& answer : answers) {
            std::istringstream in(answer);
            std::string pub;
            // The answer's fields are split at white space and come in the order public key, low
            // form, digest, high form, which is not the order of the struct.
            signatureS s;
            in >> pub >> s.low65 >> s.digest >> s.high64;
            const Bytes key = ktest::FromHex(pub);
            EXPECT_EQ(key.size(), 33u);
            std::copy(key.begin(), key.end(), publicKey);
            out.push_back(s);
        }
        // The key is kept while the messages go, so a second Run signs only what was added since
        // and its signatures verify under the same publicKey.
        messages.clear();
        return out;
    }
};

// One of the forms of a valid signature, chosen at random.
std::string AnyForm(const signatureS& s)
{
    // Five spellings: 65 bytes, 64 bytes with high S, "0x" with r and s cut from the low form (128
    // hex digits), upper-case hex, and "0x" with a last byte. That last byte is the same for every
    // signature, not worked out from r and s, so a reader that insisted on a matching one would
    // fail these tests.
    switch (ktest::Rng()() % 5) {
    case 0:
        return s.low65;
    case 1:
        return s.high64;
    case 2:
        return "0x" + s.low65.substr(0, 128);
    case 3: {
        std::string upper = s.high64;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        return upper;
    }
    default:
        return "0x" + s.high64 + "1b";
    }
}

// Text with what JSON escapes, multi-byte UTF-8 and plain letters.
std::string RandomText(size_t max)
{
    // Each piece is a whole character, so any mix of them is valid UTF-8. The length drawn below
    // counts pieces, not bytes.
    static const char* const kPieces[] = { "a", "Z", "7", " ", "\"", "\\", "/", "\xC3\xA9", "\xE2\x82\xAC",
        "\xF0\x9F\x8E\x84", "\n", "-", "." };
    std::string text;
    const size_t n = ktest::RandomLength(max);
    for (size_t i = 0; i < n; ++i)
        text += kPieces[ktest::Rng()() % std::size(kPieces)];
    return text;
}

// Keeps the low 32 bits and reads them as signed, so negative values come up as well: 0xFFFFFFFF
// becomes -1.
int32_t RandomInt32()
{
    return int32_t(uint32_t(ktest::Rng()()));
}

TEST(SignedListsOracle, EventElementsSignedElsewhere)
{
    // All messages must be added before the single Run, since each case finds its signature later
    // by the index Add returned.
    Signer signer;
    struct caseS {
        ktest::themeElementS element;
        size_t message;
        bool tampered;
    };
    std::vector<std::vector<caseS>> events(20);
    for (auto& event : events) {
        const size_t n = ktest::RandomLength(8);
        for (size_t i = 0; i < n; ++i) {
            caseS c;
            c.element.qmlId = RandomText(20);
            c.element.baseTheme = RandomText(8);
            c.element.marginLeft = RandomInt32();
            c.element.marginRight = RandomInt32();
            // The remainder keeps the sign of the dividend, so this gives -99 to 99, mixing short
            // positive and negative numbers with the full-range margins.
            c.element.marginTop = RandomInt32() % 100;
            c.element.marginBottom = RandomInt32();
            c.element.rotation = RandomInt32() % 360;
            c.element.image = "data:image/png;base64," + RandomText(200);
            c.message = signer.Add(ktest::ElementMessage(c.element));
            c.tampered = ktest::Rng()() % 3 == 0;
            event.push_back(c);
        }
    }
    const std::vector<signatureS> signatures = signer.Run();
    ASSERT_FALSE(signatures.empty());

    std::vector<std::string> eventJson;
    for (size_t e = 0; e < events.size(); ++e) {
        std::vector<std::string> elements;
        for (caseS& c : events[e]) {
            // The change is made on a copy. c.element stays as signed and supplies the expected
            // values, while the changed copy travels with the original's signature.
            ktest::themeElementS sent = c.element;
            if (c.tampered) {
                switch (ktest::Rng()() % 3) {
                case 0:
                    sent.qmlId += "x";
                    break;
                case 1:
                    // Negating 0 would change nothing and the signature would still verify, so 0
                    // becomes 1. The value lies within -359 to 359, so negation cannot overflow.
                    sent.rotation = sent.rotation == 0 ? 1 : -sent.rotation;
                    break;
                default:
                    sent.image += "A";
                }
            }
            elements.push_back(ktest::ElementJson(sent, AnyForm(signatures[c.message])));
        }
        eventJson.push_back(
            ktest::EventJson("event " + std::to_string(e), ktest::JsonQuote(RandomText(30)), elements));
    }
    signedEventListT out;
    ASSERT_EQ(tamber::ReadEventList(0, ktest::Chars(ktest::EventListBody(eventJson)), signer.publicKey, out),
        EC_NO_ERROR);
    // Dropping elements must not drop their event: even one whose elements were all changed keeps
    // its place, which lets the loop below compare by index.
    ASSERT_EQ(out.size(), events.size());
    for (size_t e = 0; e < events.size(); ++e) {
        std::vector<std::string> expected, got;
        for (const caseS& c : events[e])
            if (!c.tampered)
                expected.push_back(
                    c.element.qmlId + "|" + std::to_string(c.element.rotation) + "|" + c.element.image);
        for (const auto& fields : out[e].second)
            got.push_back(fields.at("qmlId") + "|" + fields.at("rotation") + "|" + fields.at("image"));
        EXPECT_EQ(got, expected) << "event " << e;
    }
}

TEST(SignedListsOracle, BannersAndTheirListSignedElsewhere)
{
    Signer signer;
    struct caseS {
        ktest::bannerS banner;
        size_t message;
        bool tampered;
    };
    std::vector<caseS> cases(40);
    for (caseS& c : cases) {
        c.banner.name = RandomText(20);
        c.banner.description = RandomText(60);
        c.banner.link = "https://halvern.test/" + RandomText(10);
        c.banner.image = "data:image/png;base64," + RandomText(300);
        c.message = signer.Add(ktest::BannerMessage(c.banner));
        c.tampered = ktest::Rng()() % 4 == 0;
    }
    const std::vector<signatureS> signatures = signer.Run();
    ASSERT_EQ(signatures.size(), cases.size());

    std::vector<std::string> banners;
    std::string signatureTexts;
    for (const caseS& c : cases) {
        ktest::bannerS sent = c.banner;
        if (c.tampered)
            sent.link += "?to=evil";
        // AnyForm draws anew on each call, so the text is taken once and used twice. The list
        // signature covers the exact spelling sent, including "0x" and letter case.
        const std::string form = AnyForm(signatures[c.message]);
        // A changed banner's signature text still counts towards the list, although the banner
        // itself is dropped.
        signatureTexts += form;
        banners.push_back(ktest::BannerJson(sent, form));
    }
    // The list: the digest of the signature texts as sent, signed by the reference.
    signer.Add(signatureTexts);
    // Second run with the same key; the list text is its only message and so has index 0.
    const std::vector<signatureS> list = signer.Run();
    ASSERT_EQ(list.size(), 1u);

    bannersInfoS out;
    ASSERT_EQ(tamber::ReadBannerList(
                  0, ktest::Chars(ktest::BannerListBody(banners, AnyForm(list[0]))), signer.publicKey, out),
        EC_NO_ERROR);
    std::string digest = list[0].digest;
    std::transform(digest.begin(), digest.end(), digest.begin(), ::toupper);
    EXPECT_EQ(out.bundleId, digest);
    std::vector<std::string> expected, got;
    for (const caseS& c : cases)
        if (!c.tampered)
            expected.push_back(c.banner.name + "|" + c.banner.link);
    for (const bannerEntryS& b : out.banners)
        got.push_back(b.name + "|" + b.link);
    EXPECT_EQ(got, expected);

    // A banner left out of the list after signing breaks the list's signature.
    banners.erase(banners.begin());
    // The signature covers 40 texts but only 39 arrive, so the digest differs. out still holds the
    // first call's bundleId, so the check after this also shows that a failed list clears it.
    EXPECT_EQ(tamber::ReadBannerList(
                  0, ktest::Chars(ktest::BannerListBody(banners, AnyForm(list[0]))), signer.publicKey, out),
        EC_INTEGRITY_ERROR);
    EXPECT_TRUE(out.bundleId.empty());
}

TEST(SignedListsOracle, EndpointEntriesSignedElsewhere)
{
    // Entry i of cases is built from types[i]; the final loop relies on both having the same
    // order.
    const walletTypeE types[] = { WT_ethereum, WT_polygon, WT_bitCoin, WT_ripple, WT_stellar, WT_tron };
    Signer signer;
    struct caseS {
        ktest::endpointEntryS entry;
        size_t message;
        bool tampered;
    };
    std::vector<caseS> cases;
    for (walletTypeE type : types) {
        caseS c;
        c.entry.currency = tamber::AssetId(type, "", "");
        // Gives -1 to 3. The cast comes before the subtraction so that 0 becomes -1 and does not
        // wrap in an unsigned type.
        c.entry.endpointType = int64_t(ktest::Rng()() % 5) - 1;
        // Makes about a quarter of the fields JSON null, so entries with missing values are signed
        // and read too.
        auto maybe = [](const std::string& text) {
            return ktest::Rng()() % 4 == 0 ? std::string("null") : ktest::Quoted(text);
        };
        const std::string host = "n" + std::to_string(ktest::Rng()() % 1000) + ".test";
        c.entry.explorer
            = { maybe("https://" + host + "/api"), maybe(host), maybe("K" + std::to_string(ktest::Rng()())) };
        c.entry.rpc = { maybe("https://rpc." + host), maybe("rpc." + host),
            maybe("R" + std::to_string(ktest::Rng()())) };
        c.message = signer.Add(ktest::EndpointMessage(c.entry));
        c.tampered = ktest::Rng()() % 3 == 0;
        cases.push_back(c);
    }
    const std::vector<signatureS> signatures = signer.Run();
    ASSERT_EQ(signatures.size(), cases.size());
    std::vector<std::string> entries;
    for (const caseS& c : cases) {
        ktest::endpointEntryS sent = c.entry;
        if (c.tampered)
            sent.rpc.url = ktest::Quoted("https://evil.test");
        entries.push_back(ktest::EntryJson(sent, AnyForm(signatures[c.message])));
    }
    tamber::EndpointListMap out;
    ASSERT_EQ(
        tamber::ReadEndpointList(0, ktest::EndpointListBody(entries), signer.publicKey, out), EC_NO_ERROR);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].entry.currency);
        const auto found = out.find(types[i]);
        // A changed entry must be missing from the map altogether, not present with some fields
        // emptied.
        ASSERT_EQ(found != out.end(), !cases[i].tampered);
        if (found == out.end())
            continue;
        // An absent value is compared as the text "null", the same text MessagePart is expected to
        // give for a null field.
        EXPECT_EQ(found->second.second.url.value_or("null"), ktest::MessagePart(cases[i].entry.rpc.url));
        EXPECT_EQ(
            found->second.first.apiKey.value_or("null"), ktest::MessagePart(cases[i].entry.explorer.apiKey));
    }
}

} // namespace
