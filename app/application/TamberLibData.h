#pragma once
// The composition root: starts the library with the program's callback, registers the value types,
// builds every service and model object in a fixed order, wires them, hands them to QML as the
// module's singletons, listens for links sent by a later start, and turns the library's callbacks
// into signals. It owns everything it builds (no Qt parents) and holds the run's debug log.
//
// When the library does not start (initResult() not 0) nothing else is built: no types, no
// singletons, no link channel.
//
// Ending: the library bridge is shut down before the first object goes, since its workers read
// those objects; if workers still run then, the log is flushed and the process ends with _exit.
// The application object's device-data tasks on the thread pool are then waited for, before the
// first model goes.

#include "bridge/TlApi.h"
#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>

class QApplication;
class QQmlEngine;
class KtApplication;
class KtBanners;
class KtChainList;
class KtCurrencies;
class KtCustomNetworks;
class KtDebugLog;
class KtDevices;
class KtFiatCurrencies;
class KtLanguages;
class KtLib;
class KtLibDeviceSource;
class KtNFTs;
class KtPassMan;
class KtSettings;
class KtThemes;
class KtTransactionParameters;
class KtTransactions;
class KtWalletConnect;
class KtWallets;
class LinkServer;

class TamberLibData : public QObject
{
    Q_OBJECT

public:
    // The generated registration of the QML module com.halvern.kettara (it lives in the module's
    // own library, which links this one).
    using ModuleRegistration = void (*)();

    // api: the library's functions (tests put another tl_Init in place).
    TamberLibData(QApplication *application, QQmlEngine *engine, KtInfo::DebugLevelE level,
        ModuleRegistration registerModule, const TlApi &api = TlApi{});
    ~TamberLibData() override;

    // The program's types as the metatype system and QML know them, the QML module's (once a
    // process) among them. A root registers them as it is made; the start registers them earlier,
    // so that the window's documents are read while the library starts.
    static void registerTypes(ModuleRegistration registerModule);

    int initResult() const { return initResult_; }

    // The library's callback; context is the TamberLibData.
    static void deviceCallback(void *context, uint32_t message, void *data);

    // Hands a link to the application object.
    void appLoaded(const QByteArray &link);

    // The debug log.
    QByteArray currentLog();
    KtInfo::DebugLevelE logLevel() const;
    KtDebugLog *debugLog() const { return log_; }
    // Whether the link channel listens.
    bool isListening() const;

    KtLib *lib() const { return lib_; }
    KtSettings *settings() const { return settings_; }
    KtDevices *devices() const { return devices_; }
    KtCurrencies *currencies() const { return currencies_; }
    KtWallets *wallets() const { return wallets_; }
    KtTransactions *transactions() const { return transactions_; }
    KtApplication *application() const { return application_; }
    KtLanguages *languages() const { return languages_; }
    KtFiatCurrencies *fiatCurrencies() const { return fiatCurrencies_; }
    KtTransactionParameters *transactionParameters() const { return transactionParameters_; }
    KtThemes *themes() const { return themes_; }
    KtBanners *banners() const { return banners_; }
    KtChainList *chainList() const { return chainList_; }
    KtWalletConnect *walletConnect() const { return walletConnect_; }
    KtNFTs *nfts() const { return nfts_; }
    KtCustomNetworks *customNetworks() const { return customNetworks_; }
    KtPassMan *passMan() const { return passMan_; }

signals:
    void deviceSignal(callbackMsgE message, QByteArray parameters);
    void urlOpened(QByteArray url);

public slots:
    void onLogData(KtInfo::DebugLevelE level, const QString &message);

private:
    void thisDeviceCallback(uint32_t message, void *data);
    void build(QApplication *application, QQmlEngine *engine, const TlApi &api);
    void publishSingletons();
    // Logs what the start's reads of the settings file left out or kept aside.
    void logSettingsRead();
    void unpublishSingletons();
    void startLinkChannel();

    int initResult_ = 0;
    KtLib *lib_ = nullptr;
    // What the library's threads read in the callback: set once the bridge exists, cleared only
    // after the library has finished.
    std::atomic<KtLib *> callbackBridge_{ nullptr };
    KtLibDeviceSource *deviceSource_ = nullptr;
    KtSettings *settings_ = nullptr;
    KtDevices *devices_ = nullptr;
    KtCurrencies *currencies_ = nullptr;
    KtWallets *wallets_ = nullptr;
    KtTransactions *transactions_ = nullptr;
    KtApplication *application_ = nullptr;
    KtLanguages *languages_ = nullptr;
    KtFiatCurrencies *fiatCurrencies_ = nullptr;
    KtTransactionParameters *transactionParameters_ = nullptr;
    KtThemes *themes_ = nullptr;
    KtBanners *banners_ = nullptr;
    KtChainList *chainList_ = nullptr;
    KtWalletConnect *walletConnect_ = nullptr;
    KtNFTs *nfts_ = nullptr;
    KtCustomNetworks *customNetworks_ = nullptr;
    KtPassMan *passMan_ = nullptr;
    KtDebugLog *log_ = nullptr;
    LinkServer *linkServer_ = nullptr;
    QList<QMetaObject::Connection> lateConnections_;
};
