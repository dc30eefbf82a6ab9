/*
 * Routes calls between QML and two protocol engines held as members. connectTo picks activeEngine
 * by the link's version; replies from QML go to that engine and are dropped while none is set.
 * Requests from either engine arrive over queued connections and are emitted again, with
 * namespaces turned into variant maps. Transactions to broadcast take a longer path:
 * sendTransaction records an entry in broadcasts and hands the bytes to the library, then
 * onTransactionSent finds the entry and answers the engine stored in it.
 */
#include "walletconnect/KtWalletConnect.h"

#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"
#include "models/KtTransactionParameters.h"
#include "models/KtWallets.h"

#include <QMetaType>

KtWalletConnect::KtWalletConnect(KtLib *bridge, KtCurrencies *currencies, KtWallets *wallets, KtTransactionParameters *parameters)
    : QObject(nullptr)
    , engineV1(bridge, currencies, wallets, parameters)
    , engineV2(bridge, currencies, wallets, parameters)
    , lib(bridge)
{
    // Queued connections carry copies of their arguments by metatype. The map is registered under
    // both spellings so that either name finds it.
    qRegisterMetaType<WalletConnectBase::nameSpaceMap>("nameSpaceMap");
    qRegisterMetaType<WalletConnectBase::nameSpaceMap>("WalletConnectBase::nameSpaceMap");
    qRegisterMetaType<KtInfo::WalletTypeE>();
    qRegisterMetaType<KtInfo::ErrorCodeE>();
    qRegisterMetaType<KtInfo::SignDataTypeE>();
    qRegisterMetaType<KtInfo::WalletConnectStateE>();
    qRegisterMetaType<KtInfo::WalletConnectSiteStateE>();
    qRegisterMetaType<KtInfo::WalletConnectMessageStatusE>();
    connectEngine(&engineV1);
    connectEngine(&engineV2);
    if (lib)
        connect(lib, &KtLib::transactionSent, this, &KtWalletConnect::onTransactionSent);
}

KtWalletConnect::~KtWalletConnect() = default;

// Both engines are wired alike, so requests of an engine that is not active reach QML too. Because
// delivery is queued, the engine's own call has returned before a handler runs, and a handler that
// replies at once does not re-enter it.
void KtWalletConnect::connectEngine(WalletConnectBase *engine)
{
    constexpr auto queued = Qt::QueuedConnection;
    connect(engine, &WalletConnectBase::sessionProposeRequest, this, &KtWalletConnect::onSessionProposeRequest, queued);
    connect(engine, &WalletConnectBase::signDataRequest, this, &KtWalletConnect::signDataRequest, queued);
    connect(engine, &WalletConnectBase::generateTransactionRequest, this, &KtWalletConnect::generateTransactionRequest,
        queued);
    connect(engine, &WalletConnectBase::sendTransactionRequest, this, &KtWalletConnect::onSendTransactionRequest, queued);
    connect(engine, &WalletConnectBase::connectionStateChanged, this, &KtWalletConnect::connectionStateChanged, queued);
    connect(engine, &WalletConnectBase::sessionError, this, &KtWalletConnect::sessionError, queued);
    connect(engine, &WalletConnectBase::siteCheckState, this, &KtWalletConnect::siteCheckState, queued);
}

void KtWalletConnect::setSettings(KtSettings *settings)
{
    engineV1.setSettings(settings);
    engineV2.setSettings(settings);
}

KtInfo::WalletConnectStateE KtWalletConnect::connectionState() const
{
    return activeEngine ? activeEngine->connectionState() : KtInfo::WC_Disconnected;
}

