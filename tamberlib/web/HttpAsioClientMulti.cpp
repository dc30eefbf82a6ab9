#include "web/HttpAsioClientMulti.h"

#include "web/RequestLogText.h"
#include "web/RequestUrl.h"
#include "web/TrustAnchors.h"
#include "web/WaitFlag.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/bufferevent_ssl.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/keyvalq_struct.h>
#include <event2/thread.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <dirent.h>
#include <netdb.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tamber {

namespace {

// The request group of the requests this thread starts (0: none).
thread_local uint64_t tCurrentGroup = 0;
// The reply body limit of the requests this thread starts (0: the standard one).
thread_local std::size_t tBodyLimit = 0;

constexpr int kLevelError = 1;
constexpr int kLevelVerbose = 4;
constexpr int kLevelExtended = 5;
constexpr int32_t kNoReplyStatus = 408;
constexpr long kFirstRetryPauseSecs = 2;
constexpr long kLongestRetryPauseSecs = 3600;
constexpr int kDefaultTimeoutSecs = 30;
// A request from another thread that the loop thread did not take within this time (a handler kept
// it busy) is answered with status 408 instead of being sent.
constexpr auto kStartWait = std::chrono::seconds(15);
// At most this many host names are looked up at once.
constexpr int kLookupThreads = 4;
// How long the engine's shutdown waits for the name lookups under way: their threads run the
// library's code, which must still be there when they end (a library unloaded after the shutdown
// is not). A lookup ends within milliseconds, or a thread just started begins; one that the
// system's resolver keeps longer (it cannot be called off) is let go.
constexpr auto kLookupEndWait = std::chrono::milliseconds(500);

int DeadlineSecs(int timeoutSecs)
{
    return HttpAsioClientMulti::kDeadlineFactor * (timeoutSecs > 0 ? timeoutSecs : kDefaultTimeoutSecs);
}

long RetryPauseSecs(int failedConnects)
{
    long pause = kFirstRetryPauseSecs;
    for (int i = 0; i < failedConnects && pause < kLongestRetryPauseSecs; ++i)
        pause *= 2;
    return pause > kLongestRetryPauseSecs ? kLongestRetryPauseSecs : pause;
}

std::string LogTagOf(const void* record)
{
    char text[2 * sizeof(uintptr_t) + 1];
    std::snprintf(
        text, sizeof text, "%0*" PRIXPTR, int(2 * sizeof(uintptr_t)), reinterpret_cast<uintptr_t>(record));
    return text;
}

std::string NameText(X509_NAME* name)
{
    if (!name)
        return {};
    std::unique_ptr<BIO, int (*)(BIO*)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253) < 0)
        return {};
    char* data = nullptr;
    long n = BIO_get_mem_data(bio.get(), &data);
    return n > 0 ? std::string(data, std::size_t(n)) : std::string();
}

const char* VerifyExtraText(int error)
{
    switch (error) {
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        return "Unable to get issuer.";
    case X509_V_ERR_CERT_NOT_YET_VALID:
    case X509_V_ERR_ERROR_IN_CERT_NOT_BEFORE_FIELD:
        return "Cert not yet valid.";
    case X509_V_ERR_CERT_HAS_EXPIRED:
    case X509_V_ERR_ERROR_IN_CERT_NOT_AFTER_FIELD:
        return "Cert expired.";
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return "Wrong host for certificate.";
    default:
        return "";
    }
}

// Whether a folder holds certificates under their subject hashes ("1a2b3c4d.0"), as the
// system's certificate folder does once its bundle has been split up.
bool HasHashedCertificates(const char* folder)
{
    DIR* dir = opendir(folder);
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        found = std::strlen(name) == 10 && name[8] == '.' && name[9] == '0' &&
            std::all_of(name, name + 8, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        if (found)
            break;
    }
    closedir(dir);
    return found;
}

void FillTrustStore(SSL_CTX* context)
{
    // The system's anchors (SSL_CERT_FILE and SSL_CERT_DIR when set), then the built-in ones.
    // The certificate folder is read lazily, one issuer at a time as sessions need them; the
    // bundle file is parsed whole (some 90 ms for a system's 140 anchors), so the system's
    // bundle is read only where its folder has no hashed certificates to stand for it.
    X509_STORE* store = SSL_CTX_get_cert_store(context);
    const char* fileFromEnv = std::getenv(X509_get_default_cert_file_env());
    const char* dirFromEnv = std::getenv(X509_get_default_cert_dir_env());
    const char* dir = dirFromEnv ? dirFromEnv : X509_get_default_cert_dir();
    X509_STORE_load_path(store, dir);
    if (fileFromEnv)
        X509_STORE_load_file(store, fileFromEnv);
    else if (dirFromEnv || !HasHashedCertificates(dir))
        X509_STORE_load_file(store, X509_get_default_cert_file());
    ERR_clear_error();
    for (const char* pem : kTrustAnchorsPem) {
        std::unique_ptr<BIO, int (*)(BIO*)> bio(BIO_new_mem_buf(pem, -1), BIO_free);
        if (!bio)
            continue;
        X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
        if (cert) {
            X509_STORE_add_cert(store, cert);
            X509_free(cert);
        }
        ERR_clear_error();
    }
}

