#pragma once
// The device's signing commands: a transaction (0x10) or data (0x11) of one of its wallets,
// signed once the user confirmed it on the device. The request is read in its exact form; the
// bytes come in the request (Base58) or, from a host of the binary protocol, as item 0 of the
// binary items that follow, and the answer goes back in the same form. What the device signs is
// decided by a hook that a test sets: the default signs the bytes it was given with the wallet's
// key, others echo them, change them first, or refuse.

#include "emulator/Emulator.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace emu {

// A wallet's secret key as the device keeps it.
struct SigningKey {
    enum class Curve { secp256k1, ed25519 };
    Curve curve = Curve::secp256k1;
    std::array<uint8_t, 32> secret{};
};

// The password member of a request: "password" (the Base58 text of the password) or
// "passwordHash" (the Base58 text of the SHA-256 digest of that text).
struct PasswordProof {
    std::string member;
    std::string value;
};
// Whether a proof is the one of this password.
bool ProvesPassword(const PasswordProof& proof, const std::vector<uint8_t>& password);

// The exchange partner's signed order that came with a transaction.
struct ExchangeSignature {
    std::string sigType;
    std::vector<uint8_t> sigData; // decoded from its Base32 text
    std::string sigDestType;
    std::string sigDestMultiplier;
    bool sigDestMultiplierQuoted = false;
};

// One signing request as the device read it.
struct SignRequest {
    uint8_t command = 0; // 0x10 transaction, 0x11 data
    std::string type; // wallet-type id
    std::string wallet;
    std::string signatureType; // the data-signing kind's id (0x11)
    std::string multiplier; // decimal digits (0x10)
    bool multiplierQuoted = false;
    std::vector<uint8_t> ticker; // the decoded ticker bytes (0x10)
    std::optional<ExchangeSignature> exchange;
    bool binaryItems = false; // the bytes came as item 0 of binary items
    std::vector<uint8_t> data; // the unsigned transaction or the data to sign
    SigningKey key;
};

struct SignOutcome {
    uint16_t status = 0x9000;
    std::vector<uint8_t> bytes; // the signed transaction (0x10) or the signature (0x11)
};
using SigningHook = std::function<SignOutcome(const SignRequest&)>;

// The signature of message by key: secp256k1 64 bytes r || s and the recovery id over
// SHA-256(message); Ed25519 the 64-byte signature of the message itself.
std::vector<uint8_t> SignWithKey(const SigningKey& key, const std::vector<uint8_t>& message);
// The key's public key: secp256k1 compressed (33 bytes), Ed25519 32 bytes.
std::vector<uint8_t> SigningPublicKey(const SigningKey& key);

namespace hooks {
// The default: a transaction comes back as its bytes followed by their signature, data as the
// signature alone.
SignOutcome Signed(const SignRequest& request);
// The bytes come back as they came.
SigningHook Echo();
// The bytes are changed (an amount raised, say) before they are signed as by Signed.
SigningHook Transform(std::function<void(std::vector<uint8_t>&)> change);
// The device refuses with this status after the user confirmed.
SigningHook Refuse(uint16_t status);
} // namespace hooks

// Finds the wallet of a request and checks its password: 0x9000 with the key, or the device's
// answer (0x6A88 no such wallet, 0x6982 a wrong password).
using KeyLookup = std::function<uint16_t(
    const std::string& type, const std::string& wallet, const PasswordProof& proof, SigningKey& key)>;

class SigningCommands {
public:
    static constexpr uint8_t kGenerateTransaction = 0x10, kSignData = 0x11;

    explicit SigningCommands(Emulator& emulator);

    // The wallets of the built-in key lookup.
    void AddWallet(const std::string& type, const std::string& wallet, const std::vector<uint8_t>& password,
        const SigningKey& key);
    void SetKeyLookup(KeyLookup lookup);
    void SetHook(SigningHook hook);
    // Requests as the device read them, and those whose form was wrong.
    std::vector<SignRequest> Seen() const;
    std::vector<std::string> Violations() const;

private:
    struct Wallet {
        std::vector<uint8_t> password;
        SigningKey key;
    };
    struct Shared {
        mutable std::mutex lock;
        std::map<std::pair<std::string, std::string>, Wallet> wallets;
        KeyLookup lookup;
        SigningHook hook = hooks::Signed;
        std::vector<SignRequest> seen;
        std::vector<std::string> violations;
    };
    static Reply Answer(const std::shared_ptr<Shared>& shared, const Request& request);
    static Reply Sign(const std::shared_ptr<Shared>& shared, SignRequest request);

    std::shared_ptr<Shared> shared_;
};

} // namespace emu
