// The version-2 engine's session messages: the proposal with its origin check, the user's answer
// and the settlement, then what arrives on the settled topic (requests, events, pings, deletes,
// the settlement's answer) and the replies to the dApp's requests.

#include "walletconnect/WalletConnect2.h"

#include "bridge/KtLib.h"
#include "types/ByteEncoders.h"
#include "types/Digests.h"
#include "types/WalletTypeTable.h"
#include "walletconnect/WalletConnectConfig.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonParseError>

#include <utility>
#include <vector>

namespace {

// Mask over bits 17 to 24 of a wallet type. The reply methods below compare the masked value with
// the base constants, so two types that differ in the remaining bits alone get an answer of the
// same shape.
constexpr quint32 kSessionFamilyBits = 0x1FE0000;
// Added to the current time in whole seconds to give the settlement's expiry: settled at
// 1700000000, the session is stated to run until 1700604800.
constexpr qint64 kSettleLifetimeS = 604800; // 7 days

// A proposal on the pairing topic of a settled session.
constexpr int kUnexpectedProposal = 10001;
// JSON-RPC's own codes: parameters of the wrong shape, and a resource in use (another request
// waits for the user).
constexpr int kInvalidParams = -32602;
constexpr int kBusy = -32002;
const QString kInvalidParamsText = QStringLiteral("Invalid params.");

// Sent with code 5002 by both signing replies when they are handed empty data.
const QString kRejectedSigning = QStringLiteral("User rejected signing.");
const QString kTransactionError = QStringLiteral("Transaction error.");

// Builds the error object of a JSON-RPC answer. replyError sends it directly, while
// processSessionRequest hands it back to its caller, which sends it.
QVariantMap errorObject(int code, const QString &message)
{
    return { { QStringLiteral("code"), code }, { QStringLiteral("message"), message } };
}

// Whether two request ids are one: a number may come back from the interface as a double.
bool sameRequestId(const QVariant &a, const QVariant &b)
{
    // Both sides are tried as unsigned integers first, so 5 held as an integer and 5.0 held as a
    // double compare equal, although their variant types differ.
    bool aNumber = false, bNumber = false;
    const qulonglong x = a.toULongLong(&aNumber);
    const qulonglong y = b.toULongLong(&bNumber);
    if (aNumber && bNumber)
        return x == y;
    // Ids that are not both numeric must agree in type and in text.
    return a.metaType() == b.metaType() && a.toString() == b.toString();
}

QVariantMap irnRelay()
{
    return { { QStringLiteral("protocol"), QStringLiteral("irn") } };
}

QString hex0x(const QByteArray &bytes)
{
    return QStringLiteral("0x") + QString::fromLatin1(bytes.toHex());
}

} // namespace

