#include "walletconnect/WcRelayMessages.h"

#include <QDateTime>
#include <QJsonObject>

#include <limits>

WcRequestIds::WcRequestIds(Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
}

quint64 WcRequestIds::next()
{
    const std::int64_t now = clock_();
    const quint64 id = now > 0 ? quint64(now) * 1000 : 0;
    last_ = id > last_ ? id : last_ + 1000;
    return last_;
}

namespace wcrelay {

namespace {

const QString kJsonRpc = QStringLiteral("2.0");

// A JSON number as an unsigned 64-bit integer; false for a negative, fractional or too large one.
bool unsignedOf(const QJsonValue &value, quint64 *out)
{
    if (!value.isDouble())
        return false;
    // toInteger also answers for a double that holds an integer exactly.
    const qint64 integer = value.toInteger(-1);
    if (integer >= 0) {
        *out = quint64(integer);
        return true;
    }
    const double d = value.toDouble();
    if (d >= 9223372036854775808.0 && d < 18446744073709551616.0 && d == double(quint64(d))) {
        *out = quint64(d);
        return true;
    }
    return false;
}

} // namespace

QVariantMap request(const QVariant &id, const QString &method, const QVariant &params)
{
    return { { QStringLiteral("id"), id }, { QStringLiteral("jsonrpc"), kJsonRpc },
        { QStringLiteral("method"), method }, { QStringLiteral("params"), params } };
}

QVariantMap reply(const QVariant &id, const QVariant &payload, bool isError)
{
    return { { QStringLiteral("id"), id }, { QStringLiteral("jsonrpc"), kJsonRpc },
        { isError ? QStringLiteral("error") : QStringLiteral("result"), payload } };
}

QVariantMap subscribeParams(const QString &topic)
{
    return { { QStringLiteral("topic"), topic } };
}

QVariantMap unsubscribeParams(const QString &subscriptionId, const QString &topic)
{
    return { { QStringLiteral("id"), subscriptionId }, { QStringLiteral("topic"), topic } };
}

QVariantMap publishParams(const QString &envelope, int tag, const QString &topic)
{
    return { { QStringLiteral("message"), envelope }, { QStringLiteral("prompt"), false },
        { QStringLiteral("tag"), tag }, { QStringLiteral("topic"), topic }, { QStringLiteral("ttl"), kPublishTtl } };
}

QVariantMap acknowledgement(const QVariant &deliveryId, bool accepted)
{
    return reply(deliveryId, accepted, false);
}

QString valueText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    quint64 number = 0;
    if (unsignedOf(value, &number))
        return QString::number(number);
    if (value.isDouble()) {
        const qint64 integer = value.toInteger(0);
        if (integer < 0)
            return QString::number(integer);
    }
    return QString();
}

Message readMessage(const QJsonDocument &document)
{
    Message m;
    if (!document.isObject())
        return m;
    const QJsonObject object = document.object();
    if (!object.contains(QLatin1String("id")) || !object.contains(QLatin1String("jsonrpc")))
        return m;
    const QJsonValue id = object.value(QLatin1String("id"));
    quint64 number = 0;
    if (id.isString()) {
        m.idText = id.toString();
        m.id = m.idText;
    } else if (unsignedOf(id, &number)) {
        m.idText = QString::number(number);
        m.id = QVariant::fromValue<qulonglong>(number);
    } else {
        return m;
    }
    m.valid = true;
    if (object.contains(QLatin1String("result"))) {
        m.hasResult = true;
        m.resultText = valueText(object.value(QLatin1String("result")));
    }
    if (object.value(QLatin1String("method")).toString() != QLatin1String("irn_subscription"))
        return m;
    const QJsonValue paramsValue = object.value(QLatin1String("params"));
    if (!paramsValue.isObject())
        return m;
    const QJsonObject params = paramsValue.toObject();
    const QJsonValue dataValue = params.value(QLatin1String("data"));
    if (!params.contains(QLatin1String("id")) || !dataValue.isObject())
        return m;
    const QJsonObject data = dataValue.toObject();
    if (!data.contains(QLatin1String("topic")) || !data.contains(QLatin1String("message")))
        return m;
    m.isDelivery = true;
    m.subscriptionId = valueText(params.value(QLatin1String("id")));
    m.topic = data.value(QLatin1String("topic")).toString();
    m.envelope = data.value(QLatin1String("message")).toString();
    const QJsonValue tag = data.value(QLatin1String("tag"));
    const qint64 tagValue = tag.toInteger(0);
    const bool fits = tagValue >= std::numeric_limits<int>::min() && tagValue <= std::numeric_limits<int>::max();
    m.tag = fits ? int(tagValue) : 0;
    return m;
}

} // namespace wcrelay
