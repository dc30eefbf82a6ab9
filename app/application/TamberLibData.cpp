/*
 * Brings the program's objects up around the library and takes them down again. The constructor
 * starts the library first and goes on only when that succeeds; the objects are then built, wired
 * and published, and the link channel opens last. Library callbacks enter through a static
 * function, which finds the root from its context pointer and passes them on as Qt signals. The
 * destructor first cuts links, connections and singletons, then stops the library's workers, then
 * deletes the models, and deletes the log at the very end because the earlier steps may still
 * write to it.
 */
#include "application/TamberLibData.h"

#include "application/KtApplication.h"
#include "application/KtImageProviders.h"
#include "application/KtPassMan.h"
#include "application/KtQmlNetworkAccess.h"
#include "bridge/KtLib.h"
#include "models/KtBanners.h"
#include "models/KtChainList.h"
#include "models/KtCurrencies.h"
#include "models/KtCustomNetworks.h"
#include "models/KtDevices.h"
#include "models/KtFiatCurrencies.h"
#include "models/KtLanguages.h"
#include "models/KtNFTs.h"
#include "models/KtTransactionParameters.h"
#include "models/KtTransactions.h"
#include "models/KtWallets.h"
#include "platform/SingleInstance.h"
#include "quick/KtThemes.h"
#include "services/KtDebugLog.h"
#include "services/KtLibDeviceSource.h"
#include "services/KtSettings.h"
#include "services/SettingsJsonFormat.h"
#include "types/KtAmount.h"
#include "types/RootInstance.h"
#include "types/Uint256Metatype.h"
#include "walletconnect/KtWalletConnect.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QMetaType>
#include <QQmlEngine>
#include <qqml.h>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

// The first family of a font file; empty when it does not register.
QString registerFont(const QString &path)
{
    // Qt answers -1 for a font it cannot load, and only a valid id is asked for its families.
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

void registerIconFonts()
{
    // The fonts are registered before any substitution is set, because each face names the other
    // two by the family names found here.
    const QString regular = registerFont(QStringLiteral(":/Fonts/Common/Fonts/fa-regular.ttf"));
    const QString solid = registerFont(QStringLiteral(":/Fonts/Common/Fonts/fa-solid.ttf"));
    const QString light = registerFont(QStringLiteral(":/Fonts/Common/Fonts/fa-light.ttf"));
    // A glyph missing in one icon face comes from the others.
    if (!regular.isEmpty())
        QFont::insertSubstitutions(regular, { solid, light });
    // Substitutes are tried in the order given, so a glyph missing in the solid face is looked for
    // in the regular one before the light one.
    if (!solid.isEmpty())
        QFont::insertSubstitutions(solid, { regular, light });
    if (!light.isEmpty())
        QFont::insertSubstitutions(light, { solid, regular });
}

// The models' image tables reach QML through the application's table-backed provider.
QQmlImageProviderBase *tableImageProvider(const QHash<QString, QImage> *images, QRecursiveMutex *lock)
{
    return new BackupImageProvider(images, lock);
}

} // namespace

// The root has no Qt parent, so its maker must delete it. The log and the link server are created
// before the library starts because the destructor and several methods use them without a null
// check, even after a failed start.
TamberLibData::TamberLibData(QApplication *application, QQmlEngine *engine, KtInfo::DebugLevelE level,
    ModuleRegistration registerModule, const TlApi &api)
    : QObject(nullptr)
{
    // The function looks at application_ each time it is called, not now. The log can therefore
    // exist before the application object does and gets an empty folder until build() has made it.
    log_ = new KtDebugLog(level, [this] { return application_ ? application_->writableLocation() : QString(); });
    linkServer_ = new LinkServer;

    // From this call on the library holds a pointer to this object and may call back at once.
    // Until build() stores the bridge, log lines from the callback are dropped, and device signals
    // have no receiver connected here.
    initResult_ = api.Init(&TamberLibData::deviceCallback, this, 1, int32_t(level), 0);
    if (initResult_ != 0) {
        // No output folder is known yet: the log drops this line.
        onLogData(KtInfo::DL_Error, QStringLiteral("Error initializing library"));
        // The members not yet built stay null, which the destructor allows for by testing lib_ and
        // application_ and by deleting null pointers, which does nothing.
        return;
    }
    registerIconFonts();
    registerTypes(registerModule);
    build(application, engine, api);
    // This has to follow build(): the log finds its folder through the application object.
    logSettingsRead();
    publishSingletons();
    // The channel opens last because a received link travels through urlOpened, which build()
    // connects to the application object. A link arriving earlier would be lost.
    startLinkChannel();
}