// Names the attestation of a message: the SHA-256 of its UTF-8 bytes as 64 lower-case hex digits.
// The text has to be the message exactly as it arrived. Parsing it and writing it again could
// change spacing or key order, and the digest would then name a different attestation.
QString WalletConnect2::attestationId(const QString &message)
{
    const QByteArray bytes = message.toUtf8();
    Sha256Ctx ctx;
    sha256Init(&ctx);
    sha256Update(&ctx, reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    // The buffer gets its full 32 bytes beforehand because sha256Final writes straight into it.
    QByteArray digest(32, '\0');
    sha256Final(&ctx, reinterpret_cast<std::uint8_t *>(digest.data()));
    return QString::fromLatin1(digest.toHex());
}

// Returns 0 once the proposal has been handed to the interface, otherwise the error code that
// processMessage sends to the dApp before it closes the session. The shape of the parameters is
// tested first, then the origin check starts, then the namespaces are matched. The user's decision
// comes back later through sessionProposeReply.
int WalletConnect2::processSessionPropose(
    const QVariant &id, const QString &topic, const QJsonValue &params, const QString &message)
{
    if (!params.isObject())
        return 1005;
    const QJsonObject p = params.toObject();
    const QJsonValue relays = p.value(QLatin1String("relays"));
    const QJsonValue proposer = p.value(QLatin1String("proposer"));
    const QJsonValue required = p.value(QLatin1String("requiredNamespaces"));
    if (!relays.isArray() || !proposer.isObject() || !required.isObject())
        return 1005;
    const QJsonArray relayList = relays.toArray();
    if (relayList.isEmpty())
        return 1005;
    // One entry with another protocol refuses the whole proposal: a list of irn and a second
    // protocol ends with 1005, just as an empty list does.
    for (const QJsonValue &relay : relayList)
        if (!relay.isObject() || relay.toObject().value(QLatin1String("protocol")) != QJsonValue(QStringLiteral("irn")))
            return 1005;
    const QJsonObject who = proposer.toObject();
    const QJsonValue publicKey = who.value(QLatin1String("publicKey"));
    const QJsonValue metadata = who.value(QLatin1String("metadata"));
    if (!publicKey.isString() || !metadata.isObject())
        return 1005;
    // The key is stored under the pairing topic because sessionProposeReply agrees the session key
    // from that same topic. It has to be there before the user can answer.
    if (topicKeys.contains(topic))
        topicKeys.setPeerPublicKey(topic, publicKey.toString());
    // Just the presence of both members is tested. One that is not a string is read below as an
    // empty text.
    const QJsonObject meta = metadata.toObject();
    if (!meta.contains(QLatin1String("url")) || !meta.contains(QLatin1String("name")))
        return 1005;

    // A dApp that gives this literal text as its address names no origin to compare with, so it is
    // reported as unverified without asking the service.
    const QString url = meta.value(QLatin1String("url")).toString();
    if (url == QLatin1String("unknown")) {
        reportSiteState(KtInfo::WCSS_Unverified, url);
    } else {
        // One downloader serves successive proposals, so a check that is still running is stopped
        // before the next one starts.
        if (verifyDownloader.isDownloading())
            verifyDownloader.abort();
        // Trailing slashes are cut because the path appended below begins with one: a configured
        // base ending in two slashes still yields a single slash before "attestation".
        QString base = wcconfig::read(settings_, wcconfig::Value::VerifyUrl);
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        // The origin check goes to an https service only; the downloader refuses anything else,
        // which ends as a network error.
        verifyAddress_ = base + QStringLiteral("/attestation/") + attestationId(message);
        verifyDownloader.download(verifyAddress_);
        reportSiteState(KtInfo::WCSS_Checking, url);
    }

    nameSpaceMap requiredMap;
    // The required namespaces decide the proposal: a nonzero code here refuses it. Code 5100 is
    // also shown to the user as an unknown currency, while the others go back to the dApp alone.
    const int r = checkNamespaces(required.toObject(), requiredMap, false);
    if (r == 5100) {
        emit sessionError(tr("Connection request contains an unknown currency"));
        return r;
    }
    if (r != 0)
        return r;
    // Optional namespaces cannot refuse a proposal. The result is dropped on purpose, and a
    // missing or ill-formed member leaves the map empty.
    nameSpaceMap optionalMap;
    const QJsonValue optional = p.value(QLatin1String("optionalNamespaces"));
    if (optional.isObject())
        (void)checkNamespaces(optional.toObject(), optionalMap, true);

    // The connection state, peerUrl and verifiedOrigin are saved before the next lines overwrite
    // them, so that a refusal can put them back. Moving this below setConnectionState would save
    // WC_ApproveConnecting as the state to return to.
    beforeProposal_ = { true, id, state, peerUrl, verifiedOrigin, siteState_ };
    setConnectionState(KtInfo::WC_ApproveConnecting);
    peerUrl = url;
    // An origin attested for an earlier dApp must not vouch for this one. It stays empty until
    // onDownloadDone receives a well-formed answer, and messageStatus skips its second host
    // comparison as long as it is empty.
    verifiedOrigin.clear();
    QStringList icons;
    // Icons are a courtesy: a missing list or an entry that is not a string is passed over without
    // refusing the proposal.
    const QJsonValue iconList = meta.value(QLatin1String("icons"));
    if (iconList.isArray())
        for (const QJsonValue &icon : iconList.toArray())
            if (icon.isString())
                icons.append(icon.toString());
    const QString name = meta.value(QLatin1String("name")).toString();
    emit sessionProposeRequest(id, topic, name, url, icons, requiredMap, optionalMap);
    return 0;
}

// Keeps the latest state in siteState_ besides emitting it, so it can be saved with a proposal and
// read after the signal has gone.
void WalletConnect2::reportSiteState(KtInfo::WalletConnectSiteStateE siteState, const QString& url)
{
    siteState_ = int(siteState);
    emit siteCheckState(siteState, url);
}

// Turns the service's JSON answer into a site state. The order of the tests is the order of
// precedence: an ill-formed answer counts as a network error, a scam mark outweighs matching
// hosts, and the hosts are compared last. The origin is written for each well-formed answer,
// including one that marks a scam, and is left untouched otherwise.
KtInfo::WalletConnectSiteStateE WalletConnect2::siteStateOfAnswer(const QByteArray &body, const QString &url, QString *origin)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A failed parse gives an empty object here, so the members can be looked up in the same
    // condition that tests the parse error.
    const QJsonObject answer = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject() || !answer.value(QLatin1String("attestationId")).isString()
        || !answer.value(QLatin1String("origin")).isString() || !answer.contains(QLatin1String("isScam")))
        return KtInfo::WCSS_NetworkError;
    const QString attested = answer.value(QLatin1String("origin")).toString();
    if (origin)
        *origin = attested;
    // The member must be present but need not be a boolean: null, for one, reads as false and the
    // comparison goes on.
    if (answer.value(QLatin1String("isScam")).toBool())
        return KtInfo::WCSS_KnownMalicious;
    if (url == QLatin1String("unknown"))
        return KtInfo::WCSS_Unverified;
    // Scheme, port and path play no part. A page deep inside the attested host matches, while a
    // subdomain of that host does not.
    return hostFromUrl(url) == hostFromUrl(attested) ? KtInfo::WCSS_DomainMatched : KtInfo::WCSS_DomainMismatched;
}

