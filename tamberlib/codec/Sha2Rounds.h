#pragma once
// The round structure that SHA-256 and SHA-512 share: a..h updated by Round, which differs only
// in word size and rotation amounts, eight rounds per pass with the registers renamed.

namespace tamber::digestbits {

template <typename Word, int Rounds, void (*round)(Word, Word, Word, Word&, Word, Word, Word, Word&, Word)>
void Sha2Rounds(Word chain[8], const Word* w, const Word* k)
{
    Word a = chain[0], b = chain[1], c = chain[2], d = chain[3];
    Word e = chain[4], f = chain[5], g = chain[6], h = chain[7];
    for (int i = 0; i < Rounds; i += 8) {
        round(a, b, c, d, e, f, g, h, k[i] + w[i]);
        round(h, a, b, c, d, e, f, g, k[i + 1] + w[i + 1]);
        round(g, h, a, b, c, d, e, f, k[i + 2] + w[i + 2]);
        round(f, g, h, a, b, c, d, e, k[i + 3] + w[i + 3]);
        round(e, f, g, h, a, b, c, d, k[i + 4] + w[i + 4]);
        round(d, e, f, g, h, a, b, c, k[i + 5] + w[i + 5]);
        round(c, d, e, f, g, h, a, b, k[i + 6] + w[i + 6]);
        round(b, c, d, e, f, g, h, a, k[i + 7] + w[i + 7]);
    }
    const Word v[8] = { a, b, c, d, e, f, g, h };
    for (int i = 0; i < 8; ++i)
        chain[i] += v[i];
}

} // namespace tamber::digestbits
