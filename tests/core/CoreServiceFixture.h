#pragma once
// The library core of CoreFixture.h with one fixture HTTPS server per test suite, trusted through
// its test CA before the core's HTTP client starts.

#include "CoreFixture.h"

#include "fixtures/ServiceTesting.h"

#include <string>

namespace ktest {

class CoreServiceTest : public CoreTest {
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
        CoreTest::SetUp();
    }

    tamber::Wallet& Core() { return *tamber::LibraryCore(); }
    // Answers method + path (and, when given, only requests whose body holds bodyContains).
    static void Answer(const std::string& method, const std::string& path, int status,
        const std::string& body, const std::string& bodyContains = "")
    {
        server->Route("\"method\":" + JsonQuote(method) + ",\"path\":" + JsonQuote(path)
            + (bodyContains.empty() ? "" : ",\"bodyContains\":" + JsonQuote(bodyContains))
            + ",\"reply\":{\"status\":" + std::to_string(status) + ",\"body\":" + JsonQuote(body) + "}");
    }
    static size_t Requests() { return server->Log().Size(); }

    static inline HttpsFixture* server = nullptr;
    static inline std::string startError;
};

} // namespace ktest
