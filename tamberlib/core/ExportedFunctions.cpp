// The exported functions of the library, each in the frame of ExportFrame.h.

#include "codec/WalletTypeCodes.h"
#include "core/ExportFrame.h"
#include "device/CountedCopy.h"

#include <tamberlib/TamberLib.h>

using namespace tamber;

namespace {

// The wallet type the password functions pass on: 0 for the device's own password (no wallet).
uint32_t PasswordWalletType(uint32_t walletType, const char* wallet)
{
    // The pointer is tested before it is read, so a null wallet and an empty string both give 0;
    // type 5 with a non-empty wallet stays 5.
    return wallet && *wallet ? walletType : 0;
}

} // namespace

// Brings the library up and returns the result of the core's Init. The core comes from LibraryCore
// and not from InitialisedCore, because the initialised mark is set at the end of this very call.
TL_EXPORT int tl_Init(
    tlCallbackF callback, void* context, uint8_t option, int32_t logLevel, uintptr_t reserved)
{
    return Guarded<int>(TLI_NoCore, [&]() -> int {
        // The callback is registered before the core is looked up, so it has been added even when
        // the call ends with TLI_NoCore.
        AddProgramCallback(callback, context);
        Wallet* core = LibraryCore();
        if (!core)
            return TLI_NoCore;
        // Log level and option are set ahead of Init, so both are already in place while Init
        // runs.
        core->SetLogLevel(logLevel);
        core->SetOption(option);
        // Hands the option to the devices known at this point and skips the view-only ones.
        // Devices that EnumerateDevices turns up further down are not reached by this loop.
        for (const auto& entry : core->Devices().Snapshot())
            if (!entry.second->ViewOnly())
                entry.second->SetWaitForUser(option);
        const int result = core->Init(reserved);
        // Runs whatever Init returned; the caller still gets the result of Init, not that of the
        // enumeration.
        core->EnumerateDevices();
        // The mark follows the latest result: a call that ends with anything but TLI_Ok marks the
        // library as not initialised, even after an earlier call that succeeded.
        SetInitialised(result == TLI_Ok);
        return result;
    });
}

TL_EXPORT void tl_Finish()
{
    // Takes the core from LibraryCore, so Finish is also reached when tl_Init has failed. Without
    // a core nothing happens. The 0 only gives Guarded a result type and is dropped.
    Guarded<int>(0, [] {
        if (Wallet* core = LibraryCore())
            core->Finish();
        return 0;
    });
}

// count works both ways: room in ids on entry, number of devices on return. With three devices, a
// call with *count 0 sets it to 3 and returns EC_WRONG_LENGTH; a second call with room for three
// fills ids.
TL_EXPORT uint16_t tl_Devices(uint8_t* ids, uint8_t* count)
{
    return WithCore([&](Wallet& core) -> uint16_t {
        if (!count)
            return EC_WRONG_PARAMETER_VALUE;
        // The number reported and the ids copied both come from this one local list, so they agree
        // with each other within a call.
        const auto devices = core.Devices().Snapshot();
        // The caller's capacity has to be saved here, as the next statement overwrites *count with
        // the number found.
        const uint8_t capacity = *count;
        *count = uint8_t(devices.size());
        if (capacity < devices.size())
            return EC_WRONG_LENGTH;
        // No devices is a success with *count 0, and ids may then be null because it is tested
        // further down.
        if (devices.empty())
            return EC_NO_ERROR;
        // Tested after the length, so a null ids with too little room counts as a size query and
        // gets EC_WRONG_LENGTH, not a parameter error.
        if (!ids)
            return EC_WRONG_PARAMETER_VALUE;
        for (size_t i = 0; i < devices.size(); ++i)
            ids[i] = devices[i].first;
        return EC_NO_ERROR;
    });
}

TL_EXPORT void tl_TerminateCurrentAction(uint8_t device)
{
    // The export returns void and the 0 is dropped, so the caller is not told whether there was a
    // device or an action to end.
    DeviceValue<int>(device, 0, [](DeviceModule& d) {
        d.TerminateCurrentAction();
        return 0;
    });
}

TL_EXPORT firmwareVersionS tl_FirmwareVersion(uint8_t device)
{
    // Asks the core by device id instead of going through a DeviceModule. Since the result is a
    // structure and not a status, a library that is not initialised shows up as an empty version.
    return Guarded<firmwareVersionS>({}, [&]() -> firmwareVersionS {
        Wallet* core = InitialisedCore();
        if (!core)
            return {};
        return core->FirmwareVersion(device);
    });
}

TL_EXPORT availableSpaceS tl_AvailableSpace(uint8_t device)
{
    // There is no status here either: the empty structure is the fallback handed to DeviceValue.
    return DeviceValue<availableSpaceS>(device, {}, [](DeviceModule& d) { return d.AvailableSpace(); });
}

