#include "device/ViewOnlyState.h"

#include "codec/Aes256.h"
#include "codec/HashByAlgorithm.h"
#include "codec/JsonBody.h"
#include "codec/JsonRead.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "codec/Wipe.h"
#include "device/DeviceReply.h"
#include "device/SecureRandom.h"
#include "device/WalletTypeIds.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstring>

namespace tamber {

namespace {

using Digest = std::array<uint8_t, 32>;
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

Digest Sha256(const uint8_t* data, size_t length)
{
    Digest out{};
    HashByAlgorithm(HASH_SHA2_256, data, length, out.data(), out.size());
    return out;
}

Digest Sha256Twice(const uint8_t* data, size_t length)
{
    Digest once = Sha256(data, length);
    Digest twice = Sha256(once.data(), once.size());
    WipeBytes(once.data(), once.size());
    return twice;
}

// The first 4 bytes of SHA-256(SHA-256(data)).
std::array<uint8_t, 4> CheckBytes(const uint8_t* data, size_t length)
{
    const Digest digest = Sha256Twice(data, length);
    return { digest[0], digest[1], digest[2], digest[3] };
}

const rapidjson::Value* StringMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = JsonMember(object, name);
    return value && value->IsString() ? value : nullptr;
}

std::string_view Text(const rapidjson::Value& value)
{
    return { value.GetString(), value.GetStringLength() };
}

std::vector<uint8_t> Base32Member(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = StringMember(object, name);
    return value ? Base32Decode(Text(*value)) : std::vector<uint8_t>();
}

void WriteText(JsonWriter& writer, const std::string& text)
{
    writer.String(text.data(), rapidjson::SizeType(text.size()));
}

void WriteKey(JsonWriter& writer, const char* key)
{
    writer.Key(key, rapidjson::SizeType(std::strlen(key)));
}

// Key and IV of a zero-IV CBC pass over buffer, in place.
bool Cbc(const std::vector<uint8_t>& walletKey, uint8_t* buffer, size_t length, bool encrypt)
{
    if (walletKey.size() != 32 || length > UINT32_MAX)
        return false;
    Aes256Context context{};
    Aes256ExpandKey(context, walletKey.data());
    const bool done = encrypt ? Aes256CbcEncrypt(context, buffer, uint32_t(length))
                              : Aes256CbcDecrypt(context, buffer, uint32_t(length));
    WipeBytes(&context, sizeof context);
    return done;
}

} // namespace

PasswordKeys KeysOfPassword(const uint8_t* password, size_t length)
{
    PasswordKeys keys;
    Digest first = Sha256(length ? password : nullptr, length);
    Digest second = Sha256(first.data(), first.size());
    keys.walletKey.assign(second.begin(), second.end());
    Digest third = Sha256(second.data(), second.size());
    Digest fourth = Sha256(third.data(), third.size());
    std::memcpy(&keys.passwordCheck, fourth.data(), sizeof keys.passwordCheck);
    for (Digest* d : { &first, &second, &third, &fourth })
        WipeBytes(d->data(), d->size());
    return keys;
}

std::vector<uint8_t> EncryptWalletList(std::string text, const std::vector<uint8_t>& walletKey)
{
    text.append((16 - text.size() % 16) % 16, ' ');
    const auto check = CheckBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::vector<uint8_t> out(text.begin(), text.end());
    if (!Cbc(walletKey, out.data(), out.size(), true))
        return {};
    out.insert(out.end(), check.begin(), check.end());
    return out;
}

std::optional<std::string> DecryptWalletList(
    const std::vector<uint8_t>& encrypted, const std::vector<uint8_t>& walletKey)
{
    if (encrypted.size() % 16 != 4)
        return std::nullopt;
    const size_t length = encrypted.size() - 4;
    std::vector<uint8_t> plain(encrypted.begin(), encrypted.begin() + std::ptrdiff_t(length));
    if (!Cbc(walletKey, plain.data(), plain.size(), false))
        return std::nullopt;
    const auto check = CheckBytes(plain.data(), plain.size());
    if (!std::equal(check.begin(), check.end(), encrypted.begin() + std::ptrdiff_t(length)))
        return std::nullopt;
    return std::string(plain.begin(), plain.end());
}

bool ViewOnlyState::ReadState(std::string_view text)
{
    rapidjson::Document document;
    if (text.empty() || !ParseJsonBody(text.data(), text.size(), document)
        || !JsonMember(document, "general"))
        return false;
    const rapidjson::Value& general = *JsonMember(document, "general");

    wallets.clear();
    walletsLoaded = false;
    deviceData.clear();
    encryptedWallets.clear();

    userData = Base32Member(general, "userData");

    if (const rapidjson::Value* seed = StringMember(general, "randSeed")) {
        const std::vector<uint8_t> bytes = Base32Decode(Text(*seed));
        randomSeed.fill(0);
        const size_t whole = std::min(bytes.size(), kRandomSeedSize) / 4 * 4;
        std::copy_n(bytes.begin(), whole, randomSeed.begin());
        const Digest id = Sha256Twice(randomSeed.data(), randomSeed.size());
        uniqueId.assign(id.begin(), id.end());
    }

    // The counter is written at the root; files that carry it in "general" are read as well.
    if (const auto counter = IntegerMember(general, "passId"))
        passId = uint8_t(*counter);
    else if (const auto rootCounter = IntegerMember(document, "passId"))
        passId = uint8_t(*rootCounter);
    else
        passId = 0;

    if (const rapidjson::Value* list = StringMember(document, "kettaras"))
        encryptedWallets = Base32Decode(Text(*list));

    if (const rapidjson::Value* id = StringMember(document, "uniqueID"))
        uniqueId = HexDecode(Text(*id));

    const rapidjson::Value* items = JsonMember(document, "deviceData");
    if (items && items->IsArray()) {
        for (const rapidjson::Value& item : items->GetArray()) {
            const rapidjson::Value* type = StringMember(item, "type");
            const auto id = IntegerMember(item, "ID");
            const rapidjson::Value* data = StringMember(item, "data");
            if (!type || !id || !data || Text(*type) != kDeviceDataTypeName)
                continue;
            deviceData.push_back({ 0, uint32_t(*id), Base32Decode(Text(*data)) });
        }
    }
    return true;
}

