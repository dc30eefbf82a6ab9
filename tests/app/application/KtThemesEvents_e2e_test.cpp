// The themes' event decorations against the real libtamberlib.so, the HTTPS fixture server standing
// in for the maker's backend with a signed event list: the decorations reach each theme's eventInfo,
// their images are drawn through the "events" provider the composition root uses, a failed fetch
// keeps everything and a later list replaces the images.

#include "application/KtImageProviders.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "bridge/SignedListTesting.h"
#include "fixtures/HttpsFixture.h"
#include "quick/KtThemes.h"
#include "support/ProgramTesting.h"

#include <tamberlib/BackendSigningSettings.h>
#include <tamberlib/TamberLib.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Runs KtThemes end to end: a signed event list is routed on the fixture server, KtThemes fetches
// it through one KtLib, and the results are read back as eventInfo maps, as stored images and as
// pixels of a real window. The library and KtLib are set up once in initTestCase and released in
// cleanupTestCase. The single test keeps one KtThemes through three replies, a good list, a 500
// and a second list, so each stage relies on the state the previous one left.
Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

// Initialised at namespace scope, so the call runs before the main that QTEST_MAIN defines;
// initTestCase later adopts the server. The value itself is never read.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();

const std::string kEventPath = "/api-live/blockChain/application/eventsInfo";

QQmlImageProviderBase *tableProvider(const QHash<QString, QImage> *images, QRecursiveMutex *lock)
{
    return new BackupImageProvider(images, lock);
}

} // namespace

class KtThemesEventsE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server;
    QTemporaryDir home;
    // A raw pointer, so that cleanupTestCase decides when it goes: before tl_Finish, not with the
    // test object.
    KtLib *lib = nullptr;

    // Clearing first leaves one route at a time, so a later reply replaces the earlier one. The
    // body is itself JSON and is quoted into a string inside the route's JSON.
    void routeEvents(int status, const std::string &body)
    {
        server->Clear();
        server->Route("\"method\":\"POST\",\"path\":" + ktest::quote(QString::fromStdString(kEventPath))
                      + ",\"reply\":{\"status\":" + std::to_string(status)
                      + ",\"body\":" + ktest::quote(QString::fromStdString(body)) + "}");
    }

    // A missing key, list or index yields an empty map instead of a crash, so a lost element shows
    // up as a failed comparison in the caller.
    static QVariantMap elementOf(const KtThemes &themes, const QString &key, int k)
    {
        const QVariantMap info = themes.dataFromRow(themes.indexOfKey(key), "eventInfo").toMap();
        return info.value("elements").toList().value(k).toMap();
    }

