// The emulated device's wallet store: keys, addresses, limits, lock state and its image.
#include "emulator/WalletStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using emu::Curve;
using emu::SecretKey;
using emu::WalletStore;
using ::testing::ElementsAre;

SecretKey KeyOfByte(uint8_t b)
{
    SecretKey key{};
    key.fill(b);
    return key;
}

TEST(WalletStore, AddFindRemove)
{
    WalletStore store;
    const emu::Digest password = emu::PasswordDigest({ 'p', 'w' });
    emu::StoredWallet first, second;
    ASSERT_EQ(store.Add("BitCoin1", std::nullopt, password, { 1, 2 }, "{\"a\":\"b\"}", &first),
        WalletStore::AddResult::added);
    ASSERT_EQ(store.Add("Ethereum", KeyOfByte(7), password, {}, "", &second), WalletStore::AddResult::added);
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.address[0], '1') << first.address;
    EXPECT_EQ(second.address.size(), 40u) << second.address;

    auto found = store.Find("BitCoin1", first.address);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->userData, (std::vector<uint8_t>{ 1, 2 }));
    EXPECT_EQ(found->passwordDigest, password);
    EXPECT_FALSE(store.Find("Ethereum", first.address)) << "a wallet is found under its own type only";
    EXPECT_THAT(store.SavedTypes(), ElementsAre("BitCoin1", "Ethereum"));

    EXPECT_EQ(store.Add("Ethereum", KeyOfByte(7), password, {}, ""), WalletStore::AddResult::exists)
        << "the same key twice is one wallet";
    EXPECT_TRUE(store.Remove("BitCoin1", first.address));
    EXPECT_FALSE(store.Remove("BitCoin1", first.address));
    EXPECT_THAT(store.SavedTypes(), ElementsAre("Ethereum"));

    emu::StoredWallet third;
    store.Add("BitCoin1", std::nullopt, password, {}, "", &third);
    EXPECT_GT(third.id, second.id) << "ids are never reused";
}

TEST(WalletStore, KeysForSigning)
{
    WalletStore store;
    const SecretKey key = KeyOfByte(3);
    emu::StoredWallet added;
    store.Add("Solana_1", std::nullopt, {}, {}, "");
    store.Add("Solana_1", key, {}, {}, "", &added);
    auto byAddress = store.KeyOf("Solana_1", added.address);
    ASSERT_TRUE(byAddress);
    EXPECT_EQ(byAddress->key, key);
    EXPECT_EQ(byAddress->curve, Curve::ed25519);
    auto byIndex = store.KeyAt("Solana_1", 1);
    ASSERT_TRUE(byIndex);
    EXPECT_EQ(byIndex->address, added.address);
    EXPECT_FALSE(store.KeyAt("Solana_1", 2));
    EXPECT_FALSE(store.KeyOf("Solana_1", "nothing"));
}

TEST(WalletStore, CurvesAndPublicKeys)
{
    EXPECT_EQ(emu::CurveOf("BitCoin1"), Curve::secp256k1);
    EXPECT_EQ(emu::CurveOf("Ethereum"), Curve::secp256k1);
    EXPECT_EQ(emu::CurveOf("Tron___1"), Curve::secp256k1);
    EXPECT_EQ(emu::CurveOf("Ripple01"), Curve::secp256k1);
    EXPECT_EQ(emu::CurveOf("Stellar1"), Curve::ed25519);
    EXPECT_EQ(emu::CurveOf("Solana_1"), Curve::ed25519);
    EXPECT_EQ(emu::CurveOf("Cardano1"), Curve::ed25519);
    EXPECT_EQ(emu::PublicKeyOf(Curve::secp256k1, KeyOfByte(1)).size(), 33u);
    EXPECT_EQ(emu::PublicKeyOf(Curve::secp256k1, KeyOfByte(1), false).size(), 65u);
    EXPECT_EQ(emu::PublicKeyOf(Curve::ed25519, KeyOfByte(1)).size(), 32u);
    EXPECT_TRUE(emu::PublicKeyOf(Curve::secp256k1, KeyOfByte(0)).empty()) << "zero is no secp256k1 key";
}

TEST(WalletStore, FullStorage)
{
    WalletStore store;
    store.SetCapacity(2);
    EXPECT_EQ(store.Add("BitCoin1", std::nullopt, {}, {}, ""), WalletStore::AddResult::added);
    EXPECT_EQ(store.Add("BitCoin1", std::nullopt, {}, {}, ""), WalletStore::AddResult::added);
    EXPECT_EQ(store.Add("BitCoin1", std::nullopt, {}, {}, ""), WalletStore::AddResult::full);
    EXPECT_EQ(store.Count(), 2u);
    EXPECT_EQ(store.Add("BitCoin1", KeyOfByte(0), {}, {}, ""), WalletStore::AddResult::badKey);
}

