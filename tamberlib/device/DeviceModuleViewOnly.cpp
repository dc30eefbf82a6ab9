/*
 * Answers device calls from a ViewOnlyState held in memory and mirrored in one file. Calls that
 * touch shared state take the lock first, and reading wallets also needs the current channel to be
 * unlocked. EnterGlobalPin gives that by decrypting the wallet list with the pin, after which
 * walletKey and passwordCheck hold the keys that later saves and password checks use. Edits go
 * through ChangeAndSave, which writes the file and puts the old state back if that fails. Helpers
 * such as Unlocked, FindWallet and RestoreState take no lock themselves, so their callers must
 * hold it.
 */
#include "device/DeviceModuleViewOnly.h"

#include "codec/AssetIds.h"
#include "codec/HashByAlgorithm.h"
#include "codec/JsonRead.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "codec/Wipe.h"
#include "device/CountedCopy.h"
#include "device/SecureRandom.h"
#include "device/ViewOnlyStore.h"
#include "device/WalletAddressForm.h"
#include "device/WalletListReply.h"
#include "device/WalletTypeIds.h"
#include "platform/XdgFolders.h"

#include <tamberlib/LibraryVersionSettings.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletListEntry.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace tamber {

namespace {

constexpr const char* kInitialUserData = "Kettara Software device";
constexpr uint64_t kUnlimitedSpace = 2147483647;
// User data beyond this length is cut, not refused: of 40 bytes given, the first 32 are kept.
// ImportWallet also counts this maximum when it limits the extra fields.
constexpr size_t kMaxUserData = 32;
constexpr auto kOrderLifetime = std::chrono::seconds(120);
constexpr size_t kOrderIdLength = 8;

// The address arguments use null and the empty text alike to mean the device itself rather than
// one wallet, so both must give the same answer here.
bool Named(const char* address)
{
    return address && address[0] != '\0';
}

// A null pointer gives an empty result whatever the length says, so callers can pass their
// arguments on unchecked.
std::vector<uint8_t> FirstBytes(const uint8_t* data, size_t length, size_t limit)
{
    if (!data)
        return {};
    return std::vector<uint8_t>(data, data + std::min(length, limit));
}

// The string members of a JSON object text; nothing when the text is no object.
std::optional<TextMap> StringMembers(const char* text)
{
    rapidjson::Document document;
    if (!ReadJson(text, document) || !document.IsObject())
        return std::nullopt;
    TextMap fields;
    // Members that are not strings are passed over without failing the parse: {"a":"x","b":5}
    // gives just a. If a name occurs twice, the later value replaces the earlier. Passing the
    // explicit lengths keeps zero bytes inside a name or value.
    for (const auto& member : document.GetObject())
        if (member.value.IsString())
            fields[std::string(member.name.GetString(), member.name.GetStringLength())]
                = std::string(member.value.GetString(), member.value.GetStringLength());
    return fields;
}

TextMap ToTextMap(const std::map<std::string, std::string>& fields)
{
    return TextMap(fields.begin(), fields.end());
}

// The four numbers of the build version A.B.C.D.
firmwareVersionS BuildVersionRecord()
{
    // Pieces that the version text lacks stay 0. The second and fourth numbers each pack two
    // fields in hundreds: 3.205.24.1107 gives major 3, minor 2, revision 5, year 24, month 11 and
    // day 7.
    unsigned parts[4] = {};
    const std::vector<std::string> pieces = SplitString(KETTARA_LIBRARY_VERSION, '.', false);
    for (size_t i = 0; i < 4 && i < pieces.size(); ++i)
        parts[i] = unsigned(std::strtoul(pieces[i].c_str(), nullptr, 10));
    firmwareVersionS version;
    version.major = uint8_t(parts[0]);
    version.minor = uint8_t(parts[1] / 100);
    version.revision = uint16_t(parts[1] % 100);
    version.year = uint16_t(parts[2]);
    version.month = uint8_t(parts[3] / 100);
    version.day = uint8_t(parts[3] % 100);
    version.protoMajor = 1;
    version.protoMinor = 2;
    version.viewOnly = true;
    version.reserved = 0;
    return version;
}

// An upper-case letter drawn uniformly; false when the generator failed.
bool RandomLetter(char& letter)
{
    for (;;) {
        uint8_t byte = 0;
        if (!SecureRandomBytes(&byte, 1))
            return false;
        // 234 is the largest multiple of 26 that fits in a byte, so bytes 0 to 233 cover each
        // letter exactly nine times (233 % 26 = 25 gives Z). Bytes 234 to 255 are drawn again;
        // folding them in would make the letters A to V more likely than W to Z.
        if (byte < 26 * 9) {
            letter = char('A' + byte % 26);
            return true;
        }
    }
}

} // namespace

