#include "emulator/ChainSigners.h"

#include "core/BitcoinDeviceSigner.h"
#include "currency/EvmEncoding.h"

#include <secp256k1.h>
#include <secp256k1_recovery.h>

namespace emu {

namespace {

using Bytes = std::vector<uint8_t>;

// The RLP list at the front of the bytes, its items; empty when it does not read.
std::vector<Bytes> leadingList(const Bytes& bytes)
{
    const uint8_t* cursor = bytes.data();
    Bytes payload;
    if (bytes.empty() || bytes[0] < 0xC0
        || !tamber::RlpReadItem(cursor, bytes.data() + bytes.size(), payload))
        return {};
    std::vector<Bytes> items;
    const uint8_t* at = payload.data();
    const uint8_t* end = payload.data() + payload.size();
    while (at < end) {
        Bytes item;
        if (*at >= 0xC0 || !tamber::RlpReadItem(at, end, item))
            return {};
        items.push_back(std::move(item));
    }
    return items;
}

// The recoverable signature of a 32-byte digest as r || s || v, v = 27 + the recovery id (the
// form of a wallet's message and typed-data signatures); empty when signing fails.
Bytes signDigest(const uint8_t digest[32], const uint8_t* key)
{
    static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    secp256k1_ecdsa_recoverable_signature signature;
    Bytes out(65);
    int recovery = 0;
    if (!secp256k1_ecdsa_sign_recoverable(ctx, &signature, digest, key, nullptr, nullptr)
        || !secp256k1_ecdsa_recoverable_signature_serialize_compact(ctx, out.data(), &recovery, &signature))
        return {};
    out[64] = uint8_t(27 + recovery);
    return out;
}

// Data of an EVM wallet as a wallet signs it: "SDTDefau" the personal message (its digest over
// "\x19Ethereum Signed Message:\n", the length in decimal and the bytes), "SDTEi712" the 64 bytes
// of domain hash and struct hash (the digest over 0x19 0x01 and the 64 bytes; any other length is
// answered 0x6A80). Other kinds are signed as the default hook does.
SignOutcome signEvmData(const SignRequest& request)
{
    Bytes message;
    if (request.signatureType == "SDTDefau") {
        const std::string prefix = "\x19" "Ethereum Signed Message:\n" + std::to_string(request.data.size());
        message.assign(prefix.begin(), prefix.end());
    } else if (request.signatureType == "SDTEi712") {
        if (request.data.size() != 64)
            return SignOutcome{ 0x6A80, {} };
        message = { 0x19, 0x01 };
    } else {
        return hooks::Signed(request);
    }
    message.insert(message.end(), request.data.begin(), request.data.end());
    uint8_t digest[32];
    tamber::Keccak256(message.data(), message.size(), digest);
    Bytes signature = signDigest(digest, request.key.key.data());
    if (signature.empty())
        return SignOutcome{ 0x6F00, {} };
    return SignOutcome{ 0x9000, std::move(signature) };
}

// A big-endian number without its leading zero bytes.
Bytes minimal(const uint8_t* bytes, size_t length)
{
    size_t first = 0;
    while (first < length && bytes[first] == 0)
        ++first;
    return Bytes(bytes + first, bytes + length);
}

} // namespace

SigningHook BitcoinChainSigner()
{
    return ktest::BitcoinSigner();
}

SigningHook EvmChainSigner()
{
    return [](const SignRequest& request) {
        if (request.command == SigningCommands::kSignData)
            return signEvmData(request);
        if (request.command != SigningCommands::kGenerateTransaction)
            return hooks::Signed(request);
        const std::vector<Bytes> items = leadingList(request.data);
        if (items.size() != 9 || items[6].size() > 7)
            return SignOutcome{ 0x6A80, {} };
        // The signed message is the unsigned list itself.
        Bytes message;
        for (const Bytes& item : items)
            tamber::RlpAppendString(item, message);
        tamber::RlpPrependHeader(message, true);
        uint8_t digest[32];
        tamber::Keccak256(message.data(), message.size(), digest);
        static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
        secp256k1_ecdsa_recoverable_signature signature;
        uint8_t compact[64];
        int recovery = 0;
        if (!secp256k1_ecdsa_sign_recoverable(
                ctx, &signature, digest, request.key.key.data(), nullptr, nullptr)
            || !secp256k1_ecdsa_recoverable_signature_serialize_compact(ctx, compact, &recovery, &signature))
            return SignOutcome{ 0x6F00, {} };
        const uint64_t chainId = tamber::BytesToUint64(items[6]);
        Bytes out;
        for (size_t i = 0; i < 6; ++i)
            tamber::RlpAppendString(items[i], out);
        tamber::RlpAppendInteger(35 + 2 * chainId + uint64_t(recovery), out);
        tamber::RlpAppendString(minimal(compact, 32), out);
        tamber::RlpAppendString(minimal(compact + 32, 32), out);
        tamber::RlpPrependHeader(out, true);
        return SignOutcome{ 0x9000, std::move(out) };
    };
}

} // namespace emu
