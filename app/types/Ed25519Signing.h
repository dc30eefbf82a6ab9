#pragma once
// Ed25519 key pairs and signatures (RFC 8032) for the program's own relay identity, constant
// time in the seed, the secret scalar and the nonce. Verification is not offered here.

#include "codec/Ed25519Field.h"
#include "codec/Ed25519Point.h"

#include <cstddef>
#include <cstdint>

using Ed25519FieldElement = tamber::Ed25519Field;
using Ed25519Point = tamber::Ed25519ExtendedPoint;
using Ed25519Precomputed = tamber::Ed25519PrecomputedPoint;

// Expanded private key: the clamped scalar a (bytes 0 to 31), then the nonce prefix.
void ed25519CreateKeyPair(std::uint8_t publicKey[32], std::uint8_t expandedKey[64], const std::uint8_t seed[32]);
// R || S.
void ed25519Sign(std::uint8_t signature[64], const std::uint8_t* message, std::size_t length,
    const std::uint8_t publicKey[32], const std::uint8_t expandedKey[64]);

// scalar B, for a scalar whose byte 31 is at most 127.
void ed25519ScalarMultBase(Ed25519Point* point, const std::uint8_t scalar[32]);
// digit (from -8 to 8) times 256^row B; reads all eight entries of the row.
void ed25519SelectBaseMultiple(Ed25519Precomputed* out, int row, std::int8_t digit);
void ed25519PointToBytes(std::uint8_t s[32], const Ed25519Point* point);
// The 64-byte little-endian value modulo L, in place; the result is in its first 32 bytes.
void ed25519ScalarReduce(std::uint8_t s[64]);
// result = (a b + c) mod L.
void ed25519ScalarMulAdd(
    std::uint8_t result[32], const std::uint8_t a[32], const std::uint8_t b[32], const std::uint8_t c[32]);

void ed25519FieldMul(Ed25519FieldElement* h, const Ed25519FieldElement* f, const Ed25519FieldElement* g);
void ed25519FieldSquare(Ed25519FieldElement* h, const Ed25519FieldElement* f);
void ed25519FieldInvert(Ed25519FieldElement* out, const Ed25519FieldElement* z);
// Fully reduced, 32 bytes little-endian, bit 255 clear.
void ed25519FieldToBytes(std::uint8_t s[32], const Ed25519FieldElement* h);