// The header fields of a request: its host, the closing of its connection, its content type and
// the caller's own. False when the HTTP library refuses one (a line break in it, say).
bool AddHeaders(evhttp_request* request, const AsioReplyS& record)
{
    evkeyvalq* out = evhttp_request_get_output_headers(request);
    bool ok = evhttp_add_header(out, "Host", record.host.c_str()) == 0
        && evhttp_add_header(out, "Connection", "close") == 0;
    if (ok && !record.contentType.empty())
        ok = evhttp_add_header(out, "Content-Type", record.contentType.c_str()) == 0;
    for (const auto& [name, value] : record.extraHeaders)
        ok = ok && evhttp_add_header(out, name.c_str(), value.c_str()) == 0;
    return ok;
}

} // namespace

// What the loop and its lookup threads share. A thread takes jobs until none is left, then ends;
// its answers wake the loop. Once the loop is gone (wake null) answers are dropped, and a thread
// still inside a slow lookup ends on its own afterwards.
struct HttpAsioClientMulti::Lookups {
    struct Job {
        uint64_t id;
        std::string host;
        int port;
        HostLookup lookup;
    };
    struct Answer {
        uint64_t id;
        bool found;
        std::string address;
    };
    std::mutex mutex;
    event* wake = nullptr;
    std::deque<Job> jobs;
    std::deque<Answer> answers;
    int threads = 0;
    // Every lookup thread not joined yet, and those of them that have ended their work.
    std::vector<std::thread> workers;
    std::vector<std::thread::id> finished;
    std::condition_variable ended;

    ~Lookups()
    {
        for (std::thread& worker : workers) {
            if (worker.joinable())
                worker.detach();
        }
    }

    // Joins the threads that have ended; under mutex (a thread is listed as ended only once it has
    // let the mutex go for the last time).
    void JoinFinished()
    {
        for (const std::thread::id id : finished) {
            const auto worker = std::find_if(workers.begin(), workers.end(),
                [id](const std::thread& thread) { return thread.get_id() == id; });
            worker->join();
            workers.erase(worker);
        }
        finished.clear();
    }

    static void Run(std::shared_ptr<Lookups> lookups)
    {
        std::unique_lock<std::mutex> lock(lookups->mutex);
        while (lookups->wake && !lookups->jobs.empty()) {
            Job job = std::move(lookups->jobs.front());
            lookups->jobs.pop_front();
            lock.unlock();
            std::string address;
            bool found = false;
            try {
                found = job.lookup && job.lookup(job.host, job.port, address) && !address.empty();
            } catch (...) {
                found = false;
            }
            lock.lock();
            if (lookups->wake) {
                lookups->answers.push_back(Answer{ job.id, found, std::move(address) });
                event_active(lookups->wake, EV_READ, 1);
            }
        }
        --lookups->threads;
        lookups->finished.push_back(std::this_thread::get_id());
        lookups->ended.notify_all();
    }
};

