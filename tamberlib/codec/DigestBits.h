#pragma once
// Word loads, stores and rotations shared by the digests. Loads and stores go byte by byte, so
// they work on any alignment and in either byte order of the host.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace tamber::digestbits {

inline std::uint32_t LoadBe32(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

inline std::uint64_t LoadBe64(const std::uint8_t* p)
{
    return (std::uint64_t(LoadBe32(p)) << 32) | LoadBe32(p + 4);
}

inline std::uint32_t LoadLe32(const std::uint8_t* p)
{
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

inline std::uint64_t LoadLe64(const std::uint8_t* p)
{
    return (std::uint64_t(LoadLe32(p + 4)) << 32) | LoadLe32(p);
}

inline void StoreBe32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = std::uint8_t(v >> 24);
    p[1] = std::uint8_t(v >> 16);
    p[2] = std::uint8_t(v >> 8);
    p[3] = std::uint8_t(v);
}

inline void StoreBe64(std::uint8_t* p, std::uint64_t v)
{
    StoreBe32(p, std::uint32_t(v >> 32));
    StoreBe32(p + 4, std::uint32_t(v));
}

inline void StoreLe32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}

inline void StoreLe64(std::uint8_t* p, std::uint64_t v)
{
    StoreLe32(p, std::uint32_t(v));
    StoreLe32(p + 4, std::uint32_t(v >> 32));
}

inline std::uint32_t Rotl32(std::uint32_t x, unsigned n)
{
    return (x << (n & 31)) | (x >> ((32 - n) & 31));
}
inline std::uint32_t Rotr32(std::uint32_t x, unsigned n)
{
    return (x >> (n & 31)) | (x << ((32 - n) & 31));
}
inline std::uint64_t Rotl64(std::uint64_t x, unsigned n)
{
    return (x << (n & 63)) | (x >> ((64 - n) & 63));
}
inline std::uint64_t Rotr64(std::uint64_t x, unsigned n)
{
    return (x >> (n & 63)) | (x << ((64 - n) & 63));
}

// Absorbs length bytes into a digest that works on blocks of blockSize bytes: tops up the
// partial block in buffer (fill bytes held), compresses it once full, compresses whole blocks
// straight from data, and keeps the rest. Returns the new fill.
template <typename Compress>
std::size_t AbsorbBlocks(std::uint8_t* buffer, std::size_t blockSize, std::size_t fill,
    const std::uint8_t* data, std::size_t length, Compress compress)
{
    if (length == 0)
        return fill;
    if (fill != 0) {
        const std::size_t take = length < blockSize - fill ? length : blockSize - fill;
        std::memcpy(buffer + fill, data, take);
        data += take;
        length -= take;
        fill += take;
        if (fill < blockSize)
            return fill;
        compress(buffer);
    }
    if constexpr (std::is_invocable_v<Compress, const std::uint8_t*, std::size_t>) {
        // A compression that takes a run of blocks gets them all at once.
        if (length >= blockSize) {
            const std::size_t blocks = length / blockSize;
            compress(data, blocks);
            data += blocks * blockSize;
            length -= blocks * blockSize;
        }
    } else {
        for (; length >= blockSize; data += blockSize, length -= blockSize)
            compress(data);
    }
    if (length != 0)
        std::memcpy(buffer, data, length);
    return length;
}

// The padding of the Merkle-Damgard digests: 0x80 after the fill bytes, then zeros up to the
// last LengthBytes of a block (compressing a full block on the way when they do not fit). The
// caller writes the message length into buffer + BlockSize - LengthBytes and compresses.
template <std::size_t BlockSize, std::size_t LengthBytes, typename Compress>
void PadToLengthField(std::uint8_t* buffer, std::size_t fill, Compress compress)
{
    buffer[fill++] = 0x80;
    if (fill > BlockSize - LengthBytes) {
        std::memset(buffer + fill, 0, BlockSize - fill);
        compress(buffer);
        fill = 0;
    }
    std::memset(buffer + fill, 0, BlockSize - LengthBytes - fill);
}

} // namespace tamber::digestbits
