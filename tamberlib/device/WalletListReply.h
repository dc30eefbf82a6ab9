#pragma once
// Reading a device's wallet list into packed WalletListEntry records. A device answers in one of
// two forms: an array of wallet objects that carry their details, or (older devices) an object whose
// "wallets" array holds bare addresses, whose details are asked wallet by wallet.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tamber {

// What the reader needs besides the reply: the program's form of a device address (empty when the
// rules cannot read it), and, for the older form, the details of one wallet.
struct WalletListSource {
    std::function<std::string(uint32_t walletType, const std::string& address)> fromDevice;
    // The status bits written by the status command: the bits, 0xFFFF for an incomplete status
    // object, 0 when the call failed before reading.
    std::function<uint16_t(const std::string& deviceAddress)> status;
    // User data and extra fields; false when the device did not give them.
    std::function<bool(const std::string& deviceAddress, std::vector<uint8_t>& userData,
        std::string& extraFields, uint8_t& passId)>
        userData;
};

// Appends the records of the reply to out: 0x9000; 0x6602 not JSON; 0x6A80 a reply of neither
// form, an incomplete status object, user data that is not Base58, an address the rules cannot
// read, or a record too long for its length fields. Records appended before an error stay.
uint16_t ParseWalletList(const std::vector<uint8_t>& reply, uint32_t details, uint32_t walletType,
    std::vector<uint8_t>& out, const WalletListSource& source);

// Appends one record; false (nothing appended) when the address or the data do not fit their
// 16-bit lengths.
bool AppendWalletListEntry(std::vector<uint8_t>& out, uint32_t walletType, uint16_t status, uint8_t passId,
    const std::string& address, const std::vector<uint8_t>& userData, const std::string& extraFields,
    uint32_t details);

} // namespace tamber
