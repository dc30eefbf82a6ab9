#include "currency/EvmTransactionReader.h"

#include "currency/CurrencyEthereum.h"
#include "currency/EvmCallData.h"
#include "currency/EvmEncoding.h"

#include <tamberlib/EthCallE.h>

#include <cstdint>

namespace tamber {
namespace {

uint32_t ReadLittleEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The payload of a block with this tag at offset, when the whole block lies within the input.
bool ReadBlock(
    const uint8_t* data, uint32_t length, uint32_t& offset, uint32_t tag, std::vector<uint8_t>& payload)
{
    if (length - offset < 8 || ReadLittleEndian32(data + offset) != tag)
        return false;
    const uint32_t size = ReadLittleEndian32(data + offset + 4);
    if (size > length - offset - 8)
        return false;
    payload.assign(data + offset + 8, data + offset + 8 + size);
    offset += 8 + size;
    return true;
}

// An RLP integer item that fits the field: at most limit when read big-endian. Longer items are
// refused rather than cut to their low bytes.
bool ReadFieldInteger(const std::vector<uint8_t>& item, uint64_t limit, uint64_t& out)
{
    std::size_t first = 0;
    while (first < item.size() && item[first] == 0)
        ++first;
    if (item.size() - first > sizeof(uint64_t))
        return false;
    uint64_t value = 0;
    for (std::size_t i = first; i < item.size(); ++i)
        value = (value << 8) | item[i];
    if (value > limit)
        return false;
    out = value;
    return true;
}

constexpr uint64_t kAnyUint64 = UINT64_MAX;
constexpr uint64_t kAnyInt64 = uint64_t(INT64_MAX);

} // namespace

bool ParseEvmTransaction(
    const CurrencyEthereum& rules, const uint8_t* data, uint32_t length, evmTransactionS& out, bool isSigned)
{
    out = evmTransactionS{};
    if (data == nullptr || length < 2)
        return false;
    const uint8_t* const inputEnd = data + length;
    const uint8_t* cursor = data;
    const bool typed = *cursor == 0x02;
    if (typed)
        ++cursor;
    if (cursor >= inputEnd || *cursor < 0xC0)
        return false;
    const uint8_t head = *cursor++;
    size_t payloadLength = 0;
    if (head <= 0xF7) {
        payloadLength = head - 0xC0u;
    } else {
        const size_t lengthBytes = head - 0xF7u;
        if (static_cast<size_t>(inputEnd - cursor) < lengthBytes)
            return false;
        for (size_t i = 0; i < lengthBytes; ++i) {
            if (payloadLength > (SIZE_MAX >> 8))
                return false;
            payloadLength = (payloadLength << 8) | *cursor++;
        }
    }
    if (static_cast<size_t>(inputEnd - cursor) < payloadLength)
        return false;
    const uint8_t* const listEnd = cursor + payloadLength;
    out.bodyLength = out.totalLength = static_cast<uint32_t>(listEnd - data);

    std::vector<uint8_t> item;
    auto next
        = [&](std::vector<uint8_t>& into) { return cursor < listEnd && RlpReadItem(cursor, listEnd, into); };
    // The next item as an integer of the field's width.
    auto integer
        = [&](uint64_t limit, uint64_t& into) { return next(item) && ReadFieldInteger(item, limit, into); };
    uint64_t value = 0;
    if (typed) {
        if (!integer(kAnyInt64, value))
            return false;
        out.chainId = static_cast<int64_t>(value);
    }
    if (!integer(kAnyUint64, out.nonce))
        return false;
    if (typed) {
        if (!integer(kAnyInt64, value))
            return false;
        out.priorityFee = static_cast<int64_t>(value);
    }
    if (!integer(kAnyUint64, out.gasPrice) || !integer(kAnyUint64, out.gasLimit))
        return false;
    // A contract creation (no recipient) is not built here and is refused, as is a recipient of
    // another length than an address.
    if (!next(out.to) || out.to.size() != 20)
        return false;
    out.contract = out.to;
    if (!next(item))
        return false;
    std::size_t valueStart = 0;
    while (valueStart < item.size() && item[valueStart] == 0)
        ++valueStart;
    if (item.size() - valueStart > 32)
        return false; // no 256-bit amount
    out.value = BytesToUint256(item.data(), item.size(), item.data() + item.size());
    if (!next(out.data))
        return false;

    DecodeEvmCall(out.data, out.callKind, out.to, out.value, out.callArguments);
    if (out.callKind == ETHC_errCall)
        return false;

    if (typed) {
        if (cursor >= listEnd || *cursor != 0xC0)
            return false; // only an empty access list is accepted
    } else if (cursor >= listEnd || !rules.UsesChainId()) {
        out.chainId = rules.ChainId();
    } else {
        uint64_t v = 0;
        if (!RlpReadItem(cursor, listEnd, item)
            || !ReadFieldInteger(item, isSigned ? kAnyUint64 : kAnyInt64, v))
            return false;
        if (!isSigned)
            out.chainId = static_cast<int64_t>(v);
        else
            out.chainId = v >= 35 ? static_cast<int64_t>((v - 35) / 2) : 0; // 27 and 28 carry no chain id
    }

    uint32_t offset = out.bodyLength;
    std::vector<uint8_t> payload;
    if (ReadBlock(data, length, offset, kEvmTokenBlockTag, payload))
        out.tokenRecord = payload;
    if (ReadBlock(data, length, offset, kEvmTypeBlockTag, payload) && !payload.empty())
        out.destinationType = payload[0];
    if (ReadBlock(data, length, offset, kEvmTickerBlockTag, payload))
        out.tickerText.assign(payload.begin(), payload.end());
    out.totalLength = offset;
    return true;
}

} // namespace tamber
