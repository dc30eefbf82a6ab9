/*
 * Holds what a WalletConnect engine needs regardless of its message format: the socket with its
 * opening timeout, the connection state, JSON writing and the reading of dApp requests. An engine
 * passes a request to dispatchRequest, which picks a reader by method name; the reader checks the
 * parameters and emits a signal to the interface. While requestWaiting is set, further requests
 * are turned away, and refusal_ keeps the reason for a false result. The permitted wallets, the
 * peer's address and its attested origin are shared state that the engine must set before requests
 * are judged against them.
 */
#include "walletconnect/WalletConnectBase.h"

#include "types/ByteEncoders.h"
#include "types/Digests.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMetaType>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <vector>

namespace {

// Searched for as a loose first test in messageStatus. A message that contains it but does not fit
// the full sign-in form gets a warning.
const QString kSignInPhrase = QStringLiteral("wants you to sign in with your Ethereum account");

QString jsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out.append(QLatin1Char('"'));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        switch (u) {
        case u'"':
            out.append(QLatin1String("\\\""));
            break;
        case u'\\':
            out.append(QLatin1String("\\\\"));
            break;
        case u'\b':
            out.append(QLatin1String("\\b"));
            break;
        case u'\f':
            out.append(QLatin1String("\\f"));
            break;
        case u'\n':
            out.append(QLatin1String("\\n"));
            break;
        case u'\r':
            out.append(QLatin1String("\\r"));
            break;
        case u'\t':
            out.append(QLatin1String("\\t"));
            break;
        default: {
            // A surrogate without its partner cannot be written as UTF-8: it is escaped.
            const bool pairedHigh = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            if (u < 0x20 || (c.isSurrogate() && !pairedHigh)) {
                out.append(QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0')));
            } else {
                out.append(c);
                if (pairedHigh)
                    out.append(text.at(++i));
            }
        }
        }
    }
    out.append(QLatin1Char('"'));
    return out;
}

// Writes a double so that whole values look like integers: 1000000.0 gives 1000000, not an
// exponent form. JSON has no infinity or NaN, so these become null.
QString doubleText(double d)
{
    if (!std::isfinite(d))
        return QStringLiteral("null");
    // Below this bound a double represents whole numbers exactly. The bound also keeps the cast to
    // qint64 within range.
    constexpr double kExact = 9007199254740992.0; // 2^53
    if (d == std::trunc(d) && std::fabs(d) < kExact)
        return QString::number(qint64(d));
    // The shortest text that reads back as the same double: 0.1 stays 0.1.
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// Serves QVariantMap and QVariantHash alike. A map yields its keys in sorted order, a hash in no
// fixed order, so text that must be reproducible should come from a map. Values go back through
// variantToJson, which handles nesting.
template <typename Map>
QString mapText(const Map &map)
{
    QString out = QStringLiteral("{");
    bool first = true;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!first)
            out.append(QLatin1Char(','));
        first = false;
        out.append(jsonString(it.key()));
        out.append(QLatin1Char(':'));
        out.append(WalletConnectBase::variantToJson(it.value()));
    }
    out.append(QLatin1Char('}'));
    return out;
}

} // namespace

// The callback given to the socket member wires up a QWebSocket once it has been made. The three
// connections are kept as members so that the destructor can cut precisely these.
WalletConnectBase::WalletConnectBase(KtLib *lib_, KtCurrencies *currencies, KtWallets *wallets, KtTransactionParameters *parameters)
    : QObject(nullptr)
    , socket([this](QWebSocket &made) {
        made.setMaxAllowedIncomingMessageSize(quint64(kMaxIncomingMessage));
        // The timer is stopped before the handler runs. If a handler opened the socket again,
        // stopping afterwards would cancel the timeout of the new attempt.
        connectedLink_ = connect(&made, &QWebSocket::connected, this, [this] {
            openTimer.stop();
            onSocketConnected();
        });
        disconnectedLink_ = connect(&made, &QWebSocket::disconnected, this, [this] {
            openTimer.stop();
            onSocketDisconnected();
        });
        messageLink_ = connect(&made, &QWebSocket::textMessageReceived, this,
            [this](const QString &message) { onSocketMessageReceived(message); });
    })
    , currencyModel(currencies)
    , walletModel(wallets)
    , lib(lib_)
    , txParams(parameters)
{
    // Registered by name so that signals carrying these types can also be delivered through queued
    // connections.
    qRegisterMetaType<nameSpaceInfoS>("WalletConnectBase::nameSpaceInfoS");
    qRegisterMetaType<nameSpaceMap>("nameSpaceMap");
    openTimer.setSingleShot(true);
    openTimer.setInterval(kOpenTimeoutMs);
    // Gives up an attempt that is still not connected when the time is over. The state is tested
    // again because the connection may have come up just before.
    connect(&openTimer, &QTimer::timeout, this, [this] {
        if (socket.state() != QAbstractSocket::ConnectedState)
            socket.abort();
    });
    setUpTransactionRequests();
}

