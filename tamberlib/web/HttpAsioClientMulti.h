#pragma once
// The process-wide HTTP(S) client: one TLS context with its trust store, one event-loop thread
// on which every connection lives and every reply handler runs. Every request opens its own
// connection and asks the server to close it.

#include "web/HttpAsioClientBase.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

struct event;
struct event_base;
struct evhttp_connection;
struct evhttp_request;
struct ssl_ctx_st;
struct ssl_st;
struct x509_store_ctx_st;

namespace tamber {

class HttpAsioClientMulti : public HttpAsioClientBase {
public:
    // Where log lines go: a DebugLevelE number (1 error, 4 verbose, 5 extended) and the text.
    using LogSink = std::function<void(uint32_t level, const char* text)>;

    // The process-wide client, created empty (not started) on the first call; never null.
    static HttpAsioClientMulti* Instance();

    HttpAsioClientMulti();
    // Stops a client that is still running.
    ~HttpAsioClientMulti() override;
    HttpAsioClientMulti(const HttpAsioClientMulti&) = delete;
    HttpAsioClientMulti& operator=(const HttpAsioClientMulti&) = delete;

    // Builds a new TLS context (the system's default trust store plus the built-in anchors),
    // replacing an earlier one, and starts the event-loop thread unless it runs.
    bool Init() override;
    // Refuses new requests, ends every pending request with status 408 (its handler is called once
    // more, on the event-loop thread), stops the loop and frees the context and the event base.
    // Must not be called from a reply handler.
    void Shutdown() override;
    void* Request(const std::string& url, const std::string& postData, Handler&& handler,
        const std::string& contentType, int timeoutSecs, int retries, const HeaderList& extraHeaders,
        bool noLog) override;

    void SetLogSink(LogSink sink);

    // Turns a host name and port into the numeric address to connect to (true), or fails (false).
    // Runs on a lookup thread of the engine, never on its loop: the system's resolver blocks, for
    // seconds when the name server is slow or out of reach, and the loop must go on serving the
    // other requests and taking new ones meanwhile.
    using HostLookup = std::function<bool(const std::string& host, int port, std::string& address)>;
    // The system's resolver (getaddrinfo, as configured for the machine, and its first address).
    static bool SystemLookup(const std::string& host, int port, std::string& address);
    // The lookup for the attempts started from now on; SystemLookup unless set.
    void SetHostLookup(HostLookup lookup);
    // Writes title + " - Data: " + printable payload + " (" + logTag + ")", and " - " + status when
    // the status is not negative, to the log sink; nothing without a sink.
    void LogData(int level, std::string_view title, std::string_view payload, int16_t status,
        const std::string& logTag);
    // The same under the name some clients use.
    void Log(int level, std::string_view title, std::string_view payload, int16_t status,
        const std::string& logTag)
    {
        LogData(level, title, payload, status, logTag);
    }
    // A key that a client puts into its URLs (in the path, say): logged URLs show asterisks instead.
    void MaskInLog(const std::string& secret);

    // True on the event-loop thread, where a blocking wait for a reply would never end.
    bool IsLoopThread() const;
    // Requests handed over whose handlers have not finished them yet.
    std::size_t PendingCount() const;

    // Limits on every reply. A reply whose header or body is longer than its limit ends as if no
    // reply had come (status 408), and what was read of it is freed.
    static constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
    static constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;
    // For the replies that may be long: transaction histories, firmware images.
    static constexpr std::size_t kMaxLargeBodyBytes = 64 * 1024 * 1024;
    // Each attempt of a request ends within this many times its inactivity timeout, however
    // slowly the server goes on sending.
    static constexpr int kDeadlineFactor = 4;
    // How long a request with this timeout and retry limit can take in all before its handler is
    // called with the final reply (every attempt, every pause between attempts), plus a margin.
    static std::chrono::milliseconds LongestRequest(int timeoutSecs, int retries);

    // While a BodyLimitScope is alive on a thread, the requests it starts take reply bodies up to
    // its limit instead of kMaxBodyBytes. Reply handlers run with the limit of their request, so
    // the requests they start take the same.
    class BodyLimitScope {
    public:
        explicit BodyLimitScope(std::size_t maxBodyBytes);
        ~BodyLimitScope();
        BodyLimitScope(const BodyLimitScope&) = delete;
        BodyLimitScope& operator=(const BodyLimitScope&) = delete;

