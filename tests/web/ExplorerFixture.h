#pragma once
// A test suite base for the explorer clients: one fixture HTTPS server for the suite, the
// process-wide HTTPS engine started against its test CA, recorded replies from
// tests/fixtures/replies/, and the requests the server received.

#include "web/HttpAsioClientMulti.h"

#include "fixtures/HttpsFixture.h"

#include <tamberlib/balanceReply.h>

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace ktest {

// The text of a recorded reply, by its name under tests/fixtures/replies/.
inline std::string RecordedReply(const std::string& name)
{
    std::ifstream file(std::string(kFixtureSourceDir) + "/tests/fixtures/replies/" + name, std::ios::binary);
    if (!file)
        throw std::runtime_error("no recorded reply " + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// One request as the server logged it.
struct LoggedRequest {
    std::string method;
    std::string target;
    std::string body;
    std::string contentType;
};

// A scripted reply (body, HTTP status, server fault) and the status a call must answer to it.
struct ReplyCase {
    std::string body;
    int status;
    std::string fault;
    uint16_t expected;
};

class ExplorerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        try {
            server = new HttpsFixture();
        } catch (const std::exception& e) {
            startError = e.what();
            return;
        }
        server->TrustTestCa();
        ASSERT_TRUE(tamber::HttpAsioClientMulti::Instance()->Init());
    }
    static void TearDownTestSuite()
    {
        tamber::HttpAsioClientMulti::Instance()->Shutdown();
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(server, nullptr) << startError;
        server->Clear();
    }

    // Answers requests of method to target ("*" at its end: any target with that start) with the
    // body, the status and optionally a fault of the server ("bom", "badjson" ...).
    static void Answer(const std::string& method, const std::string& target, const std::string& body,
        int status = 200, const std::string& fault = "")
    {
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> w(text);
        w.StartObject();
        w.Key("method");
        w.String(method.c_str());
        w.Key("path");
        w.String(target.c_str());
        w.Key("reply");
        w.StartObject();
        w.Key("status");
        w.Int(status);
        w.Key("body");
        w.String(body.c_str(), rapidjson::SizeType(body.size()));
        if (!fault.empty()) {
            w.Key("fault");
            w.String(fault.c_str());
        }
        w.EndObject();
        w.EndObject();
        std::string route(text.GetString(), text.GetSize());
        server->Route(route.substr(1, route.size() - 2));
    }
    static void AnswerFile(const std::string& method, const std::string& target, const std::string& file,
        int status = 200, const std::string& fault = "")
    {
        Answer(method, target, RecordedReply(file), status, fault);
    }

    // The base URL of the good server (a trusted certificate) or of another kind.
    static std::string Base(const std::string& path, const std::string& kind = "good")
    {
        return server->Url(kind, path);
    }

    static std::vector<LoggedRequest> Requests()
    {
        std::vector<LoggedRequest> requests;
        rapidjson::Document log = server->Log();
        for (const auto& entry : log.GetArray()) {
            if (!entry.HasMember("method"))
                continue;
            LoggedRequest request;
            request.method = entry["method"].GetString();
            request.target = entry["url"].GetString();
            if (entry.HasMember("body") && entry["body"].IsString())
                request.body = entry["body"].GetString();
            const auto& headers = entry["headers"];
            for (rapidjson::SizeType i = 0; i + 1 < headers.Size(); i += 2)
                if (strcasecmp(headers[i].GetString(), "Content-Type") == 0)
                    request.contentType = headers[i + 1].GetString();
            requests.push_back(request);
        }
        return requests;
    }
    static std::vector<std::string> Targets()
    {
        std::vector<std::string> targets;
        for (const LoggedRequest& request : Requests())
            targets.push_back(request.target);
        return targets;
    }

    inline static HttpsFixture* server = nullptr;
    inline static std::string startError;
};

// The outcome of an asynchronous balance call.
struct BalanceOutcome {
    uint16_t status = 0; // the operation's own answer
    bool replied = false;
    int replies = 0;
    uint16_t replyStatus = 0;
    std::unordered_map<std::string, balanceReply> balances;
};

// Runs call(reply function) and waits up to 30 s for the reply function; then gives the HTTP thread
// a moment to show that it is not called again.
template <typename Call> BalanceOutcome WaitForBalance(Call call)
{
    auto outcome = std::make_shared<BalanceOutcome>();
    auto done = std::make_shared<std::promise<void>>();
    auto lock = std::make_shared<std::mutex>();
    std::future<void> replied = done->get_future();
    outcome->status = call([outcome, done, lock](uint16_t status,
                               const std::unordered_map<std::string, balanceReply>& balances) {
        std::lock_guard<std::mutex> guard(*lock);
        if (++outcome->replies == 1) {
            outcome->replyStatus = status;
            outcome->balances = balances;
            done->set_value();
        }
    });
    outcome->replied = replied.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::lock_guard<std::mutex> guard(*lock);
    return *outcome;
}

inline uint64_t Word(const balanceReply& reply, unsigned word)
{
    uint64_t value = 0;
    std::memcpy(&value, reply.raw + 8 * word, sizeof value);
    return value;
}

// Sets TZ for the life of the object (to prove that UTC texts do not depend on it).
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        const char* old = getenv("TZ");
        hadOld_ = old != nullptr;
        if (old)
            old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (hadOld_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    bool hadOld_ = false;
    std::string old_;
};

} // namespace ktest
