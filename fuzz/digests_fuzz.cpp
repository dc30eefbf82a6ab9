// Feeds arbitrary data to the hash dispatcher and to the incremental digests, cut at arbitrary
// points, and checks that pieces give the one-shot digest, that hashing in place gives the same
// digest, and that refused calls write nothing.
//
// Input: byte 0 the algorithm id, byte 1 the output capacity, byte 2 the number of cuts (low 3
// bits), then two bytes per cut (a position, taken modulo the message length), then the message.

#include "codec/Blake2b.h"
#include "codec/Groestl.h"
#include "codec/HashByAlgorithm.h"
#include "codec/Keccak.h"
#include "codec/Ripemd160.h"
#include "codec/Ripemd256.h"
#include "codec/Sha256.h"
#include "codec/Sha512.h"
#include "codec/Streebog.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Pieces = std::vector<std::pair<const std::uint8_t*, std::size_t>>;

template <typename Context, typename Init, typename Update, typename Final>
void Feed(const Pieces& pieces, std::uint8_t* out, Init init, Update update, Final final)
{
    Context ctx;
    init(&ctx);
    for (const auto& [p, n] : pieces)
        update(&ctx, p, n);
    final(&ctx, out);
}

// The digest of the pieces through the incremental calls; returns its size, 0 for no digest.
std::size_t Incremental(std::uint8_t id, std::size_t capacity, const Pieces& pieces, std::uint8_t* out)
{
    using namespace tamber;
    auto keccakInit = [](KeccakContext* ctx) { KeccakInit(ctx, 136); };
    switch (id) {
    case HASH_SHA2_256:
        Feed<Sha256Context>(pieces, out, Sha256Init, Sha256Update, Sha256Final);
        return 32;
    case HASH_RIPEMD160:
        Feed<Ripemd160Context>(pieces, out, Ripemd160Init, Ripemd160Update, Ripemd160Final);
        return 20;
    case HASH_RIPEMD256:
        Feed<Ripemd256Context>(pieces, out, Ripemd256Init, Ripemd256Update, Ripemd256Final);
        return 32;
    case HASH_KECCAK256:
        Feed<KeccakContext>(pieces, out, keccakInit, KeccakUpdate, KeccakFinal);
        return 32;
    case HASH_STREEBOG256:
        Feed<StreebogContext>(pieces, out, StreebogInit, StreebogUpdate, StreebogFinal);
        return 32;
    case HASH_SHA3_256:
        Feed<KeccakContext>(pieces, out, keccakInit, KeccakUpdate, Sha3Final);
        return 32;
    case HASH_SHA2_512:
        Feed<Sha512Context>(pieces, out, Sha512Init, Sha512Update, Sha512Final);
        return 64;
    case HASH_GROESTL512:
        Feed<GroestlContext>(pieces, out, GroestlInit, GroestlUpdate, GroestlFinal);
        return 64;
    case HASH_BLAKE2B: {
        Blake2bContext ctx;
        if (Blake2bInit(&ctx, capacity) != 0)
            return 0;
        for (const auto& [p, n] : pieces)
            Blake2bUpdate(&ctx, p, n);
        if (Blake2bFinal(&ctx, out, capacity) != 0)
            std::abort();
        return capacity;
    }
    default:
        return 0;
    }
}

bool Accepted(std::uint8_t id, std::size_t capacity)
{
    static const std::size_t minimum[] = { 32, 20, 32, 32, 32, 32, 64, 64 };
    if (id == tamber::HASH_BLAKE2B)
        return capacity >= 1 && capacity <= 64;
    return id < 8 && capacity >= minimum[id];
}

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::uint8_t id = input[0];
    const std::size_t capacity = input[1];
    const std::size_t cutCount = input[2] & 7;
    std::size_t at = 3;
    std::vector<std::size_t> cutValues;
    for (std::size_t i = 0; i < cutCount && at + 1 < size; ++i, at += 2)
        cutValues.push_back(std::size_t(input[at]) << 8 | input[at + 1]);
    if (at > size)
        at = size;
    // The message in a buffer of its own, so that reads past its end are caught.
    const std::vector<std::uint8_t> message(input + at, input + size);
    const std::size_t length = message.size();

    // The dispatcher, into an output with a guard area behind the capacity.
    std::vector<std::uint8_t> out(capacity + 16, 0xa5);
    const bool ok = tamber::HashByAlgorithm(id, message.data(), length, out.data(), capacity);
    Check(ok == Accepted(id, capacity));
    if (!ok) {
        Check(std::all_of(out.begin(), out.end(), [](std::uint8_t b) { return b == 0xa5; }));
        return 0;
    }

    // The same digest from the pieces.
    std::vector<std::size_t> cuts;
    for (std::size_t v : cutValues)
        cuts.push_back(length == 0 ? 0 : v % (length + 1));
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(length);
    Pieces pieces;
    std::size_t from = 0;
    for (std::size_t to : cuts) {
        pieces.emplace_back(message.data() + from, to - from);
        from = to;
    }
    std::uint8_t piecewise[64];
    const std::size_t digestSize = Incremental(id, capacity, pieces, piecewise);
    Check(digestSize != 0 && digestSize <= capacity);
    Check(std::memcmp(out.data(), piecewise, digestSize) == 0);
    Check(std::all_of(out.begin() + long(digestSize), out.end(), [](std::uint8_t b) { return b == 0xa5; }));

    // In place: the output over the start of the message.
    std::vector<std::uint8_t> shared(std::max(length, capacity));
    std::copy(message.begin(), message.end(), shared.begin());
    Check(tamber::HashByAlgorithm(id, shared.data(), length, shared.data(), capacity));
    Check(std::memcmp(shared.data(), piecewise, digestSize) == 0);
    return 0;
}
