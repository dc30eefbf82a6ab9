/*
 * Plays the device's side of two signing commands. Answer checks the request's exact form, then
 * finds the wallet and checks the password; data inside the request goes straight on to Sign,
 * while binary data arrives later through a callback that ends in Sign as well. Sign records the
 * request and lets the current hook decide status and bytes, so a test can swap the outcome
 * without touching the checks before it. The store, the hook, the requests seen and the violations
 * live in one shared object that the handlers keep alive.
 */
#include "emulator/SigningCommands.h"

#include "emulator/Base58.h"
#include "emulator/ItemBlock.h"
#include "emulator/RequestScanner.h"

#include <openssl/evp.h>
#include <openssl/sha.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <algorithm>
#include <set>

namespace emu {

namespace {

// Answer refuses in a fixed order: a malformed request gets kWrongData before the store is
// searched, and a missing wallet gets kNoWallet before the password is looked at.
constexpr uint16_t kOk = 0x9000;
constexpr uint16_t kWrongData = 0x6A80;
constexpr uint16_t kNoWallet = 0x6A88;
constexpr uint16_t kWrongPassword = 0x6982;

const secp256k1_context* Secp()
{
    // Created at the first call and kept until the process ends; later calls share it.
    static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return ctx;
}

std::vector<uint8_t> Sha256(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> digest(32);
    SHA256(bytes.data(), bytes.size(), digest.data());
    return digest;
}

// Whether decimal digits stand for a number below 2^64.
bool FitsIn64(const std::string& digits)
{
    // Texts of equal length compare like numbers, which holds only without leading zeros;
    // RequestScanner::Digits refuses those. 18446744073709551615 fits, 18446744073709551616 does
    // not.
    static const std::string kMax = "18446744073709551615";
    return digits.size() < kMax.size() || (digits.size() == kMax.size() && digits <= kMax);
}

// RFC 4648 base32 with "=" padding, upper case.
std::optional<std::vector<uint8_t>> FromBase32(const std::string& text)
{
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    if (text.size() % 8 != 0)
        return std::nullopt;
    std::vector<uint8_t> out;
    uint32_t buffer = 0;
    int bits = 0;
    size_t end = text.find('=');
    if (end == std::string::npos)
        end = text.size();
    // Once padding starts, nothing but "=" may follow. How many there are is not checked here
    // beyond the total length being a multiple of 8.
    if (text.find_first_not_of('=', end) != std::string::npos)
        return std::nullopt;
    for (size_t i = 0; i < end; ++i) {
        const size_t value = kAlphabet.find(text[i]);
        if (value == std::string::npos)
            return std::nullopt;
        // Each character adds 5 bits, and a byte leaves as soon as 8 are there. "MY======" gives
        // 12 and 24, so the buffer is 408 with 10 bits; 408 >> 2 is 102, the letter f, and the
        // last 2 bits are dropped. Old bits shifted out at the top were already written.
        buffer = buffer << 5 | uint32_t(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t(buffer >> bits));
        }
    }
    return out;
}

const std::set<std::string>& SignatureTypeIds()
{
    static const std::set<std::string> ids{ "SDTDefau", "SDTEi712", "SDTBTPKH", "SDTBTPSH", "SDTBWPKH",
        "SDTCSHEL", "SDTCSTAK", "SDTCNOST" };
    return ids;
}

void ReadPassword(RequestScanner& r, PasswordProof& proof)
{
    // If neither member comes next, the name falls to "password", and the Literal below fails and
    // reports it.
    proof.member = r.Next("\"passwordHash\":") ? "passwordHash" : "password";
    r.Literal("\"" + proof.member + "\":").String(proof.value);
}

// The data member: its Base58 text, or nothing when the bytes follow as binary items.
void ReadData(RequestScanner& r, std::string& text, bool& binary)
{
    // In the binary case text stays as it was, and the bytes are taken from item 0 afterwards.
    binary = r.Next("\"dataBinaryID\":0");
    if (binary)
        r.Literal("\"dataBinaryID\":0");
    else
        r.Literal("\"data\":").String(text);
}

} // namespace

// The plain password is hashed once with SHA-256 and compared with the stored digest; a
// passwordHash must be the Base58 text of that digest, character for character.
bool ProvesPassword(const PasswordProof& proof, const Digest& passwordDigest)
{
    const std::vector<uint8_t> digest(passwordDigest.begin(), passwordDigest.end());
    if (proof.member == "password")
        return Sha256({ proof.value.begin(), proof.value.end() }) == digest;
    return proof.member == "passwordHash" && proof.value == Base58(digest);
}

