#pragma once
// Cardano staking records that the backend gives and the program shows: stake pools, delegated
// representatives and the staking state of addresses. Units are the backend's, passed through.

#include <cstdint>
#include <string>
#include <vector>

struct stakePoolInfoS {
    std::string id; // pool id text
    std::string name;
    std::string description;
    std::string ticker;
    std::string hash; // pool key hash text
    uint64_t fixedCost = 0;
    uint64_t margin = 0;
    int64_t pledge = 0; // read as a signed number, saturating at the 64-bit limits
    uint32_t retirementAnnounced = 0; // epoch; 0 when not given
    uint32_t retirementEffectiveFrom = 0; // epoch; 0 when not given
    uint64_t activeStake = 0;
    uint64_t saturationLevel = 0;
};

struct dRepInfoS {
    std::string id; // DRep id text
    std::vector<uint8_t> credential; // 1 for a script (else 0), then the credential hash bytes
    uint64_t deposit = 0;
    std::string paymentAddress;
    std::string givenName;
    std::string objectives;
    std::string motivations;
    std::string qualifications;
    std::string imageUrl;
    uint64_t amount = 0; // stake delegated to the representative
    bool active = false;
};

struct walletStakingInfoS {
    std::string address;
    bool stakeAddressRegistered = false;
    std::string currentPoolHash;
    int64_t currentEpoch = -1;
    std::string nextPoolHash;
    int64_t nextEpoch = -1;
    uint64_t stakeReward = 0;
    std::vector<uint8_t> drepCredential{ 0xFF }; // credential kind, then the hash bytes; 0xFF: none
    std::string drepId; // bech32 "drep" text of the hash bytes; empty when none
};
