#pragma once
// The abstract device: one object per connected hardware device or stored view-only device, kept
// by the library core under a device id. Every device operation of the library interface calls one
// of these operations.

#include "device/DeviceCore.h"
#include "device/DeviceLog.h"

#include <tamberlib/availableSpaceS.h>
#include <tamberlib/firmwareVersionS.h>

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