// What ChangeAndSave needs to undo a change. The channel flags and keys belong here as well as the
// state, because RestoreState can lock the channels and clear the keys within the same change.
struct DeviceModuleViewOnly::Saved {
    ViewOnlyState state;
    std::map<int32_t, bool> channels;
    std::vector<uint8_t> walletKey;
    uint32_t passwordCheck = 0;
    // This second copy of the key must not outlive the attempt, whether the save worked or not.
    ~Saved() { Wipe(walletKey); }
};

DeviceModuleViewOnly::DeviceModuleViewOnly(
    DeviceCore* coreObject, LogFunction logFunction, const std::string& name, Clock clockFunction)
    : DeviceModule(std::move(logFunction), coreObject, name, true)
    , clock(std::move(clockFunction))
{
    // Channel 0 exists from the start and TerminateChannel refuses to remove it, so currentChannel
    // always has a valid channel to fall back to. It begins locked.
    channels[0] = false;
    if (core)
        supportedTypes = core->SupportedWalletTypes();
    // The fresh identifier and the initial user data are defaults and must be set before the file
    // is read, since reading it afterwards may replace them. The other order would overwrite what
    // was loaded.
    state.NewUniqueId();
    state.userData.assign(kInitialUserData, kInitialUserData + std::strlen(kInitialUserData));
    filePath = ViewOnlyDeviceFilePath(name);
    if (filePath.empty())
        Log(1, "View-only device: no file for this device name, or no data folder");
    else
        LoadStateFile(filePath);
    ready = true;
}

DeviceModuleViewOnly::~DeviceModuleViewOnly()
{
    ClearKeys();
}

bool DeviceModuleViewOnly::LoadStateFile(const std::string& file)
{
    std::string text;
    // The state is not touched unless the file could be read, because the second call runs only
    // after the first succeeds.
    return ReadWholeFile(file, text) && state.ReadState(text);
}

uint16_t DeviceModuleViewOnly::Save()
{
    // An empty path was already logged by the constructor. Failing here makes ChangeAndSave undo
    // each change, so memory never runs ahead of a file that cannot exist.
    if (filePath.empty())
        return EC_WRITE_ERROR;
    std::string error;
    if (!WritePrivateFile(filePath, state.WriteState(walletKey), &error)) {
        Log(1, "View-only device: the file was not written (" + error + ")");
        return EC_WRITE_ERROR;
    }
    return EC_NO_ERROR;
}

// The caller must hold the lock, as the copy, the change and a possible undo have to look like one
// step to other threads. The change runs exactly once, so it may move its captured values into the
// state. Whatever it alters outside the members kept in Saved would not be undone.
template <typename Change> uint16_t DeviceModuleViewOnly::ChangeAndSave(Change change)
{
    Saved before{ state, channels, walletKey, passwordCheck };
    change();
    const uint16_t status = Save();
    if (status != EC_NO_ERROR) {
        state = std::move(before.state);
        channels = before.channels;
        // The key set by the failed change is wiped before the assignment, which could otherwise
        // release its buffer with the bytes still in it. The old key is copied back rather than
        // moved, so the destructor of the saved copy still has its own bytes to wipe.
        Wipe(walletKey);
        walletKey = before.walletKey;
        passwordCheck = before.passwordCheck;
    }
    return status;
}

void DeviceModuleViewOnly::SetKeys(PasswordKeys keys)
{
    // Move assignment may free the old buffer, so the old key has to be wiped first.
    Wipe(walletKey);
    walletKey = std::move(keys.walletKey);
    passwordCheck = keys.passwordCheck;
}

void DeviceModuleViewOnly::ClearKeys()
{
    Wipe(walletKey);
    passwordCheck = 0;
}