TEST(WalletStore, GlobalPinLocksUntilEntered)
{
    WalletStore store;
    EXPECT_FALSE(store.Locked());
    store.SetGlobalPin(std::vector<uint8_t>{ '1', '2', '3', '4' });
    EXPECT_TRUE(store.Locked());
    EXPECT_FALSE(store.EnterPin(emu::PasswordDigest({ '0', '0', '0', '0' })));
    EXPECT_TRUE(store.Locked());
    EXPECT_TRUE(store.EnterPin(emu::PasswordDigest({ '1', '2', '3', '4' })));
    EXPECT_FALSE(store.Locked());
    store.ForgetPin();
    EXPECT_TRUE(store.Locked());
    store.SetGlobalPin(std::nullopt);
    EXPECT_FALSE(store.Locked());
}

TEST(WalletStore, GlobalPinChangesCountTheDevicePassIdUp)
{
    WalletStore store;
    EXPECT_EQ(store.DevicePassId(), 0);
    const struct {
        std::optional<std::vector<uint8_t>> pin;
        uint8_t passId;
    } steps[] = {
        { std::vector<uint8_t>{ '1' }, 1 },
        { std::vector<uint8_t>{ '1' }, 1 }, // the same PIN again is no change
        { std::vector<uint8_t>{ '2' }, 2 },
        { std::nullopt, 3 },
        { std::nullopt, 3 },
    };
    for (const auto& step : steps) {
        store.SetGlobalPin(step.pin);
        EXPECT_EQ(store.DevicePassId(), step.passId);
    }
}

TEST(WalletStore, DataItems)
{
    WalletStore store;
    EXPECT_EQ(store.AddItem("CERT0000", "\"a\""), 1u);
    EXPECT_EQ(store.AddItem("CERT0000", "{\"b\":1}"), 2u);
    EXPECT_EQ(store.AddItem("OTHER000", "1"), 3u);
    EXPECT_TRUE(store.RemoveItem("CERT0000", 1));
    EXPECT_FALSE(store.RemoveItem("CERT0000", 3)) << "an item of another kind";
    ASSERT_EQ(store.Items("CERT0000").size(), 1u);
    EXPECT_EQ(store.Items("CERT0000")[0].id, 2u);
    EXPECT_EQ(store.AddItem("CERT0000", "2"), 4u) << "ids are never reused";
}

TEST(WalletStore, ImageRoundTrip)
{
    WalletStore store;
    store.Add("BitCoin1", std::nullopt, emu::PasswordDigest({ 'x' }), { 9 }, "{\"k\":\"v\"}");
    store.Add("Stellar1", std::nullopt, {}, {}, "");
    store.Update("Stellar1", store.Wallets("Stellar1")[0].address, [](emu::StoredWallet& w) {
        w.status = 5;
        w.passId = 3;
    });
    store.SetDeviceUserData({ 4, 5 }, "{}");
    store.SetGlobalPin(std::vector<uint8_t>{ '9' });
    store.AddItem("CERT0000", "\"c\"");
    const std::vector<uint8_t> image = store.Serialize();

    WalletStore restored;
    ASSERT_TRUE(restored.Restore(image));
    EXPECT_EQ(restored.Serialize(), image);
    ASSERT_EQ(restored.Wallets().size(), 2u);
    EXPECT_EQ(restored.Wallets()[0].key, store.Wallets()[0].key);
    EXPECT_EQ(restored.Wallets("Stellar1")[0].status, 5);
    EXPECT_EQ(restored.DeviceId(), store.DeviceId());
    EXPECT_TRUE(restored.Locked());

    // Every cut of the image and a changed magic are refused and change nothing.
    WalletStore other;
    const std::vector<uint8_t> before = other.Serialize();
    for (size_t cut = 0; cut < image.size(); ++cut)
        ASSERT_FALSE(other.Restore(std::vector<uint8_t>(image.begin(), image.begin() + long(cut)))) << cut;
    std::vector<uint8_t> longer = image;
    longer.push_back(0);
    EXPECT_FALSE(other.Restore(longer));
    std::vector<uint8_t> changed = image;
    changed[0] ^= 1;
    EXPECT_FALSE(other.Restore(changed));
    EXPECT_EQ(other.Serialize(), before);
}

} // namespace
