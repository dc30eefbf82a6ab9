#pragma once
// The abstract device: one object per connected hardware device or stored view-only device, kept
// by the library core under a device id. Every device operation of the library interface calls one
// of these operations.

#include "device/DeviceCore.h"
#include "device/DeviceLog.h"

#include <tamberlib/availableSpaceS.h>
#include <tamberlib/deviceDataItemS.h>
#include <tamberlib/eraseResultS.h>
#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/firmwareVersionS.h>
#include <tamberlib/uint256_t.h>

#include <array>

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

class DeviceModule {
public:
    DeviceModule(LogFunction log, DeviceCore* core, std::string path, bool viewOnly);
    virtual ~DeviceModule();
    DeviceModule(const DeviceModule&) = delete;
    DeviceModule& operator=(const DeviceModule&) = delete;

    virtual void CloseChannels() = 0;
    // Asks the operation that waits on the device to give up; nothing is sent.
    virtual void TerminateCurrentAction() { }

    // Information: never fails; a device without a known version answers the preset record.
    virtual firmwareVersionS FirmwareVersion() = 0;
    virtual availableSpaceS AvailableSpace() = 0;
    // Lists of ids under the count convention (count in: capacity, out: the needed count).
    virtual uint16_t PublicKeyProtocols(uint8_t* ids, uint16_t* count) = 0;
    virtual uint16_t HashingAlgorithms(uint8_t* ids, uint16_t* count) = 0;
    // The exchange signature types the device accepts (empty when it did not say).
    virtual std::vector<int32_t> ExchangeSignatureTypes() = 0;
    virtual uint16_t SymmetricAlgorithms(uint8_t* ids, uint16_t* count) = 0;

    // Wallet types the device supports, the address types of one of them, and the types that hold
    // wallets now.
    virtual uint16_t WalletTypes(uint32_t* types, uint16_t* count) = 0;
    virtual uint16_t WalletAddressTypes(uint32_t walletType, uint8_t* types, uint16_t* count) = 0;
    virtual uint16_t SavedWalletTypes(uint32_t* types, uint16_t* count) = 0;

    // ---- Wallets, global PIN, identity, display, exchange orders and device data ----
    // Passwords, PINs and keys are read from the caller's buffers and never kept or logged.
    // Outputs with a length follow the count convention (in: capacity, out: needed).

    // The wallets of the types as packed WalletListEntry records (details: WLD_* bits).
    virtual uint16_t WalletsOfTypes(
        const uint32_t* types, uint16_t typeCount, uint32_t details, uint8_t* buffer, uint32_t* length)
        = 0;
    // A new wallet made by the device, or from the caller's private key; the address is written with
    // its NUL. extraFields is a JSON object text or null.
    virtual uint16_t GenerateWallet(uint32_t walletType, const uint8_t* password, uint16_t passwordLength,
        const uint8_t* userData, uint16_t userDataLength, char* address, uint16_t* addressLength,
        const char* extraFields)
        = 0;
    virtual uint16_t ImportWallet(uint32_t walletType, const uint8_t* password, uint16_t passwordLength,
        const uint8_t* userData, uint16_t userDataLength, const uint8_t* privateKey,
        uint16_t privateKeyLength, char* address, uint16_t* addressLength, const char* extraFields)
        = 0;
    virtual uint16_t RemoveWallet(
        uint32_t walletType, const char* address, const uint8_t* password, uint16_t passwordLength)
        = 0;
    virtual uint16_t ChangeWalletPassword(uint32_t walletType, const char* address,
        const uint8_t* oldPassword, uint16_t oldLength, const uint8_t* newPassword, uint16_t newLength)
        = 0;
    virtual uint16_t CheckWalletPassword(
        uint32_t walletType, const char* address, const uint8_t* password, uint16_t passwordLength)
        = 0;
    // The copy's address is written without a NUL.
    virtual uint16_t CopyWalletToType(uint32_t walletType, uint32_t newWalletType, const char* address,
        const uint8_t* password, uint16_t passwordLength, char* newAddress, uint16_t* addressLength)
        = 0;
    // User data then extra fields (compact JSON) in buffer. Wallet type -1 with an empty address
    // stands for the device's own user data.
    virtual uint16_t WalletUserData(uint32_t walletType, const char* address, uint8_t* buffer,
        uint16_t* totalLength, uint16_t* userDataLength, uint8_t* passId)
        = 0;
    virtual uint16_t SetWalletUserData(uint32_t walletType, const char* address, const uint8_t* userData,
        uint16_t userDataLength, const char* extraFields)
        = 0;
    virtual uint16_t WalletStatus(uint32_t walletType, const char* address, uint16_t* status) = 0;
    // Changes the status bits selected by mask to those of bits.
    virtual uint16_t SetWalletStatus(uint32_t walletType, const char* address, uint16_t bits, uint16_t mask)
        = 0;

