// The notifier's thread: the handler runs on it, Stop waits for it to leave, a handler may stop
// its own notifier, and the udev notifier starts and stops promptly.

#include "platform/USBNotificationsUdev.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Reports one event of each kind every few milliseconds until stopped.
class Ticking : public tamber::USBNotifications {
public:
    ~Ticking() override { Stop(); }

protected:
    void Run() override
    {
        for (uint32_t n = 0; !StopRequested(); ++n) {
            Notify(n % 3, ("/dev/hidraw" + std::to_string(n)).c_str());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

struct Heard {
    std::mutex lock;
    std::vector<std::pair<uint32_t, std::string>> events;
    std::thread::id thread;
    tamber::USBNotifications* stopFromHandler = nullptr;

    static void Handler(void* context, uint32_t kind, const char* path)
    {
        auto* self = static_cast<Heard*>(context);
        {
            std::lock_guard l(self->lock);
            self->events.emplace_back(kind, path);
            self->thread = std::this_thread::get_id();
        }
        if (self->stopFromHandler)
            self->stopFromHandler->Stop();
    }
    size_t Count()
    {
        std::lock_guard l(lock);
        return events.size();
    }
};

TEST(USBNotificationsTest, TheHandlerRunsOnTheNotifierThreadUntilStop)
{
    Heard heard;
    Ticking notifier;
    EXPECT_FALSE(notifier.Initialised());
    ASSERT_TRUE(notifier.Init(&Heard::Handler, &heard, 0));
    EXPECT_TRUE(notifier.Initialised());
    ASSERT_TRUE(notifier.Start());
    while (heard.Count() < 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    notifier.Stop();
    EXPECT_FALSE(notifier.Running());
    const size_t stopped = heard.Count();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(heard.Count(), stopped);
    std::lock_guard l(heard.lock);
    EXPECT_NE(heard.thread, std::this_thread::get_id());
    EXPECT_EQ(heard.events[0], (std::pair<uint32_t, std::string>{ 0, "/dev/hidraw0" }));
    EXPECT_EQ(heard.events[2].first, tamber::DCC_Changed);
}

TEST(USBNotificationsTest, AHandlerMayStopItsOwnNotifier)
{
    Heard heard;
    Ticking notifier;
    heard.stopFromHandler = &notifier;
    notifier.Init(&Heard::Handler, &heard, 0);
    notifier.Start();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (notifier.Running() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(notifier.Running());
    EXPECT_EQ(heard.Count(), 1u);
    // And it starts again.
    heard.stopFromHandler = nullptr;
    notifier.Start();
    while (heard.Count() < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(USBNotificationsTest, TheUdevNotifierStopsPromptly)
{
    Heard heard;
    tamber::USBNotificationsUdev notifier;
    notifier.Init(&Heard::Handler, &heard, 0);
    notifier.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto begin = Clock::now();
    notifier.Stop();
    EXPECT_LT(Clock::now() - begin, std::chrono::milliseconds(1000));
    EXPECT_FALSE(notifier.Running());
}

} // namespace
