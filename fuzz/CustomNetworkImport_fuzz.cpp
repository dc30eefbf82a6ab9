// Member names and stored values of the custom-network store, as an import reads them.
#include "models/CustomNetworkStore.h"

#include <QString>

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
    return 0;
}