// Ed25519 signs the message itself and gives 64 bytes. Any other curve value is signed as
// secp256k1 over the message's SHA-256, giving 65 bytes: 64 of compact signature, then the
// recovery id (0 to 3). An empty result means that signing failed.
std::vector<uint8_t> SignWithKey(const WalletKey& key, const std::vector<uint8_t>& message)
{
    std::vector<uint8_t> signature;
    if (key.curve == Curve::ed25519) {
        EVP_PKEY* pkey = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, key.key.data(), 32);
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        size_t length = 64;
        signature.resize(length);
        // The digest argument is null because Ed25519 does its own hashing. Failure only clears
        // the signature, so both objects still reach their free calls, which accept null.
        if (!pkey || !ctx || EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, pkey) != 1
            || EVP_DigestSign(ctx, signature.data(), &length, message.data(), message.size()) != 1)
            signature.clear();
        EVP_MD_CTX_free(ctx);
        EVP_PKEY_free(pkey);
        return signature;
    }
    const std::vector<uint8_t> digest = Sha256(message);
    secp256k1_ecdsa_recoverable_signature sig;
    int recovery = 0;
    signature.resize(65);
    if (!secp256k1_ecdsa_sign_recoverable(Secp(), &sig, digest.data(), key.key.data(), nullptr, nullptr)
        || !secp256k1_ecdsa_recoverable_signature_serialize_compact(
            Secp(), signature.data(), &recovery, &sig))
        return {};
    signature[64] = uint8_t(recovery);
    return signature;
}

namespace hooks {

// The default shape of an answer: the signature alone for kSignData, otherwise the data with the
// signature appended. 100 bytes of transaction come back as 165 with a secp256k1 key and 164 with
// an Ed25519 key.
SignOutcome Signed(const SignRequest& request)
{
    std::vector<uint8_t> signature = SignWithKey(request.key, request.data);
    if (signature.empty())
        return { 0x6F00, {} };
    if (request.command == SigningCommands::kSignData)
        return { kOk, signature };
    std::vector<uint8_t> bytes = request.data;
    bytes.insert(bytes.end(), signature.begin(), signature.end());
    return { kOk, bytes };
}

SigningHook Echo()
{
    return [](const SignRequest& request) { return SignOutcome{ kOk, request.data }; };
}

// Alters a copy before signing, so the signature is valid for the changed bytes, not for those the
// host sent. The entry in Seen() keeps the original data.
SigningHook Transform(std::function<void(std::vector<uint8_t>&)> change)
{
    return [change](const SignRequest& request) {
        SignRequest changed = request;
        change(changed.data);
        return Signed(changed);
    };
}

SigningHook Refuse(uint16_t status)
{
    return [status](const SignRequest&) { return SignOutcome{ status, {} }; };
}

// Only sets a flag; Sign does the damage once the reply is encoded. With a status other than kOk
// it has no effect.
SigningHook Unreadable(SigningHook sign)
{
    return [sign](const SignRequest& request) {
        SignOutcome outcome = sign(request);
        outcome.unreadable = true;
        return outcome;
    };
}

} // namespace hooks

SigningCommands::SigningCommands(Emulator& emulator, std::shared_ptr<WalletStore> store)
    : shared_(std::make_shared<Shared>())
{
    shared_->store = std::move(store);
    for (uint8_t command : { kGenerateTransaction, kSignData }) {
        emulator.ExpectReplyMarker(command, true);
        // The handler captures the shared state rather than this, so it stays usable after the
        // SigningCommands object is gone.
        emulator.SetHandler(
            command, [shared = shared_](const Request& request) { return Answer(shared, request); });
    }
}

void SigningCommands::SetHook(SigningHook hook)
{
    std::lock_guard lock(shared_->lock);
    shared_->hook = std::move(hook);
}

// Holds the requests that passed every check, including those the hook then refused; malformed
// ones appear in Violations() instead.
std::vector<SignRequest> SigningCommands::Seen() const
{
    std::lock_guard lock(shared_->lock);
    return shared_->seen;
}

std::vector<std::string> SigningCommands::Violations() const
{
    std::lock_guard lock(shared_->lock);
    return shared_->violations;
}

