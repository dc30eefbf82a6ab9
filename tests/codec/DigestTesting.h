#pragma once
// Helpers shared by the digest tests: text to bytes, and feeding a message to an incremental
// digest in pieces cut at random points.

#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ktest {

using Bytes = std::vector<unsigned char>;

inline Bytes TextBytes(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

inline std::string Hex(const std::uint8_t* p, std::size_t n)
{
    return ToHex(Bytes(p, p + n));
}

// Random cut points of a message of n bytes, sorted, ending with n.
inline std::vector<std::size_t> RandomCuts(std::size_t n)
{
    std::vector<std::size_t> cuts;
    std::size_t at = 0;
    while (at < n) {
        // Mostly short pieces (block-boundary trouble), sometimes long ones, sometimes empty ones.
        std::size_t piece;
        switch (Rng()() % 4) {
        case 0:
            piece = 0;
            break;
        case 1:
            piece = Rng()() % 300;
            break;
        default:
            piece = Rng()() % 9;
            break;
        }
        at = std::min(n, at + piece);
        cuts.push_back(at);
    }
    cuts.push_back(n);
    return cuts;
}

// Feeds data in the pieces given by RandomCuts to update(ptr, len), each piece copied to its
// own buffer at a random offset so that the pointers handed over have every alignment.
template <typename Update> void FeedInPieces(const Bytes& data, Update update)
{
    std::size_t from = 0;
    for (std::size_t to : RandomCuts(data.size())) {
        const std::size_t shift = Rng()() % 8;
        Bytes piece(shift + (to - from) + 1);
        std::copy(data.begin() + long(from), data.begin() + long(to), piece.begin() + long(shift));
        update(piece.data() + shift, to - from);
        from = to;
    }
}

// A published test message: text repeated a number of times, and its digest in hex.
struct DigestVector {
    std::string text;
    std::size_t repeat;
    std::string digest;

    Bytes Message() const
    {
        Bytes m;
        for (std::size_t i = 0; i < repeat; ++i)
            m.insert(m.end(), text.begin(), text.end());
        return m;
    }
};

// The digest of data in hex, by a fresh context: init(ctx), update(ctx, p, n), final(ctx, out).
template <typename Context, typename Init, typename Update, typename Final>
std::string OneShotHex(const Bytes& data, std::size_t digestSize, Init init, Update update, Final final)
{
    Context ctx;
    init(&ctx);
    update(&ctx, data.data(), data.size());
    Bytes out(digestSize);
    final(&ctx, out.data());
    return ToHex(out);
}

// Runs an incremental digest (a fresh context, init(ctx), update(ctx, p, n) per piece,
// final(ctx, out)) over random messages, once in one piece and once in random pieces, and
// expects the same digest.
template <typename Context, typename Init, typename Update, typename Final>
void ExpectPiecesEqualOneShot(
    std::size_t maxLength, std::size_t digestSize, Init init, Update update, Final final)
{
    for (int round = 0; round < 200; ++round) {
        const Bytes data = RandomBytes(RandomLength(maxLength));
        Context whole, pieces;
        init(&whole);
        update(&whole, data.data(), data.size());
        Bytes expected(digestSize), got(digestSize);
        final(&whole, expected.data());
        init(&pieces);
        FeedInPieces(data, [&](const std::uint8_t* p, std::size_t n) { update(&pieces, p, n); });
        final(&pieces, got.data());
        ASSERT_EQ(ToHex(got), ToHex(expected)) << "length " << data.size();
    }
}

} // namespace ktest
