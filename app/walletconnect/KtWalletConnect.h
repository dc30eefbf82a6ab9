#pragma once
// The WalletConnect facade: the one object QML uses. It reads a pairing link, picks the engine of
// its protocol version (1 over a bridge, 2 over a relay), forwards the user's answers to the
// engine of the current session and the engines' requests to QML (queued, one turn of the event
// loop later), and broadcasts the transactions a dApp hands over already signed through the
// library bridge, answering each broadcast's own request on its own engine. GUI thread only.

#include "types/KtInfo.h"
#include "types/RootInstance.h"
#include "walletconnect/WalletConnect1.h"
#include "walletconnect/WalletConnect2.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class KtCurrencies;
class KtLib;
class KtSettings;
class KtTransactionParameters;
class KtWallets;

class KtWalletConnect : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(KtInfo::WalletConnectStateE connectionState READ connectionState NOTIFY connectionStateChanged FINAL)

public:
    // The context of the broadcasts the facade asks for.
    static constexpr const char *kSendContext = "KtWalletConnect";

    KtWalletConnect(KtLib *bridge, KtCurrencies *currencies, KtWallets *wallets, KtTransactionParameters *parameters);
    ~KtWalletConnect() override;

    static KtWalletConnect *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtWalletConnect>::create(engine, scriptEngine);
    }

    // The settings store both engines read (relay, project, verify service, the wallet's metadata).
    void setSettings(KtSettings *settings);

    KtInfo::WalletConnectStateE connectionState() const;

    // The protocol version of a pairing link "wc:" topic "@" version "?" key "=" value ("&" ...),
    // or -1; topic is written as soon as it is read, params holds the raw pairs.
    int parseUri(const QString &link, QString &topic, QHash<QString, QString> &params) const;

    // A proposal's namespaces for QML (each currency's wallet list empty), and back.
    static QVariantMap nameSpacesToVariant(const WalletConnectBase::nameSpaceMap &map);
    static WalletConnectBase::nameSpaceMap nameSpacesFromVariant(const QVariantMap &map);

    Q_INVOKABLE bool addressValid(const QString &address) const;
    Q_INVOKABLE bool connectTo(const QString &address);
    Q_INVOKABLE void endSession();
    Q_INVOKABLE int protocolVersion() const { return version; }
    Q_INVOKABLE void sessionProposeReply(QVariant sessionId, QString topic, bool confirmed, QVariantMap requiredNS,
        QVariantMap optionalNS);
    Q_INVOKABLE void signDataReply(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QByteArray signature);
    Q_INVOKABLE void generateTransactionReply(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency,
        QByteArray txData, bool sendAfter);

    // The engines (for the composition root's and the tests' eyes).
    WalletConnect1 &versionOneEngine() { return engineV1; }
    WalletConnect2 &versionTwoEngine() { return engineV2; }
    // The broadcasts that wait for their result.
    int pendingBroadcasts() const { return int(broadcasts.size()); }

signals:
    void sessionError(QString reason);
    void connectionStateChanged(KtInfo::WalletConnectStateE state);
    void sessionProposeRequest(QVariant sessionId, QString topic, QString name, QString url, QStringList icons,
        QVariantMap requiredNS, QVariantMap optionalNS);
    void signDataRequest(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QString walletId,
        QByteArray toSign, KtInfo::SignDataTypeE dataType, KtInfo::WalletConnectMessageStatusE messageStatus,
        QString message);
    void generateTransactionRequest(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QString walletId,
        bool sendAfter);
    void transactionSent(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QByteArray txData);
    void siteCheckState(KtInfo::WalletConnectSiteStateE state, QString url);

private slots:
    void onSessionProposeRequest(QVariant sessionId, QString topic, QString name, QString url, QStringList icons,
        WalletConnectBase::nameSpaceMap requiredNS, WalletConnectBase::nameSpaceMap optionalNS);
    void onSendTransactionRequest(QVariant sessionId, QString topic, KtInfo::WalletTypeE currency, QByteArray txData);
    void onTransactionSent(KtInfo::ErrorCodeE err, KtInfo::WalletTypeE walletType, QByteArray txData,
        qulonglong exchangeTransactionID, bool testOnly, QString replacingTxHash, QString context);

private:
    // A broadcast handed to the library: who asked for it and where the answer goes.
    struct broadcastS {
        QByteArray txData;
        WalletConnectBase *engine = nullptr;
        QVariant sessionId;
        QString topic;
    };
    void connectEngine(WalletConnectBase *engine);
    void sendTransaction(WalletConnectBase *engine, const QVariant &sessionId, const QString &topic,
        KtInfo::WalletTypeE currency, const QByteArray &txData);

    int version = -1;
    WalletConnectBase *activeEngine = nullptr;
    WalletConnect1 engineV1;
    WalletConnect2 engineV2;
    KtLib *lib = nullptr;
    // Broadcasts in the order they were asked for; a result answers the first one of its bytes.
    QList<broadcastS> broadcasts;
};