// Ends the origin check begun in processSessionPropose. A missing attestation, which the service
// reports as content not found, means unverified. Other failures keep the initial network error,
// and a successful download is judged by its body, which also fills verifiedOrigin.
void WalletConnect2::onDownloadDone(QNetworkReply::NetworkError finished, QString address)
{
    // The check of a refused proposal can still report after its abort. Its address contains the
    // digest of the proposal, which tells it from the check of a different one. The mark is
    // cleared after one use, so a later check of the same address is heard again.
    if (!droppedVerify_.isEmpty() && address == droppedVerify_) {
        droppedVerify_.clear();
        return;
    }
    KtInfo::WalletConnectSiteStateE siteState = KtInfo::WCSS_NetworkError;
    if (finished == QNetworkReply::ContentNotFoundError)
        siteState = KtInfo::WCSS_Unverified;
    else if (finished == QNetworkReply::NoError)
        siteState = siteStateOfAnswer(verifyDownloader.receivedData(), peerUrl, &verifiedOrigin);
    reportSiteState(siteState, peerUrl);
}

// Common way out for answers to the dApp. With isError set, the payload is an error object as
// errorObject builds it, otherwise it is the result itself. The tag has to be the response tag
// that belongs to the request being answered.
void WalletConnect2::sendReply(const QVariant &id, const QString &topic, const QVariant &payload, bool isError, int tag)
{
    sendText(publishReply(id, topic, payload, isError, tag));
}

void WalletConnect2::replyError(const QVariant &id, const QString &topic, int code, const QString &message, int tag)
{
    sendReply(id, topic, errorObject(code, message), true, tag);
}