bool HttpAsioClientMulti::SystemLookup(const std::string& host, int port, std::string& address)
{
    // The hints a connection to a named host has always used: any family, a stream over TCP, the
    // resolver's first answer.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
        return false;
    char text[NI_MAXHOST];
    const bool numeric = getnameinfo(found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0;
    freeaddrinfo(found);
    if (numeric)
        address = text;
    return numeric;
}

void HttpAsioClientMulti::SetHostLookup(HostLookup lookup)
{
    std::lock_guard<std::mutex> lock(lookupMutex_);
    hostLookup_ = std::move(lookup);
}

HttpAsioClientMulti* HttpAsioClientMulti::Instance()
{
    static HttpAsioClientMulti* instance = new HttpAsioClientMulti();
    return instance;
}

HttpAsioClientMulti::HttpAsioClientMulti()
    : hostLookup_(&HttpAsioClientMulti::SystemLookup)
{
}

std::chrono::milliseconds HttpAsioClientMulti::LongestRequest(int timeoutSecs, int retries)
{
    const int attempts = 1 + (retries > 0 ? std::min(retries, 1000) : 0);
    int64_t secs = int64_t(attempts) * DeadlineSecs(timeoutSecs);
    for (int i = 0; i + 1 < attempts; ++i)
        secs += RetryPauseSecs(i);
    return std::chrono::seconds(secs + 10);
}

HttpAsioClientMulti::BodyLimitScope::BodyLimitScope(std::size_t maxBodyBytes)
    : previous_(tBodyLimit)
{
    tBodyLimit = maxBodyBytes;
}

HttpAsioClientMulti::BodyLimitScope::~BodyLimitScope()
{
    tBodyLimit = previous_;
}

HttpAsioClientMulti::~HttpAsioClientMulti()
{
    if (eventBase_.load() || loopThread_.joinable())
        Shutdown();
    std::lock_guard<std::mutex> lock(sslMutex_);
    if (sslContext_)
        SSL_CTX_free(sslContext_);
}

void HttpAsioClientMulti::SetLogSink(LogSink sink)
{
    std::lock_guard<std::mutex> lock(logMutex_);
    logSink_ = std::move(sink);
}

void HttpAsioClientMulti::MaskInLog(const std::string& secret)
{
    if (secret.empty())
        return;
    std::lock_guard<std::mutex> lock(logMutex_);
    for (const std::string& known : logSecrets_)
        if (known == secret)
            return;
    logSecrets_.push_back(secret);
}

std::string HttpAsioClientMulti::LoggedUrl(const std::string& url)
{
    std::vector<std::string> secrets;
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        secrets = logSecrets_;
    }
    return MaskUrlSecrets(url, secrets);
}

void HttpAsioClientMulti::LogData(
    int level, std::string_view title, std::string_view payload, int16_t status, const std::string& logTag)
{
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        sink = logSink_;
    }
    if (!sink)
        return;
    std::string line;
    line.reserve(title.size() + payload.size() + logTag.size() + 24);
    line.append(title)
        .append(" - Data: ")
        .append(PrintableLogText(payload))
        .append(" (")
        .append(logTag)
        .append(")");
    if (status >= 0)
        line.append(" - ").append(std::to_string(status));
    sink(uint32_t(level), line.c_str());
}

bool HttpAsioClientMulti::IsLoopThread() const
{
    return std::this_thread::get_id() == loopThreadId_.load();
}

std::size_t HttpAsioClientMulti::PendingCount() const
{
    std::lock_guard<std::mutex> lock(pendingMutex_);
    return pending_.size();
}

bool HttpAsioClientMulti::Init()
{
    static std::once_flag threadLocks;
    std::call_once(threadLocks, [] { evthread_use_pthreads(); });

    SSL_CTX* context = SSL_CTX_new(TLS_method());
    if (!context)
        return false;
    // Reading the system's anchors takes a while (the whole bundle is parsed, some 90 ms), and at
    // start it would hold up the caller and compete for the crypto library's locks with the device
    // handshakes: the loop reads them when it makes its first secure session.
    {
        std::lock_guard<std::mutex> lock(sslMutex_);
        if (sslContext_)
            SSL_CTX_free(sslContext_);
        sslContext_ = context;
        trustFilled_ = false;
    }

    if (loopRunning_.load() == 0) {
        if (loopThread_.joinable())
            loopThread_.join();
        auto started = std::make_shared<std::atomic<uint8_t>>(1);
        WaitFlag(*started);
        try {
            loopThread_ = std::thread([this, started] { RunLoop(*started); });
        } catch (...) {
            return false;
        }
        WaitFlag(*started);
        std::lock_guard<std::mutex> lock(queueMutex_);
        accepting_ = eventBase_.load() != nullptr;
        shutdownAsked_ = false;
    }
    return eventBase_.load() != nullptr;
}

void HttpAsioClientMulti::RunLoop(std::atomic<uint8_t>& started)
{
    // Writes to a socket the peer has closed must fail with EPIPE, not end the process: every
    // socket of the engine is written on this thread, so the signal is blocked here.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    loopRunning_.store(1);
    loopThreadId_.store(std::this_thread::get_id());
    stopping_ = false;
    event_base* base = event_base_new();
    if (base) {
        std::lock_guard<std::mutex> lock(queueMutex_);
        wakeEvent_ = event_new(base, -1, 0, &HttpAsioClientMulti::OnWake, this);
        if (!wakeEvent_) {
            event_base_free(base);
            base = nullptr;
        } else {
            lookups_ = std::make_shared<Lookups>();
            lookups_->wake = wakeEvent_;
        }
    }
    eventBase_.store(base);
    ReleaseFlag(started);
    if (base)
        event_base_loop(base, EVLOOP_NO_EXIT_ON_EMPTY);
    loopThreadId_.store(std::thread::id());
    loopRunning_.store(0);
}

