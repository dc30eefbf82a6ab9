#pragma once
// Token search: the caller's criteria and one token found.

#include <cstdint>
#include <string>

struct tokenSearchFilterS {
    const char* contractAddress = nullptr; // null or empty: not used; several joined with ","
    const char* address = nullptr; // a holder address (several joined with ","); null or empty: not used
    const char* nameContains = nullptr; // part of the name; null or empty: not used
    bool signedBlob = false; // ask for a signed blob with each token
};

struct tokenSearchResultS {
    std::string contractAddress; // for BNB Beacon Chain tokens the symbol
    std::string name;
    std::string shortName; // ticker
    uint32_t decimals = 0;
    bool isDeprecated = false;
    std::string canTransferTo; // joined with ","
    uint32_t type = 0;
    uint8_t signedBlob[192]{};
    uint32_t signedBlobLength = 0;
};
