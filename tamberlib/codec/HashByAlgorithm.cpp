#include "codec/HashByAlgorithm.h"

#include "codec/Blake2b.h"
#include "codec/Groestl.h"
#include "codec/Keccak.h"
#include "codec/Ripemd160.h"
#include "codec/Ripemd256.h"
#include "codec/Sha256.h"
#include "codec/Sha512.h"
#include "codec/Streebog.h"
#include "codec/Wipe.h"

#include <cstring>

namespace tamber {

namespace {

// One digest run over the whole input in a context on the stack, wiped afterwards.
template <typename Context, typename Init, typename Update, typename Final>
void Run(
    const std::uint8_t* data, std::size_t length, std::uint8_t* digest, Init init, Update update, Final final)
{
    Context ctx;
    init(&ctx);
    update(&ctx, data, length);
    final(&ctx, digest);
    WipeBytes(&ctx, sizeof ctx);
}

void KeccakInit136(KeccakContext* ctx)
{
    KeccakInit(ctx, 136);
}

// Runs one digest over the whole input into digest (64 bytes of room); returns its size.
std::size_t Digest(std::uint8_t algorithm, const std::uint8_t* data, std::size_t length,
    std::size_t blake2bLength, std::uint8_t* digest)
{
    switch (algorithm) {
    case HASH_SHA2_256:
        Run<Sha256Context>(data, length, digest, Sha256Init, Sha256Update, Sha256Final);
        return 32;
    case HASH_RIPEMD160:
        Run<Ripemd160Context>(data, length, digest, Ripemd160Init, Ripemd160Update, Ripemd160Final);
        return 20;
    case HASH_RIPEMD256:
        Run<Ripemd256Context>(data, length, digest, Ripemd256Init, Ripemd256Update, Ripemd256Final);
        return 32;
    case HASH_KECCAK256:
        Run<KeccakContext>(data, length, digest, KeccakInit136, KeccakUpdate, KeccakFinal);
        return 32;
    case HASH_STREEBOG256:
        Run<StreebogContext>(data, length, digest, StreebogInit, StreebogUpdate, StreebogFinal);
        return 32;
    case HASH_SHA3_256:
        Run<KeccakContext>(data, length, digest, KeccakInit136, KeccakUpdate, Sha3Final);
        return 32;
    case HASH_SHA2_512:
        Run<Sha512Context>(data, length, digest, Sha512Init, Sha512Update, Sha512Final);
        return 64;
    case HASH_GROESTL512:
        Run<GroestlContext>(data, length, digest, GroestlInit, GroestlUpdate, GroestlFinal);
        return 64;
    default:
        Run<Blake2bContext>(
            data, length, digest, [blake2bLength](Blake2bContext* ctx) { Blake2bInit(ctx, blake2bLength); },
            Blake2bUpdate,
            [blake2bLength](
                Blake2bContext* ctx, std::uint8_t* out) { Blake2bFinal(ctx, out, blake2bLength); });
        return blake2bLength;
    }
}

// The smallest output capacity each id accepts, by id.
constexpr std::size_t kMinimumCapacity[] = { 32, 20, 32, 32, 32, 32, 64, 64 };

} // namespace

bool HashByAlgorithm(std::uint8_t algorithm, const std::uint8_t* data, std::size_t length, std::uint8_t* out,
    std::size_t outCapacity)
{
    if (algorithm > HASH_BLAKE2B || out == nullptr || (data == nullptr && length != 0))
        return false;
    if (algorithm == HASH_BLAKE2B) {
        if (outCapacity < 1 || outCapacity > 64)
            return false;
    } else if (outCapacity < kMinimumCapacity[algorithm]) {
        return false;
    }
    // Through a buffer of our own, so out may overlap data.
    std::uint8_t digest[64];
    const std::size_t size = Digest(algorithm, data, length, outCapacity, digest);
    std::memcpy(out, digest, size);
    WipeBytes(digest, sizeof digest);
    return true;
}

} // namespace tamber
