/*
 * Seals and opens data with a key that lives as an item in the desktop's Secret Service, reached
 * through libsecret; the sealed blob itself goes back to the caller and is not stored here. Each
 * public call builds a Job, gives it a deadline and queues it for the Worker, whose single thread
 * may block on the service or on an unlock prompt. The resulting Answer is posted back to the
 * owner's thread, where deliver turns it into one signal. The queue, the current job and the stop
 * flag are shared between the threads under the worker's mutex.
 */
#include "platform/KtBiometricsSecret.h"

#include "platform/SecretBlob.h"
#include "platform/SecretServiceLibrary.h"

#include <QMetaObject>
#include <QTimer>

#include <openssl/crypto.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

constexpr const char *kKeyLabel = "Kettara password key";

const SecretSchema *keySchema()
{
    // Built once, on first use, and alive until the process ends, so the pointer handed to
    // libsecret stays valid. The zeroed remainder of the attribute array marks its end.
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "com.halvern.kettara.PasswordKey";
        // Items are found by their attribute alone, whoever wrote them.
        s.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
        s.attributes[0].name = "credential";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &schema;
}

struct ErrorHolder {
    GError *error = nullptr;
    ~ErrorHolder() { g_clear_error(&error); }
    // GLib wants the error pointer to be null when a call starts, so an earlier error is freed
    // first. That lets one holder serve several calls in a row.
    GError **out()
    {
        g_clear_error(&error);
        return &error;
    }
};

// Whether the service refused because a collection or item is locked.
bool isLockedRefusal(const SecretServiceLibrary &lib, const GError *error)
{
    if (!error)
        return false;
    // The refusal comes in two forms: libsecret's own error code, or the service's D-Bus error
    // name passed through.
    if (g_error_matches(error, lib.errorQuark(), SECRET_ERROR_IS_LOCKED))
        return true;
    gchar *remote = lib.dbusRemoteError(error);
    const bool locked = remote && g_strcmp0(remote, "org.freedesktop.Secret.Error.IsLocked") == 0;
    g_free(remote);
    return locked;
}

} // namespace

// One request, shared by the queue and the worker; the deadline timer holds it only weakly. The
// cancellable is the one means by which other threads interrupt it.
struct KtBiometricsSecret::Job {
    enum class Kind { availability, protect, open };

    Job(Kind k, const SecretServiceLibrary *library)
        : kind(k)
        , lib(library)
        , cancellable(library ? library->cancellableNew() : nullptr)
    {
    }
    ~Job()
    {
        if (cancellable)
            lib->objectUnref(cancellable);
    }
    Job(const Job &) = delete;
    Job &operator=(const Job &) = delete;

    void cancel()
    {
        // May be called from another thread, and before the job has started: the cancellable stays
        // cancelled, so the job's later calls fail at once.
        if (cancellable)
            lib->cancellableCancel(cancellable);
    }

    const Kind kind;
    // Null when libsecret could not be loaded: the job then answers at once.
    const SecretServiceLibrary *const lib;
    secretblob::WipedBytes data;
    GCancellable *const cancellable;
    // Set on the owner's thread before the cancel and read on the worker's, to tell a deadline
    // from other failures.
    std::atomic<bool> timedOut{ false };
};

struct KtBiometricsSecret::Answer {
    enum class Kind { availability, encrypted, decrypted, cancelled };

    // The defaults describe a failure, so an answer must be filled in to report success.
    Kind kind = Kind::cancelled;
    KtInfo::BiometricsAvailability availability = KtInfo::BA_Unavailable;
    KtInfo::BiometricsError error = KtInfo::BE_UnknownError;
    secretblob::WipedBytes data;
};

// The store's thread: takes the jobs in order and runs libsecret's blocking calls, each with the
// job's cancellable.
class KtBiometricsSecret::Worker {
public:
    explicit Worker(KtBiometricsSecret *owner)
        : owner_(owner)
        , thread_([this] { run(); })
    {
    }

