#pragma once
// A WalletConnect engine for the fuzz targets of the session base: no protocol, no socket use;
// its replies let the next request through (over a bridge and parameter objects it also takes
// transaction requests). Lives in one QCoreApplication for the whole run.

#include "models/KtCurrencies.h"
#include "walletconnect/WalletConnectBase.h"

#include <QCoreApplication>

class FuzzCurrencies : public KtCurrencies
{
public:
    FuzzCurrencies()
        : KtCurrencies(nullptr, nullptr, nullptr)
    {
    }
    KtInfo::WalletTypeE findCurrencyByChainId(qulonglong chainId) const override
    {
        return chainId == 1 ? KtInfo::WT_ethereum : KtInfo::WT_err_walletType;
    }
};

class FuzzEngine : public WalletConnectBase
{
public:
    explicit FuzzEngine(KtCurrencies *currencies, KtLib *lib = nullptr, KtTransactionParameters *parameters = nullptr)
        : WalletConnectBase(lib, currencies, nullptr, parameters)
    {
        permittedWallets.insert(KtInfo::WT_ethereum, {QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed")});
        permittedWallets.insert(KtInfo::WT_solana, {QStringLiteral("9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM")});
        permittedWallets.insert(KtInfo::WT_tron, {QStringLiteral("TJRabPrwbZy45sbavfcjinPJC18kjpRTv8")});
        peerUrl = QStringLiteral("https://app.example");
    }
    void setPeer(const QString &url, const QString &origin)
    {
        peerUrl = url;
        verifiedOrigin = origin;
    }

    void sessionProposeReply(QVariant, QString, bool, nameSpaceMap, nameSpaceMap) override { requestFinished(); }
    void signDataReply(QVariant, QString, KtInfo::WalletTypeE, QByteArray) override { requestFinished(); }
    void generateTransactionReply(QVariant, QString, KtInfo::WalletTypeE, QByteArray) override { requestFinished(); }
    void sendTransactionReply(QVariant, QString, KtInfo::ErrorCodeE, QString) override { requestFinished(); }
    bool checkUriParameters(const QString &, const QHash<QString, QString> &) const override { return false; }
    bool openSession(const QString &, const QHash<QString, QString> &) override { return false; }
    bool closeSession() override
    {
        clearPeer();
        return true;
    }

protected:
    void onSocketConnected() override {}
    void onSocketDisconnected() override {}
    void onSocketMessageReceived(QString) override {}
};

inline FuzzEngine &fuzzEngine()
{
    static int argc = 1;
    static char name[] = "fuzz_WalletConnect";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static FuzzCurrencies currencies;
    static FuzzEngine engine(&currencies);
    return engine;
}

// The version 1 engine with a session: a key, the pairing topic "pairing", an approved Ethereum
// wallet and our peer id "own-id". Its socket never opens, so nothing it answers leaves.
#include "walletconnect/WalletConnect1.h"

class FuzzEngine1 : public WalletConnect1
{
public:
    explicit FuzzEngine1(KtCurrencies *currencies)
        : WalletConnect1(nullptr, currencies, nullptr, nullptr)
    {
        reset(true);
    }
    // A fresh session, approved or still waiting for the user.
    void reset(bool approved)
    {
        closeSession();
        sessionKey = QByteArray::fromHex("8e1d4cf8a1b7a52f3a5f2c43a6f8b3d1c8e9f0a1b2c3d4e5f60718293a4b5c6d");
        sessionTopic = QStringLiteral("pairing");
        clientId = QStringLiteral("own-id");
        setConnectionState(approved ? KtInfo::WC_Connected : KtInfo::WC_ConnectionHadshake);
        if (approved)
            permittedWallets.insert(KtInfo::WT_ethereum, {QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed")});
    }
    using WalletConnect1::permittedWallets;
    void frame(const QString &message) { onSocketMessageReceived(message); }
    const QByteArray &key() const { return sessionKey; }
    bool hasSession() const { return !sessionKey.isEmpty(); }
};

inline FuzzEngine1 &fuzzEngine1()
{
    fuzzEngine(); // the application object
    static FuzzCurrencies currencies;
    static FuzzEngine1 engine(&currencies);
    return engine;
}
