#pragma once
// Readers of the backend's staking replies (stake pools, delegated representatives, the staking
// state of addresses), after the reply envelope (web/WebServiceHalvern.h) has been applied, and
// the request bodies of those operations.

#include "web/WebServiceHalvern.h"

#include <tamberlib/stakingRecordsS.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

// `{ "crypto":"<ticker>","<idName>":"<id>"}`, the id member only when the id is not empty.
std::string StakingRatesBody(const std::string& ticker, const char* idName, const std::string& id);
// `{ "address":"<addresses joined with ",">"}`.
std::string StakingAddressesBody(const std::vector<std::string>& addresses);

// Each reader answers the completion's status and fills records; on a malformed element it stops
// with 0x6A80 and the records read before it.
uint16_t ReadStakePools(const backendReplyS& reply, walletTypeE type, const std::string& ticker,
    std::vector<stakePoolInfoS>& records);
uint16_t ReadDreps(
    const backendReplyS& reply, walletTypeE type, const std::string& ticker, std::vector<dRepInfoS>& records);
uint16_t ReadWalletStaking(
    const backendReplyS& reply, walletTypeE type, std::vector<walletStakingInfoS>& records);

// A decimal text as a signed 64-bit number: leading blanks and a sign allowed, reading stops at
// the first other character, values beyond the range saturate at its limits.
int64_t SaturatingDecimal(const std::string& text);

} // namespace tamber
