/*
 * Runs library calls either directly on the caller's thread or on worker threads, and brings those
 * workers to an end at shutdown. A launch first needs a permit from the shared semaphore; with
 * none free it is stored and later posted to the bridge's own thread. Two counters follow each
 * worker, one for its started thread and one for the span between beginWorker and endWorker, and
 * shutdown waits for both. Device changes go through a list that a single worker empties, which
 * keeps their signals in order.
 */
#include "bridge/KtLib.h"

#include "bridge/GrowingCall.h"
#include "bridge/ThreadedObject.h"
#include "bridge/WorkerLaunch.h"
#include "bridge/WorkerSemaphore.h"
#include "types/ByteEncoders.h"
#include "types/WalletTypeTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTimeZone>

#include <openssl/crypto.h>

#include <atomic>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<uint> workerStackSize{ 0 };

// A worker whose body is a callable; ended runs after the body, as its last step.
class CallableWorker : public ThreadedObject {
public:
    CallableWorker(std::function<void(ObjThread*)> body, std::function<void()> ended)
        : body(std::move(body))
        , ended(std::move(ended))
    {
    }
    // The ended callable must follow the body: it lowers startedWorkers, which shutdown waits on.
    void run() override
    {
        body(workerThread);
        ended();
    }

private:
    std::function<void(ObjThread*)> body;
    std::function<void()> ended;
};

} // namespace

KtLib::KtLib()
    : KtLib(TlApi{})
{
}

// The bridge has no parent because moveToThread refuses an object with one. Living on its own
// thread, it can run queued calls, such as launches that waited for a permit, while the creating
// thread is blocked.
KtLib::KtLib(const TlApi& api)
    : QObject(nullptr)
    , api(api)
{
    ownThread = new QThread;
    ownThread->setObjectName(QStringLiteral("KtLib"));
    moveToThread(ownThread);
    ownThread->start(QThread::InheritPriority);
}

KtLib::~KtLib()
{
    if (shutdown() != 0) {
        // A worker is still inside the library: freeing the bridge or the library under it is no
        // option, so the process ends here without running destructors.
        std::fprintf(stderr, "KtLib: %d worker(s) still running at shutdown, ending the process\n", stillRunning);
        std::fflush(nullptr);
        ::_exit(0);
    }
    delete ownThread;
}