TL_EXPORT uint16_t tl_ExchangeSignatureTypes(uint8_t device, int32_t* types, uint16_t* count)
{
    // The module returns its list as a value, so CopyCounted moves it into the caller's array on
    // this side. tl_WalletTypes and the similar exports below hand the caller's array and count to
    // the module itself.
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
    // The fallback is -1 and not 0, which keeps it apart from a channel numbered 0.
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
    // The device id is passed on as it came. There is no WithDevice lookup in front, so the core
    // method is the one that has to deal with an id it does not know.
    return WithCore([&](Wallet& core) {
        return core.AddressToType(
            device, walletTypeE(walletType), address, newAddressType, out, outLength, extra);
    });
}

// ---- Wallets ----

TL_EXPORT uint16_t tl_WalletsOfTypes(uint8_t device, const uint32_t* types, uint16_t typeCount,
    uint32_t details, uint8_t* out, uint32_t* outSize)
{
    return WithDevice(device,
        [&](Wallet&, DeviceModule& d) { return d.WalletsOfTypes(types, typeCount, details, out, outSize); });
}

TL_EXPORT uint16_t tl_GenerateWallet(uint8_t device, uint32_t walletType, const uint8_t* password,
    uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength, char* address,
    uint16_t* addressLength, const char* extraFields)
{
    // Exports that create, import, copy, remove or restore wallets, or set their data or status,
    // run in WithDeviceMarking; those that only read use the plain frames. Keep to this grouping
    // when an export is added or changed.
    return WithDeviceMarking(device, [&](Wallet& core, DeviceModule& d) -> uint16_t {
        // The extra fields are checked against the type the caller gave, before it is reduced to
        // its parent, so the rules of the specific type apply. On failure the device is not asked
        // to do anything.
        if (!core.ExtraFieldsValid(walletTypeE(walletType), extraFields))
            return EC_WRONG_PARAMETER_VALUE;
        // Only the parent type reaches the module, so a wallet asked for under a derived type is
        // generated under its parent.
        return d.GenerateWallet(parentType(walletTypeE(walletType)), password, passwordLength, userData,
            userDataLength, address, addressLength, extraFields);
    });
}

TL_EXPORT uint16_t tl_ImportWallet(uint8_t device, uint32_t walletType, const uint8_t* password,
    uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength, const char* privateKey,
    uint16_t privateKeyLength, char* address, uint16_t* addressLength, const char* extraFields)
{
    // Unlike generation, the import goes to the core with the type unreduced and with no check of
    // the extra fields at this level.
    return WithDeviceMarking(device, [&](Wallet& core, DeviceModule&) {
        return core.ImportWallet(device, walletTypeE(walletType), password, passwordLength, userData,
            userDataLength, privateKey, privateKeyLength, address, addressLength, extraFields);
    });
}

TL_EXPORT uint16_t tl_WalletUserData(uint8_t device, uint32_t walletType, const char* wallet, uint8_t* out,
    uint16_t* outLength, uint16_t* userDataLength, uint8_t* passId)
{
    return WithCore([&](Wallet& core) {
        return core.WalletUserData(
            device, walletTypeE(walletType), wallet, out, outLength, userDataLength, passId);
    });
}

TL_EXPORT uint16_t tl_SetWalletUserData(uint8_t device, uint32_t walletType, const char* wallet,
    const uint8_t* userData, uint16_t userDataLength, const char* extraFields)
{
    return WithDeviceMarking(device, [&](Wallet& core, DeviceModule& d) -> uint16_t {
        // The same check as in tl_GenerateWallet, but the module then gets the wallet type as
        // given, without the step to the parent type.
        if (!core.ExtraFieldsValid(walletTypeE(walletType), extraFields))
            return EC_WRONG_PARAMETER_VALUE;
        return d.SetWalletUserData(walletType, wallet, userData, userDataLength, extraFields);
    });
}

TL_EXPORT uint16_t tl_WalletStatus(uint8_t device, uint32_t walletType, const char* wallet, uint16_t* status)
{
    return WithDevice(
        device, [&](Wallet&, DeviceModule& d) { return d.WalletStatus(walletType, wallet, status); });
}

TL_EXPORT uint16_t tl_SetWalletStatus(
    uint8_t device, uint32_t walletType, const char* wallet, uint16_t status, uint16_t mask)
{
    return WithDeviceMarking(device,
        [&](Wallet&, DeviceModule& d) { return d.SetWalletStatus(walletType, wallet, status, mask); });
}

TL_EXPORT uint16_t tl_RemoveWallet(
    uint8_t device, uint32_t walletType, const char* wallet, const uint8_t* password, uint16_t passwordLength)
{
    return WithDeviceMarking(device, [&](Wallet&, DeviceModule& d) {
        return d.RemoveWallet(walletType, wallet, password, passwordLength);
    });
}

TL_EXPORT uint16_t tl_ChangeWalletPassword(uint8_t device, uint32_t walletType, const char* wallet,
    const uint8_t* oldPassword, uint16_t oldLength, const uint8_t* newPassword, uint16_t newLength)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) {
        // Without a wallet the type is replaced by 0 and the call changes the device's own
        // password, whatever type the caller passed. The wallet pointer itself goes on unchanged,
        // null or empty.
        return d.ChangeWalletPassword(
            PasswordWalletType(walletType, wallet), wallet, oldPassword, oldLength, newPassword, newLength);
    });
}

