// Checks of what the user typed (addresses, private keys, token ids), exchange orders made by the
// device, and the device's data items laid out in one caller buffer.

#include "core/Wallet.h"

#include "codec/WalletTypeCodes.h"
#include "codec/Wipe.h"
#include "currency/Currency.h"
#include "currency/TronAddresses.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/InputType.h>
#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace tamber {

namespace {

// A BNB Beacon Chain token symbol: one hyphen, not first, followed by 1 to 4 characters; at most
// 13 characters in all.
bool IsBnbSymbol(const std::string& text)
{
    const size_t hyphen = text.find('-');
    if (text.size() > 13 || hyphen == std::string::npos || hyphen == 0
        || text.find('-', hyphen + 1) != std::string::npos)
        return false;
    // For "ABC-1F2" the size is 7 and the hyphen is at 3, which leaves 3 characters and passes;
    // "ABC-" leaves 0 and fails.
    const size_t after = text.size() - hyphen - 1;
    return after >= 1 && after <= 4;
}

// A Cardano token id: policy id and asset name in hexadecimal, 56 to 120 digits, an even number.
bool IsCardanoTokenId(const std::string& text)
{
    // The cast to unsigned char matters because isxdigit is undefined for negative values, which a
    // non-ASCII char can have.
    return text.size() >= 56 && text.size() <= 120 && text.size() % 2 == 0
        && std::all_of(
            text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Applies the token id rule of the type's family. Ethereum and Solana accept whatever the currency
// recognises as an address, whichever address type it is; a family not listed accepts no token id.
bool IsTokenId(Currency& coin, walletTypeE type, const std::string& text)
{
    switch (baseType(type)) {
    case BT_ethereum:
    case BT_ethereumCustom:
    case BT_solana:
        return coin.AddressType(text.c_str()) != AT_errType;
    case BT_bnb:
        return IsBnbSymbol(text);
    case BT_tron: {
        const uint8_t kind = TronAddressKind(text.c_str(), text.size());
        return kind == 1 || kind == 3;
    }
    case BT_cardano:
        return IsCardanoTokenId(text);
    default:
        return false;
    }
}

} // namespace

uint16_t Wallet::IsInputValid(uint8_t id, walletTypeE type, uint8_t inputType, const char* input)
{
    if (!input || !Device(id))
        return EC_WRONG_PARAMETER_VALUE;
    switch (inputType) {
    case IT_address: {
        Currency* coin = FindCurrency(type);
        if (!coin)
            return EC_CONDITIONS_NOT_SATISFIED;
        const uint8_t addressType = coin->AddressType(input);
        if (addressType == AT_errType)
            return EC_WRONG_DATA;
        // Recognising the address is not enough: its type must also be one the currency can send
        // to. Both failures give EC_WRONG_DATA, so the caller cannot tell them apart.
        const std::vector<uint8_t> accepted = coin->DestinationAddressTypes();
        return std::find(accepted.begin(), accepted.end(), addressType) != accepted.end() ? EC_NO_ERROR
                                                                                          : EC_WRONG_DATA;
    }
    case IT_privateKey: {
        std::string text = input;
        std::vector<uint8_t> key = PrivateKeyBytes(type, text);
        // The verdict needs only the length, so it is saved before both local copies are wiped;
        // the caller's input text is left untouched.
        const size_t length = key.size();
        Wipe(key);
        Wipe(text);
        // Lengths of 32, 64 or 96 bytes pass and 33 fails. Zero needs its own test, because 0 % 32
        // is also 0 and an undecodable key comes back empty.
        return length != 0 && length % 32 == 0 ? EC_NO_ERROR : EC_WRONG_DATA;
    }
    case IT_contractAddress: {
        Currency* coin = FindCurrency(type);
        if (!coin)
            return EC_CONDITIONS_NOT_SATISFIED;
        return IsTokenId(*coin, type, input) ? EC_NO_ERROR : EC_WRONG_DATA;
    }
    default:
        return EC_WRONG_PARAMETER_VALUE;
    }
}

uint16_t Wallet::CreateExchangeTransactionID(uint8_t id, uint64_t exchangeId, const char* fromCurrency,
    const char* toCurrency, const uint64_t fromAmount[4], const char* fromAddress, const char* toAddress,
    const char* refundAddress, char* out, uint32_t* outLength)
{
    DeviceTable::DevicePtr device = Device(id);
    if (!device || !fromCurrency || !toCurrency || !fromAmount || !outLength)
        return EC_WRONG_PARAMETER_VALUE;
    std::array<char, 8> exchange{};
    // Spreads the id over eight characters, lowest byte first: 0x0102 becomes 2, 1 and six zero
    // bytes.
    for (size_t i = 0; i < exchange.size(); ++i)
        exchange[i] = char((exchangeId >> (8 * i)) & 0xFF);
    const uint256_t amount(fromAmount[3], fromAmount[2], fromAmount[1], fromAmount[0]);
    // The three addresses are optional and a null one is passed on as an empty text, whereas a
    // null currency or amount was refused above.
    return device->CreateExchangeTransactionID(exchange, fromCurrency, toCurrency, amount,
        fromAddress ? fromAddress : "", toAddress ? toAddress : "", refundAddress ? refundAddress : "", out,
        outLength);
}

uint16_t Wallet::DeviceDataList(uint8_t id, uint8_t dataType, deviceDataBlockS* out, uint64_t* length)
{
    DeviceTable::DevicePtr device = Device(id);
    if (!device || !length)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<deviceDataItemS> items;
    if (const uint16_t status = device->DeviceDataList(dataType, &items); status != EC_NO_ERROR)
        return status;
    // The block is one run of memory: header, entry table, then the data bytes. Two items of 5 and
    // 0 bytes need the header, two entries and 5 bytes.
    uint64_t needed = sizeof(deviceDataBlockS) + items.size() * sizeof(deviceDataEntryS);
    for (const deviceDataItemS& item : items)
        needed += item.data.size();
    // The needed size is reported even on failure, and the capacity has to be saved first.
    const uint64_t capacity = *length;
    *length = needed;
    if (capacity < needed)
        return EC_WRONG_LENGTH;
    // Tested after the size check so that a caller may pass a null buffer with length 0 just to
    // learn the size.
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    // The entries start right behind the header and the data right behind the last entry. The
    // stored pointers lead into the caller's own buffer, so they hold only while it stays in
    // place; a raw copy elsewhere would still point here.
    auto* entries = reinterpret_cast<deviceDataEntryS*>(out + 1);
    auto* bytes = reinterpret_cast<uint8_t*>(entries + items.size());
    out->count = items.size();
    out->items = entries;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::vector<uint8_t>& data = items[i].data;
        entries[i] = deviceDataEntryS{ items[i].type, items[i].id, bytes, uint32_t(data.size()) };
        // An empty vector may give a null data pointer, which memcpy must not receive even for
        // zero bytes. The item still gets an entry, with size 0.
        if (!data.empty())
            std::memcpy(bytes, data.data(), data.size());
        bytes += data.size();
    }
    return EC_NO_ERROR;
}

} // namespace tamber
