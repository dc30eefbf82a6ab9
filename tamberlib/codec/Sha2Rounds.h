#pragma once
// The round structure that SHA-256 and SHA-512 share: a..h updated by a round function, which
// differs only in word size and rotation amounts. The rounds are laid out at compile time: round
// I finds a..h in s[(0 - I) & 7] .. s[(7 - I) & 7], so the registers are renamed without moves and
// the state stays in registers.
//
// The rounds take their words from a source with At<I>(): round constant I plus message word I,
// asked for in order. RollingSchedule computes the message schedule on the way, holding only the
// last sixteen words.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace tamber::digestbits {

template <typename Word>
using Sha2RoundFunction = void (*)(Word, Word, Word, Word&, Word, Word, Word, Word&, Word);

template <typename Word, Sha2RoundFunction<Word> Round, typename Source, std::size_t... I>
__attribute__((always_inline)) inline void Sha2RoundsInOrder(
    Word (&s)[8], Source& source, std::index_sequence<I...>)
{
    (Round(s[(0 - I) & 7], s[(1 - I) & 7], s[(2 - I) & 7], s[(3 - I) & 7], s[(4 - I) & 7], s[(5 - I) & 7],
         s[(6 - I) & 7], s[(7 - I) & 7], source.template At<I>()),
        ...);
}

// Rounds a multiple of 8, so that a..h end where they started.
// Always inlined, so that the rounds take the instruction set of the function they are written in.
template <typename Word, int Rounds, Sha2RoundFunction<Word> Round, typename Source>
__attribute__((always_inline)) inline void Sha2Rounds(Word chain[8], Source& source)
{
    static_assert(Rounds % 8 == 0);
    Word s[8] = { chain[0], chain[1], chain[2], chain[3], chain[4], chain[5], chain[6], chain[7] };
    Sha2RoundsInOrder<Word, Round>(s, source, std::make_index_sequence<Rounds>());
    for (int i = 0; i < 8; ++i)
        chain[i] += s[i];
}

// Sigmas(w[i - 15], w[i - 2]) is the sigma0 + sigma1 part of word i.
template <typename Word, Word (*Sigmas)(Word, Word)> struct RollingSchedule {
    Word w[16]; // the sixteen message words of the block to begin with
    const Word* k; // the round constants

    template <std::size_t I> Word At()
    {
        if constexpr (I >= 16)
            w[I & 15] += Sigmas(w[(I + 1) & 15], w[(I + 14) & 15]) + w[(I + 9) & 15];
        return k[I] + w[I & 15];
    }
};

// The self-test of a fast compression: from the initial chaining value, over a fixed message cut
// into runs of blocks of the given lengths, both compressions give the same chaining values.
template <typename Word, std::size_t BlockSize, std::size_t MostBlocks>
bool FastBlocksAgree(const Word (&initial)[8], void (*portable)(Word*, const std::uint8_t*, std::size_t),
    void (*fast)(Word*, const std::uint8_t*, std::size_t), std::initializer_list<std::size_t> runs)
{
    std::uint8_t data[MostBlocks * BlockSize];
    for (std::size_t i = 0; i < sizeof data; ++i)
        data[i] = std::uint8_t(i * 53 + 11);
    for (std::size_t blocks : runs) {
        if (blocks > MostBlocks)
            return false;
        Word a[8], b[8];
        std::memcpy(a, initial, sizeof a);
        std::memcpy(b, initial, sizeof b);
        portable(a, data, blocks);
        fast(b, data, blocks);
        if (std::memcmp(a, b, sizeof a) != 0)
            return false;
    }
    return true;
}

} // namespace tamber::digestbits
