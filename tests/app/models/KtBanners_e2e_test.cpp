// The banner list against the real libtamberlib.so, the HTTPS fixture server standing in for the
// maker's backend with signed banner lists: a bundle is shown with its images, the same bundle
// again changes nothing, a new bundle replaces every row, and a banner whose image or signature
// fails never reaches the rows.

#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "bridge/SignedListTesting.h"
#include "fixtures/HttpsFixture.h"
#include "models/KtBanners.h"

#include <tamberlib/BackendSigningSettings.h>
#include <tamberlib/TamberLib.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Initialising this namespace-scope constant runs the call during static initialisation, before
// main and so before the application and the test object exist. Its value is never read again.
// initTestCase takes over the server with Adopt().
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

const std::string kBannerPath = "/api-live/blockChain/application/bannersInfo";

} // namespace

class KtBannersE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server;
    KtLib *lib = nullptr;

    void routeBanners(const QList<ktest::SignedBanner> &banners)
    {
        // Clear() comes first so that the log starts afresh with each list as well.
        // bundlesFromTheBackend relies on this when it expects one request after the second list,
        // although two went out for the first.
        server->Clear();
        // The body is itself JSON, so it is quoted into a string inside the route's JSON text.
        server->Route("\"method\":\"POST\",\"path\":" + ktest::quote(QString::fromStdString(kBannerPath))
                      + ",\"reply\":{\"status\":200,\"body\":"
                      + ktest::quote(QString::fromStdString(ktest::bannerListBody(banners))) + "}");
    }

    int bannerRequests()
    {
        int count = 0;
        const rapidjson::Document log = server->Log();
        // A prefix match, so a url that carries more after the path still counts; entries without
        // a url are skipped.
        for (const auto &entry : log.GetArray())
            if (entry.HasMember("url") && std::string(entry["url"].GetString()).rfind(kBannerPath, 0) == 0)
                ++count;
        return count;
    }

    // Each picture is 10 * k wide and 5 high, so a size tells which banner it came from: the third
    // is 30x5. The hue is k * 50 and must stay below 360, which limits n to 7.
    static QList<ktest::SignedBanner> banners(const QString &prefix, int n, const QString &link)
    {
        QList<ktest::SignedBanner> list;
        for (int k = 1; k <= n; ++k)
            list.append({prefix + QString::number(k), "about " + QString::number(k), link,
                         ktest::pngUrl(QColor::fromHsv(k * 50, 180, 220), 10 * k, 5)});
        return list;
    }

private slots:
    void initTestCase()
    {
        if (std::string(KETTARA_BACKEND_SIGNING_KEY) != "")
            QFAIL("the build's list key is not the test key: these tests need the test configuration");
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        QCOMPARE(tl_Init(nullptr, nullptr, 0, 0, 0), 0);
        lib = new KtLib;
    }

    void cleanupTestCase()
    {
        // The reverse of initTestCase: the bridge goes before the library is finished. lib is
        // still null if the setup stopped early, and deleting null does nothing.
        delete lib;
        tl_Finish();
    }

    void bundlesFromTheBackend()
    {
        QList<ktest::SignedBanner> five = banners("Five", 5, "https://halvern.test/five");
        // Dropping Five2 leaves Five1, Five3, Five4 and Five5 in rows 0 to 3. Image ids count the
        // rows that remain, not the places in the list, so Five5 in row 3 has id 4 and is 50 wide.
        five[1].image = "data:image/png;base64,AAAA"; // no picture: dropped by the bridge
        five[3].link = "http://halvern.test/plain"; // shown, but opens nothing
        routeBanners(five);
        KtBanners model(lib, nullptr, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy blockId(&model, &KtBanners::blockIdChanged);
        // Already true here because the constructor starts the first fetch. The result arrives
        // later through the event loop, which is why a spy attached after construction still sees
        // the id change.
        QVERIFY(model.refreshing());
        QTRY_VERIFY_WITH_TIMEOUT(!model.refreshing(), 20000);
        QCOMPARE(blockId.count(), 1);
        const QString firstBundle = model.blockId();
        QCOMPARE(firstBundle.size(), 64);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.dataFromRow(1, "name"), QVariant("Five3"));
        QCOMPARE(model.dataFromRow(2, "link"), QVariant(""));
        QCOMPARE(model.dataFromRow(3, "link"), QVariant("https://halvern.test/five"));
        QCOMPARE(model.dataFromRow(3, "image"), QVariant("image://banners/4"));
        QCOMPARE(model.image("2").size(), QSize(30, 5));
        QCOMPARE(model.image("4").size(), QSize(50, 5));

        // The same list again: nothing changes but the busy state.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QVERIFY(QMetaObject::invokeMethod(&model, "onUpdateTimer"));
        // The rise has to be seen first; otherwise the wait for false below could pass before the
        // fetch had begun.
        QTRY_VERIFY(model.refreshing());
        QTRY_VERIFY_WITH_TIMEOUT(!model.refreshing(), 20000);
        QCOMPARE(blockId.count(), 1);
        // The row count alone would not tell untouched rows from rows replaced by equal ones.
        QCOMPARE(removed.count(), 0);
        QCOMPARE(model.rowCount(), 4);

        // A new bundle of three replaces them, its images numbered from 1 again.
        routeBanners(banners("Three", 3, "https://halvern.test/three"));
        QVERIFY(QMetaObject::invokeMethod(&model, "onUpdateTimer"));
        QTRY_COMPARE_WITH_TIMEOUT(blockId.count(), 2, 20000);
        QTRY_VERIFY(!model.refreshing());
        QVERIFY(model.blockId() != firstBundle);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.dataFromRow(0, "name"), QVariant("Three1"));
        QCOMPARE(model.dataFromRow(0, "image"), QVariant("image://banners/1"));
        QCOMPARE(model.image("1").size(), QSize(10, 5));
        // Id 4 belonged to the first bundle, so a null image shows that its pictures went with its
        // rows.
        QVERIFY(model.image("4").isNull());
        QCOMPARE(bannerRequests(), 1);

        // An empty bundle empties the strip.
        routeBanners({});
        QVERIFY(QMetaObject::invokeMethod(&model, "onUpdateTimer"));
        QTRY_COMPARE_WITH_TIMEOUT(blockId.count(), 3, 20000);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.image("1").isNull());
    }
};

QTEST_MAIN(KtBannersE2eTest)
#include "KtBanners_e2e_test.moc"
