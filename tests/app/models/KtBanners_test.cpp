// The banner list over the bridge, whose library answers are held by the test and given when it
// chooses: a new bundle replaces rows and images, the same bundle or a failure changes nothing, a
// timer tick while a fetch is out asks nothing, and the image provider serves the table.

#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "models/KtBanners.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <mutex>

// Lets the enum travel in a QVariant. The macro has to stand at global scope, outside the
// anonymous namespace.
Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

// ---- the library's banner fetch, scripted ----
std::mutex fetchLock;
// fetches and pending are read and written under fetchLock only, as the bridge need not call the
// fetch on the test's thread.
int fetches = 0;
std::function<void(uint16_t, const bannersInfoS &)> pending;

// Counts the call, parks its callback and reports success at once, so the caller goes on waiting
// until answer() runs the callback. Only one callback is kept: a second fetch before the answer
// would replace the first.
uint16_t sFetchBanners(const std::string &, std::function<void(uint16_t, const bannersInfoS &)> done)
{
    std::lock_guard l(fetchLock);
    ++fetches;
    pending = std::move(done);
    return 0x9000;
}

void noFinish() {}

int fetchCount()
{
    std::lock_guard l(fetchLock);
    return fetches;
}

// A bundle of n banners, the k-th (from 1) named "B<k>", k pixels wide.
bannersInfoS bundle(const std::string &id, int n, const std::string &link = "https://halvern.test/b")
{
    bannersInfoS list;
    list.bundleId = id;
    for (int k = 1; k <= n; ++k) {
        // The texts are grown from the literal: GCC 12 misreads the inlined growth of
        // `"literal" + text` as an overflow (-Wstringop-overflow).
        const std::string number = std::to_string(k);
        // The picture is k pixels wide, so image("3").width() == 3 proves that the third banner's
        // picture is served. The hue k * 40 must stay below 360, so n may be 8 at most.
        list.banners.push_back({ std::string("B").append(number), std::string("about ").append(number),
            ktest::pngUrl(QColor::fromHsv(k * 40, 200, 200), k, 4).toStdString(), link });
    }
    return list;
}

// Answers the outstanding fetch.
void answer(uint16_t status, const bannersInfoS &list)
{
    // The callback is taken out under the lock but called after its release: fetchLock is not
    // recursive, and a callback that led to a new fetch on this thread would otherwise deadlock.
    std::function<void(uint16_t, const bannersInfoS &)> done;
    {
        std::lock_guard l(fetchLock);
        done = std::move(pending);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        pending = nullptr;
    }
    // On failure this returns from answer() alone and the calling test runs on, so tests wait for
    // fetchCount() to reach the expected number before they answer.
    QVERIFY(done);
    done(status, list);
}

// The table-backed provider the composition root hands in, reduced to what the model relies on.
class TableProvider : public QQuickImageProvider {
public:
    // Forced asynchronous loading means that QML requests images off the GUI thread, hence the
    // shared lock. Both pointers are borrowed and must stay valid for as long as images are
    // requested.
    TableProvider(const QHash<QString, QImage> *images, QRecursiveMutex *lock)
        : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
        , images_(images)
        , lock_(lock)
    {
    }
    QImage requestImage(const QString &id, QSize *size, const QSize &requested) override
    {
        // Held until the return, so the table cannot change during the lookup as long as its
        // writer takes the same lock. An unknown id yields a null image.
        QMutexLocker locker(lock_);
        QImage image = images_->value(id);
        // Scales only when both sides are given: 10x20 is applied, while 10x0 and the default
        // QSize(), which is -1x-1, leave the picture as it is.
        if (!image.isNull() && requested.width() > 0 && requested.height() > 0)
            image = image.scaled(requested);
        if (size)
            *size = image.size();
        return image;
    }

private:
    const QHash<QString, QImage> *images_;
    QRecursiveMutex *lock_;
};

// Sets just the two entries these tests depend on; the others keep the defaults of TlApi.
TlApi scriptedApi()
{
    TlApi api;
    api.Finish = noFinish;
    api.FetchBanners = sFetchBanners;
    return api;
}

} // namespace

class KtBannersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KtLib> lib;

private slots:
    // Runs before each test function and each data row. The counters are reset before the bridge
    // is built, so a fetch count of 1 always refers to the current test's model.
    void init()
    {
        {
            std::lock_guard l(fetchLock);
            fetches = 0;
            pending = nullptr;
        }
        lib = std::make_unique<KtLib>(scriptedApi());
    }
    // By now the test's model is gone, as a local or by an explicit delete, so no model outlives
    // the bridge it was given.
    void cleanup() { lib.reset(); }

    void startFetchesOnceAndShowsTheBundle();
    void sameBundleOrFailureChangesOnlyRefreshing_data();
    void sameBundleOrFailureChangesOnlyRefreshing();
    void fiveThenThreeThenEmpty();
    void timerTickWhileFetchingAsksNothing();
    void imagesThroughTheProvider();
    void linksThatAreNotHttpsAreServedEmpty_data();
    void linksThatAreNotHttpsAreServedEmpty();
};

