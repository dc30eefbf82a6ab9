#include "types/FullTypeText.h"

#include "types/ByteEncoders.h"
#include "types/WalletTypeTable.h"

#include "codec/AssetIds.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"

#include <tamberlib/WalletTypes.h>

#include <vector>

namespace {

constexpr char kFiatPrefix[] = "FIAT";
constexpr char kKeySeparator = '~';
constexpr char kNetworkSeparator = '_';
// Every type id of the table has this many characters.
constexpr size_t kTypeIdLength = 8;

bool isCustomEvmFamily(uint32_t code)
{
    return (code & WTM_family) == BT_ethereumCustom;
}

std::string typeName(uint32_t code)
{
    return walletTypeName(code).toStdString();
}

// The type id, then "_" and the network id for a user-added EVM network; empty when the code has
// no type id.
std::string networkPart(uint32_t code, const std::string& networkId)
{
    std::string text = typeName(code);
    if (!text.empty() && isCustomEvmFamily(code) && !networkId.empty())
        text += kNetworkSeparator + networkId;
    return text;
}

// walletTypeName of every table row, in the table's order: what the parser compares with.
const std::vector<std::string>& rowTypeNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        v.reserve(walletTypeTableSize);
        for (const walletTypeInfoS& row : walletTypeTable)
            v.push_back(typeName(row.code));
        return v;
    }();
    return names;
}

KtInfo::walletTypeWithAddressS failedParse()
{
    return KtInfo::walletTypeWithAddressS();
}

KtInfo::walletTypeWithAddressS parsed(
    uint32_t code, const std::string& contractAddress, const std::string& networkId)
{
    KtInfo::walletTypeWithAddressS type;
    type.walletType = static_cast<KtInfo::WalletTypeE>(code);
    type.address = QString::fromStdString(contractAddress);
    type.network = QString::fromStdString(networkId);
    return type;
}

} // namespace

std::string fullTypeString(uint32_t code, const std::string& contractAddress, const std::string& networkId)
{
    if ((code & WTM_family) == BT_fiat) {
        const std::string letters = tamber::FiatCodeName(FiatTypeE(code & WTM_subType));
        return letters.empty() ? std::string() : std::string(kFiatPrefix) + kKeySeparator + letters;
    }
    const std::string text = networkPart(code, networkId);
    if (text.empty())
        return text;
    const std::string kind = tamber::customKindName(static_cast<walletTypeE>(code));
    if (kind.empty())
        return text;
    if ((code & WTM_customFlag) == 0)
        return {};
    return text + kKeySeparator + kind + kKeySeparator + contractAddress;
}

QString fullTypeString(const KtInfo::walletTypeWithAddressS& type)
{
    uint32_t code = static_cast<uint32_t>(type.walletType);
    // The two special values keep their bits: without its low bits "no type" would read as the
    // fiat code of the euro.
    if ((code & WTM_special) == 0 && (code & WTM_customFlag) != 0)
        code &= ~WTM_subType;
    return QString::fromStdString(
        fullTypeString(code, type.address.toStdString(), type.network.toStdString()));
}

std::string typeKeyString(uint32_t code, const std::string& networkId)
{
    std::string text = networkPart(code, networkId);
    if (text.empty())
        return text;
    const std::string kind = tamber::customKindName(static_cast<walletTypeE>(code));
    if (!kind.empty())
        text += kKeySeparator + kind;
    return text;
}

KtInfo::walletTypeWithAddressS fullTypeFromString(const std::string& text)
{
    if (text.empty())
        return failedParse();
    const std::vector<std::string> parts = splitString(text, kKeySeparator);
    if (parts.empty())
        return failedParse();

    if (parts[0] == kFiatPrefix) {
        if (parts.size() < 2)
            return failedParse();
        for (const tamber::fiatCodeS& fiat : tamber::fiatCodeTable)
            if (parts[1] == fiat.iso)
                return parsed(BT_fiat | fiat.code, {}, {});
        return failedParse();
    }

    // A network id follows the type id after "_". Type ids have "_" of their own ("Tron___1"),
    // so the network part is recognised at the end of the 8-character id.
    std::string typeId = parts[0];
    std::string networkId;
    if (typeId.size() > kTypeIdLength && typeId[kTypeIdLength] == kNetworkSeparator) {
        networkId = typeId.substr(kTypeIdLength + 1);
        typeId.resize(kTypeIdLength);
    }

    const std::vector<std::string>& names = rowTypeNames();
    if (parts.size() == 1) {
        for (unsigned i = 0; i < walletTypeTableSize; ++i)
            if (tamber::EqualsNoCase(names[i], typeId))
                return parsed(walletTypeTable[i].code, {}, networkId);
        return failedParse();
    }

    const uint32_t kind = tamber::customKindFromName(parts[1]);
    for (unsigned i = 0; i < walletTypeTableSize; ++i) {
        const uint32_t code = walletTypeTable[i].code;
        if ((code & WTM_customFlag) == 0 || (code & WTM_kind) != kind)
            continue;
        if (tamber::EqualsNoCase(names[i], typeId))
            return parsed(code, parts.size() > 2 ? parts[2] : std::string(), networkId);
    }
    return failedParse();
}

KtInfo::walletTypeWithAddressS fullTypeFromString(const QString& text)
{
    return fullTypeFromString(text.toStdString());
}