// The links are cut first. By this time the derived engine is already destroyed, and closing the
// socket below would otherwise call handlers that belong to it.
WalletConnectBase::~WalletConnectBase()
{
    disconnect(connectedLink_);
    disconnect(disconnectedLink_);
    disconnect(messageLink_);
    openTimer.stop();
    dropTokenLookup();
    {
        // A lookup's worker that ends later finds no engine to answer.
        QMutexLocker lock(&lookupOwner_->mutex);
        lookupOwner_->engine = nullptr;
    }
    if (socket.state() != QAbstractSocket::UnconnectedState) {
        socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
        socket.disconnect();
    }
}

// Setting the current state again emits nothing. On disconnection the waiting request is forgotten
// before the signal goes out; otherwise a request left unanswered would make dispatchRequest
// refuse those of the next session as busy.
void WalletConnectBase::setConnectionState(KtInfo::WalletConnectStateE newState)
{
    if (newState == state)
        return;
    state = newState;
    if (state == KtInfo::WC_Disconnected) {
        requestWaiting = false;
        dropTokenLookup();
    }
    emit connectionStateChanged(newState);
}

// Encrypted sockets may go to any host, plain ones to this machine alone. A host that is not a
// numeric address gives a null QHostAddress, which is not loopback, so localhost is named
// separately.
bool WalletConnectBase::isAllowedSocketUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("wss"))
        return true;
    if (scheme != QLatin1String("ws"))
        return false;
    return url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
}

// False means that nothing was started. True says just that the attempt is under way; its outcome
// arrives through the connected or disconnected handler, at the latest after the timer aborts it.
bool WalletConnectBase::openSocket(const QUrl &url)
{
    if (!isAllowedSocketUrl(url))
        return false;
    socket.open(url);
    openTimer.start();
    return true;
}

// Accepts hex with or without the prefix: "0x4869" and "4869" both give the two bytes 48 69.
QByteArray WalletConnectBase::bytesFromHex(const QString &text)
{
    QString digits = text;
    if (digits.startsWith(QLatin1String("0x")))
        digits.remove(0, 2);
    return QByteArray::fromHex(digits.toLatin1());
}

// Finds the permitted wallet that an address means and returns its id as stored, not as the dApp
// wrote it. Ignoring case matters for EVM addresses, whose mixed case is a checksum: "0xAbCd" is
// compared as "AbCd" and finds "abcd". An empty result means no permission.
QString WalletConnectBase::walletIdForAddress(KtInfo::WalletTypeE walletType, const QString &address) const
{
    QString wanted = address;
    if (wanted.startsWith(QLatin1String("0x")))
        wanted.remove(0, 2);
    const auto it = permittedWallets.constFind(walletType);
    if (it == permittedWallets.constEnd())
        return {};
    for (const QString &id : *it) {
        if (id.compare(wanted, Qt::CaseInsensitive) == 0)
            return id;
    }
    return {};
}

// Does the same lookup but also records why it failed. Without this, dispatchRequest would report
// a foreign wallet as invalid parameters.
QString WalletConnectBase::permittedWalletId(KtInfo::WalletTypeE walletType, const QString &address)
{
    const QString id = walletIdForAddress(walletType, address);
    if (id.isEmpty())
        refusal_ = RequestRefusalE::WalletNotPermitted;
    return id;
}

