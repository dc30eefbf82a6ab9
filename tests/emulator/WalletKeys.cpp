#include "emulator/WalletKeys.h"

// The address rules of the library's currency layer write the addresses (EVM addresses in their
// form, without "0x"); keys, digests and randomness are the emulator's own (libsecp256k1, OpenSSL).
#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "currency/CurrencVelasNative.h"
#include "currency/CurrencyBitCoin.h"
#include "currency/CurrencyBitCoinCash.h"
#include "currency/CurrencyBnb.h"
#include "currency/CurrencyCryptoOrg.h"
#include "currency/CurrencyDash.h"
#include "currency/CurrencyDogeCoin.h"
#include "currency/CurrencyEthereum.h"
#include "currency/CurrencyGroestlCoin.h"
#include "currency/CurrencyKusama.h"
#include "currency/CurrencyLiteCoin.h"
#include "currency/CurrencyPolkadot.h"
#include "currency/CurrencyRipple.h"
#include "currency/CurrencyStellar.h"
#include "currency/CurrencyVelas.h"
#include "currency/TronAddresses.h"
#include "device/WalletTypeIds.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/WalletTypes.h>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <secp256k1.h>

#include <memory>
#include <stdexcept>

namespace emu {

namespace {

const secp256k1_context* Context()
{
    static secp256k1_context* context = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return context;
}

std::vector<uint8_t> Sha256(const uint8_t* data, size_t length)
{
    std::vector<uint8_t> digest(32);
    SHA256(data, length, digest.data());
    return digest;
}

std::vector<uint8_t> Hash160(const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> sha = Sha256(data.data(), data.size());
    std::vector<uint8_t> out(20);
    unsigned int length = 0;
    EVP_Digest(sha.data(), sha.size(), out.data(), &length, EVP_ripemd160(), nullptr);
    return out;
}

std::vector<uint8_t> Keccak256(const std::vector<uint8_t>& data)
{
    // The system's OpenSSL has no Keccak with the original padding; the library's digest it is.
    std::vector<uint8_t> out(32);
    tamber::HashByAlgorithm(tamber::HASH_KECCAK256, data.data(), data.size(), out.data(), out.size());
    return out;
}

std::unique_ptr<tamber::CurrencyBitCoin> BitcoinCoin(uint32_t code)
{
    switch (code) {
    case WT_bitCoinCash:
        return std::make_unique<tamber::CurrencyBitCoinCash>();
    case WT_liteCoin:
        return std::make_unique<tamber::CurrencyLiteCoin>();
    case WT_dash:
        return std::make_unique<tamber::CurrencyDash>();
    case WT_dogeCoin:
        return std::make_unique<tamber::CurrencyDogeCoin>();
    case WT_groestlCoin:
        return std::make_unique<tamber::CurrencyGroestlCoin>();
    default:
        return std::make_unique<tamber::CurrencyBitCoin>();
    }
}

// A text that stands for the key where the emulator writes no chain address: EOS gets a 12-letter
// account name, the others the hexadecimal digest of the public key.
std::string StandIn(uint32_t family, const std::vector<uint8_t>& publicKey)
{
    const std::vector<uint8_t> digest = Sha256(publicKey.data(), publicKey.size());
    if (family == BT_eos) {
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz12345";
        std::string name;
        for (size_t i = 0; i < 12; ++i)
            name += kLetters[digest[i] % 31];
        return name;
    }
    return tamber::HexEncode(std::vector<uint8_t>(digest.begin(), digest.begin() + 20), true);
}

} // namespace

Curve CurveOf(const std::string& typeId)
{
    const int32_t code = tamber::walletTypeFromName(typeId.c_str());
    if (code < 0)
        return Curve::secp256k1;
    const uint32_t family = uint32_t(code) & WTM_family;
    if (family == 0)
        return (uint32_t(code) & WTM_subType) == WT_stellar ? Curve::ed25519 : Curve::secp256k1;
    switch (family) {
    case BT_cardano:
    case BT_polkadot:
    case BT_solana:
    case WTF_ton:
        return Curve::ed25519;
    default:
        return Curve::secp256k1;
    }
}

std::vector<uint8_t> PublicKeyOf(Curve curve, const SecretKey& key, bool compressed)
{
    if (curve == Curve::ed25519) {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
            EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), EVP_PKEY_free);
        std::vector<uint8_t> out(32);
        size_t length = out.size();
        if (!pkey || !EVP_PKEY_get_raw_public_key(pkey.get(), out.data(), &length) || length != 32)
            return {};
        return out;
    }
    secp256k1_pubkey point;
    if (!secp256k1_ec_pubkey_create(Context(), &point, key.data()))
        return {};
    std::vector<uint8_t> out(compressed ? 33 : 65);
    size_t length = out.size();
    secp256k1_ec_pubkey_serialize(Context(), out.data(), &length, &point,
        compressed ? SECP256K1_EC_COMPRESSED : SECP256K1_EC_UNCOMPRESSED);
    return out;
}

