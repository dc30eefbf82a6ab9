/*
 * Turns a pairing link into a live bridge session and carries the JSON-RPC exchange over it.
 * openSession() ends the previous session, stores the key and topic and opens the socket;
 * onSocketConnected() then subscribes to the link's topic and to a fresh clientId. Incoming frames
 * pass through onSocketMessageReceived(), decryptPayload() and handleRpcMessage(), and the reply
 * slots answer later through makeReply(). sessionKey, sessionTopic and permittedWallets are shared
 * by all these steps: sealed messages must be built before closeSession() wipes the key, and an
 * approval must switch sessionTopic before it replies.
 */
#include "walletconnect/WalletConnect1.h"

#include "models/KtCurrencies.h"
#include "types/Aes256Block.h"
#include "types/WalletTypeTable.h"
#include "walletconnect/WalletConnectConfig.h"
#include "walletconnect/WcEnvelope.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>

#include <openssl/crypto.h>

#include <cmath>
#include <cstring>

namespace {

constexpr int kErrorCode = -32000;
constexpr int kKeyBytes = 32;
constexpr int kBlock = 16;
constexpr int kMacBytes = 32;
constexpr quint32 kBaseBits = 0x1FE0000;
constexpr quint32 kVelasEvmBase = 0xC0000;

const QString kFailed = QStringLiteral("Failed or rejected request");

// Exactly 2 * bytes hexadecimal digits, else empty.
QByteArray strictHex(const QString &text, int bytes)
{
    if (text.size() != 2 * bytes)
        return {};
    // QByteArray::fromHex skips characters that are not hexadecimal, so a bad text would come out
    // shorter instead of failing. Checking each character first makes the result either exactly
    // the asked number of bytes or empty.
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return {};
    }
    return QByteArray::fromHex(text.toLatin1());
}

QString bridgeOf(const QHash<QString, QString> &params)
{
    // The link carries the bridge percent-encoded, so "%3A%2F%2F" becomes "://" here. A link
    // without the parameter gives an empty text, which checkUriParameters() refuses.
    return QUrl::fromPercentEncoding(params.value(QStringLiteral("bridge")).toLatin1());
}

QUrl socketUrlOf(const QString &bridge)
{
    QString url = bridge;
    // An address with neither scheme passes through unchanged; whether it may be opened is left to
    // isAllowedSocketUrl().
    url.replace(QLatin1String("https://"), QLatin1String("wss://"));
    url.replace(QLatin1String("http://"), QLatin1String("ws://"));
    return QUrl(url, QUrl::TolerantMode);
}

// A JSON number as an integer variant when it is whole, a text as a text, anything else as is.
QVariant idVariant(const QJsonValue &id)
{
    if (id.isDouble()) {
        const double d = id.toDouble();
        // JSON numbers arrive as doubles. Below 2^53 a whole double is an exact integer, so 7.0
        // becomes the integer 7 and goes back to the dApp as it came; 1.5 or a larger number stays
        // a double, which also keeps the cast within the range of qlonglong.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9007199254740992.0)
            return QVariant(qlonglong(d));
        return QVariant(d);
    }
    return id.toVariant();
}

// HMAC-SHA-256 under the key over ciphertext || iv.
QByteArray envelopeMac(const QByteArray &key, const QByteArray &ciphertext, const QByteArray &iv)
{
    // Both directions use this one function, so the order of the two updates must stay as it is:
    // the iv goes in after the ciphertext, and swapping them would make every envelope of the peer
    // fail its check.
    tamber::HmacSha256Context ctx;
    WalletConnect1::hmacSha256Init(&ctx, reinterpret_cast<const std::uint8_t *>(key.constData()), std::size_t(key.size()));
    tamber::HmacSha256Update(&ctx, reinterpret_cast<const std::uint8_t *>(ciphertext.constData()), std::size_t(ciphertext.size()));
    tamber::HmacSha256Update(&ctx, reinterpret_cast<const std::uint8_t *>(iv.constData()), std::size_t(iv.size()));
    QByteArray mac(kMacBytes, '\0');
    WalletConnect1::hmacSha256Final(&ctx, reinterpret_cast<std::uint8_t *>(mac.data()));
    return mac;
}

