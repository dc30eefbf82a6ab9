#include "walletconnect/WcPairingLink.h"

#include <cctype>

namespace wcpairing {

bool usesKnownRelay(const QHash<QString, QString> &params)
{
    return params.value(QStringLiteral("relay-protocol")) == QLatin1String("irn");
}

QByteArray pairingKey(const QHash<QString, QString> &params)
{
    QByteArray digits;
    for (const char c : params.value(QStringLiteral("symKey")).toLatin1())
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    return digits.size() == 64 ? QByteArray::fromHex(digits) : QByteArray();
}

bool checkUriParameters(const QString &topic, const QHash<QString, QString> &params)
{
    return !topic.isEmpty() && usesKnownRelay(params) && !pairingKey(params).isEmpty();
}

} // namespace wcpairing