void HttpAsioClientMulti::WakeLoop()
{
    std::lock_guard<std::mutex> lock(queueMutex_);
    if (wakeEvent_)
        event_active(wakeEvent_, EV_READ, 1);
}

void HttpAsioClientMulti::OnWake(int, short, void* self)
{
    auto* client = static_cast<HttpAsioClientMulti*>(self);
    std::deque<StartTask> tasks;
    std::vector<uint64_t> cancelled;
    bool shutdown;
    {
        std::lock_guard<std::mutex> lock(client->queueMutex_);
        tasks.swap(client->startQueue_);
        cancelled.swap(client->cancelQueue_);
        shutdown = client->shutdownAsked_;
    }
    const auto now = std::chrono::steady_clock::now();
    for (StartTask& task : tasks) {
        if (client->stopping_ || shutdown || now - task.queued > kStartWait)
            client->AnswerUnsent(task.record);
        else
            client->StartRequest(task.record, task.group, true);
    }
    if (!client->stopping_) {
        client->TakeLookups();
        for (uint64_t group : cancelled)
            client->FailGroup(group);
    }
    client->FreeDeadConnections();
    if (shutdown && !client->stopping_) {
        client->stopping_ = true;
        client->FailAllPending();
        client->FreeDeadConnections();
        event_base_loopexit(client->eventBase_.load(), nullptr);
    }
}

void HttpAsioClientMulti::FreeDeadConnections()
{
    std::vector<evhttp_connection*> dead;
    dead.swap(deadConnections_);
    for (evhttp_connection* connection : dead)
        evhttp_connection_free(connection);
}

void* HttpAsioClientMulti::Request(const std::string& url, const std::string& postData, Handler&& handler,
    const std::string& contentType, int timeoutSecs, int retries, const HeaderList& extraHeaders, bool noLog)
{
    Handler taken = std::move(handler);
    handler = nullptr;
    const uint64_t group = tCurrentGroup;
    if (url.size() > kMaxRequestUrlLength || !eventBase_.load() || GroupCancelled(group))
        return nullptr;
    std::optional<RequestUrl> target = ParseRequestUrl(url);
    if (!target)
        return nullptr;

    auto record = std::make_unique<AsioReplyS>();
    record->handler = std::move(taken);
    record->client = this;
    record->logTag = LogTagOf(record.get());
    record->secure = target->secure;
    record->host = target->host;
    record->connectHost = target->connectHost;
    record->hostIsAddress = target->hostIsAddress;
    record->port = target->port;
    record->path = target->path;
    record->postData = postData;
    record->contentType = contentType;
    record->extraHeaders = extraHeaders;
    record->retries = retries;
    record->timeoutSecs = timeoutSecs;
    record->noLog = noLog;
    record->maxBodyBytes = tBodyLimit ? tBodyLimit : kMaxBodyBytes;

    if (!noLog) {
        LogData(kLevelExtended, "OPEN URL", LoggedUrl(url), -1, record->logTag);
        if (!postData.empty())
            LogData(kLevelVerbose, "POST DATA", postData, -1, record->logTag);
    }

    // A request the HTTP library would refuse (a header that would split it) is refused here, once,
    // before any attempt or lookup.
    {
        std::unique_ptr<evhttp_request, void (*)(evhttp_request*)> check(
            evhttp_request_new(nullptr, nullptr), evhttp_request_free);
        if (!check || !AddHeaders(check.get(), *record))
            return nullptr;
    }

    AsioReplyS* raw = record.release();
    if (IsLoopThread()) {
        // A handler asking for a further request: create it right here.
        if (stopping_) {
            delete raw;
            return nullptr;
        }
        return StartRequest(raw, group, false) ? raw : nullptr;
    }
    // The caller never waits for the loop thread: the loop starts the request when it takes it
    // over, and a request that cannot be started then (or before the engine stops) is answered
    // with status 408 on the engine's side.
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (!accepting_ || !wakeEvent_) {
            delete raw;
            return nullptr;
        }
        startQueue_.push_back(StartTask{ raw, group, std::chrono::steady_clock::now() });
        event_active(wakeEvent_, EV_READ, 1);
    }
    return raw;
}

void HttpAsioClientMulti::AnswerUnsent(AsioReplyS* record)
{
    record->body.clear();
    record->headers.clear();
    record->statusCode = kNoReplyStatus;
    Deliver(record, false);
}

