#pragma once
// A hardware device object on an emulated device that keeps a wallet store, with the Velas family's
// address rules behind it and every log line it wrote kept for the test to read.

#include "DeviceModuleFixture.h"
#include "currency/CurrencyVelas.h"
#include "device/WalletAddressForm.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletTypes.h>

#include <mutex>
#include <string>
#include <vector>

namespace ktest {

// The library's own Velas rules, the only family whose addresses the device commands rewrite.
class VelasCore : public tamber::DeviceCore {
public:
    std::optional<std::string> AddressForType(
        uint32_t walletType, const std::string& address, uint8_t targetType, const char* extra) override
    {
        if (!tamber::IsVelasFamily(walletType))
            return std::nullopt;
        return velas.AddressForType(address, targetType, extra);
    }
    tamber::CurrencyVelas velas;
};

class WalletTest : public DeviceModuleTest {
protected:
    void SetUp() override
    {
        DeviceModuleTest::SetUp();
        auto state = commands.State();
        state->walletTypes
            = { "BitCoin1", "Ethereum", "Ripple01", "Stellar1", "Velas__1", "Solana_1", "Tron___1" };
        state->savedWalletTypes.clear();
    }

    tamber::DeviceModuleHW& Build(const std::string& protoVer = "1.1")
    {
        commands.State()->protoVer = protoVer;
        auto log = [this](int32_t, const std::string& text) {
            std::lock_guard lock(logLock);
            logLines.push_back(text);
        };
        device = std::make_unique<tamber::DeviceModuleHW>(
            &core, log, nullptr, path, 1, tamber::BuiltInDeviceIdentity(), &FixedTime);
        device->FirmwareVersion(); // the protocol version
        return *device;
    }

    // A new wallet's address, created through the library.
    std::string Generate(uint32_t type, const std::string& password, const char* extra = nullptr,
        std::vector<uint8_t> userData = {})
    {
        char address[128];
        uint16_t length = sizeof address;
        const uint16_t status = device->GenerateWallet(type, Bytes(password).data(),
            uint16_t(password.size()), userData.data(), uint16_t(userData.size()), address, &length, extra);
        EXPECT_EQ(status, EC_NO_ERROR);
        return status == EC_NO_ERROR ? std::string(address) : std::string();
    }

    std::string Log()
    {
        std::lock_guard lock(logLock);
        std::string all;
        for (const std::string& line : logLines)
            all += line + "\n";
        return all;
    }

    // The text of the last request of a command, without its padding.
    std::string LastRequest(uint8_t command) const { return emulator->LastRequestText(command); }

    VelasCore core;
    std::mutex logLock;
    std::vector<std::string> logLines;
};

} // namespace ktest
