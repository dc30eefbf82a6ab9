// The core's wallet import helpers: address forms, private key texts and extra fields.

#include "core/Wallet.h"

#include "codec/JsonRead.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "codec/Wipe.h"
#include "currency/Currency.h"

#include <tamberlib/StatusWords.h>

#include <rapidjson/document.h>

#include <cstring>
#include <string>
#include <unordered_map>

namespace tamber {

namespace {

// Turns addresses, key texts and extra fields into the forms the currency rules and the device
// expect. An import first checks the extra fields, then decodes the key text into bytes, and then
// hands those bytes to the device, wiping its own copies of the text and the bytes on the way out.
// Currency rules are looked up by wallet type, and a type without rules yields an error or an
// empty result.
constexpr size_t kShortestKeyText = 16;

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

uint16_t Wallet::AddressToType(uint8_t device, walletTypeE type, const char* address, uint8_t addressType,
    char* out, uint16_t* length, uintptr_t extra)
{
    if (!address || !*address || !length || !Device(device) || !out)
        return EC_WRONG_PARAMETER_VALUE;
    Currency* coin = FindCurrency(type);
    if (!coin)
        return EC_RECORD_NOT_FOUND;
    // The integer extra carries a text pointer; 0 arrives at the currency as a null pointer on the
    // usual platforms.
    const std::string converted
        = coin->AddressForType(address, addressType, reinterpret_cast<const char*>(extra));
    if (converted.empty())
        return EC_RECORD_NOT_FOUND;
    const size_t needed = converted.size() + 1;
    // The length travels in 16 bits, terminator included, so the longest text is 65534 characters;
    // without this check a need of 65536 would be reported as 0.
    if (needed > 0xFFFF)
        return EC_WRONG_DATA;
    // The capacity must be read before the needed size overwrites it. A 34-character result needs
    // 35: with a capacity of 34 the caller gets EC_WRONG_LENGTH and 35 in length, and can retry.
    const uint16_t capacity = *length;
    *length = uint16_t(needed);
    if (capacity < needed)
        return EC_WRONG_LENGTH;
    std::memcpy(out, converted.c_str(), needed);
    return EC_NO_ERROR;
}

std::vector<uint8_t> Wallet::PrivateKeyBytes(walletTypeE type, const std::string& key)
{
    Currency* coin = FindCurrency(type);
    if (!coin || key.size() < kShortestKeyText)
        return {};
    // The currency's own key format has priority; plain hexadecimal is tried only when that
    // decoder returns nothing.
    std::vector<uint8_t> bytes = coin->DecodePrivateKey(key);
    if (!bytes.empty())
        return bytes;
    if (key.size() % 2 != 0)
        return {};
    // The scan begins at index 2, so the first two characters, such as a 0x prefix, are not judged
    // here.
    for (size_t i = 2; i < key.size(); ++i)
        if (!IsHexDigit(key[i]))
            return {};
    return HexDecode(key);
}

bool Wallet::ExtraFieldsValid(walletTypeE type, const char* extraFields)
{
    // Absent fields are valid for any type, even one without currency rules; an empty JSON object
    // is refused below.
    if (!extraFields || !*extraFields)
        return true;
    rapidjson::Document document;
    if (!ReadJson(extraFields, document) || !document.IsObject() || document.MemberCount() == 0)
        return false;
    std::unordered_map<std::string, std::string> fields;
    for (const auto& member : document.GetObject()) {
        if (!member.value.IsString())
            return false;
        // A repeated name keeps its last value, since the later assignment replaces the earlier
        // one.
        fields[std::string(member.name.GetString(), member.name.GetStringLength())]
            = std::string(member.value.GetString(), member.value.GetStringLength());
    }
    Currency* coin = FindCurrency(type);
    return coin && coin->ExtraFieldsValid(fields);
}

uint16_t Wallet::ImportWallet(uint8_t device, walletTypeE type, const uint8_t* password,
    uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength, const char* privateKey,
    uint16_t privateKeyLength, char* address, uint16_t* addressLength, const char* extraFields)
{
    DeviceTable::DevicePtr target = Device(device);
    if (!target || !privateKey || !ExtraFieldsValid(type, extraFields))
        return EC_WRONG_PARAMETER_VALUE;
    // The key is decoded and imported under the parent type, while the extra fields were checked
    // against the type as given.
    const walletTypeE parent = parentType(type);
    std::vector<uint8_t> bytes;
    {
        // The inner scope ends the key text's life before the device call. The length is explicit,
        // so the caller's text needs no terminator.
        std::string text(privateKey, privateKeyLength);
        WipeOnExit wipeText(text);
        bytes = PrivateKeyBytes(parent, text);
    }
    // Declared after bytes, this guard is destroyed before the vector, so it covers the refusal
    // below as well as the device call.
    WipeOnExit wipeBytes(bytes);
    if (bytes.empty())
        return EC_WRONG_PARAMETER_VALUE;
    return target->ImportWallet(parent, password, passwordLength, userData, userDataLength, bytes.data(),
        uint16_t(bytes.size()), address, addressLength, extraFields);
}

uint16_t Wallet::WalletUserData(uint8_t device, walletTypeE type, const char* address, uint8_t* buffer,
    uint16_t* totalLength, uint16_t* userDataLength, uint8_t* passId)
{
    DeviceTable::DevicePtr target = Device(device);
    if (!target)
        return EC_WRONG_PARAMETER_VALUE;
    return target->WalletUserData(type, address, buffer, totalLength, userDataLength, passId);
}

} // namespace tamber
