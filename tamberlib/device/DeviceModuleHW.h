#pragma once
// The device object of one connected hardware device: its channels (channel 0 made and connected at
// construction, the device's clock set then), one command sender, and the answers that a device
// never changes, asked once and kept.

#include "device/CommandSender.h"
#include "device/DateTimeCommand.h"
#include "device/DevChannel.h"
#include "device/DeviceModule.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace tamber {

class DeviceModuleHW : public DeviceModule {
public:
    static constexpr uint8_t kFirmwareVersion = 0x00;
    static constexpr uint8_t kAvailableSpace = 0x01;
    static constexpr uint8_t kPublicKeyProtocols = 0x02;
    static constexpr uint8_t kHashingAlgorithms = 0x03;
    static constexpr uint8_t kSymmetricAlgorithms = 0x04;
    static constexpr uint8_t kWalletTypes = 0x05;
    static constexpr uint8_t kSavedWalletTypes = 0x06;
    static constexpr uint8_t kWalletAddressTypes = 0x12;
    static constexpr uint8_t kExchangeSignatures = 0x13;
    static constexpr uint8_t kSetDateTime = 0x50;
    // Signing, firmware transfer, backup and restore.
    static constexpr uint8_t kGenerateTransaction = 0x10;
    static constexpr uint8_t kSignData = 0x11;
    static constexpr uint8_t kUpdateFirmware = 0x20;
    static constexpr uint8_t kBackup = 0x21;
    static constexpr uint8_t kRestore = 0x22;
    static constexpr uint8_t kAvailableBackups = 0x23;
    static constexpr uint8_t kFormatSDCard = 0x24;
    static constexpr uint8_t kEraseBackups = 0x25;

    // Builds the object and connects channel 0; Ready() tells whether the device answered.
    DeviceModuleHW(DeviceCore* core, LogFunction log, UsbNotifier* notifier, const std::string& path,
        uint8_t option, const DeviceIdentity& identity = BuiltInDeviceIdentity(),
        const LocalTimeFunction& localTime = SystemLocalTime);
    ~DeviceModuleHW() override;

    void CloseChannels() override;
    void TerminateCurrentAction() override;
    void SetWaitForUser(uint8_t option) override;

    firmwareVersionS FirmwareVersion() override;
    availableSpaceS AvailableSpace() override;
    uint16_t PublicKeyProtocols(uint8_t* ids, uint16_t* count) override;
    uint16_t HashingAlgorithms(uint8_t* ids, uint16_t* count) override;
    std::vector<int32_t> ExchangeSignatureTypes() override;
    uint16_t SymmetricAlgorithms(uint8_t* ids, uint16_t* count) override;

    uint16_t WalletTypes(uint32_t* types, uint16_t* count) override;
    uint16_t WalletAddressTypes(uint32_t walletType, uint8_t* types, uint16_t* count) override;
    uint16_t SavedWalletTypes(uint32_t* types, uint16_t* count) override;

    // ---- Wallets, global PIN, identity, display, exchange orders and device data ----
    static constexpr uint8_t kWalletsOfTypes = 0x07;
    static constexpr uint8_t kGenerateWallet = 0x08;
    static constexpr uint8_t kRemoveWallet = 0x09;
    static constexpr uint8_t kChangeWalletPassword = 0x0A;
    static constexpr uint8_t kWalletUserData = 0x0B;
    static constexpr uint8_t kSetWalletUserData = 0x0C;
    static constexpr uint8_t kMaxInputsForOutputs = 0x0D;
    static constexpr uint8_t kWalletStatus = 0x0E;
    static constexpr uint8_t kSetWalletStatus = 0x0F;
    static constexpr uint8_t kImportWallet = 0x30;
    static constexpr uint8_t kCopyWalletToType = 0x31;
    static constexpr uint8_t kDisplayAddress = 0x32;
    static constexpr uint8_t kDisplayPrivateKey = 0x33;
    static constexpr uint8_t kCreateExchangeTransactionID = 0x34;
    static constexpr uint8_t kCheckWalletPassword = 0x35;
    static constexpr uint8_t kEnterGlobalPin = 0x51;
    static constexpr uint8_t kDeviceID = 0x52;
    static constexpr uint8_t kResetRNGSeed = 0x53;
    static constexpr uint8_t kForgetGlobalPin = 0x54;
    static constexpr uint8_t kDeviceDataList = 0x70;
    static constexpr uint8_t kDeviceDataAdd = 0x71;
    static constexpr uint8_t kDeviceDataRemove = 0x72;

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
    // Appends the records of a wallet-list reply; the older form asks the device for each wallet's
    // details (walletType is the type the reply answered).
    uint16_t ParseWalletList(const std::vector<uint8_t>& reply, uint32_t details, uint32_t walletType,
        std::vector<uint8_t>& records);

    uint16_t MaxInputsForOutputs(uint32_t walletType, uint32_t outputs, uint32_t* maxInputs) override;
    uint16_t EnterGlobalPin(const uint8_t* pin, uint16_t pinLength) override;
    uint16_t DisplayPrivateKey(
        uint32_t walletType, const char* wallet, const uint8_t* password, uint16_t passwordLength) override;
    uint16_t DeviceID(std::vector<uint8_t>* id) override;
    uint16_t ResetRNGSeed() override;
    uint16_t ForgetGlobalPin() override;
    uint16_t DisplayAddress(uint32_t walletType, const char* address, const char* extraInfo) override;

