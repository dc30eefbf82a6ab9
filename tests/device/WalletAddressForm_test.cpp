#include "device/WalletAddressForm.h"

#include <tamberlib/WalletTypes.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using tamber::AddressFromDevice;
using tamber::AddressToDevice;

// Rules of one family that answer an address by target type, and record what they were asked.
class RecordingCore : public tamber::DeviceCore {
public:
    std::optional<std::string> AddressForType(
        uint32_t walletType, const std::string& address, uint8_t targetType, const char* extra) override
    {
        asked.push_back({ walletType, address, targetType, extra == nullptr });
        if (!hasRules)
            return std::nullopt;
        if (address == "unreadable")
            return std::string();
        return (targetType == 23 ? "legacy:" : "chain:") + address;
    }
    struct Call {
        uint32_t type;
        std::string address;
        uint8_t target;
        bool nullExtra;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> asked;
    bool hasRules = true;
};

TEST(WalletAddressForm, VelasFamily)
{
    struct Case {
        uint32_t type;
        bool velas;
    };
    const Case cases[] = {
        { WT_velas, true },
        { WT_velas | WTM_variantFlag, true }, // testnet
        { CCT_Erc20 | WTF_velas, true }, // a token of the family
        { CCT_Erc20 | WTF_velas | 0x2A, true },
        { WT_velas | WTM_chainStep, false }, // another chain
        { WT_velasNative, false },
        { WT_ethereum, false },
        { WT_bitCoin, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(tamber::IsVelasFamily(c.type), c.velas) << std::hex << c.type;
}

TEST(WalletAddressForm, Rewriting)
{
    RecordingCore core;
    EXPECT_EQ(AddressToDevice(&core, WT_velas, "0xabc"), "legacy:0xabc");
    EXPECT_EQ(AddressFromDevice(&core, WT_velas, "V123"), "chain:V123");
    EXPECT_EQ(AddressToDevice(&core, WT_velas, "unreadable"), "");
    EXPECT_EQ(AddressToDevice(&core, WT_ethereum, "0xabc"), "0xabc");
    EXPECT_EQ(AddressFromDevice(&core, WT_bitCoin, "1abc"), "1abc");
    const std::vector<RecordingCore::Call> expected{
        { WT_velas, "0xabc", 23, true },
        { WT_velas, "V123", 2, true },
        { WT_velas, "unreadable", 23, true },
    };
    EXPECT_EQ(core.asked, expected) << "other families never reach the rules";

    core.hasRules = false;
    EXPECT_EQ(AddressToDevice(&core, WT_velas, "0xabc"), "");
    EXPECT_EQ(AddressFromDevice(nullptr, WT_velas, "V123"), "");
    EXPECT_EQ(AddressFromDevice(nullptr, WT_tron, "T123"), "T123");
}

} // namespace
