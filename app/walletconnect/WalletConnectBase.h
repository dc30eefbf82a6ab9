#pragma once
// What both WalletConnect engines share: the WebSocket to the bridge or relay, the connection
// state, the dApp's address, the wallets the user permitted, and the dispatch of a dApp request
// (method and parameters) to the request signal the dialog answers. Messages to sign are checked
// here (text or not, sign-in layout and domain), typed data is hashed here, and every JSON text of
// the engines is written by variantToJson. Transaction requests are decoded here too
// (WalletConnectTransactions.cpp). GUI thread only, except the token search of a transaction
// request, which runs on a bridge worker and answers queued.

#include "types/KtInfo.h"
#include "walletconnect/LazyWebSocket.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWebSocket>

#include <functional>
#include <memory>
#include <vector>

class KtCurrencies;
class KtLib;
class KtTransactionParameters;
class KtWallets;
class TPEthereum;
class TPTron;
struct tokenSearchResultS;

class WalletConnectBase : public QObject
{
    Q_OBJECT

public:
    // One namespace of a session proposal or settlement.
    struct nameSpaceInfoS {
        QHash<KtInfo::WalletTypeE, QStringList> wallets; // wallet type -> permitted wallet ids
        QStringList methods;
        QStringList events;
        bool operator==(const nameSpaceInfoS &other) const = default;
    };
    using nameSpaceMap = QMap<QString, nameSpaceInfoS>;

    // Frames above this size close the socket.
    static constexpr qint64 kMaxIncomingMessage = 1024 * 1024;
    // An opening that has not connected by then is aborted.
    static constexpr int kOpenTimeoutMs = 30000;

    WalletConnectBase(KtLib *lib, KtCurrencies *currencyModel, KtWallets *walletModel, KtTransactionParameters *txParams);
    ~WalletConnectBase() override;

    KtInfo::WalletConnectStateE connectionState() const { return state; }
    void setConnectionState(KtInfo::WalletConnectStateE newState);

    // One dApp request to its request signal; false when nothing was emitted (an unknown method,
    // a wrong parameter shape, a wallet the user did not permit, or another request still waiting
    // for the user).
    bool dispatchRequest(const QVariant &sessionId, const QString &topic, KtInfo::WalletTypeE walletType,
        const QString &method, const QJsonValue &params);
    // The permitted wallet id of that address (a leading "0x" dropped, any letter case), as
    // stored; empty when the user did not permit it.
    QString walletIdForAddress(KtInfo::WalletTypeE walletType, const QString &address) const;
    // Whether a request handed out waits for the user's answer.
    bool isRequestWaiting() const { return requestWaiting; }
    // Why the last dispatchRequest emitted nothing, so that the engine can tell the dApp.
    enum class RequestRefusalE { None, Busy, UnknownMethod, InvalidParams, WalletNotPermitted };
    RequestRefusalE lastRefusal() const { return refusal_; }

    // Compact JSON text of a value (null for what JSON cannot hold).
    static QString variantToJson(const QVariant &value);
    // The host of a URL in ASCII and lower case ("https://" assumed for a text without "://");
    // empty when the text names no valid host.
    static QString hostFromUrl(const QString &url);
    // Whether the engines may open a socket to this address: "wss://" with a host, or "ws://" to
    // this machine.
    static bool isAllowedSocketUrl(const QUrl &url);

    // How a message to sign is to be shown, against the dApp's address (and its verified origin).
    KtInfo::WalletConnectMessageStatusE messageStatus(const QByteArray &message) const;

    // Typed data: the request handler, the struct encoding (out replaced only on success), the
    // types a type depends on, and the Keccak-256 digest.
    bool typedDataRequest(const QVariant &sessionId, const QString &topic, KtInfo::WalletTypeE walletType,
        const QJsonValue &params);
    static bool encodeStruct(const QString &typeName, const QJsonObject &value, const QJsonObject &types, QByteArray &out);
    static QStringList typeDependencies(const QString &typeName, const QJsonObject &types, QStringList &found);
    static QByteArray keccak256(const QByteArray &data);

