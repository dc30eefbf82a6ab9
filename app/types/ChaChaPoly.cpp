/*
 * Passes ChaCha20, Poly1305 and their combined seal and open to the codec, with the associated
 * data fixed as empty and the success flag turned into a length or kChachaPolyFailed. Used step by
 * step, a state or context must be initialised first, and poly1305Finish comes after the last
 * update.
 */
#include "types/ChaChaPoly.h"

void chacha20Init(ChaCha20State* state, const std::uint8_t key[32], const std::uint8_t nonce[12],
    std::uint32_t counter)
{
    tamber::ChaCha20Init(state, key, nonce, counter);
}

void chacha20Block(const ChaCha20State* state, std::uint8_t keystream[64])
{
    tamber::ChaCha20Block(state, keystream);
}

void chacha20Xor(std::uint8_t* out, const std::uint8_t* in, std::size_t length, const std::uint8_t key[32],
    const std::uint8_t nonce[12])
{
    // Counter 1, because the combined construction takes its one-time Poly1305 key from block 0.
    tamber::ChaCha20Xor(out, in, length, key, nonce, 1);
}

void poly1305Init(Poly1305Ctx* ctx, const std::uint8_t key[32])
{
    tamber::Poly1305Init(ctx, key);
}

void poly1305Update(Poly1305Ctx* ctx, const std::uint8_t* data, std::size_t length)
{
    tamber::Poly1305Update(ctx, data, length);
}

void poly1305Finish(Poly1305Ctx* ctx, std::uint8_t tag[16])
{
    tamber::Poly1305Finish(ctx, tag);
}

void chachaPolyTag(std::uint8_t tag[16], const std::uint8_t* ciphertext, std::size_t length,
    const std::uint8_t key[32], const std::uint8_t nonce[12])
{
    tamber::ChaCha20Poly1305Tag(tag, key, nonce, nullptr, 0, ciphertext, length);
}

std::size_t chachaPolySeal(std::uint8_t* out, const std::uint8_t key[32], const std::uint8_t nonce[12],
    const std::uint8_t* plaintext, std::size_t length)
{
    // 100 bytes of plaintext give 116, so out needs room for length + 16 bytes.
    return tamber::ChaCha20Poly1305Seal(out, key, nonce, nullptr, 0, plaintext, length) ? length + 16
                                                                                         : kChachaPolyFailed;
}

std::size_t chachaPolyOpen(std::uint8_t* out, const std::uint8_t key[32], const std::uint8_t nonce[12],
    const std::uint8_t* input, std::size_t inputLength)
{
    // The subtraction runs only on success, when the input holds at least the tag, so it cannot
    // wrap. A 16-byte input that opens gives 0, an empty plaintext: compare with
    // kChachaPolyFailed, not with 0.
    return tamber::ChaCha20Poly1305Open(out, key, nonce, nullptr, 0, input, inputLength) ? inputLength - 16
                                                                                         : kChachaPolyFailed;
}
