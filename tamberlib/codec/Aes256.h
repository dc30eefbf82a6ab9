#pragma once
// AES with a 256-bit key (FIPS 197) and cipher-block chaining (NIST SP 800-38A), in place on the
// caller's buffer; no allocation. The processor's AES instructions do the work where it has them
// (checked against the portable code at first use); the portable code takes no secret-dependent
// branch or memory address: its S-box is computed, not looked up.
//
// Use: Aes256ExpandKey, write the 16-byte IV into ctx.iv, then any number of CBC calls; each call
// continues the chain of the one before (ctx.iv holds the last ciphertext block). The context
// holds the expanded key: wipe it (WipeBytes) when done.

#include <cstdint>

namespace tamber {

struct Aes256Context {
    uint8_t roundKeys[240]; // 15 round keys of 16 bytes; the first two are the key itself
    uint8_t iv[16]; // the chaining value
};
static_assert(sizeof(Aes256Context) == 256);

// Fills the round keys from the 32-byte key; the iv is left as it is.
void Aes256ExpandKey(Aes256Context& ctx, const uint8_t key[32]);

// One block, in place.
void Aes256EncryptBlock(uint8_t block[16], const Aes256Context& ctx);
void Aes256DecryptBlock(uint8_t block[16], const Aes256Context& ctx);

// CBC over length bytes in place; length must be a multiple of 16 (callers pad first). A length
// of 0 changes nothing and succeeds. Any other length, or a null buffer with a length, is refused:
// the result is false and neither the buffer nor the iv is touched.
bool Aes256CbcEncrypt(Aes256Context& ctx, uint8_t* buffer, uint32_t length);
bool Aes256CbcDecrypt(Aes256Context& ctx, uint8_t* buffer, uint32_t length);

} // namespace tamber
