#include "currency/TronAddresses.h"

#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tamber {
namespace {

constexpr size_t kAddressSize = 21;
constexpr uint8_t kAddressPrefix = 0x41;

void Checksum(const uint8_t* bytes, uint8_t (&digest)[32])
{
    HashByAlgorithm(HASH_SHA2_256, bytes, kAddressSize, digest, sizeof digest);
    HashByAlgorithm(HASH_SHA2_256, digest, sizeof digest, digest, sizeof digest);
}

} // namespace

std::vector<uint8_t> TronDecodeAddress(const std::string& text)
{
    std::vector<uint8_t> bytes;
    if (!Base58Decode(std::string_view(text), bytes, 0) || bytes.size() != kAddressSize + 4)
        return {};
    uint8_t digest[32];
    Checksum(bytes.data(), digest);
    if (!std::equal(digest, digest + 4, bytes.begin() + kAddressSize))
        return {};
    bytes.resize(kAddressSize);
    return bytes;
}

std::string TronAddressToHex(const std::string& text)
{
    const std::vector<uint8_t> bytes = TronDecodeAddress(text);
    return bytes.empty() ? std::string() : HexEncode(bytes, false);
}

std::string TronBytesToAddress(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() != kAddressSize)
        return {};
    uint8_t full[kAddressSize + 4];
    std::memcpy(full, bytes.data(), kAddressSize);
    uint8_t digest[32];
    Checksum(full, digest);
    std::memcpy(full + kAddressSize, digest, 4);
    return Base58Encode(full, sizeof full, 0);
}

std::string TronHexToAddress(const std::string& text)
{
    const std::vector<uint8_t> bytes = HexDecode(text);
    return bytes.empty() ? std::string() : TronBytesToAddress(bytes);
}

uint8_t TronAddressKind(const char* text, uint64_t length)
{
    constexpr uint8_t kNone = 0, kAddress = 1, kAsset = 3, kOther = 255;
    if (text == nullptr || length == 0 || text[0] == '\0')
        return kNone;
    const std::string value(text, strnlen(text, length));
    if (value.size() == 7)
        return std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c) != 0; })
            ? kAsset
            : kOther;
    if (value.size() == 42 && value.compare(0, 2, "41") == 0)
        return kAddress;
    const std::vector<uint8_t> bytes = TronDecodeAddress(value);
    return !bytes.empty() && bytes[0] == kAddressPrefix ? kAddress : kOther;
}

} // namespace tamber
