#include "device/WalletAddressForm.h"

#include "codec/WalletTypeCodes.h"
#include "device/AddressTypeIds.h"

namespace tamber {

namespace {

std::string Rewritten(DeviceCore* core, uint32_t walletType, const std::string& address, uint8_t target)
{
    if (!IsVelasFamily(walletType))
        return address;
    if (!core)
        return {};
    return core->AddressForType(walletType, address, target, nullptr).value_or(std::string());
}

} // namespace

bool IsVelasFamily(uint32_t walletType)
{
    return (parentType(walletTypeE(walletType)) & ~WTM_variantFlag) == WTF_velas;
}

std::string AddressToDevice(DeviceCore* core, uint32_t walletType, const std::string& address)
{
    return Rewritten(core, walletType, address, kVelasDeviceAddressType);
}

std::string AddressFromDevice(DeviceCore* core, uint32_t walletType, const std::string& address)
{
    return Rewritten(core, walletType, address, kDefaultAddressType);
}

} // namespace tamber
