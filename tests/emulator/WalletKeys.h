#pragma once
// The keys of an emulated device's wallets: which curve a wallet type uses, the public key of a
// secret, the address the device shows for it, and the digest of a password as the device keeps it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace emu {

using SecretKey = std::array<uint8_t, 32>;
using Digest = std::array<uint8_t, 32>;

enum class Curve : uint8_t { secp256k1 = 0, ed25519 = 1 };

// The curve of a wallet-type id's keys.
Curve CurveOf(const std::string& typeId);
// 33 bytes compressed or 65 uncompressed for secp256k1, 32 bytes for Ed25519; empty for a secret
// the curve refuses.
std::vector<uint8_t> PublicKeyOf(Curve curve, const SecretKey& key, bool compressed = true);
// The address of a key for a wallet-type id, in the device's form (the Velas family's legacy form).
// Types whose addresses the emulator does not derive get a stable text made from the public key.
std::string AddressOf(const std::string& typeId, const SecretKey& key);
// SHA-256 of the Base58 text of the password bytes: what the device keeps and compares.
Digest PasswordDigest(const std::vector<uint8_t>& password);
// The secret of a Cardano wallet's stake key, derived from the wallet's own secret.
SecretKey CardanoStakeSecret(const SecretKey& key);
// A random secret that the key's curve accepts.
SecretKey RandomSecret(Curve curve);

} // namespace emu
