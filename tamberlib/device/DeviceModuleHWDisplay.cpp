// The small commands of a hardware device: the input capacity, the global PIN, the device's
// identifier, the random-generator seed, and what the device shows on its own screen.
#include "device/DeviceModuleHW.h"

#include "codec/Wipe.h"
#include "device/RequestText.h"
#include "device/WalletCommandParts.h"
#include "device/WalletReplies.h"
#include "device/WalletTypeIds.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

// Asks the device how many inputs a transaction with this number of outputs may have. An unknown
// wallet type, a null result pointer or zero outputs is refused without a command; maxInputs is
// filled from the reply, so a device error leaves it as it was.
uint16_t DeviceModuleHW::MaxInputsForOutputs(uint32_t walletType, uint32_t outputs, uint32_t* maxInputs)
{
    const std::string typeId = walletTypeName(int32_t(walletType));
    if (typeId.empty() || !maxInputs || outputs == 0)
        return EC_WRONG_PARAMETER_VALUE;
    CommandResult reply = SendCommand(kMaxInputsForOutputs,
        "{ \"type\": \"" + typeId + "\", \"outputs\": " + std::to_string(outputs) + " }", {}, false, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    return ReadMaxInputs(reply.data, *maxInputs);
}

uint16_t DeviceModuleHW::EnterGlobalPin(const uint8_t* pin, uint16_t pinLength)
{
    if (!pin)
        return EC_WRONG_DATA;
    // The member holds the PIN in the form the sender chooses, so it is wiped on leaving the
    // method. The guard is declared after the string and is therefore destroyed first, while the
    // string still exists.
    std::string member = sender.PasswordField("password", pin, pinLength);
    WipeOnExit<std::string> wipeMember(member);
    return SendCommand(kEnterGlobalPin, JoinPieces({ "{ ", member, " }" }), {}, false, false).status;
}

// Shares the request of the other password commands and demands a non-empty wallet. The caller
// gets a status and no key bytes, since the method has no output parameter.
uint16_t DeviceModuleHW::DisplayPrivateKey(
    uint32_t walletType, const char* wallet, const uint8_t* password, uint16_t passwordLength)
{
    return WalletPasswordCommand(kDisplayPrivateKey, walletType, wallet, true, password, passwordLength);
}

uint16_t DeviceModuleHW::DeviceID(std::vector<uint8_t>* id)
{
    if (!id)
        return EC_WRONG_PARAMETER_VALUE;
    CommandResult reply = SendCommand(kDeviceID, {}, {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    return ReadDeviceId(reply.data, *id);
}

uint16_t DeviceModuleHW::ResetRNGSeed()
{
    return SendCommand(kResetRNGSeed, {}, {}, false, false).status;
}

uint16_t DeviceModuleHW::ForgetGlobalPin()
{
    return SendCommand(kForgetGlobalPin, {}, {}, false, false).status;
}

// Has the device show an address. The address is first turned into the text the device uses for
// this wallet type; when there is no such text, nothing is sent.
uint16_t DeviceModuleHW::DisplayAddress(uint32_t walletType, const char* address, const char* extraInfo)
{
    const std::string typeId = walletTypeName(int32_t(walletType));
    if (typeId.empty() || !address)
        return EC_WRONG_PARAMETER_VALUE;
    const std::optional<std::string> shown = DeviceAddressText(core, walletType, address);
    if (!shown)
        return EC_WRONG_PARAMETER_VALUE;
    std::string json = "{ \"type\": \"" + typeId + "\", \"address\": \"" + *shown + "\"";
    // A null or empty extraInfo leaves the member out altogether. Other text is escaped, so a
    // quotation mark in it cannot end the JSON string early.
    if (extraInfo && *extraInfo)
        json += ", \"extraInfo\":\"" + JsonStringContents(extraInfo) + "\"";
    json += " }";
    return SendCommand(kDisplayAddress, std::move(json), {}, false, false).status;
}

} // namespace tamber