void ViewOnlyState::ReadWalletList(std::string_view text)
{
    rapidjson::Document document;
    if (!ReadJson(WithoutByteOrderMark(text), document) || !document.IsArray())
        return;
    wallets.clear();
    for (const rapidjson::Value& element : document.GetArray()) {
        const rapidjson::Value* type = StringMember(element, "type");
        const rapidjson::Value* pubKey = StringMember(element, "pubKey");
        if (!type || !pubKey)
            continue;
        const int32_t code = walletTypeFromName(std::string(Text(*type)).c_str());
        if (code == -1)
            continue;
        ViewOnlyWallet wallet;
        // Records hold the network row (a custom-token id names its chain's row).
        wallet.type = int32_t(networkRowType(walletTypeE(code)));
        wallet.status = 2;
        wallet.userData = Base32Member(element, "userData");
        wallet.pubKey = std::string(Text(*pubKey));
        const rapidjson::Value* fields = JsonMember(element, "extraFields");
        if (fields && fields->IsObject())
            for (const auto& field : fields->GetObject())
                if (field.value.IsString())
                    wallet.extraFields[std::string(Text(field.name))] = std::string(Text(field.value));
        wallets.push_back(std::move(wallet));
    }
}

std::string ViewOnlyState::WalletListText() const
{
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartArray();
    for (const ViewOnlyWallet& wallet : wallets) {
        writer.StartObject();
        WriteKey(writer, "pubKey");
        WriteText(writer, wallet.pubKey);
        WriteKey(writer, "userData");
        WriteText(writer, Base32Encode(wallet.userData));
        WriteKey(writer, "type");
        WriteText(writer, walletTypeName(wallet.type));
        WriteKey(writer, "extraFields");
        writer.StartObject();
        for (const auto& [name, value] : wallet.extraFields) {
            writer.Key(name.data(), rapidjson::SizeType(name.size()));
            WriteText(writer, value);
        }
        writer.EndObject();
        writer.EndObject();
    }
    writer.EndArray();
    return { buffer.GetString(), buffer.GetSize() };
}

std::optional<PasswordKeys> ViewOnlyState::DecryptWallets(const uint8_t* password, size_t length)
{
    PasswordKeys keys = KeysOfPassword(password, length);
    if (!DecryptWalletsWithKey(keys.walletKey)) {
        Wipe(keys.walletKey);
        return std::nullopt;
    }
    return keys;
}

bool ViewOnlyState::DecryptWalletsWithKey(const std::vector<uint8_t>& walletKey)
{
    const std::optional<std::string> plain = DecryptWalletList(encryptedWallets, walletKey);
    if (!plain)
        return false;
    wallets.clear();
    ReadWalletList(*plain);
    walletsLoaded = true;
    return true;
}

std::string ViewOnlyState::WriteState(const std::vector<uint8_t>& walletKey)
{
    if (walletsLoaded && walletKey.size() == 32)
        encryptedWallets = EncryptWalletList(WalletListText(), walletKey);

    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    WriteKey(writer, "general");
    writer.StartObject();
    WriteKey(writer, "userData");
    WriteText(writer, Base32Encode(userData));
    writer.EndObject();
    WriteKey(writer, "passId");
    writer.Uint(passId);
    WriteKey(writer, "kettaras");
    WriteText(writer, Base32Encode(encryptedWallets));
    WriteKey(writer, "uniqueID");
    WriteText(writer, HexEncode(uniqueId, false));
    WriteKey(writer, "deviceData");
    writer.StartArray();
    for (const ViewOnlyDataItem& item : deviceData) {
        if (item.type != 0)
            continue;
        writer.StartObject();
        WriteKey(writer, "type");
        writer.String(kDeviceDataTypeName);
        WriteKey(writer, "ID");
        writer.Uint(item.id);
        WriteKey(writer, "data");
        WriteText(writer, Base32Encode(item.data));
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return { buffer.GetString(), buffer.GetSize() };
}

void ViewOnlyState::NewUniqueId()
{
    if (!SecureRandomBytes(randomSeed.data(), randomSeed.size()))
        randomSeed.fill(0);
    const Digest id = Sha256Twice(randomSeed.data(), randomSeed.size());
    uniqueId.assign(id.begin(), id.end());
}

} // namespace tamber
