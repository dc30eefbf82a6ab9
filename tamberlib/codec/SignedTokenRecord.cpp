#include "codec/SignedTokenRecord.h"

#include "codec/BinaryCodecs.h"
#include "codec/Keccak.h"
#include "codec/Secp256k1Verify.h"
#include "codec/TextCodecs.h"
#include "codec/TrustedKeys.h"

#include <algorithm>
#include <utility>

namespace tamber {

namespace {

constexpr std::size_t kSignatureSize = 65;

// The build's token-record key; all zero (a key that parses not, so nothing verifies) when the build
// has none.
struct BuiltInKey {
    uint8_t bytes[kTokenSigningKeySize]{};
    BuiltInKey()
    {
        const std::vector<uint8_t> key = HexDecode(TrustedKeyHex(TrustedKey::TokenRecords));
        if (key.size() == kTokenSigningKeySize)
            std::copy(key.begin(), key.end(), bytes);
    }
};

// Reads a head that must be an unsigned integer equal to value.
bool ReadUnsigned(const uint8_t*& cursor, const uint8_t* end, uint64_t value)
{
    const CborHead head = CborReadHead(cursor, end);
    return head.major == 0x00 && head.value == value;
}

// Reads a byte string head (or, with textToo, a text string head too) and takes its bytes, which
// must lie before end.
bool ReadString(
    const uint8_t*& cursor, const uint8_t* end, bool textToo, const uint8_t*& bytes, std::size_t& length)
{
    const CborHead head = CborReadHead(cursor, end);
    if (head.major != 0x40 && !(textToo && head.major == 0x60))
        return false;
    if (head.value > uint64_t(end - cursor))
        return false;
    bytes = cursor;
    length = std::size_t(head.value);
    cursor += length;
    return true;
}

} // namespace

const uint8_t (&TokenSigningKey())[kTokenSigningKeySize]
{
    static const BuiltInKey key;
    return key.bytes;
}

std::vector<uint8_t> VerifySignedBlobWithKey(
    const std::vector<uint8_t>& blob, const uint8_t (&publicKey)[kTokenSigningKeySize])
{
    const uint8_t* cursor = blob.data();
    const uint8_t* const end = blob.data() + blob.size();

    const CborHead map = CborReadHead(cursor, end);
    if (map.major != 0xA0 || map.value != 2)
        return {};
    const uint8_t* payload = nullptr;
    std::size_t payloadLength = 0;
    if (!ReadUnsigned(cursor, end, 0) || !ReadString(cursor, end, false, payload, payloadLength))
        return {};
    const uint8_t* signature = nullptr;
    std::size_t signatureLength = 0;
    if (!ReadUnsigned(cursor, end, 1) || !ReadString(cursor, end, false, signature, signatureLength)
        || signatureLength != kSignatureSize)
        return {};

    uint8_t digest[32];
    KeccakContext keccak;
    KeccakInit(&keccak, 136);
    KeccakUpdate(&keccak, payload, payloadLength);
    KeccakFinal(&keccak, digest);

    if (!VerifyDigestSignature(digest, signature, publicKey))
        return {};
    return std::vector<uint8_t>(payload, payload + payloadLength);
}

std::vector<uint8_t> VerifySignedBlob(const std::vector<uint8_t>& blob)
{
    return VerifySignedBlobWithKey(blob, TokenSigningKey());
}

bool ParseSignedTokenInfo(const std::vector<uint8_t>& blob, signedTokenInfoS& info)
{
    const std::vector<uint8_t> payload = VerifySignedBlob(blob);
    return !payload.empty() && ReadTokenRecord(payload, info);
}

bool ReadTokenRecord(const std::vector<uint8_t>& payload, signedTokenInfoS& info)
{
    const uint8_t* cursor = payload.data();
    const uint8_t* const end = payload.data() + payload.size();

    const CborHead map = CborReadHead(cursor, end);
    if (map.major != 0xA0)
        return false;
    signedTokenInfoS record = info;
    for (uint64_t i = 0; i < map.value; ++i) {
        const CborHead key = CborReadHead(cursor, end);
        if (key.major != 0x00)
            return false;
        const uint8_t* bytes = nullptr;
        std::size_t length = 0;
        switch (key.value) {
        case 8:
        case 9:
        case 11: {
            if (!ReadString(cursor, end, true, bytes, length))
                return false;
            std::vector<uint8_t>& field = key.value == 8 ? record.contract
                : key.value == 9                         ? record.ticker
                                                         : record.extraData;
            field.assign(bytes, bytes + length);
            break;
        }
        case 10:
        case 12: {
            const CborHead value = CborReadHead(cursor, end);
            if (value.major != 0x00)
                return false;
            (key.value == 10 ? record.decimals : record.kindCode) = uint32_t(value.value);
            break;
        }
        default:
            return false;
        }
    }
    info = std::move(record);
    return true;
}

} // namespace tamber
