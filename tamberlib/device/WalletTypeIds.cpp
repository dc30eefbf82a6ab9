#include "device/WalletTypeIds.h"

#include "codec/WalletTypeCodes.h"

#include <cstring>

namespace tamber {

int32_t walletTypeFromName(const char* id)
{
    if (!id || !*id)
        return -1;
    for (const walletTypeInfoS& row : walletTypeTable)
        if (std::strcmp(row.typeId, id) == 0)
            return int32_t(row.code);
    return -1;
}

std::string walletTypeName(int32_t code)
{
    if (code == kAllTypesCode)
        return kAllTypesId;
    const auto row = uint32_t(networkRowType(walletTypeE(uint32_t(code))));
    for (const walletTypeInfoS& entry : walletTypeTable)
        if (entry.code == row)
            return entry.typeId;
    return {};
}

} // namespace tamber
