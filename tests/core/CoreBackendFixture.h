#pragma once
// The library core of CoreFixture.h with the backend stand-in of BackendFixture.h, one per test
// suite, started before any core so that the core's backend client points at it. Each test starts
// with no routes and an empty request log; starting the core (Init) is the test's own step.

#include "CoreFixture.h"

#include "fixtures/BackendFixture.h"

#include <memory>
#include <string>

namespace ktest {

class CoreBackendTest : public CoreTest {
protected:
    static void SetUpTestSuite()
    {
        try {
            backend = std::make_unique<BackendFixture>();
        } catch (const std::exception& e) {
            startError = e.what();
        }
    }
    static void TearDownTestSuite() { backend.reset(); }

    void SetUp() override
    {
        ASSERT_NE(backend, nullptr) << startError;
        backend->Clear();
        CoreTest::SetUp();
    }

    static inline std::unique_ptr<BackendFixture> backend;
    static inline std::string startError;
};

} // namespace ktest
