#include "web/WaitFlag.h"

#include <cstdlib>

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

void ReleaseFlag(std::atomic<uint8_t>& flag)
{
    flag.exchange(1);
    flag.notify_one();
}

} // namespace tamber