TamberLibData::~TamberLibData()
{
    // Cutting the server off before closing it keeps a late link from reaching objects that are
    // about to go.
    disconnect(linkServer_, nullptr, this, nullptr);
    linkServer_->close();
    // These connections join the models to each other and to the root's signals. Cutting them
    // before anything is deleted means that a signal sent during the teardown cannot call into an
    // object already destroyed.
    for (const QMetaObject::Connection &connection : std::as_const(lateConnections_))
        disconnect(connection);
    lateConnections_.clear();
    unpublishSingletons();

    // The workers read the objects below: the bridge ends them (and the library) first.
    if (lib_) {
        // The result is the number of workers that did not stop. Anything but 0 means that they
        // may still read the models, so the branch below leaves the process without deleting those
        // models.
        const int running = lib_->shutdown();
        if (running != 0) {
            std::fprintf(stderr, "Kettara: %d library worker(s) still running at the end, leaving\n", running);
            log_->onLogData(KtInfo::DL_Error,
                QStringLiteral("%1 library worker(s) still running at the end of the run").arg(running));
            // The settings changed in this run are written (or the failure logged) before the
            // process ends without its destructors.
            if (settings_)
                settings_->flush();
            delete log_; // flushes and closes the file
            // _exit does not flush the C streams, so buffered output, such as a redirected error
            // stream, has to be pushed out here.
            std::fflush(nullptr);
            ::_exit(0);
        }
    }

    // Device-data tasks read the models on the thread pool (library calls return by now).
    if (application_)
        application_->waitForDeviceDataTasks();
    // The deletes run broadly from users to what they use: wallets before currencies, currencies
    // before devices and settings, and settings before the device source they read from. The
    // bridge goes after all of these, since many of them were built with a pointer to it. Check
    // this order when adding a model.
    delete customNetworks_;
    delete nfts_;
    delete walletConnect_;
    delete chainList_;
    delete banners_;
    delete themes_;
    delete languages_;
    delete application_;
    // The log's folder function still reads this pointer. Set to null, it yields an empty folder
    // for lines logged during the remaining deletes instead of reaching a deleted object.
    application_ = nullptr;
    delete transactions_;
    delete transactionParameters_;
    delete passMan_;
    delete wallets_;
    delete fiatCurrencies_;
    delete currencies_;
    delete devices_;
    delete settings_;
    delete deviceSource_;

    if (lib_) {
        // The bridge can no longer send log lines to the root while it is being destroyed.
        disconnect(lib_, &KtLib::logIt, this, &TamberLibData::onLogData);
        delete lib_;
        lib_ = nullptr;
    }
    // The library has finished: no callback comes any more.
    callbackBridge_.store(nullptr);
    delete linkServer_;
    delete log_;
}

