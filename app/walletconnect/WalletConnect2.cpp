/*
 * Runs the relay connection of a session and follows what was asked of the relay on it.
 * openSession() prepares the keys and login token and connects; onSocketConnected() then
 * subscribes to every topic that has a key. The ids of subscribe and publish requests wait in
 * relayRequests, so handleRelayMessage() can tell answers from deliveries, and subscriptions
 * decides which deliveries are decrypted and passed to processMessage(). After a drop,
 * reconnectOnDrop chooses between a delayed connectRelay() and forgetting the session; topicKeys
 * and permittedWallets outlive a connection that is to be renewed.
 */
#include "walletconnect/WalletConnect2.h"

#include "walletconnect/WalletConnectConfig.h"
#include "walletconnect/WcPairingLink.h"

#include <QDateTime>
#include <QJsonParseError>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString kSubscribe = QStringLiteral("irn_subscribe");
const QString kPublish = QStringLiteral("irn_publish");
const QString kUnsubscribe = QStringLiteral("irn_unsubscribe");

// How long a closing socket may keep the next session's connection waiting.
constexpr int kCloseWaitMs = 5000;

QVariantMap userDisconnected()
{
    return { { QStringLiteral("code"), 6000 }, { QStringLiteral("message"), QStringLiteral("User disconnected") } };
}

} // namespace

WalletConnect2::WalletConnect2(KtLib *lib_, KtCurrencies *currencies, KtWallets *wallets, KtTransactionParameters *parameters)
    : WalletConnectBase(lib_, currencies, wallets, parameters)
    , ids_([this] { return nowMs(); })
{
    reconnectTimer_.setSingleShot(true);
    connect(&reconnectTimer_, &QTimer::timeout, this, &WalletConnect2::connectRelay);
    closeTimer_.setSingleShot(true);
    closeTimer_.setInterval(kCloseWaitMs);
    // Aborting a socket that is slow to close brings on onSocketDisconnected(), which opens the
    // pending address. Without a pending session there is nothing to hurry, so the socket is left
    // alone.
    connect(&closeTimer_, &QTimer::timeout, this, [this] {
        if (!pendingOpen_.isEmpty() && socket.state() != QAbstractSocket::UnconnectedState)
            socket.abort();
    });
    connect(&verifyDownloader, &Downloader::downloadDone, this, &WalletConnect2::onDownloadDone);
    setUpChainTables();
}

WalletConnect2::~WalletConnect2()
{
    reconnectTimer_.stop();
    closeTimer_.stop();
}

void WalletConnect2::setClock(Clock clock)
{
    clock_ = std::move(clock);
    // Written as a negation so that NaN is caught as well as zero and negative speeds;
    // jitteredWaitMs() divides by this value.
    if (!(clock_.speed > 0))
        clock_.speed = 1.0;
    ids_ = WcRequestIds([this] { return nowMs(); });
}

std::int64_t WalletConnect2::nowMs() const
{
    return clock_.now ? clock_.now() : QDateTime::currentMSecsSinceEpoch();
}

int WalletConnect2::scheduledWaitMs(int failures)
{
    if (failures < 0)
        failures = 0;
    // The wait doubles with each failure: kFirstWaitMs times 1, 2, 4 and 8 for 0 to 3 failures, up
    // to kLongestWaitMs. From 16 failures on the shift is skipped, which keeps a large count from
    // shifting too far.
    const std::int64_t wait = failures >= 16 ? kLongestWaitMs : std::int64_t(kFirstWaitMs) << failures;
    return int(std::min<std::int64_t>(wait, kLongestWaitMs));
}

int WalletConnect2::jitteredWaitMs(int failures) const
{
    // The random part spreads the factor evenly from 1 - kJitter to 1 + kJitter. It is applied
    // after the cap, so a wait can slightly exceed kLongestWaitMs; a clock speed of 2 then halves
    // the real time.
    const double factor = 1.0 + kJitter * (2.0 * QRandomGenerator::global()->generateDouble() - 1.0);
    const double engineMs = scheduledWaitMs(failures) * factor;
    return std::max(1, int(std::lround(engineMs / clock_.speed)));
}

