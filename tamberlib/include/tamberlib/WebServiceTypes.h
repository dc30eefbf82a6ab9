#pragma once
// Provider ids: the key of every web-service client in the provider registry.

#include <cstdint>

enum WebServiceTypeE : uint32_t {
    WS_blockCypher = 0,
    WS_halvern = 1,
    WS_rippleApi = 3,
    WS_stellarHorizon = 4,
    WS_binanceApi = 5,
    WS_groestlApi = 6,
    WS_tronGrid = 7,
    WS_subscan = 8,
    WS_EtherScan = 9,
    WS_SolScan = 10,
};

// The BSC history client has no enumerator of its own.
constexpr uint32_t kBscTraceProviderId = 11;
// A client made for one endpoint check only.
constexpr uint32_t kCheckOnlyProviderId = 0x10000000;

// One provider that serves a wallet type, as tl_WebServices lists it. name points into the
// library's provider table and stays valid while the library is loaded.
struct webServiceEntryS {
    int32_t id; // WebServiceTypeE
    const char* name;
};