// For "wc:abc@2?k=v" the "@" is at 6, so topic is the 3 characters from index 3, and the version
// is the text between "@" and "?". Text that is no number converts to 0 and ends in -1. A known
// version counts only if its engine accepts the parameters.
int KtWalletConnect::parseUri(const QString &link, QString &topic, QHash<QString, QString> &params) const
{
    if (!link.startsWith(QLatin1String("wc:")))
        return -1;
    const qsizetype at = link.indexOf(QLatin1Char('@'));
    if (at < 0)
        return -1;
    topic = link.mid(3, at - 3);
    const qsizetype question = link.indexOf(QLatin1Char('?'), at);
    if (question < 0)
        return -1;
    const int linkVersion = link.mid(at + 1, question - at - 1).toInt();
    for (const QString &part : link.mid(question + 1).split(QLatin1Char('&'))) {
        const QStringList pieces = part.split(QLatin1Char('='));
        // A part without exactly one "=" is skipped, and a repeated key keeps its last value.
        if (pieces.size() == 2)
            params.insert(pieces.at(0), pieces.at(1));
    }
    if (linkVersion == 1)
        return engineV1.checkUriParameters(topic, params) ? 1 : -1;
    if (linkVersion == 2)
        return engineV2.checkUriParameters(topic, params) ? 2 : -1;
    return -1;
}

// The keys written here ("wallets", "currency", "methods", "events") are the ones
// nameSpacesFromVariant reads, so both must change together.
QVariantMap KtWalletConnect::nameSpacesToVariant(const WalletConnectBase::nameSpaceMap &map)
{
    QVariantMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QVariantList wallets;
        for (auto w = it->wallets.cbegin(); w != it->wallets.cend(); ++w)
            wallets.append(QVariantMap { { QStringLiteral("currency"), uint(w.key()) },
                { QStringLiteral("wallets"), QStringList() } });
        out.insert(it.key(),
            QVariantMap { { QStringLiteral("wallets"), wallets }, { QStringLiteral("methods"), it->methods },
                { QStringLiteral("events"), it->events } });
    }
    return out;
}

WalletConnectBase::nameSpaceMap KtWalletConnect::nameSpacesFromVariant(const QVariantMap &map)
{
    WalletConnectBase::nameSpaceMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariantMap entry = it.value().toMap();
        WalletConnectBase::nameSpaceInfoS info;
        // A missing key gives an invalid QVariant, which converts to an empty list.
        info.methods = entry.value(QStringLiteral("methods")).toStringList();
        info.events = entry.value(QStringLiteral("events")).toStringList();
        for (const QVariant &element : entry.value(QStringLiteral("wallets")).toList()) {
            const QVariantMap wallet = element.toMap();
            bool ok = false;
            const uint code = wallet.value(QStringLiteral("currency")).toUInt(&ok);
            // A currency that does not convert to a number is entered under code 0, not skipped.
            info.wallets.insert(KtInfo::WalletTypeE(ok ? code : 0), wallet.value(QStringLiteral("wallets")).toStringList());
        }
        out.insert(it.key(), info);
    }
    return out;
}

// Parses into locals, so checking a link leaves the current session and protocolVersion untouched.
bool KtWalletConnect::addressValid(const QString &address) const
{
    QString topic;
    QHash<QString, QString> params;
    const int linkVersion = parseUri(address, topic, params);
    return linkVersion == 1 || linkVersion == 2;
}

bool KtWalletConnect::connectTo(const QString &address)
{
    // Cleared before parsing, so after a rejected link connectionState reports WC_Disconnected and
    // replies go nowhere.
    activeEngine = nullptr;
    QString topic;
    QHash<QString, QString> params;
    version = parseUri(address, topic, params);
    if (version == 1) {
        activeEngine = &engineV1;
    } else if (version == 2) {
        activeEngine = &engineV2;
    } else {
        version = -1;
        return false;
    }
    // The engine stays active even when openSession returns false, so connectionState and
    // endSession still reach it.
    return activeEngine->openSession(topic, params);
}

// activeEngine is kept, so connectionState goes on reporting that engine's state after the close.
void KtWalletConnect::endSession()
{
    if (activeEngine)
        activeEngine->closeSession();
}

