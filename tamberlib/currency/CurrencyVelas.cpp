#include "currency/CurrencyVelas.h"

#include "codec/HashByAlgorithm.h"
#include "codec/TextCodecs.h"
#include "currency/EvmEncoding.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>
#include <tamberlib/evmTransactionParametersS.h>

#include <cstring>

namespace tamber {
namespace {

// First four bytes of SHA-256 over the lower-case hexadecimal text of SHA-256 over the
// lower-case hexadecimal text of the address bytes.
std::vector<uint8_t> LegacyChecksum(const std::vector<uint8_t>& address)
{
    const std::string addressHex = HexEncode(address, true);
    std::vector<uint8_t> digest(32);
    HashByAlgorithm(HASH_SHA2_256, reinterpret_cast<const uint8_t*>(addressHex.data()), addressHex.size(),
        digest.data(), digest.size());
    const std::string digestHex = HexEncode(digest, true);
    HashByAlgorithm(HASH_SHA2_256, reinterpret_cast<const uint8_t*>(digestHex.data()), digestHex.size(),
        digest.data(), digest.size());
    digest.resize(4);
    return digest;
}

} // namespace

CurrencyVelas::CurrencyVelas()
    : CurrencyEthereum("VLX", 106, true)
{
}

std::vector<uint8_t> CurrencyVelas::VelasAddressBytes(const std::string& address)
{
    if (!EvmAddressCharacters(address.c_str()).empty())
        return HexDecode(address);
    if (address.empty() || address[0] != 'V')
        return {};
    std::vector<uint8_t> decoded;
    if (!Base58Decode(std::string_view(address).substr(1), decoded, 0) || decoded.size() != 24)
        return {};
    std::vector<uint8_t> bytes(decoded.begin(), decoded.begin() + 20);
    if (LegacyChecksum(bytes) != std::vector<uint8_t>(decoded.begin() + 20, decoded.end()))
        return {};
    return bytes;
}

std::string CurrencyVelas::VelasAddressText(const std::vector<uint8_t>& bytes, uint8_t type)
{
    if (type == AT_PKH) {
        std::string text = HexEncode(bytes, true);
        if (text.size() == 40)
            ApplyAddressChecksum(text.data());
        return text;
    }
    if (type != AT_VelasLegacy || bytes.size() != 20)
        return {};
    const std::vector<uint8_t> checksum = LegacyChecksum(bytes);
    std::vector<uint8_t> full;
    // Reserved before the first byte goes in: GCC 12 takes the growth of a vector of one or two
    // bytes for a copy past its end (-Warray-bounds, -Wstringop-overflow).
    full.reserve(bytes.size() + checksum.size());
    full.insert(full.end(), bytes.begin(), bytes.end());
    full.insert(full.end(), checksum.begin(), checksum.end());
    std::string text = "V";
    text += Base58Encode(full.data(), full.size(), 0);
    return text;
}

uint8_t CurrencyVelas::TypeOf(const std::string& address)
{
    if (!EvmAddressCharacters(address.c_str()).empty())
        return AT_PKH;
    return VelasAddressBytes(address).empty() ? uint8_t(AT_errType) : uint8_t(AT_VelasLegacy);
}

uint8_t CurrencyVelas::AddressType(const char* address)
{
    try {
        return address == nullptr ? uint8_t(AT_errType) : TypeOf(address);
    } catch (...) {
        return AT_errType;
    }
}

std::string CurrencyVelas::ValidatedAddress(const char* address)
{
    return ValidatedByAddressType(address);
}

std::string CurrencyVelas::CanonicalAddress(const std::string& address) const
{
    try {
        return TypeOf(address) == AT_errType ? std::string() : address;
    } catch (...) {
        return {};
    }
}

std::vector<uint8_t> CurrencyVelas::WalletAddressTypes() const
{
    return { AT_PKH, AT_VelasLegacy };
}

std::string CurrencyVelas::AddressForType(const std::string& address, uint8_t targetType, const char*)
{
    const uint8_t type = TypeOf(address);
    if (type == AT_errType)
        return {};
    if (type == targetType)
        return address;
    const std::vector<uint8_t> bytes = VelasAddressBytes(address);
    return bytes.size() == 20 ? VelasAddressText(bytes, targetType) : std::string();
}

uint16_t CurrencyVelas::BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
    generateTransactionParameters* parameters, const std::vector<uint8_t>& tokenRecord)
{
    try {
        if (parameters == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        evmTransactionParametersS copy = *reinterpret_cast<const evmTransactionParametersS*>(parameters);
        const std::string destination(copy.destination, strnlen(copy.destination, sizeof copy.destination));
        const std::vector<uint8_t> bytes = VelasAddressBytes(destination);
        if (bytes.empty())
            return EC_WRONG_PARAMETER_VALUE;
        copy.destinationType = TypeOf(destination);
        const std::string hex = HexEncode(bytes, false);
        std::memcpy(copy.destination, hex.c_str(), hex.size() + 1);
        return CurrencyEthereum::BuildAccountTransaction(
            sender, out, reinterpret_cast<generateTransactionParameters*>(&copy), tokenRecord);
    } catch (...) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

std::string CurrencyVelas::AddressFromPublicKey(const std::vector<uint8_t>& publicKey, bool) const
{
    const std::string address = CurrencyEthereum::AddressFromPublicKey(publicKey, false);
    if (address.empty())
        return {};
    const std::vector<uint8_t> bytes = HexDecode(address);
    return VelasAddressText(bytes, AT_VelasLegacy);
}

} // namespace tamber
