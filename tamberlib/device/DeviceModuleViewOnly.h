#pragma once
// The device object of a view-only device: a copy of a hardware device's public data (wallet
// addresses with their user data and extra fields, the device's name, identifier and data items)
// that answers the device operations from its file without the hardware. It holds no private key:
// what would need the hardware device is refused.
//
// The copy is unlocked per channel with its own password, which also keys the encryption of the
// wallet list in the file. Every change is written to the file at once; when the file cannot be
// written the operation answers 0x6501 and the device keeps the state it had before. One lock
// keeps the operations on one object apart.

#include "device/DeviceModule.h"
#include "device/ViewOnlyState.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/uint256_t.h>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tamber {

class DeviceModuleViewOnly : public DeviceModule {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The device of that name, read from its file when there is one. A name that cannot be a file
    // name gives a device that reads nothing and whose every save fails.
    DeviceModuleViewOnly(DeviceCore* core, LogFunction log, const std::string& name,
        Clock clock = &std::chrono::system_clock::now);
    ~DeviceModuleViewOnly() override;

    // Makes the device a fresh copy with this identifier: no wallets, no user data, the empty
    // password. Writes the file.
    uint16_t InitViewOnly(const std::vector<uint8_t>& uniqueId);
    bool IsUnlocked();
    const std::string& FilePath() const { return filePath; }

    void CloseChannels() override { }
    void TerminateCurrentAction() override { }
    void SetWaitForUser(uint8_t /*option*/) override { }

    firmwareVersionS FirmwareVersion() override;
    availableSpaceS AvailableSpace() override;
    uint16_t PublicKeyProtocols(uint8_t* ids, uint16_t* count) override;
    uint16_t HashingAlgorithms(uint8_t* ids, uint16_t* count) override;
    std::vector<int32_t> ExchangeSignatureTypes() override;
    uint16_t SymmetricAlgorithms(uint8_t* ids, uint16_t* count) override;

    uint16_t WalletTypes(uint32_t* types, uint16_t* count) override;
    uint16_t WalletAddressTypes(uint32_t walletType, uint8_t* types, uint16_t* count) override;
    uint16_t SavedWalletTypes(uint32_t* types, uint16_t* count) override;

    uint16_t GenerateChannel(int32_t* channel) override;
    int32_t CurrentChannel() override;
    uint16_t SelectChannel(int32_t channel) override;
    uint16_t TerminateChannel(int32_t channel) override;

    // Wallets.
    uint16_t WalletsOfTypes(const uint32_t* types, uint16_t typeCount, uint32_t details, uint8_t* buffer,
        uint32_t* length) override;
    uint16_t GenerateWallet(uint32_t walletType, const uint8_t* password, uint16_t passwordLength,
        const uint8_t* userData, uint16_t userDataLength, char* address, uint16_t* addressLength,
        const char* extraFields) override;
    uint16_t ImportWallet(uint32_t walletType, const uint8_t* password, uint16_t passwordLength,
        const uint8_t* userData, uint16_t userDataLength, const uint8_t* privateKey,
        uint16_t privateKeyLength, char* address, uint16_t* addressLength, const char* extraFields) override;
    uint16_t RemoveWallet(
        uint32_t walletType, const char* address, const uint8_t* password, uint16_t passwordLength) override;
    uint16_t ChangeWalletPassword(uint32_t walletType, const char* address, const uint8_t* oldPassword,
        uint16_t oldLength, const uint8_t* newPassword, uint16_t newLength) override;
    uint16_t CheckWalletPassword(
        uint32_t walletType, const char* address, const uint8_t* password, uint16_t passwordLength) override;
    uint16_t CopyWalletToType(uint32_t walletType, uint32_t newWalletType, const char* address,
        const uint8_t* password, uint16_t passwordLength, char* newAddress, uint16_t* addressLength) override;
    uint16_t WalletUserData(uint32_t walletType, const char* address, uint8_t* buffer, uint16_t* totalLength,
        uint16_t* userDataLength, uint8_t* passId) override;
    uint16_t SetWalletUserData(uint32_t walletType, const char* address, const uint8_t* userData,
        uint16_t userDataLength, const char* extraFields) override;
    uint16_t WalletStatus(uint32_t walletType, const char* address, uint16_t* status) override;
    uint16_t SetWalletStatus(uint32_t walletType, const char* address, uint16_t bits, uint16_t mask) override;