    // Jobs still queued are dropped without an answer, and the running one is cancelled so that
    // its blocking call returns early.
    ~Worker()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            for (const auto &job : queue_)
                job->cancel();
            queue_.clear();
            if (current_)
                current_->cancel();
        }
        wake_.notify_all();
        // Joined only after the lock is released: run needs the mutex to leave its loop, and
        // holding it here would deadlock.
        thread_.join();
    }

    void push(std::shared_ptr<Job> job)
    {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        wake_.notify_all();
    }

private:
    void run()
    {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                // Stopping is tested before the queue, so no further job starts once the
                // destructor has begun.
                if (stopping_)
                    return;
                job = std::move(queue_.front());
                queue_.pop_front();
                // Set under the same lock that takes the job off the queue, so the destructor
                // finds each unfinished job in one place or the other and can cancel it.
                current_ = job;
            }
            // Runs without the lock; push and the destructor must not wait for a call that may sit
            // on a prompt.
            std::shared_ptr<Answer> answer = perform(*job);
            job->data.wipe();
            // Held until the answer is posted. The destructor cannot set the stop flag between the
            // check and the post, so the owner still exists when the event is queued.
            std::lock_guard lock(mutex_);
            current_.reset();
            if (stopping_)
                return;
            // Posted to the owner: dropped with it if it is deleted before the event is handled.
            KtBiometricsSecret *owner = owner_;
            QMetaObject::invokeMethod(owner, [owner, answer] { owner->deliver(answer); }, Qt::QueuedConnection);
        }
    }

    static std::shared_ptr<Answer> cancelled(KtInfo::BiometricsError error)
    {
        auto answer = std::make_shared<Answer>();
        answer->kind = Answer::Kind::cancelled;
        answer->error = error;
        return answer;
    }

    // The error of a failed call: the deadline's when it was the deadline that cancelled it.
    static KtInfo::BiometricsError failure(const Job &job, KtInfo::BiometricsError otherwise)
    {
        // A call cancelled by the deadline fails like any other. For example, a prompt still open
        // when time runs out gives BE_Timeout, while one the user dismissed gives BE_Cancelled.
        return job.timedOut.load() ? KtInfo::BE_Timeout : otherwise;
    }

    static std::shared_ptr<Answer> perform(Job &job)
    {
        if (!job.lib) {
            if (job.kind == Job::Kind::availability) {
                auto answer = std::make_shared<Answer>();
                answer->kind = Answer::Kind::availability;
                answer->availability = KtInfo::BA_Unavailable;
                return answer;
            }
            return cancelled(KtInfo::BE_UnknownError);
        }
        const SecretServiceLibrary &lib = *job.lib;
        // GLib ends the whole process when its shared session-bus connection closes; the program
        // only loses the store then.
        if (GDBusConnection *bus = lib.busGetSync(G_BUS_TYPE_SESSION, job.cancellable, nullptr)) {
            lib.connectionSetExitOnClose(bus, FALSE);
            lib.objectUnref(bus);
        }
        ErrorHolder error;
        SecretService *service = lib.serviceOpenSync(
            lib.serviceType(), nullptr, SECRET_SERVICE_OPEN_SESSION, job.cancellable, error.out());
        // Available means that the service answered and a session could be opened; the key is
        // neither searched for nor unlocked. A deadline shows up here as BA_Unavailable, not as a
        // cancelled answer.
        if (job.kind == Job::Kind::availability) {
            auto answer = std::make_shared<Answer>();
            answer->kind = Answer::Kind::availability;
            answer->availability = service ? KtInfo::BA_Available : KtInfo::BA_Unavailable;
            if (service)
                lib.objectUnref(service);
            return answer;
        }
        if (!service)
            return cancelled(failure(job, KtInfo::BE_UnknownError));

        secretblob::Key key{};
        const KtInfo::BiometricsError keyError = fetchKey(service, job, key);
        lib.objectUnref(service);
        if (keyError != KtInfo::BE_NoError) {
            // The key may be partly or wholly filled when fetching fails, so it is wiped on this
            // way out as well.
            secretblob::wipeKey(key);
            return cancelled(keyError);
        }

        auto answer = std::make_shared<Answer>();
        bool done = false;
        if (job.kind == Job::Kind::protect) {
            std::vector<std::uint8_t> blob;
            done = secretblob::seal(key, job.data.data(), job.data.size(), blob);
            answer->kind = Answer::Kind::encrypted;
            answer->data = secretblob::WipedBytes(blob.data(), blob.size());
        } else {
            done = secretblob::open(key, job.data.data(), job.data.size(), answer->data);
            answer->kind = Answer::Kind::decrypted;
        }
        secretblob::wipeKey(key);
        // On failure the prepared answer is discarded, and with it whatever its data holds.
        return done ? answer : cancelled(KtInfo::BE_UnknownError);
    }

    // The key of the key item, unlocking the item when it is locked; a protect request that finds
    // no item makes the key and its item.
    static KtInfo::BiometricsError fetchKey(SecretService *service, Job &job, secretblob::Key &key)
    {
        const SecretServiceLibrary &lib = *job.lib;
        ErrorHolder error;
        GHashTable *attributes = lib.attributesBuild(keySchema(), "credential", kCredentialName, nullptr);
        // Locked items too: a locked key is unlocked, never replaced.
        GList *items = lib.serviceSearchSync(
            service, keySchema(), attributes, SECRET_SEARCH_ALL, job.cancellable, error.out());
        // Checked before the empty list, since a failed search returns null too. Taking it for "no
        // item" would make a second key while the first still exists.
        if (error.error) {
            g_hash_table_unref(attributes);
            return failure(job, KtInfo::BE_UnknownError);
        }
        if (!items) {
            // An open request makes no key: a fresh one could not open a blob sealed earlier.
            const KtInfo::BiometricsError made
                = job.kind == Job::Kind::protect ? makeKey(service, job, attributes, key) : KtInfo::BE_UnknownError;
            g_hash_table_unref(attributes);
            return made;
        }
        g_hash_table_unref(attributes);

        // The search answers items of the library's item type.
        SecretItem *item = static_cast<SecretItem *>(items->data);
        // Prefers the first item that is already unlocked, which spares the user a prompt. With a
        // locked item followed by an unlocked one the second is used; if all are locked, the first
        // stays chosen.
        for (GList *i = items; i; i = i->next)
            if (!lib.itemGetLocked(static_cast<SecretItem *>(i->data))) {
                item = static_cast<SecretItem *>(i->data);
                break;
            }
        KtInfo::BiometricsError result = KtInfo::BE_NoError;
        if (lib.itemGetLocked(item)) {
            GList *objects = g_list_append(nullptr, item);
            GList *unlocked = nullptr;
            const gint count = lib.serviceUnlockSync(service, objects, job.cancellable, &unlocked, error.out());
            // Frees only the list's node; the item still belongs to items. The unlocked list holds
            // references of its own, which go with it.
            g_list_free(objects);
            g_list_free_full(unlocked, lib.objectUnref);
            // A dismissed or failed prompt: the request ends, the locked key stays.
            if (error.error || count < 1)
                result = failure(job, KtInfo::BE_Cancelled);
        }
        // The search did not ask for secrets, so the secret is loaded here, after any unlocking.
        // The item may have been locked again meanwhile, which counts as cancelled.
        if (result == KtInfo::BE_NoError && !lib.itemLoadSecretSync(item, job.cancellable, error.out()))
            result = failure(job, isLockedRefusal(lib, error.error) ? KtInfo::BE_Cancelled : KtInfo::BE_UnknownError);
        if (result == KtInfo::BE_NoError) {
            SecretValue *value = lib.itemGetSecret(item);
            gsize length = 0;
            const gchar *text = value ? lib.valueGet(value, &length) : nullptr;
            // The text points into the value's memory, so it is converted before the value is
            // released.
            if (!secretblob::keyFromText(text, length, key))
                result = KtInfo::BE_UnknownError;
            if (value)
                lib.valueUnref(value);
        }
        g_list_free_full(items, lib.objectUnref);
        return result;
    }

    // Reports success only once the service has stored the key. Otherwise data could be sealed
    // with a key that exists nowhere afterwards and could never be opened.
    static KtInfo::BiometricsError makeKey(SecretService *service, Job &job, GHashTable *attributes, secretblob::Key &key)
    {
        const SecretServiceLibrary &lib = *job.lib;
        if (!secretblob::makeKey(key))
            return KtInfo::BE_UnknownError;
        char text[secretblob::kKeyTextSize + 1];
        secretblob::keyToText(key, text);
        // libsecret copies the text into its own memory, which it wipes when the value goes.
        SecretValue *value = lib.valueNew(text, gssize(secretblob::kKeyTextSize), "text/plain");
        // Wiped before the store call, which can block for long on a prompt.
        OPENSSL_cleanse(text, sizeof text);
        ErrorHolder error;
        const gboolean stored = lib.serviceStoreSync(service, keySchema(), attributes, SECRET_COLLECTION_DEFAULT,
            kKeyLabel, value, job.cancellable, error.out());
        lib.valueUnref(value);
        if (stored)
            return KtInfo::BE_NoError;
        secretblob::wipeKey(key);
        // Tested first because the deadline also surfaces as G_IO_ERROR_CANCELLED and would pass
        // for a dismissed prompt.
        if (job.timedOut.load())
            return KtInfo::BE_Timeout;
        // A default collection that is locked, or whose unlock prompt was dismissed.
        if (isLockedRefusal(lib, error.error) || g_error_matches(error.error, lib.ioErrorQuark(), G_IO_ERROR_CANCELLED))
            return KtInfo::BE_Cancelled;
        return KtInfo::BE_UnknownError;
    }

    KtBiometricsSecret *const owner_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::shared_ptr<Job> current_;
    bool stopping_ = false;
    std::thread thread_; // last: it starts once the members above exist
};

