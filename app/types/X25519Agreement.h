#pragma once
// X25519 (RFC 7748) for the session key agreement: public key = X25519(private key, 9), shared
// secret = X25519(private key, peer's public key).

#include <cstdint>

// result = X25519(scalar, u). The scalar is used with bit 254 set and bit 255 clear, bits 0 to 2
// as given: callers clamp it first. Returns 0, or -1 with an all-zero result (a u of small
// order), which must be treated as a failed key generation.
int x25519ScalarMult(std::uint8_t result[32], const std::uint8_t u[32], const std::uint8_t scalar[32]);