TL_EXPORT uint16_t tl_CheckWalletPassword(
    uint8_t device, uint32_t walletType, const char* wallet, const uint8_t* password, uint16_t passwordLength)
{
    // A null password with length 0 goes on to the device; a null password with length 4 is
    // refused, as there are no 4 bytes to read.
    return WithDevice(device, [&](Wallet&, DeviceModule& d) -> uint16_t {
        // A wallet without password is checked with the empty password.
        if (!password && passwordLength != 0)
            return EC_WRONG_PARAMETER_VALUE;
        return d.CheckWalletPassword(
            PasswordWalletType(walletType, wallet), wallet, password, passwordLength);
    });
}

TL_EXPORT uint16_t tl_CopyWalletToType(uint8_t device, uint32_t walletType, uint32_t newWalletType,
    const char* wallet, const uint8_t* password, uint16_t passwordLength, char* newAddress,
    uint16_t* newAddressLength)
{
    return WithDeviceMarking(device, [&](Wallet&, DeviceModule& d) {
        // Both types go to the module as given; the parentType step of tl_GenerateWallet is not
        // applied to either.
        return d.CopyWalletToType(
            walletType, newWalletType, wallet, password, passwordLength, newAddress, newAddressLength);
    });
}

TL_EXPORT uint16_t tl_MaxInputsForOutputs(
    uint8_t device, uint32_t walletType, uint32_t outputs, uint32_t* maxInputs)
{
    return WithDevice(device,
        [&](Wallet&, DeviceModule& d) { return d.MaxInputsForOutputs(walletType, outputs, maxInputs); });
}

// ---- Backup and restore ----

TL_EXPORT uint16_t tl_Backup(uint8_t device, uint8_t target, uint8_t* buffer, uint32_t* length)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) { return d.Backup(target, buffer, length); });
}

// A std::vector crosses the library boundary here, so the caller must be built with a C++ runtime
// and a vector layout that match the library's.
TL_EXPORT uint16_t tl_AvailableBackups(uint8_t device, std::vector<std::string>* names)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) -> uint16_t {
        if (!names)
            return EC_WRONG_PARAMETER_VALUE;
        return d.AvailableBackups(names);
    });
}

TL_EXPORT uint16_t tl_Restore(uint8_t device, uint8_t source, const uint8_t* data, uint32_t length)
{
    return WithDeviceMarking(
        device, [&](Wallet&, DeviceModule& d) { return d.Restore(source, data, length); });
}

TL_EXPORT uint16_t tl_FormatSDCard(uint8_t device)
{
    return WithDevice(device, [](Wallet&, DeviceModule& d) { return d.FormatSDCard(); });
}

TL_EXPORT uint16_t tl_EraseBackups(
    uint8_t device, const std::vector<std::string>* names, std::vector<eraseResultS>* results)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) -> uint16_t {
        // names is dereferenced below, so null has to be refused first. An empty list is not an
        // error here and goes on to the module.
        if (!names || !results)
            return EC_WRONG_PARAMETER_VALUE;
        return d.EraseBackups(*names, results);
    });
}

// ---- Global PIN, identity and display ----

TL_EXPORT uint16_t tl_EnterGlobalPin(uint8_t device, const uint8_t* pin, uint16_t pinLength)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) { return d.EnterGlobalPin(pin, pinLength); });
}

TL_EXPORT uint16_t tl_DisplayPrivateKey(
    uint8_t device, uint32_t walletType, const char* wallet, const uint8_t* password, uint16_t passwordLength)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) {
        return d.DisplayPrivateKey(walletType, wallet, password, passwordLength);
    });
}

TL_EXPORT uint16_t tl_DeviceID(uint8_t device, std::vector<uint8_t>* id)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) { return d.DeviceID(id); });
}

TL_EXPORT uint16_t tl_ResetRNGSeed(uint8_t device)
{
    return WithDevice(device, [](Wallet&, DeviceModule& d) { return d.ResetRNGSeed(); });
}

TL_EXPORT uint16_t tl_ForgetGlobalPin(uint8_t device)
{
    return WithDevice(device, [](Wallet&, DeviceModule& d) { return d.ForgetGlobalPin(); });
}

TL_EXPORT uint16_t tl_DisplayAddress(
    uint8_t device, uint32_t walletType, const char* address, const char* extraInfo)
{
    return WithDevice(
        device, [&](Wallet&, DeviceModule& d) { return d.DisplayAddress(walletType, address, extraInfo); });
}

// ---- Device data ----

TL_EXPORT uint16_t tl_DeviceDataAdd(
    uint8_t device, uint8_t dataType, const uint8_t* data, uint32_t length, uint32_t* id)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) -> uint16_t {
        // Null data is refused even with length 0, so adding an empty entry still takes a non-null
        // pointer.
        if (!data)
            return EC_WRONG_PARAMETER_VALUE;
        return d.DeviceDataAdd(dataType, data, length, id);
    });
}

TL_EXPORT uint16_t tl_DeviceDataRemove(uint8_t device, uint8_t dataType, uint32_t id)
{
    return WithDevice(device, [&](Wallet&, DeviceModule& d) { return d.DeviceDataRemove(dataType, id); });
}
