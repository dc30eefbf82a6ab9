// Decrypted payloads as the version 1 session layer reads them: the first byte says whether the
// session is approved yet, the rest is the JSON-RPC text. A text that is no JSON-RPC request
// leaves the request id at 0; a request handed to the user leaves exactly one request signal;
// nothing but a session request proposes, and an approved session keeps one wallet type.
#include "FuzzWalletConnect.h"
#include "walletconnect/WalletConnect1.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEngine1 &engine = fuzzEngine1();
    if (size == 0)
        return 0;
    const bool approved = data[0] & 1;
    engine.reset(approved);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    int requests = 0;
    int proposals = 0;
    const auto a = QObject::connect(&engine, &WalletConnectBase::signDataRequest, &engine,
        [&](QVariant, QString, KtInfo::WalletTypeE, QString, QByteArray, KtInfo::SignDataTypeE,
            KtInfo::WalletConnectMessageStatusE, QString) { ++requests; });
    const auto b = QObject::connect(&engine, &WalletConnectBase::sendTransactionRequest, &engine,
        [&](QVariant, QString, KtInfo::WalletTypeE, QByteArray) { ++requests; });
    const auto c = QObject::connect(&engine, &WalletConnectBase::sessionProposeRequest, &engine,
        [&](QVariant, QString, QString, QString, QStringList, WalletConnectBase::nameSpaceMap,
            WalletConnectBase::nameSpaceMap) { ++proposals; });
    QVariant requestId = 0;
    const bool handled = engine.handleRpcMessage(text, QStringLiteral("own-id"), requestId);
    QObject::disconnect(a);
    QObject::disconnect(b);
    QObject::disconnect(c);
    const QJsonObject request = QJsonDocument::fromJson(text.toUtf8()).object();
    const bool isRequest = request.contains(QLatin1String("id")) && request.contains(QLatin1String("jsonrpc"))
        && request.contains(QLatin1String("method")) && request.contains(QLatin1String("params"));
    if (!isRequest && (handled || requestId != QVariant(0)))
        std::abort();
    const QString method = request.value(QLatin1String("method")).toString();
    if (proposals > 1 || (proposals == 1 && method != QLatin1String("wc_sessionRequest")))
        std::abort();
    if (requests > 1 || (requests == 1 && (!approved || !handled)))
        std::abort();
    if (approved && engine.hasSession() && engine.permittedWallets.size() != 1)
        std::abort();
    engine.reset(true);
    return 0;
}
