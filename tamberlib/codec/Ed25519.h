#pragma once
// Ed25519 signature checks and curve-membership tests. The library never signs (the device
// does), so there is no private key here and everything runs in variable time.

#include "codec/Ed25519Point.h"

#include <cstddef>
#include <cstdint>

namespace tamber {

// 1 when signature (R, S: 64 bytes) is a valid signature of message by publicKey (32 bytes),
// else 0. S must be below 2^253; the check is cofactorless, and R and the key are taken as
// they come (R only has to match byte for byte).
int Ed25519Verify(
    const uint8_t signature[64], const uint8_t* message, std::size_t length, const uint8_t publicKey[32]);

// 1 when the 32 bytes decode to a point of the curve, else 0.
int Ed25519IsOnCurve(const uint8_t s[32]);

// Decodes 32 bytes (y with the sign of x in bit 255) into the NEGATION of the encoded point:
// 0 on success, -1 when no x exists for y. y at or above p and x = 0 with the sign bit set are
// accepted.
int Ed25519DecodePoint(Ed25519ExtendedPoint& out, const uint8_t s[32]);

// 0 when the X, Y, Z of the point satisfy the curve equation, else 1 (T is not looked at).
int Ed25519CheckPoint(const Ed25519ExtendedPoint& p);

// s (64 bytes, little-endian) modulo the group order L; the result is in s[0 .. 31].
void Ed25519ScalarReduce(uint8_t s[64]);

} // namespace tamber
