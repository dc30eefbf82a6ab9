// The backend's staking, token search, token details and naming replies are read from any body
// without crashing, and what is read is well formed.
#include "web/HalvernStakingReplies.h"
#include "web/HalvernTokenReplies.h"

#include <tamberlib/StatusWords.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void StakingReplies(const std::vector<char>& body)
{
    for (walletTypeE type : { WT_cardano, WT_polkadot }) {
        tamber::backendReplyS pools;
        tamber::ReadBackendEnvelope(0, body, pools, nullptr, tamber::BackendBodyCheck::Array);
        std::vector<stakePoolInfoS> poolRecords;
        const uint16_t poolStatus = tamber::ReadStakePools(pools, type, "ADA", poolRecords);
        Check(poolStatus == EC_NO_ERROR || poolStatus == EC_WRONG_DATA || poolRecords.empty());
        Check(type == WT_cardano || poolRecords.empty());

        tamber::backendReplyS reply;
        tamber::ReadBackendEnvelope(0, body, reply);
        std::vector<dRepInfoS> dreps;
        tamber::ReadDreps(reply, type, "ADA", dreps);
        for (const dRepInfoS& drep : dreps)
            Check(!drep.credential.empty() && drep.credential[0] <= 1);
        std::vector<walletStakingInfoS> states;
        tamber::ReadWalletStaking(reply, type, states);
        for (const walletStakingInfoS& state : states)
            Check(!state.drepCredential.empty()
                && (state.drepId.empty() || state.drepId.rfind("drep1", 0) == 0));
    }
}

void TokenReplies(const std::vector<char>& body)
{
    tamber::backendReplyS reply;
    tamber::ReadBackendEnvelope(0, body, reply);
    std::vector<tokenSearchResultS> tokens;
    const uint16_t status = tamber::ReadTokenSearchReply(reply, &tokens);
    Check(status != EC_NO_ERROR || reply.status == EC_NO_ERROR || tokens.empty());
    for (const tokenSearchResultS& token : tokens)
        Check(token.signedBlobLength <= sizeof token.signedBlob);

    uint16_t listStatus = 0;
    if (const rapidjson::Value* list = tamber::AsyncReplyList(reply, &listStatus)) {
        Check(listStatus == EC_NO_ERROR);
        std::vector<nftTokenInfoReplyS> details;
        tamber::ReadTokenDetails(*list, details);
        std::vector<std::pair<std::string, std::string>> names;
        tamber::ReadResolvedNames(*list, names);
        std::vector<resolveAddressS> addresses;
        tamber::ReadResolvedAddresses(*list, addresses);
        for (const resolveAddressS& address : addresses)
            Check(address.provider >= -1 && address.provider <= 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<char> body(data, data + size);
    StakingReplies(body);
    TokenReplies(body);
    tamber::SaturatingDecimal(std::string(body.begin(), body.end()));
    return 0;
}