// Repeated calls are harmless: registering a metatype again gives the same id, and the two QML
// registrations below are each guarded by a static variable.
void TamberLibData::registerTypes(ModuleRegistration registerModule)
{
    // A queued signal stores copies of its arguments through the metatype system. deviceSignal
    // carries this type and can be sent from a library thread to objects living on another one.
    qRegisterMetaType<callbackMsgE>("callbackMsgE");
    qRegisterMetaType<QByteArray>("QByteArray");
    qRegisterMetaType<qulonglong>("qulonglong");
    qRegisterMetaType<uint256_t>("uint256_t");
    qRegisterMetaType<KtAmount>("KtAmount");
    qRegisterMetaType<KtInfo::WalletTypeE>("KtInfo::WalletTypeE");
    qRegisterMetaType<KtInfo::CustomizableCurrencyTypeE>("KtInfo::CustomizableCurrencyTypeE");
    qRegisterMetaType<KtInfo::DeviceConnectionChangeE>("KtInfo::DeviceConnectionChangeE");
    qRegisterMetaType<KtInfo::BaseTypeE>("KtInfo::BaseTypeE");
    qRegisterMetaType<KtInfo::ExchangeSigTypeE>("KtInfo::ExchangeSigTypeE");
    qRegisterMetaType<KtInfo::FiatTypeE>("KtInfo::FiatTypeE");
    qRegisterMetaType<KtInfo::TransactionStatusE>("KtInfo::TransactionStatusE");
    qRegisterMetaType<KtInfo::TransactionDirectionE>("KtInfo::TransactionDirectionE");
    qRegisterMetaType<KtInfo::TransactionTypeE>("KtInfo::TransactionTypeE");
    qRegisterMetaType<KtInfo::ErrorCodeE>("KtInfo::ErrorCodeE");
    qRegisterMetaType<KtInfo::ExchangeCurrencyTypeE>("KtInfo::ExchangeCurrencyTypeE");
    qRegisterMetaType<KtInfo::BackupTypeE>("KtInfo::BackupTypeE");
    qRegisterMetaType<KtInfo::NetworkStatusE>("KtInfo::NetworkStatusE");
    qRegisterMetaType<KtInfo::UpdateCodeE>("KtInfo::UpdateCodeE");
    qRegisterMetaType<KtInfo::SettingTypeE>("KtInfo::SettingTypeE");
    qRegisterMetaType<KtInfo::AddressTypeE>("KtInfo::AddressTypeE");
    qRegisterMetaType<KtInfo::TransactionErrorE>("KtInfo::TransactionErrorE");
    qRegisterMetaType<KtInfo::DebugLevelE>("KtInfo::DebugLevelE");
    qRegisterMetaType<KtInfo::DotFunctionE>("KtInfo::DotFunctionE");
    qRegisterMetaType<KtInfo::EthCallE>("KtInfo::EthCallE");
    qRegisterMetaType<KtInfo::SolFunctionE>("KtInfo::SolFunctionE");
    qRegisterMetaType<KtInfo::BnbCallE>("KtInfo::BnbCallE");
    qRegisterMetaType<KtInfo::WalletConnectStateE>("KtInfo::WalletConnectStateE");
    qRegisterMetaType<KtInfo::SignDataTypeE>("KtInfo::SignDataTypeE");
    qRegisterMetaType<KtInfo::MobileDeviceDataTypeE>("KtInfo::MobileDeviceDataTypeE");
    qRegisterMetaType<KtInfo::EvmChainStatusE>("KtInfo::EvmChainStatusE");
    qRegisterMetaType<KtInfo::EvmRpcStatusE>("KtInfo::EvmRpcStatusE");
    qRegisterMetaType<KtInfo::FileOperationResultE>("KtInfo::FileOperationResultE");
    qRegisterMetaType<KtInfo::walletTypeWithAddressS>("KtInfo::walletTypeWithAddressS");
    // QVector is an alias of QList in Qt 6. Registering the list under the QVector spelling lets a
    // lookup by that name find the same type.
    qRegisterMetaType<QList<KtInfo::walletTypeWithAddressS>>("QVector<KtInfo::walletTypeWithAddressS>");
    qRegisterMetaType<QList<KtInfo::fullExchangeDetailsS>>("QVector<KtInfo::fullExchangeDetailsS>");
    qRegisterMetaType<QList<QVariantMap>>("QVector<QVariantMap>");
    qRegisterMetaType<KtInfo::metaTransactionS>("KtInfo::metaTransactionS");
    qRegisterMetaType<KtInfo::stakePoolInfoS>("KtInfo::stakePoolInfoS");
    qRegisterMetaType<KtInfo::dRepInfoS>("KtInfo::dRepInfoS");
    qRegisterMetaType<KtInfo::walletStakingInfoS>("KtInfo::walletStakingInfoS");
    qRegisterMetaType<KtInfo::fullCustomTypeS>("KtInfo::fullCustomTypeS");
    qRegisterMetaType<KtInfo::nftTokenInfoReplyS>("KtInfo::nftTokenInfoReplyS");
    qRegisterMetaType<KtInfo::eventInfoS>("KtInfo::eventInfoS");
    qRegisterMetaType<QList<KtInfo::eventInfoS>>("QVector<KtInfo::eventInfoS>");
    qRegisterMetaType<QList<balanceReply>>("QVector<balanceReply>");
    // Iterable and mutable through variants: Qt 6 registers the associative view with the type.
    qRegisterMetaType<QHash<QString, QList<KtLib::nftItemS>>>("QHash<QString,QVector<nftItemS>>");
    qRegisterMetaType<QHash<QString, KtInfo::TransactionStatusE>>("QHash<QString,KtInfo::TransactionStatusE>");
    qRegisterMetaType<QHash<KtInfo::WalletTypeE, QList<KtInfo::nftTokenInfoReplyS>>>(
        "QHash<KtInfo::WalletTypeE,QVector<KtInfo::nftTokenInfoReplyS>>");

    // A 256-bit amount reads as its plain decimal text.
    if (!QMetaType::hasRegisteredConverterFunction<uint256_t, QString>())
        QMetaType::registerConverter<uint256_t, QString>([](const uint256_t &value) { return QString::fromStdString(value.str(10)); });

    // The settings store and the language list are made by the start-up too (with no bridge, no
    // engine), so they are not types QML may build: the root hands QML its own instances, through a
    // registration made once per process that asks for the instance of the root alive at the time
    // (a type registered again would keep answering with the first root's instance).
    static const bool registered = [] {
        qmlRegisterSingletonType<KtSettings>("com.halvern.kettara", 1, 0, "KtSettings",
            [](QQmlEngine *engine, QJSEngine *js) -> QObject * { return RootInstance<KtSettings>::create(engine, js); });
        qmlRegisterSingletonType<KtLanguages>("com.halvern.kettara", 1, 0, "KtLanguages",
            [](QQmlEngine *engine, QJSEngine *js) -> QObject * { return RootInstance<KtLanguages>::create(engine, js); });
        // The value itself is not used. It makes the lambda the initialiser of a static variable,
        // which C++ runs once even when several threads arrive together.
        return true;
    }();
    Q_UNUSED(registered);

    // The chart module registers itself at its first import (its plugin is linked into the program).
    // The QML module's types are registered once however often this runs.
    static ModuleRegistration registeredModule = nullptr;
    // A null function is skipped without being remembered, so a first call without a module does
    // not block a later one with it. Only a repeat of the function last run is ignored.
    if (registerModule && registerModule != registeredModule) {
        registeredModule = registerModule;
        registerModule();
    }
}