std::string AddressOf(const std::string& typeId, const SecretKey& key)
{
    const int32_t signedCode = tamber::walletTypeFromName(typeId.c_str());
    const Curve curve = CurveOf(typeId);
    const std::vector<uint8_t> publicKey = PublicKeyOf(curve, key, true);
    if (publicKey.empty())
        return {};
    if (signedCode < 0)
        return StandIn(0, publicKey);
    const auto code = uint32_t(signedCode);
    const uint32_t family = code & WTM_family;
    const auto uncompressedTail = [&] {
        std::vector<uint8_t> full = PublicKeyOf(curve, key, false);
        return std::vector<uint8_t>(full.begin() + 1, full.end());
    };
    switch (family) {
    case 0:
        if ((code & WTM_subType) == WT_ripple) {
            tamber::xrpAddressS address;
            address.type = AT_PKH;
            address.accountId = Hash160(publicKey);
            return tamber::CurrencyRipple().EncodeXrpAddress(address);
        }
        if ((code & WTM_subType) == WT_stellar)
            return tamber::CurrencyStellar().EncodeStellarAddress(publicKey);
        return BitcoinCoin(code & WTM_subType)
            ->EncodeAddress(publicKey.data(), publicKey.size(), AT_PKH, false);
    case BT_ethereum:
    case BT_ethereumCustom:
        return tamber::CurrencyEthereum().AddressFromPublicKey(uncompressedTail(), true);
    case WTF_velas:
        return tamber::CurrencyVelas().AddressFromPublicKey(uncompressedTail(), false);
    case BT_tron: {
        const std::vector<uint8_t> digest = Keccak256(uncompressedTail());
        std::vector<uint8_t> bytes;
        // Reserved before the first byte goes in: GCC 12 takes the growth of a one-byte vector for
        // a copy past its end (-Warray-bounds).
        bytes.reserve(21);
        bytes.push_back(0x41);
        bytes.insert(bytes.end(), digest.begin() + 12, digest.end());
        return tamber::TronBytesToAddress(bytes);
    }
    case BT_bnb:
        return tamber::CurrencyBnb().AddressFromHash(Hash160(publicKey));
    case BT_cryptoOrg:
        return tamber::CurrencyCryptoOrg().AddressFromKey(publicKey);
    case BT_solana:
        return tamber::Base58Encode(publicKey.data(), publicKey.size(), 0);
    case BT_cardano: {
        // The key text the library's Cardano rules read: Base64 of the payment key, its chain code
        // and the stake key (96 bytes), the stake key derived from the wallet's own secret.
        std::vector<uint8_t> text = publicKey;
        const std::vector<uint8_t> chainCode = Sha256(publicKey.data(), publicKey.size());
        text.insert(text.end(), chainCode.begin(), chainCode.end());
        const std::vector<uint8_t> stakeKey = PublicKeyOf(Curve::ed25519, CardanoStakeSecret(key), true);
        text.insert(text.end(), stakeKey.begin(), stakeKey.end());
        std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
        const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), text.data(), int(text.size()));
        encoded.resize(size_t(length));
        return encoded;
    }
    case BT_polkadot:
        if ((code & WTM_chainIndex) == (WT_kusama & WTM_chainIndex))
            return tamber::CurrencyKusama().PublicKeyToAddress(publicKey);
        return tamber::CurrencyPolkadot().PublicKeyToAddress(publicKey);
    default:
        return StandIn(family, publicKey);
    }
}

Digest PasswordDigest(const std::vector<uint8_t>& password)
{
    const std::string text = tamber::Base58Encode(password.data(), password.size(), 0);
    Digest digest{};
    SHA256(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest.data());
    return digest;
}

SecretKey CardanoStakeSecret(const SecretKey& key)
{
    SecretKey stakeSecret{};
    const std::vector<uint8_t> seed = Sha256(key.data(), key.size());
    std::copy(seed.begin(), seed.end(), stakeSecret.begin());
    return stakeSecret;
}

SecretKey RandomSecret(Curve curve)
{
    SecretKey key{};
    for (;;) {
        if (RAND_bytes(key.data(), int(key.size())) != 1)
            throw std::runtime_error("no random bytes");
        if (curve == Curve::ed25519 || secp256k1_ec_seckey_verify(Context(), key.data()))
            return key;
    }
}

} // namespace emu
