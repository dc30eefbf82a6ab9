#include "types/AddressRules.h"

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

} // namespace

std::string normalizeCaseForType(uint32_t code, const std::string& text)
{
    if (isSolanaFamily(code))
        return text;
    std::string upper = text;
    // ASCII only: the process locale must not change an address.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

QString normalizeCaseForType(uint32_t code, const QString& text)
{
    return isSolanaFamily(code) ? text : text.toUpper();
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
