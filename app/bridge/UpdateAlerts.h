#pragma once
// The update service's alert list: a JSON array (UTF-8, a byte-order mark before it allowed) of
// objects with "severity" (number), "message" (text) and "date" (seconds since 1970, UTC).

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct updateAlertS {
    uint severity = 0;
    QString message;
    QDateTime date;
};

// The alerts that have all three members, in order; nothing for a reply that does not parse or
// is not an array.
QList<updateAlertS> alertsFromReply(const QByteArray& reply);
