#pragma once
// The JSON-RPC messages spoken with the relay, as maps (their JSON text is written, members in
// ascending name order, by the session's JSON writer), the request ids, and the reading of what
// the relay sends.
//
//   request      {"id":ID,"jsonrpc":"2.0","method":M,"params":P}
//   result       {"id":ID,"jsonrpc":"2.0","result":R}
//   error        {"error":E,"id":ID,"jsonrpc":"2.0"}
//   irn_publish  params {"message":B,"prompt":false,"tag":T,"topic":P,"ttl":300}
//   irn_subscribe params {"topic":P}; irn_unsubscribe params {"id":S,"topic":P}
//   delivery     {"id":ID,"jsonrpc":"2.0","method":"irn_subscription",
//                 "params":{"id":S,"data":{"topic":P,"message":B,"tag":T,...}}}

#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <functional>

// Publish tags.
namespace wctag {
constexpr int kPairingDelete = 1000;
constexpr int kSessionProposeResponse = 1101;
constexpr int kSessionSettle = 1102;
constexpr int kSessionSettleResponse = 1103;
constexpr int kSessionRequestResponse = 1109;
constexpr int kSessionEventResponse = 1111;
constexpr int kSessionDelete = 1112;
constexpr int kSessionDeleteResponse = 1113;
constexpr int kSessionPingResponse = 1115;
} // namespace wctag

// A relay request awaiting its answer.
struct relayRequestS {
    enum Kind : qint32 { Subscribe = 0, Publish = 1 };
    qint32 kind = Subscribe;
    QString topic;
};

// Unique, rising request ids from UTC milliseconds times 1000; when the clock has not moved on
// since the last id (or went back), the last id plus 1000.
class WcRequestIds
{
public:
    using Clock = std::function<std::int64_t()>; // UTC milliseconds since 1970
    explicit WcRequestIds(Clock clock = {});
    quint64 next();

private:
    Clock clock_;
    quint64 last_ = 0;
};

namespace wcrelay {

constexpr int kPublishTtl = 300;

// id: a quint64 or a QString; params a map (or any variant the writer takes).
QVariantMap request(const QVariant &id, const QString &method, const QVariant &params);
// A result reply, or an error reply with payload as "error" when isError.
QVariantMap reply(const QVariant &id, const QVariant &payload, bool isError);
QVariantMap subscribeParams(const QString &topic);
QVariantMap unsubscribeParams(const QString &subscriptionId, const QString &topic);
QVariantMap publishParams(const QString &envelope, int tag, const QString &topic);
// The acknowledgement of a delivery: {"id":ID,"jsonrpc":"2.0","result":accepted}, ID as received.
QVariantMap acknowledgement(const QVariant &deliveryId, bool accepted);

// A JSON value as text: a string unchanged, an integral number as its decimal digits, anything
// else empty.
QString valueText(const QJsonValue &value);

// What the relay sent, as the session reads it.
struct Message {
    bool valid = false; // an object with "id" and "jsonrpc" and a usable id
    QString idText; // the id's string, or the decimal digits of its number
    QVariant id; // QString or quint64, for an answer that echoes it
    bool hasResult = false;
    QString resultText; // "result" read as text
    bool isDelivery = false; // an irn_subscription with params.id and data.topic and data.message
    QString subscriptionId;
    QString topic;
    QString envelope;
    int tag = 0; // data.tag when an integer, else 0
};
// Reads one relay message. Numeric ids are taken as unsigned 64-bit integers, never through a
// double; a negative or fractional id makes the message invalid.
Message readMessage(const QJsonDocument &document);

} // namespace wcrelay
