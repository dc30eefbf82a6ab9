// The composition root over the real library: the objects it builds and hands to QML, the
// library's callbacks turned into signals and log lines, the link channel; and a library that
// does not start, after which nothing is built. The HTTPS fixture server on a loopback port is
// the maker's backend, so the lists the root fetches at its start never leave the machine.

#include "application/KtApplication.h"
#include "bridge/BridgeTesting.h"
#include "application/KtImageProviders.h"
#include "application/TamberLibData.h"
#include "bridge/KtLib.h"
#include "models/KtCurrencies.h"
#include "models/KtDevices.h"
#include "models/KtLanguages.h"
#include "models/KtWallets.h"
#include "platform/SingleInstance.h"
#include "services/KtDebugLog.h"
#include "services/KtSettings.h"
#include "models/KtCustomNetworks.h"
#include "services/TlsTrust.h"
#include "walletconnect/KtWalletConnect.h"
#include "types/Uint256Metatype.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>

void qml_register_types_com_halvern_kettara();

namespace {

// The library reads the backend's host when it loads: the server starts first and the test runs
// again with the host set.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

// The paths of the requests the server received.
QStringList requestedPaths(ktest::HttpsFixture &server)
{
    QStringList paths;
    const rapidjson::Document log = server.Log();
    for (const auto &entry : log.GetArray())
        if (entry.HasMember("url") && entry["url"].IsString())
            paths.append(QString::fromUtf8(entry["url"].GetString()));
    return paths;
}

int initAnswering2(tlCallbackF, void *, uint8_t, int32_t, uintptr_t)
{
    return 2;
}

} // namespace

class TamberLibDataTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;

