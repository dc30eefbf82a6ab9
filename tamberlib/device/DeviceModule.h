#pragma once
// The abstract device: one object per connected hardware device or stored view-only device, kept
// by the library core under a device id. Every device operation of the library interface calls one
// of these operations.

#include "device/DeviceCore.h"
#include "device/DeviceLog.h"

#include <tamberlib/availableSpaceS.h>
#include <tamberlib/eraseResultS.h>
#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/firmwareVersionS.h>
#include <tamberlib/uint256_t.h>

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