// The key schedule of a session key, wiped when it goes.
struct Schedule {
    // Reads 32 bytes from the key without checking its length, so encryptPayload() and
    // decryptPayload() compare the size with kKeyBytes before they build one.
    explicit Schedule(const QByteArray &key) { aesKeyExpansion(bytes, reinterpret_cast<const std::uint8_t *>(key.constData())); }
    ~Schedule() { OPENSSL_cleanse(bytes, sizeof bytes); }
    Schedule(const Schedule &) = delete;
    Schedule &operator=(const Schedule &) = delete;
    // AES-256 uses 15 round keys of 16 bytes, 240 in all.
    std::uint8_t bytes[240];
};

} // namespace

WalletConnect1::WalletConnect1(KtLib *lib_, KtCurrencies *currencies, KtWallets *wallets, KtTransactionParameters *parameters)
    : WalletConnectBase(lib_, currencies, wallets, parameters)
{
}

WalletConnect1::~WalletConnect1()
{
    // Wipes the key but sends no closing update; that is done by closeSession().
    wipeBytes(sessionKey);
}

// ---- transport ----

void WalletConnect1::hmacSha256Init(tamber::HmacSha256Context *ctx, const std::uint8_t *key, std::size_t keyLength)
{
    tamber::HmacSha256Init(ctx, key, keyLength);
}

void WalletConnect1::hmacSha256Final(tamber::HmacSha256Context *ctx, std::uint8_t out[32])
{
    tamber::HmacSha256Final(ctx, out);
}

bool WalletConnect1::checkUriParameters(const QString &topic, const QHash<QString, QString> &params) const
{
    const QString bridge = bridgeOf(params);
    if (topic.isEmpty() || bridge.isEmpty())
        return false;
    if (strictHex(params.value(QStringLiteral("key")), kKeyBytes).size() != kKeyBytes)
        return false;
    // The rule is applied to the converted address, the same one openSession() hands to
    // openSocket().
    return isAllowedSocketUrl(socketUrlOf(bridge));
}

bool WalletConnect1::openSession(const QString &topic, const QHash<QString, QString> &params)
{
    // Comes first because closing wipes sessionKey and clears sessionTopic, which would undo the
    // assignments below, and because its last message needs the old key. The old session therefore
    // ends even when the new link is then refused.
    closeSession();
    if (!checkUriParameters(topic, params))
        return false;
    sessionKey = strictHex(params.value(QStringLiteral("key")), kKeyBytes);
    sessionTopic = topic;
    setConnectionState(KtInfo::WC_StartConnecting);
    if (!openSocket(socketUrlOf(bridgeOf(params)))) {
        // Not reached: the address passed the same rule above.
        wipeBytes(sessionKey);
        sessionTopic.clear();
        setConnectionState(KtInfo::WC_Disconnected);
        return false;
    }
    return true;
}

bool WalletConnect1::closeSession()
{
    clearPeer();
    // Only an approved session has permitted wallets, so a pairing that was never approved closes
    // without an update. The message must be built here, before the key is wiped: encryptPayload()
    // gives an empty text without it.
    if (!sessionKey.isEmpty() && !permittedWallets.isEmpty()) {
        QVariantMap update;
        update.insert(QStringLiteral("accounts"), normalizedAccounts(permittedWallets.cbegin().value()));
        update.insert(QStringLiteral("approved"), false);
        update.insert(QStringLiteral("chainId"), qlonglong(chainId));
        QVariantMap request;
        request.insert(QStringLiteral("id"), lastRequestId);
        request.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
        request.insert(QStringLiteral("method"), QStringLiteral("wc_sessionUpdate"));
        request.insert(QStringLiteral("params"), QVariantList{update});
        sendText(makeSocketMessage(sessionTopic, QStringLiteral("pub"), encryptPayload(variantToJson(request))));
    }
    // Closing comes after the update is written, and the normal close lets QWebSocket send what it
    // has already buffered, which abort() would drop.
    socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
    wipeBytes(sessionKey);
    sessionTopic.clear();
    permittedWallets.clear();
    requestFinished();
    return true;
}

