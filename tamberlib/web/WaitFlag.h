#pragma once
// A one-byte flag that one thread takes and another releases: 1 = free or released, 0 = taken.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace tamber {

// Takes the flag, blocking while another holds it, and leaves it 0. Any value other than 0 or 1
// is a broken invariant and ends the process.
void WaitFlag(std::atomic<uint8_t>& flag);

// Takes the flag like WaitFlag, but gives up at the deadline: false when the flag was not
// released by then (it is left as it was).
bool WaitFlagUntil(std::atomic<uint8_t>& flag, std::chrono::steady_clock::time_point deadline);

// Releases the flag and wakes one thread waiting in WaitFlag.
void ReleaseFlag(std::atomic<uint8_t>& flag);

} // namespace tamber
