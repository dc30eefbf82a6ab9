// The reply of an endpoint to an eth_blockNumber probe, read into a block height.
#include "models/KtChainList.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), qsizetype(size));
    quint64 height = 7;
    const bool object = KtChainList::replyHeight(reply, &height);
    // A reply that is no JSON object leaves the height alone.
    if (!object && height != 7)
        std::abort();
    return 0;
}
