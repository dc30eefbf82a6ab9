// Whatever the relay sends is read as one JSON message. Whatever the bytes: a delivery is a valid
// message; a numeric id's text is the decimal digits of the id itself; the parts of a delivery
// are texts of the message.
#include "walletconnect/WcRelayMessages.h"

#include <QJsonDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const wcrelay::Message m = wcrelay::readMessage(QJsonDocument::fromJson(text));
    if (m.isDelivery && !m.valid)
        std::abort();
    if (!m.valid && (m.hasResult || !m.idText.isEmpty()))
        std::abort();
    if (m.valid && m.id.typeId() != QMetaType::QString && m.idText != QString::number(m.id.toULongLong()))
        std::abort();
    if (m.valid && m.id.typeId() == QMetaType::QString && m.id.toString() != m.idText)
        std::abort();
    return 0;
}
