#pragma once
// X25519 (RFC 7748) over the field arithmetic of Ed25519, constant time in the scalar.

#include <cstdint>

namespace tamber {

// out = the u-coordinate of scalar times the point with u-coordinate u. Bit 255 of u is ignored;
// the scalar is taken with bit 254 set and bit 255 clear, bits 0 to 2 as they are (callers clamp
// it as RFC 7748 says). Returns 0, or -1 when the result is all zero (u of small order), which
// RFC 7748 section 6.1 says to refuse; out is then all zero.
int X25519(std::uint8_t out[32], const std::uint8_t scalar[32], const std::uint8_t u[32]);

} // namespace tamber