// The order follows the constructor arguments. The members start as null, so moving a line above
// one it depends on still compiles but passes a null pointer. Where two objects need each other,
// the one built first gets the other through a setter: currencies_ receives fiatCurrencies_ and
// wallets_ this way, and application_ and devices_ receive wallets_.
void TamberLibData::build(QApplication *application, QQmlEngine *engine, const TlApi &api)
{
    lib_ = new KtLib(api);
    // Stored only when the bridge is fully constructed, since a library thread may load it at any
    // moment from here on.
    callbackBridge_.store(lib_);
    // The settings store reads the current device's identifier through the bridge.
    deviceSource_ = new KtLibDeviceSource(lib_);
    settings_ = new KtSettings(deviceSource_);
    devices_ = new KtDevices(lib_);
    currencies_ = new KtCurrencies(lib_, settings_, devices_);
    fiatCurrencies_ = new KtFiatCurrencies(lib_, settings_, currencies_);
    currencies_->setFiatCurrencies(fiatCurrencies_);
    // What the interface shows while no currency is chosen.
    currencies_->setNoCurrencyDetails(currencies_->createCurrencyDetails(KtInfo::WT_bitCoin, nullptr));
    customNetworks_ = new KtCustomNetworks(lib_, settings_, currencies_);
    application_ = new KtApplication(
        lib_, application, engine, settings_, devices_, currencies_, customNetworks_, this, nullptr);
    // Connected once application_ exists, because the log takes its folder from it. Lines the
    // bridge sends before this point do not reach the log.
    connect(lib_, &KtLib::logIt, this, &TamberLibData::onLogData);
    wallets_ = new KtWallets(lib_, fiatCurrencies_, currencies_, application_, settings_);
    application_->setWallets(wallets_);
    passMan_ = new KtPassMan(settings_, currencies_, wallets_, devices_);
    currencies_->setWallets(wallets_);
    devices_->setWallets(wallets_);
    transactionParameters_ = new KtTransactionParameters(nullptr);
    nfts_ = new KtNFTs(lib_, settings_, wallets_);
    transactions_ = new KtTransactions(
        lib_, settings_, fiatCurrencies_, wallets_, currencies_, transactionParameters_, nfts_, passMan_);
    // The lambda holds a copy of the devices pointer. That is valid for as long as it can be
    // called, since the destructor deletes transactions_ before devices_.
    transactions_->setDeviceIdentity([devices = devices_](uchar device) { return devices->deviceIdHash(device); });
    languages_ = new KtLanguages(engine, settings_);
    // Pictures the interface loads by address trust what the program's own requests trust.
    if (engine && !engine->networkAccessManagerFactory())
        KtQmlNetworkAccessFactory::install(engine);
    themes_ = new KtThemes(lib_, engine, tableImageProvider);
    banners_ = new KtBanners(lib_, settings_, engine, tableImageProvider);
    chainList_ = new KtChainList(lib_);
    walletConnect_ = new KtWalletConnect(lib_, currencies_, wallets_, transactionParameters_);
    walletConnect_->setSettings(settings_);

    // The default connection type matters here: a signal sent from a library thread is queued to
    // the thread devices_ lives in, so the models are not changed from the library's side.
    lateConnections_ << connect(this, &TamberLibData::deviceSignal, devices_, &KtDevices::onDeviceSignal);
    // Direct connections run inside the emit, in the order they were made. When the current device
    // goes, currencies are cleared first, then wallets, and both are done before devices_
    // continues. The two refresh connections keep the same order.
    lateConnections_ << connect(
        devices_, &KtDevices::currentRemoved, currencies_, &KtCurrencies::onClear, Qt::DirectConnection);
    lateConnections_ << connect(
        devices_, &KtDevices::refreshNeeded, currencies_, &KtCurrencies::onRefresh, Qt::DirectConnection);
    lateConnections_ << connect(devices_, &KtDevices::currentRemoved, wallets_, &KtWallets::clear, Qt::DirectConnection);
    lateConnections_ << connect(devices_, &KtDevices::refreshNeeded, wallets_, &KtWallets::refresh, Qt::DirectConnection);
    // A backup on the device's card covers the wallet changes made before it.
    lateConnections_ << connect(application_, &KtApplication::backupDataFinished, wallets_, &KtWallets::onBackupDataFinished);
    lateConnections_ << connect(this, &TamberLibData::urlOpened, application_, &KtApplication::onUrlOpened);
    lateConnections_ << connect(languages_, &KtLanguages::languageChanged, application_, &KtApplication::onLanguageChanged);
}

