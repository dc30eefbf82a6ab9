/*
 * Turns a reply holding a JSON array into a list of alerts, in the reply's order. It keeps no
 * state between calls, and a reply that is not a valid array gives an empty list.
 */
#include "bridge/UpdateAlerts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

QList<updateAlertS> alertsFromReply(const QByteArray& reply)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    const QByteArray text = reply.startsWith(byteOrderMark) ? reply.mid(byteOrderMark.size()) : reply;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    QList<updateAlertS> alerts;
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return alerts;
    for (const QJsonValue& element : document.array()) {
        const QJsonObject alert = element.toObject();
        // An element that is no object became an empty one above, so it is skipped here too.
        if (!alert.contains(QLatin1String("severity")) || !alert.contains(QLatin1String("message"))
            || !alert.contains(QLatin1String("date")))
            continue;
        // Only the keys' presence was checked: a severity that is no number becomes 0.
        alerts.append(updateAlertS{ uint(alert.value(QLatin1String("severity")).toInteger()),
            alert.value(QLatin1String("message")).toString(),
            QDateTime::fromSecsSinceEpoch(alert.value(QLatin1String("date")).toInteger()) });
    }
    return alerts;
}