void KtBannersTest::startFetchesOnceAndShowsTheBundle()
{
    KtBanners model(lib.get(), nullptr, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy refreshing(&model, &KtBanners::refreshingChanged);
    QSignalSpy blockId(&model, &KtBanners::blockIdChanged);
    QVERIFY(model.refreshing());
    QTRY_COMPARE(fetchCount(), 1);
    answer(0x9000, bundle("bundle-1", 2));
    QTRY_VERIFY(!model.refreshing());
    // The constructor had set refreshing before the spy was attached, so only the fall back to
    // false is counted.
    QCOMPARE(refreshing.count(), 1);
    QCOMPARE(blockId.count(), 1);
    QCOMPARE(model.blockId(), QString("bundle-1"));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.dataFromRow(0, "name"), QVariant("B1"));
    QCOMPARE(model.dataFromRow(1, "description"), QVariant("about 2"));
    QCOMPARE(model.dataFromRow(1, "image"), QVariant("image://banners/2"));
    QCOMPARE(model.dataFromRow(0, "link"), QVariant("https://halvern.test/b"));
    // The two ways to miss: a role that is not served on a valid row, and a row one past the end
    // of a two-row list.
    QVERIFY(!model.data(model.index(0, 0), 261).isValid());
    QVERIFY(!model.data(model.index(2, 0), 257).isValid());
    QCOMPARE(model.image("2").width(), 2);
    QVERIFY(model.image("3").isNull());
    // create() hands QML the existing model instead of building another. With C++ ownership the
    // QML engine will not try to delete it, which matters here because it lives on the stack.
    QCOMPARE(KtBanners::create(nullptr, nullptr), &model);
    QCOMPARE(QQmlEngine::objectOwnership(&model), QQmlEngine::CppOwnership);
}

void KtBannersTest::sameBundleOrFailureChangesOnlyRefreshing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("secondId");
    QTest::newRow("same bundle") << 0x9000 << "bundle-1";
    // The id differs on purpose: if the model looked at the id before the status, this row would
    // replace the banners.
    QTest::newRow("failure with a new bundle") << 0x6F00 << "bundle-2";
}

