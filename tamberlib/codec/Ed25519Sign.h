#pragma once
// Ed25519 key pairs and signatures (RFC 8032, PureEdDSA). Unlike the checks in Ed25519.h this
// handles secrets: every step runs the same operations and memory accesses whatever the seed,
// the secret scalar and the nonce are.

#include "codec/Ed25519Point.h"

#include <cstddef>
#include <cstdint>

namespace tamber {

// Row i holds j 256^i B for j = 1 ... 8 (scripts/ed25519_base_table.py).
extern const Ed25519PrecomputedPoint kEd25519BaseTable[32][8];

// h = SHA-512(seed), clamped, becomes the expanded key (scalar a, then the nonce prefix); the
// public key is the encoding of a B.
void Ed25519CreateKeyPair(std::uint8_t publicKey[32], std::uint8_t expandedKey[64], const std::uint8_t seed[32]);

// R || S of message under the expanded key and its public key.
void Ed25519Sign(std::uint8_t signature[64], const std::uint8_t* message, std::size_t length,
    const std::uint8_t publicKey[32], const std::uint8_t expandedKey[64]);

// a B for a scalar whose byte 31 is at most 127, by signed radix-16 digits and the table.
void Ed25519ScalarMultBase(Ed25519ExtendedPoint& out, const std::uint8_t scalar[32]);

// digit (from -8 to 8) times row's base multiple 256^row B; all eight entries are read.
void Ed25519SelectBaseMultiple(Ed25519PrecomputedPoint& out, int row, std::int8_t digit);

// The encoding of an extended point (y, with the low bit of x in bit 255), without branches.
void Ed25519PointToBytes(std::uint8_t s[32], const Ed25519ExtendedPoint& p);

// out = (a b + c) modulo L for 32-byte little-endian scalars.
void Ed25519ScalarMulAdd(std::uint8_t out[32], const std::uint8_t a[32], const std::uint8_t b[32],
    const std::uint8_t c[32]);

} // namespace tamber
