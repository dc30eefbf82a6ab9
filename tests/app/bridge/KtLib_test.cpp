// The bridge's own machinery with library functions swapped where the real library cannot answer on
// demand: the worker scheme and its permits, shutdown, the current device, the grow-and-retry rule,
// the wallet-record walk, the address-type queue, extra-field texts, backup names and secret wipes.

#include "BridgeTesting.h"
#include "bridge/ExtraFieldsText.h"
#include "bridge/KtLib.h"
#include "bridge/SecretBytes.h"
#include "bridge/WalletRecords.h"
#include "bridge/WorkerSemaphore.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>

// Builds bridges on a function table with swapped entries, so that a test decides when a library
// call returns and what it answers, and then checks the signals, return values, permits and worker
// counts. A gate holds calls on worker threads, a script makes buffer calls refuse their first
// tries, and recorders note the order, thread and secret buffers of calls. Their state is global
// to the process: init resets the gate and the script before each slot, while the other recorders
// are cleared by the tests that use them. Mutexes guard the gate and the recorders, since workers
// change them while the test's thread looks on.
Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

// ---- a gate that swapped functions wait at ----
std::mutex gateLock;
// Serves both directions: the test waits on it for calls to arrive, and the calls wait on it for
// permission to leave. Hence notify_all throughout; a single wake-up could go to the wrong side.
std::condition_variable gateChanged;
int gateOpenings = 0; // calls that may pass
// Calls that are inside the gate now, not the total so far: it falls again when a call leaves.
int gateWaiting = 0;
bool gateFinished = false; // tl_Finish was called
// Keeps a call at the gate even after a finish, which imitates a library call that cannot be
// interrupted.
bool ignoreFinish = false;

// Wakes nobody, so it expects that no call from an earlier test is still waiting.
void resetGate()
{
    std::lock_guard l(gateLock);
    gateOpenings = 0;
    gateWaiting = 0;
    gateFinished = false;
    ignoreFinish = false;
}

// Adds to the openings instead of setting them. Unused ones remain, so a call that arrives later
// passes at once.
void openGate(int calls)
{
    std::lock_guard l(gateLock);
    gateOpenings += calls;
    gateChanged.notify_all();
}

// Waits until at least count calls are at the gate and returns false when the time runs out. The
// condition is checked under the lock first, so calls that arrived earlier are not missed.
bool waitForWaiting(int count, int ms)
{
    std::unique_lock l(gateLock);
    return gateChanged.wait_for(l, std::chrono::milliseconds(ms), [&] { return gateWaiting >= count; });
}

// Announces its arrival and then sleeps until it may pass. It uses up one opening and answers
// 0x9000, or answers 0x6F00 when released by a finish. With two calls waiting and one opening, one
// passes and the other sleeps on.
uint16_t gatedResetSeed(uint8_t)
{
    std::unique_lock l(gateLock);
    ++gateWaiting;
    gateChanged.notify_all();
    gateChanged.wait(l, [] { return gateOpenings > 0 || (gateFinished && !ignoreFinish); });
    --gateWaiting;
    // An opening is looked at before the finish, so a call that finds both answers with success.
    if (gateOpenings > 0) {
        --gateOpenings;
        return 0x9000;
    }
    return 0x6F00;
}

// Takes the place of the library's finish call and wakes all waiting calls, so that each can leave
// with 0x6F00 unless ignoreFinish is set.
void gateFinish()
{
    std::lock_guard l(gateLock);
    gateFinished = true;
    gateChanged.notify_all();
}

// The device's PIN calls in the order they reached it: 'F' for a forget (which waits at the gate),
// 'E' for an entry.
std::mutex pinOrderLock;
QByteArray pinOrder;

// Notes its letter after the gate has let it go, so the letter marks the end of the forget. An
// entry that overtook it would produce "EF".
uint16_t gatedForgetPin(uint8_t device)
{
    // The gate is passed before pinOrderLock is taken. Holding that lock while waiting would also
    // hold back an entry that came too early, and the wrong order would go unseen.
    const uint16_t status = gatedResetSeed(device);
    std::lock_guard l(pinOrderLock);
    pinOrder += 'F';
    return status;
}

// Never waits at the gate, so its letter appears as soon as the bridge lets the entry through.
uint16_t orderedEnterPin(uint8_t, const uint8_t*, uint16_t)
{
    std::lock_guard l(pinOrderLock);
    pinOrder += 'E';
    return 0x9000;
}

// The base for every bridge in these tests. Finish is swapped together with ResetRNGSeed, because
// a shutdown must be able to release the calls held at the gate.
TlApi gatedApi()
{
    TlApi api;
    api.ResetRNGSeed = gatedResetSeed;
    api.Finish = gateFinish;
    return api;
}

// ---- a scripted buffer call: answers 0x6700 with `needed` the first `wrongLengthTimes` calls ----
struct Script {
    // With 0 the first call succeeds, with 1 the second, and with 2 both tries of a bridge that
    // retries once are refused.
    int wrongLengthTimes = 0;
    // Reported in both cases: as the size wanted with a refusal and as the size written with a
    // success.
    uint32_t needed = 0;
    std::vector<uint32_t> capacities; // the capacity of each call
    QByteArray answer; // the bytes of a successful answer (for byte buffers)
};
// Replaced by a fresh one in init, so capacities holds the calls of the current row alone.
Script script;

// Shared by the buffer calls below. With one refusal and needed 3000, a call offering 2048 gets
// 0x6700 and 3000, and the next gets 0x9000. Success depends on the number of the call and not on
// the capacity, so a script whose answer is larger than the first buffer must refuse the first
// call.
template <typename Count>
uint16_t scriptedCount(Count* count)
{
    // Noted before the decision, so that the size of the list is the number of this call, counted
    // from 1.
    script.capacities.push_back(uint32_t(*count));
    if (int(script.capacities.size()) <= script.wrongLengthTimes) {
        *count = Count(script.needed);
        return 0x6700;
    }
    *count = Count(script.needed);
    return 0x9000;
}

// The ids run 0, 7, 2, 3, 0, 1, 2, 3 and so on: a cycle of four with an id at index 1 that the
// bridge has no name for. Nothing is written on a refusal.
uint16_t scriptedSignatureTypes(uint8_t, int32_t* types, uint16_t* count)
{
    const uint16_t status = scriptedCount(count);
    if (status == 0x9000)
        for (uint16_t i = 0; i < *count; ++i)
            types[i] = i == 1 ? 7 : int32_t(i % 4);
    return status;
}

