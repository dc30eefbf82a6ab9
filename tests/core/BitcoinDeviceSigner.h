/*
 * Turns one unsigned form into a signed transaction in two passes. SignUnsignedForm first reads
 * the whole form through a single Reader, sorts the inputs by their scripts and signs each of
 * them; only then does it write the result, so a failed signature leaves no partial output.
 * Failure is an empty byte list all the way up, and BitcoinSigner turns that into an error status.
 * The order of the Put calls is the format itself: moving one changes the hash or the transaction.
 */
#pragma once
// The emulated device's signer of Bitcoin-family transactions, as the hardware signs them: it
// reads the unsigned form that the library sends (optionally the previous transactions of the
// inputs, then the transaction with each input's script, the signature-hash type, the outputs'
// address types and zero padding), signs every input with the wallet's key and answers the
// signed transaction in the network's form. Pay-to-public-key-hash inputs get the legacy
// signature hash; the two segregated-witness forms (inside a script hash and native) the
// version-0 witness hash, with the amount read from the previous transaction. A hash type with
// the fork-id bit uses the witness hash for every input.

#include "codec/BinaryCodecs.h"
#include "emulator/SigningCommands.h"

#include <openssl/sha.h>
#include <secp256k1.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ktest {

namespace btcsign {

using Bytes = std::vector<uint8_t>;

// A cursor over bytes it does not own, so data must outlive it. Once Has fails, ok stays false and
// later numbers read as 0, which lets callers make several reads and test ok afterwards.
struct Reader {
    const Bytes& data;
    size_t at = 0;
    bool ok = true;

    bool Has(size_t n)
    {
        // The position is compared first so that the subtraction cannot wrap. Asking for the
        // remaining length also avoids at + n, which could overflow.
        ok = ok && at <= data.size() && data.size() - at >= n;
        return ok;
    }
    // Reads n bytes, at most 8, lowest byte first: 2C 01 gives 300. A short input gives 0 without
    // moving, so a 0 means something only while ok is true.
    uint64_t Le(size_t n)
    {
        if (!Has(n))
            return 0;
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i)
            v |= uint64_t(data[at + i]) << (8 * i);
        at += n;
        return v;
    }
    // A first byte below 0xFD is the value itself; 0xFD, 0xFE and 0xFF announce 2, 4 or 8 bytes.
    // FD 2C 01 is therefore 300.
    uint64_t Var()
    {
        const uint64_t first = Le(1);
        return first < 0xFD ? first : Le(first == 0xFD ? 2 : first == 0xFE ? 4 : 8);
    }
    Bytes Take(uint64_t n)
    {
        if (n > data.size() || !Has(size_t(n)))
            return {};
        Bytes out(data.begin() + long(at), data.begin() + long(at + n));
        at += size_t(n);
        return out;
    }
};

struct Input {
    Bytes outpoint; // 32-byte hash as serialised, then the 4-byte index
    // In the unsigned form this script tells how the input is to be signed; it is not copied into
    // the result.
    Bytes script;
    uint32_t sequence = 0;
};
struct Output {
    uint64_t value = 0;
    Bytes script;
};
struct Transaction {
    uint32_t version = 0, locktime = 0;
    std::vector<Input> ins;
    std::vector<Output> outs;
};

