#pragma once
// The device's signing commands: a transaction (0x10) or data (0x11) of one of its wallets,
// signed once the user confirmed it on the device. The request is read in its exact form; the
// bytes come in the request (Base58) or, from a host of the binary protocol, as item 0 of the
// binary items that follow, and the answer goes back in the same form. The wallet and its key come
// from the device's wallet store. What the device signs is decided by a hook that a test sets: the
// default signs the bytes it was given with the wallet's key, others echo them, change them first,
// or refuse.

#include "emulator/Emulator.h"
#include "emulator/WalletStore.h"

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

// The password member of a request: "password" (the Base58 text of the password) or
// "passwordHash" (the Base58 text of the SHA-256 digest of that text).
struct PasswordProof {
    std::string member;
    std::string value;
};
// Whether a proof is the one of the password whose digest the device keeps.
bool ProvesPassword(const PasswordProof& proof, const Digest& passwordDigest);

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
    WalletKey key;
};

struct SignOutcome {
    uint16_t status = 0x9000;
    std::vector<uint8_t> bytes; // the signed transaction (0x10) or the signature (0x11)
    // The reply's data is cut off in its middle, so that it does not read (a device gone wrong).
    bool unreadable = false;
};
using SigningHook = std::function<SignOutcome(const SignRequest&)>;

// The signature of message by key: secp256k1 64 bytes r || s and the recovery id over
// SHA-256(message); Ed25519 the 64-byte signature of the message itself.
std::vector<uint8_t> SignWithKey(const WalletKey& key, const std::vector<uint8_t>& message);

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
// The device answers, with success, data that does not read: the reply of sign cut in its middle.
SigningHook Unreadable(SigningHook sign);
} // namespace hooks

class SigningCommands {
public:
    static constexpr uint8_t kGenerateTransaction = 0x10, kSignData = 0x11;

    // A request names a wallet of the store by its type and its address in the device's form; an
    // unknown wallet is answered 0x6A88, a wrong password 0x6982.
    SigningCommands(Emulator& emulator, std::shared_ptr<WalletStore> store);

    void SetHook(SigningHook hook);
    // Requests as the device read them, and those whose form was wrong.
    std::vector<SignRequest> Seen() const;
    std::vector<std::string> Violations() const;

private:
    struct Shared {
        mutable std::mutex lock;
        std::shared_ptr<WalletStore> store;
        SigningHook hook = hooks::Signed;
        std::vector<SignRequest> seen;
        std::vector<std::string> violations;
    };
    static Reply Answer(const std::shared_ptr<Shared>& shared, const Request& request);
    static Reply Sign(const std::shared_ptr<Shared>& shared, SignRequest request);

    std::shared_ptr<Shared> shared_;
};

} // namespace emu
