#pragma once
// The protected blob of a remembered password and the key that opens it:
//
//   blob = initialisation vector (16 random bytes, new for every blob)
//          || AES-256-CBC with PKCS#7 padding of the data under the 32-byte key
//
// The key is kept in the user's keyring as 64 lower-case hex digits. Every buffer that held a key
// or opened data is wiped before it is released.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace secretblob {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kIvSize = 16;
constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kKeyTextSize = 2 * kKeySize;

// Bytes that are wiped when they are dropped or replaced.
class WipedBytes {
public:
    WipedBytes() = default;
    explicit WipedBytes(std::size_t size)
        : bytes_(size)
    {
    }
    WipedBytes(const std::uint8_t *data, std::size_t size)
        : bytes_(data, data + size)
    {
    }
    ~WipedBytes() { wipe(); }
    WipedBytes(const WipedBytes &) = delete;
    WipedBytes &operator=(const WipedBytes &) = delete;
    WipedBytes(WipedBytes &&other) noexcept
        : bytes_(std::move(other.bytes_))
    {
    }
    WipedBytes &operator=(WipedBytes &&other) noexcept
    {
        wipe();
        bytes_ = std::move(other.bytes_);
        return *this;
    }

    std::uint8_t *data() { return bytes_.data(); }
    const std::uint8_t *data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    // Shortens to size bytes, wiping the ones cut off.
    void truncate(std::size_t size);
    void wipe();

private:
    std::vector<std::uint8_t> bytes_;
};

using Key = std::array<std::uint8_t, kKeySize>;

// Wipes a key in place.
void wipeKey(Key &key);

// A new random key; false when the random generator fails.
bool makeKey(Key &key);
// 64 hex digits of either case, nothing else; false (and a wiped key) otherwise.
bool keyFromText(const char *text, std::size_t length, Key &key);
// The key as 64 lower-case hex digits and a terminating zero; the caller wipes the text.
void keyToText(const Key &key, char (&text)[kKeyTextSize + 1]);

// The blob of data under key, with a fresh vector; false when the random generator or the cipher
// fails.
bool seal(const Key &key, const std::uint8_t *data, std::size_t size, std::vector<std::uint8_t> &blob);
// The data of a blob: false for a blob shorter than the vector, a ciphertext that is not a positive
// multiple of the block size, or bad padding; out is then empty.
bool open(const Key &key, const std::uint8_t *blob, std::size_t size, WipedBytes &out);

} // namespace secretblob
