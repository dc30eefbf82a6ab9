#pragma once
// One endpoint setting of a web-service client. Empty texts are unset.

#include <tamberlib/WalletTypes.h>

#include <map>
#include <string>

namespace tamber {

struct webServiceSettingS {
    std::string url; // base URL, no trailing "/"
    std::string site; // the provider's site text, handed back as source information
    std::string apiKey; // empty when the service needs none
    std::string extra; // for EVM types the chain id as decimal text

    bool operator==(const webServiceSettingS&) const = default;
};

using WebServiceSettingsMap = std::map<walletTypeE, webServiceSettingS>;

} // namespace tamber