void KtWalletConnect::sessionProposeReply(
    QVariant sessionId, QString topic, bool confirmed, QVariantMap requiredNS, QVariantMap optionalNS)
{
    if (activeEngine)
        activeEngine->sessionProposeReply(
            sessionId, topic, confirmed, nameSpacesFromVariant(requiredNS), nameSpacesFromVariant(optionalNS));
}

void KtWalletConnect::signDataReply(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QByteArray signature)
{
    if (activeEngine)
        activeEngine->signDataReply(sessionId, topic, currency, signature);
}

void KtWalletConnect::generateTransactionReply(
    QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QByteArray txData, bool sendAfter)
{
    if (!activeEngine)
        return;
    // With sendAfter the signed bytes are broadcast and the engine is answered later through
    // sendTransactionReply. Empty data has nothing to broadcast and goes back through
    // generateTransactionReply at once.
    if (sendAfter && !txData.isEmpty())
        sendTransaction(activeEngine, sessionId, topic, currency, txData);
    else
        activeEngine->generateTransactionReply(sessionId, topic, currency, txData);
}

void KtWalletConnect::onSessionProposeRequest(QVariant sessionId, QString topic, QString name, QString url,
    QStringList icons, WalletConnectBase::nameSpaceMap requiredNS, WalletConnectBase::nameSpaceMap optionalNS)
{
    emit sessionProposeRequest(
        sessionId, topic, name, url, icons, nameSpacesToVariant(requiredNS), nameSpacesToVariant(optionalNS));
}

void KtWalletConnect::onSendTransactionRequest(
    QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QByteArray txData)
{
    // The request's own engine answers it, whichever engine is active now.
    auto *engine = qobject_cast<WalletConnectBase *>(sender());
    sendTransaction(engine ? engine : activeEngine, sessionId, topic, currency, txData);
}

void KtWalletConnect::sendTransaction(WalletConnectBase *engine, const QVariant &sessionId, const QString &topic,
    KtInfo::WalletTypeE currency, const QByteArray &txData)
{
    if (!engine)
        return;
    // Answered immediately, since no broadcast starts and no result would ever arrive to close the
    // request.
    if (txData.isEmpty() || !lib) {
        engine->sendTransactionReply(sessionId, topic, KtInfo::EC_WRONG_DATA, QString());
        return;
    }
    // Recorded before the library is called, so that a result delivered during SendTransaction
    // already finds its entry.
    broadcasts.append({ txData, engine, sessionId, topic });
    lib->SendTransaction(currency, txData, 0, false, QString(), QString::fromLatin1(kSendContext));
}

void KtWalletConnect::onTransactionSent(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QByteArray txData,
    qulonglong, bool, QString, QString context)
{
    // The signal also reports broadcasts started with other contexts; those are not the facade's
    // to answer.
    if (context != QLatin1String(kSendContext))
        return;
    // Emitted before the search, so QML hears of the result even when no entry matches.
    emit transactionSent(err, walletType, txData);
    qsizetype index = -1;
    for (qsizetype i = 0; i < broadcasts.size(); ++i) {
        // Results are matched by their bytes. If the same transaction was requested twice, the
        // first result answers the older request and the second the newer one.
        if (broadcasts.at(i).txData == txData) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    // Taken out of the list before the reply, so each entry is answered once and a new broadcast
    // started during the reply cannot disturb this copy.
    const broadcastS broadcast = broadcasts.takeAt(index);
    QString txId;
    // The id is computed only for a successful broadcast. If that fails, the reply still carries
    // EC_NO_ERROR with an empty id, because the transaction was sent.
    if (err == KtInfo::EC_NO_ERROR && lib && lib->TransactionIdFromData(walletType, txData, &txId) != KtInfo::EC_NO_ERROR)
        txId.clear();
    broadcast.engine->sendTransactionReply(broadcast.sessionId, broadcast.topic, err, txId);
}