bool HttpAsioClientMulti::StartRequest(AsioReplyS* record, uint64_t group, bool answerFailure)
{
    auto fail = [&] {
        if (answerFailure)
            AnswerUnsent(record);
        else
            delete record;
        return false;
    };
    {
        std::unique_lock<std::mutex> lock(pendingMutex_);
        if (group && cancelledGroups_.count(group)) {
            lock.unlock();
            return fail();
        }
        pending_.insert(record);
        if (group)
            groupOf_[record] = group;
    }
    // The reply may arrive before StartAttempt returns (a refused connection, say), so the record
    // is not touched once the attempt started.
    if (StartAttempt(record))
        return true;
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        pending_.erase(record);
        groupOf_.erase(record);
    }
    return fail();
}

bool HttpAsioClientMulti::ConfigureSession(SSL* ssl, AsioReplyS* record)
{
    const char* host = record->connectHost.c_str();
    if (record->hostIsAddress) {
        // Server names are not sent for addresses; the certificate must name the address itself.
        if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host) != 1)
            return false;
    } else {
        if (SSL_set_tlsext_host_name(ssl, host) != 1 || SSL_set1_host(ssl, host) != 1)
            return false;
    }
    SSL_set_app_data(ssl, record);
    SSL_set_verify(ssl, SSL_VERIFY_PEER, &HttpAsioClientMulti::OnVerify);
    SSL_set_info_callback(ssl, &HttpAsioClientMulti::OnTlsInfo);
    return true;
}

bool HttpAsioClientMulti::StartAttempt(AsioReplyS* record)
{
    // A name is looked up first, beside the loop; an address is connected to as it stands.
    return record->hostIsAddress ? Connect(record, record->connectHost) : BeginLookup(record);
}

bool HttpAsioClientMulti::Connect(AsioReplyS* record, const std::string& address)
{
    event_base* base = eventBase_.load();
    if (!base)
        return false;
    // The loop's clock is read once per round; after a handler that kept the loop busy it lags, and
    // the timeouts set below would be over before the connection is even tried.
    event_base_update_cache_time(base);
    record->handshakeDone = false;
    bufferevent* transport = nullptr;
    SSL* ssl = nullptr;
    if (record->secure) {
        {
            std::lock_guard<std::mutex> lock(sslMutex_);
            if (sslContext_ && !trustFilled_) {
                FillTrustStore(sslContext_);
                trustFilled_ = true;
            }
            if (sslContext_)
                ssl = SSL_new(sslContext_);
        }
        if (!ssl)
            return false;
        if (!ConfigureSession(ssl, record)) {
            SSL_free(ssl);
            return false;
        }
        // The buffer event owns the session and frees it with itself, after the last callback.
        transport = bufferevent_openssl_socket_new(
            base, -1, ssl, BUFFEREVENT_SSL_CONNECTING, BEV_OPT_CLOSE_ON_FREE | BEV_OPT_DEFER_CALLBACKS);
        if (!transport) {
            SSL_free(ssl);
            return false;
        }
        // A connection that ends without a TLS close is broken off, not finished: a body that runs
        // to the end of the connection is then incomplete (an attacker can cut it anywhere).
        bufferevent_openssl_set_allow_dirty_shutdown(transport, 0);
    } else {
        transport = bufferevent_socket_new(base, -1, BEV_OPT_CLOSE_ON_FREE);
        if (!transport)
            return false;
    }

    // The session checks the certificate against the name, whatever address was looked up for it.
    evhttp_connection* connection = evhttp_connection_base_bufferevent_new(
        base, nullptr, transport, address.c_str(), uint16_t(record->port));
    if (!connection) {
        if (ssl)
            SSL_set_app_data(ssl, nullptr);
        bufferevent_free(transport);
        return false;
    }
    // Connection attempts are repeated by the engine itself, each on a fresh connection and session.
    evhttp_connection_set_retries(connection, 0);
    evhttp_connection_set_timeout(connection, record->timeoutSecs);
    evhttp_connection_set_max_headers_size(connection, ev_ssize_t(kMaxHeaderBytes));
    evhttp_connection_set_max_body_size(connection, ev_ssize_t(record->maxBodyBytes));

    evhttp_request* request = evhttp_request_new(&HttpAsioClientMulti::OnReply, record);
    bool ok = request != nullptr && AddHeaders(request, *record);
    if (ok) {
        evkeyvalq* out = evhttp_request_get_output_headers(request);
        if (!record->postData.empty()) {
            ok = evbuffer_add(evhttp_request_get_output_buffer(request), record->postData.data(),
                     record->postData.size())
                    == 0
                && evhttp_add_header(out, "Content-Length", std::to_string(record->postData.size()).c_str())
                    == 0;
        }
    }
    if (!ok) {
        if (request)
            evhttp_request_free(request);
        if (ssl)
            SSL_set_app_data(ssl, nullptr);
        evhttp_connection_free(connection);
        return false;
    }
    record->ssl = ssl;
    record->connection = connection;
    record->request = request;
    int made = evhttp_make_request(connection, request,
        record->postData.empty() ? EVHTTP_REQ_GET : EVHTTP_REQ_POST, record->path.c_str());
    if (made != 0) {
        record->ssl = nullptr;
        record->connection = nullptr;
        record->request = nullptr;
        evhttp_request_free(request);
        if (ssl)
            SSL_set_app_data(ssl, nullptr);
        evhttp_connection_free(connection);
        return false;
    }
    // The whole attempt (connection, request, reply) has its deadline; the reply callback may run
    // before this, so only the timer is touched here. For a name the deadline set when its lookup
    // began goes on running: the lookup and the connection share it, so that no attempt takes
    // longer than LongestRequest counts with.
    if (record->hostIsAddress)
        ArmDeadline(record);
    return true;
}

