#include "codec/Aes256Schedule.h"

#include "codec/Aes256.h"
#include "codec/Wipe.h"

#include <algorithm>

namespace tamber {

namespace {

// A context around a copy of the schedule, wiped when it goes.
struct ScheduleContext {
    Aes256Context ctx;
    explicit ScheduleContext(const std::uint8_t schedule[240])
    {
        std::copy(schedule, schedule + sizeof ctx.roundKeys, ctx.roundKeys);
        std::fill(ctx.iv, ctx.iv + sizeof ctx.iv, std::uint8_t{ 0 });
    }
    ~ScheduleContext() { WipeBytes(&ctx, sizeof ctx); }
    ScheduleContext(const ScheduleContext&) = delete;
    ScheduleContext& operator=(const ScheduleContext&) = delete;
};

} // namespace

void Aes256ExpandSchedule(std::uint8_t schedule[240], const std::uint8_t key[32])
{
    Aes256Context ctx;
    Aes256ExpandKey(ctx, key);
    std::copy(ctx.roundKeys, ctx.roundKeys + sizeof ctx.roundKeys, schedule);
    WipeBytes(&ctx, sizeof ctx);
}

void Aes256EncryptBlockWithSchedule(std::uint8_t block[16], const std::uint8_t schedule[240])
{
    ScheduleContext s(schedule);
    Aes256EncryptBlock(block, s.ctx);
}

void Aes256DecryptBlockWithSchedule(std::uint8_t block[16], const std::uint8_t schedule[240])
{
    ScheduleContext s(schedule);
    Aes256DecryptBlock(block, s.ctx);
}

} // namespace tamber
