/*
 * Offers Ed25519 key creation and signing together with the scalar, point and field steps beneath
 * them, turning the pointers of this interface into the codec's references. The pointers must
 * therefore not be null. A key pair is made from the seed first; signing then takes both of its
 * halves.
 */
#include "types/Ed25519Signing.h"

#include "codec/Ed25519.h"
#include "codec/Ed25519Sign.h"

void ed25519CreateKeyPair(std::uint8_t publicKey[32], std::uint8_t expandedKey[64], const std::uint8_t seed[32])
{
    tamber::Ed25519CreateKeyPair(publicKey, expandedKey, seed);
}

void ed25519Sign(std::uint8_t signature[64], const std::uint8_t* message, std::size_t length,
    const std::uint8_t publicKey[32], const std::uint8_t expandedKey[64])
{
    // The public key is hashed into the signature's challenge, so it must be the one created with
    // this expanded key; with another the signature does not verify.
    tamber::Ed25519Sign(signature, message, length, publicKey, expandedKey);
}

void ed25519ScalarMultBase(Ed25519Point* point, const std::uint8_t scalar[32])
{
    tamber::Ed25519ScalarMultBase(*point, scalar);
}

void ed25519SelectBaseMultiple(Ed25519Precomputed* out, int row, std::int8_t digit)
{
    // Row 1 with digit -3 gives -768 B.
    tamber::Ed25519SelectBaseMultiple(*out, row, digit);
}

void ed25519PointToBytes(std::uint8_t s[32], const Ed25519Point* point)
{
    // The 32 bytes hold y, with the lowest bit of x in bit 255.
    tamber::Ed25519PointToBytes(s, *point);
}

void ed25519ScalarReduce(std::uint8_t s[64])
{
    tamber::Ed25519ScalarReduce(s);
}

void ed25519ScalarMulAdd(
    std::uint8_t result[32], const std::uint8_t a[32], const std::uint8_t b[32], const std::uint8_t c[32])
{
    // Signing forms S this way, with the challenge and the secret scalar as factors and the nonce
    // as c.
    tamber::Ed25519ScalarMulAdd(result, a, b, c);
}

void ed25519FieldMul(Ed25519FieldElement* h, const Ed25519FieldElement* f, const Ed25519FieldElement* g)
{
    tamber::Ed25519FieldMul(*h, *f, *g);
}

void ed25519FieldSquare(Ed25519FieldElement* h, const Ed25519FieldElement* f)
{
    tamber::Ed25519FieldSquare(*h, *f);
}

void ed25519FieldInvert(Ed25519FieldElement* out, const Ed25519FieldElement* z)
{
    tamber::Ed25519FieldInvert(*out, *z);
}

void ed25519FieldToBytes(std::uint8_t s[32], const Ed25519FieldElement* h)
{
    tamber::Ed25519FieldToBytes(s, *h);
}
