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
