// The backend's EVM chain catalogue, the debug-log answer and the catalogue's filter text.
#include "web/EvmChainList.h"

#include <tamberlib/StatusWords.h>

#include <rapidjson/document.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<char> body(data, data + size);

    std::vector<evmChainInfoS> networks;
    if (tamber::ReadEvmChainList(0, body, networks) != EC_NO_ERROR && !networks.empty())
        std::abort();

    std::string answer;
    tamber::ReadDebugLogReply(0, body, answer);
    if (tamber::ReadDebugLogReply(1, body, answer) != EC_SECURED_TRANSMISSION_NOT_SUPPORTED
        || !answer.empty())
        std::abort(); // an untrusted connection is never read

    // An accepted filter gives an object with the one member "testnets" (or none at all).
    const std::string_view filter(reinterpret_cast<const char*>(data), size);
    std::string request;
    if (tamber::EvmChainListBody(filter, request)) {
        rapidjson::Document parsed;
        parsed.Parse<rapidjson::kParseIterativeFlag>(request.data(), request.size());
        if (parsed.HasParseError() || !parsed.IsObject())
            std::abort();
        if (!filter.empty() && (parsed.MemberCount() != 1 || !parsed.HasMember("testnets")))
            std::abort();
    }
    return 0;
}
