/*
 * Runs the request engine over real sockets against one local fixture server, whose certificate
 * kinds and scripted replies bring about each success and failure. A test sets routes on the
 * server, sends through a Probe that owns an engine of its own, and compares what the handlers
 * saw, what was logged and what the server received. Handlers run on the engine's loop thread
 * while the test waits on its own, so shared state is locked or atomic. Trust comes from
 * environment variables of the whole process, and a test that changes them has to put them back.
 * Many checks are lower and upper time bounds, with room for a slow machine.
 */
#include "web/HttpAsioClientMulti.h"

#include "fixtures/HttpsFixture.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using tamber::AsioReplyS;
using tamber::HttpAsioClientMulti;
using Clock = std::chrono::steady_clock;

// Copied inside the handler, so a test can read it later from its own thread. Whether the handler
// ran on the loop thread has to be asked there too, because the test's thread would get the answer
// for itself.
struct Seen {
    int32_t status;
    int32_t verifyError;
    std::string body;
    std::unordered_map<std::string, std::string> headers;
    bool onLoopThread;
};

// What one request sends, set in a chain: Opt().Body("x").Retries(2).
struct Opt {
    std::string body;
    std::string contentType;
    int timeoutSecs = 10;
    int retries = 0;
    tamber::HttpAsioClientBase::HeaderList headers;
    bool noLog = false;
    int resends = 0; // answer false to this many replies

    Opt& Body(std::string v)
    {
        body = std::move(v);
        return *this;
    }
    Opt& Type(std::string v)
    {
        contentType = std::move(v);
        return *this;
    }
    Opt& Timeout(int v)
    {
        timeoutSecs = v;
        return *this;
    }
    Opt& Retries(int v)
    {
        retries = v;
        return *this;
    }
    Opt& Headers(tamber::HttpAsioClientBase::HeaderList v)
    {
        headers = std::move(v);
        return *this;
    }
    Opt& Quiet()
    {
        noLog = true;
        return *this;
    }
    Opt& Resends(int v)
    {
        resends = v;
        return *this;
    }
};

// Sends requests through one engine and records what its handlers see and what it logs.
class Probe {
public:
    // The sink is set before Init, so lines from the engine's start onwards are recorded. Both the
    // sink and the handlers hold this object's address, which ties a Probe to the place where it
    // was built.
    Probe()
    {
        client.SetLogSink([this](uint32_t level, const char* text) {
            std::lock_guard<std::mutex> lock(mutex_);
            log_.push_back({ level, text });
        });
        EXPECT_TRUE(client.Init());
    }
    // The engine has to stop here, in the destructor's body. The client is declared first and so
    // destroyed last, after the mutex, the lists and the condition variable that its handlers and
    // log sink still use. Tests that have already stopped the engine reach this as a second
    // Shutdown.
    ~Probe() { client.Shutdown(); }

    // Hands one request over; false when the engine refused it.
    bool Send(const std::string& url, const Opt& o)
    {
        // The counter lives outside the handler, so it lasts from one call to the next and is
        // shared if the handler is copied.
        auto resends = std::make_shared<int>(o.resends);
        tamber::HttpAsioClientBase::Handler handler = [this, resends](const AsioReplyS* r) {
            std::lock_guard<std::mutex> lock(mutex_);
            seen_.push_back({ r->statusCode, r->verifyError, std::string(r->body.begin(), r->body.end()),
                r->headers, client.IsLoopThread() });
            // A handler answers true when it is done and false to have the request sent again.
            // With Resends(2) the first two calls answer false and the third true: seen_ grows by
            // three, finished_ by one. A failed request is not sent again whatever the answer, so
            // one that still has resends left never counts as finished.
            bool again = *resends > 0;
            if (again)
                --*resends;
            if (!again)
                ++finished_;
            changed_.notify_all();
            return !again;
        };
        return client.Request(url, o.body, std::move(handler), o.contentType, o.timeoutSecs, o.retries,
                   o.headers, o.noLog)
            != nullptr;
    }

    // Waits until n requests have been finished by their handlers.
    bool WaitFinished(int n, std::chrono::seconds limit = std::chrono::seconds(60))
    {
        // The count is tested before the first wait, so requests that finished earlier are
        // included and no wake-up can be missed. A false result means that the limit ran out.
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return finished_ >= n; });
    }

    // The count is taken before sending, since the reply may arrive before the wait begins. The
    // result is the latest entry of seen_, so no other request of this Probe may be answered
    // meanwhile. With resends, it is the reply to the final sending.
    Seen One(const std::string& url, const Opt& o = Opt())
    {
        int before = Finished();
        EXPECT_TRUE(Send(url, o)) << url;
        EXPECT_TRUE(WaitFinished(before + 1));
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_.empty() ? Seen{} : seen_.back();
    }

    int Finished()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return finished_;
    }

    std::vector<std::string> LinesStartingWith(const std::string& title)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> out;
        for (const auto& [level, text] : log_)
            if (text.rfind(title, 0) == 0)
                out.push_back(text);
        return out;
    }

    // What the handlers have been given so far; the loop thread adds to it while a test reads.
    std::vector<Seen> seen()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

    // The engine's log lines so far, as the seen replies.
    std::vector<std::pair<uint32_t, std::string>> log()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return log_;
    }

    HttpAsioClientMulti client;

private:
    // Filled on the loop thread and read by the test, hence guarded by mutex_ like the two below.
    // It grows with each call of a handler, while finished_ counts requests, so their sizes differ
    // once a handler asks for a resend.
    std::vector<Seen> seen_;
    std::vector<std::pair<uint32_t, std::string>> log_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int finished_ = 0;
};

// One server serves the whole suite, as starting it for each test would be slow. If it cannot
// start, the exception's text is kept and SetUp fails every test with it instead of using a null
// server. SetUp also drops the routes and the log of the test before.
class HttpsEngine : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        try {
            server = new ktest::HttpsFixture();
        } catch (const std::exception& e) {
            startError = e.what();
            return;
        }
        // Makes the engine accept the fixture's certificates for the whole process. SetUp does not
        // repeat this, so a test that unsets SSL_CERT_FILE has to call it again before it ends.
        server->TrustTestCa();
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(server, nullptr) << startError;
        server->Clear();
    }

    // The log mixes two sorts of entries: requests, which have a "method", and connections, which
    // have an "event". The pointers returned lead into the log passed in, so a caller that looks
    // at the entries keeps the document in a variable; a temporary will do for a mere count.
    static std::vector<const rapidjson::Value*> Requests(
        const rapidjson::Document& log, const std::string& kind)
    {
        std::vector<const rapidjson::Value*> out;
        for (const auto& entry : log.GetArray())
            if (entry["kind"].GetString() == kind && entry.HasMember("method"))
                out.push_back(&entry);
        return out;
    }
    // Counts connections whether or not a request followed, which is how attempts that break off
    // before any request are seen.
    static int Connects(const rapidjson::Document& log, const std::string& kind)
    {
        int n = 0;
        for (const auto& entry : log.GetArray())
            n += entry["kind"].GetString() == kind && entry.HasMember("event");
        return n;
    }
    // The server logs headers as a flat list of name, value, name, value. Pairing them up keeps
    // their order and any repeated name, both of which a map would lose.
    static std::vector<std::pair<std::string, std::string>> Headers(const rapidjson::Value& entry)
    {
        std::vector<std::pair<std::string, std::string>> out;
        const auto& raw = entry["headers"].GetArray();
        for (rapidjson::SizeType i = 0; i + 1 < raw.Size(); i += 2)
            out.emplace_back(raw[i].GetString(), raw[i + 1].GetString());
        return out;
    }

    static ktest::HttpsFixture* server;
    static std::string startError;
};

