#include "types/AddressRules.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/WalletTypes.h>

#include <algorithm>

namespace {

constexpr const char* kTransferNftContracts[] = {
    "06012c8cf97bead5deae237070f9587f8e7a266d",
};

bool isSolanaFamily(uint32_t code)
{
    return (code & WTM_family) == BT_solana;
}

bool isEvmFamily(uint32_t code)
{
    const KtInfo::BaseTypeE base = baseType(code);
    return base == KtInfo::BT_ethereum || base == KtInfo::BT_ethereumCustom;
}

// An EVM transaction id is 32 bytes of hex; the library names its own sends without "0x", explorers
// and the backend with it. The length of the "0x" to drop (0 or 2), so that each id has one form.
template <class Text> qsizetype evmPrefixLength(uint32_t code, const Text& text)
{
    constexpr qsizetype kDigits = 64;
    if (!isEvmFamily(code) || qsizetype(text.size()) != kDigits + 2 || text[0] != '0'
        || (text[1] != 'x' && text[1] != 'X'))
        return 0;
    for (qsizetype i = 2; i < qsizetype(text.size()); ++i) {
        const auto c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return 0;
    }
    return 2;
}

} // namespace

std::string normalizeCaseForType(uint32_t code, const std::string& text)
{
    if (isSolanaFamily(code))
        return text;
    std::string upper = text.substr(size_t(evmPrefixLength(code, text)));
    // ASCII only: the process locale must not change an address.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

QString normalizeCaseForType(uint32_t code, const QString& text)
{
    if (isSolanaFamily(code))
        return text;
    return text.mid(evmPrefixLength(code, text)).toUpper();
}

bool isTransferNftContract(const std::string& address)
{
    return isTransferNftContract(QString::fromStdString(address));
}

bool isTransferNftContract(const QString& address)
{
    const QString lower = address.toLower();
    return std::any_of(std::begin(kTransferNftContracts), std::end(kTransferNftContracts),
        [&](const char* contract) { return lower == QLatin1StringView(contract); });
}
