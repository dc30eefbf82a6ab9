// Runs AES-256 under valgrind's memcheck with the key and the plaintext marked undefined: a
// branch, a conditional move or a memory address that depends on them is reported as an error
// (run with --error-exitcode=1). Both code paths are run: the processor's AES instructions where
// present, and the portable code.
//
// "--control" adds one look-up in a table indexed by a key byte, the kind of access the check is
// there to find; that run must fail.

#include "codec/Aes256.h"
#include "codec/InstructionSets.h"

#include <valgrind/memcheck.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint32_t kBlocks = 19; // two runs of the wide decryption and a tail
constexpr uint32_t kLength = 16 * kBlocks;

volatile uint8_t gTable[256];

bool Check(const char* path, bool control)
{
    uint8_t key[32], plain[kLength], data[kLength], block[16];
    for (int i = 0; i < 32; ++i)
        key[i] = static_cast<uint8_t>(i * 11 + 3);
    for (uint32_t i = 0; i < kLength; ++i)
        plain[i] = static_cast<uint8_t>(i * 7 + 1);
    std::memcpy(data, plain, kLength);
    std::memcpy(block, plain, 16);
    VALGRIND_MAKE_MEM_UNDEFINED(key, sizeof key);
    VALGRIND_MAKE_MEM_UNDEFINED(data, sizeof data);
    VALGRIND_MAKE_MEM_UNDEFINED(block, sizeof block);

    if (control)
        gTable[key[5]] = 1;

    tamber::Aes256Context ctx;
    tamber::Aes256ExpandKey(ctx, key);
    std::memset(ctx.iv, 0, 16);
    const bool encrypted = tamber::Aes256CbcEncrypt(ctx, data, kLength);
    std::memset(ctx.iv, 0, 16);
    const bool decrypted = tamber::Aes256CbcDecrypt(ctx, data, kLength);
    tamber::Aes256EncryptBlock(block, ctx);
    tamber::Aes256DecryptBlock(block, ctx);

    // The results are public again: the check of the round trip may branch on them.
    VALGRIND_MAKE_MEM_DEFINED(data, sizeof data);
    VALGRIND_MAKE_MEM_DEFINED(block, sizeof block);
    const bool ok = encrypted && decrypted && std::memcmp(data, plain, kLength) == 0
        && std::memcmp(block, plain, 16) == 0;
    std::printf("%s: %s\n", path, ok ? "round trip done" : "round trip FAILED");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    const bool control = argc > 1 && std::strcmp(argv[1], "--control") == 0;
    bool ok = true;
    if (tamber::instructionsets::Aes256Accelerated())
        ok = Check("AES instructions", control) && ok;
    else
        std::printf("AES instructions: not offered here (or under valgrind), not checked\n");
    tamber::instructionsets::SetPortableOnly(true);
    ok = Check("portable code", control) && ok;
    return ok ? 0 : 2;
}
