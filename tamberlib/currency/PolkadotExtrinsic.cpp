#include "currency/PolkadotExtrinsic.h"

#include "currency/ScaleCompact.h"

namespace tamber {
namespace {

constexpr uint8_t kTrailerTag[4] = { 0x01, 0x00, 0xED, 0xFE }; // 0xFEED0001 little-endian
constexpr uint8_t kSignedVersion4 = 0x84;
constexpr size_t kSignerSize = 32;
constexpr size_t kSignatureSize = 65;
constexpr uint32_t kLastVersionWithoutMode = 14;

void AppendEra(std::vector<uint8_t>& out, uint16_t era)
{
    out.push_back(static_cast<uint8_t>(era));
    if (era != 0)
        out.push_back(static_cast<uint8_t>(era >> 8));
}

void AppendLe32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t ReadLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Era, compact nonce and tip, and the zero bytes that follow the tip, up to end. hasMode tells
// whether a mode byte was found (the payload then ends with the absent metadata hash).
bool ReadSignedExtra(const uint8_t* data, size_t end, size_t& at, polkadotExtrinsicS& x, bool& hasMode)
{
    if (at >= end)
        return false;
    const uint8_t low = data[at++];
    x.era = low;
    if (low != 0) {
        if (at >= end)
            return false;
        x.era = static_cast<uint16_t>(low | data[at++] << 8);
    }
    if (!ReadCompact64(data, end, at, x.nonce) || !ReadCompact64(data, end, at, x.tip))
        return false;
    hasMode = false;
    x.extension.clear();
    if (end - at >= 2 && data[at] == 0x00) {
        if (data[at + 1] != 0x00) {
            at += 1;
            hasMode = true;
        } else {
            x.extension.assign(1, 0x00);
            at += 2;
            hasMode = true;
        }
    }
    return true;
}

} // namespace

std::vector<uint8_t> EncodeExtrinsic(polkadotExtrinsicS& x)
{
    if (x.call.empty())
        return {};
    const bool mode = x.transactionVersion > kLastVersionWithoutMode;
    std::vector<uint8_t> out;
    if (x.signature.empty()) {
        AppendCompact(out, x.call.size());
        out.insert(out.end(), x.call.begin(), x.call.end());
        AppendEra(out, x.era);
        AppendCompact(out, x.nonce);
        AppendCompact(out, x.tip);
        out.insert(out.end(), x.extension.begin(), x.extension.end());
        if (mode)
            out.push_back(0x00);
        AppendLe32(out, x.specVersion);
        AppendLe32(out, x.transactionVersion);
        out.insert(out.end(), x.genesisHash.begin(), x.genesisHash.end());
        out.insert(out.end(), x.blockHash.begin(), x.blockHash.end());
        if (mode)
            out.push_back(0x00);
    } else {
        if (x.signer.size() != kSignerSize || x.signature.size() != kSignatureSize)
            return {};
        std::vector<uint8_t> content;
        // Reserved before the first byte goes in: GCC 12 takes the growth of a vector of one or two
        // bytes for a copy past its end (-Warray-bounds, -Wstringop-overflow).
        content.reserve(2 + kSignerSize + kSignatureSize + 64);
        content.push_back(kSignedVersion4);
        content.push_back(0x00);
        content.insert(content.end(), x.signer.begin(), x.signer.end());
        content.insert(content.end(), x.signature.begin(), x.signature.end());
        AppendEra(content, x.era);
        AppendCompact(content, x.nonce);
        AppendCompact(content, x.tip);
        content.insert(content.end(), x.extension.begin(), x.extension.end());
        if (mode)
            content.push_back(0x00);
        content.insert(content.end(), x.call.begin(), x.call.end());
        AppendCompact(out, content.size());
        out.insert(out.end(), content.begin(), content.end());
    }
    x.payloadLength = out.size();
    out.insert(out.end(), std::begin(kTrailerTag), std::end(kTrailerTag));
    AppendCompact(out, x.callTable.size());
    out.insert(out.end(), x.callTable.begin(), x.callTable.end());
    return out;
}

bool ParseExtrinsic(const uint8_t* data, size_t length, polkadotExtrinsicS& x, bool isSigned)
{
    if (data == nullptr)
        return false;
    x = polkadotExtrinsicS{};
    size_t at = 0;
    uint32_t partLength = 0;
    if (!ReadCompact32(data, length, at, partLength))
        return false;
    // The length-prefixed part must end before the end of the data.
    if (partLength >= length - at)
        return false;
    const size_t partEnd = at + partLength;
    bool hasMode = false;
    if (isSigned) {
        if (partLength < 102 || data[at] != kSignedVersion4 || data[at + 1] != 0x00)
            return false;
        x.signer.assign(data + at + 2, data + at + 34);
        x.signature.assign(data + at + 34, data + at + 99);
        at += 99;
        if (!ReadSignedExtra(data, partEnd, at, x, hasMode) || at >= partEnd)
            return false;
        x.call.assign(data + at, data + partEnd);
        at = partEnd;
    } else {
        x.call.assign(data + at, data + partEnd);
        at = partEnd;
        if (length - at < 3)
            return false;
        if (!ReadSignedExtra(data, length, at, x, hasMode))
            return false;
        const size_t tail = 72 + (hasMode ? 1 : 0);
        if (length - at < tail)
            return false;
        x.specVersion = ReadLe32(data + at);
        x.transactionVersion = ReadLe32(data + at + 4);
        std::copy(data + at + 8, data + at + 40, x.genesisHash.begin());
        std::copy(data + at + 40, data + at + 72, x.blockHash.begin());
        at += tail;
    }
    x.payloadLength = at;
    if (length - at > 4 && std::equal(std::begin(kTrailerTag), std::end(kTrailerTag), data + at)) {
        size_t position = at + 4;
        uint32_t tableLength = 0;
        if (!ReadCompact32(data, length, position, tableLength) || tableLength > length - position)
            return false;
        x.callTable.assign(data + position, data + position + tableLength);
    }
    return true;
}

} // namespace tamber
