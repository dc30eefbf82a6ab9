// ChaCha20-Poly1305 against @noble/ciphers on random keys, nonces, associated data and messages.

#include "codec/ChaCha20Poly1305.h"

#include "codec/DigestTesting.h"

#include <gtest/gtest.h>

using namespace ktest;

TEST(ChaCha20Poly1305Oracle, SealAndOpenAgreeWithNoble)
{
    std::vector<std::string> lines, ours;
    for (int i = 0; i < 300; ++i) {
        const Bytes key = RandomBytes(32), nonce = RandomBytes(12),
                    aad = i % 3 == 0 ? Bytes() : RandomBytes(RandomLength(70)),
                    plaintext = RandomBytes(RandomLength(600));
        Bytes sealed(plaintext.size() + 16);
        ASSERT_TRUE(tamber::ChaCha20Poly1305Seal(
            sealed.data(), key.data(), nonce.data(), aad.data(), aad.size(), plaintext.data(), plaintext.size()));
        const std::string common = ToHex(key) + " " + ToHex(nonce) + " " + ToHex(aad) + " ";
        lines.push_back("seal " + common + ToHex(plaintext));
        ours.push_back(ToHex(sealed));

        // Open what we sealed, and the same with one byte changed or cut short.
        Bytes input = sealed;
        switch (i % 4) {
        case 1:
            input[Rng()() % input.size()] ^= static_cast<unsigned char>(1 + Rng()() % 255);
            break;
        case 2:
            input.resize(Rng()() % input.size());
            break;
        default:
            break;
        }
        Bytes out(input.size());
        const bool opened = tamber::ChaCha20Poly1305Open(
            out.data(), key.data(), nonce.data(), aad.data(), aad.size(), input.data(), input.size());
        lines.push_back("open " + common + ToHex(input));
        ours.push_back(opened ? ToHex(Bytes(out.begin(), out.end() - 16)) : "x");
    }
    ktest::CompareAnswers(lines, ours, RunOracle("noble_ciphers.js", lines));
}