// Must run on a thread other than the bridge's own, since it waits for that thread to end. The
// finishing flag is raised before Finish, so that a worker released by that call cannot launch
// ordinary new work.
int KtLib::shutdown()
{
    if (shutDown)
        return stillRunning = runningWorkers.loadAcquire();
    shutDown = true;
    finishing.storeRelease(1);
    api.Finish();
    // Launches still waiting for a permit name this bridge as their owner and capture its pointer,
    // so they must not outlive it.
    workerSemaphore().dropWaiting(this);
    {
        QMutexLocker lock(&addressTypesMutex);
        pendingAddressTypes.clear();
    }
    {
        QMutexLocker lock(&nftBalanceMutex);
        pendingNftBalances.clear();
    }
    unspentQueue.takeAll();
    transactionsQueue.takeAll();
    detailsQueue.takeAll();
    fiatQueue.takeAll();
    QElapsedTimer elapsed;
    elapsed.start();
    // Events are processed between the sleeps so that queued results still reach receivers on this
    // thread. The same timer also limits the later wait for thread objects: if the workers took
    // 4900 ms, about 99 ms remain for that.
    while ((runningWorkers.loadAcquire() != 0 || startedWorkers.loadAcquire() != 0) && elapsed.elapsed() <= 4999) {
        QThread::msleep(10);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // A worker whose thread has started but has not reached beginWorker shows only in
    // startedWorkers, so a zero here is checked against that counter too.
    stillRunning = runningWorkers.loadAcquire();
    if (stillRunning == 0)
        stillRunning = startedWorkers.loadAcquire();
    if (stillRunning == 0) {
        // Thread objects of ended workers wait for deletion in the events just processed.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // A worker's body returns before its thread ends and hands its thread object to the
        // bridge's thread for deletion: that thread runs until the last such object is gone.
        while (bridgeOwnedThreads.loadAcquire() != 0 && elapsed.elapsed() <= 4999)
            QThread::msleep(1);
    }
    ownThread->quit();
    ownThread->wait();
    return stillRunning;
}

void KtLib::setWorkerStackSize(uint bytes)
{
    workerStackSize.store(bytes);
}

// A launch refused because the bridge is finishing calls neither body nor failed. A caller that
// keeps a "worker is running" flag must allow for that, as setCurrentDevice does by passing
// ignoreFinishing.
void KtLib::launchWorker(const QString& name, std::function<void(ObjThread*)> body,
    std::function<void(KtInfo::ErrorCodeE)> failed, bool ignoreFinishing)
{
    if (!ignoreFinishing && isFinishing())
        return;
    WorkerSemaphore::Waiting waiting;
    waiting.owner = this;
    waiting.start = [this, name, body, failed, ignoreFinishing] { handOnPermit(name, body, failed, ignoreFinishing); };
    // True means that the permit is held now and the worker starts from this thread. Otherwise the
    // stored start callable runs once another worker hands its permit on.
    if (workerSemaphore().acquireOrWait(std::move(waiting)))
        startWorker(name, body, failed);
}

void KtLib::handOnPermit(const QString& name, const std::function<void(ObjThread*)>& body,
    const std::function<void(KtInfo::ErrorCodeE)>& failed, bool ignoreFinishing)
{
    // Runs on the thread of the worker that handed its permit on; the launch itself happens on the
    // bridge's own thread, whose event loop deletes the thread object later.
    const bool posted = QMetaObject::invokeMethod(
        this,
        [this, name, body, failed, ignoreFinishing] {
            if (!ignoreFinishing && isFinishing()) {
                // The permit already belongs to this launch, so a cancelled launch has to give it
                // back; otherwise one worker slot would be lost for good.
                workerSemaphore().release();
                return;
            }
            startWorker(name, body, failed);
        },
        Qt::QueuedConnection);
    if (!posted)
        workerSemaphore().release();
}

void KtLib::startWorker(const QString& name, const std::function<void(ObjThread*)>& body,
    const std::function<void(KtInfo::ErrorCodeE)>& failed)
{
    auto* thread = new ObjThread;
    thread->setObjectName(name);
    if (const uint stack = workerStackSize.load())
        thread->setStackSize(stack);
    // A worker's own thread ends without running its event loop again: a thread object it makes
    // is deleted on the bridge's thread instead.
    if (dynamic_cast<ObjThread*>(QThread::currentThread())) {
        // The object is counted before it can be deleted, and the direct connection lowers the
        // count during the deletion itself, so shutdown does not stop the bridge's thread while a
        // deletion is pending.
        thread->moveToThread(ownThread);
        bridgeOwnedThreads.fetchAndAddOrdered(1);
        QObject::connect(
            thread, &QObject::destroyed, this, [this] { bridgeOwnedThreads.fetchAndSubOrdered(1); }, Qt::DirectConnection);
    }
    // Counted from here until its body has returned, so that shutdown also waits for a worker
    // whose thread has started but not yet reached beginWorker, and for one that still leaves a
    // lock of the bridge after endWorker.
    startedWorkers.fetchAndAddOrdered(1);
    auto* worker = new CallableWorker(body, [this] { startedWorkers.fetchAndSubOrdered(1); });
    if (WorkerLaunch::start(worker, thread))
        return;
    // The thread did not start: nothing of the launch remains but its answer.
    startedWorkers.fetchAndSubOrdered(1);
    // The failure answer runs synchronously on the launching thread, before this method returns,
    // so it must not rely on a lock that the launching code still holds.
    emit logIt(KtInfo::DL_Error, QStringLiteral("Worker thread %1 could not be started").arg(name));
    if (failed)
        failed(KtInfo::EC_INSUFFICIENT_MEMORY);
}

void KtLib::launch(const char* name, std::function<void()> body, std::function<void(KtInfo::ErrorCodeE)> failed)
{
    launchWorker(
        QString::fromLatin1(name),
        [this, body = std::move(body)](ObjThread* thread) {
            beginWorker(thread);
            body();
            endWorker(thread);
        },
        std::move(failed));
}

// The count rises before the thread is listed, and endWorker removes the thread before lowering
// the count, so a listed thread is always a counted one.
void KtLib::beginWorker(ObjThread* thread)
{
    runningWorkers.fetchAndAddOrdered(1);
    QMutexLocker lock(&runningThreadsMutex);
    runningThreads.append(thread);
}

void KtLib::endWorker(ObjThread* thread)
{
    {
        QMutexLocker lock(&runningThreadsMutex);
        runningThreads.removeOne(thread);
    }
    runningWorkers.fetchAndSubOrdered(1);
}

// ---- current device ----

uchar KtLib::currentDevice() const
{
    return uchar(curDevice.loadAcquire() & 0xFF);
}

KtLib::deviceStateS KtLib::currentDeviceState() const
{
    // A single load gives an id and a generation that belong together; two loads could mix the
    // states before and after a change.
    const quint64 state = curDevice.loadAcquire();
    return { uchar(state & 0xFF), state >> 8 };
}

// Setting the id that is already current changes nothing and emits nothing. The lock makes the new
// state and its list entry one step, so the announcements follow the order of the changes.
void KtLib::setCurrentDevice(uchar deviceId)
{
    {
        QMutexLocker lock(&deviceChangesMutex);
        const quint64 state = curDevice.loadRelaxed();
        if (deviceId == (state & 0xFF))
            return;
        // Starting from 0xFF (generation 0), device 3 gives 0x103, and going back to 0xFF gives
        // 0x2FF. The generation thus tells a device that left and returned from one that stayed.
        curDevice.storeRelease((((state >> 8) + 1) << 8) | deviceId);
        deviceChanges.append(deviceId);
        // The running worker announces this change after the ones before it.
        if (announcingDeviceChanges)
            return;
        // The flag is cleared only by announceDeviceChanges. The launch below therefore ignores
        // finishing, and its failure path announces on the calling thread; a launch dropped
        // silently would leave the flag set and later changes unannounced.
        announcingDeviceChanges = true;
    }
    launchWorker(
        QStringLiteral("setCurrentDevice"),
        [this](ObjThread* thread) {
            beginWorker(thread);
            announceDeviceChanges();
            endWorker(thread);
        },
        [this](KtInfo::ErrorCodeE) { announceDeviceChanges(); }, true);
}

void KtLib::announceDeviceChanges()
{
    for (;;) {
        uchar id = 0xFF;
        {
            QMutexLocker lock(&deviceChangesMutex);
            // The empty check and the clearing of the flag share one lock. Otherwise a change
            // added between them would see a running announcer and never be emitted.
            if (deviceChanges.isEmpty()) {
                announcingDeviceChanges = false;
                return;
            }
            id = deviceChanges.takeFirst();
        }
        // Emitted without the lock, so a receiver that runs directly may call setCurrentDevice;
        // its change is appended and taken up by this loop.
        emit currentDeviceChanged(id);
    }
}

// ---- synchronous calls ----

void KtLib::TerminateCurrentAction(uchar device)
{
    api.TerminateCurrentAction(device);
}

QVariantMap KtLib::FirmwareVersion(uchar device)
{
    const firmwareVersionS v = api.FirmwareVersion(device);
    QVariantMap map;
    map.insert(QStringLiteral("major"), int(v.major));
    map.insert(QStringLiteral("minor"), int(v.minor));
    map.insert(QStringLiteral("revision"), int(v.revision));
    // A date whose three parts are all zero becomes an invalid QDate.
    map.insert(QStringLiteral("date"), (v.year || v.month || v.day) ? QDate(v.year, v.month, v.day) : QDate());
    // The protocol bytes are read as signed: 0xFF becomes -1.
    map.insert(QStringLiteral("protoMajor"), int(int8_t(v.protoMajor)));
    map.insert(QStringLiteral("protoMinor"), int(int8_t(v.protoMinor)));
    map.insert(QStringLiteral("viewOnly"), bool(v.viewOnly));
    return map;
}

QVariantMap KtLib::AvailableSpace(uchar device)
{
    const availableSpaceS space = api.AvailableSpace(device);
    QVariantMap map;
    map.insert(QStringLiteral("available"), qint64(space.free));
    map.insert(QStringLiteral("complete"), qint64(space.complete));
    return map;
}

QList<int> KtLib::Devices()
{
    uint8_t ids[255] = {};
    // Goes in as the capacity of the array and comes back as the number of ids. A failed call
    // gives the same empty list as no devices.
    uint8_t count = 255;
    QList<int> devices;
    if (api.Devices(ids, &count) != KtInfo::EC_NO_ERROR)
        return devices;
    for (uint8_t i = 0; i < count && i < 255; ++i)
        devices.append(ids[i]);
    return devices;
}


QStringList KtLib::ExchangeSignatureTypes(uchar device)
{
    static const char* const names[] = { "CHANGE01", "CHGNOW01", "CHGHER01", "URL_REF1" };
    // 2048 is only the starting size: if the library asks for 3000, callGrowing resizes and calls
    // once more. On success the vector is cut to the returned count, so the loop below sees only
    // filled entries.
    std::vector<int32_t> types(2048, 0);
    const uint16_t status = callGrowing<int32_t, uint16_t>(
        types, [&](int32_t* p, uint16_t* n) { return api.ExchangeSignatureTypes(device, p, n); });
    QStringList list;
    if (status != KtInfo::EC_NO_ERROR)
        return list;
    for (int32_t id : types)
        list.append(id >= 0 && id < 4 ? QString::fromLatin1(names[id]) : QString());
    return list;
}

KtInfo::ErrorCodeE KtLib::MaxInputsForOutputs(
    uchar device, KtInfo::WalletTypeE walletType, uint outputs, quint32* maxInputs)
{
    return KtInfo::ErrorCodeE(api.MaxInputsForOutputs(device, typeWithoutTokenIndex(walletType), outputs, maxInputs));
}

QList<KtInfo::WebServiceDescS> KtLib::WebServices(KtInfo::WalletTypeE walletType)
{
    const uint32_t type = typeWithoutTokenIndex(walletType);
    uint16_t count = 0;
    // This first call only asks for the count. Its status is not looked at, since the second call
    // decides the result.
    api.WebServices(type, nullptr, &count);
    std::vector<webServiceEntryS> entries(count, webServiceEntryS{ 0, nullptr });
    uint16_t filled = count;
    QList<KtInfo::WebServiceDescS> list;
    // If the second call reports more entries than were allocated, the result is an empty list,
    // because reading them would run past the vector.
    if (api.WebServices(type, entries.data(), &filled) != KtInfo::EC_NO_ERROR || filled > count)
        return list;
    for (uint16_t i = 0; i < filled; ++i) {
        KtInfo::WebServiceDescS desc;
        desc.type = KtInfo::WebServiceTypeE(entries[i].id);
        desc.name = entries[i].name ? QString::fromUtf8(entries[i].name) : QString();
        list.append(desc);
    }
    return list;
}

KtInfo::ErrorCodeE KtLib::SelectWebService(KtInfo::WalletTypeE walletType, KtInfo::WebServiceTypeE serviceType)
{
    return KtInfo::ErrorCodeE(api.SelectWebService(typeWithoutTokenIndex(walletType), serviceType));
}

KtInfo::ErrorCodeE KtLib::SetDefaultWebService(KtInfo::WalletTypeE walletType)
{
    return KtInfo::ErrorCodeE(api.SetDefaultWebService(uint32_t(walletType)));
}

KtInfo::ErrorCodeE KtLib::RemoveProvider(KtInfo::WalletTypeE type)
{
    return KtInfo::ErrorCodeE(api.RemoveProvider(uint32_t(type)));
}

KtInfo::ErrorCodeE KtLib::RemoveViewOnlyDevice(uchar id)
{
    return KtInfo::ErrorCodeE(api.RemoveViewOnlyDevice(id));
}

KtInfo::ErrorCodeE KtLib::InitViewOnlyDevice(
    const QString& fileName, const QString& newPassword, const QByteArray& uniqueId, uint8_t* newId)
{
    const QByteArray name = fileName.toUtf8();
    QByteArray passwordText = newPassword.toUtf8();
    std::vector<uint8_t> password(passwordText.begin(), passwordText.end());
    // The UTF-8 copy is overwritten as soon as the vector holds the bytes, and the vector after
    // the library call. OPENSSL_cleanse is used because a compiler may drop a plain memset on
    // memory that is not read again.
    if (!passwordText.isEmpty())
        OPENSSL_cleanse(passwordText.data(), size_t(passwordText.size()));
    const std::vector<uint8_t> id(uniqueId.begin(), uniqueId.end());
    const uint16_t status = api.InitViewOnlyDevice(std::string(name.constData(), size_t(name.size())), password, id, newId);
    if (!password.empty())
        OPENSSL_cleanse(password.data(), password.size());
    return KtInfo::ErrorCodeE(status);
}

// ---- backup names ----

KtLib::bkpInfoS KtLib::parseBackupFileName(const QString& name)
{
    // For "a_b_c_d.bin" the stem is "a_b_c_d", the time text is "bc" and the name is decoded from
    // "d". Everything after the first dot and any fifth part are ignored.
    bkpInfoS info;
    info.fileName = name;
    const QString stem = name.split(QLatin1Char('.')).first();
    const QStringList parts = stem.split(QLatin1Char('_'));
    if (parts.size() < 3)
        return info; // no date and time parts: no time stamp and no name
    const QString timeText = parts[1] + parts[2];
    if (parts.size() >= 4) {
        std::vector<uint8_t> bytes;
        // A part that does not decode leaves the name empty, while the time stamp is still read.
        if (decodeBase58(parts[3].toStdString(), bytes))
            info.name = QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }
    // The two parts must join to eight date digits and six time digits; other text gives an
    // invalid QDateTime.
    info.timeStamp = QDateTime::fromString(timeText, QStringLiteral("yyyyMMddhhmmss"));
    return info;
}