// Carries out the user's decision. A refusal answers with 5002 and undoes what the proposal
// changed. A consent agrees the session key, moves to the new topic, answers on the old one,
// rebuilds the permissions and sends the settlement.
void WalletConnect2::sessionProposeReply(
    QVariant sessionId, QString topic, bool confirmed, nameSpaceMap requiredNS, nameSpaceMap optionalNS)
{
    // Only the answer to the latest proposal gives back what it changed: an older one's changes
    // are already replaced.
    const bool latest = beforeProposal_.taken && sameRequestId(beforeProposal_.id, sessionId);
    // The exchange empties the saved state, so a repeated answer to the same proposal finds
    // nothing to restore and cannot undo later changes.
    const proposalBeforeS before = latest ? std::exchange(beforeProposal_, proposalBeforeS()) : proposalBeforeS();
    if (!confirmed) {
        replyError(sessionId, topic, 5002, QStringLiteral("User rejected methods."), wctag::kSessionProposeResponse);
        if (before.taken) {
            // Nothing of the refused proposal stays: not its address, not its origin check.
            if (verifyDownloader.isDownloading()) {
                // The address is noted before the abort. However soon the aborted check reports,
                // onDownloadDone then recognises and ignores it.
                droppedVerify_ = verifyAddress_;
                verifyDownloader.abort();
            }
            peerUrl = before.peerUrl;
            verifiedOrigin = before.verifiedOrigin;
            siteState_ = before.siteState;
            // Unless the connection moved it meanwhile (a reconnection, say).
            if (state == KtInfo::WC_ApproveConnecting)
                setConnectionState(before.state);
        }
        return;
    }
    // The agreement yields two values: the topic on which the session lives from now on, and the
    // wallet's public key, which the dApp receives both in the answer and as the settlement's
    // controller. sessionTopic is changed after success, so a failed agreement leaves the former
    // one in place.
    QString newTopic, ownPublicKey;
    if (!topicKeys.agreeSessionKey(topic, &newTopic, &ownPublicKey)) {
        replyError(sessionId, topic, 7000, QStringLiteral("Key generation error."), wctag::kSessionProposeResponse);
        return;
    }
    sessionTopic = newTopic;
    // The subscription, the answer and the settlement leave in this order on the one connection,
    // each with a request id above the one before (WcRequestIds): nothing waits between them.
    subscribeTopic(sessionTopic);
    // The answer still travels on the topic of the proposal. The dApp needs responderPublicKey
    // from it to derive the same session key before it can read the settlement on the new topic.
    sendReply(sessionId, topic,
        QVariantMap { { QStringLiteral("relay"), irnRelay() }, { QStringLiteral("responderPublicKey"), ownPublicKey } },
        false, wctag::kSessionProposeResponse);
    const quint64 settleId = nextId();

    // Permissions belong to one settlement. Without clearing them, wallets granted to an earlier
    // dApp would stay open to this one.
    permittedWallets.clear();
    QVariantMap namespaces;
    // Both calls add to the same two containers, so required and optional namespaces end up in one
    // settlement.
    addSettleNamespaces(requiredNS, namespaces, permittedWallets);
    addSettleNamespaces(optionalNS, namespaces, permittedWallets);
    // The methods each permitted wallet type may be asked for, from the namespaces that hold it.
    grantedMethods.clear();
    // A wallet type may occur in several namespaces, and its methods are then united. If the
    // required part grants personal_sign and the optional part personal_sign and eth_sign, the
    // type ends with two methods, because the contains test drops the repetition.
    // processSessionRequest checks requests against this map.
    for (const nameSpaceMap *map : { &requiredNS, &optionalNS })
        for (const nameSpaceInfoS &info : *map)
            for (auto w = info.wallets.cbegin(); w != info.wallets.cend(); ++w)
                for (const QString &method : info.methods)
                    if (!grantedMethods[w.key()].contains(method))
                        grantedMethods[w.key()].append(method);

    const QVariantMap metadata { { QStringLiteral("name"), QStringLiteral("Kettara") },
        { QStringLiteral("description"), QStringLiteral("Kettara App") },
        { QStringLiteral("url"), wcconfig::read(settings_, wcconfig::Value::SiteUrl) },
        { QStringLiteral("icons"), QStringList { wcconfig::read(settings_, wcconfig::Value::IconUrl) } } };
    const QVariantMap settle { { QStringLiteral("relay"), irnRelay() }, { QStringLiteral("namespaces"), namespaces },
        { QStringLiteral("controller"),
            QVariantMap { { QStringLiteral("publicKey"), ownPublicKey }, { QStringLiteral("metadata"), metadata } } },
        { QStringLiteral("expiry"), qlonglong(nowMs() / 1000 + kSettleLifetimeS) } };
    sendText(publishRequest(QVariant::fromValue<qulonglong>(settleId), sessionTopic, QStringLiteral("wc_sessionSettle"),
        settle, wctag::kSessionSettle));
    // The session counts as connected as soon as the settlement is sent. If the dApp answers it
    // with a result other than true, processMessage closes the session again.
    if (state != KtInfo::WC_Connected)
        setConnectionState(KtInfo::WC_Connected);
}

