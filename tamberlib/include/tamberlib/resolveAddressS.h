#pragma once
// One name that a naming service holds for an address.

#include <cstdint>
#include <string>

// Naming providers of resolveAddressS::provider.
enum namingProviderE : int32_t {
    NP_unknown = -1,
    NP_unstoppableDomains = 0,
    NP_ethereumNameService = 1,
};

struct resolveAddressS {
    std::string address; // without a leading "0x"; empty when a "0x" text had an odd number of digits
    std::string name;
    int32_t provider = NP_unknown; // namingProviderE
};
