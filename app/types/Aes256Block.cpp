/*
 * Forwards AES-256 to the codec and hands back the caller's own buffer; aesKeyExpansion must fill
 * the schedule first, and that one schedule then serves both directions.
 */
#include "types/Aes256Block.h"

#include "codec/Aes256Schedule.h"

std::uint8_t* aesKeyExpansion(std::uint8_t schedule[240], const std::uint8_t key[32])
{
    tamber::Aes256ExpandSchedule(schedule, key);
    return schedule;
}

std::uint8_t* aesEncryptBlock(std::uint8_t block[16], const std::uint8_t schedule[240])
{
    tamber::Aes256EncryptBlockWithSchedule(block, schedule);
    return block;
}

std::uint8_t* aesDecryptBlock(std::uint8_t block[16], const std::uint8_t schedule[240])
{
    tamber::Aes256DecryptBlockWithSchedule(block, schedule);
    return block;
}
