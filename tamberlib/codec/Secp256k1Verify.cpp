#include "codec/Secp256k1Verify.h"

#include <secp256k1.h>

#include <cstring>

namespace tamber {

bool VerifyDigestSignature(
    const uint8_t (&digest)[32], const uint8_t* signature, const uint8_t (&publicKey)[kCompressedKeySize])
{
    // r or s at or above the group order fails to parse; 0 is parsed but never verifies, and is
    // refused here before anything else.
    static constexpr uint8_t kZero[32] = {};
    if (std::memcmp(signature, kZero, 32) == 0 || std::memcmp(signature + 32, kZero, 32) == 0)
        return false;
    const secp256k1_context* context = secp256k1_context_static;
    secp256k1_ecdsa_signature parsed;
    if (!secp256k1_ecdsa_signature_parse_compact(context, &parsed, signature))
        return false;
    // Both forms of a signature (s and order - s) are accepted.
    secp256k1_ecdsa_signature_normalize(context, &parsed, &parsed);
    secp256k1_pubkey key;
    if (!secp256k1_ec_pubkey_parse(context, &key, publicKey, kCompressedKeySize))
        return false;
    return secp256k1_ecdsa_verify(context, &parsed, digest, &key) == 1;
}

} // namespace tamber
