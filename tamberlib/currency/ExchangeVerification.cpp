#include "currency/ExchangeVerification.h"

#include "codec/AmountText.h"
#include "codec/BinaryCodecs.h"
#include "codec/Ed25519.h"
#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "codec/TrustedKeys.h"

#include <tamberlib/ExchangeSettings.h>

#include <secp256k1.h>

#include <algorithm>
#include <cstring>

namespace tamber {

namespace {

// The partners' names, indexed by partner kind.
const char* const kPartnerNames[3]
    = { KETTARA_EXCHANGE_NAME_0, KETTARA_EXCHANGE_NAME_1, KETTARA_EXCHANGE_NAME_2 };

bool VerifySecp256k1(
    const std::vector<uint8_t>& key, const uint8_t* signature, const std::vector<uint8_t>& message)
{
    uint8_t digest[32];
    if (key.size() != 33 || !HashByAlgorithm(0, message.data(), message.size(), digest, sizeof digest))
        return false;
    const secp256k1_context* ctx = secp256k1_context_static;
    secp256k1_pubkey pub;
    secp256k1_ecdsa_signature sig;
    if (!secp256k1_ec_pubkey_parse(ctx, &pub, key.data(), key.size()))
        return false;
    // Fails when r or s is not below the group order.
    if (!secp256k1_ecdsa_signature_parse_compact(ctx, &sig, signature))
        return false;
    // A partner's signer need not produce the lower of the two equivalent s values; both
    // authenticate the same message.
    secp256k1_ecdsa_signature_normalize(ctx, &sig, &sig);
    return secp256k1_ecdsa_verify(ctx, &sig, digest, &pub) == 1;
}

bool VerifyPartnerSignature(uint32_t kind, const uint8_t* signature, const std::vector<uint8_t>& message)
{
    if (kind > 2)
        return false;
    // Empty when the build has no key for the partner: nothing of it verifies.
    const std::vector<uint8_t> key = HexDecode(ExchangePartnerKeyHex(kind));
    if (kind == 2)
        return key.size() == 32 && Ed25519Verify(signature, message.data(), message.size(), key.data()) == 1;
    return VerifySecp256k1(key, signature, message);
}

// Decimal text of a big-endian unsigned number; the last 16 bytes give the value.
std::string BigEndianDecimal(const std::string& bytes)
{
    const size_t start = bytes.size() > 16 ? bytes.size() - 16 : 0;
    uint256_t value;
    for (size_t i = start; i < bytes.size(); ++i)
        value = (value << uint256_t(8)) + uint256_t(static_cast<uint8_t>(bytes[i]));
    return value.str(10);
}

bool AllZero(const uint8_t* p, size_t n)
{
    return std::all_of(p, p + n, [](uint8_t b) { return b == 0; });
}

} // namespace

bool IsExchangeTextList(const std::vector<std::string>& texts)
{
    return texts.size() == kExchangeTextCount;
}

bool VerifyExchangeInfo(
    const exchangeSigInfoS* exchange, const uint256_t& sentMultiplier, std::vector<std::string>* texts)
{
    try {
        if (texts != nullptr)
            texts->clear();
        if (exchange == nullptr)
            return true;
        if (exchange->sigType == EST_unknown) {
            // "No exchange" carries no payload; a payload that names no partner cannot be checked
            // and is refused rather than ignored.
            return AllZero(exchange->sigData, sizeof exchange->sigData);
        }
        uint8_t copy[sizeof exchange->sigData];
        std::memcpy(copy, exchange->sigData, sizeof copy);
        const std::vector<std::vector<uint8_t>> entries = ReadCompactSizeList(copy, copy + sizeof copy);
        if (entries.size() != 2 || entries[0].size() < 64)
            return false;
        const std::vector<uint8_t>& message = entries[1];
        if (!VerifyPartnerSignature(exchange->sigType, entries[0].data(), message))
            return false;

        auto fields = ParseProtobufFields(message);
        for (uint32_t field : { 9u, 10u }) {
            auto it = fields.find(field);
            if (it == fields.end())
                continue;
            if (exchange->sigType == EST_changeHero) {
                const uint256_t& multiplier = field == 9 ? sentMultiplier : exchange->sigDestMultiplier;
                it->second = ParseAmount(it->second, multiplier).str(10);
            } else {
                it->second = BigEndianDecimal(it->second);
            }
        }
        if (texts != nullptr) {
            texts->assign(kExchangeTextCount, std::string());
            for (uint32_t field = 1; field <= 11; ++field) {
                auto it = fields.find(field);
                if (it != fields.end())
                    (*texts)[field - 1] = it->second;
            }
            (*texts)[11] = kPartnerNames[exchange->sigType];
            (*texts)[12] = exchange->sigDestMultiplier.str(10);
        }
        return true;
    } catch (...) {
        if (texts != nullptr)
            texts->clear();
        return false;
    }
}

} // namespace tamber
