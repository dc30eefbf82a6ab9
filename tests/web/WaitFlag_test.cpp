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

TEST(WaitFlag, TakenFlagWaitsForTheRelease)
{
    std::atomic<uint8_t> flag{ 0 };
    std::atomic<bool> released{ false };
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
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
