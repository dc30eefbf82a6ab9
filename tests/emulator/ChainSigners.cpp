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
