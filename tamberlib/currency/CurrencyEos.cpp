#include "currency/CurrencyEos.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

namespace {
constexpr uint8_t kEosAddressKind = 13;
constexpr uint8_t kEosKeyKind = 14;
} // namespace

CurrencyEos::CurrencyEos()
    : Currency("EOS", false)
{
}

std::string CurrencyEos::ValidatedAddress(const char* address)
{
    try {
        return address == nullptr ? std::string() : std::string(address);
    } catch (...) {
        return {};
    }
}

uint32_t CurrencyEos::ParseTransaction(const uint8_t*, uint32_t, parsedTransactionS*, bool,
    const exchangeSigInfoS*, const uint256_t&, const char*)
{
    return EC_INS_NOT_SUPPORTED;
}

uint16_t CurrencyEos::TransactionIdFromData(const uint8_t*, uint32_t, char*, uint32_t*)
{
    return EC_INS_NOT_SUPPORTED;
}

std::vector<uint8_t> CurrencyEos::WalletAddressTypes() const
{
    return { kEosAddressKind, kEosKeyKind };
}

uint8_t CurrencyEos::AddressType(const char*)
{
    return kEosAddressKind;
}

std::vector<extraFieldS> CurrencyEos::ExtraFields() const
{
    return { { "account", 0 } };
}

} // namespace tamber
