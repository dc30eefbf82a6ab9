#pragma once
// The version-2 engine: a pairing link opens a login on the relay (a JSON Web Token of the
// engine's Ed25519 key pair), the pairing topic is subscribed, and what the relay delivers on a
// subscribed topic is opened with the topic's key and handed to processMessage. Requests to the
// relay (irn_subscribe, irn_publish, irn_unsubscribe) carry time-based ids and wait in
// relayRequests for their answer.
//
// A connection that is lost after it was made is made again: the waits before the attempts in a
// row are 1, 2, 4 ... 60 s (each give or take a fifth), back to the start once a connection has
// heard from the relay; after kMaxFailures failed attempts in a row the session ends with
// sessionError. Every connection subscribes every topic that has keys; a subscription the relay
// refuses is asked for again on the same schedule. A token in its last hour is renewed (same key
// pair, new "sub") before it is presented again.
//
// The session's own messages (proposal, settlement, requests, events, pings) are not handled yet:
// processMessage receives each opened delivery and does nothing with it so far. GUI thread only.

#include "walletconnect/WalletConnectBase.h"
#include "walletconnect/WcEnvelope.h"
#include "walletconnect/WcRelayAuth.h"
#include "walletconnect/WcRelayMessages.h"

#include <QHash>
#include <QJsonDocument>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <functional>

class KtSettings;

class WalletConnect2 : public WalletConnectBase
{
    Q_OBJECT

public:
    // The reconnection schedule.
    static constexpr int kFirstWaitMs = 1000;
    static constexpr int kLongestWaitMs = 60000;
    static constexpr double kJitter = 0.2; // each wait is its step times 1 +- this at most
    static constexpr int kMaxFailures = 10;

    // The engine's time: UTC milliseconds since 1970 (ids, token times), and how many of its
    // milliseconds pass in one real millisecond (its waits last wait / speed real milliseconds).
    struct Clock {
        std::function<std::int64_t()> now;
        double speed = 1.0;
    };

    WalletConnect2(KtLib *lib, KtCurrencies *currencyModel, KtWallets *walletModel, KtTransactionParameters *txParams);
    ~WalletConnect2() override;

    // Where the relay address and the project identifier are read (null: the build's defaults).
    void setSettings(KtSettings *settings) { settings_ = settings; }
    // Replaces the system clock (before the first session).
    void setClock(Clock clock);
    std::int64_t nowMs() const;

    // The wait before the attempt that follows failures failed attempts in a row, without jitter.
    static int scheduledWaitMs(int failures);

    bool checkUriParameters(const QString &topic, const QHash<QString, QString> &params) const override;
    bool openSession(const QString &topic, const QHash<QString, QString> &params) override;
    bool closeSession() override;

    // Subscribes a topic (the answer records the relay's subscription id).
    void subscribeTopic(const QString &topic);
    // The irn_publish text of a request or reply sealed for the topic; the caller sends it.
    QString publishRequest(const QVariant &id, const QString &topic, const QString &method, const QVariant &params, int tag);
    QString publishReply(const QVariant &id, const QString &topic, const QVariant &payload, bool isError, int tag);
    QString makeRpcRequest(const QVariant &id, const QString &method, const QVariantMap &params);
    // One message from the relay: an answer to a request, or a delivery on a subscribed topic.
    void handleRelayMessage(const QJsonDocument &document);
    // The relay's delivery acknowledged, its id echoed as received.
    void acknowledgeRelay(const QVariant &relayId, bool ok);

public slots:
    // Answered once the session messages are handled; until then no request reaches the dialog.
    void sessionProposeReply(QVariant sessionId, QString topic, bool confirmed, nameSpaceMap requiredNS,
        nameSpaceMap optionalNS) override;
    void signDataReply(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QByteArray signature) override;
    void generateTransactionReply(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency,
        QByteArray signedTxData) override;
    void sendTransactionReply(QVariant sessionId, QString topic, KtInfo::ErrorCodeE err, QString txID) override;

protected slots:
    void onSocketConnected() override;
    void onSocketDisconnected() override;
    void onSocketMessageReceived(QString message) override;

protected:
    // An opened delivery: the relay's id (QString or quint64, as it came), the subscription's
    // topic, the plaintext and the delivery's tag. The session messages start here.
    virtual void processMessage(const QVariant &relayId, const QString &topic, const QString &text, int tag);

    // The next time-based id.
    quint64 nextId() { return ids_.next(); }
    // Writes a text to the relay at once; dropped while not connected (nothing is queued).
    void sendText(const QString &text);

    QString relayUrl; // relay address of the current pairing
    QString pairingTopic;
    bool reconnectOnDrop = false; // a connection was made and the session is still wanted
    WcRelayLogin login; // the key pair of the relay logins (authPublicKey, authSecretKey)
    QString authToken;
    WcTopicKeys topicKeys;
    QHash<QString, QString> subscriptions; // subscription id -> topic
    QHash<QString, relayRequestS> relayRequests; // request id text -> what waits for the answer

private:
    // Opens the connection to the relay (again), renewing a token in its last hour.
    void connectRelay();
    // A connection that heard from the relay starts the schedule over.
    void relayAnswered();
    // Ends the session after the relay could not be reached.
    void giveUp();
    int jitteredWaitMs(int failures) const;
    void retrySubscription(const QString &topic);

    KtSettings *settings_ = nullptr;
    Clock clock_;
    WcRequestIds ids_;
    QString projectId_;
    std::int64_t authIssuedAt_ = 0; // the token's "iat"
    int failures_ = 0; // attempts in a row that ended without a relay answer
    bool answered_ = false; // the current connection heard from the relay
    quint64 connectionSerial_ = 0; // changes with every connection and disconnection
    QHash<QString, int> subscribeFailures_; // topic -> refused subscriptions in a row
    QUrl pendingOpen_; // the next session's address while the last one's socket closes
    QTimer reconnectTimer_;
    QTimer closeTimer_; // aborts a closing socket that keeps the next session waiting
};
