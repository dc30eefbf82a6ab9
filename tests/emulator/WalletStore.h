#pragma once
// What an emulated device stores: its wallets (per wallet type, each with its own 32-byte secret key,
// the address derived from it, the digest of its password, status bits, password id, user data and
// extra fields), the device's own user data, its identifier, the global PIN and lock state, and the
// device data items under the ids the device gave them. Every member function takes the store's own
// lock, so command handlers of any file may share one store.

#include "emulator/WalletKeys.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace emu {

struct StoredWallet {
    uint32_t id = 0; // unique on the device, never reused
    std::string typeId; // the 8-character wallet-type id
    SecretKey key{}; // secp256k1 scalar or Ed25519 seed
    std::string address; // in the device's form (Velas: the legacy form)
    Digest passwordDigest{}; // SHA-256 of the Base58 text of the password
    uint16_t status = 0; // 1 hidden, 2 secure, 4 backedUp
    uint8_t passId = 0;
    std::vector<uint8_t> userData;
    std::string extraFields; // compact JSON object text; empty when the wallet has none
};

struct DataItem {
    uint32_t id = 0;
    std::string kindId; // "CERT0000"
    std::string data; // the item's data as the device keeps it (JSON text of the stored value)
};

// How a store's wallet is found by the commands that name one.
struct WalletKey {
    std::string typeId;
    std::string address;
    SecretKey key{};
    Curve curve = Curve::secp256k1;
};

class WalletStore {
public:
    static constexpr size_t kDefaultCapacity = 64;

    WalletStore();

    // Adds a wallet; a random key when key is not given. Nothing when storage is full or the type
    // already holds a wallet of that address (an imported key twice).
    enum class AddResult : uint8_t { added, full, exists, badKey };
    AddResult Add(const std::string& typeId, const std::optional<SecretKey>& key, const Digest& password,
        std::vector<uint8_t> userData, std::string extraFields, StoredWallet* added = nullptr);
    bool Remove(const std::string& typeId, const std::string& address);
    std::optional<StoredWallet> Find(const std::string& typeId, const std::string& address) const;
    // Changes a stored wallet in place; false when there is none.
    template <typename Change>
    bool Update(const std::string& typeId, const std::string& address, Change change)
    {
        std::lock_guard lock(mutex_);
        StoredWallet* wallet = Locate(typeId, address);
        if (!wallet)
            return false;
        change(*wallet);
        return true;
    }
    // The wallets of one type (all types for an empty id), in the order they were added.
    std::vector<StoredWallet> Wallets(const std::string& typeId = {}) const;
    // The type ids that hold wallets, in the order their first wallet was added.
    std::vector<std::string> SavedTypes() const;
    size_t Count() const;
    void SetCapacity(size_t wallets);
    size_t Capacity() const;

    // The key of a wallet, by its address or by its position among the wallets of its type; this is
    // what the signing commands use.
    std::optional<WalletKey> KeyOf(const std::string& typeId, const std::string& address) const;
    std::optional<WalletKey> KeyAt(const std::string& typeId, size_t index) const;

    // The device's own user data and extra fields.
    void SetDeviceUserData(std::vector<uint8_t> userData, std::string extraFields);
    std::vector<uint8_t> DeviceUserData() const;
    std::string DeviceExtraFields() const;

    std::vector<uint8_t> DeviceId() const;
    void SetDeviceId(std::vector<uint8_t> id);

    // The global PIN: a device with a PIN set is locked until the PIN is entered, and locked again
    // when it is forgotten. Setting a PIN other than the current one (or removing it) counts the
    // device's password id up, as a password change does for a wallet's.
    void SetGlobalPin(const std::optional<std::vector<uint8_t>>& pin);
    uint8_t DevicePassId() const;
    bool HasGlobalPin() const;
    // True when the digest is the PIN's (the device unlocks); false leaves the device as it was.
    bool EnterPin(const Digest& digest);
    void ForgetPin();
    bool Locked() const;
    // True when the digest is the PIN's, or when no PIN is set and the digest is the empty
    // password's (the old password of a first setting).
    bool GlobalPinIs(const Digest& digest) const;
    // A global password change: the PIN becomes the digest's; an unlocked device stays unlocked,
    // a device that had no PIN is locked until the new one is entered.
    void ChangeGlobalPin(const Digest& digest);

    // Device data items; ids count up from 1 and are never reused.
    uint32_t AddItem(const std::string& kindId, std::string data);
    bool RemoveItem(const std::string& kindId, uint32_t id);
    std::vector<DataItem> Items(const std::string& kindId) const;

    // The whole store as bytes and back (restore replaces everything; false leaves the store as it
    // was when the bytes are not a store image).
    std::vector<uint8_t> Serialize() const;
    bool Restore(const std::vector<uint8_t>& image);

private:
    StoredWallet* Locate(const std::string& typeId, const std::string& address);
    const StoredWallet* Locate(const std::string& typeId, const std::string& address) const;

    mutable std::mutex mutex_;
    std::vector<StoredWallet> wallets_;
    size_t capacity_ = kDefaultCapacity;
    uint32_t nextWalletId_ = 1;
    std::vector<uint8_t> deviceUserData_;
    std::string deviceExtraFields_;
    std::vector<uint8_t> deviceId_;
    std::optional<Digest> pin_;
    uint8_t devicePassId_ = 0;
    bool unlocked_ = false;
    std::vector<DataItem> items_;
    uint32_t nextItemId_ = 1;
};

} // namespace emu