bool WalletConnect2::checkUriParameters(const QString &topic, const QHash<QString, QString> &params) const
{
    return wcpairing::checkUriParameters(topic, params);
}

bool WalletConnect2::openSession(const QString &topic, const QHash<QString, QString> &params)
{
    // Must run before the new keys are stored: it seals the old session's deletes with the old
    // topic keys and then clears them all.
    closeSession();
    subscriptions.clear();
    pairingTopic = topic;
    // The address comes from the settings, not from the link; a link naming another relay leaves
    // it empty and is refused below.
    relayUrl = wcpairing::usesKnownRelay(params) ? wcconfig::read(settings_, wcconfig::Value::RelayUrl) : QString();
    QByteArray pairingKey = wcpairing::pairingKey(params);
    if (topic.isEmpty() || relayUrl.isEmpty() || pairingKey.isEmpty()) {
        wipeBytes(pairingKey);
        return false;
    }
    projectId_ = wcconfig::read(settings_, wcconfig::Value::ProjectId);
    QString relayCheck = relayUrl;
    const std::int64_t issuedAt = nowMs() / 1000;
    // The rule is tried on the address with an empty token, so no token is made for an address
    // that may not be opened.
    if (isAllowedSocketUrl(QUrl(relayConnectionAddress(relayCheck, QString(), projectId_))))
        authToken = login.makeToken(relayUrl, issuedAt);
    else
        authToken.clear();
    if (authToken.isEmpty()) {
        wipeBytes(pairingKey);
        return false;
    }
    authIssuedAt_ = issuedAt;
    topicKeys.setPairingKey(topic, pairingKey);
    wipeBytes(pairingKey);

    const QUrl address(relayConnectionAddress(relayUrl, authToken, projectId_));
    failures_ = 0;
    answered_ = false;
    setConnectionState(KtInfo::WC_StartConnecting);
    if (socket.state() == QAbstractSocket::UnconnectedState) {
        openSocket(address);
    } else {
        // The last session's socket is still closing: its deletes go out first.
        pendingOpen_ = address;
        closeTimer_.start();
    }
    return true;
}

bool WalletConnect2::closeSession()
{
    clearPeer();
    siteState_ = -1;
    beforeProposal_ = proposalBeforeS();
    requestFinished();
    // Cleared before the socket is closed, so that onSocketDisconnected() drops the session
    // instead of scheduling another attempt.
    reconnectOnDrop = false;
    reconnectTimer_.stop();
    pendingOpen_.clear();
    closeTimer_.stop();
    subscribeFailures_.clear();
    // The deletes are sealed with the topic's key, so the loop has to run before
    // topicKeys.clear(). sendText() writes nothing unless the socket is connected.
    for (auto it = subscriptions.cbegin(); it != subscriptions.cend(); ++it) {
        const QString &topic = it.value();
        sendText(publishRequest(QVariant::fromValue<qulonglong>(nextId()), topic, QStringLiteral("wc_pairingDelete"),
            userDisconnected(), wctag::kPairingDelete));
        sendText(publishRequest(QVariant::fromValue<qulonglong>(nextId()), topic, QStringLiteral("wc_sessionDelete"),
            userDisconnected(), wctag::kSessionDelete));
        sendText(makeRpcRequest(
            QVariant::fromValue<qulonglong>(nextId()), kUnsubscribe, wcrelay::unsubscribeParams(it.key(), topic)));
    }
    subscriptions.clear();
    topicKeys.clear();
    sessionTopic.clear();
    grantedMethods.clear();
    // A connected socket is closed in the normal way so that the deletes just written can still
    // leave; one in any other active state has nothing to deliver and is aborted.
    if (socket.state() == QAbstractSocket::ConnectedState) {
        socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
    } else if (socket.state() != QAbstractSocket::UnconnectedState) {
        socket.abort();
    }
    if (socket.state() == QAbstractSocket::UnconnectedState) {
        // No disconnection will be reported (between attempts, for one): the session ends here.
        relayRequests.clear();
        permittedWallets.clear();
        setConnectionState(KtInfo::WC_Disconnected);
    }
    return true;
}

