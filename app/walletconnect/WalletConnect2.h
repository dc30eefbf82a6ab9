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
// The session's own messages (WalletConnect2Session.cpp): a proposal on the pairing topic is
// checked against the chain tables (WalletConnect2Chains.cpp), its origin asked of the verify
// service, and handed to the dialog; the user's answer settles the session on a topic of its own.
// Requests, events, pings, deletes and the settlement's answer count only there; each delivery is
// acknowledged to the relay, and each request is answered to the dApp on its topic. A request must
// name a chain whose wallet type the user permitted and a method granted to it at settlement.
// GUI thread only.

#include "services/Downloader.h"
#include "walletconnect/WalletConnectBase.h"
#include "walletconnect/WcEnvelope.h"
#include "walletconnect/WcRelayAuth.h"
#include "walletconnect/WcRelayMessages.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QModelIndex>
#include <QNetworkReply>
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

    // ---- proposal and settlement ----
    // A "wc_sessionPropose" that arrived on topic: 0 when it went to the dialog, else the
    // WalletConnect error code the dispatch answers. message is the whole decrypted request.
    int processSessionPropose(const QVariant &id, const QString &topic, const QJsonValue &params, const QString &message);
    // The attestation id of a proposal: lower-case hex SHA-256 of its text in UTF-8.
    static QString attestationId(const QString &message);
    // The site state of the verify service's answer for a dApp's address; origin gets the
    // attested origin of an answer of the expected shape.
    static KtInfo::WalletConnectSiteStateE siteStateOfAnswer(const QByteArray &body, const QString &url, QString *origin);

    // ---- chain tables and namespaces ----
    // The wallet type of a CAIP-2 chain id whose currency has a row, else -1.
    int walletTypeFromChainId(const QString &chainId) const;
    // A proposal's namespaces into the map the dialog shows; 0 or a WalletConnect error code
    // (result written only on 0).
    int checkNamespaces(const QJsonObject &namespaces, nameSpaceMap &result, bool optional);
    // The approved namespaces into the settlement's "namespaces" object and the permitted wallets.
    void addSettleNamespaces(const nameSpaceMap &approved, QVariantMap &namespaces,
        QHash<KtInfo::WalletTypeE, QStringList> &permitted) const;
    const QHash<QString, KtInfo::WalletTypeE> &chainTable() const { return chainWalletTypes; }

    // ---- session messages ----
    // A "wc_sessionRequest" checked (chain, permitted wallet type, granted method) and handed to
    // the dispatch; false when nothing reached the dialog, and then refusal (when given) holds the
    // error object the dApp is answered with.
    bool processSessionRequest(
        const QVariant &id, const QString &topic, const QJsonValue &params, QVariantMap *refusal = nullptr);
    static bool processSessionEvent(const QJsonValue &params);
    // The settled session's topic (empty before the settlement).
    QString settledTopic() const { return sessionTopic; }
    // How long the origin check may hear nothing before it counts as failed (tests shorten it).
    void setVerifyIdleTimeout(int ms) { verifyDownloader.setIdleTimeout(ms); }

public slots:
    void sessionProposeReply(QVariant sessionId, QString topic, bool confirmed, nameSpaceMap requiredNS,
        nameSpaceMap optionalNS) override;
    void signDataReply(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QByteArray signature) override;
    void generateTransactionReply(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency,
        QByteArray signedTxData) override;
    void sendTransactionReply(QVariant sessionId, QString topic, KtInfo::ErrorCodeE err, QString txID) override;

private slots:
    void onDownloadDone(QNetworkReply::NetworkError finished, QString address);
    void onCurrenciesInserted(const QModelIndex &parent, int first, int last);
    void onCurrenciesAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onCurrenciesDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &walletRoles);

protected slots:
    void onSocketConnected() override;
    void onSocketDisconnected() override;
    void onSocketMessageReceived(QString message) override;

protected:
    // An opened delivery: the relay's id (QString or quint64, as it came), the subscription's
    // topic, the plaintext and the delivery's tag. The session messages start here.
    virtual void processMessage(const QVariant &relayId, const QString &topic, const QString &text, int tag);
    // The addresses of the wallets of a type (the wallet list's; none without one).
    virtual QStringList walletsOfType(KtInfo::WalletTypeE type) const;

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
    QString sessionTopic; // the settled session's topic
    QHash<KtInfo::WalletTypeE, QStringList> grantedMethods; // wallet type -> methods granted at settlement
    QHash<QString, KtInfo::WalletTypeE> chainWalletTypes; // CAIP-2 chain id -> wallet type
    QHash<QString, QStringList> supportedMethods; // namespace -> methods that may be granted
    QHash<QString, QStringList> supportedEvents; // namespace -> events that may be granted
    Downloader verifyDownloader; // the one origin check

private:
    // Opens the connection to the relay (again), renewing a token in its last hour.
    void connectRelay();
    // A connection that heard from the relay starts the schedule over.
    void relayAnswered();
    // Ends the session after the relay could not be reached.
    void giveUp();
    int jitteredWaitMs(int failures) const;
    void retrySubscription(const QString &topic);
    // The tables of the chains, methods and events, and the currency model's connections.
    void setUpChainTables();
    // The row of the currency model whose type is exactly that, -1 when none.
    int currencyRow(KtInfo::WalletTypeE type) const;
    bool currencyEnabled(KtInfo::WalletTypeE type) const;
    void sendReply(const QVariant &id, const QString &topic, const QVariant &payload, bool isError, int tag);
    void replyError(const QVariant &id, const QString &topic, int code, const QString &message, int tag);

    // What the latest proposal changed, given back when the user refuses it.
    struct proposalBeforeS {
        bool taken = false;
        QVariant id; // the proposal's request id
        KtInfo::WalletConnectStateE state = KtInfo::WC_Disconnected;
        QString peerUrl;
        QString verifiedOrigin;
        int siteState = -1;
    };
    // The dApp's site check as last told (-1: none), told again when the session's relay
    // connection comes back: the dialog forgets it with the connection.
    int siteState_ = -1;
    void reportSiteState(KtInfo::WalletConnectSiteStateE siteState, const QString& url);
    proposalBeforeS beforeProposal_;
    QString verifyAddress_; // the origin check's address
    QString droppedVerify_; // an origin check of a refused proposal: its answer is ignored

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