    // ---- transaction requests ----
    // "eth_sendTransaction" (sendAfter true) and "eth_signTransaction" into the Ethereum
    // parameters, "tron_signTransaction" and "solana_signTransaction" into the Tron and Solana
    // ones, each answered by generateTransactionRequest. True when the request signal was emitted
    // or will follow: a call to a token contract first looks the token up with the maker's backend
    // on a worker thread (at most kTokenLookupDeadlineMs; a later answer is ignored), and the
    // signal follows the lookup unless the session ended meanwhile.
    bool evmTransactionRequest(const QVariant &sessionId, const QString &topic, KtInfo::WalletTypeE walletType,
        const QJsonValue &params, bool sendAfter);
    bool tronTransactionRequest(const QVariant &sessionId, const QString &topic, KtInfo::WalletTypeE walletType,
        const QJsonValue &params);
    bool solanaTransactionRequest(const QVariant &sessionId, const QString &topic, KtInfo::WalletTypeE walletType,
        const QJsonValue &params);
    static constexpr int kTokenLookupDeadlineMs = 15000;
    // Whether a token lookup is under way (its request signal not emitted yet).
    bool isTokenLookupRunning() const { return lookup_ != nullptr; }

public slots:
    virtual void sessionProposeReply(QVariant sessionId, QString topic, bool confirmed, nameSpaceMap requiredNS,
        nameSpaceMap optionalNS) = 0;
    virtual void signDataReply(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QByteArray signature) = 0;
    virtual void generateTransactionReply(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency,
        QByteArray signedTxData) = 0;
    virtual void sendTransactionReply(QVariant sessionId, QString topic, KtInfo::ErrorCodeE err, QString txID) = 0;

protected slots:
    virtual void onSocketConnected() = 0;
    virtual void onSocketDisconnected() = 0;
    virtual void onSocketMessageReceived(QString message) = 0;

public:
    virtual bool checkUriParameters(const QString &topic, const QHash<QString, QString> &params) const = 0;
    virtual bool openSession(const QString &topic, const QHash<QString, QString> &params) = 0;
    virtual bool closeSession() = 0;

signals:
    void sessionProposeRequest(QVariant sessionId, QString topic, QString name, QString url, QStringList icons,
        WalletConnectBase::nameSpaceMap requiredNS, WalletConnectBase::nameSpaceMap optionalNS);
    void signDataRequest(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QString walletId,
        QByteArray toSign, KtInfo::SignDataTypeE dataType, KtInfo::WalletConnectMessageStatusE messageStatus,
        QString message);
    void generateTransactionRequest(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QString walletId,
        bool sendAfter);
    void sendTransactionRequest(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QByteArray signedTxData);
    void sessionError(QString reason);
    void connectionStateChanged(KtInfo::WalletConnectStateE state);
    void networkChangeApproval(bool approved);
    void siteCheckState(KtInfo::WalletConnectSiteStateE state, QString url);

protected:
    // Opens the socket to an allowed address (false, and nothing opened, for any other) and
    // starts the opening's time limit.
    bool openSocket(const QUrl &url);
    // The engines call this when a request's reply slot runs and when their session ends: the
    // next request may then reach the user.
    void requestFinished()
    {
        requestWaiting = false;
        dropTokenLookup();
    }
    // The engines' closeSession calls this first: the dApp's address and its verified origin go
    // together, and the session's Tron transactions and a token lookup still under way with them.
    void clearPeer()
    {
        peerUrl.clear();
        verifiedOrigin.clear();
        pendingTronTransactions.clear();
        dropTokenLookup();
    }
    // The token lookup's time limit (tests shorten it).
    void setTokenLookupDeadline(int ms) { lookupTimer_.setInterval(ms); }

    LazyWebSocket socket;
    KtInfo::WalletConnectStateE state = KtInfo::WC_Disconnected;
    KtCurrencies *currencyModel = nullptr;
    KtWallets *walletModel = nullptr;
    KtLib *lib = nullptr;
    QHash<KtInfo::WalletTypeE, QStringList> permittedWallets;
    QHash<QString, QJsonObject> pendingTronTransactions; // request id as text + topic -> transaction
    KtTransactionParameters *txParams = nullptr;
    QString peerUrl;
    // The dApp's origin as the verify service confirmed it; cleared with peerUrl.
    QString verifiedOrigin;
    // A request handed out waits for the user's answer.
    bool requestWaiting = false;
    QTimer openTimer;

private:
    // walletIdForAddress for a request handler: an address the user did not permit is the
    // request's refusal.
    QString permittedWalletId(KtInfo::WalletTypeE walletType, const QString &address);
    bool messageRequest(const QVariant &sessionId, const QString &topic, KtInfo::WalletTypeE walletType,
        const QString &method, const QJsonValue &params);
    bool rawTransactionRequest(const QVariant &sessionId, const QString &topic, KtInfo::WalletTypeE walletType,
        const QJsonValue &params);

    // The token step of the EVM and Tron requests: the contract's ticker, decimals and kind into
    // exactly one of eth and tron, then done() (which emits the request signal).
    struct TokenLookup {
        quint64 generation = 0;
        TPEthereum *eth = nullptr;
        TPTron *tron = nullptr;
        std::function<void()> done;
    };
    // What a lookup's worker reaches the engine through; engine is null once it is gone.
    struct LookupOwner {
        QMutex mutex;
        WalletConnectBase *engine = nullptr;
    };
    void setUpTransactionRequests();
    // Hex digits as QByteArray::fromHex reads them (other characters skipped), after one leading
    // "0x".
    static QByteArray bytesFromHex(const QString &text);
    void tokenCurrencyLookup(KtInfo::WalletTypeE walletType, const QString &contract, TPEthereum *eth, TPTron *tron,
        std::function<void()> done);
    void finishTokenLookup(quint64 generation, quint16 status, const std::vector<tokenSearchResultS> &rows);
    // Forgets the lookup under way: neither its answer nor its time limit emits anything.
    void dropTokenLookup();

    QMetaObject::Connection connectedLink_;
    QMetaObject::Connection disconnectedLink_;
    QMetaObject::Connection messageLink_;

    RequestRefusalE refusal_ = RequestRefusalE::None;
    std::unique_ptr<TokenLookup> lookup_;
    quint64 lookupGeneration_ = 0;
    QTimer lookupTimer_;
    std::shared_ptr<LookupOwner> lookupOwner_;
};

Q_DECLARE_METATYPE(WalletConnectBase::nameSpaceInfoS)
Q_DECLARE_METATYPE(WalletConnectBase::nameSpaceMap)