    uint16_t CreateExchangeTransactionID(std::array<char, 8> exchangeID, const std::string& fromCurrency,
        const std::string& toCurrency, const uint256_t& fromAmount, const std::string& fromAddress,
        const std::string& toAddress, const std::string& refundAddress, char* out,
        uint32_t* outLength) override;
    uint16_t DeviceDataAdd(uint8_t kind, const uint8_t* data, uint32_t length, uint32_t* id) override;
    uint16_t DeviceDataRemove(uint8_t kind, uint32_t id) override;
    uint16_t DeviceDataList(uint8_t kind, std::vector<deviceDataItemS>* items) override;

private:
    // Creation and import: one request form, one reply.
    uint16_t CreateWallet(uint8_t command, uint32_t walletType, const uint8_t* password,
        uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength, const uint8_t* privateKey,
        uint16_t privateKeyLength, char* address, uint16_t* addressLength, const char* extraFields);
    // The commands { "type", "wallet", password member } that answer with their status alone.
    uint16_t WalletPasswordCommand(uint8_t command, uint32_t walletType, const char* address,
        bool addressRequired, const uint8_t* password, uint16_t passwordLength);

public:
    // ---- end of wallets, PIN, identity, display, exchange orders and device data ----

    uint16_t GenerateChannel(int32_t* channel) override;
    int32_t CurrentChannel() override { return selectedChannel; }
    uint16_t SelectChannel(int32_t channel) override;
    uint16_t TerminateChannel(int32_t channel) override;

    // Signing, firmware transfer, backup and restore.
    uint16_t GenerateTransaction(uint32_t walletType, const char* wallet, const uint8_t* password,
        uint16_t passwordLength, std::vector<uint8_t>* data, const uint256_t& multiplier, const char* ticker,
        const exchangeSigInfoS* exchange) override;
    uint16_t SignData(uint32_t walletType, uint8_t signatureType, const char* wallet, const uint8_t* password,
        uint16_t passwordLength, const std::vector<uint8_t>* data, std::vector<uint8_t>* signature) override;
    uint16_t UpdateFirmware(const uint8_t* image, uint32_t length) override;
    uint16_t Backup(uint8_t kind, uint8_t* buffer, uint32_t* length) override;
    uint16_t AvailableBackups(std::vector<std::string>* names) override;
    uint16_t Restore(uint8_t kind, const uint8_t* data, uint32_t length) override;
    uint16_t FormatSDCard() override;
    uint16_t EraseBackups(const std::vector<std::string>& names, std::vector<eraseResultS>* results) override;

    // One command on the selected channel (0x6901 when it is missing or not open).
    CommandResult SendCommand(
        uint8_t command, std::string json, const BinaryItems& extra, bool replyMarker, bool direct);
    // The device's protocol version, major x 100 + minor; 0 until a version reply was read.
    uint32_t ProtocolVersion() const { return sender.ProtocolVersion(); }
    CommandSender& Sender() { return sender; }
    // The channel of that number, or null. A caller keeps it alive for as long as it holds it.
    std::shared_ptr<DevChannel> Channel(int32_t number) const;

private:
    // Signing, firmware transfer, backup and restore: the start message of a transfer on the
    // selected channel, then, once the device accepted it and bytes is not null, the bytes in
    // blocks; the channel's exchange lock is held from the start message to the last block.
    CommandResult Transfer(uint8_t command, const std::vector<uint8_t>& start, const uint8_t* bytes,
        size_t length, int32_t firstTimeoutMs, int32_t lastTimeoutMs);

    // Sends a command without data and reads the texts of its reply's list member.
    uint16_t FetchTextList(uint8_t command, const char* member, std::vector<std::string>& texts);
    using IdTable = std::vector<std::pair<std::string, uint8_t>>;
    uint16_t CachedIdList(uint8_t command, const char* member, const IdTable& table,
        std::vector<uint8_t>& cache, uint8_t* ids, uint16_t* count);
    std::shared_ptr<DevChannel> MakeChannel() const;
    // Opens and secures the channel; a channel that could not be secured is closed again.
    bool Connect(DevChannel& channel, uint8_t option, const HandlePair* shared);

    UsbNotifier* notifier = nullptr;
    CommandSender sender;
    // The channels, their order and the selected number change under channelsLock (held only to
    // look up or change them, never while a channel is used); channels are held by shared pointers,
    // so one that is closed and dropped here lives on until its last user returns.
    mutable std::mutex channelsLock;
    std::mutex generateLock; // one channel creation at a time, none while the channels close
    bool channelsClosed = false; // set by CloseChannels under generateLock
    std::unordered_map<int32_t, std::shared_ptr<DevChannel>> channels;
    std::vector<int32_t> channelOrder;
    std::atomic<int32_t> selectedChannel{ 0 };

    std::mutex cacheLock;
    firmwareVersionS firmwareVersion;
    std::vector<uint8_t> publicKeyProtocols;
    std::vector<uint8_t> hashingAlgorithms;
    std::vector<uint8_t> symmetricAlgorithms;
    std::vector<int32_t> exchangeSignatureTypes;
    std::vector<uint32_t> walletTypesCache;
    std::unordered_map<uint32_t, std::vector<uint8_t>> addressTypesCache;
};

} // namespace tamber
