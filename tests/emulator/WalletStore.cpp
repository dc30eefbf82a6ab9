#include "emulator/WalletStore.h"

#include <algorithm>
#include <cstring>

namespace emu {

namespace {

constexpr char kImageMagic[4] = { 'K', 'T', 'W', 'S' };
constexpr uint8_t kImageVersion = 1;

class ImageWriter {
public:
    void U8(uint8_t v) { bytes.push_back(v); }
    void U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(v >> (8 * i)));
    }
    void Raw(const uint8_t* p, size_t n) { bytes.insert(bytes.end(), p, p + n); }
    void Blob(const std::vector<uint8_t>& v)
    {
        U32(uint32_t(v.size()));
        Raw(v.data(), v.size());
    }
    void Text(const std::string& s)
    {
        U32(uint32_t(s.size()));
        Raw(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    }
    std::vector<uint8_t> bytes;
};

class ImageReader {
public:
    explicit ImageReader(const std::vector<uint8_t>& image)
        : bytes(image)
    {
    }
    bool U8(uint8_t& v)
    {
        if (!Need(1))
            return false;
        v = bytes[at++];
        return true;
    }
    bool U16(uint16_t& v)
    {
        uint8_t lo = 0, hi = 0;
        if (!U8(lo) || !U8(hi))
            return false;
        v = uint16_t(lo | hi << 8);
        return true;
    }
    bool U32(uint32_t& v)
    {
        if (!Need(4))
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(bytes[at++]) << (8 * i);
        return true;
    }
    bool Raw(uint8_t* p, size_t n)
    {
        if (!Need(n))
            return false;
        std::memcpy(p, bytes.data() + at, n);
        at += n;
        return true;
    }
    bool Blob(std::vector<uint8_t>& v)
    {
        uint32_t n = 0;
        if (!U32(n) || !Need(n))
            return false;
        v.assign(bytes.begin() + long(at), bytes.begin() + long(at + n));
        at += n;
        return true;
    }
    bool Text(std::string& s)
    {
        std::vector<uint8_t> v;
        if (!Blob(v))
            return false;
        s.assign(v.begin(), v.end());
        return true;
    }
    bool AtEnd() const { return at == bytes.size(); }

private:
    bool Need(size_t n) const { return bytes.size() - at >= n; }
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
};

} // namespace

WalletStore::WalletStore()
{
    // A device identifier of 16 random bytes, as a new device has.
    const SecretKey random = RandomSecret(Curve::ed25519);
    deviceId_.assign(random.begin(), random.begin() + 16);
}

StoredWallet* WalletStore::Locate(const std::string& typeId, const std::string& address)
{
    auto found = std::find_if(wallets_.begin(), wallets_.end(),
        [&](const StoredWallet& w) { return w.typeId == typeId && w.address == address; });
    return found == wallets_.end() ? nullptr : &*found;
}

const StoredWallet* WalletStore::Locate(const std::string& typeId, const std::string& address) const
{
    return const_cast<WalletStore*>(this)->Locate(typeId, address);
}

WalletStore::AddResult WalletStore::Add(const std::string& typeId, const std::optional<SecretKey>& key,
    const Digest& password, std::vector<uint8_t> userData, std::string extraFields, StoredWallet* added)
{
    const Curve curve = CurveOf(typeId);
    StoredWallet wallet;
    wallet.typeId = typeId;
    wallet.key = key ? *key : RandomSecret(curve);
    wallet.address = AddressOf(typeId, wallet.key);
    if (wallet.address.empty())
        return AddResult::badKey;
    wallet.passwordDigest = password;
    wallet.userData = std::move(userData);
    wallet.extraFields = std::move(extraFields);

    std::lock_guard lock(mutex_);
    if (wallets_.size() >= capacity_)
        return AddResult::full;
    if (Locate(typeId, wallet.address))
        return AddResult::exists;
    wallet.id = nextWalletId_++;
    wallets_.push_back(wallet);
    if (added)
        *added = wallet;
    return AddResult::added;
}

bool WalletStore::Remove(const std::string& typeId, const std::string& address)
{
    std::lock_guard lock(mutex_);
    auto found = std::find_if(wallets_.begin(), wallets_.end(),
        [&](const StoredWallet& w) { return w.typeId == typeId && w.address == address; });
    if (found == wallets_.end())
        return false;
    found->key.fill(0);
    wallets_.erase(found);
    return true;
}

