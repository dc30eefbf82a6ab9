#pragma once
// The version-2 engine on a relay, for tests: an engine that records the deliveries it opened and
// acknowledges them, a clock that runs faster than the wall clock (and can be moved on), and the
// relay's log read as upgrades and frames. (No raw string literals here: moc reads this header
// inside a QtTest file.)

#include "walletconnect/WalletConnect2.h"

#include "fixtures/WalletConnectRelay.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QVariant>

#include <memory>

namespace ktest {

// A delivery as the engine handed it on.
struct OpenedDelivery {
    QVariant relayId;
    QString topic;
    QString text;
    int tag = 0;
};

// Whether an engine's subscriptions (subscription id -> topic) hold the topic.
inline bool hasSubscription(const QHash<QString, QString> &subscriptions, const QString &topic)
{
    for (const QString &t : subscriptions)
        if (t == topic)
            return true;
    return false;
}

class RelayEngine : public WalletConnect2
{
public:
    RelayEngine()
        : WalletConnect2(nullptr, nullptr, nullptr, nullptr)
    {
    }

    using WalletConnect2::authToken;
    using WalletConnect2::login;
    using WalletConnect2::pairingTopic;
    using WalletConnect2::permittedWallets;
    using WalletConnect2::reconnectOnDrop;
    using WalletConnect2::relayRequests;
    using WalletConnect2::socket;
    using WalletConnect2::subscriptions;
    using WalletConnect2::topicKeys;

    QList<OpenedDelivery> deliveries;
    bool acknowledge = true;

    // A settled session's topic: its key recorded and the topic subscribed, as the settlement does.
    void addSessionTopic(const QString &topic, const QByteArray &key)
    {
        topicKeys.setPairingKey(topic, key);
        subscribeTopic(topic);
    }
    bool subscribed(const QString &topic) const { return hasSubscription(subscriptions, topic); }

protected:
    void processMessage(const QVariant &relayId, const QString &topic, const QString &text, int tag) override
    {
        deliveries.append({ relayId, topic, text, tag });
        if (acknowledge)
            acknowledgeRelay(relayId, true);
    }
};

// The engine's clock: speed times the wall clock's pace from now on, plus an offset the test may
// move forward.
struct ScaledClock {
    explicit ScaledClock(double speedUp)
        : speed(speedUp)
        , start(QDateTime::currentMSecsSinceEpoch())
    {
        elapsed.start();
    }
    double speed;
    qint64 start;
    qint64 offsetMs = 0;
    QElapsedTimer elapsed;

    qint64 now() const { return start + offsetMs + qint64(double(elapsed.elapsed()) * speed); }
    WalletConnect2::Clock clock() const
    {
        return { [this] { return now(); }, speed };
    }
};

// Adds the relay's test CA to the default TLS configuration; false when its file holds no one
// certificate.
inline bool trustRelayCa(const WalletConnectRelay &relay)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const auto ca = QSslCertificate::fromPath(QString::fromStdString(relay.CaFile()));
    if (ca.size() != 1)
        return false;
    configuration.addCaCertificates(ca);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

// The relay's log, read.
struct RelayLogEntry {
    QString event; // "upgrade", "in", "out", "ack", "close"
    int conn = 0;
    qint64 at = 0;
    int status = 0; // upgrades
    QJsonObject fields; // the entry itself
    QJsonObject frame; // the text of a frame, parsed
};

inline QList<RelayLogEntry> relayLog(WalletConnectRelay &relay)
{
    const rapidjson::Document log = relay.Log();
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> w(text);
    log.Accept(w);
    QList<RelayLogEntry> entries;
    const QJsonArray array = QJsonDocument::fromJson(QByteArray(text.GetString())).array();
    for (const QJsonValue &value : array) {
        const QJsonObject o = value.toObject();
        RelayLogEntry e;
        e.event = o.value(QLatin1String("event")).toString();
        e.conn = o.value(QLatin1String("conn")).toInt();
        e.at = o.value(QLatin1String("at")).toInteger();
        e.status = o.value(QLatin1String("status")).toInt();
        e.fields = o;
        if (o.contains(QLatin1String("text")))
            e.frame = QJsonDocument::fromJson(o.value(QLatin1String("text")).toString().toUtf8()).object();
        entries.append(e);
    }
    return entries;
}

// The frames one connection sent, in order.
inline QList<QJsonObject> framesFrom(const QList<RelayLogEntry> &log, int conn)
{
    QList<QJsonObject> frames;
    for (const RelayLogEntry &e : log)
        if (e.event == QLatin1String("in") && e.conn == conn)
            frames.append(e.frame);
    return frames;
}

// The relay log's upgrades, in order.
inline QList<RelayLogEntry> upgrades(const QList<RelayLogEntry> &log)
{
    QList<RelayLogEntry> list;
    for (const RelayLogEntry &e : log)
        if (e.event == QLatin1String("upgrade"))
            list.append(e);
    return list;
}

} // namespace ktest
