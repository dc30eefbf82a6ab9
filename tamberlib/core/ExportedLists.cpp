// The exported functions that fetch the maker backend's lists and submit debug logs, each in the
// frame of ExportFrame.h. A completion that is refused (library not initialised, request not
// taken) is released without being called.

#include "core/ExportFrame.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/TamberLib.h>

#include <utility>

using namespace tamber;

namespace {

// body(backend) with the core's backend client; 0x6A88 when the core has none.
template <typename Body> uint16_t WithBackend(Body&& body) noexcept
{
    return WithCore([&](Wallet& core) -> uint16_t {
        auto* backend = dynamic_cast<WebServiceHalvern*>(core.BackendService());
        if (!backend)
            return EC_REFERENCED_DATA_NOT_FOUND;
        return body(*backend);
    });
}

} // namespace

TL_EXPORT uint16_t tl_FetchEvents(const std::string& application,
    std::function<void(uint16_t status, const signedEventListT& events)> reply)
{
    return WithBackend(
        [&](WebServiceHalvern& backend) { return backend.FetchEvents(application, std::move(reply)); });
}

TL_EXPORT uint16_t tl_FetchBanners(
    const std::string& application, std::function<void(uint16_t status, const bannersInfoS& banners)> reply)
{
    return WithBackend(
        [&](WebServiceHalvern& backend) { return backend.FetchBanners(application, std::move(reply)); });
}

TL_EXPORT uint16_t tl_EvmChainList(const std::string& filter,
    std::function<void(uint16_t status, const std::vector<evmChainInfoS>& networks)> reply)
{
    return WithBackend(
        [&](WebServiceHalvern& backend) { return backend.EvmChainList(filter, std::move(reply)); });
}

TL_EXPORT uint16_t tl_SubmitDebugLog(const std::string& ticketId, const std::string& description,
    const std::string& debugLog, std::function<void(uint16_t status, const std::string& answer)> reply)
{
    return WithBackend([&](WebServiceHalvern& backend) {
        return backend.SubmitDebugLog(ticketId, description, debugLog, std::move(reply));
    });
}