std::optional<StoredWallet> WalletStore::Find(const std::string& typeId, const std::string& address) const
{
    std::lock_guard lock(mutex_);
    const StoredWallet* wallet = Locate(typeId, address);
    return wallet ? std::optional<StoredWallet>(*wallet) : std::nullopt;
}

std::vector<StoredWallet> WalletStore::Wallets(const std::string& typeId) const
{
    std::lock_guard lock(mutex_);
    std::vector<StoredWallet> list;
    for (const StoredWallet& w : wallets_)
        if (typeId.empty() || w.typeId == typeId)
            list.push_back(w);
    return list;
}

std::vector<std::string> WalletStore::SavedTypes() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> types;
    for (const StoredWallet& w : wallets_)
        if (std::find(types.begin(), types.end(), w.typeId) == types.end())
            types.push_back(w.typeId);
    return types;
}

size_t WalletStore::Count() const
{
    std::lock_guard lock(mutex_);
    return wallets_.size();
}

void WalletStore::SetCapacity(size_t wallets)
{
    std::lock_guard lock(mutex_);
    capacity_ = wallets;
}

size_t WalletStore::Capacity() const
{
    std::lock_guard lock(mutex_);
    return capacity_;
}

std::optional<WalletKey> WalletStore::KeyOf(const std::string& typeId, const std::string& address) const
{
    std::lock_guard lock(mutex_);
    const StoredWallet* wallet = Locate(typeId, address);
    if (!wallet)
        return std::nullopt;
    return WalletKey{ wallet->typeId, wallet->address, wallet->key, CurveOf(typeId) };
}

std::optional<WalletKey> WalletStore::KeyAt(const std::string& typeId, size_t index) const
{
    std::lock_guard lock(mutex_);
    for (const StoredWallet& w : wallets_)
        if (w.typeId == typeId && index-- == 0)
            return WalletKey{ w.typeId, w.address, w.key, CurveOf(typeId) };
    return std::nullopt;
}

void WalletStore::SetDeviceUserData(std::vector<uint8_t> userData, std::string extraFields)
{
    std::lock_guard lock(mutex_);
    deviceUserData_ = std::move(userData);
    deviceExtraFields_ = std::move(extraFields);
}

std::vector<uint8_t> WalletStore::DeviceUserData() const
{
    std::lock_guard lock(mutex_);
    return deviceUserData_;
}

std::string WalletStore::DeviceExtraFields() const
{
    std::lock_guard lock(mutex_);
    return deviceExtraFields_;
}

std::vector<uint8_t> WalletStore::DeviceId() const
{
    std::lock_guard lock(mutex_);
    return deviceId_;
}

void WalletStore::SetDeviceId(std::vector<uint8_t> id)
{
    std::lock_guard lock(mutex_);
    deviceId_ = std::move(id);
}

void WalletStore::SetGlobalPin(const std::optional<std::vector<uint8_t>>& pin)
{
    std::lock_guard lock(mutex_);
    const std::optional<Digest> fresh = pin ? std::optional<Digest>(PasswordDigest(*pin)) : std::nullopt;
    if (fresh != pin_)
        ++devicePassId_;
    pin_ = fresh;
    unlocked_ = false;
}

uint8_t WalletStore::DevicePassId() const
{
    std::lock_guard lock(mutex_);
    return devicePassId_;
}

bool WalletStore::HasGlobalPin() const
{
    std::lock_guard lock(mutex_);
    return pin_.has_value();
}

bool WalletStore::EnterPin(const Digest& digest)
{
    std::lock_guard lock(mutex_);
    if (!pin_ || *pin_ != digest)
        return false;
    unlocked_ = true;
    return true;
}

void WalletStore::ForgetPin()
{
    std::lock_guard lock(mutex_);
    unlocked_ = false;
}

bool WalletStore::Locked() const
{
    std::lock_guard lock(mutex_);
    return pin_ && !unlocked_;
}

bool WalletStore::GlobalPinIs(const Digest& digest) const
{
    std::lock_guard lock(mutex_);
    return pin_ ? *pin_ == digest : digest == PasswordDigest({});
}

void WalletStore::ChangeGlobalPin(const Digest& digest)
{
    std::lock_guard lock(mutex_);
    if (pin_ != digest)
        ++devicePassId_;
    if (!pin_)
        unlocked_ = false;
    pin_ = digest;
}

uint32_t WalletStore::AddItem(const std::string& kindId, std::string data)
{
    std::lock_guard lock(mutex_);
    items_.push_back({ nextItemId_, kindId, std::move(data) });
    return nextItemId_++;
}

