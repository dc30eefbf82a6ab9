#include "currency/EvmEncoding.h"

#include "codec/HashByAlgorithm.h"

#include <cctype>

namespace tamber {

void RlpPrependHeader(std::vector<uint8_t>& bytes, bool asList)
{
    const size_t length = bytes.size();
    if (!asList && length == 1 && bytes[0] < 0x80)
        return;
    const uint8_t shortBase = asList ? 0xC0 : 0x80;
    const uint8_t longBase = asList ? 0xF7 : 0xB7;
    std::vector<uint8_t> header;
    if (length <= 55) {
        header.push_back(static_cast<uint8_t>(shortBase + length));
    } else {
        const std::vector<uint8_t> lengthBytes = MinimalBigEndian(length);
        header.push_back(static_cast<uint8_t>(longBase + lengthBytes.size()));
        header.insert(header.end(), lengthBytes.begin(), lengthBytes.end());
    }
    bytes.insert(bytes.begin(), header.begin(), header.end());
}

bool RlpReadItem(const uint8_t*& cursor, const uint8_t* end, std::vector<uint8_t>& item)
{
    item.clear();
    if (cursor >= end)
        return false;
    const uint8_t b = *cursor++;
    if (b < 0x80) {
        item.push_back(b);
        return true;
    }
    size_t length = 0;
    if (b <= 0xB7 || (b >= 0xC0 && b <= 0xF7)) {
        length = b < 0xC0 ? b - 0x80u : b - 0xC0u;
    } else {
        const size_t lengthBytes = b < 0xC0 ? b - 0xB7u : b - 0xF7u;
        if (static_cast<size_t>(end - cursor) < lengthBytes) {
            cursor = end;
            return false;
        }
        for (size_t i = 0; i < lengthBytes; ++i) {
            if (length > (SIZE_MAX >> 8)) {
                cursor = end;
                return false;
            }
            length = (length << 8) | *cursor++;
        }
    }
    if (static_cast<size_t>(end - cursor) < length) {
        cursor = end;
        return false;
    }
    item.assign(cursor, cursor + length);
    cursor += length;
    return true;
}

void RlpAppendString(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& out)
{
    std::vector<uint8_t> item = bytes;
    RlpPrependHeader(item, false);
    out.insert(out.end(), item.begin(), item.end());
}

void RlpAppendInteger(uint64_t value, std::vector<uint8_t>& out) { RlpAppendString(MinimalBigEndian(value), out); }

void RlpAppendEmpty(std::vector<uint8_t>& out) { out.push_back(0x80); }

std::vector<uint8_t> MinimalBigEndian(uint64_t value)
{
    std::vector<uint8_t> bytes;
    for (int shift = 56; shift >= 0; shift -= 8) {
        const uint8_t b = static_cast<uint8_t>(value >> shift);
        if (b != 0 || !bytes.empty())
            bytes.push_back(b);
    }
    return bytes;
}

std::vector<uint8_t> Uint256ToMinimalBytes(const uint256_t& value)
{
    const uint64_t words[4] = {value.upper().upper(), value.upper().lower(), value.lower().upper(),
                               value.lower().lower()};
    std::vector<uint8_t> bytes;
    for (uint64_t word : words) {
        for (int shift = 56; shift >= 0; shift -= 8) {
            const uint8_t b = static_cast<uint8_t>(word >> shift);
            if (b != 0 || !bytes.empty())
                bytes.push_back(b);
        }
    }
    return bytes;
}

uint64_t BytesToUint64(const std::vector<uint8_t>& bytes)
{
    uint64_t value = 0;
    for (uint8_t b : bytes)
        value = (value << 8) | b;
    return value;
}

uint256_t BytesToUint256(const uint8_t* cursor, size_t count, const uint8_t* end)
{
    uint256_t value;
    const uint256_t eight(8);
    for (size_t i = 0; i < count && cursor != nullptr && cursor < end; ++i, ++cursor)
        value = (value << eight) | uint256_t(*cursor);
    return value;
}

void Keccak256(const uint8_t* data, size_t length, uint8_t* out32)
{
    HashByAlgorithm(HASH_KECCAK256, data, length, out32, 32);
}

void ApplyAddressChecksum(char* text40)
{
    for (int i = 0; i < 40; ++i)
        text40[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text40[i])));
    uint8_t digest[32];
    Keccak256(reinterpret_cast<const uint8_t*>(text40), 40, digest);
    for (int i = 0; i < 40; ++i) {
        const uint8_t nibble = (i % 2 == 0) ? digest[i / 2] >> 4 : digest[i / 2] & 0x0F;
        if (nibble >= 8)
            text40[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text40[i])));
    }
}

}  // namespace tamber