private slots:
    void initTestCase()
    {
        if (std::string(KETTARA_BACKEND_SIGNING_KEY) != "")
            QFAIL("the build's list key is not the test key: these tests need the test configuration");
        QVERIFY(home.isValid());
        // Set before tl_Init and KtLib, so a data folder looked up from here on lies in the
        // temporary home.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        QCOMPARE(tl_Init(nullptr, nullptr, 0, 0, 0), 0);
        lib = new KtLib;
    }

    void cleanupTestCase()
    {
        delete lib;
        tl_Finish();
    }

    void decorationsFromTheBackend()
    {
        const QString red = ktest::pngUrl(QColor("#d02020"), 12, 8);
        const QString blue = ktest::pngUrl(QColor("#2040e0"), 6, 6);
        std::string body = ktest::eventListBody({{"Winter", "Snow",
                                                  {{"menu", "", 1, 2, 3, 4, 0, red},
                                                   {"menu", "dark", 5, 6, 7, 8, -90, blue},
                                                   {"badge", "", 0, 0, 0, 0, 0, red}}}});
        // The last element's picture is not the one its signature covers.
        const std::string signedPicture = ktest::quote(red);
        // The red picture occurs twice, in the first "menu" and in "badge"; rfind hits the last
        // one, so only "badge" stops matching its signature.
        body.replace(body.rfind(signedPicture), signedPicture.size(), ktest::quote(blue));
        routeEvents(200, body);

        QQmlEngine engine;
        KtThemes themes(lib, &engine, tableProvider);
        // No refreshEvents call precedes this: the first list has to arrive on its own after
        // construction.
        QTRY_VERIFY_WITH_TIMEOUT(!themes.dataFromRow(0, "eventInfo").toMap().isEmpty(), 20000);
        const QVariantMap info = themes.dataFromRow(themes.indexOfKey("light"), "eventInfo").toMap();
        QCOMPARE(info.value("name"), QVariant("Winter"));
        QCOMPARE(info.value("description"), QVariant("Snow"));
        QCOMPARE(info.value("elements").toList().size(), 1); // the forged one never arrives
        QCOMPARE(elementOf(themes, "light", 0).value("imagePath"), QVariant("image://events/menu"));
        QCOMPARE(elementOf(themes, "light", 0).value("marginBottom"), QVariant(4));
        // The image name is the element's key followed by its theme: "menu" and "dark" give
        // "menudark", while an empty theme leaves "menu".
        QCOMPARE(elementOf(themes, "dark", 0).value("imagePath"), QVariant("image://events/menudark"));
        QCOMPARE(elementOf(themes, "dark", 0).value("rotation"), QVariant(-90));
        QVERIFY(themes.eventImage("badge").isNull());

        // The images as the interface draws them.
        QQmlComponent component(&engine);
        // The row places the images at x 0 to 23, 24 to 35 and 36 to 47. The third is left out of
        // ready because its picture must not load, and waiting for it would time out.
        component.setData("import QtQuick\nimport QtQuick.Window\n"
                          "Window { width: 60; height: 30; visible: true; color: \"white\"\n"
                          "  property alias ready: row.ready\n"
                          "  Row { id: row; property bool ready: a.status === Image.Ready && b.status === Image.Ready\n"
                          "    Image { id: a; width: 24; height: 16; source: \"image://events/menu\" }\n"
                          "    Image { id: b; width: 12; height: 12; source: \"image://events/menudark\" }\n"
                          "    Image { width: 12; height: 12; source: \"image://events/badge\" } } }\n",
                          QUrl(QStringLiteral("qrc:/EventImages.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(root->property("ready").toBool(), 10000);
        QImage image;
        // Ready images may not be in a drawn frame yet, so the grab is repeated until x 30, inside
        // the second image, is blue. The checks below use that same grab; y 20 lies under the 16
        // pixel high row.
        QTRY_COMPARE_WITH_TIMEOUT((image = window->grabWindow()).pixelColor(30, 6), QColor("#2040e0"), 5000);
        ktest::saveScreenshot(image, "event-images");
        QCOMPARE(image.pixelColor(12, 8), QColor("#d02020"));
        QCOMPARE(image.pixelColor(42, 6), QColor("white")); // no image for the forged element
        QCOMPARE(image.pixelColor(30, 20), QColor("white"));

        // A failed fetch keeps every decoration and image.
        routeEvents(500, "{}");
        // Both spies exist before the refresh, so no signal of it can be missed.
        QueuedSignalSpy fetched(lib, &KtLib::eventsFetched);
        QSignalSpy changed(&themes, &QAbstractItemModel::dataChanged);
        themes.refreshEvents();
        QTRY_COMPARE_WITH_TIMEOUT(fetched.count(), 1, 20000);
        QVERIFY(fetched[0][0].value<KtInfo::ErrorCodeE>() != KtInfo::EC_NO_ERROR);
        // Lets already queued events run first; otherwise a count of zero could just mean that a
        // change had not been delivered yet.
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 0);
        // The saved map came from the "light" row, so this also relies on row 0 showing the same
        // decoration.
        QCOMPARE(themes.dataFromRow(0, "eventInfo").toMap(), info);
        QCOMPARE(themes.eventImage("menu").size(), QSize(12, 8));

        // A new list: its elements replace the old ones, and so do their images.
        routeEvents(200, ktest::eventListBody({{"Spring", "", {{"star", "", 0, 0, 0, 0, 45, blue}}}}));
        themes.refreshEvents();
        QTRY_COMPARE_WITH_TIMEOUT(themes.dataFromRow(0, "eventInfo").toMap().value("name"), QVariant("Spring"), 20000);
        // "star" names no theme, so the dark theme gets it too, under its plain key.
        QCOMPARE(elementOf(themes, "dark", 0).value("imagePath"), QVariant("image://events/star"));
        QCOMPARE(themes.eventImage("star").size(), QSize(6, 6));
        QVERIFY(themes.eventImage("menu").isNull());
        QVERIFY(themes.eventImage("menudark").isNull());
    }
};

// The test opens a QQuickWindow, so it needs the GUI application this macro creates; the guiless
// variant would not do.
QTEST_MAIN(KtThemesEventsE2eTest)
#include "KtThemesEvents_e2e_test.moc"