// Sorts one incoming message by its shape: a method with params is a request, a result is an
// answer to something sent earlier. Two ids are in play: relayId serves the acknowledgement to the
// relay, while the id inside the text goes back to the dApp in the reply.
void WalletConnect2::processMessage(const QVariant &relayId, const QString &topic, const QString &text, int tag)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Text that is not a JSON object, or that lacks id or jsonrpc, is dropped without
    // acknowledgement or reply.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject message = document.object();
    if (!message.contains(QLatin1String("id")) || !message.contains(QLatin1String("jsonrpc")))
        return;
    const QJsonValue idValue = message.value(QLatin1String("id"));
    // The id goes back as it came: an integer keeps all its digits.
    QVariant id;
    // The number is read through its text, since a double holds whole numbers exactly up to 2^53
    // and longer ids would lose their last digits. Text that does not read as an unsigned integer,
    // such as a negative number, falls back to the plain conversion.
    if (idValue.isDouble()) {
        const QString digits = wcrelay::valueText(idValue);
        bool ok = false;
        const qulonglong whole = digits.toULongLong(&ok);
        id = ok ? QVariant::fromValue(whole) : idValue.toVariant();
    } else {
        id = idValue.toVariant();
    }
    // The tests for emptiness keep an empty topic from matching a pairing or session that does not
    // exist.
    const bool onPairing = !pairingTopic.isEmpty() && topic == pairingTopic;
    const bool onSession = !sessionTopic.isEmpty() && topic == sessionTopic;

    if (message.contains(QLatin1String("method")) && message.contains(QLatin1String("params"))) {
        const QString method = message.value(QLatin1String("method")).toString();
        const QJsonValue params = message.value(QLatin1String("params"));
        if (method == QLatin1String("wc_sessionPropose")) {
            if (!onPairing) {
                acknowledgeRelay(relayId, false);
                return;
            }
            if (!sessionTopic.isEmpty()) {
                // A settled session takes no second proposal: it would replace the dApp's
                // verified address before the user said anything.
                acknowledgeRelay(relayId, false);
                replyError(id, topic, kUnexpectedProposal, QStringLiteral("Unsupported wc_ method."),
                    wctag::kSessionProposeResponse);
                return;
            }
            // The acknowledgement waits for the verdict because it carries it: true for a proposal
            // now before the user, false for a refused one.
            const int result = processSessionPropose(id, topic, params, text);
            acknowledgeRelay(relayId, result == 0);
            if (result != 0) {
                replyError(id, topic, result, QStringLiteral("See error code"), wctag::kSessionProposeResponse);
                closeSession();
            }
            return;
        }
        // These four are accepted on the settled topic alone. Other methods, or these on another
        // topic, are acknowledged as not handled and get no reply.
        const bool sessionMethod = method == QLatin1String("wc_sessionRequest")
            || method == QLatin1String("wc_sessionDelete") || method == QLatin1String("wc_sessionEvent")
            || method == QLatin1String("wc_sessionPing");
        if (!sessionMethod || !onSession) {
            acknowledgeRelay(relayId, false);
            return;
        }
        if (method == QLatin1String("wc_sessionRequest")) {
            QVariantMap refusal;
            // True means that the interface now has the request. The dApp's reply then comes
            // later, from one of the reply methods at the end of this file, so nothing is sent
            // here.
            const bool handed = processSessionRequest(id, topic, params, &refusal);
            acknowledgeRelay(relayId, handed);
            // A request that reaches nobody is still answered: the dApp would wait until its expiry.
            if (!handed)
                sendReply(id, topic, refusal, true, wctag::kSessionRequestResponse);
        } else if (method == QLatin1String("wc_sessionDelete")) {
            // The acknowledgement tells whether the parameters were well formed, but the session
            // ends either way. The dApp gets its confirmation before closeSession runs.
            const QJsonObject p = params.toObject();
            acknowledgeRelay(relayId,
                params.isObject() && p.contains(QLatin1String("message")) && p.value(QLatin1String("code")).isDouble());
            sendReply(id, topic, true, false, wctag::kSessionDeleteResponse);
            closeSession();
        } else if (method == QLatin1String("wc_sessionEvent")) {
            // An event is tested for its shape and not acted upon. The dApp is answered with true
            // in both cases, and the verdict goes to the relay.
            acknowledgeRelay(relayId, processSessionEvent(params));
            sendReply(id, topic, true, false, wctag::kSessionEventResponse);
        } else {
            acknowledgeRelay(relayId, true);
            sendReply(id, topic, true, false, wctag::kSessionPingResponse);
        }
        return;
    }
    if (message.contains(QLatin1String("result"))) {
        // The tag shows that this result answers wc_sessionSettle. Results with other tags need no
        // further handling and are just acknowledged below.
        if (tag == wctag::kSessionSettleResponse) {
            if (!onSession) {
                acknowledgeRelay(relayId, false);
                return;
            }
            // The comparison is with the JSON value true, so the number 1 or the text "true" also
            // ends the session.
            if (message.value(QLatin1String("result")) != QJsonValue(true)) {
                emit sessionError(tr("Remote server doesn't support proposed wallets"));
                closeSession();
                return;
            }
        }
        acknowledgeRelay(relayId, true);
        return;
    }
    // Reached by messages that have neither a method with params nor a result.
    acknowledgeRelay(relayId, false);
}

