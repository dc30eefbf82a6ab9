#pragma once
// An engine for the tests of the WalletConnect base: it speaks no protocol, records what the
// socket tells it, answers a request's reply by letting the next request through, and opens
// its socket through the base's address rule. Its currency model knows EVM chain ids. Over a
// bridge and transaction-parameter objects it also takes transaction requests.

#include "models/KtCurrencies.h"
#include "walletconnect/WalletConnectBase.h"

#include <QHash>
#include <QStringList>

class ChainCurrencies : public KtCurrencies
{
public:
    ChainCurrencies()
        : KtCurrencies(nullptr, nullptr, nullptr)
    {
    }
    QHash<qulonglong, KtInfo::WalletTypeE> chains{{1, KtInfo::WT_ethereum}};
    KtInfo::WalletTypeE findCurrencyByChainId(qulonglong chainId) const override
    {
        return chains.value(chainId, KtInfo::WT_err_walletType);
    }
};

class TestEngine : public WalletConnectBase
{
public:
    explicit TestEngine(KtCurrencies *currencies)
        : WalletConnectBase(nullptr, currencies, nullptr, nullptr)
    {
    }
    // An engine over the bridge and the transaction-parameter objects, for transaction requests.
    TestEngine(KtLib *lib, KtCurrencies *currencies, KtTransactionParameters *parameters)
        : WalletConnectBase(lib, currencies, nullptr, parameters)
    {
    }

    using WalletConnectBase::clearPeer;
    using WalletConnectBase::openTimer;
    using WalletConnectBase::pendingTronTransactions;
    using WalletConnectBase::setTokenLookupDeadline;
    using WalletConnectBase::peerUrl;
    using WalletConnectBase::permittedWallets;
    using WalletConnectBase::socket;
    using WalletConnectBase::verifiedOrigin;
    bool open(const QUrl &url) { return openSocket(url); }

    QStringList calls; // the engine operations the socket ran
    QStringList *outsideLog = nullptr; // the same, kept where the engine's destruction leaves it

    void sessionProposeReply(QVariant, QString, bool, nameSpaceMap, nameSpaceMap) override { requestFinished(); }
    void signDataReply(QVariant, QString, KtInfo::WalletTypeE, QByteArray) override { requestFinished(); }
    void generateTransactionReply(QVariant, QString, KtInfo::WalletTypeE, QByteArray) override { requestFinished(); }
    void sendTransactionReply(QVariant, QString, KtInfo::ErrorCodeE, QString) override { requestFinished(); }
    bool checkUriParameters(const QString &, const QHash<QString, QString> &) const override { return true; }
    bool openSession(const QString &, const QHash<QString, QString> &) override { return true; }
    bool closeSession() override
    {
        clearPeer();
        requestFinished();
        socket.close();
        return true;
    }

protected:
    void onSocketConnected() override
    {
        note(QStringLiteral("connected"));
        setConnectionState(KtInfo::WC_ConnectionHadshake);
    }
    void onSocketDisconnected() override
    {
        note(QStringLiteral("disconnected"));
        setConnectionState(KtInfo::WC_Disconnected);
    }
    void onSocketMessageReceived(QString message) override { note(QStringLiteral("message %1").arg(message.size())); }

private:
    void note(const QString &call)
    {
        calls.append(call);
        if (outsideLog)
            outsideLog->append(call);
    }
};