void WalletConnect1::onSocketConnected()
{
    std::uint8_t random[16];
    if (!randomBytes(random, sizeof random)) {
        // Without randomness there is no peer id: the attempt ends here.
        socket.abort();
        return;
    }
    QString hex = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(random), sizeof random).toHex());
    // 16 random bytes give 32 digits. The dashes go in from the right so that an insertion does
    // not shift the positions still to come, which leaves groups of 8, 4, 4, 4 and 12 digits, 36
    // characters in all.
    for (int at : {20, 16, 12, 8})
        hex.insert(at, QLatin1Char('-'));
    clientId = hex;
    setConnectionState(KtInfo::WC_ConnectionHadshake);
    // Two subscriptions are needed: the dApp's first request arrives on the link's topic, and its
    // later ones on clientId, which it learns as peerId from the approval.
    sendText(makeSocketMessage(sessionTopic, QStringLiteral("sub"), QString()));
    sendText(makeSocketMessage(clientId, QStringLiteral("sub"), QString()));
}

void WalletConnect1::onSocketDisconnected()
{
    // Nothing is scheduled to connect again, and this handler leaves the key and topic in place
    // until closeSession() or the next openSession().
    setConnectionState(KtInfo::WC_Disconnected);
}

QString WalletConnect1::makeSocketMessage(const QString &topic, const QString &type, const QString &payload) const
{
    // The members in this order, so not through a map.
    return QStringLiteral("{\"topic\":") + variantToJson(topic) + QStringLiteral(",\"type\":") + variantToJson(type)
        + QStringLiteral(",\"payload\":") + variantToJson(payload) + QLatin1Char('}');
}

QString WalletConnect1::encryptPayload(const QString &text) const
{
    if (sessionKey.size() != kKeyBytes)
        return {};
    QByteArray data = text.toUtf8();
    // Padding is 1 to 16 bytes, never 0: a text of 20 bytes gets 12 bytes of value 12 and becomes
    // 32, and one of 16 bytes gets a whole extra block. Without that extra block the reader could
    // not tell padding from text.
    const int pad = kBlock - int(data.size() % kBlock);
    data.append(pad, char(pad));
    // A fresh iv for every message, so that equal texts under the same key do not give equal
    // ciphertexts. If no randomness is available nothing is encrypted.
    QByteArray iv(kBlock, '\0');
    if (!randomBytes(iv.data(), std::size_t(iv.size())))
        return {};
    const Schedule schedule(sessionKey);
    // CBC in place: chain points at the iv for the first block and then at the ciphertext block
    // just written. The pointer stays valid because data has no other owner, so data.data() does
    // not reallocate it.
    const char *chain = iv.constData();
    for (qsizetype at = 0; at < data.size(); at += kBlock) {
        auto *block = reinterpret_cast<std::uint8_t *>(data.data() + at);
        for (int i = 0; i < kBlock; ++i)
            block[i] ^= std::uint8_t(chain[i]);
        aesEncryptBlock(block, schedule.bytes);
        chain = data.constData() + at;
    }
    const QByteArray mac = envelopeMac(sessionKey, data, iv);
    QVariantMap envelope;
    envelope.insert(QStringLiteral("data"), QString::fromLatin1(data.toHex()));
    envelope.insert(QStringLiteral("hmac"), QString::fromLatin1(mac.toHex()));
    envelope.insert(QStringLiteral("iv"), QString::fromLatin1(iv.toHex()));
    return variantToJson(envelope);
}