void WalletConnect2::sendText(const QString &text)
{
    if (socket.state() == QAbstractSocket::ConnectedState)
        socket.sendTextMessage(text);
}

QString WalletConnect2::makeRpcRequest(const QVariant &id, const QString &method, const QVariantMap &params)
{
    return variantToJson(wcrelay::request(id, method, params));
}

void WalletConnect2::subscribeTopic(const QString &topic)
{
    const quint64 id = nextId();
    // Recorded before sending: the relay's answer carries only this id, and the record is what
    // links the subscription id in it to the topic.
    relayRequests.insert(QString::number(id), { relayRequestS::Subscribe, topic });
    sendText(makeRpcRequest(QVariant::fromValue<qulonglong>(id), kSubscribe, wcrelay::subscribeParams(topic)));
}

// Two ids are in play: the given one is sealed inside the envelope for the dApp, and publishId
// belongs to the relay request around it. This builds and records the request; the caller sends
// it.
QString WalletConnect2::publishRequest(
    const QVariant &id, const QString &topic, const QString &method, const QVariant &params, int tag)
{
    const QString envelope = topicKeys.encryptEnvelope(topic, variantToJson(wcrelay::request(id, method, params)));
    const quint64 publishId = nextId();
    relayRequests.insert(QString::number(publishId), { relayRequestS::Publish, topic });
    return makeRpcRequest(QVariant::fromValue<qulonglong>(publishId), kPublish, wcrelay::publishParams(envelope, tag, topic));
}

QString WalletConnect2::publishReply(const QVariant &id, const QString &topic, const QVariant &payload, bool isError, int tag)
{
    const QString envelope = topicKeys.encryptEnvelope(topic, variantToJson(wcrelay::reply(id, payload, isError)));
    const quint64 publishId = nextId();
    relayRequests.insert(QString::number(publishId), { relayRequestS::Publish, topic });
    return makeRpcRequest(QVariant::fromValue<qulonglong>(publishId), kPublish, wcrelay::publishParams(envelope, tag, topic));
}

void WalletConnect2::acknowledgeRelay(const QVariant &relayId, bool ok)
{
    sendText(variantToJson(wcrelay::acknowledgement(relayId, ok)));
}

void WalletConnect2::onSocketMessageReceived(QString message)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return;
    handleRelayMessage(document);
}

void WalletConnect2::handleRelayMessage(const QJsonDocument &document)
{
    const wcrelay::Message m = wcrelay::readMessage(document);
    if (!m.valid)
        return;
    relayAnswered();
    // permittedWallets is kept while a reconnection is under way, so the first valid message from
    // the relay shows that the session is back.
    if (!permittedWallets.isEmpty() && state != KtInfo::WC_Connected) {
        setConnectionState(KtInfo::WC_Connected);
        // Back after a reconnection: the site check the session had.
        if (siteState_ >= 0)
            emit siteCheckState(KtInfo::WalletConnectSiteStateE(siteState_), peerUrl);
    }

    const auto pending = relayRequests.find(m.idText);
    if (pending != relayRequests.end()) {
        const relayRequestS request = pending.value();
        relayRequests.erase(pending);
        if (request.kind == relayRequestS::Subscribe) {
            if (m.hasResult) {
                subscriptions.insert(m.resultText, request.topic);
                subscribeFailures_.remove(request.topic);
            } else {
                retrySubscription(request.topic);
            }
        }
        return;
    }
    if (!m.isDelivery)
        return;
    // A delivery must name a subscription made on this connection and the very topic it was made
    // for; otherwise it is dropped before any decryption.
    const auto subscription = subscriptions.constFind(m.subscriptionId);
    if (subscription == subscriptions.constEnd() || subscription.value() != m.topic)
        return;
    const QString plaintext = topicKeys.decryptEnvelope(m.envelope, m.topic);
    // Null means failure, while an empty but valid plaintext is still passed on.
    if (plaintext.isNull())
        return;
    processMessage(m.id, m.topic, plaintext, m.tag);
}

