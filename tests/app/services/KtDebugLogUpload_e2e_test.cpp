// The debug log of a run at the most detailed level, as it is uploaded: the program's and the
// library's lines of a run that handled PINs, wallet passwords, an imported key and API keys,
// compressed and sent by the bridge to the fixture server standing in for the backend. The
// payload the server received holds none of those secrets.

#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "services/KtDebugLog.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"

#include <tamberlib/TamberLib.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>


#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

KtDebugLog* debugLog = nullptr;

// The library's own lines go to the debug log, as the program's start-up connects them.
void libraryCallback(void*, uint32_t kind, void* data)
{
    if (kind != CBM_LogLine || !debugLog)
        return;
    const auto* line = static_cast<const logLineS*>(data);
    const auto level = KtInfo::DebugLevelE(line->level);
    const QString text = QString::fromUtf8(line->text);
    KtDebugLog* target = debugLog;
    QMetaObject::invokeMethod(target, [target, level, text] { target->onLogData(level, text); }, Qt::QueuedConnection);
}


// Runs call and waits for the bridge's signal: the listener is connected before the call, since
// the library's worker can emit the signal before the call returns.
template <typename Signal, typename Call> bool callAndWait(KtLib* lib, Signal signal, Call call, int ms = 30000)
{
    std::atomic<bool> seen = false;
    auto connection = QObject::connect(lib, signal, lib, [&seen] { seen = true; }, Qt::DirectConnection);
    call();
    const bool done = QTest::qWaitFor([&] { return seen.load(); }, ms);
    QObject::disconnect(connection);
    return done;
}

} // namespace

class KtDebugLogUploadTest : public QObject {
    Q_OBJECT

private slots:
    void aDetailedLogCarriesNoSecret()
    {
        std::unique_ptr<ktest::HttpsFixture> server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        std::unique_ptr<ktest::GanacheNode> node;
        try {
            node = std::make_unique<ktest::GanacheNode>();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QTemporaryDir folder;
        KtDebugLog log(KtInfo::DL_Extended, [&] { return folder.path(); });
        debugLog = &log;
        QCOMPARE(tl_Init(libraryCallback, nullptr, 0, int32_t(KtInfo::DL_Extended), 0), 0);
        auto* lib = new KtLib;
        QObject::connect(lib, &KtLib::logIt, &log, &KtDebugLog::onLogData, Qt::QueuedConnection);

        const QStringList secrets = { "PIN-47114711", "WalletPass-9z1q", "NewWalletPass-77xa",
            "5KIMPORTEDKEY9f83b1c2d4e5f60718293a4b5c6d7e8f9", "APIKEY-c0ffee-5eed", "RPCKEY-bead-f00d" };
        const QString explorer = QString::fromStdString(server->Url("good", "/explorer/api/"));
        const QString node1 = QString::fromStdString(node->Url());
        server->Route(R"("method":"GET","path":"/explorer/api*","reply":{"status":200,"body":"{\"status\":\"1\",\"message\":\"OK\",\"result\":[]}"})");
        server->Route(R"("method":"POST","path":"/api-live/blockChain/application/submitDebugLog","reply":{"status":200,"body":"{\"errorCode\":null,\"responseBody\":\"T-1\"}"})");

        // A run that handles every kind of secret, with the library and the bridge logging all.
        QVERIFY(callAndWait(lib, &KtLib::globalPinEntered, [&] { lib->EnterGlobalPin(0, secrets[0]); }));
        QVERIFY(callAndWait(lib, &KtLib::walletCreated,
            [&] { lib->GenerateWallet(0, KtInfo::WT_bitCoin, secrets[1], {}, {}, QString(), secrets[3]); }));
        QVERIFY(callAndWait(lib, &KtLib::passwordChanged, [&] {
            lib->ChangeWalletPassword(0, KtInfo::WT_bitCoin, "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", secrets[1], secrets[2]);
        }));
        QVERIFY(callAndWait(lib, &KtLib::providerInfoChecked, [&] {
            lib->CheckProviderInfo(KtInfo::BT_ethereumCustom, node1 + "/?apikey=" + secrets[5], explorer, secrets[4], 1337);
        }));
        KtInfo::WalletTypeE added = KtInfo::WT_err_walletType;
        lib->AddProvider(KtInfo::WalletTypeE(0x1020000), "TST", 1337, "Test", "test.site", explorer, secrets[4],
            node1 + "/?apikey=" + secrets[5], &added);
        lib->SetWebServiceInfo(added, KtInfo::WebServiceTypeE(0), { explorer, "test.site", secrets[4] },
            { node1, "node.site", secrets[5] });
        QVERIFY(callAndWait(lib, &KtLib::updateChecked,
            [&] { lib->UpdateCheck("tamber_appl_TamberUSB", {}, "https://127.0.0.1:1/?key=" + secrets[4]); }));
        QTest::qWait(300); // the last lines reach the file

        const QByteArray written = log.currentLog();
        QVERIFY(written.contains("Update check failed for tamber_appl_TamberUSB")); // the bridge's lines
        QVERIFY(written.contains("OPEN URL")); // and the library's
        QVERIFY(callAndWait(
            lib, &KtLib::debugLogSubmitted, [&] { lib->SubmitDebugLog("T-1", "secrets test", written, false); }));

        const rapidjson::Document seen = server->Log();
        QByteArray payload;
        for (const auto& entry : seen.GetArray())
            if (entry.HasMember("url") && std::string(entry["url"].GetString()).find("submitDebugLog") != std::string::npos)
                payload = QJsonDocument::fromJson(entry["body"].GetString()).object().value("debugLog").toString().toLatin1();
        const QByteArray uploaded = ktest::gunzip(QByteArray::fromBase64(payload));
        QVERIFY(!uploaded.isEmpty());
        QCOMPARE(uploaded, written);
        for (const QString& secret : secrets)
            for (const QByteArray& line : uploaded.split('\n'))
                QVERIFY2(!line.contains(secret.toUtf8()), line.constData());
        delete lib;
        debugLog = nullptr;
    }
};

QTEST_GUILESS_MAIN(KtDebugLogUploadTest)
#include "KtDebugLogUpload_e2e_test.moc"