QString WalletConnect1::decryptPayload(const QString &data, const QString &hmac, const QString &iv) const
{
    if (sessionKey.size() != kKeyBytes)
        return {};
    QByteArray ciphertext = QByteArray::fromHex(data.toLatin1());
    const QByteArray mac = QByteArray::fromHex(hmac.toLatin1());
    const QByteArray vector = QByteArray::fromHex(iv.toLatin1());
    // fromHex drops bad characters silently, so the lengths are checked after decoding. The
    // whole-block rule also keeps the copy of 16 bytes in the loop below inside the ciphertext.
    if (mac.size() != kMacBytes || vector.size() != kBlock || ciphertext.size() % kBlock != 0)
        return {};
    const QByteArray expected = envelopeMac(sessionKey, ciphertext, vector);
    if (CRYPTO_memcmp(expected.constData(), mac.constData(), kMacBytes) != 0)
        return {};
    // Zero is a multiple of 16, so an empty ciphertext can get this far with a matching MAC;
    // plain.back() below needs at least one byte.
    if (ciphertext.isEmpty())
        return {};
    const Schedule schedule(sessionKey);
    QByteArray plain(ciphertext.size(), '\0');
    for (qsizetype at = 0; at < ciphertext.size(); at += kBlock) {
        auto *block = reinterpret_cast<std::uint8_t *>(plain.data() + at);
        std::memcpy(block, ciphertext.constData() + at, kBlock);
        aesDecryptBlock(block, schedule.bytes);
        // Each block is combined with the ciphertext block before it, the first with the iv. That
        // is why the plaintext goes to a separate buffer: decrypting in place would overwrite the
        // block the next step needs.
        const char *chain = at == 0 ? vector.constData() : ciphertext.constData() + at - kBlock;
        for (int i = 0; i < kBlock; ++i)
            block[i] ^= std::uint8_t(chain[i]);
    }
    const int pad = std::uint8_t(plain.back());
    // The last byte gives the number of bytes to cut: 32 bytes ending in 12 leave 20. The minimum
    // keeps the cut within the buffer.
    plain.chop(qMin<qsizetype>(pad, plain.size()));
    return QString::fromUtf8(plain);
}

QString WalletConnect1::makeReply(const QVariant &id, const QVariant &value, bool isError) const
{
    QVariantMap reply;
    reply.insert(QStringLiteral("id"), id);
    reply.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
    reply.insert(isError ? QStringLiteral("error") : QStringLiteral("result"), value);
    // Publishes on whatever sessionTopic is at this moment and seals under the current key, so
    // both must be set before a reply is made.
    return makeSocketMessage(sessionTopic, QStringLiteral("pub"), encryptPayload(variantToJson(reply)));
}

void WalletConnect1::sendError(const QVariant &id, const QString &message)
{
    if (sessionKey.isEmpty())
        return; // no session: nobody to answer
    QVariantMap error;
    error.insert(QStringLiteral("code"), kErrorCode);
    error.insert(QStringLiteral("message"), message);
    sendText(makeReply(id, error, true));
}

void WalletConnect1::sendAck(const QString &topic)
{
    sendText(makeSocketMessage(topic, QStringLiteral("ack"), QString()));
}

void WalletConnect1::sendText(const QString &text)
{
    if (socket.state() == QAbstractSocket::ConnectedState)
        socket.sendTextMessage(text);
}