// A current channel that is not in the map counts as locked. Code that already holds the lock must
// use this and not IsUnlocked, because std::mutex cannot be taken twice by one thread.
bool DeviceModuleViewOnly::Unlocked() const
{
    const auto found = channels.find(currentChannel);
    return found != channels.end() && found->second;
}

bool DeviceModuleViewOnly::IsUnlocked()
{
    std::lock_guard guard(lock);
    return Unlocked();
}

uint16_t DeviceModuleViewOnly::InitViewOnly(const std::vector<uint8_t>& uniqueId)
{
    std::lock_guard guard(lock);
    if (!viewOnly)
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    return ChangeAndSave([&] {
        state.uniqueId = uniqueId;
        state.wallets.clear();
        // Marks the now empty list as the real one, as opposed to a list still waiting to be
        // decrypted.
        state.walletsLoaded = true;
        state.userData.clear();
        // A null password of length 0 is the empty password. The keys are set inside the change,
        // so the save that follows already encrypts with them and a failed save brings the former
        // keys back.
        SetKeys(KeysOfPassword(nullptr, 0));
    });
}

firmwareVersionS DeviceModuleViewOnly::FirmwareVersion()
{
    // The version text is parsed on the first call only. C++ makes the initialisation of a local
    // static thread-safe, so the lock is not needed.
    static const firmwareVersionS version = BuildVersionRecord();
    return version;
}

availableSpaceS DeviceModuleViewOnly::AvailableSpace()
{
    std::lock_guard guard(lock);
    if (!Unlocked())
        return {};
    // Nothing here measures free space, so both fields report the same fixed large number.
    return { kUnlimitedSpace, kUnlimitedSpace };
}

uint16_t DeviceModuleViewOnly::PublicKeyProtocols(uint8_t* ids, uint16_t* count)
{
    if (!count)
        return EC_WRONG_DATA;
    return CopyCounted(std::vector<uint8_t>{ 0, 1 }, ids, count);
}

uint16_t DeviceModuleViewOnly::HashingAlgorithms(uint8_t* ids, uint16_t* count)
{
    if (!count)
        return EC_WRONG_DATA;
    std::vector<uint8_t> list;
    for (const HashingAlgorithmName& entry : HashingAlgorithmNames)
        list.push_back(entry.id);
    return CopyCounted(list, ids, count);
}

std::vector<int32_t> DeviceModuleViewOnly::ExchangeSignatureTypes()
{
    std::lock_guard guard(lock);
    if (exchangeSignatureTypes.empty())
        exchangeSignatureTypes = { 0, 1, 2, 3 };
    return exchangeSignatureTypes;
}

uint16_t DeviceModuleViewOnly::SymmetricAlgorithms(uint8_t* ids, uint16_t* count)
{
    if (!count)
        return EC_WRONG_DATA;
    return CopyCounted(std::vector<uint8_t>{ 0 }, ids, count);
}

uint16_t DeviceModuleViewOnly::WalletTypes(uint32_t* types, uint16_t* count)
{
    std::lock_guard guard(lock);
    return CopyCounted(supportedTypes, types, count);
}

uint16_t DeviceModuleViewOnly::WalletAddressTypes(uint32_t walletType, uint8_t* types, uint16_t* count)
{
    const std::optional<std::vector<uint8_t>> list
        = core ? core->WalletAddressTypes(walletType) : std::nullopt;
    if (!list || !count)
        return EC_WRONG_PARAMETER_VALUE;
    return CopyCounted(*list, types, count);
}