void WalletConnect2::retrySubscription(const QString &topic)
{
    if (!reconnectOnDrop)
        return;
    const int failures = subscribeFailures_.value(topic);
    subscribeFailures_.insert(topic, failures + 1);
    // The serial changes at every connect and disconnect. A retry that outlives its connection
    // finds another number and does nothing, since onSocketConnected() has subscribed or will
    // subscribe all topics itself.
    const quint64 serial = connectionSerial_;
    QTimer::singleShot(jitteredWaitMs(failures), this, [this, serial, topic] {
        if (serial != connectionSerial_ || !reconnectOnDrop || !topicKeys.contains(topic))
            return;
        for (const QString &subscribed : std::as_const(subscriptions))
            if (subscribed == topic)
                return;
        subscribeTopic(topic);
    });
}

void WalletConnect2::relayAnswered()
{
    answered_ = true;
    failures_ = 0;
}

void WalletConnect2::onSocketConnected()
{
    // Set only once a connection has been made, so a first attempt that fails is not repeated.
    reconnectOnDrop = true;
    ++connectionSerial_;
    subscriptions.clear();
    subscribeFailures_.clear();
    setConnectionState(KtInfo::WC_ConnectionHadshake);
    // Every topic with keys: a subscription whose answer was lost or refused is asked for again.
    QStringList topics;
    if (!pairingTopic.isEmpty())
        topics.append(pairingTopic);
    for (const QString &topic : topicKeys.topics())
        if (topic != pairingTopic)
            topics.append(topic);
    for (const QString &topic : std::as_const(topics))
        subscribeTopic(topic);
}

void WalletConnect2::onSocketDisconnected()
{
    relayRequests.clear();
    subscribeFailures_.clear();
    // The relay forgets a connection's subscriptions with it; the next one subscribes every
    // topic that has keys.
    subscriptions.clear();
    ++connectionSerial_;
    // topicKeys already holds the next session's keys here, so this path returns before the
    // clearing at the end; only the old session's permissions are dropped.
    if (!pendingOpen_.isEmpty()) {
        // The last session's socket has closed: the next session connects.
        closeTimer_.stop();
        const QUrl address = pendingOpen_;
        pendingOpen_.clear();
        permittedWallets.clear();
        openSocket(address);
        return;
    }
    setConnectionState(KtInfo::WC_Disconnected);
    if (reconnectOnDrop) {
        // A connection on which the relay answered has reset failures_ to 0, so its loss is
        // followed by the shortest wait. If the next two attempts bring no answer, the count goes
        // to 1 and 2 and the wait to twice and four times that, before jitter.
        if (!answered_)
            ++failures_;
        if (failures_ >= kMaxFailures) {
            giveUp();
            return;
        }
        setConnectionState(KtInfo::WC_StartConnecting);
        reconnectTimer_.start(jitteredWaitMs(failures_));
        return;
    }
    topicKeys.clear();
    sessionTopic.clear();
    grantedMethods.clear();
    permittedWallets.clear();
}

void WalletConnect2::connectRelay()
{
    // The session may have been closed, or a socket may be in use, by the time this is called.
    if (!reconnectOnDrop || socket.state() != QAbstractSocket::UnconnectedState)
        return;
    const std::int64_t now = nowMs() / 1000;
    if (WcRelayLogin::renewalDue(authIssuedAt_, now)) {
        const QString renewed = login.makeToken(relayUrl, now);
        // If no new token can be made, the attempt goes on with the old one and its issue time
        // stays, so renewal is tried again at the next attempt.
        if (!renewed.isEmpty()) {
            authToken = renewed;
            authIssuedAt_ = now;
        }
    }
    answered_ = false;
    setConnectionState(KtInfo::WC_StartConnecting);
    if (!openSocket(QUrl(relayConnectionAddress(relayUrl, authToken, projectId_))))
        giveUp();
}

void WalletConnect2::giveUp()
{
    reconnectOnDrop = false;
    reconnectTimer_.stop();
    failures_ = 0;
    subscriptions.clear();
    topicKeys.clear();
    sessionTopic.clear();
    grantedMethods.clear();
    permittedWallets.clear();
    setConnectionState(KtInfo::WC_Disconnected);
    // Emitted last, so a receiver that opens a new session at once finds the old one already
    // cleared and does not have its own state wiped afterwards.
    emit sessionError(tr("Connection to the WalletConnect relay lost"));
}