void WalletConnect1::onSocketMessageReceived(QString message)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject frame = document.object();
    if (!frame.contains(QLatin1String("topic")) || !frame.contains(QLatin1String("type"))
        || !frame.contains(QLatin1String("payload")))
        return;
    const QString topic = frame.value(QLatin1String("topic")).toString();
    // Only the two topics subscribed in onSocketConnected() are served. The empty test matters
    // because both members are empty before a session, and an empty topic would then match.
    if (topic.isEmpty() || (topic != sessionTopic && topic != clientId))
        return;
    const QString type = frame.value(QLatin1String("type")).toString();
    QString payload = frame.value(QLatin1String("payload")).toString();
    const QJsonDocument inner = QJsonDocument::fromJson(payload.toUtf8());
    // A payload that is a JSON object must be an envelope. Any other text is passed on as it is,
    // and as a "pub" it then fails in handleRpcMessage(), which accepts nothing but an object, so
    // a request in plain text is not carried out.
    if (inner.isObject()) {
        const QJsonObject envelope = inner.object();
        if (!envelope.contains(QLatin1String("data")) || !envelope.contains(QLatin1String("hmac"))
            || !envelope.contains(QLatin1String("iv")))
            return;
        payload = decryptPayload(envelope.value(QLatin1String("data")).toString(),
            envelope.value(QLatin1String("hmac")).toString(), envelope.value(QLatin1String("iv")).toString());
    }
    // Stays 0 when the request cannot be read, for instance when decryption returned an empty
    // text; the error reply then carries id 0.
    QVariant requestId = 0;
    bool handled = false;
    if (type == QLatin1String("pub"))
        handled = handleRpcMessage(payload, topic, requestId);
    else if (type == QLatin1String("ack"))
        handled = true;
    if (handled)
        sendAck(topic);
    else
        sendError(requestId, kFailed);
}

// ---- session ----

bool WalletConnect1::handleRpcMessage(const QString &text, const QString &messageTopic, QVariant &requestId)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return false;
    const QJsonObject request = document.object();
    // All four members must be present before the id is taken over, so a request lacking one is
    // answered under id 0 even if it had an id.
    for (const char *member : {"id", "jsonrpc", "method", "params"}) {
        if (!request.contains(QLatin1String(member)))
            return false;
    }
    const QString method = request.value(QLatin1String("method")).toString();
    const QJsonValue idValue = request.value(QLatin1String("id"));
    requestId = idVariant(idValue);
    const QJsonValue params = request.value(QLatin1String("params"));
    if (method == QLatin1String("wc_sessionRequest"))
        return sessionRequest(requestId, idValue, params);
    if (method == QLatin1String("wc_sessionUpdate")) {
        // Stored before the update is handled, because an update that ends the session makes
        // closeSession() send its closing message under this id.
        lastRequestId = idValue.toDouble();
        return handleSessionUpdate(requestId, params);
    }
    // Other methods need an approved session. sessionProposeReply() leaves exactly one entry, so
    // the first key is the wallet type of the session.
    if (permittedWallets.isEmpty())
        return false;
    return dispatchRequest(requestId, messageTopic, permittedWallets.cbegin().key(), method, params);
}

bool WalletConnect1::sessionRequest(const QVariant &requestId, const QJsonValue &idValue, const QJsonValue &params)
{
    lastRequestId = idValue.toDouble();
    const QJsonArray list = params.toArray();
    if (!params.isArray() || list.isEmpty() || !list.first().isObject())
        return false;
    const QJsonObject first = list.first().toObject();
    const QJsonValue meta = first.value(QLatin1String("peerMeta"));
    if (!first.contains(QLatin1String("peerId")) || !meta.isObject())
        return false;
    const QJsonObject peer = meta.toObject();
    if (!peer.contains(QLatin1String("url")) || !peer.contains(QLatin1String("name")))
        return false;
    // Reached only after the request's shape has been checked, so a malformed one is refused
    // without the user being asked.
    setConnectionState(KtInfo::WC_ApproveConnecting);
    nameSpaceInfoS offer;
    offer.wallets = offeredWallets();
    nameSpaceMap optional;
    // The offer travels in the optional set under a single name, with an empty address list per
    // network. The user's choice comes back to sessionProposeReply() in the same form, with the
    // lists filled in.
    optional.insert(QStringLiteral("WC1"), offer);
    peerUrl = peer.value(QLatin1String("url")).toString();
    emit sessionProposeRequest(requestId, first.value(QLatin1String("peerId")).toString(),
        peer.value(QLatin1String("name")).toString(), peerUrl, QStringList(), nameSpaceMap(), optional);
    return true;
}