    // PIN, identity, display.
    uint16_t MaxInputsForOutputs(uint32_t walletType, uint32_t outputs, uint32_t* maxInputs) override;
    uint16_t EnterGlobalPin(const uint8_t* pin, uint16_t pinLength) override;
    uint16_t DisplayPrivateKey(
        uint32_t walletType, const char* address, const uint8_t* password, uint16_t passwordLength) override;
    uint16_t DeviceID(std::vector<uint8_t>* id) override;
    uint16_t ResetRNGSeed() override;
    uint16_t ForgetGlobalPin() override;
    uint16_t DisplayAddress(uint32_t walletType, const char* address, const char* extraInfo) override;

    // Exchange orders and device data.
    uint16_t CreateExchangeTransactionID(std::array<char, 8> exchangeId, const std::string& fromCurrency,
        const std::string& toCurrency, const uint256_t& fromAmount, const std::string& fromAddress,
        const std::string& toAddress, const std::string& refundAddress, char* out,
        uint32_t* outLength) override;
    uint16_t DeviceDataAdd(uint8_t kind, const uint8_t* data, uint32_t length, uint32_t* id) override;
    uint16_t DeviceDataRemove(uint8_t kind, uint32_t id) override;
    uint16_t DeviceDataList(uint8_t kind, std::vector<deviceDataItemS>* items) override;

    // Backup and restore: the file document as a text, and back.
    uint16_t Backup(uint8_t kind, uint8_t* buffer, uint32_t* length) override;
    uint16_t Restore(uint8_t kind, const uint8_t* data, uint32_t length) override;

    // Signing and card backups need the hardware device (firmware updates and card formatting
    // answer the base's 0x6D00).
    uint16_t GenerateTransaction(uint32_t, const char*, const uint8_t*, uint16_t, std::vector<uint8_t>*,
        const uint256_t&, const char*, const exchangeSigInfoS*) override
    {
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    }
    uint16_t SignData(uint32_t, uint8_t, const char*, const uint8_t*, uint16_t, const std::vector<uint8_t>*,
        std::vector<uint8_t>*) override
    {
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    }
    uint16_t AvailableBackups(std::vector<std::string>*) override
    {
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    }
    uint16_t EraseBackups(const std::vector<std::string>&, std::vector<eraseResultS>*) override
    {
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    }

private:
    struct ExchangeOrder {
        std::string exchangeId;
        uint32_t fromType = 0;
        uint32_t toType = 0;
        uint256_t fromAmount;
        std::string fromAddress;
        std::string toAddress;
        std::string refundAddress;
        std::chrono::system_clock::time_point created;
    };

    // The state that a save writes, with the keys, kept aside while a change is tried.
    struct Saved;

    bool Unlocked() const;
    bool LoadStateFile(const std::string& path);
    // Writes the file; 0x9000, or 0x6501 when it could not be written.
    uint16_t Save();
    // Runs change, then saves; when the save fails, the state before the change comes back.
    template <typename Change> uint16_t ChangeAndSave(Change change);
    uint16_t RestoreState(std::string_view document);
    // The index of the wallet of that type whose address matches, or -1.
    ptrdiff_t FindWallet(uint32_t walletType, const std::string& address);
    void SetKeys(PasswordKeys keys);
    void ClearKeys();

    std::mutex lock;
    Clock clock;
    ViewOnlyState state;
    std::vector<uint32_t> supportedTypes;
    std::map<int32_t, bool> channels;
    int32_t currentChannel = 0;
    std::map<std::string, ExchangeOrder> exchangeOrders;
    std::vector<int32_t> exchangeSignatureTypes;
    std::vector<uint8_t> walletKey;
    uint32_t passwordCheck = 0;
    std::string filePath;
};

} // namespace tamber