private slots:
    void initTestCase()
    {
        server_ = ktest::HttpsFixture::Adopt();
        QVERIFY2(server_, "no fixture server was handed over");
        QVERIFY(home_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path() + "/config"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home_.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
        // The output folder is known, so log lines are written.
        KtSettings settings;
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.writableLocation"), home_.path()));
    }

    void aLibraryThatDoesNotStartLeavesNothingBuilt()
    {
        TlApi api;
        api.Init = &initAnswering2;
        QQmlEngine engine;
        auto root = std::make_unique<TamberLibData>(qApp, &engine, KtInfo::DL_Extended, nullptr, api);
        QCOMPARE(root->initResult(), 2);
        QVERIFY(!root->lib());
        QVERIFY(!root->settings());
        QVERIFY(!root->application());
        QVERIFY(!root->wallets());
        QVERIFY(!root->walletConnect());
        QVERIFY(!root->isListening());
        QVERIFY(!RootInstance<KtWallets>::get());
        // "Error initializing library" had no folder to go to.
        QVERIFY(root->currentLog().isEmpty());
        QVERIFY(!QFile::exists(home_.path() + "/Kt_DebugLog.txt"));
        root.reset();
    }

    void cleanupTestCase()
    {
        server_.reset();
    }

    void theObjectGraphIsBuiltAndHandedToQml()
    {
        server_->Clear();
        QQmlEngine engine;
        auto root = std::make_unique<TamberLibData>(
            qApp, &engine, KtInfo::DL_Info, &qml_register_types_com_halvern_kettara);
        QCOMPARE(root->initResult(), 0);
        QVERIFY(root->lib() && root->settings() && root->devices() && root->currencies() && root->fiatCurrencies()
            && root->customNetworks() && root->application() && root->wallets() && root->passMan()
            && root->transactionParameters() && root->nfts() && root->transactions() && root->themes()
            && root->banners() && root->chainList() && root->walletConnect() && root->languages());
        QVERIFY(root->isListening());
        // The theme events and the banners are served from their models' tables.
        QVERIFY(dynamic_cast<BackupImageProvider *>(engine.imageProvider(QStringLiteral("events"))));
        QVERIFY(dynamic_cast<BackupImageProvider *>(engine.imageProvider(QStringLiteral("banners"))));
        // Their lists are asked for at the start, of the loopback backend.
        QTRY_VERIFY_WITH_TIMEOUT(requestedPaths(*server_).contains("/api-live/blockChain/application/bannersInfo")
                && requestedPaths(*server_).contains("/api-live/blockChain/application/eventsInfo"),
            30000);

        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport com.halvern.kettara\nQtObject {\n"
                          "  property var settings: KtSettings\n  property var wallets: KtWallets\n"
                          "  property var application: KtApplication\n  property var walletConnect: KtWalletConnect\n"
                          "  property var customNetworks: KtCustomNetworks\n  property var languages: KtLanguages\n}\n",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("settings").value<QObject *>(), root->settings());
        QCOMPARE(object->property("wallets").value<QObject *>(), root->wallets());
        QCOMPARE(object->property("application").value<QObject *>(), root->application());
        QCOMPARE(object->property("walletConnect").value<QObject *>(), root->walletConnect());
        QCOMPARE(object->property("customNetworks").value<QObject *>(), root->customNetworks());
        QCOMPARE(object->property("languages").value<QObject *>(), root->languages());
        QVERIFY(root->languages()->rowCount() > 0);
        // The engine does not own them: they outlive it here and go with the root.
        object.reset();
        QCOMPARE(QJSEngine::objectOwnership(root->settings()), QJSEngine::CppOwnership);

        // A 256-bit amount reads as its unpadded decimal text.
        const QVariant amount = QVariant::fromValue(uint256_t(std::string_view("1000000000000000000000")));
        QCOMPARE(amount.toString(), QStringLiteral("1000000000000000000000"));
        root.reset();
        QVERIFY(!RootInstance<KtWallets>::get());
    }

    // A backend that answers every call with a server error (its body a well-formed answer) is
    // no connection: each call is told as failed and the header leaves "Connected".
    void aBackendAnsweringServerErrorsIsNotConnected_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("connected");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("500") << 500 << false;
        QTest::newRow("503") << 503 << false;
    }

    void aBackendAnsweringServerErrorsIsNotConnected()
    {
        QFETCH(int, status);
        QFETCH(bool, connected);
        server_->Clear();
        // Every path, the body an answer of success (plain strings: moc misreads raw ones holding
        // escaped quotes).
        const std::string route = "\"method\":\"*\",\"path\":\"/" "*\",\"reply\":{\"status\":" + std::to_string(status)
            + ",\"body\":\"{\\\"errorCode\\\":null,\\\"responseBody\\\":[]}\"}";
        server_->Route(route);
        QQmlEngine engine;
        auto root = std::make_unique<TamberLibData>(qApp, &engine, KtInfo::DL_Info, &qml_register_types_com_halvern_kettara);
        QCOMPARE(root->initResult(), 0);
        QueuedSignalSpy events(root->lib(), &KtLib::networkStatus);
        QueuedSignalSpy lists(root->lib(), &KtLib::evmChainListFetched);
        for (int i = 0; i < 3; ++i) {
            root->lib()->EvmChainList();
            QTRY_COMPARE_WITH_TIMEOUT(lists.count(), i + 1, 30000);
            QCOMPARE(lists.last().at(0).value<KtInfo::ErrorCodeE>(),
                     connected ? KtInfo::EC_NO_ERROR : KtInfo::EC_SERVICE_NOT_AVAILABLE);
        }
        QTRY_VERIFY_WITH_TIMEOUT(events.count() >= 3, 30000);
        QCOMPARE(events.last().at(0).value<KtInfo::NetworkStatusE>(), connected ? KtInfo::NS_OK : KtInfo::NS_Failed);
        if (!connected)
            QVERIFY(root->application()->networkStatus() != KtInfo::NS_OK);
        root.reset();
    }

    void callbacksBecomeSignalsAndLogLines()
    {
        QQmlEngine engine;
        auto root = std::make_unique<TamberLibData>(qApp, &engine, KtInfo::DL_Info, nullptr);
        QCOMPARE(root->initResult(), 0);
        QSignalSpy devices(root.get(), &TamberLibData::deviceSignal);

        uint8_t id = 7;
        TamberLibData::deviceCallback(root.get(), CBM_DeviceAdded, &id);
        TamberLibData::deviceCallback(root.get(), CBM_DeviceRemoved, &id);
        const char path[] = "/dev/hidraw3";
        TamberLibData::deviceCallback(root.get(), CBM_DeviceListChanged, const_cast<char *>(path));
        QCOMPARE(devices.size(), 3);
        QCOMPARE(devices.at(0).at(0).value<callbackMsgE>(), CBM_DeviceAdded);
        QCOMPARE(devices.at(0).at(1).toByteArray(), QByteArray("\x07", 1));
        QCOMPARE(devices.at(1).at(1).toByteArray(), QByteArray("\x07", 1));
        QCOMPARE(devices.at(2).at(0).value<callbackMsgE>(), CBM_DeviceListChanged);
        QCOMPARE(devices.at(2).at(1).toByteArray(), QByteArray()); // the path stays in the library

        // Log lines reach the log through the bridge, from any thread; the run's level filters.
        logLineS shown { KtInfo::DL_Info, "shown line" };
        logLineS dropped { KtInfo::DL_Verbose, "dropped line" };
        std::thread library([&] {
            TamberLibData::deviceCallback(root.get(), CBM_LogLine, &shown);
            TamberLibData::deviceCallback(root.get(), CBM_LogLine, &dropped);
        });
        library.join();
        QTRY_VERIFY(root->currentLog().contains("shown line"));
        QVERIFY(!root->currentLog().contains("dropped line"));
        QVERIFY(QFile::exists(home_.path() + "/Kt_DebugLog.txt"));
    }

    void linksOfLaterStartsReachTheApplication()
    {
        QQmlEngine engine;
        auto root = std::make_unique<TamberLibData>(qApp, &engine, KtInfo::DL_None, nullptr);
        QCOMPARE(root->initResult(), 0);
        QVERIFY(root->isListening());
        QSignalSpy opened(root->application(), &KtApplication::openedLinkUrlChanged);
        QVERIFY(singleinstance::sendLink("kettara://wc?uri=wc%3Aabc%401", 3000));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(root->application()->openedLinkUrl(), QStringLiteral("wc?uri=wc:abc@1"));
        // A link given on the command line goes the same way once the window exists.
        root->appLoaded("kettara://second");
        QCOMPARE(root->application()->openedLinkUrl(), QStringLiteral("second"));
        root->appLoaded(QByteArray(4097, 'a'));
        QCOMPARE(root->application()->openedLinkUrl(), QStringLiteral("second"));
    }

    void theUpdateCertificateIsCompiledIn()
    {
        const QList<QSslCertificate> certificates = tlstrust::updateAuthorities();
        QCOMPARE(certificates.size(), 1);
        QVERIFY(!certificates.first().isNull());
    }
};

QTEST_MAIN(TamberLibDataTest)
#include "TamberLibData_test.moc"