Reply SigningCommands::Answer(const std::shared_ptr<Shared>& shared, const Request& request)
{
    SignRequest sign;
    sign.command = request.command;
    PasswordProof proof;
    std::string dataText;
    std::string tickerText;
    RequestScanner r(request.data);
    std::string problem;
    // Spacing is part of the form: some members have a space after the colon and others none, and
    // a literal that differs by one space refuses the request.
    r.Literal("{ \"type\": ").String(sign.type);
    if (request.command == kSignData)
        r.Literal(", \"signatureType\":").String(sign.signatureType);
    r.Literal(", \"wallet\": ").String(sign.wallet).Literal(", ");
    ReadPassword(r, proof);
    r.Literal(", ");
    ReadData(r, dataText, sign.binaryItems);
    if (request.command == kGenerateTransaction) {
        r.Literal(", \"multiplier\": ").Digits(sign.multiplier, sign.multiplierQuoted);
        r.Literal(", \"ticker\": ").String(tickerText);
        if (r.Next(", \"exchangeSigInfo\": ")) {
            ExchangeSignature exchange;
            std::string sigData;
            r.Literal(", \"exchangeSigInfo\": { \"sigType\": ").String(exchange.sigType);
            r.Literal(", \"sigData\": ")
                .String(sigData)
                .Literal(", \"sigDestType\": ")
                .String(exchange.sigDestType);
            r.Literal(", \"sigDestMultiplier\": ")
                .Digits(exchange.sigDestMultiplier, exchange.sigDestMultiplierQuoted);
            r.Literal(" }");
            auto decoded = FromBase32(sigData);
            // 512 bytes are 4096 bits, which take 820 base32 characters, padded with 4 "=" to 824.
            // Both sizes are checked because the length alone does not prove the padding count.
            if (r.Ok() && (sigData.size() != 824 || !decoded || decoded->size() != 512))
                problem = "exchange signature data of " + std::to_string(sigData.size()) + " characters";
            else if (r.Ok() && exchange.sigDestMultiplierQuoted == FitsIn64(exchange.sigDestMultiplier))
                problem = "the destination multiplier " + exchange.sigDestMultiplier + " in the wrong form";
            if (decoded)
                exchange.sigData = *decoded;
            sign.exchange = std::move(exchange);
        }
        r.Literal("}");
    } else {
        r.Literal(" }");
    }
    // A scanning failure replaces a problem found earlier in the exchange part, since values read
    // from a broken request mean little.
    if (!r.End())
        problem = r.Problem();
    else if (sign.type.size() != 8)
        problem = "the wallet type \"" + sign.type + "\"";
    else if (request.command == kSignData && !SignatureTypeIds().count(sign.signatureType))
        problem = "the signature type \"" + sign.signatureType + "\"";
    else if (request.command == kGenerateTransaction && sign.multiplierQuoted == FitsIn64(sign.multiplier))
        problem = "the multiplier " + sign.multiplier + " in the wrong form";
    if (problem.empty() && request.command == kGenerateTransaction) {
        // The ticker travels as Base58 and may decode to at most 8 bytes. It is decoded only when
        // nothing else is wrong, so an earlier problem is not overwritten.
        auto ticker = FromBase58(tickerText);
        if (!ticker || ticker->size() > 8)
            problem = "the ticker \"" + tickerText + "\"";
        else
            sign.ticker = *ticker;
    }
    std::optional<std::vector<uint8_t>> data;
    // The assignment inside the condition fills data for the text form only; that is why it can be
    // dereferenced further down when binaryItems is false.
    if (problem.empty() && !sign.binaryItems && !(data = FromBase58(dataText)))
        problem = "the data text \"" + dataText.substr(0, 40) + "\"";

    if (!problem.empty()) {
        std::lock_guard lock(shared->lock);
        shared->violations.push_back("signing request: " + problem);
        return { kWrongData, {}, false };
    }
    const std::optional<StoredWallet> wallet = shared->store->Find(sign.type, sign.wallet);
    if (!wallet)
        return { kNoWallet, {}, false };
    if (!ProvesPassword(proof, wallet->passwordDigest))
        return { kWrongPassword, {}, false };
    // The signing key comes from the stored wallet, never from the request, and its type id picks
    // the curve.
    sign.key = WalletKey{ wallet->typeId, wallet->address, wallet->key, CurveOf(wallet->typeId) };
    if (!sign.binaryItems) {
        sign.data = std::move(*data);
        return Sign(shared, std::move(sign));
    }
    // The bytes follow as item 0 of the binary items; the device asks the user once it has them.
    Reply accepted{ kOk, {}, false };
    // The callback carries its own copy of the checked request, so wallet and password are not
    // looked up again when the items arrive.
    accepted.extraData = [shared, sign](const Items& items) mutable {
        auto item = items.find(0);
        if (item == items.end()) {
            std::lock_guard lock(shared->lock);
            shared->violations.push_back("signing request: binary items without item 0");
            return Reply{ kWrongData, {}, false };
        }
        sign.data = item->second;
        return Sign(shared, std::move(sign));
    };
    return accepted;
}

// Both data forms end here, after all checks. The lock covers only the record and the copy of the
// hook; the hook runs outside it, so a slow one does not block Seen() or SetHook(), and a hook set
// meanwhile applies from the next request.
Reply SigningCommands::Sign(const std::shared_ptr<Shared>& shared, SignRequest request)
{
    SigningHook hook;
    {
        std::lock_guard lock(shared->lock);
        shared->seen.push_back(request);
        hook = shared->hook;
    }
    const SignOutcome outcome = hook(request);
    Reply reply{ outcome.status, {}, true };
    if (outcome.status != kOk)
        return reply;
    // The reply takes the form the request's data had: binary items, or JSON with Base58 text.
    if (request.binaryItems) {
        reply.data = ItemBlock({ { 0, outcome.bytes } });
    } else {
        const std::string text = "{\"signedData\":\"" + Base58(outcome.bytes) + "\"}";
        reply.data.assign(text.begin(), text.end());
    }
    // Half of the encoded reply breaks either form: the JSON loses its closing quote and brace,
    // and a block with a 65-byte signature shrinks from 77 to 38 bytes, leaving 26 of the 65 its
    // length field promises.
    if (outcome.unreadable)
        reply.data.resize(reply.data.size() / 2);
    return reply;
}

} // namespace emu
