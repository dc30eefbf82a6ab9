// The decoded exchange text comes from a partner's payload, through the library. Any bytes split
// into pieces free of ";;" that join back to the text, the partner's two currency codes are the
// pieces at index 6 and 7 of more than seven, and the same bytes taken as the device's order id
// give an order-id text that fits its block and reads back as that id, or none at all.
#include "bridge/ExchangeTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const decodedExchangeS decoded = decodedExchangeText(bytes);
    const QString text = QString::fromLatin1(bytes);
    if (decoded.parts.join(QStringLiteral(";;")) != text)
        std::abort();
    for (const QString& piece : decoded.parts)
        if (piece.contains(QStringLiteral(";;")))
            std::abort();
    const bool codes = decoded.parts.size() > 7;
    if (decoded.fromTypeExchange != (codes ? decoded.parts[6] : QString())
        || decoded.toTypeExchange != (codes ? decoded.parts[7] : QString()))
        std::abort();

    constexpr int kBlock = 512;
    const QString id = QString::fromUtf8(bytes);
    const QByteArray order = deviceTxIdPayload(id, kBlock);
    if (order.isEmpty())
        return 0;
    if (order.size() >= kBlock || order.contains('\0'))
        std::abort();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(order, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        std::abort();
    const QJsonObject object = document.object();
    if (object.size() != 1 || object.value(QStringLiteral("deviceTxId")).toString() != id)
        std::abort();
    return 0;
}
