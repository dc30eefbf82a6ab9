/*
 * Supplies the relay, project, verify, site and icon texts, preferring a stored setting over the
 * value built in. A read forms the settings key, asks the store and falls back to the compiled
 * default, and keeps nothing between calls.
 */
#include "walletconnect/WalletConnectConfig.h"

#include "services/KtSettings.h"

#include <tamberlib/WalletConnectSettings.h>

namespace wcconfig {

QString key(Value value)
{
    const char *name = "relayUrl";
    switch (value) {
    case Value::RelayUrl:
        name = "relayUrl";
        break;
    case Value::ProjectId:
        name = "projectId";
        break;
    case Value::VerifyUrl:
        name = "verifyUrl";
        break;
    case Value::SiteUrl:
        name = "siteUrl";
        break;
    case Value::IconUrl:
        name = "iconUrl";
        break;
    }
    return QStringLiteral("programSettings.walletConnect.") + QLatin1String(name);
}

QString defaultValue(Value value)
{
    switch (value) {
    case Value::RelayUrl:
        // These macros must expand to string literals, because QStringLiteral builds its text at
        // compile time.
        return QStringLiteral(KETTARA_WC_RELAY_URL);
    case Value::ProjectId:
        return QStringLiteral(KETTARA_WC_PROJECT_ID);
    case Value::VerifyUrl:
        return QStringLiteral(KETTARA_WC_VERIFY_URL);
    case Value::SiteUrl:
        return QStringLiteral(KETTARA_WC_SITE_URL);
    case Value::IconUrl:
        return QStringLiteral(KETTARA_WC_ICON_URL);
    }
    return {};
}

QString read(KtSettings *settings, Value value)
{
    if (settings) {
        const QVariant stored = settings->readSetting(key(value), KtInfo::ST_String);
        // An empty stored text counts as none, so clearing a setting brings the default back.
        if (stored.isValid() && !stored.toString().isEmpty())
            return stored.toString();
    }
    return defaultValue(value);
}

} // namespace wcconfig
