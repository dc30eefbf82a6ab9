#pragma once
// The texts of the exchange operations: partner ids in the library's 64-bit form, the order-id
// text handed to the exchange registration, and the parts of a partner's decoded payload.

#include <QByteArray>
#include <QString>
#include <QStringList>

// A partner id towards the library: the little-endian bytes of its first eight Latin-1
// characters; 0 for an id of fewer than eight characters.
quint64 exchangeServiceId(const QString& id);
// A partner id from the library: its bytes in the same order, up to the first zero byte.
QString exchangeServiceText(quint64 id);

// The registration's order-id text { "deviceTxId": "<id>" }, the id written as a JSON string of
// its UTF-8 bytes. Empty when the text and its terminating zero would not fit capacity bytes: a
// cut text would no longer be JSON, and the partner would get a wrong order id.
QByteArray deviceTxIdPayload(const QString& deviceTxId, int capacity);

// A decoded partner payload: the library's Latin-1 text split at ";;", empty pieces kept. With
// more than seven pieces, those at index 6 and 7 are the partner's codes of the two currencies.
struct decodedExchangeS {
    QStringList parts;
    QString fromTypeExchange; // the sent currency's code
    QString toTypeExchange; // the received currency's code
};
decodedExchangeS decodedExchangeText(const QByteArray& text);