void HttpAsioClientMulti::ArmDeadline(AsioReplyS* record)
{
    if (!record->deadlineTimer)
        record->deadlineTimer = evtimer_new(eventBase_.load(), &HttpAsioClientMulti::OnDeadline, record);
    if (record->deadlineTimer) {
        timeval limit{ DeadlineSecs(record->timeoutSecs), 0 };
        evtimer_add(record->deadlineTimer, &limit);
    }
}

bool HttpAsioClientMulti::BeginLookup(AsioReplyS* record)
{
    if (!lookups_)
        return false;
    HostLookup lookup;
    {
        std::lock_guard<std::mutex> lock(lookupMutex_);
        lookup = hostLookup_;
    }
    const uint64_t id = ++lastLookup_;
    bool newThread = false;
    {
        std::lock_guard<std::mutex> lock(lookups_->mutex);
        lookups_->JoinFinished();
        lookups_->jobs.push_back(Lookups::Job{ id, record->connectHost, record->port, std::move(lookup) });
        newThread = lookups_->threads < kLookupThreads;
        if (newThread)
            ++lookups_->threads;
    }
    if (newThread) {
        try {
            std::lock_guard<std::mutex> lock(lookups_->mutex);
            lookups_->workers.emplace_back(&Lookups::Run, lookups_);
        } catch (...) {
            std::lock_guard<std::mutex> lock(lookups_->mutex);
            --lookups_->threads;
            if (lookups_->threads == 0) {
                // No thread to look the name up: the attempt cannot be made.
                lookups_->jobs.pop_back();
                return false;
            }
        }
    }
    record->lookup = id;
    resolving_[id] = record;
    // The attempt's deadline starts with its lookup (on the loop's clock read now, as for a
    // connection).
    event_base_update_cache_time(eventBase_.load());
    ArmDeadline(record);
    return true;
}

void HttpAsioClientMulti::TakeLookups()
{
    std::deque<Lookups::Answer> answers;
    if (lookups_) {
        std::lock_guard<std::mutex> lock(lookups_->mutex);
        answers.swap(lookups_->answers);
    }
    for (Lookups::Answer& answer : answers) {
        const auto waiting = resolving_.find(answer.id);
        if (waiting == resolving_.end())
            continue; // the request ended meanwhile (cancelled, past its deadline)
        AsioReplyS* record = waiting->second;
        resolving_.erase(waiting);
        record->lookup = 0;
        if (answer.found && Connect(record, answer.address))
            continue;
        if (record->deadlineTimer)
            evtimer_del(record->deadlineTimer);
        // A name that cannot be looked up is a connection that could not be set up.
        if (!stopping_ && record->failedConnects < record->retries) {
            ScheduleRetry(record);
            continue;
        }
        record->body.clear();
        record->headers.clear();
        record->statusCode = kNoReplyStatus;
        Deliver(record, false);
    }
}

void HttpAsioClientMulti::DetachAttempt(AsioReplyS* record)
{
    if (record->ssl) {
        SSL_set_app_data(record->ssl, nullptr);
        record->ssl = nullptr;
    }
    if (record->connection) {
        // The HTTP library still uses the connection until its callback returns.
        deadConnections_.push_back(record->connection);
        record->connection = nullptr;
        WakeLoop();
    }
    record->request = nullptr;
}

void HttpAsioClientMulti::OnReply(evhttp_request* reply, void* arg)
{
    auto* record = static_cast<AsioReplyS*>(arg);
    record->client->Complete(record, reply);
}