ktest::HttpsFixture* HttpsEngine::server = nullptr;
std::string HttpsEngine::startError;

// A loopback port that refuses connections for as long as the object lives: its socket stays bound
// without listening (and without SO_REUSEADDR), so no server of a test running beside this one can
// take the port between the attempts of a retried connection.
struct ClosedPort {
    int fd = -1;
    int port = 0;
    ClosedPort()
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        // The port is left at 0, so the system picks a free one; getsockname then reads back which
        // it was.
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~ClosedPort() { close(fd); }
    // A copy would close the same descriptor twice, and the second close could hit a socket opened
    // in between.
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port) + "/"; }
};

// Failures of all kinds reach the handler as status 408; verifyError, OpenSSL's verify result,
// tells a refused certificate from the rest. The extra column is null where no error line may be
// logged, and an empty text where the line must come without an explanation.
TEST_F(HttpsEngine, CertificateChecks)
{
    server->Route(R"("method":"GET","path":"/cert","reply":{"body":"trusted"})");
    struct Case {
        const char* kind;
        int32_t status;
        int32_t verifyError;
        const char* extra;
    };
    const Case cases[] = {
        { "good", 200, 0, nullptr },
        { "expired", 408, 10, "Cert expired." },
        { "notyet", 408, 9, "Cert not yet valid." },
        { "wronghost", 408, 62, "Wrong host for certificate." },
        { "selfsigned", 408, 18, "" },
        { "unknownca", 408, 20, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Probe probe;
        // Retries are allowed on purpose: one handler call and one error line then show that a
        // refused certificate does not use them.
        Seen s = probe.One(server->Url(c.kind, "/cert"), Opt().Retries(2));
        EXPECT_EQ(s.status, c.status);
        EXPECT_EQ(s.verifyError, c.verifyError);
        EXPECT_EQ(s.body, c.status == 200 ? "trusted" : "");
        EXPECT_EQ(probe.seen().size(), 1u);
        auto errors = probe.LinesStartingWith("SSL verify error");
        if (!c.extra) {
            EXPECT_TRUE(errors.empty());
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << "a refused certificate is not tried again";
        std::string expect = "SSL verify error - Data: num=" + std::to_string(c.verifyError) + ":";
        EXPECT_EQ(errors[0].rfind(expect, 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(", depth:0, extra:" + std::string(c.extra) + " ("), std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find("subject:CN="), std::string::npos) << errors[0];
        // The line closes with a status, as a REPLY line does with " - 200"; here there was no
        // reply, so it is 0.
        EXPECT_EQ(errors[0].substr(errors[0].size() - 4), " - 0");
    }
    // The log was not cleared between the cases, so it covers all six: one request on the accepted
    // server, and none on the expired one, since the check comes before the request is written.
    auto log = server->Log();
    EXPECT_EQ(Requests(log, "good").size(), 1u);
    EXPECT_EQ(Requests(log, "expired").size(), 0u) << "nothing is sent over an untrusted connection";
}

// A name is compared without regard to case. A mismatch gives 62 for a host name and 64 for an IP
// address, but both are logged with the same explanation.
TEST_F(HttpsEngine, HostNamesAndAddressesAreChecked)
{
    server->Route(R"("method":"GET","path":"/host","reply":{"body":"ok"})");
    struct Case {
        const char* kind;
        const char* host;
        int32_t status;
        int32_t verifyError;
    };
    const Case cases[] = {
        { "good", "localhost", 200, 0 },
        { "good", "127.0.0.1", 200, 0 },
        { "good", "LOCALHOST", 200, 0 },
        { "wronghost", "localhost", 408, 62 },
        { "wronghost", "127.0.0.1", 408, 64 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.host);
        Probe probe;
        Seen s = probe.One(server->Url(c.kind, "/host", c.host));
        EXPECT_EQ(s.status, c.status);
        EXPECT_EQ(s.verifyError, c.verifyError);
        if (c.verifyError) {
            auto errors = probe.LinesStartingWith("SSL verify error");
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("extra:Wrong host for certificate."), std::string::npos);
        }
    }
}

TEST_F(HttpsEngine, ProductionTrustRejectsTheTestServer)
{
    server->Route(R"("method":"GET","path":"/prod","reply":{"body":"ok"})");
    // Without this variable the system's own trust applies, which does not know the test CA: 20
    // means that no issuer was found. The second half then shows that the trust setting alone made
    // the difference, as the server and the route are the same.
    unsetenv("SSL_CERT_FILE");
    {
        Probe probe;
        Seen s = probe.One(server->Url("good", "/prod"));
        EXPECT_EQ(s.status, 408);
        EXPECT_EQ(s.verifyError, 20);
        EXPECT_EQ(probe.LinesStartingWith("SSL verify error").size(), 1u);
    }
    server->TrustTestCa();
    Probe probe;
    EXPECT_EQ(probe.One(server->Url("good", "/prod")).status, 200);
}

// A certificate folder (SSL_CERT_DIR) is trusted as the system's is: its anchors stored under their
// subject hashes, read as a session needs them. A folder without the test CA trusts nothing of it.
TEST_F(HttpsEngine, CertificateFolderTrust)
{
    server->Route(R"("method":"GET","path":"/dir","reply":{"body":"ok"})");
    std::unique_ptr<BIO, int (*)(BIO*)> in(BIO_new_file(server->CaFile().c_str(), "r"), BIO_free);
    ASSERT_TRUE(in);
    std::unique_ptr<X509, void (*)(X509*)> ca(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr), X509_free);
    ASSERT_TRUE(ca);
    char hashed[16];
    // OpenSSL finds an anchor in a folder by its file name: eight hex digits of the subject's
    // hash, a dot and a counter, here 0. That takes 10 characters and the terminator, which fit
    // the 16.
    std::snprintf(hashed, sizeof hashed, "%08lx.0", X509_subject_name_hash(ca.get()));

    // mkdtemp writes the folder's name over the X's, so these have to be writable arrays; both
    // start from the same pattern and end up different.
    char withCa[] = "/tmp/kettara-certdir-XXXXXX";
    char withoutCa[] = "/tmp/kettara-certdir-XXXXXX";
    ASSERT_NE(mkdtemp(withCa), nullptr);
    ASSERT_NE(mkdtemp(withoutCa), nullptr);
    std::filesystem::copy_file(server->CaFile(), std::string(withCa) + "/" + hashed);

    // Were the CA file still set, the test CA would be trusted through it, and the folder without
    // the CA would pass as well.
    unsetenv("SSL_CERT_FILE");
    const struct Case {
        const char* dir;
        int32_t status;
        int32_t verifyError;
    } cases[] = { { withCa, 200, 0 }, { withoutCa, 408, 20 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        setenv("SSL_CERT_DIR", c.dir, 1);
        Probe probe;
        Seen seen = probe.One(server->Url("good", "/dir"));
        EXPECT_EQ(seen.status, c.status);
        EXPECT_EQ(seen.verifyError, c.verifyError);
    }
    unsetenv("SSL_CERT_DIR");
    server->TrustTestCa();
    std::filesystem::remove_all(withCa);
    std::filesystem::remove_all(withoutCa);
}

// The method follows from the body: none gives GET, any gives POST. The scheme may be in capitals,
// the query is sent along, and the fragment after '#' stays behind, so "/h2?a=1&b=two#drop" is
// requested as "/h2?a=1&b=two".
TEST_F(HttpsEngine, RequestLinesAndHeaders)
{
    server->Route(R"("method":"*","path":"/h*","reply":{"body":"seen"})");
    struct Case {
        std::string url;
        std::string body;
        std::string contentType;
        tamber::HttpAsioClientBase::HeaderList extra;
        std::string method;
        std::string target;
    };
    int port = server->Port("good");
    std::string base = "localhost:" + std::to_string(port);
    const Case cases[] = {
        { "https://" + base + "/h1", "", "", {}, "GET", "/h1" },
        { "HTTPS://" + base + "/h2?a=1&b=two#drop", "", "", { { "X-One", "1" }, { "X-Two", "2" } }, "GET",
            "/h2?a=1&b=two" },
        { "https://" + base + "/h3", "{\"k\":\"v\"}", "application/json", { { "X-Api-Key", "k" } }, "POST",
            "/h3" },
        { "https://" + base + "/h4", "a=1", "", {}, "POST", "/h4" },
        { server->Url("plain", "/h5"), "x", "text/plain", {}, "POST", "/h5" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Clearing empties the log so that it holds just this case's request, but it also drops
        // the routes, so the route is set again.
        server->Clear();
        server->Route(R"("method":"*","path":"/h*","reply":{"body":"seen"})");
        Probe probe;
        Seen s = probe.One(c.url, Opt().Body(c.body).Type(c.contentType).Headers(c.extra));
        ASSERT_EQ(s.status, 200);
        EXPECT_EQ(s.body, "seen");
        auto log = server->Log();
        ASSERT_EQ(log.Size(), 1u);
        const auto& entry = log[0];
        EXPECT_EQ(entry["method"].GetString(), c.method);
        EXPECT_EQ(entry["url"].GetString(), c.target);
        EXPECT_EQ(entry["body"].GetString(), c.body);
        // Host (name alone), Connection, Content-Type, the extra headers in order, then Content-Length.
        std::vector<std::pair<std::string, std::string>> expected
            = { { "Host", "localhost" }, { "Connection", "close" } };
        if (!c.contentType.empty())
            expected.emplace_back("Content-Type", c.contentType);
        for (const auto& h : c.extra)
            expected.push_back(h);
        if (!c.body.empty())
            expected.emplace_back("Content-Length", std::to_string(c.body.size()));
        // The lists must match entirely and in order: a header that the engine added by itself
        // would fail here as much as a missing one.
        EXPECT_EQ(Headers(entry), expected);
    }
}

TEST_F(HttpsEngine, UrlOfExactly4096CharactersIsSent)
{
    server->Route(R"("method":"GET","path":"/long*","reply":{"body":"long"})");
    std::string head = server->Url("good", "/long?");
    // The port's digits vary from run to run, so the filler is computed from the length of the
    // rest. One more character makes 4097, which Request refuses with null; the handler is not
    // called, and the count of replies stays at one.
    std::string url = head + std::string(4096 - head.size(), 'q');
    ASSERT_EQ(url.size(), 4096u);
    Probe probe;
    EXPECT_EQ(probe.One(url).status, 200);
    EXPECT_FALSE(probe.Send(url + "q", Opt()));
    EXPECT_EQ(probe.seen().size(), 1u);
}

TEST_F(HttpsEngine, ServerThatNeverAnswersTimesOut)
{
    server->Route(R"("method":"GET","path":"/slow","reply":{"fault":"noanswer"})");
    server->Route(R"("method":"GET","path":"/late","reply":{"fault":"delay","delayMs":300,"body":"late"})");
    Probe probe;
    auto start = Clock::now();
    // The three retries would show in the server's log if a silent server counted as a failed
    // connection. The lower bound is 900 ms rather than the full second, to allow for timer slack;
    // a reply after 300 ms is well within its time.
    Seen s = probe.One(server->Url("good", "/slow"), Opt().Timeout(1).Retries(3));
    auto took = Clock::now() - start;
    EXPECT_EQ(s.status, 408);
    EXPECT_TRUE(s.body.empty());
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::seconds(10));
    EXPECT_EQ(Requests(server->Log(), "good").size(), 1u)
        << "a read timeout is not a failed connection: no retry";
    Seen late = probe.One(server->Url("good", "/late"), Opt().Timeout(2));
    EXPECT_EQ(late.status, 200);
    EXPECT_EQ(late.body, "late");
}

TEST_F(HttpsEngine, FailedConnectionsAreRetriedWithGrowingPauses)
{
    struct Case {
        std::string url;
        int retries;
        int timeoutSecs;
        const char* kind; // server that counts the attempts
        int attempts;
        int minSecs;
        int maxSecs;
    };
    const ClosedPort closed;
    std::string refused = closed.Url();
    // The pause before a retry starts at 2 s and doubles. One retry takes at least 2 s, two take 2
    // + 4 = 6 s. On the silent server each attempt also uses up its 1 s timeout, so two attempts
    // and one pause make 1 + 2 + 1 = 4 s. The closed port has no server behind it to count
    // attempts, hence its null kind.
    const Case cases[] = {
        { refused, 0, 5, nullptr, 0, 0, 1 },
        { refused, 1, 5, nullptr, 0, 2, 4 },
        { server->Url("slam", "/"), 2, 5, "slam", 3, 6, 8 },
        { server->Url("silent", "/"), 1, 1, "silent", 2, 4, 6 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + " retries " + std::to_string(c.retries));
        server->Clear();
        Probe probe;
        auto start = Clock::now();
        Seen s = probe.One(c.url, Opt().Timeout(c.timeoutSecs).Retries(c.retries));
        auto took = Clock::now() - start;
        EXPECT_EQ(s.status, 408);
        EXPECT_EQ(s.verifyError, 0);
        EXPECT_EQ(probe.seen().size(), 1u) << "the handler sees only the final failure";
        EXPECT_GE(took, std::chrono::seconds(c.minSecs));
        EXPECT_LT(took, std::chrono::seconds(c.maxSecs));
        if (c.kind) {
            EXPECT_EQ(Connects(server->Log(), c.kind), c.attempts);
        }
    }
}

TEST_F(HttpsEngine, HandlerAsksForTheRequestAgain)
{
    server->Route(R"("method":"POST","path":"/again","body":"same","reply":{"body":"fresh"})");
    {
        Probe probe;
        // Two resends make three requests. The route matches just this body, and the log is
        // checked as well, so the body has to be kept whole for each sending.
        Seen s = probe.One(server->Url("good", "/again"), Opt().Body("same").Resends(2));
        EXPECT_EQ(s.status, 200);
        ASSERT_EQ(probe.seen().size(), 3u);
        for (const Seen& each : probe.seen())
            EXPECT_EQ(each.body, "fresh");
        auto log = server->Log();
        auto requests = Requests(log, "good");
        ASSERT_EQ(requests.size(), 3u);
        for (const auto* r : requests)
            EXPECT_EQ(std::string((*r)["body"].GetString()), "same");
    }
    // After a failure nothing is sent again, whatever the handler answers.
    Probe probe;
    const ClosedPort closed;
    std::string refused = closed.Url();
    EXPECT_TRUE(probe.Send(refused, Opt().Resends(1)));
    // WaitFinished would not return here: the handler answers false, and as the request is not
    // repeated, the Probe never counts it as finished. The replies are polled instead, and the
    // extra 300 ms give an unwanted second call time to show.
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (probe.seen().empty() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(probe.seen().size(), 1u);
    EXPECT_EQ(probe.client.PendingCount(), 0u);
}

// An HTTP error status is a reply like any other: it arrives with its body and is not retried. A
// redirect is handed on, not followed, and the text is not interpreted, so broken JSON and a byte
// order mark come through unchanged. A reply that breaks off gives 408 without the part received.
TEST_F(HttpsEngine, RepliesArePassedOnAsTheyCame)
{
    struct Case {
        std::string reply;
        int32_t status;
        std::string body;
    };
    const Case cases[] = {
        { R"({"status":404,"body":"missing"})", 404, "missing" },
        { R"({"status":429,"body":"slow down"})", 429, "slow down" },
        { R"({"status":500,"body":"oops"})", 500, "oops" },
        { R"({"status":301,"headers":{"Location":"https://elsewhere/"},"body":""})", 301, "" },
        { R"({"fault":"badjson"})", 200, "{\"result\": [1, 2, " },
        { R"({"fault":"bom","file":"greeting.json"})", 200,
            "\xEF\xBB\xBF{\"result\":{\"greeting\":\"hello\",\"count\":2}}\n" },
        { R"({"fault":"close"})", 408, "" },
        { R"({"fault":"cut","body":"0123456789abcdefghij"})", 408, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server->Clear();
        server->Route(R"("method":"GET","path":"/r","reply":)" + c.reply);
        Probe probe;
        Seen s = probe.One(server->Url("good", "/r"), Opt().Timeout(5).Retries(2));
        EXPECT_EQ(s.status, c.status);
        EXPECT_EQ(s.body, c.body);
        EXPECT_EQ(Requests(server->Log(), "good").size(), 1u);
    }
}

// Without an announced length, the end of the connection is all that marks the end of the body.
// TLS can tell a deliberate end from a cut line by its closing message, so the "dirty" server's
// reply fails although the whole text was sent. Such failures leave verifyError at 0, as the
// certificate was in order.
TEST_F(HttpsEngine, ConnectionEndingWithoutTlsClose)
{
    struct Case {
        const char* kind;
        const char* fault;
        int32_t status;
        std::string body;
    };
    const std::string text = "0123456789abcdefghijklmnopqrstuvwxyz";
    const Case cases[] = {
        // The body runs to the end of the connection: complete when the connection ends with a
        // TLS close (or has no TLS at all), broken off when it ends without one.
        { "dirty", "eof", 408, "" },
        { "good", "eof", 200, text },
        { "plain", "eof", 200, text },
        // The announced length did not arrive: never a success.
        { "dirty", "cut", 408, "" },
        { "good", "cut", 408, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.fault);
        server->Clear();
        server->Route(R"("method":"GET","path":"/end","reply":{"fault":")" + std::string(c.fault)
            + R"(","body":")" + text + R"("})");
        Probe probe;
        Seen s = probe.One(server->Url(c.kind, "/end"), Opt().Timeout(5));
        EXPECT_EQ(s.status, c.status);
        EXPECT_EQ(s.body, c.body);
        EXPECT_EQ(s.verifyError, 0);
    }
}

TEST_F(HttpsEngine, ATricklingServerMeetsTheDeadline)
{
    // One byte every 500 ms never lets the 1 s inactivity timeout run out; the deadline of four
    // times that ends the request all the same.
    server->Route(R"("method":"GET","path":"/drip","reply":{"fault":"trickle","intervalMs":500,"body":")"
        + std::string(30, 'd') + R"("})");
    server->Route(
        R"("method":"GET","path":"/quick","reply":{"fault":"trickle","intervalMs":100,"body":"abc"})");
    for (const char* kind : { "good", "plain" }) {
        SCOPED_TRACE(kind);
        Probe probe;
        auto start = Clock::now();
        Seen s = probe.One(server->Url(kind, "/drip"), Opt().Timeout(1).Retries(2));
        auto took = Clock::now() - start;
        EXPECT_EQ(s.status, 408);
        EXPECT_TRUE(s.body.empty());
        EXPECT_GE(took, std::chrono::milliseconds(3900));
        EXPECT_LT(took, std::chrono::seconds(8));
        EXPECT_EQ(probe.seen().size(), 1u) << "not sent again";
        // A slow reply that ends within its deadline is taken.
        Seen quick = probe.One(server->Url(kind, "/quick"), Opt().Timeout(1));
        EXPECT_EQ(quick.status, 200);
        EXPECT_EQ(quick.body, "abc");
        // The handler wakes the test while the engine is still finishing the request, so the
        // pending count is polled instead of read once.
        auto deadline = Clock::now() + std::chrono::seconds(5);
        while (probe.client.PendingCount() != 0 && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(probe.client.PendingCount(), 0u);
    }
    // The longest duration is made up of the deadlines of all attempts, the pauses between them
    // and a fixed 10 s. For a timeout of 15 s and 3 retries that is four attempts of 60 s, pauses
    // of 2, 4 and 8 s, and 10 s: 264 s.
    EXPECT_EQ(HttpAsioClientMulti::LongestRequest(1, 0), std::chrono::seconds(4 + 10));
    EXPECT_EQ(HttpAsioClientMulti::LongestRequest(15, 3), std::chrono::seconds(4 * 60 + 2 + 4 + 8 + 10));
}

// Each limit is tried at its last allowed size and one byte above. A chunked reply announces no
// total, so its limit has to hold while the data arrives. Going over gives 408 with an empty body,
// not a shortened one.
TEST_F(HttpsEngine, RepliesLongerThanTheirLimitsFail)
{
    const std::size_t limit = HttpAsioClientMulti::kMaxBodyBytes;
    struct Case {
        std::string reply;
        std::size_t largeLimit; // 0: the standard limit
        int32_t status;
        std::size_t bodySize;
    };
    auto huge = [](std::size_t size, bool chunked) {
        return R"({"fault":"huge","size":)" + std::to_string(size) + (chunked ? R"(,"chunked":true})" : "}");
    };
    // The value alone fills the whole header allowance, so with its name and the other headers the
    // reply must exceed it.
    const std::string bigHeader = std::string(HttpAsioClientMulti::kMaxHeaderBytes, 'h');
    const Case cases[] = {
        { huge(limit, false), 0, 200, limit },
        { huge(limit + 1, false), 0, 408, 0 },
        { huge(limit, true), 0, 200, limit },
        { huge(limit + 1, true), 0, 408, 0 },
        { huge(limit + 1, true), HttpAsioClientMulti::kMaxLargeBodyBytes, 200, limit + 1 },
        { R"({"headers":{"X-Big":")" + bigHeader + R"("},"body":"b"})", 0, 408, 0 },
        { R"({"headers":{"X-Fair":")" + std::string(4096, 'f') + R"("},"body":"b"})", 0, 200, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.substr(0, 60));
        server->Clear();
        server->Route(R"("method":"GET","path":"/big","reply":)" + c.reply);
        Probe probe;
        // The larger limit goes by the scope that is open when Request is called, so it has to
        // begin before One and last until the request is handed over. The optional leaves it out
        // for the cases under the standard limit.
        std::optional<HttpAsioClientMulti::BodyLimitScope> scope;
        if (c.largeLimit)
            scope.emplace(c.largeLimit);
        Seen s = probe.One(server->Url("good", "/big"), Opt().Timeout(30).Retries(2));
        EXPECT_EQ(s.status, c.status);
        EXPECT_EQ(s.body.size(), c.bodySize);
        EXPECT_EQ(Requests(server->Log(), "good").size(), 1u) << "not sent again";
    }
}

TEST_F(HttpsEngine, HandlersStartRequestsWithTheirOwnBodyLimit)
{
    // One byte above the standard limit: the second reply can arrive whole only if its request
    // took over the larger limit of the first. That request is started on the loop thread, where
    // the test's own scope is not open.
    const std::size_t size = HttpAsioClientMulti::kMaxBodyBytes + 1;
    server->Route(R"("method":"GET","path":"/first","reply":{"body":"1"})");
    server->Route(
        R"("method":"GET","path":"/second","reply":{"fault":"huge","size":)" + std::to_string(size) + "}");
    Probe probe;
    std::promise<std::size_t> second;
    tamber::HttpAsioClientBase::Handler handler = [&](const AsioReplyS*) {
        tamber::HttpAsioClientBase::Handler next = [&](const AsioReplyS* r) {
            // A failure is passed on as size 0, so the comparison at the end fails straight away
            // instead of the wait running out.
            second.set_value(r->statusCode == 200 ? r->body.size() : 0);
            return true;
        };
        EXPECT_NE(
            probe.client.Request(server->Url("good", "/second"), "", std::move(next), "", 30, 0, {}, true),
            nullptr);
        return true;
    };
    {
        HttpAsioClientMulti::BodyLimitScope scope(HttpAsioClientMulti::kMaxLargeBodyBytes);
        ASSERT_NE(
            probe.client.Request(server->Url("good", "/first"), "", std::move(handler), "", 30, 0, {}, true),
            nullptr);
    }
    auto got = second.get_future();
    ASSERT_EQ(got.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(got.get(), size);
}

// A handler that keeps the loop thread until the test lets it go.
struct BusyLoop {
    // Both flags cross threads, so they are atomic: the handler sets busy on the loop thread, the
    // test sets release. Until release is set the loop cannot be joined, so a shutdown begun
    // earlier waits for it.
    std::atomic<bool> release{ false };
    std::atomic<bool> busy{ false };

    tamber::HttpAsioClientBase::Handler Handler()
    {
        return [this](const AsioReplyS*) {
            busy = true;
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return true;
        };
    }
    bool WaitBusy()
    {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!busy && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return busy;
    }
};

// The replies a handler was called with, from any thread.
struct Answers {
    std::mutex mutex;
    std::vector<int32_t> statuses;

    tamber::HttpAsioClientBase::Handler Handler()
    {
        return [this](const AsioReplyS* reply) {
            std::lock_guard<std::mutex> lock(mutex);
            statuses.push_back(reply->statusCode);
            return true;
        };
    }
    std::vector<int32_t> Taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return statuses;
    }
    // Returns once there are at least this many replies. A test that expects exactly one also has
    // to give a second one time to arrive and then compare the whole list.
    bool WaitFor(size_t count)
    {
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (Taken().size() < count && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Taken().size() >= count;
    }
};

// Request must not wait for the loop thread: while a handler blocks it, a caller still gets its
// handle within a second. The empty list after 300 ms shows that the loop was really held, so the
// quick return was not luck.
TEST_F(HttpsEngine, ACallerIsNotHeldByABusyLoop)
{
    server->Route(R"("method":"GET","path":"/busy","reply":{"body":"b"})");
    Probe probe;
    BusyLoop loop;
    ASSERT_NE(probe.client.Request(server->Url("good", "/busy"), "", loop.Handler(), "", 10, 0, {}, true), nullptr);
    ASSERT_TRUE(loop.WaitBusy());
    // The loop cannot take this request over now: the caller has its handle at once, and the
    // request is sent once the loop is free again, with its full time.
    Answers answers;
    const auto start = Clock::now();
    EXPECT_NE(probe.client.Request(server->Url("good", "/busy"), "", answers.Handler(), "", 10, 0, {}, true), nullptr);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(answers.Taken().empty());
    loop.release = true;
    ASSERT_TRUE(answers.WaitFor(1));
    EXPECT_EQ(answers.Taken(), std::vector<int32_t>{ 200 });
    EXPECT_EQ(probe.One(server->Url("good", "/busy")).status, 200);
    // A request leaves the engine's list just after its handler returns.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (probe.client.PendingCount() != 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(probe.client.PendingCount(), 0u);
}

// Requests handed over while the loop is busy that cannot be sent once it is free (their group
// called off meanwhile) or before the engine stops: each handler is called once, with status 408.
TEST_F(HttpsEngine, ARequestTheLoopCannotSendIsAnsweredWithItsError)
{
    server->Route(R"("method":"GET","path":"/busy","reply":{"body":"b"})");
    for (const bool stop : { false, true }) {
        SCOPED_TRACE(stop ? "the engine stopped" : "the group called off");
        // Held by pointer, because one of the two cases destroys the whole engine in the middle of
        // the test.
        auto probe = std::make_unique<Probe>();
        BusyLoop loop;
        ASSERT_NE(probe->client.Request(server->Url("good", "/busy"), "", loop.Handler(), "", 10, 0, {}, true),
            nullptr);
        ASSERT_TRUE(loop.WaitBusy());
        Answers answers;
        const uint64_t group = HttpAsioClientMulti::NewRequestGroup();
        {
            HttpAsioClientMulti::GroupScope scope(group);
            EXPECT_NE(probe->client.Request(server->Url("good", "/busy"), "", answers.Handler(), "", 10, 0, {}, true),
                nullptr);
        }
        if (stop) {
            // Destroying the Probe waits for the loop thread, which the busy handler holds. The
            // test's thread is stuck in that wait and cannot release the handler itself, so
            // another thread does it after 300 ms.
            std::thread releaser([&loop] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                loop.release = true;
            });
            // The loop leaves with the busy handler; the request it never took is answered here.
            probe.reset();
            releaser.join();
        } else {
            // The order matters: were the loop released first, it could send the request before
            // the group is called off, and the answer would be 200.
            probe->client.CancelGroup(group);
            loop.release = true;
        }
        ASSERT_TRUE(answers.WaitFor(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(answers.Taken(), std::vector<int32_t>{ 408 });
        if (probe) {
            probe->client.ForgetGroup(group);
            EXPECT_EQ(probe->client.PendingCount(), 0u);
        }
    }
}

// A host-name lookup held until the test lets it go, then answered by the system's resolver (or
// failed); shared with the engine's lookup thread, which may outlive the test's own objects.
struct HeldLookup {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    bool fail = false;
    int calls = 0;

    // The function keeps a share of the state instead of a plain pointer, so a lookup that is
    // still waiting when the test ends has a valid mutex to wake up on.
    static tamber::HttpAsioClientMulti::HostLookup For(const std::shared_ptr<HeldLookup>& held)
    {
        return [held](const std::string& host, int port, std::string& address) {
            std::unique_lock<std::mutex> lock(held->mutex);
            // The call is counted and announced before the wait, so WaitCalls(1) returning means
            // that a lookup has begun and is being held.
            ++held->calls;
            held->changed.notify_all();
            held->changed.wait(lock, [&] { return held->open; });
            // The outcome is chosen after the release. A lookup set to fail does not ask the
            // system's resolver at all, so the result does not depend on the machine.
            return !held->fail && HttpAsioClientMulti::SystemLookup(host, port, address);
        };
    }
    void Open()
    {
        // The flag is changed under the lock, so a lookup between its check and its wait cannot
        // miss the wake-up. It stays set, and later lookups pass straight through.
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }
    int Calls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
    bool WaitCalls(int n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return calls >= n; });
    }
};

// The lookup runs on a thread of its own, so the loop stays free. The other requests name an
// address in digits; they are answered while the lookup is held, which shows that they do not pass
// through it.
TEST_F(HttpsEngine, ASlowLookupHoldsUpOnlyItsOwnRequest)
{
    server->Route(R"("method":"GET","path":"/named","reply":{"body":"named"})");
    server->Route(R"("method":"GET","path":"/address","reply":{"body":"address"})");
    Probe probe;
    auto held = std::make_shared<HeldLookup>();
    probe.client.SetHostLookup(HeldLookup::For(held));
    ASSERT_TRUE(probe.Send(server->Url("good", "/named"), Opt()));
    ASSERT_TRUE(held->WaitCalls(1));
    // While the name is being looked up, other requests are taken at once and answered.
    for (int i = 0; i < 3; ++i) {
        auto start = Clock::now();
        Seen s = probe.One(server->Url("good", "/address", "127.0.0.1"));
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(s.status, 200);
        EXPECT_EQ(s.body, "address");
    }
    EXPECT_EQ(probe.Finished(), 3);
    // A finished request leaves the engine just after its handler returns.
    auto settled = Clock::now() + std::chrono::seconds(5);
    while (probe.client.PendingCount() > 1 && Clock::now() < settled)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The one left is the named request, still waiting for its address.
    EXPECT_EQ(probe.client.PendingCount(), 1u);
    // Once looked up, the named request connects to the address and its certificate is still
    // checked against the name.
    held->Open();
    ASSERT_TRUE(probe.WaitFinished(4));
    EXPECT_EQ(probe.seen().back().status, 200);
    EXPECT_EQ(probe.seen().back().body, "named");
    // The code is 62, for a name that does not match. Had the certificate been checked against the
    // looked-up address, it would be 64.
    EXPECT_EQ(probe.One(server->Url("wronghost", "/named")).verifyError, 62);
}

TEST_F(HttpsEngine, ALookupAndItsConnectionShareTheDeadline)
{
    // A lookup of 2.5 s, then a server that keeps the 1 s inactivity timeout from running out: the
    // attempt still ends at its deadline of 4 s from its start, not 4 s after the lookup.
    server->Route(R"("method":"GET","path":"/drip","reply":{"fault":"trickle","intervalMs":500,"body":")"
        + std::string(30, 'd') + R"("})");
    Probe probe;
    auto held = std::make_shared<HeldLookup>();
    probe.client.SetHostLookup(HeldLookup::For(held));
    auto start = Clock::now();
    ASSERT_TRUE(probe.Send(server->Url("good", "/drip"), Opt().Timeout(1)));
    ASSERT_TRUE(held->WaitCalls(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    held->Open();
    ASSERT_TRUE(probe.WaitFinished(1));
    auto took = Clock::now() - start;
    EXPECT_EQ(probe.seen().at(0).status, 408);
    // A deadline counted from the end of the lookup would end the request after 2.5 + 4 = 6.5 s,
    // beyond the upper bound; counted from the start, it ends at about 4 s.
    EXPECT_GE(took, std::chrono::milliseconds(3900));
    EXPECT_LT(took, std::chrono::milliseconds(5500));
    EXPECT_EQ(Requests(server->Log(), "good").size(), 1u) << "the connection was made";
}

// A failed lookup counts as a failed attempt with the same pauses: two retries mean three lookups
// and at least 2 + 4 = 6 s. The server's log confirms that no connection was tried without an
// address.
TEST_F(HttpsEngine, NamesNotFoundFailLikeRefusedConnections)
{
    struct Case {
        int retries;
        int lookups;
        int minSecs;
        int maxSecs;
    };
    const Case cases[] = { { 0, 1, 0, 2 }, { 1, 2, 2, 4 }, { 2, 3, 6, 8 } };
    for (const Case& c : cases) {
        SCOPED_TRACE("retries " + std::to_string(c.retries));
        server->Clear();
        Probe probe;
        auto held = std::make_shared<HeldLookup>();
        // Set without the lock, as no lookup thread shares the object yet.
        held->open = true;
        held->fail = true;
        probe.client.SetHostLookup(HeldLookup::For(held));
        auto start = Clock::now();
        Seen s = probe.One(server->Url("good", "/"), Opt().Retries(c.retries));
        auto took = Clock::now() - start;
        EXPECT_EQ(s.status, 408);
        EXPECT_EQ(probe.seen().size(), 1u);
        EXPECT_EQ(held->Calls(), c.lookups);
        EXPECT_GE(took, std::chrono::seconds(c.minSecs));
        EXPECT_LT(took, std::chrono::seconds(c.maxSecs));
        EXPECT_EQ(Connects(server->Log(), "good"), 0);
    }
}

TEST_F(HttpsEngine, ARequestWaitingForItsLookupEndsOnce)
{
    // Its deadline, its group called off, the engine stopped: each ends the request while the
    // lookup still runs, and the lookup's late answer is dropped.
    for (const std::string how : { "deadline", "group", "shutdown" }) {
        SCOPED_TRACE(how);
        server->Clear();
        auto probe = std::make_unique<Probe>();
        auto held = std::make_shared<HeldLookup>();
        probe->client.SetHostLookup(HeldLookup::For(held));
        const uint64_t group = HttpAsioClientMulti::NewRequestGroup();
        {
            HttpAsioClientMulti::GroupScope scope(group);
            // The long timeout in the other two cases rules out the deadline as what ends the
            // request. With a timeout of 1 s the deadline is 4 s; the lower bound below is 3 s
            // because the clock is started after the request.
            ASSERT_TRUE(probe->Send(server->Url("good", "/"), Opt().Timeout(how == "deadline" ? 1 : 60).Retries(3)));
        }
        ASSERT_TRUE(held->WaitCalls(1));
        auto start = Clock::now();
        if (how == "group")
            probe->client.CancelGroup(group);
        if (how == "shutdown")
            probe->client.Shutdown();
        ASSERT_TRUE(probe->WaitFinished(1, std::chrono::seconds(20)));
        auto took = Clock::now() - start;
        EXPECT_LT(took, std::chrono::seconds(how == "deadline" ? 8 : 2));
        if (how == "deadline") {
            EXPECT_GE(took, std::chrono::seconds(3));
        }
        // The lookup is let go after the request has ended, so its answer comes too late on
        // purpose. The pause gives that answer time to do harm, such as a second handler call, a
        // new attempt or a connection, before the counts are checked.
        held->Open();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(probe->seen().size(), 1u);
        EXPECT_EQ(probe->seen()[0].status, 408);
        EXPECT_TRUE(probe->seen()[0].onLoopThread);
        EXPECT_EQ(probe->client.PendingCount(), 0u);
        EXPECT_EQ(held->Calls(), 1) << "no further attempt after the request ended";
        EXPECT_EQ(Connects(server->Log(), "good"), 0);
        probe->client.ForgetGroup(group);
    }
}

// The threads of this process.
size_t ThreadCount()
{
    size_t count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

TEST_F(HttpsEngine, ALookupThatEndsSoonEndsBeforeTheShutdownReturns)
{
    // A lookup's thread runs the engine's code, which a library unloaded after the shutdown no
    // longer has: one that ends within a moment is waited for (one that hangs is let go; the case
    // above stops the engine promptly under such a lookup).
    Probe probe;
    // Taken after the engine started and before the lookup, so the loop thread is in the count and
    // the lookup's is not. One more is expected while the lookup runs, and one fewer than this
    // after the shutdown.
    const size_t running = ThreadCount(); // the engine's loop thread among them
    auto held = std::make_shared<HeldLookup>();
    probe.client.SetHostLookup(HeldLookup::For(held));
    ASSERT_TRUE(probe.Send(server->Url("good", "/"), Opt().Timeout(60)));
    ASSERT_TRUE(held->WaitCalls(1));
    EXPECT_EQ(ThreadCount(), running + 1);
    // The lookup is opened from a second thread because this one is inside Shutdown by then. That
    // thread is joined before the threads are counted again, or it would be in the count itself.
    std::thread answer([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        held->Open();
    });
    probe.client.Shutdown();
    answer.join();
    EXPECT_EQ(ThreadCount(), running - 1) << "the loop thread and the lookup's have ended";
    EXPECT_TRUE(probe.WaitFinished(1, std::chrono::seconds(5)));
}

// A reply's headers are kept in a map with one value per name, so of two X-Dup headers the later
// one wins.
TEST_F(HttpsEngine, RepeatedHeaderKeepsItsLastValue)
{
    server->Route(
        R"("method":"GET","path":"/dup","reply":{"rawHeaders":["X-Dup","first","X-Dup","second"],"body":"d"})");
    Probe probe;
    Seen s = probe.One(server->Url("good", "/dup"));
    EXPECT_EQ(s.headers["X-Dup"], "second");
    EXPECT_EQ(s.headers["Content-Length"], "1");
    EXPECT_TRUE(s.onLoopThread);
}

TEST_F(HttpsEngine, LogLinesAndMaskedKeys)
{
    server->Route(R"("method":"*","path":"/k*","reply":{"body":"r\n1"})");
    Probe probe;
    // There are two ways of masking: this text is registered and replaced wherever it stands,
    // while QUERYKEY88 is not registered and is hidden as the value of the apikey parameter. Both
    // become five asterisks, whatever their length.
    probe.client.MaskInLog("PATHKEY77");
    Seen s = probe.One(server->Url("good", "/k/PATHKEY77/x?module=a&apikey=QUERYKEY88"), Opt().Body("b=1"));
    ASSERT_EQ(s.status, 200);
    auto open = probe.LinesStartingWith("OPEN URL");
    auto post = probe.LinesStartingWith("POST DATA");
    auto reply = probe.LinesStartingWith("REPLY");
    ASSERT_EQ(open.size(), 1u);
    ASSERT_EQ(post.size(), 1u);
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_NE(open[0].find("/k/*****/x?module=a&apikey=***** ("), std::string::npos) << open[0];
    EXPECT_EQ(post[0].rfind("POST DATA - Data: b=1 (", 0), 0u);
    // The line break in the body is logged as a dot, so that a reply stays on one log line.
    EXPECT_EQ(reply[0].rfind("REPLY - Data: r.1 (", 0), 0u) << reply[0];
    EXPECT_EQ(reply[0].substr(reply[0].size() - 6), " - 200");
    // One tag ties the three lines together.
    std::size_t from = open[0].rfind('(');
    std::string tag = open[0].substr(from, open[0].find(')', from) - from + 1);
    // The tag is as long as a pointer written in hex between two parentheses: with pointers of 8
    // bytes, 2 + 16 = 18 characters.
    EXPECT_EQ(tag.size(), 2 + 2 * sizeof(void*)) << tag;
    EXPECT_NE(post[0].find(tag), std::string::npos);
    EXPECT_NE(reply[0].find(tag), std::string::npos);
    for (const auto& [level, text] : probe.log()) {
        EXPECT_EQ(text.find("PATHKEY77"), std::string::npos);
        EXPECT_EQ(text.find("QUERYKEY88"), std::string::npos);
    }
    // Gives the level of the first line with this title, or 0 when there is none, which matches
    // none of the levels expected below.
    auto levelOf = [&](const std::string& title) {
        for (const auto& [level, text] : probe.log())
            if (text.rfind(title, 0) == 0)
                return level;
        return 0u;
    };
    EXPECT_EQ(levelOf("OPEN URL"), 5u);
    EXPECT_EQ(levelOf("POST DATA"), 4u);
    EXPECT_EQ(levelOf("REPLY"), 4u);
}

// The quiet flag leaves out the ordinary lines of both requests. The one line left is the
// certificate failure, logged at level 1, so a refused server is noticed even when the caller
// asked for no log.
TEST_F(HttpsEngine, QuietRequestsStillLogCertificateFailures)
{
    server->Route(R"("method":"POST","path":"/quiet","reply":{"body":"q"})");
    Probe probe;
    EXPECT_EQ(probe.One(server->Url("good", "/quiet"), Opt().Body("x").Quiet()).status, 200);
    EXPECT_EQ(probe.One(server->Url("expired", "/quiet"), Opt().Body("x").Quiet()).verifyError, 10);
    ASSERT_EQ(probe.log().size(), 1u);
    EXPECT_EQ(probe.log()[0].first, 1u);
    EXPECT_EQ(probe.log()[0].second.rfind("SSL verify error", 0), 0u);
}

TEST_F(HttpsEngine, ShutdownEndsPendingRequestsOnce)
{
    server->Route(R"("method":"GET","path":"/hang","reply":{"fault":"noanswer"})");
    auto probe = std::make_unique<Probe>();
    // With timeouts of 60 s, none of these can end by itself within the 5 s allowed below. The
    // fourth request is not waiting on a connection but for its next attempt, so the shutdown has
    // to end that state as well.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(probe->Send(server->Url("good", "/hang"), Opt().Timeout(60)));
    // One more waits for its retry when the engine stops.
    const ClosedPort closed;
    std::string refused = closed.Url();
    ASSERT_TRUE(probe->Send(refused, Opt().Timeout(60).Retries(5)));
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Requests(server->Log(), "good").size() < 3 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(probe->client.PendingCount(), 4u);
    auto start = Clock::now();
    probe->client.Shutdown();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    // Read without waiting: the handlers have all been called, on the loop thread, before Shutdown
    // returns. After that the engine refuses new requests, as the last line checks.
    EXPECT_EQ(probe->Finished(), 4);
    ASSERT_EQ(probe->seen().size(), 4u);
    for (const Seen& s : probe->seen()) {
        EXPECT_EQ(s.status, 408);
        EXPECT_TRUE(s.onLoopThread);
    }
    EXPECT_EQ(probe->client.PendingCount(), 0u);
    EXPECT_FALSE(probe->Send(server->Url("good", "/hang"), Opt()));
}

// Computes the digest on the test's side, so the server's report on what it received is checked
// against an independent value. The high half of each byte comes first: 0xAF becomes "af".
std::string OpenSslSha256Hex(const std::string& data)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : digest) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

TEST_F(HttpsEngine, LargeUploadAndLargeReply)
{
    server->Route(R"("method":"POST","path":"/up","reply":{"body":"stored"})");
    server->Route(R"("method":"GET","path":"/down","reply":{"fault":"huge","size":10485760})");
    // Twenty MiB do not fit one read or write, so the upload has to be carried on in pieces. The
    // letters move on by 15 places each time (7919 mod 26), giving a, p, e and so on, so a piece
    // lost or out of place changes the digest unless it moved by a multiple of 26.
    std::string upload(20 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < upload.size(); ++i)
        upload[i] = char('a' + (i * 7919) % 26);
    Probe probe;
    Seen up = probe.One(
        server->Url("good", "/up"), Opt().Body(upload).Type("application/octet-stream").Timeout(60));
    EXPECT_EQ(up.status, 200);
    EXPECT_EQ(up.body, "stored");
    auto log = server->Log();
    auto requests = Requests(log, "good");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ((*requests[0])["bodyLength"].GetInt(), int(upload.size()));
    EXPECT_EQ((*requests[0])["bodySha256"].GetString(), OpenSslSha256Hex(upload));

    Seen down = probe.One(server->Url("good", "/down"), Opt().Timeout(60));
    EXPECT_EQ(down.status, 200);
    // The size covers the JSON around the data too, so the checks of the first and last characters
    // show that both ends arrived.
    ASSERT_EQ(down.body.size(), 10485760u);
    EXPECT_EQ(down.body.substr(0, 9), "{\"data\":\"");
    EXPECT_EQ(down.body.substr(down.body.size() - 2), "\"}");
}

TEST_F(HttpsEngine, WritesToClosedPeersDoNotEndTheProcess)
{
    server->Route(R"("method":"POST","path":"/reset","reply":{"fault":"reset"})");
    server->Route(R"("method":"GET","path":"/pipe","reply":{"body":"p"})");
    // The default action of SIGPIPE ends the process, so with it in force a write that raised the
    // signal would stop the whole test run. The earlier setting is put back at the end, as it
    // applies to all later tests.
    auto previous = std::signal(SIGPIPE, SIG_DFL);
    std::string upload(20 * 1024 * 1024, 'u');
    for (const char* kind : { "good", "plain" }) {
        SCOPED_TRACE(kind);
        Probe probe;
        Seen s = probe.One(server->Url(kind, "/reset"), Opt().Body(upload).Timeout(20));
        EXPECT_EQ(s.status, 408);
    }
    // Whatever the HTTP library does after a reset, a write into a closed peer on the loop thread
    // fails with EPIPE instead of raising the signal.
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // With one end closed, a write to the other fails every time, whereas a reset on a network
    // connection depends on timing.
    close(pair[1]);
    std::atomic<int> writeError{ 0 };
    {
        Probe probe;
        // The write is made inside a handler because the signal has to be held off on the loop
        // thread, where the engine's own writes happen.
        tamber::HttpAsioClientBase::Handler handler = [&](const AsioReplyS*) {
            errno = 0;
            if (write(pair[0], "x", 1) < 0)
                writeError = errno;
            return true;
        };
        ASSERT_NE(
            probe.client.Request(server->Url("good", "/pipe"), "", std::move(handler), "", 10, 0, {}, true),
            nullptr);
        auto deadline = Clock::now() + std::chrono::seconds(10);
        while (writeError == 0 && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Closed after the block, when the Probe has stopped its engine, so the handler cannot write
    // to a descriptor that is closed or already in use for something else.
    close(pair[0]);
    EXPECT_EQ(writeError.load(), EPIPE);
    std::signal(SIGPIPE, previous);
}

} // namespace
