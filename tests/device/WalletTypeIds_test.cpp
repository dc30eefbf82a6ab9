#include "device/WalletTypeIds.h"

#include "device/AddressTypeIds.h"

#include <gtest/gtest.h>

namespace {

using tamber::walletTypeFromName;
using tamber::walletTypeName;

TEST(WalletTypeIds, CodeToId)
{
    struct Case {
        int32_t code;
        std::string id;
    };
    const Case cases[] = {
        { -2, "AllTypes" },
        { int32_t(WT_bitCoin), "BitCoin1" },
        { int32_t(WT_ethereum), "Ethereum" },
        { int32_t(WT_ethErc20Custom), "Ethereum" }, // a token is sent as its network
        { int32_t(WT_ethErc20Custom | 0x15), "Ethereum" },
        { int32_t(WT_bscErc721Custom), walletTypeName(int32_t(WT_bsc)) },
        { int32_t(WT_ethCustom | 3 * WTM_chainStep), walletTypeName(int32_t(WT_ethCustom)) },
        { int32_t(WT_ripple), "Ripple01" },
        { 0x7777, "" },
        { -1, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(walletTypeName(c.code), c.id) << std::hex << c.code;
    EXPECT_FALSE(walletTypeName(int32_t(WT_bsc)).empty());
    EXPECT_FALSE(walletTypeName(int32_t(WT_ethCustom)).empty());
}

TEST(WalletTypeIds, IdToCode)
{
    struct Case {
        const char* id;
        int32_t code;
    };
    const Case cases[] = {
        { "BitCoin1", 0 },
        { "Ethereum", int32_t(WT_ethereum) },
        { "E2Custom", int32_t(WT_ethErc20Custom) }, // two rows: the first wins
        { "bitcoin1", -1 },
        { "BitCoin", -1 },
        { "BitCoin1 ", -1 },
        { "", -1 },
        { "AllTypes", -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(walletTypeFromName(c.id), c.code) << c.id;
    EXPECT_EQ(walletTypeFromName(nullptr), -1);
}

// Network rows give their own id back; token rows give the id of their network's row.
TEST(WalletTypeIds, EveryRowRoundTrips)
{
    for (const walletTypeInfoS& row : walletTypeTable) {
        const int32_t code = walletTypeFromName(row.typeId);
        ASSERT_NE(code, -1) << row.typeId;
        if ((row.code & WTM_kind) == 0) {
            EXPECT_EQ(walletTypeName(code), row.typeId);
        } else {
            const int32_t network = walletTypeFromName(walletTypeName(code).c_str());
            EXPECT_EQ(uint32_t(network), row.code & WTM_network) << row.typeId;
        }
    }
}

TEST(AddressTypeIds, Lookup)
{
    EXPECT_EQ(tamber::AddressTypeFromId("PubKeyHa"), 2);
    EXPECT_EQ(tamber::AddressTypeFromId("VelasLeg"), 23);
    EXPECT_EQ(tamber::AddressTypeFromId("AddrBase"), 1);
    EXPECT_EQ(tamber::AddressTypeFromId("pubKeyHa"), 24);
    EXPECT_EQ(tamber::AddressTypeFromId("PubKeyH"), 24);
    EXPECT_EQ(tamber::AddressTypeFromId(""), 24);
}

} // namespace
