#pragma once
// Readers of the backend's token, token-details and naming replies, after the reply envelope
// (web/WebServiceHalvern.h) has been applied, and the request bodies of those operations.

#include "web/WebServiceHalvern.h"

#include <tamberlib/nftTokenInfoReplyS.h>
#include <tamberlib/resolveAddressS.h>
#include <tamberlib/tokenSearchS.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tamber {

// `{ "type":"...", "contractAddress":"...", "address":"...", "nameContains":"...", "signedBlob": true}`
// with the members that are set.
std::string TokenSearchBody(const std::string& typeText, const tokenSearchFilterS& filter);

// The token search reply: 0x9000 with the tokens appended; errorCode 1400 empties the list and is
// an empty success; a signed blob above 192 bytes stops with 0x6700 (tokens read so far stay).
uint16_t ReadTokenSearchReply(const backendReplyS& reply, std::vector<tokenSearchResultS>* found);

// `{"tokenList": [{"contract":"<asset id>", "tokens":"<ids>"},...]}`.
std::string TokenDetailsBody(walletTypeE type, const WebServiceHalvern::TokenContractList& contracts);
// `{ "crypto":"...", "<listName>":"<joined values>"}`.
std::string NamingBody(
    const std::string& crypto, const char* listName, const std::vector<std::string>& values);

// The list of an asynchronous token or naming reply: null with a status when there is nothing to
// read (0x9000 for a body that is not an array).
const rapidjson::Value* AsyncReplyList(const backendReplyS& reply, uint16_t* status);

void ReadTokenDetails(const rapidjson::Value& list, std::vector<nftTokenInfoReplyS>& records);
void ReadResolvedNames(const rapidjson::Value& list, std::vector<std::pair<std::string, std::string>>& pairs);
void ReadResolvedAddresses(const rapidjson::Value& list, std::vector<resolveAddressS>& records);

} // namespace tamber
