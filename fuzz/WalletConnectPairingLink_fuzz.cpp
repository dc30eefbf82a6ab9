// The parameters of a pairing link come from a QR code or a pasted text. Input: the topic on the
// first line, then one "name=value" per line. Whatever the bytes: the pairing key is empty or 32
// bytes, the bytes of exactly 64 hex digits of "symKey" in order; the check holds exactly for a
// topic, the relay protocol "irn" and such a key.
#include "walletconnect/WcPairingLink.h"

#include <QHash>
#include <QString>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString topic = lines.value(0);
    QHash<QString, QString> params;
    for (int i = 1; i < lines.size(); ++i) {
        const int eq = lines.at(i).indexOf(QLatin1Char('='));
        if (eq > 0)
            params.insert(lines.at(i).left(eq), lines.at(i).mid(eq + 1));
    }
    const QByteArray key = wcpairing::pairingKey(params);
    QByteArray digits;
    for (const char c : params.value(QStringLiteral("symKey")).toLatin1())
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
            digits += c;
    if (key != (digits.size() == 64 ? QByteArray::fromHex(digits) : QByteArray()))
        std::abort();
    const bool expected = !topic.isEmpty() && params.value(QStringLiteral("relay-protocol")) == QLatin1String("irn")
        && key.size() == 32;
    if (wcpairing::checkUriParameters(topic, params) != expected)
        std::abort();
    return 0;
}