void HttpAsioClientMulti::Complete(AsioReplyS* record, evhttp_request* reply)
{
    if (record->deadlineTimer)
        evtimer_del(record->deadlineTimer);
    bool replied = reply && evhttp_request_get_response_code(reply) != 0;
    // A connection that could not be set up (refused, timed out, closed before the secure channel
    // stood) is tried again after a pause; a certificate that failed its check is not.
    bool connectFailed = !replied && record->verifyError == 0
        && ((reply && evhttp_request_get_response_code(reply) == 0)
            || (record->secure && !record->handshakeDone));
    DetachAttempt(record);
    if (connectFailed && !stopping_ && record->failedConnects < record->retries) {
        ScheduleRetry(record);
        return;
    }

    record->body.clear();
    record->headers.clear();
    if (replied) {
        const evkeyvalq* headers = evhttp_request_get_input_headers(reply);
        for (const evkeyval* field = headers ? headers->tqh_first : nullptr; field;
             field = field->next.tqe_next)
            record->headers[field->key] = field->value;
        record->statusCode = evhttp_request_get_response_code(reply);
        evbuffer* input = evhttp_request_get_input_buffer(reply);
        std::size_t length = input ? evbuffer_get_length(input) : 0;
        record->body.resize(length);
        if (length)
            evbuffer_copyout(input, record->body.data(), length);
    } else {
        record->statusCode = kNoReplyStatus;
    }
    Deliver(record, replied);
}

void HttpAsioClientMulti::ScheduleRetry(AsioReplyS* record)
{
    const long pause = RetryPauseSecs(record->failedConnects);
    record->failedConnects++;
    if (!record->retryTimer)
        record->retryTimer = evtimer_new(eventBase_.load(), &HttpAsioClientMulti::OnRetryTimer, record);
    event_base_update_cache_time(eventBase_.load());
    timeval delay{ pause, 0 };
    if (!record->retryTimer || evtimer_add(record->retryTimer, &delay) != 0) {
        record->body.clear();
        record->headers.clear();
        record->statusCode = kNoReplyStatus;
        Deliver(record, false);
    }
}

void HttpAsioClientMulti::OnRetryTimer(int, short, void* arg)
{
    auto* record = static_cast<AsioReplyS*>(arg);
    HttpAsioClientMulti* client = record->client;
    if (client->stopping_)
        return;
    if (!client->StartAttempt(record)) {
        record->body.clear();
        record->headers.clear();
        record->statusCode = kNoReplyStatus;
        client->Deliver(record, false);
    }
}

void HttpAsioClientMulti::OnDeadline(int, short, void* arg)
{
    auto* record = static_cast<AsioReplyS*>(arg);
    HttpAsioClientMulti* client = record->client;
    if (client->stopping_ || (!record->connection && !record->lookup))
        return;
    // Not a failed connection: the request ends here, without another attempt.
    client->FailPending(record);
}

void HttpAsioClientMulti::Deliver(AsioReplyS* record, bool replied)
{
    if (!record->noLog)
        LogData(kLevelVerbose, "REPLY", std::string_view(record->body.data(), record->body.size()),
            int16_t(record->statusCode), record->logTag);
    bool finished = true;
    {
        // Requests the handler starts take the body limit of this one.
        BodyLimitScope limit(record->maxBodyBytes);
        try {
            finished = record->handler ? record->handler(record) : true;
        } catch (...) {
            finished = true;
        }
    }
    if (!finished && replied && !stopping_) {
        // The same request once more, on a new connection.
        record->failedConnects = 0;
        if (StartAttempt(record))
            return;
    }
    Finish(record);
}

void HttpAsioClientMulti::Finish(AsioReplyS* record)
{
    if (record->lookup)
        resolving_.erase(record->lookup);
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        pending_.erase(record);
        groupOf_.erase(record);
    }
    if (record->retryTimer)
        event_free(record->retryTimer);
    if (record->deadlineTimer)
        event_free(record->deadlineTimer);
    delete record;
}

void HttpAsioClientMulti::FailAllPending()
{
    std::vector<AsioReplyS*> records;
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        records.assign(pending_.begin(), pending_.end());
    }
    for (AsioReplyS* record : records)
        FailPending(record);
}

void HttpAsioClientMulti::FailPending(AsioReplyS* record)
{
    if (record->ssl) {
        SSL_set_app_data(record->ssl, nullptr);
        record->ssl = nullptr;
    }
    if (record->connection) {
        // Frees the request too, without calling back.
        evhttp_connection_free(record->connection);
        record->connection = nullptr;
    }
    record->request = nullptr;
    if (record->lookup) {
        // Its answer, should it still come, is dropped.
        resolving_.erase(record->lookup);
        record->lookup = 0;
    }
    if (record->retryTimer)
        evtimer_del(record->retryTimer);
    if (record->deadlineTimer)
        evtimer_del(record->deadlineTimer);
    record->body.clear();
    record->headers.clear();
    record->statusCode = kNoReplyStatus;
    Deliver(record, false);
}

