#pragma once
// Binary item blocks: the data of command 0x41 and the format of binary replies.
// {count; count x {id; length; bytes}}, integers little-endian; in a reply the length 0xFFFFFFFF on
// the last item stands for all remaining bytes.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tamber {

using BinaryItems = std::unordered_map<uint32_t, std::vector<uint8_t>>;

// An empty map for a malformed block.
BinaryItems ParseBinaryBlobs(const uint8_t* data, size_t length);
inline BinaryItems ParseBinaryBlobs(const std::vector<uint8_t>& bytes)
{
    return ParseBinaryBlobs(bytes.data(), bytes.size());
}

std::vector<uint8_t> BuildBinaryBlobs(const BinaryItems& items);

} // namespace tamber