// Tests a request in widening steps: its shape, whether the chain maps to a permitted wallet type,
// whether the method was granted to that type, and last whether dispatchRequest can read its
// parameters. Returns true once the request was handed on. With false, refusal holds the error
// object to send.
bool WalletConnect2::processSessionRequest(
    const QVariant &id, const QString &topic, const QJsonValue &params, QVariantMap *refusal)
{
    // Returns false so that each test below can fill in the reason and leave in one statement. The
    // refusal pointer may be null.
    const auto refuse = [refusal](int code, const QString &message) {
        if (refusal)
            *refusal = errorObject(code, message);
        return false;
    };
    // A value of the wrong kind converts to an empty object, whose members are undefined, so the
    // single condition below catches faults at each depth.
    const QJsonObject p = params.toObject();
    const QJsonValue chainId = p.value(QLatin1String("chainId"));
    const QJsonValue request = p.value(QLatin1String("request"));
    const QJsonObject r = request.toObject();
    const QJsonValue method = r.value(QLatin1String("method"));
    if (!params.isObject() || !chainId.isString() || !request.isObject() || !method.isString()
        || !r.contains(QLatin1String("params")))
        return refuse(kInvalidParams, kInvalidParamsText);
    // The result -1 stands for an unknown chain and is tested before the cast value is looked up.
    const int type = walletTypeFromChainId(chainId.toString());
    const auto walletType = KtInfo::WalletTypeE(type);
    if (type == -1 || !permittedWallets.contains(walletType))
        return refuse(5100, QStringLiteral("Unsupported chains."));
    // A type without an entry yields an empty list here, which refuses the method without adding
    // an entry to the map.
    if (!grantedMethods.value(walletType).contains(method.toString()))
        return refuse(3001, QStringLiteral("Unauthorized method."));
    if (dispatchRequest(id, topic, walletType, method.toString(), r.value(QLatin1String("params"))))
        return true;
    // Translates the reason left by dispatchRequest into the code the dApp sees. UnknownMethod can
    // occur despite the grant test above, when a method was granted in the settlement but has no
    // branch in the dispatcher.
    switch (lastRefusal()) {
    case RequestRefusalE::Busy:
        return refuse(kBusy, QStringLiteral("Another request is waiting for the user."));
    case RequestRefusalE::UnknownMethod:
        return refuse(5101, QStringLiteral("Unsupported methods."));
    case RequestRefusalE::WalletNotPermitted:
        return refuse(5103, QStringLiteral("Unsupported accounts."));
    default:
        return refuse(kInvalidParams, kInvalidParamsText);
    }
}

bool WalletConnect2::processSessionEvent(const QJsonValue &params)
{
    const QJsonObject p = params.toObject();
    return params.isObject() && p.value(QLatin1String("event")).isObject() && p.value(QLatin1String("chainId")).isString();
}

// Answers a message signing request, with an empty signature standing for the user's refusal. The
// request is marked as finished first, because each path below ends it.
void WalletConnect2::signDataReply(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QByteArray signature)
{
    requestFinished();
    if (signature.isEmpty()) {
        replyError(sessionId, topic, 5002, kRejectedSigning, wctag::kSessionRequestResponse);
        return;
    }
    // The shape of the answer depends on the chain: a bare hex text for the EVM family and Velas,
    // an object with a hex signature for Tron, an object with a Base58 signature for Polkadot and
    // Solana. The bytes 01 AB go to an EVM dApp as "0x01ab".
    const quint32 family = quint32(currency) & kSessionFamilyBits;
    if (family == quint32(KtInfo::BT_ethereum) || family == quint32(KtInfo::BT_ethereumCustom)
        || family == quint32(KtInfo::WT_velas)) {
        sendReply(sessionId, topic, hex0x(signature), false, wctag::kSessionRequestResponse);
    } else if (family == quint32(KtInfo::BT_tron)) {
        sendReply(sessionId, topic, QVariantMap { { QStringLiteral("signature"), hex0x(signature) } }, false,
            wctag::kSessionRequestResponse);
    } else if (family == quint32(KtInfo::BT_polkadot) || family == quint32(KtInfo::BT_solana)) {
        const std::vector<uint8_t> bytes(signature.cbegin(), signature.cend());
        sendReply(sessionId, topic,
            QVariantMap { { QStringLiteral("signature"), QString::fromStdString(encodeBase58(bytes)) } }, false,
            wctag::kSessionRequestResponse);
    } else {
        replyError(sessionId, topic, 5002, QStringLiteral("Data signing error."), wctag::kSessionRequestResponse);
    }
}

