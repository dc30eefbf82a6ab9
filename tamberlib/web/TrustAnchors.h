#pragma once
// Certificates the HTTPS engine trusts besides the system's store, as PEM texts.

#include <cstddef>

namespace tamber {

inline constexpr std::size_t kTrustAnchorCount = 3;
extern const char* const kTrustAnchorsPem[kTrustAnchorCount];

} // namespace tamber
