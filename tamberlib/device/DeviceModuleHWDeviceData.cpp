// Exchange orders and the data items a hardware device keeps.
#include "device/DeviceModuleHW.h"

#include "device/DeviceDataReply.h"
#include "device/RequestText.h"
#include "device/WalletReplies.h"

#include <tamberlib/StatusWords.h>

#include <cstring>
#include <limits>

namespace tamber {

// Sends the exchange details to the device and copies the identifier it answers with into the
// caller's buffer. outLength goes in as the capacity of out and comes back as the identifier's
// length. The command is sent before the capacity is looked at, so a call made just to learn the
// size is a full exchange with the device too.
uint16_t DeviceModuleHW::CreateExchangeTransactionID(std::array<char, 8> exchangeID,
    const std::string& fromCurrency, const std::string& toCurrency, const uint256_t& fromAmount,
    const std::string& fromAddress, const std::string& toAddress, const std::string& refundAddress, char* out,
    uint32_t* outLength)
{
    if (!outLength)
        return EC_WRONG_PARAMETER_VALUE;
    // The array need not hold a terminating zero: strnlen stops at the first zero or after the
    // eighth character. Eight non-zero characters give a text of eight; 'a', 'b', 0 gives a text
    // of two.
    const std::string partner(exchangeID.data(), strnlen(exchangeID.data(), exchangeID.size()));
    std::string json = "{ \"exchangeID\": \"" + JsonStringContents(partner) + "\", \"fromCurrency\": \""
        + JsonStringContents(fromCurrency) + "\", \"toCurrency\": \"" + JsonStringContents(toCurrency)
        + "\", \"fromAmount\": \"" + fromAmount.str(10) + "\", \"fromAddress\": \""
        + JsonStringContents(fromAddress) + "\", \"toAddress\": \"" + JsonStringContents(toAddress)
        + "\", \"refundAddress\": \"" + JsonStringContents(refundAddress) + "\" }";
    CommandResult reply = SendCommand(kCreateExchangeTransactionID, std::move(json), {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    std::string id;
    if (const uint16_t status = ReadExchangeTransactionId(reply.data, id); status != EC_NO_ERROR)
        return status;
    if (id.size() > std::numeric_limits<uint32_t>::max())
        return EC_WRONG_DATA;
    const auto n = uint32_t(id.size());
    // The capacity must be read before the length replaces it. A 10-character identifier with a
    // capacity of 4 leaves 10 in outLength and returns EC_WRONG_LENGTH with out untouched. No
    // terminator is counted or written.
    const uint32_t capacity = *outLength;
    *outLength = n;
    if (capacity < n)
        return EC_WRONG_LENGTH;
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    std::memcpy(out, id.data(), n);
    return EC_NO_ERROR;
}

// Stores an item of the given kind on the device. A null data pointer is refused even with length
// 0, and a kind without a text identifier is refused before anything is sent.
uint16_t DeviceModuleHW::DeviceDataAdd(uint8_t kind, const uint8_t* data, uint32_t length, uint32_t* id)
{
    const char* kindId = DeviceDataKindId(kind);
    if (!kindId || !data)
        return EC_WRONG_PARAMETER_VALUE;
    // SendCommand gets the bytes as binary item 0, besides the member that DataField makes from
    // them for the JSON text.
    BinaryItems extra;
    extra.emplace(0, std::vector<uint8_t>(data, data + length));
    CommandResult reply = SendCommand(kDeviceDataAdd,
        std::string("{ \"type\": \"") + kindId + "\", " + sender.DataField(data, length) + " }", extra, true,
        false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    uint32_t added = 0;
    if (const uint16_t status = ReadDeviceDataId(reply.data, added); status != EC_NO_ERROR)
        return status;
    // The caller may pass a null id; otherwise it is written just after the reply has been read
    // without error.
    if (id)
        *id = added;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::DeviceDataRemove(uint8_t kind, uint32_t id)
{
    const char* kindId = DeviceDataKindId(kind);
    if (!kindId)
        return EC_WRONG_PARAMETER_VALUE;
    return SendCommand(kDeviceDataRemove,
        std::string("{ \"type\": \"") + kindId + "\", \"ID\": " + std::to_string(id) + " }", {}, false, false)
        .status;
}

uint16_t DeviceModuleHW::DeviceDataList(uint8_t kind, std::vector<deviceDataItemS>* items)
{
    const char* kindId = DeviceDataKindId(kind);
    if (!kindId || !items)
        return EC_WRONG_PARAMETER_VALUE;
    CommandResult reply
        = SendCommand(kDeviceDataList, std::string("{ \"type\": \"") + kindId + "\" }", {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    return ReadDeviceDataList(reply.data, *items);
}

} // namespace tamber
