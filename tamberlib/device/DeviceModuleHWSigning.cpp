// The signing operations of a hardware device: transactions (command 0x10) and data (0x11). The
// user checks and confirms each one on the device; the wait for that answer is the channel's.

#include "device/DeviceModuleHW.h"

#include "codec/JsonBody.h"
#include "codec/Wipe.h"
#include "device/RequestText.h"
#include "device/SigningRequest.h"
#include "device/WalletAddressForm.h"
#include "device/WalletTypeIds.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

namespace {

// The wallet as the device knows it, as a JSON string.
std::string QuotedWallet(DeviceCore* core, uint32_t walletType, const char* wallet)
{
    // The result brings its own quotation marks, so the requests below write the wallet member
    // without any around it.
    return JsonQuoted(AddressToDevice(core, walletType, wallet));
}

} // namespace

// Has the device sign a transaction. The vector data serves both ways: it holds the unsigned
// transaction on entry and receives the signed reply on success. When the device refuses, the
// method returns before writing to it, so the caller still has the input.
uint16_t DeviceModuleHW::GenerateTransaction(uint32_t walletType, const char* wallet, const uint8_t* password,
    uint16_t passwordLength, std::vector<uint8_t>* data, const uint256_t& multiplier, const char* ticker,
    const exchangeSigInfoS* exchange)
{
    const std::string typeId = walletTypeName(int32_t(walletType));
    if (typeId.empty() || !wallet || !*wallet || !data)
        return EC_WRONG_PARAMETER_VALUE;

    std::string passwordMember = sender.PasswordField("password", password, passwordLength);
    // ExchangeSignatureBlock follows the ticker with no comma between them, so a block that is not
    // empty has to begin with its own separator.
    std::string request = JoinPieces({ "{ \"type\": \"", typeId,
        "\", \"wallet\": ", QuotedWallet(core, walletType, wallet), ", ", passwordMember, ", ",
        sender.DataField(data->data(), data->size()), ", \"multiplier\": ", MultiplierJson(multiplier),
        ", \"ticker\": \"", TickerText(ticker), "\"", ExchangeSignatureBlock(exchange), "}" });
    // JoinPieces has already copied the member into the request, so this separate copy of the
    // password can go before the wait for the device. Wiping it any earlier would send a blank
    // password.
    Wipe(passwordMember);

    // The item list holds a copy of the transaction, so the reply can later overwrite the vector
    // without touching what was sent.
    CommandResult reply
        = SendCommand(kGenerateTransaction, std::move(request), { { 0, *data } }, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    // The protocol version tells the reader which of two reply forms to expect: versions from
    // kBinaryProtocol upward take the binary one.
    return ReadSignedReply(reply.data, ProtocolVersion() >= CommandSender::kBinaryProtocol, *data);
}

// Signs data for a wallet in the same way, but leaves the input alone and puts the result in a
// separate vector, which stays unchanged if the device returns an error.
uint16_t DeviceModuleHW::SignData(uint32_t walletType, uint8_t signatureType, const char* wallet,
    const uint8_t* password, uint16_t passwordLength, const std::vector<uint8_t>* data,
    std::vector<uint8_t>* signature)
{
    const std::string typeId = walletTypeName(int32_t(walletType));
    if (typeId.empty() || !wallet || !*wallet || !data || !signature)
        return EC_WRONG_PARAMETER_VALUE;

    std::string passwordMember = sender.PasswordField("password", password, passwordLength);
    std::string request = JoinPieces({ "{ \"type\": \"", typeId, "\", \"signatureType\":\"",
        SignatureTypeId(signatureType), "\", \"wallet\": ", QuotedWallet(core, walletType, wallet), ", ",
        passwordMember, ", ", sender.DataField(data->data(), data->size()), " }" });
    Wipe(passwordMember);

    CommandResult reply = SendCommand(kSignData, std::move(request), { { 0, *data } }, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    return ReadSignedReply(reply.data, ProtocolVersion() >= CommandSender::kBinaryProtocol, *signature);
}

} // namespace tamber