// Each entry gets a value of its own, counted up from 0x20000.
uint16_t scriptedSavedTypes(uint8_t, uint32_t* types, uint16_t* count)
{
    const uint16_t status = scriptedCount(count);
    if (status == 0x9000)
        for (uint16_t i = 0; i < *count; ++i)
            types[i] = 0x20000 + i;
    return status;
}

// The types of the latest call, kept so that a test can see what the bridge made of the caller's
// list.
std::vector<uint32_t> walletListTypes;
// Takes the size from the prepared answer, so a test sets only the bytes and the number of
// refusals. The types are noted on refused calls too.
uint16_t scriptedWalletList(uint8_t, const uint32_t* types, uint16_t count, uint32_t, uint8_t* out, uint32_t* size)
{
    walletListTypes.assign(types, types + count);
    script.needed = uint32_t(script.answer.size());
    const uint16_t status = scriptedCount(size);
    if (status == 0x9000)
        std::memcpy(out, script.answer.constData(), size_t(script.answer.size()));
    return status;
}

// The length includes the closing NUL, which the test has to put into the answer itself.
uint16_t scriptedAddressToType(uint8_t, uint32_t, const char*, uint8_t, char* out, uint16_t* length, uintptr_t)
{
    script.needed = uint32_t(script.answer.size());
    const uint16_t status = scriptedCount(length);
    if (status == 0x9000)
        std::memcpy(out, script.answer.constData(), size_t(script.answer.size()));
    return status;
}

// The user length is fixed at 3 and set only on success, so an answer has to begin with three
// bytes of user data; the rest is the text of the extra fields.
uint16_t scriptedUserData(uint8_t, uint32_t, const char*, uint8_t* out, uint16_t* length, uint16_t* userLength, uint8_t*)
{
    script.needed = uint32_t(script.answer.size());
    const uint16_t status = scriptedCount(length);
    if (status == 0x9000) {
        std::memcpy(out, script.answer.constData(), size_t(script.answer.size()));
        *userLength = 3;
    }
    return status;
}

// One wallet record as the library writes it.
QByteArray record(uint32_t type, const QByteArray& address, const QByteArray& userData, const QByteArray& extra,
    int dataLengthChange = 0, int userLengthChange = 0)
{
    // Numbers are written low byte first, in a header of 14 bytes: type 4, status 2, password id
    // 1, a zero byte, then address, data and user lengths of 2 each. The address, user data and
    // extra fields follow. For "1abc", "user" and {"a":"b"} the lengths are 4, 13 and 4, and the
    // record takes 14 + 4 + 13 = 31 bytes.
    QByteArray r;
    auto put16 = [&](int v) {
        r.append(char(v & 0xFF));
        r.append(char((v >> 8) & 0xFF));
    };
    for (int i = 0; i < 4; ++i)
        r.append(char((type >> (8 * i)) & 0xFF));
    put16(5); // status
    r.append(char(2)); // password id
    r.append(char(0));
    put16(int(address.size()));
    // The data length covers the user data and the extra fields together. The two changes alter
    // only the stated lengths and leave the bytes alone, which is how the tests make records that
    // contradict themselves.
    put16(int(userData.size() + extra.size()) + dataLengthChange);
    put16(int(userData.size()) + userLengthChange);
    return r + address + userData + extra;
}

// ---- the address-type queue ----
std::mutex addressLock;
QStringList addressCalls; // "device:type@thread"
// Set by the test to keep the first call busy while it queues more behind it.
bool holdFirstAddressCall = false;
std::condition_variable addressChanged;
bool addressReleased = false;

// Notes device, type and thread name, then answers with two address types made from its arguments:
// device 2 and type 0x20000 give 2 and 2. Type 0x40000 is refused with 0x6A88, so that one entry
// in the queue fails.
uint16_t recordedAddressTypes(uint8_t device, uint32_t type, uint8_t* out, uint16_t* count)
{
    std::unique_lock l(addressLock);
    addressCalls.append(QStringLiteral("%1:%2@%3").arg(device).arg(type, 0, 16).arg(QThread::currentThread()->objectName()));
    addressChanged.notify_all();
    // The wait gives the lock back while it sleeps, so the test can still read addressCalls.
    if (holdFirstAddressCall && addressCalls.size() == 1)
        addressChanged.wait(l, [] { return addressReleased; });
    if (type == 0x40000)
        return 0x6A88;
    *count = 2;
    out[0] = uint8_t(device);
    out[1] = uint8_t(type >> 16);
    return 0x9000;
}

// ---- secret wipes ----
struct Seen {
    // Used to compare addresses only. The buffer may be gone by the time the test looks, so it
    // must not be read through this pointer.
    const uint8_t* pointer;
    size_t length;
    // Worked out inside the observer, while the buffer still exists.
    bool zero;
};
std::mutex seenLock;
// Pointer and length of each secret in the order the swapped calls received them.
std::vector<std::pair<const uint8_t*, uint16_t>> passedSecrets;
std::vector<Seen> wipes;

// Looks at the bytes at the moment of the report, as a later look could meet freed memory. An
// empty buffer counts as zero.
void observeWipe(const uint8_t* data, size_t size)
{
    std::lock_guard l(seenLock);
    bool zero = true;
    for (size_t i = 0; i < size; ++i)
        zero = zero && data[i] == 0;
    wipes.push_back({ data, size, zero });
}

// Takes one PIN and refuses others with 0x6982, so the test can follow a secret through both a
// success and a failure.
uint16_t recordingPin(uint8_t, const uint8_t* pin, uint16_t length)
{
    std::lock_guard l(seenLock);
    passedSecrets.emplace_back(pin, length);
    return std::memcmp(pin, "1234", 4) == 0 && length == 4 ? 0x9000 : 0x6982;
}

// Always refuses. Both passwords are noted, the old one first, which the expected list of lengths
// relies on.
uint16_t recordingChange(uint8_t, uint32_t, const char*, const uint8_t* oldPassword, uint16_t oldLength,
    const uint8_t* newPassword, uint16_t newLength)
{
    std::lock_guard l(seenLock);
    passedSecrets.emplace_back(oldPassword, oldLength);
    passedSecrets.emplace_back(newPassword, newLength);
    return 0x6982;
}