    virtual uint16_t MaxInputsForOutputs(uint32_t walletType, uint32_t outputs, uint32_t* maxInputs) = 0;
    virtual uint16_t EnterGlobalPin(const uint8_t* pin, uint16_t pinLength) = 0;
    // The key is shown on the device's screen; nothing of it comes back.
    virtual uint16_t DisplayPrivateKey(
        uint32_t walletType, const char* wallet, const uint8_t* password, uint16_t passwordLength)
        = 0;
    virtual uint16_t DeviceID(std::vector<uint8_t>* id) = 0;
    virtual uint16_t ResetRNGSeed() = 0;
    virtual uint16_t ForgetGlobalPin() = 0;
    virtual uint16_t DisplayAddress(uint32_t walletType, const char* address, const char* extraInfo) = 0;

    // The device's id of an exchange order (written without a NUL; outLength in: capacity).
    virtual uint16_t CreateExchangeTransactionID(std::array<char, 8> exchangeID,
        const std::string& fromCurrency, const std::string& toCurrency, const uint256_t& fromAmount,
        const std::string& fromAddress, const std::string& toAddress, const std::string& refundAddress,
        char* out, uint32_t* outLength)
        = 0;
    virtual uint16_t DeviceDataAdd(uint8_t kind, const uint8_t* data, uint32_t length, uint32_t* id) = 0;
    virtual uint16_t DeviceDataRemove(uint8_t kind, uint32_t id) = 0;
    virtual uint16_t DeviceDataList(uint8_t kind, std::vector<deviceDataItemS>* items) = 0;
    // ---- end of wallets, PIN, identity, display, exchange orders and device data ----

    // Further channels to the same device.
    virtual uint16_t GenerateChannel(int32_t* channel) = 0;
    virtual int32_t CurrentChannel() = 0;
    virtual uint16_t SelectChannel(int32_t channel) = 0;
    virtual uint16_t TerminateChannel(int32_t channel) = 0;

    // Signing, firmware transfer, backup and restore. A device that cannot carry one out answers
    // 0x6D00.
    //
    // The device signs the transaction in data after the user confirmed it: on 0x9000 data holds
    // the signed transaction, on any other answer what it held. Only the first 8 bytes of ticker
    // are used; exchange (may be null) carries the exchange partner's signed order.
    virtual uint16_t GenerateTransaction(uint32_t walletType, const char* wallet, const uint8_t* password,
        uint16_t passwordLength, std::vector<uint8_t>* data, const uint256_t& multiplier, const char* ticker,
        const exchangeSigInfoS* exchange);
    // Signs data as the kind signatureType (a SignDataTypeE value) asks.
    virtual uint16_t SignData(uint32_t walletType, uint8_t signatureType, const char* wallet,
        const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* data,
        std::vector<uint8_t>* signature);
    virtual uint16_t UpdateFirmware(const uint8_t* image, uint32_t length);
    // kind (BackupTypeE) 0: buffer receives the host backup image, *length its capacity in and the
    // image's length out. Kind 1: the backup goes to the card, buffer and *length its optional name.
    virtual uint16_t Backup(uint8_t kind, uint8_t* buffer, uint32_t* length);
    virtual uint16_t AvailableBackups(std::vector<std::string>* names);
    // kind 0: data is a host backup image; kind 1: the name of a backup on the card.
    virtual uint16_t Restore(uint8_t kind, const uint8_t* data, uint32_t length);
    virtual uint16_t FormatSDCard();
    virtual uint16_t EraseBackups(const std::vector<std::string>& names, std::vector<eraseResultS>* results);

    // Whether busy replies wait for the user's answer on the device.
    virtual void SetWaitForUser(uint8_t /*option*/) { }

    bool Ready() const { return ready; }
    bool ViewOnly() const { return viewOnly; }
    const std::string& Path() const { return path; }

protected:
    void Log(int32_t level, const std::string& text) const;

    LogFunction log;
    bool ready = false;
    DeviceCore* core = nullptr;
    std::string path;
    bool viewOnly = false;
};

} // namespace tamber