// Writes a variant as compact JSON, descending into maps and lists. Integers are written from
// their integer type and not through a double, so 64-bit values keep all their digits. A type
// without a case becomes null, which keeps the surrounding text valid JSON.
QString WalletConnectBase::variantToJson(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QStringLiteral("null");
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Double:
        return doubleText(value.toDouble());
    case QMetaType::QVariantMap:
        return mapText(value.toMap());
    case QMetaType::QVariantHash:
        return mapText(value.toHash());
    case QMetaType::QVariantList: {
        QStringList parts;
        for (const QVariant &element : value.toList())
            parts.append(variantToJson(element));
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case QMetaType::QString:
        return jsonString(value.toString());
    // A string list has a type id of its own and would otherwise end as null in the default case.
    case QMetaType::QStringList: {
        QStringList parts;
        for (const QString &element : value.toStringList())
            parts.append(jsonString(element));
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case QMetaType::QJsonValue: {
        const QJsonValue json = value.toJsonValue();
        // Numbers keep their integer form; an undefined value is null.
        if (json.isUndefined() || json.isNull())
            return QStringLiteral("null");
        return variantToJson(json.toVariant());
    }
    case QMetaType::QJsonObject:
        return variantToJson(value.toJsonObject().toVariantMap());
    case QMetaType::QJsonArray:
        return variantToJson(value.toJsonArray().toVariantList());
    default:
        return QStringLiteral("null");
    }
}

// Reduces an address to its host for comparison: "Dapp.Example:8443/a" gives "dapp.example". An
// address that cannot be parsed or has no host gives an empty text.
QString WalletConnectBase::hostFromUrl(const QString &url)
{
    // Without a scheme QUrl would take a bare host name for a path and report no host.
    const QString text = url.contains(QLatin1String("://")) ? url : QStringLiteral("https://") + url;
    const QUrl parsed(text);
    if (!parsed.isValid())
        return {};
    // The encoded form turns international names into their ASCII spelling, so both spellings of
    // one name compare equal.
    QString host = parsed.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty())
        return {};
    // QUrl returns an IPv6 host without its brackets. They are put back so that the result has the
    // form used in addresses.
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return host;
}

// Judges a message before the user sees it. Bytes that are not valid UTF-8 or contain a zero count
// as non-text; text without the sign-in phrase is normal. A sign-in message must fit the full form
// and name the host of the connected dApp.
KtInfo::WalletConnectMessageStatusE WalletConnectBase::messageStatus(const QByteArray &message) const
{
    if (message.contains('\0'))
        return KtInfo::WCMS_NonText;
    // Stateless, so that a sequence cut off at the end counts as invalid rather than pending.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(message);
    if (decoder.hasError() || text.contains(QChar(QChar::ReplacementCharacter)))
        return KtInfo::WCMS_NonText;
    if (!text.contains(kSignInPhrase))
        return KtInfo::WCMS_Normal;
    // The statement line is optional: without one the address is followed by three line feeds.
    static const QRegularExpression signIn(QStringLiteral(
        "^(.*) wants you to sign in with your Ethereum account:\\n0x[a-fA-F0-9]{40}\\n\\n(?:.*\\n)?\\nURI: .*\\n"
        "Version: .*\\nChain ID: [0-9]*\\nNonce: [0-9a-zA-Z]*\\nIssued At: .*"),
        QRegularExpression::MultilineOption);
    // The dot does not match a line feed, so the first capture is the part of that one line that
    // stands before the phrase.
    const QRegularExpressionMatch match = signIn.match(text);
    if (!match.hasMatch())
        return KtInfo::WCMS_WarnSignIn;
    // The domain the message claims must be the host the dApp gave in its proposal. When the
    // origin check has supplied an attested origin, it must match that host too, so a dApp cannot
    // pass by stating a false address for itself.
    const QString domain = hostFromUrl(match.captured(1));
    if (domain.compare(hostFromUrl(peerUrl), Qt::CaseInsensitive) != 0)
        return KtInfo::WCMS_MismatchedDomain;
    if (!verifiedOrigin.isEmpty() && domain.compare(hostFromUrl(verifiedOrigin), Qt::CaseInsensitive) != 0)
        return KtInfo::WCMS_MismatchedDomain;
    return KtInfo::WCMS_Normal;
}

