#pragma once
// One network of the backend's catalogue of EVM chains, from which the user picks a custom EVM
// network to add.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The state of a network in the catalogue (evmChainInfoS::status).
enum EvmChainStatusE : int32_t {
    ECS_Active = 0,
    ECS_Deprecated = 1,
    ECS_Incubating = 2,
};

struct evmChainInfoS {
    std::string name; // display name
    std::string shortName; // ticker
    int64_t chainId = 0;
    uint32_t decimals = 0; // of the native coin
    bool testnet = false;
    int32_t status = 0; // EvmChainStatusE; 0 when the catalogue gives none
    std::vector<std::string> rpc; // public RPC endpoint URLs
    std::vector<std::pair<std::string, std::string>> explorer; // block explorers: (name, URL)
};