    private:
        std::size_t previous_;
    };

    // Request groups: the requests a thread starts while a GroupScope of a group is alive on it
    // belong to that group, so that one piece of work can be called off as a whole.
    static uint64_t NewRequestGroup();
    class GroupScope {
    public:
        explicit GroupScope(uint64_t group);
        ~GroupScope();
        GroupScope(const GroupScope&) = delete;
        GroupScope& operator=(const GroupScope&) = delete;

    private:
        uint64_t previous_;
    };
    // Ends every pending request of the group with status 408 (its handler is called once more, on
    // the event-loop thread) and refuses the group's new requests until ForgetGroup.
    void CancelGroup(uint64_t group);
    void ForgetGroup(uint64_t group);

private:
    struct StartTask {
        AsioReplyS* record;
        uint64_t group = 0;
        std::chrono::steady_clock::time_point queued;
    };

    void RunLoop(std::atomic<uint8_t>& started);
    static void OnWake(int, short, void* self);
    static void OnRetryTimer(int, short, void* record);
    static void OnDeadline(int, short, void* record);
    static void OnReply(evhttp_request* request, void* record);
    static int OnVerify(int ok, x509_store_ctx_st* store);
    static void OnTlsInfo(const ssl_st* ssl, int where, int ret);

    void WakeLoop();
    // A failure to start deletes the record (answerFailure false: the caller refuses the request)
    // or answers it with status 408.
    bool StartRequest(AsioReplyS* record, uint64_t group, bool answerFailure);
    // A request that was never sent ends with status 408: its handler is called once.
    void AnswerUnsent(AsioReplyS* record);
    bool StartAttempt(AsioReplyS* record);
    bool Connect(AsioReplyS* record, const std::string& address);
    bool BeginLookup(AsioReplyS* record);
    void TakeLookups();
    void ArmDeadline(AsioReplyS* record);
    bool ConfigureSession(ssl_st* ssl, AsioReplyS* record);
    void DetachAttempt(AsioReplyS* record);
    void Complete(AsioReplyS* record, evhttp_request* reply);
    void ScheduleRetry(AsioReplyS* record);
    void Deliver(AsioReplyS* record, bool replied);
    void Finish(AsioReplyS* record);
    void FailAllPending();
    void FailPending(AsioReplyS* record);
    void FailGroup(uint64_t group);
    bool GroupCancelled(uint64_t group) const;
    void FreeDeadConnections();
    std::string LoggedUrl(const std::string& url);

    mutable std::mutex logMutex_;
    LogSink logSink_;
    std::vector<std::string> logSecrets_;

    std::atomic<uint8_t> loopRunning_{ 0 };
    ssl_ctx_st* sslContext_ = nullptr;
    bool trustFilled_ = false; // whether sslContext_ holds the anchors yet (read by the loop)
    std::mutex sslMutex_;
    mutable std::mutex pendingMutex_;
    std::set<AsioReplyS*> pending_;
    std::unordered_map<AsioReplyS*, uint64_t> groupOf_; // pending requests of a group
    std::set<uint64_t> cancelledGroups_;
    std::atomic<event_base*> eventBase_{ nullptr };
    // The host-name lookups of the current loop, shared with the threads that make them; made
    // with the loop. The two members below it are the loop thread's alone.
    struct Lookups;
    std::shared_ptr<Lookups> lookups_;
    std::unordered_map<uint64_t, AsioReplyS*> resolving_; // attempts waiting for their lookup
    uint64_t lastLookup_ = 0;
    std::mutex lookupMutex_; // guards hostLookup_
    HostLookup hostLookup_;

    std::thread loopThread_;
    std::atomic<std::thread::id> loopThreadId_{};
    std::mutex queueMutex_; // guards the five members below
    event* wakeEvent_ = nullptr; // runs queued work on the loop thread
    std::deque<StartTask> startQueue_; // requests from other threads, to be created on the loop
    std::vector<uint64_t> cancelQueue_; // groups to call off on the loop
    bool accepting_ = false;
    bool shutdownAsked_ = false;
    bool stopping_ = false; // loop thread only
    std::vector<evhttp_connection*> deadConnections_; // loop thread only: freed after their callback
};

} // namespace tamber
