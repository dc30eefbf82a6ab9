#pragma once
// The backend's list signatures made in the tests with libsecp256k1 (codec/SignedTokenTesting.h)
// over the messages of web/SignedListTesting.h.

#include "codec/SignedTokenTesting.h"
#include "web/SignedListTesting.h"

#include <string>
#include <vector>

namespace ktest {

inline std::string SignText(const std::string& message, const TestKey& key)
{
    return ToHex(Sign(Bytes(message.begin(), message.end()), key.privateKey));
}

inline std::string SignedElement(const themeElementS& e, const TestKey& key)
{
    return ElementJson(e, SignText(ElementMessage(e), key));
}

inline std::string SignedBanner(const bannerS& b, const TestKey& key)
{
    return BannerJson(b, SignText(BannerMessage(b), key));
}

// The list signature: over the Keccak-256 of the banners' signature texts, signed as a message.
inline std::string ListSignature(const std::vector<std::string>& signatureTexts, const TestKey& key)
{
    std::string all;
    for (const auto& text : signatureTexts)
        all += text;
    return SignText(all, key);
}

} // namespace ktest
