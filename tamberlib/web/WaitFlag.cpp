#include "web/WaitFlag.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace tamber {

void WaitFlag(std::atomic<uint8_t>& flag)
{
    for (;;) {
        uint8_t old = flag.exchange(0);
        if (old == 1)
            return;
        if (old != 0)
            std::abort();
        flag.wait(0);
    }
}

bool WaitFlagUntil(std::atomic<uint8_t>& flag, std::chrono::steady_clock::time_point deadline)
{
    // The standard wait has no time limit: short sleeps that grow to a few milliseconds instead.
    auto pause = std::chrono::microseconds(50);
    for (;;) {
        uint8_t old = flag.exchange(0);
        if (old == 1)
            return true;
        if (old != 0)
            std::abort();
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        if (pause < std::chrono::milliseconds(5))
            pause *= 2;
    }
}

void ReleaseFlag(std::atomic<uint8_t>& flag)
{
    flag.exchange(1);
    flag.notify_one();
}

} // namespace tamber
