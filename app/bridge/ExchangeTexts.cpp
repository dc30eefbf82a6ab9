/*
 * Converts exchange texts between the program's Qt strings and the forms the library takes, with
 * pure functions that share no state. exchangeServiceText reverses exchangeServiceId for ids of
 * eight Latin-1 characters without a zero character.
 */
#include "bridge/ExchangeTexts.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

constexpr int kServiceIdLength = 8;

} // namespace

quint64 exchangeServiceId(const QString& id)
{
    const QByteArray bytes = id.toLatin1();
    if (bytes.size() < kServiceIdLength)
        return 0;
    quint64 value = 0;
    // The first character lands in the lowest byte: an id starting with "AB" gives 0x4241 in the
    // low 16 bits. Where char is signed, a character above 0x7F would set all higher bits without
    // the quint8 cast.
    for (int i = 0; i < kServiceIdLength; ++i)
        value |= quint64(quint8(bytes[i])) << (8 * i);
    return value;
}

QString exchangeServiceText(quint64 id)
{
    QByteArray bytes;
    for (int i = 0; i < kServiceIdLength; ++i) {
        const char c = char((id >> (8 * i)) & 0xFF);
        if (c == 0)
            break;
        bytes.append(c);
    }
    return QString::fromLatin1(bytes);
}

QByteArray deviceTxIdPayload(const QString& deviceTxId, int capacity)
{
    const QByteArray id = deviceTxId.toUtf8();
    rapidjson::StringBuffer value;
    rapidjson::Writer<rapidjson::StringBuffer> writer(value);
    writer.String(id.constData(), rapidjson::SizeType(id.size()));
    QByteArray text = QByteArrayLiteral("{ \"deviceTxId\": ");
    text.append(value.GetString(), qsizetype(value.GetSize()));
    text.append(" }");
    if (text.size() + 1 > capacity)
        return {};
    return text;
}

decodedExchangeS decodedExchangeText(const QByteArray& text)
{
    decodedExchangeS decoded;
    decoded.parts = QString::fromLatin1(text).split(QStringLiteral(";;"), Qt::KeepEmptyParts);
    // Index 7 needs eight pieces; with seven or fewer both codes stay empty.
    if (decoded.parts.size() > 7) {
        decoded.fromTypeExchange = decoded.parts[6];
        decoded.toTypeExchange = decoded.parts[7];
    }
    return decoded;
}
