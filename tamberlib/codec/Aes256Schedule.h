#pragma once
// AES-256 single blocks under a bare 240-byte round-key schedule held by the caller (the 15
// round keys of Aes256Context, without the chaining value). The schedule is key material: the
// caller wipes it when done.

#include <cstdint>

namespace tamber {

void Aes256ExpandSchedule(std::uint8_t schedule[240], const std::uint8_t key[32]);
// One block in place.
void Aes256EncryptBlockWithSchedule(std::uint8_t block[16], const std::uint8_t schedule[240]);
void Aes256DecryptBlockWithSchedule(std::uint8_t block[16], const std::uint8_t schedule[240]);

} // namespace tamber
