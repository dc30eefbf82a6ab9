#pragma once
// A one-byte flag that one thread takes and another releases: 1 = free or released, 0 = taken.

#include <atomic>
#include <cstdint>

namespace tamber {

// Takes the flag, blocking while another holds it, and leaves it 0. Any value other than 0 or 1
// is a broken invariant and ends the process.
void WaitFlag(std::atomic<uint8_t>& flag);

// Releases the flag and wakes one thread waiting in WaitFlag.
void ReleaseFlag(std::atomic<uint8_t>& flag);

} // namespace tamber
