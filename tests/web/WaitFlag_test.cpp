/*
 * Exercises taking and releasing a one-byte atomic flag, alone and between two threads. A value of
 * 1 means free and 0 means taken: a successful wait turns 1 into 0, and a release lets one waiter
 * through. The timed form returns false at its deadline and leaves the flag as it was.
 */
#include "web/WaitFlag.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(WaitFlag, FreeFlagIsTakenAtOnceAndLeftTaken)
{
    std::atomic<uint8_t> flag{ 1 };
    tamber::WaitFlag(flag);
    EXPECT_EQ(flag.load(), 0);
}

TEST(WaitFlag, TimedWaitGivesUpAtItsDeadline)
{
    using Clock = std::chrono::steady_clock;
    std::atomic<uint8_t> flag{ 0 };
    auto start = Clock::now();
    EXPECT_FALSE(tamber::WaitFlagUntil(flag, start + std::chrono::milliseconds(200)));
    auto took = Clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(200));
    // The upper bound is loose, so a busy machine can wake late without failing the test.
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_EQ(flag.load(), 0);

    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        tamber::ReleaseFlag(flag);
    });
    EXPECT_TRUE(tamber::WaitFlagUntil(flag, Clock::now() + std::chrono::seconds(20)));
    EXPECT_EQ(flag.load(), 0);
    other.join();
    flag = 1;
    // The deadline has already come, yet a free flag is still taken.
    EXPECT_TRUE(tamber::WaitFlagUntil(flag, Clock::now()));
}

TEST(WaitFlag, TakenFlagWaitsForTheRelease)
{
    std::atomic<uint8_t> flag{ 0 };
    std::atomic<bool> released{ false };
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Set before the release, so a waiter that got through must read true.
        released = true;
        tamber::ReleaseFlag(flag);
    });
    tamber::WaitFlag(flag);
    EXPECT_TRUE(released.load());
    EXPECT_EQ(flag.load(), 0);
    other.join();
}

TEST(WaitFlag, HandsOverBackAndForth)
{
    std::atomic<uint8_t> ping{ 0 }, pong{ 0 };
    // A plain int is enough, because the two flags order every access to it.
    int counter = 0;
    std::thread other([&] {
        for (int i = 0; i < 1000; ++i) {
            tamber::WaitFlag(ping);
            ++counter;
            tamber::ReleaseFlag(pong);
        }
    });
    for (int i = 0; i < 1000; ++i) {
        tamber::ReleaseFlag(ping);
        tamber::WaitFlag(pong);
        ASSERT_EQ(counter, i + 1);
    }
    other.join();
}

TEST(WaitFlagDeathTest, InvalidValueEndsTheProcess)
{
    std::atomic<uint8_t> flag{ 7 };
    EXPECT_DEATH(tamber::WaitFlag(flag), "");
}

} // namespace
