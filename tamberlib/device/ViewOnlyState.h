#pragma once
// What a view-only device keeps in its file, and the file's form: one compact JSON object
//   {"general":{"userData":B32},"passId":N,"kettaras":B32,"uniqueID":HEX,"deviceData":[...]}
// whose "kettaras" is the wallet list, encrypted under a key derived from the device password:
// AES-256-CBC with a zero IV over the list's JSON text padded with spaces to a multiple of 16,
// followed by the first 4 bytes of SHA-256(SHA-256(padded text)).

#include "codec/Wipe.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamber {

// One wallet of a view-only device.
struct ViewOnlyWallet {
    int32_t type = 0; // always a row type of the wallet-type table
    uint16_t status = 0; // not saved
    uint8_t passId = 0; // not saved, always 0
    std::vector<uint8_t> userData; // at most 32 bytes
    std::string pubKey; // the address as imported
    std::map<std::string, std::string> extraFields; // kept sorted so that saves repeat byte for byte

    bool operator==(const ViewOnlyWallet&) const = default;
};

// One device data item; the only type is 0 ("CERT0000").
struct ViewOnlyDataItem {
    uint8_t type = 0;
    uint32_t id = 0;
    std::vector<uint8_t> data;

    bool operator==(const ViewOnlyDataItem&) const = default;
};

inline constexpr const char* kDeviceDataTypeName = "CERT0000";
inline constexpr size_t kRandomSeedSize = 1024;

// The key and check value that a password gives; the key is wiped when the keys go.
struct PasswordKeys {
    std::vector<uint8_t> walletKey; // SHA-256(SHA-256(password))
    uint32_t passwordCheck = 0; // the first 4 bytes of SHA-256 applied four times

    PasswordKeys() = default;
    PasswordKeys(const PasswordKeys&) = default;
    PasswordKeys(PasswordKeys&&) noexcept = default;
    PasswordKeys& operator=(const PasswordKeys& other)
    {
        if (this != &other) {
            Wipe(walletKey);
            walletKey = other.walletKey;
            passwordCheck = other.passwordCheck;
        }
        return *this;
    }
    PasswordKeys& operator=(PasswordKeys&& other) noexcept
    {
        if (this != &other) {
            Wipe(walletKey);
            walletKey = std::move(other.walletKey);
            passwordCheck = other.passwordCheck;
        }
        return *this;
    }
    ~PasswordKeys() { WipeBytes(walletKey.data(), walletKey.size()); }
};
PasswordKeys KeysOfPassword(const uint8_t* password, size_t length);

class ViewOnlyState {
public:
    // Applies a file document (after an optional UTF-8 byte-order mark). False, with nothing
    // changed, when the text is not one JSON object with a member "general". Otherwise the lists are cleared
    // and refilled from the members that are well formed; the wallet list stays empty until DecryptWallets.
    bool ReadState(std::string_view text);

    // The file document. The wallet list is encrypted anew under walletKey when it is the list
    // that encryptedWallets holds (walletsLoaded); otherwise the stored encryption is written as
    // it was read, so that a list not yet decrypted is never replaced by an empty one.
    std::string WriteState(const std::vector<uint8_t>& walletKey);

    // Decrypts encryptedWallets with the password's key. Nothing when the password does not fit
    // (wrong length or check); otherwise the wallet list is read from the decrypted text (an
    // unreadable text gives an empty list) and the keys are returned.
    std::optional<PasswordKeys> DecryptWallets(const uint8_t* password, size_t length);
    // The same with a key already known.
    bool DecryptWalletsWithKey(const std::vector<uint8_t>& walletKey);

    // Replaces the wallet list from a JSON array text (anything else leaves it as it is).
    void ReadWalletList(std::string_view text);
    // The wallet list as compact JSON text.
    std::string WalletListText() const;

    // A new random seed and the identifier derived from it.
    void NewUniqueId();

    std::vector<uint8_t> userData;
    uint8_t passId = 0;
    std::vector<ViewOnlyWallet> wallets;
    bool walletsLoaded = true;
    std::vector<uint8_t> uniqueId;
    std::vector<ViewOnlyDataItem> deviceData;
    std::vector<uint8_t> encryptedWallets;
    std::array<uint8_t, kRandomSeedSize> randomSeed{};
};

// The wallet-list text padded, encrypted and followed by its check bytes.
std::vector<uint8_t> EncryptWalletList(std::string text, const std::vector<uint8_t>& walletKey);
// The padded plaintext of an encrypted list when the key fits; nothing otherwise.
std::optional<std::string> DecryptWalletList(
    const std::vector<uint8_t>& encrypted, const std::vector<uint8_t>& walletKey);

} // namespace tamber