void HttpAsioClientMulti::FailGroup(uint64_t group)
{
    std::vector<AsioReplyS*> records;
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        for (const auto& [record, of] : groupOf_)
            if (of == group)
                records.push_back(record);
    }
    // Loop thread: nothing else finishes these records meanwhile.
    for (AsioReplyS* record : records)
        FailPending(record);
}

uint64_t HttpAsioClientMulti::NewRequestGroup()
{
    static std::atomic<uint64_t> next{ 1 };
    return next++;
}

HttpAsioClientMulti::GroupScope::GroupScope(uint64_t group)
    : previous_(tCurrentGroup)
{
    tCurrentGroup = group;
}

HttpAsioClientMulti::GroupScope::~GroupScope()
{
    tCurrentGroup = previous_;
}

bool HttpAsioClientMulti::GroupCancelled(uint64_t group) const
{
    if (!group)
        return false;
    std::lock_guard<std::mutex> lock(pendingMutex_);
    return cancelledGroups_.count(group) != 0;
}

void HttpAsioClientMulti::CancelGroup(uint64_t group)
{
    if (!group)
        return;
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        cancelledGroups_.insert(group);
    }
    if (IsLoopThread()) {
        if (!stopping_)
            FailGroup(group);
        return;
    }
    std::lock_guard<std::mutex> lock(queueMutex_);
    cancelQueue_.push_back(group);
    if (wakeEvent_)
        event_active(wakeEvent_, EV_READ, 1);
}

void HttpAsioClientMulti::ForgetGroup(uint64_t group)
{
    std::lock_guard<std::mutex> lock(pendingMutex_);
    cancelledGroups_.erase(group);
}

int HttpAsioClientMulti::OnVerify(int ok, X509_STORE_CTX* store)
{
    if (ok)
        return ok;
    X509* cert = X509_STORE_CTX_get_current_cert(store);
    int error = X509_STORE_CTX_get_error(store);
    int depth = X509_STORE_CTX_get_error_depth(store);
    std::string message = "num=" + std::to_string(error) + ":" + X509_verify_cert_error_string(error)
        + ", subject:" + NameText(cert ? X509_get_subject_name(cert) : nullptr)
        + ", issuer:" + NameText(cert ? X509_get_issuer_name(cert) : nullptr)
        + ", depth:" + std::to_string(depth) + ", extra:" + VerifyExtraText(error);
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* record = ssl ? static_cast<AsioReplyS*>(SSL_get_app_data(ssl)) : nullptr;
    if (record) {
        record->verifyError = error;
        if (record->client)
            record->client->LogData(kLevelError, "SSL verify error", message, 0, record->logTag);
    }
    return ok;
}

void HttpAsioClientMulti::OnTlsInfo(const SSL* ssl, int where, int)
{
    if (!(where & SSL_CB_HANDSHAKE_DONE))
        return;
    if (auto* record = static_cast<AsioReplyS*>(SSL_get_app_data(ssl)))
        record->handshakeDone = true;
}

void HttpAsioClientMulti::Shutdown()
{
    if (IsLoopThread())
        return;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        accepting_ = false;
        shutdownAsked_ = true;
        if (wakeEvent_)
            event_active(wakeEvent_, EV_READ, 1);
    }
    if (loopThread_.joinable())
        loopThread_.join();

    // The loop has stopped: requests it did not reach are answered with status 408.
    std::deque<StartTask> tasks;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        tasks.swap(startQueue_);
    }
    stopping_ = true;
    for (StartTask& task : tasks)
        AnswerUnsent(task.record);
    {
        std::lock_guard<std::mutex> lock(sslMutex_);
        if (sslContext_)
            SSL_CTX_free(sslContext_);
        sslContext_ = nullptr;
    }
    // Normally the loop ended them all; should it have stopped early, they end here.
    stopping_ = true;
    FailAllPending();
    FreeDeadConnections();
    if (lookups_) {
        std::unique_lock<std::mutex> lock(lookups_->mutex);
        lookups_->wake = nullptr;
        lookups_->jobs.clear();
        lookups_->answers.clear();
        // Each lookup thread leaves after the name it looks up; its answer is dropped.
        lookups_->ended.wait_for(lock, kLookupEndWait, [this] { return lookups_->threads == 0; });
        lookups_->JoinFinished();
        // What is left waits for a resolver that does not answer: its thread is let go.
        for (std::thread& worker : lookups_->workers)
            worker.detach();
        lookups_->workers.clear();
    }
    lookups_.reset();
    resolving_.clear();
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (wakeEvent_)
            event_free(wakeEvent_);
        wakeEvent_ = nullptr;
    }
    if (event_base* base = eventBase_.exchange(nullptr))
        event_base_free(base);
}

} // namespace tamber