// The counterpart of Reader::Le: 300 in 4 bytes is 2C 01 00 00. Bits above the n bytes are
// dropped.
inline void PutLe(Bytes& out, uint64_t v, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
inline void PutVar(Bytes& out, uint64_t n)
{
    tamber::AppendCompactSize(out, n);
}
// Writes the length first, so an empty list still leaves its zero length in the output.
inline void PutBytes(Bytes& out, const Bytes& b)
{
    PutVar(out, b.size());
    out.insert(out.end(), b.begin(), b.end());
}
inline Bytes DoubleSha(const Bytes& b)
{
    Bytes first(32), second(32);
    SHA256(b.data(), b.size(), first.data());
    SHA256(first.data(), 32, second.data());
    return second;
}

// Reads a transaction in the network's form, with or without witness data.
inline std::optional<Transaction> ReadTransaction(Reader& r)
{
    Transaction tx;
    tx.version = uint32_t(r.Le(4));
    bool witness = false;
    // Zero inputs followed by 1 is the mark of the witness form. In the plain form the input count
    // stands here, and it is not 0 for a transaction that spends something.
    if (r.Has(2) && r.data[r.at] == 0 && r.data[r.at + 1] == 1) {
        witness = true;
        r.at += 2;
    }
    const uint64_t ins = r.Var();
    // ok is tested on each round so that a count far larger than the data stops at the first
    // failed read.
    for (uint64_t i = 0; r.ok && i < ins; ++i) {
        Input in;
        in.outpoint = r.Take(36);
        in.script = r.Take(r.Var());
        in.sequence = uint32_t(r.Le(4));
        tx.ins.push_back(std::move(in));
    }
    const uint64_t outs = r.Var();
    for (uint64_t i = 0; r.ok && i < outs; ++i) {
        Output out;
        out.value = r.Le(8);
        out.script = r.Take(r.Var());
        tx.outs.push_back(std::move(out));
    }
    // The witness items are not kept, but they lie before the lock time and have to be stepped
    // over. There is one list for each input, without a count of lists.
    if (witness)
        for (size_t i = 0; r.ok && i < tx.ins.size(); ++i)
            for (uint64_t items = r.Var(), k = 0; r.ok && k < items; ++k)
                r.Take(r.Var());
    tx.locktime = uint32_t(r.Le(4));
    if (!r.ok)
        return std::nullopt;
    return tx;
}

// For a 20-byte hash this makes 25 bytes: 3 in front, where 0x14 is the length 20, and 2 behind.
// Witness inputs are signed over this script too, not over their own shorter one.
inline Bytes KeyHashScript(const Bytes& keyHash)
{
    Bytes s = { 0x76, 0xA9, 0x14 };
    s.insert(s.end(), keyHash.begin(), keyHash.end());
    s.insert(s.end(), { 0x88, 0xAC });
    return s;
}

inline Bytes LegacyHash(const Transaction& tx, size_t signing, const Bytes& scriptCode, uint32_t hashType)
{
    Bytes pre;
    PutLe(pre, tx.version, 4);
    PutVar(pre, tx.ins.size());
    for (size_t i = 0; i < tx.ins.size(); ++i) {
        pre.insert(pre.end(), tx.ins[i].outpoint.begin(), tx.ins[i].outpoint.end());
        // Only the input being signed carries a script, the others a zero length. This makes the
        // hash differ from input to input.
        PutBytes(pre, i == signing ? scriptCode : Bytes{});
        PutLe(pre, tx.ins[i].sequence, 4);
    }
    PutVar(pre, tx.outs.size());
    for (const Output& o : tx.outs) {
        PutLe(pre, o.value, 8);
        PutBytes(pre, o.script);
    }
    PutLe(pre, tx.locktime, 4);
    // The hash type takes four bytes here, although only its lowest byte is appended to the
    // signature.
    PutLe(pre, hashType, 4);
    return DoubleSha(pre);
}

// Unlike the legacy hash, this one covers the amount being spent, so a wrong amount gives a
// signature that the network rejects. The signed input appears by its own outpoint and sequence;
// the other inputs enter only through the combined hashes.
inline Bytes WitnessHash(
    const Transaction& tx, size_t signing, const Bytes& scriptCode, uint64_t amount, uint32_t hashType)
{
    Bytes prevouts, sequences, outputs;
    for (const Input& in : tx.ins) {
        prevouts.insert(prevouts.end(), in.outpoint.begin(), in.outpoint.end());
        PutLe(sequences, in.sequence, 4);
    }
    for (const Output& o : tx.outs) {
        PutLe(outputs, o.value, 8);
        PutBytes(outputs, o.script);
    }
    Bytes pre;
    PutLe(pre, tx.version, 4);
    // These three hashes cover all inputs and outputs and are the same whichever input is signed.
    const Bytes hp = DoubleSha(prevouts), hs = DoubleSha(sequences), ho = DoubleSha(outputs);
    pre.insert(pre.end(), hp.begin(), hp.end());
    pre.insert(pre.end(), hs.begin(), hs.end());
    pre.insert(pre.end(), tx.ins[signing].outpoint.begin(), tx.ins[signing].outpoint.end());
    PutBytes(pre, scriptCode);
    PutLe(pre, amount, 8);
    PutLe(pre, tx.ins[signing].sequence, 4);
    pre.insert(pre.end(), ho.begin(), ho.end());
    PutLe(pre, tx.locktime, 4);
    PutLe(pre, hashType, 4);
    return DoubleSha(pre);
}

// The DER signature of a 32-byte hash with the hash-type byte appended; empty on failure.
inline Bytes Sign(const emu::SecretKey& key, const Bytes& hash, uint32_t hashType)
{
    // Created at the first call and kept until the process ends.
    static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    secp256k1_ecdsa_signature sig;
    unsigned char der[80];
    // Goes in as the room in der and comes back as the length used, which varies from one
    // signature to the next.
    size_t length = sizeof der;
    // The two null pointers select the library's default nonce function, which is deterministic:
    // the same key and hash give the same signature, so results can be repeated.
    if (!secp256k1_ecdsa_sign(ctx, &sig, hash.data(), key.data(), nullptr, nullptr)
        || !secp256k1_ecdsa_signature_serialize_der(ctx, der, &length, &sig))
        return {};
    Bytes out(der, der + length);
    out.push_back(uint8_t(hashType));
    return out;
}

// The kind decides where the signature goes. legacy puts it with the public key into the input's
// script; the other two put both into the witness. wrapped also needs its redeem script in the
// input, while native leaves the input's script empty.
enum class Kind { legacy, wrapped, native };

// The signed transaction of an unsigned form, or an empty list when the form does not read.
inline Bytes SignUnsignedForm(const Bytes& form, const emu::SecretKey& key)
{
    Reader r{ form };
    // One amount for each input, in the same order, or empty when the form brings no previous
    // transactions.
    std::vector<uint64_t> amounts;
    // The marker is read lowest byte first, so the form begins with 01 00 ED FE. The size is
    // tested beforehand because a failed read would leave ok false for good.
    if (form.size() >= 4 && r.Le(4) == 0xFEED0001) {
        r.Le(4); // total length
        const uint64_t count = r.Le(4);
        for (uint64_t i = 0; r.ok && i < count; ++i) {
            const uint64_t index = r.Le(4);
            const auto previous = ReadTransaction(r);
            // The index comes from the form, so it is checked before it selects an output.
            if (!previous || index >= previous->outs.size())
                return {};
            amounts.push_back(previous->outs[index].value);
        }
    } else {
        // Without the marker, the four bytes just read are the transaction's version and have to
        // be read again.
        r.at = 0;
    }
    auto tx = ReadTransaction(r);
    // Follows the lock time directly. Reading stops after it, and the rest of the form is not
    // looked at.
    const uint32_t hashType = uint32_t(r.Le(4));
    if (!tx || !r.ok || (!amounts.empty() && amounts.size() != tx->ins.size()))
        return {};

    const Bytes pub = emu::PublicKeyOf(emu::Curve::secp256k1, key, true);
    std::vector<Kind> kinds;
    Bytes keyHash;
    for (const Input& in : tx->ins) {
        const Bytes& s = in.script;
        // The sizes follow from the 20-byte hash: 3 + 20 + 2 for legacy, 2 + 20 for wrapped, and
        // one more leading zero byte for native. Any other script refuses the whole form.
        if (s.size() == 25 && s[0] == 0x76)
            kinds.push_back(Kind::legacy);
        else if (s.size() == 22 && s[0] == 0x00 && s[1] == 0x14)
            kinds.push_back(Kind::wrapped);
        else if (s.size() == 23 && s[0] == 0x00 && s[1] == 0x00 && s[2] == 0x14)
            kinds.push_back(Kind::native);
        else
            return {};
        // In the legacy script the hash ends two bytes before the end, so it is bytes 3 to 22 of
        // the 25; in the other two it is the last 20 bytes.
        keyHash.assign(s.end() - (kinds.back() == Kind::legacy ? 22 : 20),
            s.end() - (kinds.back() == Kind::legacy ? 2 : 0));
    }
    const bool forkId = (hashType & 0x40) != 0;
    std::vector<Bytes> signatures;
    bool anyWitness = false;
    for (size_t i = 0; i < tx->ins.size(); ++i) {
        // With the fork-id bit, as in 0x41, a legacy input is hashed the witness way but does not
        // set anyWitness. Its signature still goes into the input's script and the transaction
        // keeps the plain form.
        const bool witnessHash = forkId || kinds[i] != Kind::legacy;
        anyWitness = anyWitness || kinds[i] != Kind::legacy;
        // The witness hash needs the amount, which only the previous transactions supply.
        if (witnessHash && amounts.empty())
            return {};
        const Bytes code = KeyHashScript(keyHash);
        const Bytes hash = witnessHash ? WitnessHash(*tx, i, code, amounts[i], hashType)
                                       : LegacyHash(*tx, i, code, hashType);
        signatures.push_back(Sign(key, hash, hashType));
        if (signatures.back().empty())
            return {};
    }

    Bytes out;
    PutLe(out, tx->version, 4);
    if (anyWitness)
        out.insert(out.end(), { 0x00, 0x01 });
    PutVar(out, tx->ins.size());
    for (size_t i = 0; i < tx->ins.size(); ++i) {
        out.insert(out.end(), tx->ins[i].outpoint.begin(), tx->ins[i].outpoint.end());
        // Built apart from the output because its length has to be written before it.
        Bytes scriptSig;
        if (kinds[i] == Kind::legacy) {
            // The length byte of PutBytes serves as the script's push instruction as well. This
            // works up to 75 bytes, enough for a signature with its type byte and for the 33-byte
            // compressed key.
            PutBytes(scriptSig, signatures[i]);
            PutBytes(scriptSig, pub);
        } else if (kinds[i] == Kind::wrapped) {
            Bytes redeem = { 0x00, 0x14 };
            redeem.insert(redeem.end(), keyHash.begin(), keyHash.end());
            PutBytes(scriptSig, redeem);
        }
        PutBytes(out, scriptSig);
        PutLe(out, tx->ins[i].sequence, 4);
    }
    PutVar(out, tx->outs.size());
    for (const Output& o : tx->outs) {
        PutLe(out, o.value, 8);
        PutBytes(out, o.script);
    }
    if (anyWitness) {
        for (size_t i = 0; i < tx->ins.size(); ++i) {
            // Once the transaction has the witness form, every input needs a list, so a legacy
            // input gets one with 0 items.
            if (kinds[i] == Kind::legacy) {
                out.push_back(0);
            } else {
                // Two items, the signature and then the public key.
                out.push_back(2);
                PutBytes(out, signatures[i]);
                PutBytes(out, pub);
            }
        }
    }
    PutLe(out, tx->locktime, 4);
    return out;
}

} // namespace btcsign

// The signing hook of an emulated device that signs Bitcoin-family transactions for real.
inline emu::SigningHook BitcoinSigner()
{
    return [](const emu::SignRequest& request) {
        // Other commands get the emulator's usual answer, so the hook can stay installed for a
        // whole session.
        if (request.command != emu::SigningCommands::kGenerateTransaction)
            return emu::hooks::Signed(request);
        btcsign::Bytes signedForm = btcsign::SignUnsignedForm(request.data, request.key.key);
        // An empty result is the only sign of failure, and it is answered with an error status and
        // no data.
        if (signedForm.empty())
            return emu::SignOutcome{ 0x6A80, {} };
        return emu::SignOutcome{ 0x9000, std::move(signedForm) };
    };
}

} // namespace ktest