QHash<KtInfo::WalletTypeE, QStringList> WalletConnect1::offeredWallets() const
{
    QHash<KtInfo::WalletTypeE, QStringList> offered;
    if (!currencyModel)
        return offered;
    for (int row = 0; row < currencyModel->rowCount(); ++row) {
        const quint32 type = currencyModel->data(currencyModel->index(row), KtCurrencies::TypeRole).toUInt();
        const KtInfo::WalletTypeE network = parentType(type);
        // Rows are judged by the base bits of their parent type, so several rows can lead to the
        // same network; the contains() test below keeps it to one entry.
        const quint32 base = quint32(network) & kBaseBits;
        if (base != kVelasEvmBase && base != quint32(KtInfo::BT_ethereum) && base != quint32(KtInfo::BT_ethereumCustom))
            continue;
        if (!offered.contains(network) && currencyModel->isCurrencyEnabled(network, true))
            offered.insert(network, QStringList());
    }
    return offered;
}

qint64 WalletConnect1::chainIdOfType(KtInfo::WalletTypeE type) const
{
    if (!currencyModel)
        return -1;
    for (int row = 0; row < currencyModel->rowCount(); ++row) {
        const QModelIndex index = currencyModel->index(row);
        if (currencyModel->data(index, KtCurrencies::TypeRole).toUInt() == quint32(type)) {
            bool ok = false;
            const qint64 id = currencyModel->data(index, KtCurrencies::NetworkIdRole).toString().toLongLong(&ok);
            // A matching row whose id is not a number gives 0, unlike the -1 for no row at all.
            return ok ? id : 0;
        }
    }
    return -1;
}

QVariantMap WalletConnect1::peerMeta() const
{
    QVariantMap meta;
    meta.insert(QStringLiteral("description"), QStringLiteral("Kettara App"));
    meta.insert(QStringLiteral("icons"), QStringList{wcconfig::read(settings_, wcconfig::Value::IconUrl)});
    meta.insert(QStringLiteral("name"), QStringLiteral("Kettara"));
    meta.insert(QStringLiteral("url"), wcconfig::read(settings_, wcconfig::Value::SiteUrl));
    return meta;
}

void WalletConnect1::sessionProposeReply(QVariant sessionId, QString topic, bool confirmed, nameSpaceMap, nameSpaceMap optionalNS)
{
    if (confirmed) {
        permittedWallets.clear();
        for (auto ns = optionalNS.cbegin(); ns != optionalNS.cend(); ++ns) {
            for (auto it = ns->wallets.cbegin(); it != ns->wallets.cend(); ++it) {
                // A network whose address list is still empty was offered but not chosen, so it
                // grants nothing. A confirmation without a single address therefore ends as a
                // refusal below.
                if (!it.value().isEmpty())
                    permittedWallets.insert(it.key(), it.value());
            }
        }
    }
    if (!confirmed || permittedWallets.isEmpty()) {
        // The error has to go out before closeSession(): once the key is wiped, sendError()
        // returns without sending.
        sendError(sessionId, QStringLiteral("Connection not approved"));
        closeSession();
        return;
    }
    // The reply has room for one chainId, and later requests use the first entry's type, so a
    // single network is kept. Entries are dropped from the front until one is left.
    while (permittedWallets.size() > 1)
        permittedWallets.erase(permittedWallets.begin());
    const KtInfo::WalletTypeE type = permittedWallets.cbegin().key();
    chainId = chainIdOfType(type);
    // From here on messages are published to the topic passed in, the peer id that
    // sessionRequest() announced. It must be set before makeReply(), which reads it.
    sessionTopic = topic;
    QVariantMap result;
    result.insert(QStringLiteral("accounts"), normalizedAccounts(permittedWallets.cbegin().value()));
    result.insert(QStringLiteral("approved"), true);
    result.insert(QStringLiteral("chainId"), qlonglong(chainId));
    result.insert(QStringLiteral("peerId"), clientId);
    result.insert(QStringLiteral("peerMeta"), peerMeta());
    result.insert(QStringLiteral("rpcUrl"), QString());
    sendText(makeReply(sessionId, result, false));
    setConnectionState(KtInfo::WC_Connected);
}