// Answers a transaction signing request. Tron gets its own transaction object back with the
// signature added, Solana gets the transaction id, and the remaining families get the signed bytes
// as hex. Empty data again means that the user refused.
void WalletConnect2::generateTransactionReply(
    QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QByteArray signedTxData)
{
    requestFinished();
    // The key joins request id and topic, and has to be formed in the same way as where the Tron
    // request was stored.
    const QString pendingKey = sessionId.toString() + topic;
    const quint32 family = quint32(currency) & kSessionFamilyBits;
    if (signedTxData.isEmpty()) {
        // A refused request gives up its stored transaction, which would otherwise stay in the
        // map.
        pendingTronTransactions.remove(pendingKey);
        replyError(sessionId, topic, 5002, kRejectedSigning, wctag::kSessionRequestResponse);
        return;
    }
    if (family == quint32(KtInfo::BT_tron)) {
        // The request's transaction object goes back with the device's signature in it.
        const QJsonObject pending = pendingTronTransactions.take(pendingKey);
        transactionDataS decoded;
        // Without a library the status is set to an error, so that case shares the error reply
        // below.
        const KtInfo::ErrorCodeE status = lib
            ? lib->DecodeTransaction(lib->currentDevice(), typeWithoutTokenIndex(quint32(currency)), signedTxData, true, &decoded)
            : KtInfo::EC_WRONG_DATA;
        // The signature is read from the second output, hence the demand for at least two. An
        // empty pending object means there is no transaction to put the signature into.
        if (status != KtInfo::EC_NO_ERROR || decoded.outputs.size() < 2 || pending.isEmpty()) {
            replyError(sessionId, topic, 5002, kTransactionError, wctag::kSessionRequestResponse);
            return;
        }
        QJsonObject transaction = pending;
        // The decoder delivers the signature in the address field of output 1. The dApp receives
        // it in an array, since a Tron transaction carries a list of signatures.
        transaction.insert(QStringLiteral("signature"),
            QJsonArray { QString::fromStdString(decoded.outputs[1].address).toLower() });
        sendReply(sessionId, topic, QVariantMap { { QStringLiteral("result"), transaction } }, false,
            wctag::kSessionRequestResponse);
        return;
    }
    // On Solana a transaction is identified by its first signature, which is why the id is
    // returned under the name signature.
    if (family == quint32(KtInfo::BT_solana)) {
        QString txId;
        const KtInfo::ErrorCodeE status
            = lib ? lib->TransactionIdFromData(currency, signedTxData, &txId) : KtInfo::EC_WRONG_DATA;
        if (status != KtInfo::EC_NO_ERROR) {
            replyError(sessionId, topic, 5002, kTransactionError, wctag::kSessionRequestResponse);
            return;
        }
        sendReply(sessionId, topic, QVariantMap { { QStringLiteral("signature"), txId } }, false,
            wctag::kSessionRequestResponse);
        return;
    }
    sendReply(sessionId, topic, hex0x(signedTxData), false, wctag::kSessionRequestResponse);
}

// Reports the outcome of a submission. The prefix is added here, so txID is expected without one:
// "AB12" goes out as "0xab12". On failure the dApp gets one general text, and the particular error
// code stays inside the app.
void WalletConnect2::sendTransactionReply(QVariant sessionId, QString topic, KtInfo::ErrorCodeE err, QString txID)
{
    requestFinished();
    // Only EVM requests are sent after signing; their ids are hexadecimal, written in lower case
    // as the chain's own answers write them.
    if (err == KtInfo::EC_NO_ERROR)
        sendReply(sessionId, topic, QStringLiteral("0x") + txID.toLower(), false, wctag::kSessionRequestResponse);
    else
        replyError(sessionId, topic, 5002, QStringLiteral("Error submitting transaction to the blockchain"),
            wctag::kSessionRequestResponse);
}
