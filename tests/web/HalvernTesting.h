#pragma once
// What the tests of the backend client's staking, token and naming operations share: a client
// whose backend host is the fixture server (or another of its certificate kinds).

#include "web/WebServiceHalvern.h"

#include "fixtures/BackendCompletion.h"
#include "fixtures/ServiceTesting.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace ktest {

class HalvernTest : public ServiceTest {
protected:
    // A client whose backend host is the fixture server of the certificate kind.
    static std::unique_ptr<tamber::WebServiceHalvern> Client(const std::string& kind = "good")
    {
        setenv("KETTARA_BACKEND_HOST", ("127.0.0.1:" + std::to_string(server->Port(kind))).c_str(), 1);
        auto client = std::make_unique<tamber::WebServiceHalvern>(nullptr, nullptr, nullptr, nullptr,
            tamber::WebServiceSettingsMap{}, tamber::WebServiceSettingsMap{});
        unsetenv("KETTARA_BACKEND_HOST");
        return client;
    }
    // Answers POSTs to the backend path (under "/api-live/") with the body.
    static void Backend(const std::string& path, const std::string& body, const std::string& extra = "")
    {
        Answer("POST", "/api-live/" + path, 200, body, extra);
    }
};

} // namespace ktest
