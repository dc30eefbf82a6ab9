// Typed data a dApp asks to sign: whatever the text, the handler either refuses it or hands out
// exactly the two 32-byte hashes, and the struct encoding is a whole number of 32-byte words.
#include "FuzzWalletConnect.h"
#include "walletconnect/WalletConnectBase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEngine &engine = fuzzEngine();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray toSign;
    const auto link = QObject::connect(&engine, &WalletConnectBase::signDataRequest, &engine,
        [&](QVariant, QString, KtInfo::WalletTypeE, QString, QByteArray bytes, KtInfo::SignDataTypeE,
            KtInfo::WalletConnectMessageStatusE, QString) { toSign = bytes; });
    const QJsonArray params{QStringLiteral("0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"), text};
    const bool handled = engine.typedDataRequest(1, QStringLiteral("topic"), KtInfo::WT_ethereum, params);
    QObject::disconnect(link);
    if (handled != (toSign.size() == 64))
        std::abort();

    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    const QJsonObject types = object.value(QLatin1String("types")).toObject();
    QByteArray out("untouched");
    const QString primary = object.value(QLatin1String("primaryType")).toString();
    if (WalletConnectBase::encodeStruct(primary, object.value(QLatin1String("message")).toObject(), types, out)) {
        if (out.isEmpty() || out.size() % 32 != 0)
            std::abort();
    } else if (out != "untouched") {
        std::abort();
    }
    QStringList found;
    const QStringList deps = WalletConnectBase::typeDependencies(primary, types, found);
    if (!deps.isEmpty() && deps.first() != primary)
        std::abort();
    return 0;
}