void KtBannersTest::sameBundleOrFailureChangesOnlyRefreshing()
{
    QFETCH(int, status);
    QFETCH(QString, secondId);
    KtBanners model(lib.get(), nullptr, nullptr);
    QTRY_COMPARE(fetchCount(), 1);
    answer(0x9000, bundle("bundle-1", 2));
    QTRY_VERIFY(!model.refreshing());
    QSignalSpy refreshing(&model, &KtBanners::refreshingChanged);
    QSignalSpy blockId(&model, &KtBanners::blockIdChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QVERIFY(QMetaObject::invokeMethod(&model, "onUpdateTimer"));
    QTRY_COMPARE(fetchCount(), 2);
    QVERIFY(model.refreshing());
    // Four banners against the two on show, so a bundle applied by mistake would change the row
    // count.
    answer(uint16_t(status), bundle(secondId.toStdString(), 4));
    QTRY_VERIFY(!model.refreshing());
    // One change up at the tick and one down at the answer; the spies were attached after the
    // first bundle had settled.
    QCOMPARE(refreshing.count(), 2);
    QCOMPARE(blockId.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.blockId(), QString("bundle-1"));
    QCOMPARE(model.image("1").width(), 1);
}

void KtBannersTest::fiveThenThreeThenEmpty()
{
    KtBanners model(lib.get(), nullptr, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(fetchCount(), 1);
    answer(0x9000, bundle("five", 5));
    QTRY_COMPARE(model.rowCount(), 5);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy blockId(&model, &KtBanners::blockIdChanged);
    QVERIFY(QMetaObject::invokeMethod(&model, "onUpdateTimer"));
    QTRY_COMPARE(fetchCount(), 2);
    answer(0x9000, bundle("three", 3));
    QTRY_COMPARE(blockId.count(), 1);
    QCOMPARE(removed.count(), 1);
    // The arguments of rowsRemoved and rowsInserted are parent, first and last, with last
    // inclusive: five rows leave as 0 to 4 and three arrive as 0 to 2, each in a single step.
    QCOMPARE(removed[0][1].toInt(), 0);
    QCOMPARE(removed[0][2].toInt(), 4);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted[0][1].toInt(), 0);
    QCOMPARE(inserted[0][2].toInt(), 2);
    QCOMPARE(model.blockId(), QString("three"));
    QCOMPARE(model.dataFromRow(0, "image"), QVariant("image://banners/1"));
    QCOMPARE(model.dataFromRow(2, "image"), QVariant("image://banners/3"));
    QCOMPARE(model.image("3").width(), 3);
    QVERIFY(model.image("4").isNull());

    QVERIFY(QMetaObject::invokeMethod(&model, "onUpdateTimer"));
    QTRY_COMPARE(fetchCount(), 3);
    answer(0x9000, bundle("none", 0));
    QTRY_COMPARE(blockId.count(), 2);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(removed.count(), 2);
    // Still the one insertion from the bundle of three: an empty bundle removes the old rows and
    // announces no insertion, yet its id is taken over.
    QCOMPARE(inserted.count(), 1);
    QVERIFY(model.image("1").isNull());
    QCOMPARE(model.blockId(), QString("none"));
}

void KtBannersTest::timerTickWhileFetchingAsksNothing()
{
    KtBanners model(lib.get(), nullptr, nullptr);
    QSignalSpy refreshing(&model, &KtBanners::refreshingChanged);
    QTRY_COMPARE(fetchCount(), 1);
    QVERIFY(QMetaObject::invokeMethod(&model, "onUpdateTimer"));
    QVERIFY(QMetaObject::invokeMethod(&model, "onUpdateTimer"));
    // Keeps the event loop turning for a while, so that a fetch wrongly started by either tick has
    // time to be counted.
    QTest::qWait(100);
    QCOMPARE(fetchCount(), 1);
    QCOMPARE(refreshing.count(), 0);
    answer(0x9000, bundle("one", 1));
    QTRY_VERIFY(!model.refreshing());
    // Once the answer is in, a tick fetches again, so the block lasts only as long as the
    // outstanding fetch.
    QVERIFY(QMetaObject::invokeMethod(&model, "onUpdateTimer"));
    QTRY_COMPARE(fetchCount(), 2);
}

void KtBannersTest::imagesThroughTheProvider()
{
    QQmlEngine engine;
    const QHash<QString, QImage> *table = nullptr;
    // The factory receives the image table and its lock and returns the provider, which the engine
    // then owns. Keeping the table pointer lets the test look at the images directly.
    auto *model = new KtBanners(lib.get(), nullptr, &engine, [&](const QHash<QString, QImage> *images, QRecursiveMutex *lock) {
        table = images;
        return new TableProvider(images, lock);
    });
    // Non-null only if the constructor itself called the factory.
    QVERIFY(table);
    auto *provider = dynamic_cast<QQuickImageProvider *>(engine.imageProvider("banners"));
    QVERIFY(provider);
    QCOMPARE(int(provider->imageType()), int(QQuickImageProvider::Image));
    QVERIFY(provider->flags() & QQmlImageProviderBase::ForceAsynchronousImageLoading);
    QTRY_COMPARE(fetchCount(), 1);
    answer(0x9000, bundle("two", 2));
    QTRY_COMPARE(model->rowCount(), 2);
    QSize size;
    QCOMPARE(provider->requestImage("2", &size, QSize()).size(), QSize(2, 4));
    QCOMPARE(provider->requestImage("1", &size, QSize(10, 20)).size(), QSize(10, 20));
    QCOMPARE(provider->requestImage("1", &size, QSize(10, 0)).size(), QSize(1, 4));
    QVERIFY(provider->requestImage("3", &size, QSize()).isNull());
    QCOMPARE(table->size(), 2);
    // Deleted last, while the engine is still alive; table and the provider rest on pointers the
    // model handed out and must not be used after this.
    delete model;
}

void KtBannersTest::linksThatAreNotHttpsAreServedEmpty_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("served");
    QTest::newRow("https") << "https://halvern.test/a?b=1" << "https://halvern.test/a?b=1";
    QTest::newRow("http") << "http://halvern.test/a" << "";
    QTest::newRow("file") << "file:///etc/passwd" << "";
    QTest::newRow("javascript") << "javascript:alert(1)" << "";
    QTest::newRow("relative") << "/promo" << "";
    // The scheme alone is not enough: this one is https, but its host part is empty.
    QTest::newRow("no host") << "https:///x" << "";
    QTest::newRow("empty") << "" << "";
}

void KtBannersTest::linksThatAreNotHttpsAreServedEmpty()
{
    QFETCH(QString, link);
    QFETCH(QString, served);
    KtBanners model(lib.get(), nullptr, nullptr);
    QTRY_COMPARE(fetchCount(), 1);
    answer(0x9000, bundle("links", 1, link.toStdString()));
    QTRY_COMPARE(model.rowCount(), 1);
    QCOMPARE(model.dataFromRow(0, "link").toString(), served);
    // A refused link blanks only the link; the banner keeps its row and its name.
    QCOMPARE(model.dataFromRow(0, "name"), QVariant("B1"));
}

QTEST_MAIN(KtBannersTest)
#include "KtBanners_test.moc"
