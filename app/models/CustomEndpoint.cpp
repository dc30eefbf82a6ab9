/*
 * Turns a stored endpoint value into the lists the library takes, or refuses it. The service type
 * is checked first, then the six texts are unescaped and checked for control characters, and last
 * the two addresses are checked as URLs. The result is written after the last check, so a refused
 * value leaves *endpoint as it was.
 */
#include "models/CustomEndpoint.h"

#include "types/SettingsKeyParts.h"

#include <QHostAddress>
#include <QUrl>

namespace {

constexpr int kFields = 7;

// Covers U+0000 to U+001F, U+007F, and U+0080 to U+009F.
bool hasControlCharacter(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            return true;
    }
    return false;
}

// Relies on the enum's order: a service type added outside these two ends is refused until the
// range is changed.
bool isKnownServiceType(int type)
{
    return type >= KtInfo::WS_blockCypher && type <= KtInfo::WS_SolScan;
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

} // namespace

bool isUsableEndpointAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

CustomEndpointVerdict parseCustomEndpoint(const QString& value, customEndpointS* endpoint)
{
    // Only a value with no characters is Empty; one made of separators alone has no service number
    // and is Refused.
    if (value.isEmpty())
        return CustomEndpointVerdict::Empty;
    const QStringList parts = value.split(QStringLiteral(";;"), Qt::KeepEmptyParts);
    bool numeric = false;
    const int serviceType = parts[0].toInt(&numeric, 10);
    if (!numeric || !isKnownServiceType(serviceType))
        return CustomEndpointVerdict::Refused;
    QStringList fields;
    for (int i = 1; i < kFields; ++i) {
        // Missing fields read as empty and parts after the seventh are ignored, so a known service
        // number alone is usable, with both endpoints blank.
        fields.append(i < parts.size() ? unescapeKeyPart(parts[i]) : QString());
        if (hasControlCharacter(fields.last()))
            return CustomEndpointVerdict::Refused;
    }
    // Fields 0 and 3 are the explorer's and the node's addresses.
    for (int i : {0, 3}) {
        if (!fields[i].isEmpty() && !isUsableEndpointAddress(fields[i]))
            return CustomEndpointVerdict::Refused;
    }
    endpoint->serviceType = KtInfo::WebServiceTypeE(serviceType);
    endpoint->explorer = QStringList{fields[0], fields[1], fields[2], QString()};
    endpoint->node = QStringList{fields[3], fields[4], fields[5]};
    return CustomEndpointVerdict::Usable;
}
