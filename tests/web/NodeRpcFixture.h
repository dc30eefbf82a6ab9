#pragma once
// The local HTTPS server as a JSON-RPC node for the node clients' tests: every request is a POST
// to one endpoint path, and the reply is chosen by a text the request body contains. Recorded
// replies live in tests/fixtures/replies/<service>/.

#include "web/HttpAsioClientMulti.h"
#include "web/webServiceSettingS.h"

#include "fixtures/HttpsFixture.h"
#include "web/RecordedReplies.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ktest {

// One fixture server and a started HTTPS engine for a whole test program's suite.
class NodeRpcServer {
public:
    static constexpr const char* kPath = "/rpc";

    NodeRpcServer()
    {
        server_ = std::make_unique<HttpsFixture>();
        server_->TrustTestCa();
        if (!tamber::HttpAsioClientMulti::Instance()->Init())
            throw std::runtime_error("the HTTPS engine did not start");
    }
    ~NodeRpcServer() { tamber::HttpAsioClientMulti::Instance()->Shutdown(); }

    HttpsFixture& Server() { return *server_; }
    std::string Url(const std::string& kind = "good") const { return server_->Url(kind, kPath); }

    // Requests whose body contains the text get the reply (newest route first). fault: one of the
    // fixture server's faults, or empty.
    void Reply(const std::string& bodyContains, const std::string& body, int status = 200,
        const std::string& fault = "")
    {
        std::string reply = R"("status":)" + std::to_string(status) + R"(,"body":)" + JsonStringLiteral(body);
        if (!fault.empty())
            reply += R"(,"fault":")" + fault + "\"";
        server_->Route(R"("method":"POST","path":")" + std::string(kPath) + R"(","bodyContains":)"
            + JsonStringLiteral(bodyContains) + R"(,"reply":{)" + reply + "}");
    }
    void ReplyFile(const std::string& bodyContains, const std::string& service, const std::string& name,
        int status = 200, const std::string& fault = "")
    {
        Reply(bodyContains, ReadReplyFile(service, name), status, fault);
    }

    // The bodies of the requests received since the last Clear, in order.
    std::vector<std::string> Bodies()
    {
        std::vector<std::string> bodies;
        rapidjson::Document log = server_->Log();
        for (auto& entry : log.GetArray()) {
            if (entry.HasMember("body") && entry["body"].IsString())
                bodies.emplace_back(entry["body"].GetString(), entry["body"].GetStringLength());
        }
        return bodies;
    }
    // "METHOD content-type" of each request received, to check the framing.
    std::vector<std::string> MethodsAndContentTypes()
    {
        std::vector<std::string> types;
        rapidjson::Document log = server_->Log();
        for (auto& entry : log.GetArray()) {
            std::string type;
            if (entry.HasMember("headers") && entry["headers"].IsArray()) {
                auto headers = entry["headers"].GetArray();
                for (rapidjson::SizeType i = 0; i + 1 < headers.Size(); i += 2) {
                    if (std::string(headers[i].GetString()) == "Content-Type")
                        type = headers[i + 1].GetString();
                }
            }
            types.push_back(
                entry.HasMember("method") ? std::string(entry["method"].GetString()) + " " + type : type);
        }
        return types;
    }
    void Clear() { server_->Clear(); }

private:
    std::unique_ptr<HttpsFixture> server_;
};

// A suite of tests of one node client: one server and one started engine for the whole suite.
template <class Client> class NodeClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        try {
            node = new NodeRpcServer();
        } catch (const std::exception& e) {
            startError = e.what();
        }
    }
    static void TearDownTestSuite()
    {
        delete node;
        node = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(node, nullptr) << startError;
        node->Clear();
    }

    // A client whose node settings hold the URL and site text for the type (nothing for an empty URL).
    static std::unique_ptr<Client> Make(walletTypeE type, const std::string& url, const std::string& site)
    {
        tamber::WebServiceSettingsMap nodeSettings;
        if (!url.empty())
            nodeSettings[type] = { url, site, "", "" };
        return std::make_unique<Client>(
            nullptr, nullptr, nullptr, nullptr, tamber::WebServiceSettingsMap{}, nodeSettings);
    }

    static inline NodeRpcServer* node = nullptr;
    static inline std::string startError;
};

// What an asynchronous call returned and what its reply function received.
template <class Map> struct AsyncResult {
    uint16_t returned = 0;
    uint16_t status = 0;
    Map map;
    int calls = 0; // how often the reply function ran
};

// Starts an asynchronous call (start takes the reply function and returns the status word) and
// waits up to 30 s for its reply function, then a little longer to catch a second call.
template <class Map, class Start> AsyncResult<Map> RunAsync(Start start)
{
    auto done = std::make_shared<std::promise<std::pair<uint16_t, Map>>>();
    auto calls = std::make_shared<std::atomic<int>>(0);
    AsyncResult<Map> result;
    result.returned = start([done, calls](uint16_t status, const Map& map) {
        if (calls->fetch_add(1) == 0)
            done->set_value({ status, map });
    });
    auto future = done->get_future();
    if (future.wait_for(std::chrono::seconds(30)) == std::future_status::ready) {
        auto [status, map] = future.get();
        result.status = status;
        result.map = map;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    result.calls = calls->load();
    return result;
}

} // namespace ktest
