#pragma once
// Helpers shared by the digest tests: text to bytes, and feeding a message to an incremental
// digest in pieces cut at random points.

#include "support/Oracle.h"
#include "support/Random.h"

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

} // namespace ktest
