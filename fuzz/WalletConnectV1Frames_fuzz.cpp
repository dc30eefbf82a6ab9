// Bridge frames as the version 1 engine receives them. The first byte chooses the form of the
// rest: the frame itself; a "pub" on the pairing topic carrying the rest sealed under the session
// key (so the session layer reads it); or a "pub" on our own id carrying the rest as its payload.
// Whatever the frame, the engine does not crash, and a frame on a topic that is neither ours nor
// the session's changes nothing.
#include "FuzzWalletConnect.h"
#include "walletconnect/WalletConnect1.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEngine1 &engine = fuzzEngine1();
    if (size == 0)
        return 0;
    engine.reset(data[0] & 4);
    const QString rest = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QString message;
    switch (data[0] & 3) {
    case 0:
        message = rest;
        break;
    case 1:
        message = engine.makeSocketMessage(QStringLiteral("pairing"), QStringLiteral("pub"), engine.encryptPayload(rest));
        break;
    default:
        message = engine.makeSocketMessage(QStringLiteral("own-id"), QStringLiteral("pub"), rest);
        break;
    }
    engine.frame(message);
    // Elsewhere: never read.
    engine.reset(true);
    engine.frame(engine.makeSocketMessage(QStringLiteral("elsewhere"), QStringLiteral("pub"), engine.encryptPayload(rest)));
    if (!engine.hasSession() || engine.connectionState() != KtInfo::WC_Connected)
        std::abort();
    return 0;
}