// Notes the password and then the key text. The address is written with its NUL and a length of 5,
// and the bridge has to drop that last byte.
uint16_t recordingImport(uint8_t, uint32_t, const uint8_t* password, uint16_t passwordLength, const uint8_t*,
    uint16_t, const char* key, uint16_t keyLength, char* address, uint16_t* addressLength, const char*)
{
    std::lock_guard l(seenLock);
    passedSecrets.emplace_back(password, passwordLength);
    passedSecrets.emplace_back(reinterpret_cast<const uint8_t*>(key), keyLength);
    std::memcpy(address, "addr\0", 5);
    *addressLength = 5;
    return 0x9000;
}

// Launches a worker that launches count short workers, each running child.
void launchFromAWorker(KtLib& lib, int count, std::function<void(ObjThread*)> child)
{
    // The bodies run after this function has returned, so count and child are copied into them.
    // The bridge is taken by reference and must outlive its workers.
    lib.launchWorker(
        QStringLiteral("Parent"),
        [&lib, count, child](ObjThread* t) {
            // Each body is framed by beginWorker and endWorker; the parent stays counted as
            // running until it has launched all its children.
            lib.beginWorker(t);
            for (int i = 0; i < count; ++i) {
                lib.launchWorker(
                    QStringLiteral("Child"),
                    [&lib, child](ObjThread* c) {
                        lib.beginWorker(c);
                        child(c);
                        lib.endWorker(c);
                    },
                    nullptr);
            }
            lib.endWorker(t);
        },
        nullptr);
}

} // namespace