bool WalletConnect1::handleSessionUpdate(const QVariant &id, const QJsonValue &params)
{
    const QJsonArray list = params.toArray();
    if (!params.isArray() || list.isEmpty() || !list.first().isObject())
        return false;
    const QJsonObject update = list.first().toObject();
    const QJsonValue approved = update.value(QLatin1String("approved"));
    if (!approved.isBool() || !update.contains(QLatin1String("accounts")))
        return false;
    if (!approved.toBool()) {
        closeSession();
        // Returning false makes the caller send an error, but closeSession() has wiped the key, so
        // sendError() stays silent and nothing follows the closing update.
        return false;
    }
    const QJsonValue chain = update.value(QLatin1String("chainId"));
    // An update without a numeric chainId asks for no change of network and counts as handled.
    if (!chain.isDouble())
        return true;
    const double c = std::trunc(chain.toDouble());
    if (!std::isfinite(c) || c == double(chainId))
        return true;
    // The bound is 2^64. Converting a double outside the range of qulonglong is undefined in C++,
    // so such values are refused before the cast below.
    if (c < 0 || c >= 18446744073709551616.0)
        return false;
    const KtInfo::WalletTypeE type = currencyModel ? currencyModel->findCurrencyByChainId(qulonglong(c)) : KtInfo::WT_err_walletType;
    if (type == KtInfo::WT_err_walletType)
        return false;
    // chainId is not changed here; the signal only asks for the change. With chainId 1, an update
    // naming 1 returned above, while one naming 137 gets here if a currency with that chain id is
    // found.
    emit networkChangeRequest(id, sessionTopic, type);
    return true;
}

QStringList WalletConnect1::normalizedAccounts(const QStringList &addresses)
{
    QStringList out;
    for (const QString &address : addresses) {
        // "Ab", "0xAb" and "0xab" give "0xAb" and "0xab": the prefix is completed first, so the
        // first two coincide, while letter case still tells addresses apart.
        const QString account = address.startsWith(QLatin1String("0x")) ? address : QStringLiteral("0x") + address;
        if (!out.contains(account))
            out.append(account);
    }
    return out;
}

// ---- replies ----

void WalletConnect1::replySignature(const QVariant &sessionId, const QByteArray &bytes)
{
    // Called on both paths, so a cancelled request is finished just like a signed one. Empty bytes
    // stand for the cancellation; the bytes 01 AB are sent as "0x01ab".
    requestFinished();
    if (bytes.isEmpty()) {
        sendError(sessionId, QStringLiteral("Signing cancelled"));
        return;
    }
    sendText(makeReply(sessionId, QStringLiteral("0x") + QString::fromLatin1(bytes.toHex()), false));
}

void WalletConnect1::signDataReply(QVariant sessionId, QString, KtInfo::WalletTypeE, QByteArray signature)
{
    replySignature(sessionId, signature);
}

void WalletConnect1::generateTransactionReply(QVariant sessionId, QString, KtInfo::WalletTypeE, QByteArray signedTxData)
{
    replySignature(sessionId, signedTxData);
}

// The topic argument is unused in this reply as in the two above: makeReply() publishes on
// sessionTopic.
void WalletConnect1::sendTransactionReply(QVariant sessionId, QString, KtInfo::ErrorCodeE err, QString txID)
{
    requestFinished();
    if (err != KtInfo::EC_NO_ERROR) {
        sendError(sessionId, QStringLiteral("Error submitting transaction to the blockchain"));
        return;
    }
    sendText(makeReply(sessionId, QStringLiteral("0x") + txID.toLower(), false));
}