// Runs after build(), when every pointer handed out is set. A class added here also needs its line
// in unpublishSingletons(), which covers the same set.
void TamberLibData::publishSingletons()
{
    // QML asks each class's create() for its instance: these are they, in the module's order.
    RootInstance<KtSettings>::set(settings_);
    RootInstance<KtDevices>::set(devices_);
    RootInstance<KtCurrencies>::set(currencies_);
    RootInstance<KtFiatCurrencies>::set(fiatCurrencies_);
    RootInstance<KtPassMan>::set(passMan_);
    RootInstance<KtWallets>::set(wallets_);
    RootInstance<KtTransactions>::set(transactions_);
    RootInstance<KtApplication>::set(application_);
    RootInstance<KtLanguages>::set(languages_);
    RootInstance<KtTransactionParameters>::set(transactionParameters_);
    RootInstance<KtThemes>::set(themes_);
    RootInstance<KtBanners>::set(banners_);
    RootInstance<KtChainList>::set(chainList_);
    RootInstance<KtWalletConnect>::set(walletConnect_);
    RootInstance<KtNFTs>::set(nfts_);
    RootInstance<KtCustomNetworks>::set(customNetworks_);
}

// Called while the objects still exist, so that QML is not given one that has been deleted. It
// also runs after a failed start, and then passes null pointers.
void TamberLibData::unpublishSingletons()
{
    RootInstance<KtSettings>::clear(settings_);
    RootInstance<KtLanguages>::clear(languages_);
    RootInstance<KtDevices>::clear(devices_);
    RootInstance<KtCurrencies>::clear(currencies_);
    RootInstance<KtFiatCurrencies>::clear(fiatCurrencies_);
    RootInstance<KtPassMan>::clear(passMan_);
    RootInstance<KtWallets>::clear(wallets_);
    RootInstance<KtTransactions>::clear(transactions_);
    RootInstance<KtApplication>::clear(application_);
    RootInstance<KtTransactionParameters>::clear(transactionParameters_);
    RootInstance<KtThemes>::clear(themes_);
    RootInstance<KtBanners>::clear(banners_);
    RootInstance<KtChainList>::clear(chainList_);
    RootInstance<KtWalletConnect>::clear(walletConnect_);
    RootInstance<KtNFTs>::clear(nfts_);
    RootInstance<KtCustomNetworks>::clear(customNetworks_);
}

