#include "codec/BackendSignature.h"

#include "codec/Keccak.h"
#include "codec/TextCodecs.h"

#include <vector>

namespace tamber {

bool VerifyBackendSignature(
    std::string_view message, std::string_view signatureText, const uint8_t (&publicKey)[kCompressedKeySize])
{
    const std::vector<uint8_t> signature = HexDecode(signatureText);
    if (signature.size() < 64)
        return false;
    uint8_t digest[32];
    KeccakContext keccak;
    KeccakInit(&keccak, 136);
    KeccakUpdate(&keccak, reinterpret_cast<const uint8_t*>(message.data()), message.size());
    KeccakFinal(&keccak, digest);
    return VerifyDigestSignature(digest, signature.data(), publicKey);
}

} // namespace tamber
