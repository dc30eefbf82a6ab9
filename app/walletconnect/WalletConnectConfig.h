#pragma once
// The WalletConnect values of the settings store ("programSettings.walletConnect."), each with
// the build's default when the store holds none. The group never travels in a settings export
// or import, so no imported file redirects the relay or the verify service.

#include <QString>

class KtSettings;

namespace wcconfig {

enum class Value {
    RelayUrl, // "relayUrl"
    ProjectId, // "projectId"
    VerifyUrl, // "verifyUrl"
    SiteUrl, // "siteUrl"
    IconUrl, // "iconUrl"
};

// The settings key of a value.
QString key(Value value);
// The build's default of a value.
QString defaultValue(Value value);
// The stored text, or the default when there is none (settings may be null).
QString read(KtSettings *settings, Value value);

} // namespace wcconfig