uint16_t DeviceModuleViewOnly::SavedWalletTypes(uint32_t* types, uint16_t* count)
{
    std::lock_guard guard(lock);
    if (!Unlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    std::set<uint32_t> saved;
    for (const ViewOnlyWallet& wallet : state.wallets) {
        const uint32_t type = uint32_t(wallet.type);
        // A stored type that the core does not list as supported adds nothing, not even its
        // related types.
        if (std::find(supportedTypes.begin(), supportedTypes.end(), type) == supportedTypes.end())
            continue;
        saved.insert(type);
        const uint32_t row = networkRowType(walletTypeE(type));
        for (const uint32_t other : supportedTypes) {
            const uint32_t otherRow = networkRowType(walletTypeE(other));
            // One stored wallet answers for all supported types that share its network row, so
            // those are reported too. The row type itself is skipped here: ImportWallet stores
            // wallets under the row type, so it has already been inserted above. The set removes
            // repeats and returns the types in ascending order.
            if (otherRow == row && other != otherRow)
                saved.insert(other);
        }
    }
    return CopyCounted(std::vector<uint32_t>(saved.begin(), saved.end()), types, count);
}

uint16_t DeviceModuleViewOnly::GenerateChannel(int32_t* channel)
{
    std::lock_guard guard(lock);
    if (!channel)
        return EC_WRONG_PARAMETER_VALUE;
    // The new number is one above the largest in use, so gaps are not filled: with 0, 1 and 3 open
    // the answer is 4. If 3 is terminated first, the next answer is 2. The new channel starts
    // locked and is not selected.
    uint32_t largest = 0;
    for (const auto& [id, unlocked] : channels)
        largest = std::max(largest, uint32_t(id));
    const auto id = int32_t(largest + 1);
    channels[id] = false;
    *channel = id;
    return EC_NO_ERROR;
}

int32_t DeviceModuleViewOnly::CurrentChannel()
{
    std::lock_guard guard(lock);
    return currentChannel;
}

uint16_t DeviceModuleViewOnly::SelectChannel(int32_t channel)
{
    std::lock_guard guard(lock);
    if (!channels.count(channel))
        return EC_UNKNOWN_CHANNEL;
    // Each channel keeps its own unlocked flag, so switching can turn an unlocked device into a
    // locked one and back without a password.
    currentChannel = channel;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::TerminateChannel(int32_t channel)
{
    std::lock_guard guard(lock);
    if (channel == 0 || !channels.count(channel))
        return EC_UNKNOWN_CHANNEL;
    channels.erase(channel);
    // Without this the device would stay on a channel that no longer exists. Channel 0 keeps
    // whatever lock state it had.
    if (currentChannel == channel)
        currentChannel = 0;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::WalletsOfTypes(
    const uint32_t* types, uint16_t typeCount, uint32_t details, uint8_t* buffer, uint32_t* length)
{
    std::lock_guard guard(lock);
    if (!Unlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (!types || !length)
        return EC_WRONG_PARAMETER_VALUE;
    bool everyType = false;
    std::set<uint32_t> keys;
    for (uint16_t i = 0; i < typeCount; ++i) {
        // The code for all types wins over anything else in the list, wherever it stands, so the
        // types after it need not be read. An empty list selects no wallet.
        if (types[i] == uint32_t(kAllTypesCode)) {
            everyType = true;
            break;
        }
        // Requested types are reduced to their network row, as the stored ones are, so asking for
        // any type of a row finds the wallets kept under it.
        keys.insert(networkRowType(walletTypeE(types[i])));
    }

    std::vector<uint8_t> records;
    std::set<std::pair<int32_t, std::string>> taken;
    for (const ViewOnlyWallet& wallet : state.wallets) {
        if (!everyType && !keys.count(networkRowType(walletTypeE(wallet.type))))
            continue;
        // A type and address pair is listed once even if the state holds it twice; the first
        // record wins.
        if (!taken.insert({ wallet.type, wallet.pubKey }).second)
            continue;
        std::string address = wallet.pubKey;
        if (IsVelasFamily(uint32_t(wallet.type))) {
            const std::string shown = AddressFromDevice(core, uint32_t(wallet.type), wallet.pubKey);
            // When the conversion gives nothing, the address is listed as stored rather than left
            // empty.
            if (!shown.empty())
                address = shown;
        }
        const std::string extra = (details & WLD_extraFields)
            ? StringMapToJsonText(ToTextMap(wallet.extraFields))
            : std::string();
        // Import keeps every record within its 16-bit lengths.
        AppendWalletListEntry(records, uint32_t(wallet.type), wallet.status, wallet.passId, address,
            wallet.userData, extra, details);
    }

    // The needed size is reported before the capacity is judged, so a caller whose buffer is too
    // short learns what to allocate and can call again. Nothing is written to the buffer in that
    // case.
    const uint32_t capacity = *length;
    *length = uint32_t(records.size());
    if (capacity < records.size())
        return EC_WRONG_LENGTH;
    if (!buffer)
        return EC_WRONG_PARAMETER_VALUE;
    std::copy(records.begin(), records.end(), buffer);
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::GenerateWallet(
    uint32_t, const uint8_t*, uint16_t, const uint8_t*, uint16_t, char*, uint16_t*, const char*)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

// Records a public address. The address is an input here, and no password or private key is used.
// All checks run on a local wallet, so a refusal leaves the state and the file as they were.
uint16_t DeviceModuleViewOnly::ImportWallet(uint32_t walletType, const uint8_t* /*password*/,
    uint16_t /*passwordLength*/, const uint8_t* userData, uint16_t userDataLength,
    const uint8_t* /*privateKey*/, uint16_t /*privateKeyLength*/, char* address, uint16_t* addressLength,
    const char* extraFields)
{
    std::lock_guard guard(lock);
    if (!Unlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (!core || !core->HasCurrencyRules(walletType) || !address || !addressLength)
        return EC_WRONG_PARAMETER_VALUE;

    ViewOnlyWallet wallet;
    if (Named(extraFields)) {
        const std::optional<TextMap> fields = StringMembers(extraFields);
        // Text that is not a JSON object is treated as an empty set of fields, and the core's
        // check for this wallet type then decides whether that is acceptable.
        const TextMap map = fields.value_or(TextMap());
        if (!core->ExtraFieldsValid(walletType, map))
            return EC_WRONG_PARAMETER_VALUE;
        wallet.extraFields.insert(map.begin(), map.end());
        // A list record counts its data in 16 bits.
        if (StringMapToJsonText(map).size() + kMaxUserData > UINT16_MAX)
            return EC_WRONG_PARAMETER_VALUE;
    }
    // Reading stops at a zero byte or after the given length, whichever comes first, so the
    // address needs no terminator.
    wallet.pubKey.assign(address, strnlen(address, *addressLength));
    wallet.userData = FirstBytes(userData, userDataLength, kMaxUserData);
    // Storing the row type instead of the requested one is what lets FindWallet and the list calls
    // match by row. It also means that the same address imported under two types of one row is a
    // duplicate.
    wallet.type = int32_t(networkRowType(walletTypeE(walletType)));

    for (const ViewOnlyWallet& other : state.wallets)
        if (other.type == wallet.type && other.pubKey == wallet.pubKey)
            return EC_DF_NAME_ALREADY_EXISTS;
    return ChangeAndSave([&] { state.wallets.push_back(std::move(wallet)); });
}

uint16_t DeviceModuleViewOnly::RemoveWallet(uint32_t, const char*, const uint8_t*, uint16_t)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

// Changes the password of the whole device; a named wallet is refused because wallets have no
// password of their own here. The old password is verified by its check number against the one
// kept since unlocking.
uint16_t DeviceModuleViewOnly::ChangeWalletPassword(uint32_t /*walletType*/, const char* address,
    const uint8_t* oldPassword, uint16_t oldLength, const uint8_t* newPassword, uint16_t newLength)
{
    std::lock_guard guard(lock);
    if (!Unlocked() || Named(address))
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (KeysOfPassword(oldPassword, oldLength).passwordCheck != passwordCheck)
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    return ChangeAndSave([&] {
        // The save that follows encrypts the wallet list with the new key. If it fails, the old
        // keys and the old passId return together, so the old password goes on working.
        SetKeys(KeysOfPassword(newPassword, newLength));
        ++state.passId;
    });
}

uint16_t DeviceModuleViewOnly::CheckWalletPassword(
    uint32_t /*walletType*/, const char* address, const uint8_t* password, uint16_t passwordLength)
{
    std::lock_guard guard(lock);
    if (!Unlocked() || Named(address))
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    PasswordKeys keys = KeysOfPassword(password, passwordLength);
    // Only the check number is needed for the comparison, so the derived key is wiped at once.
    Wipe(keys.walletKey);
    return keys.passwordCheck == passwordCheck ? EC_NO_ERROR : EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleViewOnly::CopyWalletToType(
    uint32_t, uint32_t, const char*, const uint8_t*, uint16_t, char*, uint16_t*)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

// Finds the first wallet in the same network row whose address matches without regard to letter
// case. The index stays valid only while the lock is held and the list is unchanged.
ptrdiff_t DeviceModuleViewOnly::FindWallet(uint32_t walletType, const std::string& address)
{
    const auto row = int32_t(networkRowType(walletTypeE(walletType)));
    // Velas-family wallets may be named in either address form: both sides are compared in the
    // device's (legacy) form.
    const bool velas = IsVelasFamily(walletType);
    const std::string given = velas ? AddressToDevice(core, walletType, address) : std::string();
    for (size_t i = 0; i < state.wallets.size(); ++i) {
        const ViewOnlyWallet& wallet = state.wallets[i];
        if (wallet.type != row)
            continue;
        if (EqualsNoCase(wallet.pubKey, address))
            return ptrdiff_t(i);
        // An address that could not be converted gives an empty text. Without the test for that,
        // it could match a stored address whose conversion also came out empty.
        if (velas && !given.empty() && EqualsNoCase(AddressToDevice(core, walletType, wallet.pubKey), given))
            return ptrdiff_t(i);
    }
    return -1;
}

uint16_t DeviceModuleViewOnly::WalletUserData(uint32_t walletType, const char* address, uint8_t* buffer,
    uint16_t* totalLength, uint16_t* userDataLength, uint8_t* passId)
{
    std::lock_guard guard(lock);
    if (!totalLength)
        return EC_WRONG_PARAMETER_VALUE;
    const uint16_t capacity = *totalLength;
    // Without an address the device's own user data is meant. This branch comes before the unlock
    // check, so the device's name can be read while it is locked. It leaves passId unwritten.
    if (!Named(address)) {
        const std::vector<uint8_t>& data = state.userData;
        *totalLength = uint16_t(data.size());
        if (capacity < data.size())
            return EC_WRONG_LENGTH;
        if (!buffer && !data.empty())
            return EC_WRONG_PARAMETER_VALUE;
        std::copy(data.begin(), data.end(), buffer);
        if (userDataLength)
            *userDataLength = uint16_t(data.size());
        return EC_NO_ERROR;
    }
    if (!Unlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (!core || !core->HasCurrencyRules(walletType))
        return EC_WRONG_PARAMETER_VALUE;
    const ptrdiff_t index = FindWallet(walletType, address);
    if (index < 0)
        return EC_RECORD_NOT_FOUND;
    const ViewOnlyWallet& wallet = state.wallets[size_t(index)];
    // The extra fields follow the user data in the same buffer, and userDataLength is the only
    // mark of where they begin, so they are left out when the caller does not ask for it. With 5
    // bytes of user data and 20 of JSON, totalLength is 25, userDataLength is 5 and the JSON
    // starts at offset 5.
    const std::string extra
        = userDataLength ? StringMapToJsonText(ToTextMap(wallet.extraFields)) : std::string();
    const size_t needed = wallet.userData.size() + extra.size();
    *totalLength = uint16_t(needed);
    if (capacity < needed)
        return EC_WRONG_LENGTH;
    if (!buffer && needed > 0)
        return EC_WRONG_PARAMETER_VALUE;
    uint8_t* end = std::copy(wallet.userData.begin(), wallet.userData.end(), buffer);
    std::copy(extra.begin(), extra.end(), end);
    if (userDataLength)
        *userDataLength = uint16_t(wallet.userData.size());
    if (passId)
        *passId = wallet.passId;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::SetWalletUserData(uint32_t /*walletType*/, const char* address,
    const uint8_t* userData, uint16_t userDataLength, const char* /*extraFields*/)
{
    std::lock_guard guard(lock);
    // Only the device's own user data can be changed; that of a wallet is fixed at import.
    if (!Unlocked() || Named(address))
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    return ChangeAndSave([&] { state.userData = FirstBytes(userData, userDataLength, kMaxUserData); });
}

uint16_t DeviceModuleViewOnly::WalletStatus(uint32_t walletType, const char* address, uint16_t* status)
{
    std::lock_guard guard(lock);
    if (!Unlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (!Named(address) || !status || !core || !core->HasCurrencyRules(walletType))
        return EC_WRONG_PARAMETER_VALUE;
    const ptrdiff_t index = FindWallet(walletType, address);
    if (index < 0)
        return EC_RECORD_NOT_FOUND;
    *status = state.wallets[size_t(index)].status;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::SetWalletStatus(
    uint32_t walletType, const char* address, uint16_t bits, uint16_t mask)
{
    std::lock_guard guard(lock);
    if (!Unlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (!Named(address) || !core || !core->HasCurrencyRules(walletType))
        return EC_WRONG_PARAMETER_VALUE;
    const ptrdiff_t index = FindWallet(walletType, address);
    if (index < 0)
        return EC_RECORD_NOT_FOUND;
    // Only the three lowest bits can be changed, and of those only the ones in the mask. With
    // status 5, bits 2 and mask 3, bit 2 is kept (4) and the two low bits become 2, which gives 6.
    const uint16_t selected = mask & 7;
    return ChangeAndSave([&] {
        uint16_t& status = state.wallets[size_t(index)].status;
        status = uint16_t((status & ~selected) | (bits & selected));
    });
}

uint16_t DeviceModuleViewOnly::MaxInputsForOutputs(
    uint32_t /*walletType*/, uint32_t /*outputs*/, uint32_t* maxInputs)
{
    if (!maxInputs)
        return EC_WRONG_PARAMETER_VALUE;
    *maxInputs = UINT32_MAX; // no limit
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::EnterGlobalPin(const uint8_t* pin, uint16_t pinLength)
{
    std::lock_guard guard(lock);
    // The channel is looked up before the pin is tried, so a missing channel changes nothing.
    const auto channel = channels.find(currentChannel);
    if (channel == channels.end())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    // A wrong pin leaves the keys and the channel's flag as they were; it does not lock a channel
    // that is already open.
    std::optional<PasswordKeys> keys = state.DecryptWallets(pin, pinLength);
    if (!keys)
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    // The keys are shared by the whole device while the flag below belongs to one channel, so each
    // other channel still has to enter the pin for itself.
    SetKeys(std::move(*keys));
    channel->second = true;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::DisplayPrivateKey(uint32_t, const char*, const uint8_t*, uint16_t)
{
    // There is no private key here to show.
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleViewOnly::DeviceID(std::vector<uint8_t>* id)
{
    std::lock_guard guard(lock);
    if (!Unlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (!id)
        return EC_WRONG_PARAMETER_VALUE;
    *id = state.uniqueId;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::ResetRNGSeed()
{
    std::lock_guard guard(lock);
    state.NewUniqueId();
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::ForgetGlobalPin()
{
    std::lock_guard guard(lock);
    const auto channel = channels.find(currentChannel);
    if (channel == channels.end())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    // Only the current channel is locked. The keys and the decrypted wallets stay in memory, since
    // other channels may still be unlocked and use them for their saves.
    channel->second = false;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::DisplayAddress(uint32_t, const char*, const char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t DeviceModuleViewOnly::CreateExchangeTransactionID(std::array<char, 8> exchangeId,
    const std::string& fromCurrency, const std::string& toCurrency, const uint256_t& fromAmount,
    const std::string& fromAddress, const std::string& toAddress, const std::string& refundAddress, char* out,
    uint32_t* outLength)
{
    std::lock_guard guard(lock);
    // One reading of the clock serves both the expiry test and the new order's creation time. An
    // order exactly 120 seconds old is still kept; it goes once it is older.
    const auto now = clock();
    std::erase_if(
        exchangeOrders, [&](const auto& order) { return now - order.second.created > kOrderLifetime; });

    std::string id;
    // Letters are drawn again until the id is not among the live orders, so a new order can never
    // replace one that is still valid. This comes after the expired orders are dropped, which
    // frees their ids.
    do {
        id.assign(kOrderIdLength, 'A');
        for (char& letter : id)
            if (!RandomLetter(letter))
                return EC_UNKNOWN;
    } while (exchangeOrders.count(id));

    if (!outLength)
        return EC_WRONG_PARAMETER_VALUE;
    // A call with too little room learns the length of 8 and stores no order. The id is written
    // without a terminating zero.
    const uint32_t capacity = *outLength;
    *outLength = uint32_t(kOrderIdLength);
    if (capacity < kOrderIdLength)
        return EC_WRONG_LENGTH;
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    walletTypeE fromType{};
    walletTypeE toType{};
    if (!ParseAssetId(fromCurrency, &fromType, nullptr, nullptr)
        || !ParseAssetId(toCurrency, &toType, nullptr, nullptr))
        return EC_WRONG_PARAMETER_VALUE;

    ExchangeOrder order;
    // A new text moved in: GCC 12 reads assign() into the order's short buffer as a copy past the
    // end of the eight letters (-Warray-bounds).
    order.exchangeId = std::string(exchangeId.data(), strnlen(exchangeId.data(), exchangeId.size()));
    order.fromType = uint32_t(fromType);
    order.toType = uint32_t(toType);
    order.fromAmount = fromAmount;
    order.fromAddress = fromAddress;
    order.toAddress = toAddress;
    order.refundAddress = refundAddress;
    order.created = now;
    // The order is stored only after every check has passed, so a refused call leaves no entry
    // behind. Orders live in memory alone and are not part of the saved state.
    exchangeOrders[id] = std::move(order);
    std::copy(id.begin(), id.end(), out);
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::DeviceDataAdd(uint8_t, const uint8_t*, uint32_t, uint32_t*)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleViewOnly::DeviceDataRemove(uint8_t, uint32_t)
{
    return EC_SECURITY_CONDITION_NOT_SATISFIED;
}

uint16_t DeviceModuleViewOnly::DeviceDataList(uint8_t kind, std::vector<deviceDataItemS>* items)
{
    std::lock_guard guard(lock);
    if (kind != 0 || !items)
        return EC_WRONG_PARAMETER_VALUE;
    items->clear();
    for (const ViewOnlyDataItem& item : state.deviceData)
        if (item.type == kind)
            items->push_back({ item.type, item.id, item.data });
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::Backup(uint8_t kind, uint8_t* buffer, uint32_t* length)
{
    std::lock_guard guard(lock);
    if (!Unlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    // A view-only device has no card to back up to.
    if (kind == 1)
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (!length)
        return EC_WRONG_PARAMETER_VALUE;
    // The text is produced from a copy, so making a backup leaves the live state unchanged
    // whatever WriteState does to the object it runs on.
    ViewOnlyState rendered = state;
    const std::string text = rendered.WriteState(walletKey);
    const uint32_t capacity = *length;
    *length = uint32_t(text.size());
    if (capacity < text.size())
        return EC_WRONG_LENGTH;
    if (!buffer)
        return EC_WRONG_PARAMETER_VALUE;
    std::copy(text.begin(), text.end(), buffer);
    return EC_NO_ERROR;
}

uint16_t DeviceModuleViewOnly::Restore(uint8_t kind, const uint8_t* data, uint32_t length)
{
    std::lock_guard guard(lock);
    if (!Unlocked())
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    if (kind == 1) {
        if (!data || length == 0 || data[0] == 0)
            return EC_WRONG_DATA;
        // For kind 1 the data is the name of a backup, not its content; the document is then read
        // from the file of that name. An empty path means that the name gave no usable file.
        const std::string path
            = ViewOnlyBackupFilePath(std::string_view(reinterpret_cast<const char*>(data), length));
        std::string document;
        if (path.empty() || !ReadWholeFile(path, document))
            return EC_WRONG_DATA;
        return RestoreState(document);
    }
    return RestoreState(std::string_view(data ? reinterpret_cast<const char*>(data) : "", data ? length : 0));
}

uint16_t DeviceModuleViewOnly::RestoreState(std::string_view document)
{
    // Working on a copy lets a refused document return early with the live state untouched.
    ViewOnlyState restored = state;
    // A backup always carries a wallet list that a password can open; anything else would leave
    // a device that can never be unlocked again.
    if (!restored.ReadState(document) || restored.encryptedWallets.size() % 16 != 4)
        return EC_WRONG_DATA;
    // Under the same password the restored wallets are there at once; otherwise the device locks
    // until the backup's password is entered, and no save before that can replace the restored list.
    const bool opened = restored.DecryptWalletsWithKey(walletKey);
    return ChangeAndSave([&] {
        state = std::move(restored);
        if (!opened) {
            // All channels are locked, not just the current one, because the keys they shared do
            // not open the restored list. If the save fails, ChangeAndSave brings back the flags,
            // the keys and the former wallets together.
            for (auto& channel : channels)
                channel.second = false;
            ClearKeys();
        }
    });
}

} // namespace tamber
