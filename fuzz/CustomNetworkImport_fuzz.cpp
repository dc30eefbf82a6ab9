// Member names and stored values of the custom-network store, as an import reads them, and the
// endpoint rule their URLs go through.
#include "models/CustomNetworkStore.h"
#include "models/EndpointUrl.h"

#include <QHostAddress>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString typePart;
    qint64 chainId = 0;
    readStoredMemberName(text, &typePart, &chainId);
    const StoredNetworkS network = readStoredNetwork(text);
    // What is read back stores as a value that reads back the same.
    const StoredNetworkS again = readStoredNetwork(storedNetworkValue(network));
    if (again.name != network.name || again.rpcUrl != network.rpcUrl || again.ticker != network.ticker
        || again.explorerUrl != network.explorerUrl || again.explorerApiKey != network.explorerApiKey
        || again.decimalPlaces != network.decimalPlaces || again.type != network.type)
        std::abort();
    // A usable endpoint names a host, carries no credentials, and is plain http only towards this machine.
    for (const QString &candidate : {text, network.rpcUrl, network.explorerUrl}) {
        if (!isUsableEndpointUrl(candidate))
            continue;
        const QUrl url(candidate);
        const QString scheme = url.scheme().toLower();
        if (url.host().isEmpty() || !url.userInfo().isEmpty()
            || (scheme != QLatin1String("https")
                && (scheme != QLatin1String("http")
                    || (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0
                        && !QHostAddress(url.host()).isLoopback()))))
            std::abort();
    }
    return 0;
}
