#include "emulator/ChainSigners.h"

#include "emulator/WalletKeys.h"

#include "codec/BinaryCodecs.h"
#include "codec/HashByAlgorithm.h"
#include "core/BitcoinDeviceSigner.h"
#include "currency/CurrencyCardano.h"
#include "currency/EvmEncoding.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/DelegationTaskE.h>

#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <vector>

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

void appendBytes(const Bytes& bytes, Bytes& out)
{
    tamber::CborWriteHead({ 0x40, bytes.size() }, out);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// The witness set of a Cardano body's digest signed for the wallet's key text (payment key, chain
// code, stake key); empty when a key does not sign.
Bytes cardanoWitnesses(const tamber::CurrencyCardano& rules, const tamber::cardanoTransactionS& tx,
    const uint8_t digest[32], const SignRequest& request, const Bytes& keyText)
{
    bool shelley = false, byron = false;
    for (const tamber::cardanoInputS& input : tx.inputs)
        (input.addressType == AT_CardanoByron ? byron : shelley) = true;
    const bool stake = (tx.delegation & (DT_Unregister | DT_Delegate | DT_Withdraw | DT_DelegateRep)) != 0;
    const Bytes message(digest, digest + 32);
    const Bytes paymentKey(keyText.begin(), keyText.begin() + 32);
    const Bytes chainCode(keyText.begin() + 32, keyText.begin() + 64);
    const Bytes stakeKey(keyText.begin() + 64, keyText.end());

    std::vector<std::pair<Bytes, Bytes>> keyWitnesses; // {public key, signature}
    Bytes paymentSignature;
    if (shelley || byron) {
        paymentSignature = SignWithKey(request.key, message);
        if (paymentSignature.size() != 64)
            return {};
    }
    if (shelley)
        keyWitnesses.emplace_back(paymentKey, paymentSignature);
    if (stake) {
        WalletKey stakeSecret = request.key;
        stakeSecret.key = CardanoStakeSecret(request.key.key);
        const Bytes signature = SignWithKey(stakeSecret, message);
        if (signature.size() != 64)
            return {};
        keyWitnesses.emplace_back(stakeKey, signature);
    }

    Bytes set;
    tamber::CborWriteHead({ 0xA0, uint64_t(!keyWitnesses.empty()) + uint64_t(byron) }, set);
    if (!keyWitnesses.empty()) {
        tamber::CborWriteHead({ 0x00, 0 }, set);
        tamber::CborWriteHead({ 0x80, keyWitnesses.size() }, set);
        for (const auto& [key, signature] : keyWitnesses) {
            tamber::CborWriteHead({ 0x80, 2 }, set);
            appendBytes(key, set);
            appendBytes(signature, set);
        }
    }
    if (byron) {
        tamber::CborWriteHead({ 0x00, 2 }, set);
        tamber::CborWriteHead({ 0x80, 1 }, set);
        tamber::CborWriteHead({ 0x80, 4 }, set);
        appendBytes(paymentKey, set);
        appendBytes(paymentSignature, set);
        appendBytes(chainCode, set);
        appendBytes(rules.ByronAttributes(), set);
    }
    return set;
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

SigningHook EachChainSigner()
{
    const std::vector<SigningHook> chains{ EvmChainSigner(), BitcoinChainSigner(), CardanoChainSigner() };
    return [chains](const SignRequest& request) {
        if (request.command != SigningCommands::kGenerateTransaction)
            return chains.front()(request);
        for (const SigningHook& chain : chains) {
            SignOutcome outcome = chain(request);
            if (outcome.status != 0x6A80)
                return outcome;
        }
        return SignOutcome{ 0x6A80, {} };
    };
}

SigningHook CardanoChainSigner()
{
    return [](const SignRequest& request) {
        if (request.command != SigningCommands::kGenerateTransaction)
            return hooks::Signed(request);
        const tamber::CurrencyCardano rules;
        const tamber::CurrencyCardano::DecodedAddress keyText
            = rules.DecodeCardanoAddress(request.key.address);
        tamber::cardanoTransactionS tx;
        if (keyText.type != AT_Base
            || !rules.ParseTransactionCbor(request.data.data(), uint32_t(request.data.size()), tx, false)
            || tx.bodyLength == 0 || tx.bodyLength > request.data.size())
            return SignOutcome{ 0x6A80, {} };
        const Bytes body(request.data.begin(), request.data.begin() + tx.bodyLength);
        uint8_t digest[32];
        if (!tamber::HashByAlgorithm(tamber::HASH_BLAKE2B, body.data(), body.size(), digest, sizeof digest))
            return SignOutcome{ 0x6F00, {} };
        const Bytes witnesses = cardanoWitnesses(rules, tx, digest, request, keyText.raw);
        if (witnesses.empty())
            return SignOutcome{ 0x6F00, {} };
        Bytes out;
        // Reserved before the first byte goes in: GCC 12 takes the growth of a one-byte vector for
        // a copy past its end (-Warray-bounds).
        out.reserve(1 + body.size() + witnesses.size() + 2);
        out.push_back(0x84);
        out.insert(out.end(), body.begin(), body.end());
        out.insert(out.end(), witnesses.begin(), witnesses.end());
        out.insert(out.end(), { 0xF5, 0xF6 });
        tamber::AppendTaggedBlob(tx.tokenInfo, out, 0xFEED0002);
        return SignOutcome{ 0x9000, std::move(out) };
    };
}

} // namespace emu
