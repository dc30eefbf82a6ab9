// Asset identifiers come back from the maker's rate and exchange services. An id that parses
// names a type whose identifier is built again.
#include "codec/AssetIds.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string id(reinterpret_cast<const char*>(data), size);
    walletTypeE type = WT_err_walletType;
    std::string contract, network;
    if (tamber::ParseAssetId(id, &type, &contract, &network)) {
        (void)tamber::AssetId(type, contract, network);
        (void)tamber::TokenTypeId(type, network);
    }
    return 0;
}