bool WalletStore::RemoveItem(const std::string& kindId, uint32_t id)
{
    std::lock_guard lock(mutex_);
    auto found = std::find_if(
        items_.begin(), items_.end(), [&](const DataItem& i) { return i.id == id && i.kindId == kindId; });
    if (found == items_.end())
        return false;
    items_.erase(found);
    return true;
}

std::vector<DataItem> WalletStore::Items(const std::string& kindId) const
{
    std::lock_guard lock(mutex_);
    std::vector<DataItem> list;
    for (const DataItem& item : items_)
        if (item.kindId == kindId)
            list.push_back(item);
    return list;
}

std::vector<uint8_t> WalletStore::Serialize() const
{
    std::lock_guard lock(mutex_);
    ImageWriter w;
    w.Raw(reinterpret_cast<const uint8_t*>(kImageMagic), sizeof kImageMagic);
    w.U8(kImageVersion);
    w.U32(uint32_t(capacity_));
    w.U32(nextWalletId_);
    w.U32(uint32_t(wallets_.size()));
    for (const StoredWallet& wallet : wallets_) {
        w.U32(wallet.id);
        w.Text(wallet.typeId);
        w.Raw(wallet.key.data(), wallet.key.size());
        w.Text(wallet.address);
        w.Raw(wallet.passwordDigest.data(), wallet.passwordDigest.size());
        w.U8(uint8_t(wallet.status));
        w.U8(uint8_t(wallet.status >> 8));
        w.U8(wallet.passId);
        w.Blob(wallet.userData);
        w.Text(wallet.extraFields);
    }
    w.Blob(deviceUserData_);
    w.Text(deviceExtraFields_);
    w.Blob(deviceId_);
    w.U8(pin_ ? 1 : 0);
    if (pin_)
        w.Raw(pin_->data(), pin_->size());
    w.U32(nextItemId_);
    w.U32(uint32_t(items_.size()));
    for (const DataItem& item : items_) {
        w.U32(item.id);
        w.Text(item.kindId);
        w.Text(item.data);
    }
    return w.bytes;
}

bool WalletStore::Restore(const std::vector<uint8_t>& image)
{
    ImageReader r(image);
    char magic[4] = {};
    uint8_t version = 0, hasPin = 0;
    uint32_t capacity = 0, nextWallet = 0, count = 0, nextItem = 0, itemCount = 0;
    if (!r.Raw(reinterpret_cast<uint8_t*>(magic), sizeof magic) || std::memcmp(magic, kImageMagic, 4) != 0
        || !r.U8(version) || version != kImageVersion || !r.U32(capacity) || !r.U32(nextWallet)
        || !r.U32(count))
        return false;
    std::vector<StoredWallet> wallets;
    for (uint32_t i = 0; i < count; ++i) {
        StoredWallet wallet;
        if (!r.U32(wallet.id) || !r.Text(wallet.typeId) || !r.Raw(wallet.key.data(), wallet.key.size())
            || !r.Text(wallet.address) || !r.Raw(wallet.passwordDigest.data(), wallet.passwordDigest.size())
            || !r.U16(wallet.status) || !r.U8(wallet.passId) || !r.Blob(wallet.userData)
            || !r.Text(wallet.extraFields))
            return false;
        wallets.push_back(std::move(wallet));
    }
    std::vector<uint8_t> userData, deviceId;
    std::string extraFields;
    std::optional<Digest> pin;
    if (!r.Blob(userData) || !r.Text(extraFields) || !r.Blob(deviceId) || !r.U8(hasPin) || hasPin > 1)
        return false;
    if (hasPin) {
        pin.emplace();
        if (!r.Raw(pin->data(), pin->size()))
            return false;
    }
    if (!r.U32(nextItem) || !r.U32(itemCount))
        return false;
    std::vector<DataItem> items;
    for (uint32_t i = 0; i < itemCount; ++i) {
        DataItem item;
        if (!r.U32(item.id) || !r.Text(item.kindId) || !r.Text(item.data))
            return false;
        items.push_back(std::move(item));
    }
    if (!r.AtEnd())
        return false;

    std::lock_guard lock(mutex_);
    for (StoredWallet& w : wallets_)
        w.key.fill(0);
    wallets_ = std::move(wallets);
    capacity_ = capacity;
    nextWalletId_ = nextWallet;
    deviceUserData_ = std::move(userData);
    deviceExtraFields_ = std::move(extraFields);
    deviceId_ = std::move(deviceId);
    pin_ = pin;
    unlocked_ = false;
    nextItemId_ = nextItem;
    items_ = std::move(items);
    return true;
}

} // namespace emu
