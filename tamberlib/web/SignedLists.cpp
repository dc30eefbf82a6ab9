/*
 * Reads the backend's event and banner lists and keeps only what verifies against the key handed
 * in. Both readers empty their output, let ReadBackendEnvelope judge the certificate result and
 * the envelope, and then walk the items. An event's elements are checked one by one over their
 * joined fields. Banners are checked the same way, while a running Keccak digest gathers their
 * signature texts for the closing check of the list signature. BackendSigningKey supplies the key
 * of the build, but the readers take the key as a parameter and share no other state.
 */
#include "web/SignedLists.h"

#include "codec/BackendSignature.h"
#include "codec/JsonBody.h"
#include "codec/Keccak.h"
#include "codec/TextCodecs.h"
#include "codec/TrustedKeys.h"
#include "web/ReplyJson.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

#include <secp256k1.h>

#include <cstring>
#include <string>
#include <string_view>

namespace tamber {

namespace {

// Wraps the array because a function cannot return a plain C array by value.
struct keyS {
    SigningKey bytes{};
};

keyS LoadBackendKey()
{
    keyS key;
    const std::vector<uint8_t> bytes = HexDecode(TrustedKeyHex(TrustedKey::BackendLists));
    // Only a text of exactly the right length is copied, so a shorter or longer one never leaves a
    // partly filled key.
    if (bytes.size() == kCompressedKeySize)
        std::memcpy(key.bytes, bytes.data(), kCompressedKeySize);
    return key; // all zero otherwise (no key in this build): a key that parses not, so nothing verifies
}

// The signature text of a list over a digest: the steps of one item's check without the hashing.
bool VerifyDigestText(const uint8_t (&digest)[32], std::string_view signatureText, const SigningKey& key)
{
    const std::vector<uint8_t> signature = HexDecode(signatureText);
    // The verifier gets a bare pointer without a length, so the size test has to come first.
    return signature.size() >= 64 && VerifyDigestSignature(digest, signature.data(), key);
}

// One theme element of an event, verified; nothing when it is malformed or its signature fails.
bool ReadThemeElement(const rapidjson::Value& element, const SigningKey& key, signedEventFieldsT& out)
{
    // The order of the names is the order in which the numbers enter the signed message, so
    // changing it makes genuine signatures fail. With qmlId "logo", numbers 5, 0, 10, 0, 90 and
    // image "x" the message is "logo5010090x".
    static constexpr const char* kIntegers[]
        = { "marginLeft", "marginRight", "marginTop", "marginBottom", "rotation" };
    const rapidjson::Value* qmlId = StringValueMember(element, "qmlId");
    const rapidjson::Value* baseTheme = JsonMember(element, "baseTheme");
    const rapidjson::Value* image = StringValueMember(element, "image");
    const rapidjson::Value* signature = StringValueMember(element, "signature");
    if (!qmlId || !baseTheme || !image || !signature)
        return false;
    std::string message(JsonText(*qmlId));
    signedEventFieldsT fields;
    for (const char* name : kIntegers) {
        int32_t number = 0;
        if (!Int32Member(element, name, number))
            return false;
        // The stored text is the very text that is signed; a number written another way, such as
        // "+5" for 5, would not match.
        fields[name] = std::to_string(number);
        message += fields[name];
    }
    message += JsonText(*image);
    if (!VerifyBackendSignature(message, JsonText(*signature), key))
        return false;
    fields["qmlId"] = JsonText(*qmlId);
    fields["baseTheme"] = JsonText(*baseTheme);
    fields["image"] = JsonText(*image);
    // Written only after the signature has passed, so a false return leaves the caller's element
    // untouched.
    out = std::move(fields);
    return true;
}

} // namespace

const SigningKey& BackendSigningKey()
{
    // Loaded once, on the first call; the returned reference stays valid until the program ends.
    static const keyS key = LoadBackendKey();
    return key.bytes;
}

bool SigningKeyParses(const SigningKey& key)
{
    // The parsed point is thrown away, as only the return value counts. Parsing works with the
    // library's static context, so none has to be created.
    secp256k1_pubkey parsed;
    return secp256k1_ec_pubkey_parse(secp256k1_context_static, &parsed, key, kCompressedKeySize) == 1;
}

uint16_t ReadEventList(
    int32_t verifyError, const std::vector<char>& body, const SigningKey& key, signedEventListT& out)
{
    out.clear();
    backendReplyS reply;
    ReadBackendEnvelope(verifyError, body, reply);
    // A certificate error leaves before the document is looked at; the other statuses first pass
    // the test for a null list.
    if (reply.status == EC_SECURED_TRANSMISSION_NOT_SUPPORTED)
        return reply.status;
    // A null list is no answer at all, whatever the error code says.
    const rapidjson::Value* list
        = reply.document.IsObject() ? JsonMember(reply.document, "responseBody") : nullptr;
    // This must come before the general status test, or a backend error code would win over the
    // null list.
    if (list && list->IsNull() && JsonMember(reply.document, "errorCode"))
        return EC_WRONG_CHECKSUM;
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    // Reading reply.body relies on the EC_NO_ERROR status established just above.
    if (!SigningKeyParses(key) || !reply.body->IsArray())
        return EC_NO_ERROR;

    for (const rapidjson::Value& event : reply.body->GetArray()) {
        const rapidjson::Value* name = StringValueMember(event, "name");
        const rapidjson::Value* description = JsonMember(event, "description");
        const rapidjson::Value* elements = JsonMember(event, "elements");
        if (!name || !description || !elements || !elements->IsArray())
            continue;
        signedEventFieldsT fields{ { "name", JsonText(*name) }, { "description", JsonText(*description) } };
        std::vector<signedEventFieldsT> verified;
        for (const rapidjson::Value& element : elements->GetArray()) {
            signedEventFieldsT theme;
            if (ReadThemeElement(element, key, theme))
                verified.push_back(std::move(theme));
        }
        // An event stays in the list even when none of its elements verified; its element list is
        // then empty.
        out.emplace_back(std::move(fields), std::move(verified));
    }
    return EC_NO_ERROR;
}

uint16_t ReadBannerList(
    int32_t verifyError, const std::vector<char>& body, const SigningKey& key, bannersInfoS& out)
{
    out = {};
    backendReplyS reply;
    ReadBackendEnvelope(verifyError, body, reply);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    const rapidjson::Value* listSignature = StringValueMember(*reply.body, "signature");
    const rapidjson::Value* banners = JsonMember(*reply.body, "banners");
    if (!reply.body->IsObject() || !listSignature || !banners)
        return EC_WRONG_CHECKSUM;
    // Leaves before the list signature is checked, so bundleId stays empty although the call
    // succeeds.
    if (!SigningKeyParses(key) || !banners->IsArray())
        return EC_NO_ERROR;

    KeccakContext listDigest;
    // 136 bytes is the block size (rate) of Keccak-256: (1600 - 2 * 256) / 8.
    KeccakInit(&listDigest, 136);
    for (const rapidjson::Value& banner : banners->GetArray()) {
        const rapidjson::Value* name = StringValueMember(banner, "name");
        const rapidjson::Value* description = JsonMember(banner, "description");
        const rapidjson::Value* link = JsonMember(banner, "link");
        const rapidjson::Value* image = StringValueMember(banner, "image");
        const rapidjson::Value* signature = StringValueMember(banner, "signature");
        if (!name || !description || !link || !image || !signature)
            continue;
        // The list's digest covers every well-formed banner's signature, verified or not.
        KeccakUpdate(&listDigest, reinterpret_cast<const uint8_t*>(signature->GetString()),
            signature->GetStringLength());
        // The entry takes image before link, whereas the signed message on the next line has link
        // before image. Both orders must stay as they are.
        bannerEntryS entry{ JsonText(*name), JsonText(*description), JsonText(*image), JsonText(*link) };
        const std::string message = entry.name + entry.description + entry.link + entry.image;
        if (VerifyBackendSignature(message, JsonText(*signature), key))
            out.banners.push_back(std::move(entry));
    }
    uint8_t digest[32];
    // When no banner was well formed this is the digest of empty input, and the list signature is
    // still checked against it.
    KeccakFinal(&listDigest, digest);
    if (!VerifyDigestText(digest, JsonText(*listSignature), key))
        return EC_INTEGRITY_ERROR;
    out.bundleId = HexEncode(std::vector<uint8_t>(digest, digest + sizeof digest), false);
    return EC_NO_ERROR;
}

} // namespace tamber
