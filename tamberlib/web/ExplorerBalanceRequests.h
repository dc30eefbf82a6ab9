#pragma once
// The balance calls of the explorer clients: one asynchronous GET per address, one answer for all.

#include "web/AsioReplyS.h"
#include "web/HttpAsioClientBase.h"
#include "web/WebService.h"

#include <tamberlib/balanceReply.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tamber {

// What a request that the HTTPS engine refuses before sending does to the call.
enum class RefusedBalanceRequest {
    CountAsAnswered, // the address is left out and the call goes on
    EndCall, // the call answers 0x6985 at once and the reply function is never called
};

// Sends a GET of urlOf(address) (content type "application/json") for every address and calls
// reply once, on the event-loop thread, with 0x9000 and the entries that read gave (an address
// whose read gives nothing is left out). With no addresses reply is called at once with an empty
// map. Answers 0x9000 unless a refused request ends the call. headers go with every request.
uint16_t RequestBalances(const std::vector<std::string>& addresses,
    const std::function<std::string(const std::string& address)>& urlOf,
    std::function<std::optional<balanceReply>(const AsioReplyS& reply)> read,
    WebService::BalanceReplyFunction reply, RefusedBalanceRequest refused,
    const HttpAsioClientBase::HeaderList& headers = {});

} // namespace tamber
