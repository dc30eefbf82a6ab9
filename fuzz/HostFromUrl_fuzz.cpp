// Addresses whose host the sign-in and origin checks compare: the host is ASCII, lower case, and
// holds nothing of a path, query, fragment or user part; the socket rule never admits plain ws://
// to another machine.
#include "walletconnect/WalletConnectBase.h"

#include <QHostAddress>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString host = WalletConnectBase::hostFromUrl(text);
    for (QChar c : host) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || (u >= u'A' && u <= u'Z') || u == u'/' || u == u'?' || u == u'#' || u == u'@' || u <= 0x20)
            std::abort();
    }
    const QUrl url(text);
    if (WalletConnectBase::isAllowedSocketUrl(url)) {
        const QString scheme = url.scheme();
        if (scheme != QLatin1String("wss")
            && (scheme != QLatin1String("ws")
                || (url.host() != QLatin1String("localhost") && !QHostAddress(url.host()).isLoopback())))
            std::abort();
    }
    return 0;
}
