#pragma once
// One side of an entry of the backend's endpoint list: the replacement values for a built-in
// endpoint setting. A member is present only when the list gave a text for it; an absent member
// leaves the built-in value alone.

#include <tamberlib/WalletTypes.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace tamber {

struct optWebServiceSettingS {
    std::optional<std::string> url;
    std::optional<std::string> providerName;
    std::optional<std::string> apiKey;

    bool operator==(const optWebServiceSettingS&) const = default;
};

// Per wallet type: first the explorer side, second the node side.
using EndpointListMap
    = std::unordered_map<walletTypeE, std::pair<optWebServiceSettingS, optWebServiceSettingS>>;
using EndpointListReplyFunction = std::function<void(uint16_t status, const EndpointListMap& endpoints)>;

} // namespace tamber
