// Runs the secret-handling primitives with their secrets marked undefined for memcheck. Memcheck
// reports every conditional jump and every memory address computed from an undefined value, so a
// clean run under `valgrind --error-exitcode=1` shows that no branch and no table index depends
// on a secret. Results are marked defined again only where a caller would release them.

#include "codec/ChaCha20Poly1305.h"
#include "codec/Ed25519.h"
#include "codec/Ed25519Sign.h"
#include "codec/HmacSha256.h"
#include "codec/X25519.h"

#include <valgrind/memcheck.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

std::mt19937_64 rng{ std::random_device{}() };

void Random(unsigned char* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        p[i] = static_cast<unsigned char>(rng());
}

void Secret(const void* p, std::size_t n)
{
    VALGRIND_MAKE_MEM_UNDEFINED(p, n);
}

void Release(const void* p, std::size_t n)
{
    VALGRIND_MAKE_MEM_DEFINED(p, n);
}

int failures = 0;

// Runs one case and names it when memcheck reported anything during it.
template <typename F> void Case(const char* name, F f)
{
    const unsigned before = VALGRIND_COUNT_ERRORS;
    f();
    const unsigned after = VALGRIND_COUNT_ERRORS;
    if (after != before) {
        std::fprintf(stderr, "secret-dependent branch or index in %s (%u reports)\n", name, after - before);
        ++failures;
    }
}

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        ++failures;
    }
}

std::string Hex(const unsigned char* p, std::size_t n)
{
    std::string s;
    char b[3];
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", p[i]);
        s += b;
    }
    return s;
}

void FromHex(unsigned char* out, const char* hex)
{
    for (std::size_t i = 0; hex[2 * i] != 0; ++i)
        out[i] = static_cast<unsigned char>(std::stoi(std::string(hex + 2 * i, 2), nullptr, 16));
}

} // namespace

int main(int argc, char** argv)
{
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "run this under valgrind --tool=memcheck --error-exitcode=1\n");
        return 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "--canary") == 0) {
        unsigned char secret[1];
        Random(secret, 1);
        Secret(secret, 1);
        volatile int taken = 0;
        if (secret[0] & 1)
            taken = 1;
        (void)taken;
        return 0;
    }

    for (int round = 0; round < 3; ++round) {
        unsigned char seed[32], publicKey[32], expanded[64], signature[64], message[100];
        Random(seed, sizeof seed);
        Random(message, sizeof message);
        if (round == 0) // RFC 8032, TEST 1
            FromHex(seed, "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
        Secret(seed, sizeof seed);
        Case("Ed25519CreateKeyPair", [&] { tamber::Ed25519CreateKeyPair(publicKey, expanded, seed); });
        Release(publicKey, sizeof publicKey);
        Secret(expanded, sizeof expanded);
        const std::size_t length = round == 0 ? 0 : sizeof message;
        Case("Ed25519Sign",
            [&] { tamber::Ed25519Sign(signature, message, length, publicKey, expanded); });
        Release(signature, sizeof signature);
        if (round == 0)
            Check(Hex(signature, 64)
                    == "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39"
                       "701cf9b46bd25bf5f0595bbe24655141438e7a100b",
                "RFC 8032 signature");
        Check(tamber::Ed25519Verify(signature, message, length, publicKey) == 1, "signature verifies");

        unsigned char scalar[32], u[32], shared[32];
        Random(scalar, sizeof scalar);
        Random(u, sizeof u);
        if (round == 0) { // RFC 7748, section 5.2
            FromHex(scalar, "a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4");
            FromHex(u, "e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c");
        }
        if (round == 2)
            std::memset(u, 0, sizeof u); // refused: the all-zero result
        scalar[0] &= 0xF8;
        scalar[31] = static_cast<unsigned char>((scalar[31] & 0x7F) | 0x40);
        Secret(scalar, sizeof scalar);
        int result = 0;
        Case("X25519", [&] { result = tamber::X25519(shared, scalar, u); });
        Release(&result, sizeof result);
        Release(shared, sizeof shared);
        Check(result == (round == 2 ? -1 : 0), "X25519 result code");
        if (round == 0)
            Check(Hex(shared, 32) == "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552",
                "RFC 7748 result");

        unsigned char key[32], nonce[12], plaintext[200], sealed[216], tag[16], other[16];
        Random(key, sizeof key);
        Random(nonce, sizeof nonce);
        Random(plaintext, sizeof plaintext);
        Secret(key, sizeof key);
        Secret(plaintext, sizeof plaintext);
        Case("ChaCha20Poly1305Seal", [&] {
            tamber::ChaCha20Poly1305Seal(sealed, key, nonce, nullptr, 0, plaintext, sizeof plaintext);
        });
        Release(sealed, sizeof sealed);
        Case("ChaCha20Poly1305Tag",
            [&] { tamber::ChaCha20Poly1305Tag(tag, key, nonce, nullptr, 0, sealed, sizeof plaintext); });
        std::memcpy(other, sealed + sizeof plaintext, sizeof other);
        if (round == 1)
            other[7] ^= 1;
        int equal = 0;
        Case("Poly1305TagsEqual", [&] { equal = tamber::Poly1305TagsEqual(tag, other); });
        Release(&equal, sizeof equal);
        Check(equal == (round == 1 ? 0 : 1), "tag comparison");

        unsigned char ikm[32], prk[32], okm[64];
        Random(ikm, sizeof ikm);
        Secret(ikm, sizeof ikm);
        Case("HKDF-SHA-256", [&] {
            tamber::HkdfSha256Extract(prk, nullptr, 0, ikm, sizeof ikm);
            tamber::HkdfSha256Expand(okm, sizeof okm, prk, sizeof prk, nonce, sizeof nonce);
        });
    }
    if (failures == 0)
        std::printf("no secret-dependent branch or index\n");
    return failures == 0 ? 0 : 1;
}