// The thread starts during construction but touches the owner only to post an answer, which takes
// a job pushed later.
KtBiometricsSecret::KtBiometricsSecret(QObject *parent, const char *libraryName)
    : KtBiometrics(parent)
    , libraryName_(libraryName)
    , worker_(std::make_unique<Worker>(this))
{
}

KtBiometricsSecret::~KtBiometricsSecret()
{
    // Cancels the running call and waits for the thread; answers not yet delivered go with the
    // object's posted events.
    worker_.reset();
}

void KtBiometricsSecret::checkAvailability()
{
    start(std::make_shared<Job>(Job::Kind::availability, SecretServiceLibrary::get(libraryName_)));
}

void KtBiometricsSecret::processData(const QByteArray &data, bool encrypt, bool)
{
    auto job = std::make_shared<Job>(encrypt ? Job::Kind::protect : Job::Kind::open, SecretServiceLibrary::get(libraryName_));
    // The job's own copy, which the worker wipes as soon as the job has run.
    job->data = secretblob::WipedBytes(reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size()));
    start(std::move(job));
}

void KtBiometricsSecret::start(std::shared_ptr<Job> job)
{
    // Weak, so that a finished job is not kept alive until its deadline; the timer then finds
    // nothing to cancel.
    const std::weak_ptr<Job> watched = job;
    // The time runs from the request and includes waiting in the queue, so a job behind a slow one
    // can expire before it starts. It is then answered when the worker reaches it. With this
    // object as context, the timer does not fire after its destruction.
    QTimer::singleShot(deadline_, this, [watched] {
        if (const std::shared_ptr<Job> running = watched.lock()) {
            running->timedOut.store(true);
            running->cancel();
        }
    });
    worker_->push(std::move(job));
}

// Runs on the owner's thread from the posted event, so receivers are not called from the worker.
void KtBiometricsSecret::deliver(const std::shared_ptr<Answer> &answer)
{
    switch (answer->kind) {
    case Answer::Kind::availability:
        emit bioAvailability(answer->availability);
        break;
    case Answer::Kind::encrypted:
        emit encrypted(QByteArray(reinterpret_cast<const char *>(answer->data.data()), qsizetype(answer->data.size())));
        break;
    case Answer::Kind::decrypted: {
        QByteArray opened(reinterpret_cast<const char *>(answer->data.data()), qsizetype(answer->data.size()));
        // Wiped before the signal, so that while receivers run, however long they take, this
        // object holds the opened data only once.
        answer->data.wipe();
        emit decrypted(opened);
        // Receivers that kept the data hold copies of their own; this one is wiped.
        OPENSSL_cleanse(opened.data(), std::size_t(opened.size()));
        break;
    }
    case Answer::Kind::cancelled:
        emit cancelled(answer->error);
        break;
    }
}