// Hands a request to the reader for its method and returns whether it reached the interface. On
// false, refusal_ tells the caller which error to send.
bool WalletConnectBase::dispatchRequest(const QVariant &sessionId, const QString &topic,
    KtInfo::WalletTypeE walletType, const QString &method, const QJsonValue &params)
{
    refusal_ = RequestRefusalE::None;
    // One request at a time reaches the user: a second one would overwrite what is under review.
    if (requestWaiting) {
        refusal_ = RequestRefusalE::Busy;
        return false;
    }
    // The method names pick the reader. Sending and signing an EVM transaction share one, whose
    // last argument tells whether the signed result is to be submitted as well.
    bool handled = false;
    if (method == QLatin1String("personal_sign") || method == QLatin1String("eth_sign")
        || method == QLatin1String("solana_signMessage") || method == QLatin1String("polkadot_signMessage")
        || method == QLatin1String("tron_signMessage"))
        handled = messageRequest(sessionId, topic, walletType, method, params);
    else if (method == QLatin1String("eth_signTypedData") || method == QLatin1String("eth_signTypedData_v4"))
        handled = typedDataRequest(sessionId, topic, walletType, params);
    else if (method == QLatin1String("eth_sendRawTransaction"))
        handled = rawTransactionRequest(sessionId, topic, walletType, params);
    else if (method == QLatin1String("eth_sendTransaction") || method == QLatin1String("eth_signTransaction"))
        handled = evmTransactionRequest(
            sessionId, topic, walletType, params, method == QLatin1String("eth_sendTransaction"));
    else if (method == QLatin1String("tron_signTransaction"))
        handled = tronTransactionRequest(sessionId, topic, walletType, params);
    else if (method == QLatin1String("solana_signTransaction"))
        handled = solanaTransactionRequest(sessionId, topic, walletType, params);
    else
        refusal_ = RequestRefusalE::UnknownMethod;
    // A reader that fails without naming a reason is taken to have met bad parameters. A reason
    // already set, such as WalletNotPermitted, is kept.
    if (handled)
        requestWaiting = true;
    else if (refusal_ == RequestRefusalE::None)
        refusal_ = RequestRefusalE::InvalidParams;
    return handled;
}

// Reads a message signing request. The two Ethereum methods take a list, the others an object. The
// message arrives as hex, plain text or Base58 depending on the method and is reduced to bytes
// before the wallet is looked up.
bool WalletConnectBase::messageRequest(const QVariant &sessionId, const QString &topic,
    KtInfo::WalletTypeE walletType, const QString &method, const QJsonValue &params)
{
    QByteArray bytes;
    QString address;
    if (method == QLatin1String("personal_sign") || method == QLatin1String("eth_sign")) {
        if (!params.isArray())
            return false;
        const QJsonArray list = params.toArray();
        if (list.size() < 2)
            return false;
        // personal_sign lists the message and then the address, eth_sign the other way round.
        const bool messageFirst = method == QLatin1String("personal_sign");
        bytes = bytesFromHex(list.at(messageFirst ? 0 : 1).toString());
        address = list.at(messageFirst ? 1 : 0).toString();
    } else {
        if (!params.isObject())
            return false;
        const QJsonObject object = params.toObject();
        const QString addressKey
            = method == QLatin1String("solana_signMessage") ? QStringLiteral("pubkey") : QStringLiteral("address");
        const QJsonValue message = object.value(QLatin1String("message"));
        const QJsonValue who = object.value(addressKey);
        if (!message.isString() || !who.isString())
            return false;
        address = who.toString();
        // Tron sends the text itself, so its UTF-8 bytes are signed. Solana and Polkadot messages
        // arrive in Base58, and text that does not decode refuses the request.
        if (method == QLatin1String("tron_signMessage")) {
            bytes = message.toString().toUtf8();
        } else {
            std::vector<uint8_t> decoded;
            if (!decodeBase58(message.toString().toStdString(), decoded))
                return false;
            bytes = QByteArray(reinterpret_cast<const char *>(decoded.data()), qsizetype(decoded.size()));
        }
    }
    const QString walletId = permittedWalletId(walletType, address);
    if (walletId.isEmpty())
        return false;
    // The verdict travels with the signal, along with a readable form of the bytes, so the
    // interface can warn before the user signs.
    const KtInfo::WalletConnectMessageStatusE status = messageStatus(bytes);
    emit signDataRequest(sessionId, topic, walletType, walletId, bytes, KtInfo::SDT_Default, status,
        QString::fromUtf8(bytes));
    return true;
}

// Takes a list with exactly one hex text. The request names no address, so there is no wallet to
// look up and the decoded bytes go straight to the interface.
bool WalletConnectBase::rawTransactionRequest(const QVariant &sessionId, const QString &topic,
    KtInfo::WalletTypeE walletType, const QJsonValue &params)
{
    if (!params.isArray())
        return false;
    const QJsonArray list = params.toArray();
    if (list.size() != 1 || !list.at(0).isString())
        return false;
    emit sendTransactionRequest(sessionId, topic, walletType, bytesFromHex(list.at(0).toString()));
    return true;
}

// The output buffer is as long as the 32 passed to keccakInit and must have that size before
// keccakFinal writes into it.
QByteArray WalletConnectBase::keccak256(const QByteArray &data)
{
    KeccakCtx ctx;
    keccakInit(&ctx, 32);
    keccakUpdate(&ctx, reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size()));
    QByteArray out(32, '\0');
    keccakFinal(&ctx, reinterpret_cast<std::uint8_t *>(out.data()));
    return out;
}
