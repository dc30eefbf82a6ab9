// The exported functions of the library, each in the frame of ExportFrame.h.

#include "core/ExportFrame.h"
#include "device/CountedCopy.h"

#include <tamberlib/TamberLib.h>

using namespace tamber;

TL_EXPORT int tl_Init(
    tlCallbackF callback, void* context, uint8_t option, int32_t logLevel, uintptr_t reserved)
{
    return Guarded<int>(TLI_NoCore, [&]() -> int {
        AddProgramCallback(callback, context);
        Wallet* core = LibraryCore();
        if (!core)
            return TLI_NoCore;
        core->SetLogLevel(logLevel);
        core->SetOption(option);
        for (const auto& entry : core->Devices().Snapshot())
            if (!entry.second->ViewOnly())
                entry.second->SetWaitForUser(option);
        const int result = core->Init(reserved);
        core->EnumerateDevices();
        SetInitialised(result == TLI_Ok);
        return result;
    });
}

TL_EXPORT void tl_Finish()
{
    Guarded<int>(0, [] {
        if (Wallet* core = LibraryCore())
            core->Finish();
        return 0;
    });
}

TL_EXPORT uint16_t tl_Devices(uint8_t* ids, uint8_t* count)
{
    return WithCore([&](Wallet& core) -> uint16_t {
        if (!count)
            return EC_WRONG_PARAMETER_VALUE;
        const auto devices = core.Devices().Snapshot();
        const uint8_t capacity = *count;
        *count = uint8_t(devices.size());
        if (capacity < devices.size())
            return EC_WRONG_LENGTH;
        if (devices.empty())
            return EC_NO_ERROR;
        if (!ids)
            return EC_WRONG_PARAMETER_VALUE;
        for (size_t i = 0; i < devices.size(); ++i)
            ids[i] = devices[i].first;
        return EC_NO_ERROR;
    });
}

TL_EXPORT void tl_TerminateCurrentAction(uint8_t device)
{
    DeviceValue<int>(device, 0, [](DeviceModule& d) {
        d.TerminateCurrentAction();
        return 0;
    });
}

TL_EXPORT firmwareVersionS tl_FirmwareVersion(uint8_t device)
{
    return Guarded<firmwareVersionS>({}, [&]() -> firmwareVersionS {
        Wallet* core = InitialisedCore();
        if (!core)
            return {};
        return core->FirmwareVersion(device);
    });
}

TL_EXPORT availableSpaceS tl_AvailableSpace(uint8_t device)
{
    return DeviceValue<availableSpaceS>(device, {}, [](DeviceModule& d) { return d.AvailableSpace(); });
}

TL_EXPORT uint16_t tl_ExchangeSignatureTypes(uint8_t device, int32_t* types, uint16_t* count)
{
    return WithDevice(device,
        [&](Wallet&, DeviceModule& d) { return CopyCounted(d.ExchangeSignatureTypes(), types, count); });
}

TL_EXPORT uint16_t tl_WalletTypes(uint8_t device, uint32_t* types, uint16_t* count)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) { return d.WalletTypes(types, count); });
}

TL_EXPORT uint16_t tl_WalletAddressTypes(
    uint8_t device, uint32_t walletType, uint8_t* addressTypes, uint16_t* count)
{
    return WithDevice(device,
        [&](Wallet&, DeviceModule& d) { return d.WalletAddressTypes(walletType, addressTypes, count); });
}

TL_EXPORT uint16_t tl_SavedWalletTypes(uint8_t device, uint32_t* types, uint16_t* count)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) { return d.SavedWalletTypes(types, count); });
}

TL_EXPORT uint16_t tl_GenerateChannel(uint8_t device, int32_t* channel)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) { return d.GenerateChannel(channel); });
}

TL_EXPORT int32_t tl_CurrentChannel(uint8_t device)
{
    return DeviceValue<int32_t>(device, -1, [](DeviceModule& d) { return d.CurrentChannel(); });
}

TL_EXPORT uint16_t tl_SelectChannel(uint8_t device, int32_t channel)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) { return d.SelectChannel(channel); });
}

TL_EXPORT uint16_t tl_TerminateChannel(uint8_t device, int32_t channel)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) { return d.TerminateChannel(channel); });
}

TL_EXPORT uint16_t tl_AddressToType(uint8_t device, uint32_t walletType, const char* address,
    uint8_t newAddressType, char* out, uint16_t* outLength, uintptr_t extra)
{
    return WithCore([&](Wallet& core) {
        return core.AddressToType(
            device, walletTypeE(walletType), address, newAddressType, out, outLength, extra);
    });
}
