// The exported functions that fetch the maker backend's lists and submit debug logs, each in the
// frame of ExportFrame.h. A completion that is refused (library not initialised, request not
// taken) is released without being called.

#include "core/ExportFrame.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/TamberLib.h>

#include <utility>

using namespace tamber;

TL_EXPORT uint16_t tl_FetchEvents(const std::string& application,
    std::function<void(uint16_t status, const signedEventListT& events)> reply)
{
    return WithBackend([&](WebServiceHalvern& backend) -> uint16_t {
        if (!reply)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        return backend.FetchEvents(application, std::move(reply));
    });
}

TL_EXPORT uint16_t tl_FetchBanners(
    const std::string& application, std::function<void(uint16_t status, const bannersInfoS& banners)> reply)
{
    return WithBackend([&](WebServiceHalvern& backend) -> uint16_t {
        if (!reply)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        return backend.FetchBanners(application, std::move(reply));
    });
}

TL_EXPORT uint16_t tl_EvmChainList(const std::string& filter,
    std::function<void(uint16_t status, const std::vector<evmChainInfoS>& networks)> reply)
{
    return WithBackend([&](WebServiceHalvern& backend) -> uint16_t {
        if (!reply)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        return backend.EvmChainList(filter, std::move(reply));
    });
}

TL_EXPORT uint16_t tl_SubmitDebugLog(const std::string& ticketId, const std::string& description,
    const std::string& debugLog, std::function<void(uint16_t status, const std::string& answer)> reply)
{
    return WithBackend([&](WebServiceHalvern& backend) -> uint16_t {
        if (!reply)
            return EC_WRONG_PARAMETER_VALUE; // the answer could reach no one
        return backend.SubmitDebugLog(ticketId, description, debugLog, std::move(reply));
    });
}
