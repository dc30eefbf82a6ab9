#pragma once
// The signature of one item of the maker's signed lists: ECDSA on secp256k1 over the Keccak-256
// digest of the item's message, given as hexadecimal text (r and s, 64 bytes; later bytes such as
// a recovery byte are ignored; an optional "0x").

#include "codec/Secp256k1Verify.h"

#include <cstdint>
#include <string_view>

namespace tamber {

bool VerifyBackendSignature(
    std::string_view message, std::string_view signatureText, const uint8_t (&publicKey)[kCompressedKeySize]);

} // namespace tamber