void TamberLibData::startLinkChannel()
{
    // One signal is connected straight to another, so each received link is sent on as urlOpened.
    // This comes before listen() so that the first link finds a receiver.
    connect(linkServer_, &LinkServer::linkReceived, this, &TamberLibData::urlOpened);
    // A failure here is not fatal: the program runs on with a warning, and isListening() tells the
    // difference.
    if (!linkServer_->listen())
        qWarning().noquote() << QStringLiteral("Links from later starts will not arrive: %1").arg(linkServer_->errorString());
}

bool TamberLibData::isListening() const
{
    return linkServer_->isListening();
}

// The library takes a plain function pointer, which cannot carry an object. The instance comes
// back through the context given to Init, and a null context is ignored.
void TamberLibData::deviceCallback(void *context, uint32_t message, void *data)
{
    if (context)
        static_cast<TamberLibData *>(context)->thisDeviceCallback(message, data);
}

// Runs on whatever thread the library calls from. It therefore reads only the atomic bridge
// pointer among the members and leaves all other work to signals; new cases should do the same.
void TamberLibData::thisDeviceCallback(uint32_t message, void *data)
{
    switch (message) {
    case CBM_LogLine: {
        // Loaded once into a local, so the pointer tested is the pointer used.
        KtLib *bridge = callbackBridge_.load();
        // The text is copied into a QString before returning, so the library's buffer is not
        // needed afterwards. A line with null text is logged as an empty one.
        const auto *line = static_cast<const logLineS *>(data);
        if (bridge && line)
            emit bridge->logIt(KtInfo::DebugLevelE(line->level), QString::fromUtf8(line->text ? line->text : ""));
        break;
    }
    case CBM_DeviceAdded:
    case CBM_DeviceRemoved:
        // The payload is one raw byte, not a terminated string, hence the explicit length. A byte
        // of value 0 gives an array of size 1, which differs from the empty array sent when there
        // is no data.
        emit deviceSignal(callbackMsgE(message),
            data ? QByteArray(static_cast<const char *>(data), 1) : QByteArray());
        break;
    default:
        // For other messages the data pointer is neither read nor passed on; receivers get the
        // message number alone.
        emit deviceSignal(callbackMsgE(message), QByteArray());
        break;
    }
}

// Calls the application object directly instead of emitting urlOpened. After a failed start there
// is no such object and the link is dropped.
void TamberLibData::appLoaded(const QByteArray &link)
{
    if (application_)
        application_->onUrlOpened(link);
}

void TamberLibData::logSettingsRead()
{
    // The settings file is read before the log exists (the start's debug level is one of its
    // settings): what did not read is logged here. A member by its key alone, never its value.
    for (const QString& kept : settingsjson::keptAside())
        log_->onLogData(KtInfo::DL_Error,
            QStringLiteral(
                "Settings: the settings file did not read; the program started without it, kept as %1")
                .arg(kept));
    // A key read from the file can be of any length, so at most its first 200 characters go into
    // the log line.
    for (const QString& key : settingsjson::leftOut())
        log_->onLogData(KtInfo::DL_Error,
            QStringLiteral("Settings: the member \"%1\" of the settings file did not read and is left out")
                .arg(key.left(200)));
}

// Library lines emitted on another thread arrive here queued, on the root's own thread. The
// constructor also calls this directly when the library does not start.
void TamberLibData::onLogData(KtInfo::DebugLevelE level, const QString &message)
{
    log_->onLogData(level, message);
}

QByteArray TamberLibData::currentLog()
{
    return log_->currentLog();
}

KtInfo::DebugLevelE TamberLibData::logLevel() const
{
    return log_->logLevel();
}
