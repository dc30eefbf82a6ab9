#pragma once
// The program's AES-256 at the level of single 16-byte blocks: each caller chains the blocks
// itself. The 240-byte round-key schedule belongs to the caller, computed once per key and wiped
// by the caller when done.

#include <cstdint>

// Fills the schedule (240 bytes, 15 round keys) from the 32-byte key; returns the schedule.
std::uint8_t* aesKeyExpansion(std::uint8_t schedule[240], const std::uint8_t key[32]);
// Encrypts (decrypts) the block in place under the schedule; returns the block.
std::uint8_t* aesEncryptBlock(std::uint8_t block[16], const std::uint8_t schedule[240]);
std::uint8_t* aesDecryptBlock(std::uint8_t block[16], const std::uint8_t schedule[240]);
