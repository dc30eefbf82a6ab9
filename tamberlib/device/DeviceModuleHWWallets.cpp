// The wallet commands of a hardware device: list, creation, import, removal, passwords, copy, user
// data and status.
#include "device/DeviceModuleHW.h"

#include "codec/TextCodecs.h"
#include "codec/Wipe.h"
#include "device/RequestText.h"
#include "device/WalletAddressForm.h"
#include "device/WalletCommandParts.h"
#include "device/WalletListReply.h"
#include "device/WalletReplies.h"
#include "device/WalletStatusBits.h"
#include "device/WalletTypeIds.h"

#include <tamberlib/StatusWords.h>
#include <tamberlib/WalletListEntry.h>

#include <cstring>
#include <limits>

namespace tamber {

namespace {

// The length a Velas-family address has in the program's form (40 hexadecimal characters).
constexpr size_t kVelasProgramAddressLength = 40;

// Holds the password member of a request and wipes it when the request is done.
class SecretMember {
public:
    // A null password is given length 0 whatever length the caller states, so no bytes are read
    // through the null pointer.
    SecretMember(const CommandSender& sender, std::string_view name, const uint8_t* password, uint16_t length)
        : text(sender.PasswordField(name, password, password ? length : 0))
    {
    }
    // The destructor runs on each way out of the method that owns the object, so early returns
    // need no wiping of their own.
    ~SecretMember() { Wipe(text); }
    // Copying is barred because a copy would be one more place where the password stays in memory.
    SecretMember(const SecretMember&) = delete;
    SecretMember& operator=(const SecretMember&) = delete;
    std::string text;
};

} // namespace

// Common body of GenerateWallet and ImportWallet; the command decides whether a private key joins
// the request. addressLength goes in as the capacity of address and comes back as the size needed,
// terminator included. A null address with capacity 0 is a size query. The checks that can refuse
// a call stand before SendCommand, because a successful command leaves a new wallet on the device.
uint16_t DeviceModuleHW::CreateWallet(uint8_t command, uint32_t walletType, const uint8_t* password,
    uint16_t passwordLength, const uint8_t* userData, uint16_t userDataLength, const uint8_t* privateKey,
    uint16_t privateKeyLength, char* address, uint16_t* addressLength, const char* extraFields)
{
    const std::string typeId = walletTypeName(int32_t(walletType));
    if (typeId.empty() || !addressLength)
        return EC_WRONG_PARAMETER_VALUE;
    // An empty optional means the extra fields were refused. The accepted text is set into the
    // JSON straight after another member, so it has to bring its own leading comma when it is not
    // empty.
    const std::optional<std::string> extra = ExtraFieldsMember(extraFields);
    if (!extra)
        return EC_WRONG_PARAMETER_VALUE;
    // Kept apart because addressLength is overwritten with the needed size below, while the last
    // checks still compare against what the caller offered.
    const uint16_t capacity = *addressLength;
    // With room for an address but nowhere to write it the wallet would be made and its address
    // lost: refused before anything is sent (capacity 0 still asks the device for the size).
    if (!address && capacity > 0)
        return EC_WRONG_PARAMETER_VALUE;
    // A Velas-family address grows when it is rewritten to the program's form. Asking the device only
    // when that form fits means that a too-small buffer never follows a wallet the device made, so a
    // caller that asks again with the needed size does not make a second wallet.
    if (IsVelasFamily(walletType) && capacity < kVelasProgramAddressLength + 1) {
        *addressLength = uint16_t(kVelasProgramAddressLength + 1);
        return EC_WRONG_LENGTH;
    }

    SecretMember passwordMember(sender, "password", password, passwordLength);
    // The Base58 text of the key is as secret as the key itself, so it gets a wiping guard. For a
    // generated wallet it stays empty and the request has no privateKey member.
    std::string keyText
        = command == kImportWallet ? Base58OrEmpty(privateKey, privateKeyLength) : std::string();
    WipeOnExit<std::string> wipeKey(keyText);
    const std::string capacityText = std::to_string(capacity);
    const std::string userDataText = Base58OrEmpty(userData, userDataLength);
    std::string json = command == kImportWallet
        ? JoinPieces({ "{ \"type\": \"", typeId, "\", ", passwordMember.text, ", \"userData\": \"",
            userDataText, "\", \"privateKey\": \"", keyText, "\", \"publicIDSize\": \"", capacityText, "\"",
            *extra, " }" })
        : JoinPieces({ "{ \"type\": \"", typeId, "\", ", passwordMember.text, ", \"userData\": \"",
            userDataText, "\", \"publicIDSize\": \"", capacityText, "\"", *extra, " }" });
    CommandResult reply = SendCommand(command, std::move(json), {}, true, false);

    // This status is an answer rather than a plain failure: the reply carries the size the device
    // needs, which is handed to the caller so that it can call again with a larger buffer.
    if (reply.status == EC_WRONG_LENGTH) {
        // Read into 64 bits so that the range check sees the whole number. Cut to 16 bits, 65600
        // would turn into 64 and the caller would allocate far too little.
        uint64_t needed = 0;
        if (const uint16_t status = ReadNeededSize(reply.data, needed); status != EC_NO_ERROR)
            return status;
        // A size no 16-bit length can state is no answer (cut, it would ask for too little).
        if (needed > std::numeric_limits<uint16_t>::max())
            return EC_WRONG_DATA;
        *addressLength = uint16_t(needed);
        return EC_WRONG_LENGTH;
    }
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    std::string created;
    if (const uint16_t status = ReadWalletAddress(core, walletType, reply.data, created);
        status != EC_NO_ERROR)
        return status;
    if (created.size() + 1 > std::numeric_limits<uint16_t>::max())
        return EC_WRONG_DATA;
    *addressLength = uint16_t(created.size() + 1);
    // The size counts the terminating zero: an address of 34 characters needs 35. The comparison
    // is made on the address after ReadWalletAddress, which may differ in length from the text the
    // device sent.
    if (capacity < created.size() + 1)
        return EC_WRONG_LENGTH;
    if (!address)
        return EC_WRONG_PARAMETER_VALUE;
    std::memcpy(address, created.c_str(), created.size() + 1);
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::GenerateWallet(uint32_t walletType, const uint8_t* password, uint16_t passwordLength,
    const uint8_t* userData, uint16_t userDataLength, char* address, uint16_t* addressLength,
    const char* extraFields)
{
    return CreateWallet(kGenerateWallet, walletType, password, passwordLength, userData, userDataLength,
        nullptr, 0, address, addressLength, extraFields);
}

// Stricter than GenerateWallet: address must not be null, so a size query passes a real pointer
// with a small capacity. An absent or empty private key is refused here, before the shared method
// builds a request.
uint16_t DeviceModuleHW::ImportWallet(uint32_t walletType, const uint8_t* password, uint16_t passwordLength,
    const uint8_t* userData, uint16_t userDataLength, const uint8_t* privateKey, uint16_t privateKeyLength,
    char* address, uint16_t* addressLength, const char* extraFields)
{
    if (walletTypeName(int32_t(walletType)).empty() || !privateKey || privateKeyLength == 0 || !address
        || !addressLength)
        return EC_WRONG_PARAMETER_VALUE;
    return CreateWallet(kImportWallet, walletType, password, passwordLength, userData, userDataLength,
        privateKey, privateKeyLength, address, addressLength, extraFields);
}

// Common body of the commands that send a wallet and a password and expect just a status. With
// addressRequired false, a null or empty address passes the first check and DeviceAddressText
// decides whether it is acceptable.
uint16_t DeviceModuleHW::WalletPasswordCommand(uint8_t command, uint32_t walletType, const char* address,
    bool addressRequired, const uint8_t* password, uint16_t passwordLength)
{
    const std::string typeId = walletTypeName(int32_t(walletType));
    if (typeId.empty() || (addressRequired && (!address || !*address)))
        return EC_WRONG_PARAMETER_VALUE;
    const std::optional<std::string> wallet = DeviceAddressText(core, walletType, address);
    if (!wallet)
        return EC_WRONG_PARAMETER_VALUE;
    SecretMember passwordMember(sender, "password", password, passwordLength);
    return SendCommand(command,
        JoinPieces(
            { "{ \"type\": \"", typeId, "\", \"wallet\": \"", *wallet, "\", ", passwordMember.text, " }" }),
        {}, false, false)
        .status;
}

uint16_t DeviceModuleHW::RemoveWallet(
    uint32_t walletType, const char* address, const uint8_t* password, uint16_t passwordLength)
{
    return WalletPasswordCommand(kRemoveWallet, walletType, address, true, password, passwordLength);
}

// Sends the old and the new password as two members of one request, each wiped by its own guard.
// The address is not checked here for null or empty; an empty result from DeviceAddressText stops
// the command.
uint16_t DeviceModuleHW::ChangeWalletPassword(uint32_t walletType, const char* address,
    const uint8_t* oldPassword, uint16_t oldLength, const uint8_t* newPassword, uint16_t newLength)
{
    const std::string typeId = walletTypeName(int32_t(walletType));
    if (typeId.empty())
        return EC_WRONG_PARAMETER_VALUE;
    const std::optional<std::string> wallet = DeviceAddressText(core, walletType, address);
    if (!wallet)
        return EC_WRONG_PARAMETER_VALUE;
    SecretMember oldMember(sender, "oldPassword", oldPassword, oldLength);
    SecretMember newMember(sender, "newPassword", newPassword, newLength);
    return SendCommand(kChangeWalletPassword,
        JoinPieces({ "{ \"type\": \"", typeId, "\", \"wallet\": \"", *wallet, "\", ", oldMember.text, ", ",
            newMember.text, " }" }),
        {}, false, false)
        .status;
}

// Unlike removal, this check does not demand an address, so addressRequired is false.
uint16_t DeviceModuleHW::CheckWalletPassword(
    uint32_t walletType, const char* address, const uint8_t* password, uint16_t passwordLength)
{
    return WalletPasswordCommand(kCheckWalletPassword, walletType, address, false, password, passwordLength);
}

// Copies a wallet to another type and returns the address it has there. Both types must be known.
// The source address is converted with the old type and the reply is read with the new one;
// swapping them would apply the wrong address form.
uint16_t DeviceModuleHW::CopyWalletToType(uint32_t walletType, uint32_t newWalletType, const char* address,
    const uint8_t* password, uint16_t passwordLength, char* newAddress, uint16_t* addressLength)
{
    const std::string typeId = walletTypeName(int32_t(walletType));
    const std::string newTypeId = walletTypeName(int32_t(newWalletType));
    if (typeId.empty() || newTypeId.empty() || !address || !*address || !addressLength)
        return EC_WRONG_PARAMETER_VALUE;
    const std::optional<std::string> wallet = DeviceAddressText(core, walletType, address);
    if (!wallet)
        return EC_WRONG_PARAMETER_VALUE;
    // As for creation: a copy into the Velas family is asked for only when its address will fit.
    const uint16_t capacity = *addressLength;
    // The limit is 40 here and 41 in CreateWallet, because this method neither counts nor writes a
    // terminating zero. A capacity of 39 returns EC_WRONG_LENGTH with 40 in addressLength and no
    // command sent.
    if (IsVelasFamily(newWalletType) && capacity < kVelasProgramAddressLength) {
        *addressLength = uint16_t(kVelasProgramAddressLength);
        return EC_WRONG_LENGTH;
    }
    SecretMember passwordMember(sender, "password", password, passwordLength);
    CommandResult reply = SendCommand(kCopyWalletToType,
        JoinPieces({ "{ \"type\": \"", typeId, "\", \"newType\": \"", newTypeId, "\", \"wallet\": \"",
            *wallet, "\", ", passwordMember.text, " }" }),
        {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    std::string copied;
    if (const uint16_t status = ReadWalletAddress(core, newWalletType, reply.data, copied);
        status != EC_NO_ERROR)
        return status;
    if (copied.size() > std::numeric_limits<uint16_t>::max())
        return EC_WRONG_DATA;
    *addressLength = uint16_t(copied.size());
    if (capacity < copied.size())
        return EC_WRONG_LENGTH;
    if (!newAddress)
        return EC_WRONG_PARAMETER_VALUE;
    // Copies the characters without a terminator, so the caller must use addressLength to find the
    // end.
    std::memcpy(newAddress, copied.data(), copied.size());
    return EC_NO_ERROR;
}

// Reads user data and extra fields into one buffer, user data first. totalLength goes in as the
// capacity and comes back as the size of both parts; userDataLength marks where the extra fields
// begin. That and passId may be null, and they are written on success alone.
uint16_t DeviceModuleHW::WalletUserData(uint32_t walletType, const char* address, uint8_t* buffer,
    uint16_t* totalLength, uint16_t* userDataLength, uint8_t* passId)
{
    if (!totalLength)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string typeId = walletTypeName(int32_t(walletType));
    const std::optional<std::string> wallet = DeviceAddressText(core, walletType, address);
    if (!wallet)
        return EC_WRONG_PARAMETER_VALUE;
    // An empty wallet may go with an empty type, but a named wallet without a known type is
    // refused.
    if (!wallet->empty() && typeId.empty())
        return EC_WRONG_DATA;
    CommandResult reply = SendCommand(kWalletUserData,
        JoinPieces({ "{ \"type\": \"", typeId, "\", \"wallet\": \"", *wallet, "\" }" }), {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    std::vector<uint8_t> bytes;
    std::string extra;
    uint8_t id = 0;
    if (const uint16_t status = ReadUserData(reply.data, bytes, extra, id); status != EC_NO_ERROR)
        return status;

    const size_t total = bytes.size() + extra.size();
    const uint16_t capacity = *totalLength;
    // The 16-bit length cannot state such a total, so the largest value is reported with
    // EC_WRONG_LENGTH instead of a wrapped, misleadingly small one.
    if (total > std::numeric_limits<uint16_t>::max()) {
        *totalLength = std::numeric_limits<uint16_t>::max();
        return EC_WRONG_LENGTH;
    }
    *totalLength = uint16_t(total);
    // With 20 bytes of user data and 30 of extra fields, a capacity of 32 returns EC_WRONG_LENGTH
    // and leaves 50 in totalLength; nothing is copied in part.
    if (capacity < total)
        return EC_WRONG_LENGTH;
    if (!buffer)
        return EC_WRONG_PARAMETER_VALUE;
    std::copy(bytes.begin(), bytes.end(), buffer);
    std::copy(extra.begin(), extra.end(), buffer + bytes.size());
    if (userDataLength)
        *userDataLength = uint16_t(bytes.size());
    if (passId)
        *passId = id;
    return EC_NO_ERROR;
}

// Replaces user data and extra fields in one command. An empty wallet is let through, with or
// without a type, while a refused address or refused extra fields end the call before anything is
// sent.
uint16_t DeviceModuleHW::SetWalletUserData(uint32_t walletType, const char* address, const uint8_t* userData,
    uint16_t userDataLength, const char* extraFields)
{
    const std::string typeId = walletTypeName(int32_t(walletType));
    const std::optional<std::string> wallet = DeviceAddressText(core, walletType, address);
    const std::optional<std::string> extra = ExtraFieldsMember(extraFields);
    if (!wallet || !extra)
        return EC_WRONG_PARAMETER_VALUE;
    // A wallet named without its type would reach the device's own user data.
    if (!wallet->empty() && typeId.empty())
        return EC_WRONG_DATA;
    return SendCommand(kSetWalletUserData,
        JoinPieces({ "{ \"type\": \"", typeId, "\", \"wallet\": \"", *wallet, "\", \"userData\": \"",
            Base58OrEmpty(userData, userDataLength), "\"", *extra, " }" }),
        {}, false, false)
        .status;
}

// Reads the status bits of one named wallet. ParseWalletList also calls it while it works through
// a list, so a change to its checks affects listings too.
uint16_t DeviceModuleHW::WalletStatus(uint32_t walletType, const char* address, uint16_t* status)
{
    const std::string typeId = walletTypeName(int32_t(walletType));
    if (!status || !address || !*address || typeId.empty())
        return EC_WRONG_PARAMETER_VALUE;
    const std::optional<std::string> wallet = DeviceAddressText(core, walletType, address);
    if (!wallet)
        return EC_WRONG_PARAMETER_VALUE;
    CommandResult reply = SendCommand(kWalletStatus,
        JoinPieces({ "{ \"type\": \"", typeId, "\", \"wallet\": \"", *wallet, "\" }" }), {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    return ReadWalletStatus(reply.data, *status);
}

uint16_t DeviceModuleHW::SetWalletStatus(
    uint32_t walletType, const char* address, uint16_t bits, uint16_t mask)
{
    const std::string typeId = walletTypeName(int32_t(walletType));
    if (typeId.empty() || !address || !*address)
        return EC_WRONG_PARAMETER_VALUE;
    const std::optional<std::string> wallet = DeviceAddressText(core, walletType, address);
    if (!wallet)
        return EC_WRONG_PARAMETER_VALUE;
    // The members are built from bits and mask together. When they name nothing to change, the
    // call succeeds without troubling the device.
    const std::string members = WalletStatusMembers(bits, mask);
    if (members.empty())
        return EC_NO_ERROR;
    return SendCommand(kSetWalletStatus,
        JoinPieces({ "{ \"type\": \"", typeId, "\", \"wallet\": \"", *wallet, "\", \"status\": { ", members,
            " } }" }),
        {}, false, false)
        .status;
}

// Supplies the list parser with ways to ask the device for more: address conversion, status and
// user data. The last two send commands of their own, so parsing one reply can cause further
// exchanges.
uint16_t DeviceModuleHW::ParseWalletList(
    const std::vector<uint8_t>& reply, uint32_t details, uint32_t walletType, std::vector<uint8_t>& records)
{
    WalletListSource source;
    source.fromDevice = [this](uint32_t type, const std::string& address) {
        return AddressFromDevice(core, type, address);
    };
    source.status = [this, walletType](const std::string& address) {
        // Starts at zero so that a wallet whose status call is refused before its reply is read
        // yields no bits instead of an undefined value.
        uint16_t bits = 0;
        WalletStatus(walletType, address.c_str(), &bits);
        return bits;
    };
    source.userData = [this, walletType](const std::string& address, std::vector<uint8_t>& userData,
                          std::string& extra, uint8_t& id) {
        uint8_t buffer[1024];
        // total is the capacity on entry and the bytes used on return. If it comes back as 50 with
        // userLength 20, the first 20 bytes are user data and the other 30 are extra fields. Data
        // above 1024 bytes makes the callback return false.
        uint16_t total = sizeof buffer, userLength = 0;
        if (WalletUserData(walletType, address.c_str(), buffer, &total, &userLength, &id) != EC_NO_ERROR)
            return false;
        userData.assign(buffer, buffer + userLength);
        extra.assign(reinterpret_cast<const char*>(buffer) + userLength, total - userLength);
        return true;
    };
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function of the same name.
    return tamber::ParseWalletList(reply, details, walletType, records, source);
}

// Collects the records of wallets of several types and copies them to the caller. The device is
// asked for all types at once first, then type by type if it answers EC_WRONG_DATA. length goes in
// as the capacity of buffer and comes back as the size of the records.
uint16_t DeviceModuleHW::WalletsOfTypes(
    const uint32_t* types, uint16_t typeCount, uint32_t details, uint8_t* buffer, uint32_t* length)
{
    if (!length || !types)
        return EC_WRONG_PARAMETER_VALUE;
    std::string ids;
    for (uint16_t i = 0; i < typeCount; ++i) {
        const std::string id = walletTypeName(int32_t(types[i]));
        // Codes without a name are left out of the joined text; the call is refused if none
        // remains.
        if (id.empty())
            continue;
        if (!ids.empty())
            ids += ',';
        ids += id;
    }
    if (ids.empty())
        return EC_WRONG_PARAMETER_VALUE;
    std::string detailsMember;
    // The exact value WLD_all becomes the single word "all". Otherwise the three known bits are
    // listed, so WLD_userData with WLD_extraFields gives "userData,extraFields". With none of them
    // set the member is omitted.
    if (details == WLD_all) {
        detailsMember = ", \"details\": \"all\"";
    } else if (details & (WLD_userData | WLD_status | WLD_extraFields)) {
        std::string list;
        const auto add = [&](uint32_t bit, const char* name) {
            if (details & bit)
            {
                if (!list.empty())
                    list += ',';
                list += name;
            }
        };
        add(WLD_userData, "userData");
        add(WLD_status, "status");
        add(WLD_extraFields, "extraFields");
        detailsMember = ", \"details\": \"" + list + "\"";
    }
    const auto request
        = [&](const std::string& typeIds) { return "{ \"type\": \"" + typeIds + "\"" + detailsMember + "}"; };

    std::vector<uint8_t> records;
    uint16_t result = EC_NO_ERROR;
    CommandResult reply = SendCommand(kWalletsOfTypes, request(ids), {}, true, false);
    if (reply.status == EC_WRONG_DATA) {
        // A device that takes one type per request: ask type by type.
        std::vector<uint32_t> list(types, types + typeCount);
        // The code for all types is no single type to ask about, so the list is replaced by the
        // types the device reports as saved. SavedWalletTypes takes count as the room available,
        // 1024 entries, and returns in it how many to keep.
        if (std::find(list.begin(), list.end(), uint32_t(kAllTypesCode)) != list.end()) {
            std::vector<uint32_t> saved(1024);
            uint16_t count = uint16_t(saved.size());
            result = SavedWalletTypes(saved.data(), &count);
            if (result == EC_NO_ERROR)
                list.assign(saved.begin(), saved.begin() + count);
        }
        for (uint32_t code : list) {
            const std::string id = walletTypeName(int32_t(code));
            if (id.empty())
                return EC_WRONG_PARAMETER_VALUE;
            CommandResult single = SendCommand(kWalletsOfTypes, request(id), {}, true, false);
            if (single.status == EC_NO_ERROR)
                result = ParseWalletList(single.data, details, code, records);
        }
    } else if (reply.status == EC_NO_ERROR) {
        // One reply can cover several types, but the parser takes a single type argument and gets
        // the first one requested.
        result = ParseWalletList(reply.data, details, types[0], records);
    } else {
        return reply.status;
    }
    if (result != EC_NO_ERROR)
        return result;
    // The records are complete before the caller's memory is touched. Too small a buffer gets
    // EC_WRONG_LENGTH and the needed size in length, and a repeated call asks the device again, so
    // the size may have changed by then.
    const uint32_t capacity = *length;
    if (records.size() > std::numeric_limits<uint32_t>::max())
        return EC_WRONG_DATA;
    *length = uint32_t(records.size());
    if (capacity < records.size())
        return EC_WRONG_LENGTH;
    if (!buffer)
        return EC_WRONG_PARAMETER_VALUE;
    std::copy(records.begin(), records.end(), buffer);
    return EC_NO_ERROR;
}

} // namespace tamber
