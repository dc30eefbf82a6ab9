// The interface's debug-log upload through the composition root, the real library and the
// fixture server standing in for the maker's backend: the payload is Base64 of a gzip stream
// (read by Python's gzip) that holds exactly the log's lines so far; a ticket check sends no log.

#include "application/KtApplication.h"
#include "application/TamberLibData.h"
#include "bridge/BridgeTesting.h"
#include "fixtures/HttpsFixture.h"
#include "services/KtSettings.h"

#include "support/ProgramTesting.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

// The "debugLog" members of the upload requests the server saw, in order.
QList<QByteArray> uploads(ktest::HttpsFixture &server)
{
    QList<QByteArray> payloads;
    const rapidjson::Document seen = server.Log();
    for (const auto &entry : seen.GetArray())
        if (entry.HasMember("url") && std::string(entry["url"].GetString()).find("submitDebugLog") != std::string::npos)
            payloads << QJsonDocument::fromJson(entry["body"].GetString())
                            .object()
                            .value("debugLog")
                            .toString()
                            .toLatin1();
    return payloads;
}

// The desktop's handler of file links replaced while it lives: the links are recorded, not opened.
class FileLinks : public QObject
{
    Q_OBJECT

public:
    FileLinks() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl"); }
    ~FileLinks() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl &url) { opened << url; }
};

} // namespace

class KtApplicationDebugLogTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home_;
    std::unique_ptr<ktest::HttpsFixture> server_;

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path() + "/config"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home_.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
        KtSettings settings;
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.writableLocation"), home_.path()));
        server_ = ktest::HttpsFixture::Adopt();
        if (server_) {
            // (No raw string literal here: moc stops reading the file at one.)
            server_->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/application/submitDebugLog\","
                           "\"reply\":{\"status\":200,\"body\":\"{\\\"errorCode\\\":null,\\\"responseBody\\\":\\\"T-7\\\"}\"}");
        }
    }

    void theLogSoFarIsUploaded()
    {
        QVERIFY2(server_, "no fixture server was handed over");
        ktest::HttpsFixture *server = server_.get();

        QQmlEngine engine;
        auto root = std::make_unique<TamberLibData>(qApp, &engine, KtInfo::DL_Info, nullptr);
        QCOMPARE(root->initResult(), 0);
        KtApplication *app = root->application();
        QVERIFY(app);
        app->debugLog(KtInfo::DL_Error, QStringLiteral("first line of the interface"));
        app->debugLog(KtInfo::DL_Info, QString::fromUtf8("second line, caf\u00e9"));
        app->debugLog(KtInfo::DL_Verbose, QStringLiteral("beyond the run's level"));
        QTRY_VERIFY(root->currentLog().contains("second line"));
        const QByteArray sofar = root->currentLog();
        QVERIFY(!sofar.contains("beyond the run's level"));

        QSignalSpy submitted(app, &KtApplication::debugLogSubmitted);
        app->submitDebugLog("T-7", "the screen froze", false);
        QVERIFY(submitted.wait(30000));
        QCOMPARE(submitted.at(0).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(submitted.at(0).at(1).toString(), QStringLiteral("T-7"));
        QCOMPARE(submitted.at(0).at(2).toBool(), false);

        QList<QByteArray> payloads = uploads(*server);
        QCOMPARE(payloads.size(), 1);
        const std::optional<QStringList> read
            = ktest::runOracle("gzip_read.py", { QString::fromLatin1(QByteArray::fromBase64(payloads[0]).toHex()) });
        QVERIFY(read && read->size() == 1);
        // The log as it was when the upload read it: what was logged so far, then whatever the
        // program's own work logged meanwhile.
        const QByteArray uploaded = QByteArray::fromHex(read->at(0).toLatin1());
        QVERIFY2(uploaded.startsWith(sofar), uploaded.constData());

        app->submitDebugLog("T-7", "check only", true);
        QVERIFY(submitted.wait(30000));
        QCOMPARE(submitted.at(1).at(2).toBool(), true);
        payloads = uploads(*server);
        QCOMPARE(payloads.size(), 2);
        QCOMPARE(payloads[1], QByteArray());
    }

    // A run that logs nothing has no log to send: the upload is refused before any request, while
    // a ticket check still goes out (as a check, whatever the log holds).
    void anEmptyLogIsNoUploadButACheckStillGoesOut()
    {
        QVERIFY2(server_, "no fixture server was handed over");
        ktest::HttpsFixture *server = server_.get();
        const int before = uploads(*server).size();

        QQmlEngine engine;
        auto root = std::make_unique<TamberLibData>(qApp, &engine, KtInfo::DL_None, nullptr);
        QCOMPARE(root->initResult(), 0);
        KtApplication *app = root->application();
        QVERIFY(app);
        app->debugLog(KtInfo::DL_Error, QStringLiteral("dropped at this level"));
        QCOMPARE(root->currentLog(), QByteArray());

        QSignalSpy submitted(app, &KtApplication::debugLogSubmitted);
        app->submitDebugLog("T-8", "nothing logged", false);
        QVERIFY(submitted.wait(30000));
        QCOMPARE(submitted.at(0).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_FILE_INVALID);
        QCOMPARE(submitted.at(0).at(1).toString(), QStringLiteral("T-8"));
        QCOMPARE(submitted.at(0).at(2).toBool(), false);

        app->submitDebugLog("T-8", "check only", true);
        QVERIFY(submitted.wait(30000));
        QCOMPARE(submitted.at(1).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(submitted.at(1).at(2).toBool(), true);
        // One request in all, the check's, with no log in it.
        const QList<QByteArray> payloads = uploads(*server);
        QCOMPARE(payloads.size(), before + 1);
        QCOMPARE(payloads.last(), QByteArray());
    }

    // The popup names the file that goes: its path and its size so far, nothing before a first line.
    void theLogFileIsNamedWithItsSize()
    {
        QQmlEngine engine;
        auto root = std::make_unique<TamberLibData>(qApp, &engine, KtInfo::DL_None, nullptr);
        QCOMPARE(root->initResult(), 0);
        QVariantMap info = root->application()->debugLogFileInfo();
        QCOMPARE(info.value("path").toString(), QString());
        QCOMPARE(info.value("size").toLongLong(), 0);
        root.reset();

        root = std::make_unique<TamberLibData>(qApp, &engine, KtInfo::DL_Info, nullptr);
        KtApplication *app = root->application();
        app->debugLog(KtInfo::DL_Error, QStringLiteral("a line that opens the file"));
        QTRY_VERIFY(!app->debugLogFileInfo().value("path").toString().isEmpty());
        app->debugLog(KtInfo::DL_Error, QString(3000, QLatin1Char('x')));
        QTRY_VERIFY(root->currentLog().contains("xxx"));
        info = app->debugLogFileInfo();
        QCOMPARE(info.value("path").toString(), QDir(home_.path()).filePath(QStringLiteral("Kt_DebugLog.txt")));
        QCOMPARE(info.value("size").toLongLong(), qint64(root->currentLog().size()));
        QVERIFY(info.value("size").toLongLong() > 3000);
    }

    // The log folder read first by a binding is answered at once, with no change announced from
    // inside the read (which the binding would take for a loop); read first from a worker's thread
    // it is announced on the program's thread once known.
    void theLogFolderReadFirstIsAnswered()
    {
        const QString folder = QUrl::fromLocalFile(home_.path()).toString();
        {
            QQmlEngine engine;
            auto root = std::make_unique<TamberLibData>(qApp, &engine, KtInfo::DL_None, nullptr);
            QCOMPARE(root->initResult(), 0);
            KtApplication *app = root->application();
            QSignalSpy changed(app, &KtApplication::writableLocationChanged);
            engine.rootContext()->setContextProperty(QStringLiteral("app"), app);
            QQmlComponent component(&engine);
            component.setData("import QtQml\nQtObject { property string folder: app.writableLocation;"
                              " property bool known: app.writableLocation !== \"\" }\n",
                QUrl(QStringLiteral("qrc:/tests/LogFolder.qml")));
            QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop")));
            std::unique_ptr<QObject> reader(component.create());
            QVERIFY2(reader, qPrintable(component.errorString()));
            QCOMPARE(reader->property("folder").toString(), folder);
            QCOMPARE(reader->property("known").toBool(), true);
            QCoreApplication::processEvents();
            QCOMPARE(changed.count(), 0);
        }
        QQmlEngine engine;
        auto root = std::make_unique<TamberLibData>(qApp, &engine, KtInfo::DL_None, nullptr);
        QCOMPARE(root->initResult(), 0);
        KtApplication *app = root->application();
        QSignalSpy changed(app, &KtApplication::writableLocationChanged);
        QString read;
        std::unique_ptr<QThread> worker(QThread::create([app, &read] { read = app->writableLocation(); }));
        worker->start();
        QVERIFY(worker->wait(10000));
        QCOMPARE(read, folder);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(app->writableLocation(), folder);
    }

    // The log folder opens in the file browser only when it is a folder that exists.
    void onlyAnExistingLogFolderIsOpened()
    {
        const QString missing = home_.path() + QStringLiteral("/no-such-folder");
        QFile plain(home_.path() + QStringLiteral("/plain-file"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        struct Case {
            QString stored;
            bool opens;
        };
        const QList<Case> cases{ { home_.path(), true }, { missing, false }, { plain.fileName(), false } };
        for (const Case &c : cases) {
            KtSettings settings;
            QVERIFY(settings.writeSetting(QStringLiteral("programSettings.writableLocation"), c.stored));
            QQmlEngine engine;
            auto root = std::make_unique<TamberLibData>(qApp, &engine, KtInfo::DL_None, nullptr);
            QCOMPARE(root->initResult(), 0);
            FileLinks links;
            QCOMPARE(root->application()->openWritableLocation(), c.opens);
            QCOMPARE(links.opened.size(), c.opens ? 1 : 0);
            if (c.opens)
                QCOMPARE(links.opened.at(0), QUrl::fromLocalFile(c.stored));
        }
        KtSettings settings;
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.writableLocation"), home_.path()));
    }
};

QTEST_MAIN(KtApplicationDebugLogTest)
#include "KtApplicationDebugLog_e2e_test.moc"
