/*
 * Checks the text of an endpoint without contacting it or resolving its host.
 */
#include "models/EndpointUrl.h"

#include <QHostAddress>
#include <QUrl>

bool isUsableEndpointUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host();
    // A host name that is no IP address gives a null QHostAddress, which is not loopback, so plain
    // http to it is refused.
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}
