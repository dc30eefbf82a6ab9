// What the library makes of a token record, a backend list and exchange payloads signed with the
// committed test keys, whose private halves are in this repository. Built twice: against this
// build's keys (a test build, KETTARA_EXPECT_TRUSTED 1), which accepts each, and with the key
// object of a build given no keys (KETTARA_EXPECT_TRUSTED 0), which refuses each and opens no device.

#include "codec/SignedTokenRecord.h"
#include "codec/SignedTokenTesting.h"
#include "currency/ExchangeSigning.h"
#include "currency/ExchangeVerification.h"
#include "device/DeviceIdentity.h"
#include "device/DeviceModuleHW.h"
#include "fixtures/ExchangePartners.h"
#include "web/SignedListSigning.h"
#include "web/SignedListTesting.h"
#include "web/SignedLists.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr bool kTrusted = KETTARA_EXPECT_TRUSTED;

using ktest::Bytes;

// The committed token-record key, which also signs the backend's lists.
ktest::TestKey CommittedBackendKey()
{
    return ktest::TestKey{ ktest::FromHex(ktest::kDevelopmentTokenKey), {} };
}

TEST(TrustedKeys, ATokenRecordSignedWithTheCommittedKey)
{
    Bytes payload;
    ktest::Head(payload, 0xA0, 2);
    ktest::Head(payload, 0x00, 9);
    ktest::ByteString(payload, { 'T', 'S', 'T' }, 0x60);
    ktest::Head(payload, 0x00, 10);
    ktest::Head(payload, 0x00, 18);
    const Bytes blob = ktest::Blob(payload, ktest::Sign(payload, CommittedBackendKey().privateKey));

    tamber::signedTokenInfoS info;
    EXPECT_EQ(tamber::ParseSignedTokenInfo(blob, info), kTrusted);
    EXPECT_EQ(info.decimals, kTrusted ? 18u : 0u);
    EXPECT_EQ(tamber::VerifySignedBlob(blob).empty(), !kTrusted);
}

TEST(TrustedKeys, BackendListsSignedWithTheCommittedKey)
{
    const ktest::TestKey key = CommittedBackendKey();
    const ktest::bannerS banner;
    const std::string signature = ktest::SignText(ktest::BannerMessage(banner), key);
    const std::string banners = ktest::BannerListBody(
        { ktest::BannerJson(banner, signature) }, ktest::ListSignature({ signature }, key));
    bannersInfoS bannerList;
    EXPECT_EQ(tamber::ReadBannerList(0, ktest::Chars(banners), tamber::BackendSigningKey(), bannerList),
        EC_NO_ERROR);
    EXPECT_EQ(bannerList.banners.size(), kTrusted ? 1u : 0u);
    EXPECT_EQ(bannerList.bundleId.empty(), !kTrusted);

    const std::string events = ktest::EventListBody(
        { ktest::EventJson("Winter", "\"Snow\"", { ktest::SignedElement(ktest::themeElementS{}, key) }) });
    signedEventListT eventList;
    EXPECT_EQ(
        tamber::ReadEventList(0, ktest::Chars(events), tamber::BackendSigningKey(), eventList), EC_NO_ERROR);
    if (kTrusted) {
        ASSERT_EQ(eventList.size(), 1u);
        EXPECT_EQ(eventList[0].second.size(), 1u);
    } else {
        EXPECT_TRUE(eventList.empty());
    }
}

TEST(TrustedKeys, ExchangePayloadsSignedWithTheCommittedPartnerKeys)
{
    const Bytes offer = ctest::Message({ { 1, ctest::Text("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4") },
        { 3, ctest::Text("ETH") }, { 9, ctest::Text("0.5") }, { 10, ctest::Text("1.25") } });
    for (uint32_t kind = 0; kind < 3; ++kind) {
        const Bytes signature = kind == 2 ? ctest::SignEd25519(ktest::kPartnerPrivateKey[kind], offer)
                                          : ctest::SignSecp256k1(ktest::kPartnerPrivateKey[kind], offer);
        const exchangeSigInfoS payload = ctest::Payload(kind, signature, offer);
        std::vector<std::string> texts;
        EXPECT_EQ(tamber::VerifyExchangeInfo(&payload, uint256_t(100000000), &texts), kTrusted) << kind;
        EXPECT_EQ(texts.empty(), !kTrusted) << kind;
    }
}

TEST(TrustedKeys, TheDeviceChannel)
{
    EXPECT_EQ(tamber::BuiltInDeviceIdentity().known, kTrusted);
    if (kTrusted)
        return; // opening a device with the key is the device tests' matter
    // Without a key no device is opened, and the log says why.
    std::vector<std::string> lines;
    tamber::DeviceModuleHW device(
        nullptr, [&lines](int32_t, const std::string& line) { lines.push_back(line); }, nullptr, "/dev/null",
        1, tamber::BuiltInDeviceIdentity());
    EXPECT_FALSE(device.Ready());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("no device key"), std::string::npos) << lines.front();
}

} // namespace
