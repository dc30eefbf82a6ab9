// The core's callbacks towards the program when they are silenced at the library's finish: the
// callbacks in progress are waited for, but one that never returns does not hold the finish.
#include "core/CoreNotifications.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A callback that blocks until told otherwise is entered on a second thread while the test thread
// silences the notifications and measures the wait. The three atomics carry the state between the
// threads and are reset for each round.
std::atomic<int> gEntered{ 0 };
std::atomic<int> gReturned{ 0 };
std::atomic<bool> gRelease{ false };

void BlockingCallback(uint8_t, uint32_t, void*)
{
    ++gEntered;
    while (!gRelease)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ++gReturned;
}

// The using declaration makes SilenceCallbacks callable from the test.
class Notifications : public tamber::CoreNotifications {
public:
    Notifications()
        : CoreNotifications(1)
    {
        SetNotificationCallback(&BlockingCallback);
        SetLogLevel(5);
    }
    using CoreNotifications::SilenceCallbacks;
};

long MsSince(Clock::time_point start)
{
    // The cast drops fractions, so a result of 1500 means that at least 1500 full milliseconds
    // passed.
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

TEST(CoreNotifications, SilencingWaitsForACallbackInProgressUpToItsDeadline)
{
    for (const bool released : { true, false }) {
        SCOPED_TRACE(released ? "the callback returns" : "the callback never returns");
        gEntered = 0;
        gReturned = 0;
        gRelease = false;
        Notifications notifications;
        std::thread program([&] { notifications.Log(1, "a line"); });
        // Silencing must start while the callback is running; otherwise there might be nothing to
        // wait for.
        while (gEntered == 0)
            std::this_thread::yield();
        std::thread releaser;
        if (released)
            releaser = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                gRelease = true;
            });
        const auto start = Clock::now();
        notifications.SilenceCallbacks(1500);
        const long waited = MsSince(start);
        if (released) {
            EXPECT_EQ(gReturned, 1) << "silencing returned before the callback did";
            EXPECT_LT(waited, 1500);
        } else {
            EXPECT_EQ(gReturned, 0);
            EXPECT_GE(waited, 1500);
        }
        // Silenced: no further callback.
        notifications.Log(1, "after");
        // Were the second line delivered in the unreleased round, the Log call itself would block
        // here.
        EXPECT_EQ(gEntered, 1);
        // In the unreleased round this is what lets the callback end; without it the join would
        // wait forever.
        gRelease = true;
        program.join();
        if (releaser.joinable())
            releaser.join();
    }
}

} // namespace
