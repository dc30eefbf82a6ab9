#pragma once
// The engine of version 1 WalletConnect sessions: a publish/subscribe bridge on the base's
// WebSocket, and JSON-RPC texts between the engine and the dApp sealed under the 32-byte key of
// the pairing link.
//
//   bridge message  {"topic":T,"type":"sub"|"pub"|"ack","payload":P}
//   envelope        {"data":hex(AES-256-CBC, PKCS#7),"hmac":hex(HMAC-SHA-256(key, data || iv)),"iv":hex}
//
// The link's bridge becomes "wss://" ("https://" replaced), or "ws://" ("http://" replaced) to this
// machine only; its key must be exactly 64 hexadecimal digits. The MAC is checked in constant time
// before anything is decrypted, and the key is wiped when the session ends. The session layer
// reads the dApp's "wc_sessionRequest" and "wc_sessionUpdate", answers the user's decisions and
// hands every other request to the base's dispatch; version 1 serves EVM chains only. GUI thread.

#include "walletconnect/WalletConnectBase.h"

#include "codec/HmacSha256.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <cstdint>

class KtSettings;

class WalletConnect1 : public WalletConnectBase
{
    Q_OBJECT

public:
    WalletConnect1(KtLib *lib, KtCurrencies *currencyModel, KtWallets *walletModel, KtTransactionParameters *txParams);
    ~WalletConnect1() override;

    // The store of the web-site and icon addresses sent as the wallet's metadata (the build's
    // defaults without one).
    void setSettings(KtSettings *settings) { settings_ = settings; }

    // ---- transport ----
    // The bridge message text: one line, exactly the members topic, type, payload.
    QString makeSocketMessage(const QString &topic, const QString &type, const QString &payload) const;
    // The envelope text of a plaintext; empty without a session key.
    QString encryptPayload(const QString &text) const;
    // The plaintext of an envelope's members; empty on any failure (no key, wrong lengths, a MAC
    // that does not match: then nothing is decrypted).
    QString decryptPayload(const QString &data, const QString &hmac, const QString &iv) const;
    // The bridge message of a JSON-RPC reply on the session topic.
    QString makeReply(const QVariant &id, const QVariant &value, bool isError) const;
    // The error reply (code -32000) with the message, and an "ack" for the topic, sent at once.
    void sendError(const QVariant &id, const QString &message);
    void sendAck(const QString &topic);

    // HMAC-SHA-256 under the codec's implementation: the message goes in with
    // tamber::HmacSha256Update between these two.
    static void hmacSha256Init(tamber::HmacSha256Context *ctx, const std::uint8_t *key, std::size_t keyLength);
    static void hmacSha256Final(tamber::HmacSha256Context *ctx, std::uint8_t out[32]);

    // ---- session ----
    // One decrypted "pub" payload from the topic; true when it was handled. requestId becomes the
    // request's id once the text proved to be a JSON-RPC request (it stays 0 otherwise).
    bool handleRpcMessage(const QString &text, const QString &messageTopic, QVariant &requestId);
    // The dApp's "wc_sessionUpdate".
    bool handleSessionUpdate(const QVariant &id, const QJsonValue &params);
    // "0x" put in front where it is missing (case-sensitive), later duplicates dropped.
    static QStringList normalizedAccounts(const QStringList &addresses);

public slots:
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

public:
    bool checkUriParameters(const QString &topic, const QHash<QString, QString> &params) const override;
    bool openSession(const QString &topic, const QHash<QString, QString> &params) override;
    bool closeSession() override;

signals:
    void networkChangeRequest(QVariant sessionId, QString topic, KtInfo::WalletTypeE walletType);

protected:
    QString clientId; // our peer id on the bridge, new at every connection
    QString sessionTopic; // where we publish: the link's topic, then the dApp's peer id
    QByteArray sessionKey; // 32 bytes while there is a session
    double lastRequestId = 0; // id of the last session request or update, for the closing update
    qint64 chainId = 0; // EVM chain id of the approved session

private:
    bool sessionRequest(const QVariant &requestId, const QJsonValue &idValue, const QJsonValue &params);
    void replySignature(const QVariant &sessionId, const QByteArray &bytes);
    // The wallet types the proposal offers: enabled EVM networks of the currency rows, once each.
    QHash<KtInfo::WalletTypeE, QStringList> offeredWallets() const;
    // The chain id of the currency row of exactly that type; -1 without one.
    qint64 chainIdOfType(KtInfo::WalletTypeE type) const;
    QVariantMap peerMeta() const;
    // Writes a text frame when the socket is open; nothing is queued otherwise.
    void sendText(const QString &text);

    KtSettings *settings_ = nullptr;
};