// The bridges are made inside the slots, but the permits belong to the whole process. A slot that
// left a worker running would show up in later ones that expect 256 free permits.
class KtLibTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        resetGate();
        script = Script();
        // A size of 0 means the system's default stack, so a tiny size left by a failed slot
        // cannot spoil the next one.
        KtLib::setWorkerStackSize(0);
    }

    void declaresEverySignal()
    {
        int signalCount = 0;
        const QMetaObject& mo = KtLib::staticMetaObject;
        // Starting at methodOffset leaves out the methods inherited from QObject.
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
            signalCount += mo.method(i).methodType() == QMetaMethod::Signal;
        // 62, and broadcastRefused, which carries a refused broadcast's reason before transactionSent.
        QCOMPARE(signalCount, 63);
        // The lookup compares normalized text and returns -1 for an unknown signal, so renamed or
        // reordered arguments fail here.
        QVERIFY(mo.indexOfSignal(QMetaObject::normalizedSignature(
                    "broadcastRefused(KtInfo::WalletTypeE,QString,QString)"))
            >= 0);
        QCOMPARE(QByteArray(mo.className()), QByteArray("KtLib"));
    }

    void shortNetworkStatusFillsTheDefaults()
    {
        KtLib lib(gatedApi());
        QueuedSignalSpy spy(&lib, qOverload<KtInfo::NetworkStatusE, KtInfo::ErrorCodeE, QString, KtInfo::WalletTypeE>(
                                 &KtLib::networkStatus));
        // Emits the short form while the spy listens to the one with four arguments, which must
        // arrive with the missing three filled in.
        emit lib.networkStatus(KtInfo::NS_Failed);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy[0][0].value<KtInfo::NetworkStatusE>(), KtInfo::NS_Failed);
        QCOMPARE(spy[0][1].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(spy[0][2].toString(), QString());
        // The default wallet type has all bits set; the cast makes the comparison independent of
        // the sign of the enum.
        QCOMPARE(quint32(spy[0][3].value<KtInfo::WalletTypeE>()), 0xFFFFFFFFu);
    }

    void currentDeviceIsAnnouncedOncePerChange()
    {
        KtLib lib(gatedApi());
        // 0xFF stands for no device and is the state of a new bridge.
        QCOMPARE(lib.currentDevice(), uchar(0xFF));
        QueuedSignalSpy spy(&lib, &KtLib::currentDeviceChanged);
        lib.setCurrentDevice(3);
        QCOMPARE(lib.currentDevice(), uchar(3)); // at once
        QCOMPARE(spy.count(), 0); // the signal comes later, from a worker
        // Setting the same id again is no change: it gives no signal and no new generation.
        lib.setCurrentDevice(3);
        lib.setCurrentDevice(0xFF);
        lib.setCurrentDevice(5);
        // Counts 3, 0xFF and 5; the repeated 3 is not in it.
        QCOMPARE(lib.currentDeviceState().generation, quint64(3));
        // The last change shows that nothing came twice before it.
        lib.setCurrentDevice(7);
        QTRY_COMPARE(spy.count(), 4);
        const QList<uchar> expected{3, 0xFF, 5, 7};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(spy[i][0].value<uchar>(), expected[i]);
    }

    // Back-to-back changes among two devices and none reach receivers on this thread, on a
    // worker and on the announcing thread in the order they were made: after every round the
    // last id each got is the current one.
    void quickChangesArriveInOrder()
    {
        // Three receivers get the same signal by different routes, and each must see exactly the
        // list of real changes, without a gap, a repeat or a swap.
        KtLib lib(gatedApi());
        struct Receiver {
            // The lists are filled on other threads while this one reads their sizes, so each
            // access during the rounds goes through the mutex.
            QMutex mutex;
            QList<uchar> ids;
            qsizetype count()
            {
                QMutexLocker l(&mutex);
                return ids.size();
            }
            uchar last()
            {
                QMutexLocker l(&mutex);
                // An empty list counts as no device, which matches a bridge whose device has not
                // changed yet.
                return ids.isEmpty() ? uchar(0xFF) : ids.last();
            }
        } onGui, onWorker, direct;
        QObject guiContext;
        auto note = [&guiContext](Receiver &r, uchar id) {
            QMutexLocker l(&r.mutex);
            r.ids.append(id);
            // Wakes the waiting loop below.
            QMetaObject::invokeMethod(&guiContext, [] {}, Qt::QueuedConnection);
        };
        QThread workerThread;
        QObject workerContext;
        // Moved before the thread starts, so that signals for this object are queued to the
        // worker's event loop.
        workerContext.moveToThread(&workerThread);
        workerThread.start();
        connect(&lib, &KtLib::currentDeviceChanged, &guiContext, [&](uchar id) { note(onGui, id); });
        connect(&lib, &KtLib::currentDeviceChanged, &workerContext, [&](uchar id) { note(onWorker, id); });
        // The direct connection runs the lambda on the thread that emits, although the context
        // object lives on this one.
        connect(&lib, &KtLib::currentDeviceChanged, &guiContext, [&](uchar id) { note(direct, id); },
                Qt::DirectConnection);
        // Bounds the whole test. Its timeout is also an event, so it ends a wait in the loop below
        // even if no announcement comes.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        watchdog.start(120000);
        QList<uchar> made;
        const uchar choices[] = {1, 2, 0xFF};
        // A fixed start makes the sequence of ids the same in every run.
        quint32 seed = 88;
        for (int round = 0; round < 2000 && watchdog.isActive(); ++round) {
            // One to four changes in a row without returning to the event loop; the first round
            // makes one, as 88 divides by 4.
            const int changes = 1 + int(seed % 4);
            for (int i = 0; i < changes; ++i) {
                // The product may exceed 32 bits, where unsigned arithmetic wraps around by
                // definition.
                seed = seed * 1103515245u + 12345u;
                const uchar id = choices[(seed >> 16) % 3];
                // Asked before the call, as a repeated id is not announced and must not be
                // expected.
                if (id != lib.currentDevice())
                    made.append(id);
                lib.setCurrentDevice(id);
            }
            // Sleeps until an event arrives instead of spinning; note posts one after each entry,
            // so the counts are looked at again.
            while (watchdog.isActive()
                   && (onGui.count() < made.size() || onWorker.count() < made.size() || direct.count() < made.size()))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QVERIFY2(watchdog.isActive(), "announcements missing");
            QCOMPARE(onGui.last(), lib.currentDevice());
            QCOMPARE(onWorker.last(), lib.currentDevice());
            QCOMPARE(direct.last(), lib.currentDevice());
        }
        // The thread is ended before the lists are compared, since the comparisons below read them
        // without the mutex.
        workerThread.quit();
        workerThread.wait();
        QCOMPARE(onGui.ids, made);
        QCOMPARE(onWorker.ids, made);
        QCOMPARE(direct.ids, made);
    }

    void aWorkerRunsOnceOnItsNamedThreadAndCleansUp()
    {
        KtLib lib(gatedApi());
        const int permits = workerSemaphore().available();
        QStringList names;
        std::mutex m;
        QPointer<QThread> threadObject;
        // Captured by value, so both workers must see the text as it was at the launch, whatever
        // is assigned afterwards.
        QString copied = QStringLiteral("before");
        for (int i = 0; i < 2; ++i) {
            lib.launchWorker(
                QStringLiteral("WalletTypes"),
                [&, copied](ObjThread* t) {
                    lib.beginWorker(t);
                    // Two workers may append to the list at the same time.
                    std::lock_guard l(m);
                    names << t->objectName() + "/" + QThread::currentThread()->objectName() + "/" + copied;
                    threadObject = t;
                    lib.endWorker(t);
                },
                nullptr);
        }
        copied = QStringLiteral("after");
        // Permits that are back mean the bodies are done, so names can be read without the lock.
        QTRY_COMPARE(workerSemaphore().available(), permits);
        QTRY_VERIFY(threadObject.isNull()); // deleted by this thread's event loop
        QCOMPARE(names, QStringList({ "WalletTypes/WalletTypes/before", "WalletTypes/WalletTypes/before" }));
        QCOMPARE(lib.runningWorkerCount(), 0);
    }

    // A worker that launches short workers: each one's thread object is deleted on this thread once
    // it ends, which may be before the launching worker has looked at it again.
    void workersLaunchedFromAWorkerEndSafely()
    {
        KtLib lib(gatedApi());
        const int permits = workerSemaphore().available();
        std::atomic<int> ran = 0;
        // More than the 256 permits, so permits have to be given back and used again before all
        // children can have run.
        constexpr int children = 300;
        launchFromAWorker(lib, children, [&](ObjThread*) { ++ran; });
        // The wait also runs this thread's event loop, which the deletion of the thread objects
        // needs.
        QTRY_COMPARE_WITH_TIMEOUT(ran.load(), children, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(workerSemaphore().available(), permits, 30000);
        QCOMPARE(lib.runningWorkerCount(), 0);
    }

    // The thread object of a launch from a worker is deleted on the bridge's own thread after the
    // worker's body has returned: a shutdown right after it still lets that deletion happen.
    void aShutdownRightAfterALaunchFromAWorkerDeletesItsThreadObject()
    {
        constexpr int rounds = 40;
        // Declared outside the loop, so that they outlive each bridge and the lambdas that count
        // into them.
        std::atomic<int> ran = 0, gone = 0;
        for (int round = 0; round < rounds; ++round) {
            KtLib lib(gatedApi());
            launchFromAWorker(lib, 1, [&](ObjThread* c) {
                // Connected without a receiver object, so the lambda runs directly on whichever
                // thread deletes the child.
                QObject::connect(c, &QObject::destroyed, [&gone] { ++gone; });
                ++ran;
            });
            QTRY_COMPARE_WITH_TIMEOUT(ran.load(), round + 1, 30000);
            // The bridge goes at once: its shutdown waits for the child's thread object.
        }
        // Compared without a wait: once the last bridge is destroyed, no deletion may be
        // outstanding.
        QCOMPARE(gone.load(), rounds);
    }

    void endWorkerOfAnUnknownThreadStillCounts()
    {
        KtLib lib(gatedApi());
        // Neither thread is started; they serve only as identities for the counter.
        ObjThread a, b;
        lib.beginWorker(&a);
        lib.endWorker(&b);
        QCOMPARE(lib.runningWorkerCount(), 0);
        lib.endWorker(&a);
        // The count goes 1, 0, -1: each call of endWorker takes one off, whether or not that
        // thread had begun.
        QCOMPARE(lib.runningWorkerCount(), -1);
        // Brings the count back to 0 before the bridge is destroyed.
        lib.beginWorker(&a);
    }

    void the257thLaunchWaitsWithoutBlockingTheCaller()
    {
        KtLib lib(gatedApi());
        QueuedSignalSpy answers(&lib, &KtLib::rNGSeedReset);
        const int permits = workerSemaphore().available();
        // Also proves that the earlier slots have returned all their permits.
        QCOMPARE(permits, 256);
        for (int i = 0; i < 256; ++i)
            lib.ResetRNGSeed(uchar(i));
        // All 256 calls must be inside the library before the next launch, or it would simply find
        // a free permit.
        QVERIFY(waitForWaiting(256, 20000));
        QCOMPARE(workerSemaphore().available(), 0);

        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(5);
        QElapsedTimer elapsed;
        elapsed.start();
        // Device 200 was already among the first 256, so two answers for it are expected at the
        // end.
        lib.ResetRNGSeed(200); // the 257th
        QVERIFY(elapsed.elapsed() < 1000);
        QCOMPARE(workerSemaphore().waiting(), 1);
        // A timer of 5 ms could fire about twenty times in this pause; asking for more than three
        // leaves room for a slow machine.
        QTest::qWait(100);
        QVERIFY(ticks > 3); // the GUI thread kept running its timers
        QCOMPARE(answers.count(), 0);

        openGate(1); // one worker ends and hands its permit to the waiting launch
        QTRY_COMPARE(workerSemaphore().waiting(), 0);
        // Back at 256 once the waiting launch has taken the freed permit and reached the gate.
        QVERIFY(waitForWaiting(256, 20000));
        openGate(256);
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 257, 20000);
        QTRY_COMPARE(workerSemaphore().available(), 256);
        int for200 = 0;
        for (const auto& a : answers) {
            QCOMPARE(a[0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
            for200 += a[1].value<uchar>() == 200;
        }
        QCOMPARE(for200, 2);
    }

    void aThreadThatCannotStartAnswersOnce()
    {
        KtLib lib(gatedApi());
        QueuedSignalSpy answers(&lib, &KtLib::globalPinEntered);
        QueuedSignalSpy logs(&lib, &KtLib::logIt);
        KtLib::setWorkerStackSize(1); // below any system's minimum
        // Qt reports the failed start as a critical message. Announcing it here also makes the
        // test fail if the message never comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("QThread::start: Thread stack size error.*"));
        lib.EnterGlobalPin(4, QStringLiteral("1234"));
        // The start is tried within the call above, so the size can be set back at once.
        KtLib::setWorkerStackSize(0);
        QTRY_COMPARE(answers.count(), 1);
        QCOMPARE(answers[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_INSUFFICIENT_MEMORY);
        QCOMPARE(answers[0][1].value<uchar>(), uchar(4));
        QTRY_COMPARE(logs.count(), 1);
        // The log line about the failed call must not contain the PIN.
        QVERIFY(!logs[0][1].toString().contains("1234"));
        // The permit taken for the failed start has been given back.
        QCOMPARE(workerSemaphore().available(), 256);
        QTest::qWait(50);
        QCOMPARE(answers.count(), 1);
    }

    void shutdownDeliversTheAnswerOfAReleasedCall()
    {
        KtLib lib(gatedApi());
        QueuedSignalSpy answers(&lib, &KtLib::rNGSeedReset);
        lib.ResetRNGSeed(1);
        // The call must be inside the library first, or the shutdown would have nothing to
        // release.
        QVERIFY(waitForWaiting(1, 5000));
        QElapsedTimer elapsed;
        elapsed.start();
        // Returns the number of workers still running, which is 0 once the finish has let the held
        // call go.
        QCOMPARE(lib.shutdown(), 0);
        // Ended because the call was released, and not because the waiting time of the shutdown
        // ran out.
        QVERIFY(elapsed.elapsed() < 4999);
        QCOMPARE(answers.count(), 1); // delivered during the wait
        // The gate's 0x6F00 reaches the receiver as EC_UNKNOWN.
        QCOMPARE(answers[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_UNKNOWN);
        lib.ResetRNGSeed(1); // finishing: nothing happens
        lib.WalletAddressTypesAsync(1, KtInfo::WT_bitCoin);
        QTest::qWait(50);
        QCOMPARE(answers.count(), 1);
        // A second shutdown is allowed and finds nothing left to wait for.
        QCOMPARE(lib.shutdown(), 0);
    }

    void aCallThatIgnoresFinishEndsTheProcessCleanly()
    {
        // The test runs its own program again with this variable set, and the child takes this
        // branch. The process is meant to end here, so it cannot be the one that judges the
        // result.
        if (qEnvironmentVariableIsSet("KETTARA_BRIDGE_CHILD")) {
            TlApi api = gatedApi();
            ignoreFinish = true;
            auto* lib = new KtLib(api);
            lib->ResetRNGSeed(1);
            waitForWaiting(1, 5000);
            const int left = lib->shutdown();
            std::printf("left %d\n", left);
            // An exit through _exit does not write out the buffers of stdio, so the line would be
            // lost without the flush.
            std::fflush(stdout);
            delete lib; // ends the process with _exit: the worker still runs
            std::printf("not reached\n");
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KETTARA_BRIDGE_CHILD", "1");
        child.setProcessEnvironment(env);
        QElapsedTimer elapsed;
        elapsed.start();
        // The argument makes the child run this slot alone. It repeats the method's name as text,
        // so renaming the method means changing it here too.
        child.start(QCoreApplication::applicationFilePath(), { "aCallThatIgnoresFinishEndsTheProcessCleanly" });
        QVERIFY(child.waitForFinished(30000));
        const QByteArray out = child.readAllStandardOutput();
        // The counterpart of the limit in the test above: a call that does not react uses up the
        // shutdown's full waiting time.
        QVERIFY2(elapsed.elapsed() >= 4999, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // A normal exit with code 0, and the missing last line, show that delete ended the process
        // without a crash and did not return.
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains("left 1\n"), out.constData());
        QVERIFY(!out.contains("not reached"));
    }

    void growAndRetry_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("wrongLengthTimes");
        // Five calls with two rows each: refused once, the retry succeeds; refused twice, the
        // bridge gives up and returns its empty result.
        for (const char* call : { "ExchangeSignatureTypes", "SavedWalletTypes", "WalletsOfTypes", "AddressToType",
                 "WalletUserData" }) {
            QTest::newRow(qPrintable(QString(call) + " once")) << QString(call) << 1;
            QTest::newRow(qPrintable(QString(call) + " twice")) << QString(call) << 2;
        }
    }

    void growAndRetry()
    {
        QFETCH(QString, call);
        QFETCH(int, wrongLengthTimes);
        TlApi api = gatedApi();
        api.ExchangeSignatureTypes = scriptedSignatureTypes;
        api.SavedWalletTypes = scriptedSavedTypes;
        api.WalletsOfTypes = scriptedWalletList;
        api.AddressToType = scriptedAddressToType;
        api.WalletUserData = scriptedUserData;
        KtLib lib(api);
        script.wrongLengthTimes = wrongLengthTimes;
        const bool second = wrongLengthTimes == 1; // the second call is final either way
        uint32_t firstCapacity = 0;
        if (call == "ExchangeSignatureTypes") {
            script.needed = 3000;
            const QStringList names = lib.ExchangeSignatureTypes(1);
            firstCapacity = 2048;
            QCOMPARE(names.size(), second ? 3000 : 0);
            if (second) {
                // Entry 0 has id 0 and entry 3 has id 3, as laid out in scriptedSignatureTypes.
                QCOMPARE(names[0], QString("CHANGE01"));
                QCOMPARE(names[1], QString()); // id 7 has no name
                QCOMPARE(names[3], QString("URL_REF1"));
            }
        } else if (call == "SavedWalletTypes") {
            script.needed = 2500;
            const auto types = lib.SavedWalletTypes(1);
            firstCapacity = 2048;
            QCOMPARE(types.size(), second ? 2500 : 0);
        } else if (call == "WalletsOfTypes") {
            // A record takes 29 bytes plus the digits of its number, 97,890 bytes in all, so the
            // answer really exceeds the first buffer of 65,536.
            for (int i = 0; i < 3000; ++i)
                script.answer += record(0x20000, "addr" + QByteArray::number(i), "ud", "{\"n\":\"v\"}");
            const auto wallets = lib.WalletsOfTypes(1, { KtInfo::WalletTypeE(0x1021000), KtInfo::WalletTypeE(0x1022000) });
            firstCapacity = 65536;
            // Both requested types reduce to 0x1020000, which is passed to the library once.
            QCOMPARE(std::vector<uint32_t>(walletListTypes), std::vector<uint32_t>({ 0x1020000 }));
            QCOMPARE(wallets.err, second ? KtInfo::EC_NO_ERROR : KtInfo::EC_WRONG_LENGTH);
            QCOMPARE(wallets.wallets.size(), second ? 3000 : 0);
            if (second) {
                QCOMPARE(wallets.wallets[2999].address, QString("addr2999"));
                QCOMPARE(wallets.wallets[2999].extraFields.value("n").toString(), QString("v"));
            }
        } else if (call == "AddressToType") {
            // 3,001 bytes with the NUL; the text returned has 3,000 characters.
            script.answer = QByteArray(3000, 'a') + QByteArray(1, '\0');
            const QString address = lib.AddressToType(1, KtInfo::WT_bitCoin, "x", KtInfo::AT_PSH);
            firstCapacity = 2048;
            QCOMPARE(address, second ? QString(3000, 'a') : QString());
        } else {
            // Three bytes of user data, as scriptedUserData states, followed by the JSON text.
            script.answer = "abc" + QByteArray("{\"k\":\"") + QByteArray(3000, 'z') + "\"}";
            QByteArray userData;
            QVariantMap fields;
            const auto status = lib.WalletUserData(1, KtInfo::WT_bitCoin, "x", &userData, &fields);
            firstCapacity = 2048;
            QCOMPARE(status, second ? KtInfo::EC_NO_ERROR : KtInfo::EC_WRONG_LENGTH);
            QCOMPARE(userData, second ? QByteArray("abc") : QByteArray());
            QCOMPARE(fields.value("k").toString().size(), second ? 3000 : 0);
        }
        QCOMPARE(int(script.capacities.size()), 2); // never a third call
        QCOMPARE(script.capacities[0], firstCapacity);
        // The retry uses exactly the size the refusal asked for, rather than a guess such as twice
        // the first.
        QCOMPARE(script.capacities[1], script.needed);
    }

    void walletRecordWalk_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("sizeChange");
        // The number of records expected, or -1 when the whole list must be refused. Good records
        // in front of a bad one are not kept.
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("extraOfLast");
        const QByteArray good = record(0, "1abc", "user", "{\"a\":\"b\"}");
        QTest::newRow("two records") << good + record(0x20000, "0xdef", "", "") << 0 << 2 << QString();
        QTest::newRow("D = U: no extra fields") << record(0, "1abc", "user", "") << 0 << 1 << QString();
        // States a user length of 5 within a data length of 4.
        QTest::newRow("U > D") << good + record(0, "1abc", "user", "", 0, 1) << 0 << -1 << QString();
        // Sixteen bytes keep the header and only two of the four address bytes.
        QTest::newRow("address past the end") << good + record(0, "1abc", "", "").left(16) << 0 << -1 << QString();
        // The data length says 10, but six bytes follow the address.
        QTest::newRow("data past the end") << record(0, "1abc", "user", "{}", 4) << 0 << -1 << QString();
        // Nine bytes are less than the header of 14, so not even the lengths can be read.
        QTest::newRow("a cut header") << good + good.left(9) << 0 << -1 << QString();
        // The stated size is one more than the array holds, and must be refused before that byte
        // is read.
        QTest::newRow("size beyond the buffer") << good << 1 << -1 << QString();
        QTest::newRow("size cuts the last record") << good + good << -1 << -1 << QString();
        QTest::newRow("extra fields of the last") << good << 0 << 1 << QString("b");
    }

    void walletRecordWalk()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, sizeChange);
        QFETCH(int, records);
        QFETCH(QString, extraOfLast);
        QList<WalletRecord> read;
        const bool ok = readWalletRecords(bytes, quint32(bytes.size() + sizeChange), &read);
        QCOMPARE(ok, records >= 0);
        // On a refusal the list must come back empty.
        QCOMPARE(read.size(), std::max(records, 0));
        if (records > 0) {
            QCOMPARE(read.last().extraFields.value("a").toString(), extraOfLast);
            QCOMPARE(read.first().status, quint16(5));
            QCOMPARE(read.first().passId, quint8(2));
        }

        // The same bytes through the bridge: a bad record is EC_WRONG_DATA with no wallets.
        if (sizeChange == 0) {
            // Rows with a changed size are tested on the walk alone, because scriptedWalletList
            // reports the true size of its answer.
            TlApi api = gatedApi();
            api.WalletsOfTypes = scriptedWalletList;
            KtLib lib(api);
            script.answer = bytes;
            const auto wallets = lib.WalletsOfTypes(2, { KtInfo::WT_bitCoin });
            QCOMPARE(wallets.err, records >= 0 ? KtInfo::EC_NO_ERROR : KtInfo::EC_WRONG_DATA);
            QCOMPARE(wallets.wallets.size(), std::max(records, 0));
        }
    }

    void addressTypesAreQueuedPerDevice()
    {
        TlApi api = gatedApi();
        api.WalletAddressTypes = recordedAddressTypes;
        KtLib lib(api);
        QueuedSignalSpy spy(&lib, &KtLib::addressTypesFilled);
        {
            std::lock_guard l(addressLock);
            addressCalls.clear();
            holdFirstAddressCall = true;
            addressReleased = false;
        }
        lib.WalletAddressTypesAsync(1, KtInfo::WalletTypeE(0x20000));
        {
            std::unique_lock l(addressLock);
            // The first call has to be running before the same request is made again, as the
            // repeat is meant to meet a pending one.
            QVERIFY(addressChanged.wait_for(l, std::chrono::seconds(5), [] { return addressCalls.size() == 1; }));
        }
        lib.WalletAddressTypesAsync(1, KtInfo::WalletTypeE(0x20000)); // still pending: queued once
        lib.WalletAddressTypesAsync(2, KtInfo::WalletTypeE(0x20000)); // another device: its own entry
        lib.WalletAddressTypesAsync(1, KtInfo::WalletTypeE(0x40000));
        lib.WalletAddressTypesAsync(1, KtInfo::WalletTypeE(0x1000000));
        {
            std::lock_guard l(addressLock);
            addressReleased = true;
            addressChanged.notify_all();
        }
        QTRY_COMPARE(spy.count(), 4);
        // Four calls for five requests, in the order of the requests, all on a thread of the one
        // name.
        QCOMPARE(addressCalls,
            QStringList({ "1:20000@WalletAddressTypes", "2:20000@WalletAddressTypes", "1:40000@WalletAddressTypes",
                "1:1000000@WalletAddressTypes" }));
        const QList<uchar> devices = { 1, 2, 1, 1 };
        const QList<quint32> types = { 0x20000, 0x20000, 0x40000, 0x1000000 };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(spy[i][1].value<uchar>(), devices[i]);
            QCOMPARE(quint32(spy[i][2].value<KtInfo::WalletTypeE>()), types[i]);
        }
        // A refused entry is still answered, with an empty list, and the entry after it is still
        // processed.
        QCOMPARE(spy[2][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_REFERENCED_DATA_NOT_FOUND);
        QVERIFY(spy[2][3].value<QList<KtInfo::AddressTypeE>>().isEmpty());
        QCOMPARE(spy[1][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        // The second answer is the one of device 2 with type 0x20000, which recordedAddressTypes
        // turns into 2 and 2.
        QCOMPARE(spy[1][3].value<QList<KtInfo::AddressTypeE>>(),
            QList<KtInfo::AddressTypeE>({ KtInfo::AddressTypeE(2), KtInfo::AddressTypeE(2) }));
        holdFirstAddressCall = false;
    }

    // The lock forgets the PIN and the PIN typed right after it is entered, each on a worker of its
    // own: the entry reaches the device only after the forget, however slow the forget is (entered
    // first, it would leave the device locked behind the unlocked screen).
    void aPinEnteredAfterAForgetReachesTheDeviceAfterIt()
    {
        TlApi api = gatedApi();
        api.ForgetGlobalPin = gatedForgetPin;
        api.EnterGlobalPin = orderedEnterPin;
        {
            std::lock_guard l(pinOrderLock);
            pinOrder.clear();
        }
        KtLib lib(api);
        QueuedSignalSpy forgotten(&lib, &KtLib::globalPinForgotten);
        QueuedSignalSpy entered(&lib, &KtLib::globalPinEntered);
        lib.ForgetGlobalPin(3);
        // The forget must have reached the library before the entry is requested, so that the
        // order of the requests is certain.
        QVERIFY(waitForWaiting(1, 20000));
        lib.EnterGlobalPin(3, QStringLiteral("1234"));
        // The entry waits for the forget held at the gate.
        QTest::qWait(500);
        QCOMPARE(entered.count(), 0);
        openGate(1);
        QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, 20000);
        // By the time the entry is answered, the forget has been answered as well.
        QCOMPARE(forgotten.count(), 1);
        std::lock_guard l(pinOrderLock);
        QCOMPARE(pinOrder, QByteArray("FE"));
    }

    void secretsAreZeroAfterEachCall()
    {
        TlApi api = gatedApi();
        api.EnterGlobalPin = recordingPin;
        api.ChangeWalletPassword = recordingChange;
        api.ImportWallet = recordingImport;
        // The observer is shared by all SecretBytes in the process, so it is set for this test and
        // taken away below.
        SecretBytes::wipeObserver = observeWipe;
        {
            std::lock_guard l(seenLock);
            passedSecrets.clear();
            wipes.clear();
        }
        KtLib lib(api);
        QueuedSignalSpy pins(&lib, &KtLib::globalPinEntered);
        QueuedSignalSpy changes(&lib, &KtLib::passwordChanged);
        QueuedSignalSpy created(&lib, &KtLib::walletCreated);
        // Each call is waited for before the next one is made, which gives passedSecrets a fixed
        // order.
        lib.EnterGlobalPin(1, QStringLiteral("0000")); // wrong
        QTRY_COMPARE(pins.count(), 1);
        lib.EnterGlobalPin(1, QStringLiteral("1234"));
        QTRY_COMPARE(pins.count(), 2);
        lib.ChangeWalletPassword(1, KtInfo::WT_bitCoin, "1abc", QStringLiteral("old pässword"), QStringLiteral("new"));
        QTRY_COMPARE(changes.count(), 1);
        lib.GenerateWallet(1, KtInfo::WT_bitCoin, QStringLiteral("pw"), QByteArray(40, 'u'), {}, "ui-1",
            QStringLiteral("0x00112233445566778899aabbccddeeff"));
        QTRY_COMPARE(created.count(), 1);
        QCOMPARE(pins[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);
        QCOMPARE(pins[1][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(created[0][3].toString(), QString("addr"));
        // Of the forty bytes of user data given, 32 come back in the signal.
        QCOMPARE(created[0][4].toByteArray(), QByteArray(32, 'u'));
        QCOMPARE(created[0][6].toString(), QString("ui-1"));
        // Removed before the lists are examined, so that later wipes are not recorded.
        SecretBytes::wipeObserver = nullptr;

        std::lock_guard l(seenLock);
        QCOMPARE(int(passedSecrets.size()), 6);
        // Bytes in the order of the calls: two PINs, the old and new password, then the wallet's
        // password and key. The old password has 12 characters but 13 bytes because of the ä, and
        // the key counts its 0x prefix: 2 + 32 = 34.
        const QList<size_t> lengths = { 4, 4, 13, 3, 2, 34 };
        for (size_t i = 0; i < passedSecrets.size(); ++i) {
            QCOMPARE(size_t(passedSecrets[i].second), lengths[int(i)]);
            // The buffer the library read was wiped right after the call, before anything else.
            const auto wiped = std::find_if(wipes.begin(), wipes.end(),
                [&](const Seen& s) { return s.pointer == passedSecrets[i].first && s.length == passedSecrets[i].second; });
            QVERIFY(wiped != wipes.end());
            QVERIFY(wiped->zero);
        }
    }

    void extraFieldsText()
    {
        // No fields give an empty text and not a pair of braces.
        QCOMPARE(extraFieldsToText({}), QString());
        // Values are written as strings, so the number 1 becomes "1".
        QCOMPARE(extraFieldsToText({ { "a", 1 } }), QString("{ \"a\": \"1\" }"));
        // Quotes, a backslash, control characters and letters beyond ASCII, in names as well as
        // values, must survive writing and reading back.
        const QVariantMap odd = { { "q\"uote", "back\\slash \"x\"" }, { "ctl", QString("t\tn\n\x01") },
            { "ü", "Grüße" } };
        const QString text = extraFieldsToText(odd);
        QVERIFY(text.contains("\\\""));
        QVERIFY(text.contains("\\\\"));
        QVERIFY(!text.contains('\n'));
        // The leading :: is needed, because a slot of this class has the same name and would hide
        // the free function.
        QCOMPARE(::extraFieldsFromText(text), odd);
    }

    void extraFieldsFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariantMap>("fields");
        QTest::newRow("empty") << QString() << QVariantMap();
        // Members that are not strings are skipped one by one; the rest of the object is kept.
        QTest::newRow("a number member is left out")
            << QString("{\"n\": 5, \"s\": \"x\", \"o\": {}, \"b\": true}") << QVariantMap({ { "s", "x" } });
        QTest::newRow("an array") << QString("[]") << QVariantMap();
        // Text behind the object voids the whole reading, while white space in the same place does
        // no harm.
        QTest::newRow("text after the object") << QString("{\"s\":\"x\"} x") << QVariantMap();
        QTest::newRow("white space after the object") << QString("{\"s\":\"x\"} \n") << QVariantMap({ { "s", "x" } });
        QTest::newRow("not JSON") << QString("{\"s\":") << QVariantMap();
        // The later value wins.
        QTest::newRow("a name twice") << QString("{\"s\":\"1\",\"s\":\"2\"}") << QVariantMap({ { "s", "2" } });
        QTest::newRow("a text") << QString("\"s\"") << QVariantMap();
        // A member nested within the reading's limit is left out as any object is; deeper, the
        // whole text is refused.
        const auto nested = [](int depth) { return QString(depth, u'[') + QString(depth, u']'); };
        // The object is a level itself, so nine arrays inside make ten. The next row has 64 arrays
        // and so 65 levels, and there even the plain member is lost.
        QTest::newRow("10 levels") << "{\"s\":\"x\",\"a\":" + nested(9) + "}" << QVariantMap({ { "s", "x" } });
        QTest::newRow("65 levels") << "{\"s\":\"x\",\"a\":" + nested(64) + "}" << QVariantMap();
        QTest::newRow("100,000 levels") << "{\"s\":\"x\",\"a\":" + nested(99999) + "}" << QVariantMap();
        // The brackets are never closed. A reader that called itself for each one without a limit
        // could run out of stack here.
        QTest::newRow("64 KiB of opening brackets") << QString(64 * 1024, u'[') << QVariantMap();
    }

    void extraFieldsFromText()
    {
        QFETCH(QString, text);
        QFETCH(QVariantMap, fields);
        QCOMPARE(::extraFieldsFromText(text), fields);
    }

    void backupFileNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("time");
        const QDateTime t(QDate(2024, 1, 31), QTime(23, 59, 59));
        QTest::newRow("with a name") << "bkp_20240131_235959_3peN36.kbk" << "name" << t;
        QTest::newRow("without a name") << "bkp_20240131_235959.kbk" << "" << t;
        // A date without a time gives no time stamp at all, rather than midnight.
        QTest::newRow("only a date") << "bkp_20240131.kbk" << "" << QDateTime();
        QTest::newRow("digits without separators") << "20240131235959" << "" << QDateTime();
        QTest::newRow("not base58") << "bkp_20240131_235959_0OIl.kbk" << "" << t;
        // What follows the name's part is ignored.
        QTest::newRow("after a fourth separator") << "bkp_20240131_235959_3peN36_more.kbk" << "name" << t;
        // Hour 25, minute 60 and second 60 make no valid time.
        QTest::newRow("a bad time") << "bkp_20240131_256060.kbk" << "" << QDateTime();
    }

    void backupFileNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QDateTime, time);
        const KtLib::bkpInfoS info = KtLib::parseBackupFileName(file);
        QCOMPARE(info.fileName, file);
        QCOMPARE(info.name, name);
        // Validity is compared first; the time itself is checked only when the row expects one.
        QCOMPARE(info.timeStamp.isValid(), time.isValid());
        if (time.isValid())
            QCOMPARE(info.timeStamp, time);
    }

    void deviceIdWithoutAnOutputIsRefused()
    {
        KtLib lib(gatedApi());
        // A null output is answered with an error code and is not written through.
        QCOMPARE(lib.DeviceID(1, nullptr), KtInfo::EC_WRONG_DATA);
    }
};

QTEST_GUILESS_MAIN(KtLibTest)
#include "KtLib_test.moc"
