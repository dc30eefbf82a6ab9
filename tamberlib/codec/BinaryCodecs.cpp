#include "codec/BinaryCodecs.h"

#include "codec/TextCodecs.h"

#include <array>

namespace tamber {

namespace {

// Reads a varint like ReadVarUInt and tells whether it ended with a byte without 0x80 (false when
// the end cut it off).
uint256_t ReadVarUIntChecked(const uint8_t*& cursor, const uint8_t* end, bool& complete)
{
    uint256_t result;
    unsigned shift = 0;
    complete = false;
    while (cursor < end) {
        const uint8_t byte = *cursor++;
        if (shift < 256)
            result |= uint256_t(byte & 0x7Fu) << shift;
        if (!(byte & 0x80)) {
            complete = true;
            break;
        }
        if (shift < 256)  // later groups vanish; the count stays put however long the input
            shift += 7;
    }
    return result;
}

uint64_t ReadLittleEndian(const uint8_t* p, unsigned bytes)
{
    uint64_t v = 0;
    for (unsigned i = 0; i < bytes; ++i)
        v |= uint64_t(p[i]) << (8 * i);
    return v;
}

void AppendLittleEndian(std::vector<uint8_t>& out, uint64_t v, unsigned bytes)
{
    for (unsigned i = 0; i < bytes; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

void AppendBigEndian(std::vector<uint8_t>& out, uint64_t v, unsigned bytes)
{
    for (unsigned i = bytes; i > 0; --i)
        out.push_back(uint8_t(v >> (8 * (i - 1))));
}

// Reads a CompactSize at cursor; false when its bytes run past the end.
bool ReadCompactSize(const uint8_t*& cursor, const uint8_t* end, uint64_t& n)
{
    if (cursor >= end)
        return false;
    const uint8_t prefix = *cursor++;
    const unsigned bytes = prefix == 0xFD ? 2 : prefix == 0xFE ? 4 : prefix == 0xFF ? 8 : 0;
    if (bytes == 0) {
        n = prefix;
        return true;
    }
    if (size_t(end - cursor) < bytes)
        return false;
    n = ReadLittleEndian(cursor, bytes);
    cursor += bytes;
    return true;
}

using CrcTable = std::array<uint32_t, 256>;

CrcTable MakeCrcTable(uint32_t polynomial)
{
    CrcTable table;
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ ((crc & 1) ? polynomial : 0);
        table[i] = crc;
    }
    return table;
}

// Tables of the two polynomials in use; others are computed bit by bit.
const CrcTable* KnownCrcTable(uint32_t polynomial)
{
    static const CrcTable crc32 = MakeCrcTable(kCrc32Polynomial);
    static const CrcTable crc32c = MakeCrcTable(kCrc32cPolynomial);
    if (polynomial == kCrc32Polynomial)
        return &crc32;
    if (polynomial == kCrc32cPolynomial)
        return &crc32c;
    return nullptr;
}

} // namespace

void AppendVarUInt(std::vector<uint8_t>& out, uint256_t value)
{
    const uint256_t low7(0x7F);
    while (value.bits() > 7) {
        out.push_back(uint8_t((value & low7).low64() | 0x80));
        value >>= 7;
    }
    out.push_back(uint8_t(value.low64()));
}

uint256_t ReadVarUInt(const uint8_t*& cursor, const uint8_t* end)
{
    bool complete;
    return ReadVarUIntChecked(cursor, end, complete);
}

ProtobufFields ParseProtobufFields(const std::vector<uint8_t>& bytes)
{
    ProtobufFields fields;
    const uint8_t* cursor = bytes.data();
    const uint8_t* const end = bytes.data() + bytes.size();
    bool complete;
    while (cursor < end) {
        const uint256_t tag = ReadVarUIntChecked(cursor, end, complete);
        if (cursor >= end)
            return {}; // a tag without a value (or a tag cut off)
        const uint32_t field = uint32_t(tag.low64() >> 3);
        const size_t remaining = size_t(end - cursor);
        std::string text;
        switch (tag.low64() & 7) {
        case 0: {
            const uint256_t value = ReadVarUIntChecked(cursor, end, complete);
            if (!complete)
                return {};
            text = value.str();
            break;
        }
        case 1:
            if (remaining < 8)
                return {};
            text = std::to_string(ReadLittleEndian(cursor, 8));
            cursor += 8;
            break;
        case 2: {
            const uint64_t length = ReadVarUIntChecked(cursor, end, complete).low64();
            if (!complete || length > uint64_t(end - cursor))
                return {};
            text.assign(reinterpret_cast<const char*>(cursor), size_t(length));
            cursor += length;
            break;
        }
        case 5:
            if (remaining < 4)
                return {};
            text = std::to_string(ReadLittleEndian(cursor, 4));
            cursor += 4;
            break;
        default:
            return {};
        }
        fields[field] = std::move(text);
    }
    return fields;
}

void AppendCompactSize(std::vector<uint8_t>& out, uint64_t n)
{
    if (n <= 252) {
        out.push_back(uint8_t(n));
    } else if (n <= 0xFFFF) {
        out.push_back(0xFD);
        AppendLittleEndian(out, n, 2);
    } else if (n <= 0xFFFFFFFF) {
        out.push_back(0xFE);
        AppendLittleEndian(out, n, 4);
    } else {
        out.push_back(0xFF);
        AppendLittleEndian(out, n, 8);
    }
}

CompactSizeList ReadCompactSizeList(const uint8_t* begin, const uint8_t* end)
{
    CompactSizeList list;
    uint64_t count = 0;
    if (begin >= end || !ReadCompactSize(begin, end, count))
        return {};
    // Every element takes at least one byte, so a count beyond the input fails in the loop
    // without anything being reserved for it.
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t length = 0;
        if (!ReadCompactSize(begin, end, length) || length > uint64_t(end - begin))
            return {};
        list.emplace_back(begin, begin + length);
        begin += length;
    }
    return list;
}

std::vector<uint8_t> WriteCompactSizeList(const std::vector<std::string>& texts, bool hex)
{
    std::vector<uint8_t> out;
    for (const auto& text : texts) {
        if (hex) {
            const std::vector<uint8_t> bytes = HexDecode(text);
            AppendCompactSize(out, bytes.size());
            out.insert(out.end(), bytes.begin(), bytes.end());
        } else {
            AppendCompactSize(out, text.size());
            out.insert(out.end(), text.begin(), text.end());
        }
    }
    std::vector<uint8_t> count;
    AppendCompactSize(count, texts.size());
    out.insert(out.begin(), count.begin(), count.end());
    return out;
}

CborHead CborReadHead(const uint8_t*& cursor, const uint8_t* end)
{
    const CborHead unsupported{ 0xFF, 0 };
    if (cursor >= end)
        return unsupported;
    const uint8_t b = *cursor++;
    switch (b) {
    case 0xF4:
        return { 0xF4, 0 };
    case 0xF5:
        return { 0xF4, 1 };
    case 0xF6:
        return { 0xF6, 0 };
    default:
        break;
    }
    if (b >= 0xC0)
        return unsupported;
    const uint8_t info = b & 0x1F;
    if (info < 24)
        return { b & 0xE0, info };
    if (info > 27)
        return unsupported;
    const unsigned bytes = 1u << (info - 24);
    if (size_t(end - cursor) < bytes)
        return unsupported;
    uint64_t value = 0;
    for (unsigned i = 0; i < bytes; ++i)
        value = (value << 8) | cursor[i];
    cursor += bytes;
    return { b & 0xE0, value };
}

void CborWriteHead(const CborHead& head, std::vector<uint8_t>& out)
{
    if (head.major == 0xF4) {
        out.push_back(uint8_t(0xF4 + (head.value != 0)));
        return;
    }
    const uint8_t major = uint8_t(head.major);
    const uint64_t argument = head.major == 0x20 ? ~head.value : head.value;
    if (argument < 24) {
        out.push_back(uint8_t(major | argument));
    } else if (argument < 0x100) {
        out.push_back(major | 24);
        AppendBigEndian(out, argument, 1);
    } else if (argument < 0x10000) {
        out.push_back(major | 25);
        AppendBigEndian(out, argument, 2);
    } else if (argument < 0x100000000) {
        out.push_back(major | 26);
        AppendBigEndian(out, argument, 4);
    } else {
        out.push_back(major | 27);
        AppendBigEndian(out, argument, 8);
    }
}

void AppendTaggedBlob(const std::vector<uint8_t>& blob, std::vector<uint8_t>& out, uint32_t tag)
{
    if (blob.empty())
        return;
    AppendLittleEndian(out, tag, 4);
    AppendLittleEndian(out, uint32_t(blob.size()), 4);
    out.insert(out.end(), blob.begin(), blob.end());
}

uint32_t Crc32Reflected(const uint8_t* data, size_t length, uint32_t polynomial)
{
    uint32_t crc = 0xFFFFFFFF;
    if (const CrcTable* table = KnownCrcTable(polynomial)) {
        for (size_t i = 0; i < length; ++i)
            crc = (crc >> 8) ^ (*table)[(crc ^ data[i]) & 0xFF];
    } else {
        for (size_t i = 0; i < length; ++i) {
            crc ^= data[i];
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ ((crc & 1) ? polynomial : 0);
        }
    }
    return ~crc;
}

} // namespace tamber
