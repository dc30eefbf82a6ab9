#include "currency/EvmCallData.h"

#include "codec/TextCodecs.h"
#include "currency/EvmEncoding.h"
#include "currency/RuleHelpers.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/ErrorCodes.h>
#include <tamberlib/EthCallE.h>

#include <algorithm>
#include <cstring>

namespace tamber {
namespace {

constexpr size_t kWord = 32;

void PutSelector(std::vector<uint8_t>& callData, uint32_t selector)
{
    for (int i = 0; i < 4; ++i)
        callData[i] = static_cast<uint8_t>(selector >> (24 - 8 * i));
}

void PutWord(std::vector<uint8_t>& callData, size_t index, const std::array<uint8_t, 32>& word)
{
    std::copy(word.begin(), word.end(), callData.begin() + 4 + kWord * (index - 1));
}

void CopyDestination(evmTransactionParametersS& parameters, const std::string& text)
{
    const size_t length = std::min(text.size(), sizeof parameters.destination - 1);
    std::memcpy(parameters.destination, text.data(), length);
    parameters.destination[length] = '\0';
}

// The contract text of a token request: the custom data as characters, without "0x" or "0X".
bool ContractText(const evmCallRequestS& request, size_t minimumLength, std::string& contract)
{
    if (request.customData == nullptr || request.customDataLength == nullptr || *request.customData == nullptr ||
        *request.customDataLength < minimumLength)
        return false;
    contract.assign(reinterpret_cast<const char*>(*request.customData), *request.customDataLength);
    if (contract.size() >= 2 && contract[0] == '0' && (contract[1] == 'x' || contract[1] == 'X'))
        contract.erase(0, 2);
    return true;
}

std::string UpperHex(const uint8_t* begin, const uint8_t* end) { return HexEncode(std::vector<uint8_t>(begin, end), false); }

}  // namespace

bool HexToAbiWord(const std::string& text, std::array<uint8_t, 32>& word)
{
    word.fill(0);
    const std::string digits = StripHexPrefix(text);
    if (digits.size() > 2 * kWord)
        return false;
    const size_t bytes = digits.size() / 2;
    for (size_t i = 0; i < bytes; ++i)
        word[kWord - bytes + i] = HexPairToByte(digits.c_str() + 2 * i);
    return true;
}

std::array<uint8_t, 32> Uint256ToAbiWord(const uint256_t& value)
{
    std::array<uint8_t, 32> word{};
    const std::vector<uint8_t> bytes = Uint256ToMinimalBytes(value);
    std::copy(bytes.begin(), bytes.end(), word.end() - static_cast<std::ptrdiff_t>(bytes.size()));
    return word;
}

uint16_t BuildEvmCallData(const evmCallRequestS& request, std::vector<uint8_t>& callData, std::string& contractText)
{
    evmTransactionParametersS* parameters = request.parameters;
    const uint32_t kind = request.callFunction;
    if (kind != ETHC_Transfer && kind != ETHC_Approve && kind != ETHC_SafeTransferFrom && kind != ETHC_TransferOut)
        return EC_NO_ERROR;
    if (parameters == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const uint256_t amount = AmountFromWords(parameters->amount);
    std::array<uint8_t, 32> word{};
    std::vector<uint8_t> built;
    std::string contract;

    if (kind == ETHC_TransferOut) {
        if (!ContractText(request, 2, contract) || request.crossChainRecipient.empty())
            return EC_WRONG_PARAMETER_VALUE;
        contract = StripHexPrefix(contract);
        built.assign(4 + 4 * kWord, 0);
        PutSelector(built, kind);
        if (!HexToAbiWord(contract, word))
            return EC_WRONG_PARAMETER_VALUE;
        PutWord(built, 1, word);
        if (!HexToAbiWord(request.crossChainRecipient, word))
            return EC_WRONG_PARAMETER_VALUE;
        PutWord(built, 2, word);
        PutWord(built, 3, Uint256ToAbiWord(amount));
        PutWord(built, 4, Uint256ToAbiWord(uint256_t(static_cast<uint64_t>(request.headBlockTime) + 3600)));
        // The chain's own coin travels as value with the relay fee; a token moves by the call and
        // the coin pays only the relay fee.
        uint256_t value(request.relayFee);
        if (contract == std::string(40, '0')) {
            value = amount;
            AddToUint256(value, request.relayFee);
        }
        callData = std::move(built);
        AmountToWords(value, parameters->amount);
        CopyDestination(*parameters, request.crossChainContract);
        parameters->destinationType = AT_PKH;
    } else {
        // The recipient (and the sender of a safeTransferFrom) are needed: a missing one would
        // send the tokens to the zero address.
        if (request.recipient.empty() || (kind == ETHC_SafeTransferFrom && request.sender.empty()))
            return EC_WRONG_PARAMETER_VALUE;
        if (!ContractText(request, 3, contract))
            return EC_WRONG_PARAMETER_VALUE;
        size_t index = 1;
        built.assign(kind == ETHC_SafeTransferFrom ? 4 + 3 * kWord : 4 + 2 * kWord, 0);
        PutSelector(built, kind);
        if (kind == ETHC_SafeTransferFrom) {
            if (!HexToAbiWord(request.sender, word))
                return EC_WRONG_PARAMETER_VALUE;
            PutWord(built, index++, word);
        }
        if (!HexToAbiWord(request.recipient, word))
            return EC_WRONG_PARAMETER_VALUE;
        PutWord(built, index++, word);
        PutWord(built, index, Uint256ToAbiWord(amount));
        callData = std::move(built);
        CopyDestination(*parameters, contract);
        AmountToWords(uint256_t(0), parameters->amount);
    }
    contractText = contract;
    if (request.customData != nullptr)
        *request.customData = callData.data();
    if (request.customDataLength != nullptr)
        *request.customDataLength = static_cast<uint32_t>(callData.size());
    return EC_NO_ERROR;
}

void DecodeEvmCall(const std::vector<uint8_t>& data, uint32_t& kind, std::vector<uint8_t>& to, uint256_t& value,
                   std::vector<std::string>& arguments)
{
    kind = ETHC_errCall;
    if (data.empty()) {
        kind = ETHC_None;
        return;
    }
    if (data.size() < 4)
        return;
    arguments.clear();
    const uint8_t* d = data.data();
    const uint8_t* end = d + data.size();
    const uint32_t selector = (uint32_t(d[0]) << 24) | (uint32_t(d[1]) << 16) | (uint32_t(d[2]) << 8) | d[3];
    switch (selector) {
    case ETHC_Transfer:
    case ETHC_Approve:
        if (value != uint256_t(0) || data.size() < 68)
            return;
        arguments = {HexEncode(to, false), value.str(10)};
        to.assign(d + 16, d + 36);
        value = BytesToUint256(d + 36, 32, end);
        kind = selector;
        return;
    case ETHC_TransferFrom:
    case ETHC_SafeTransferFrom:
        if (value != uint256_t(0) || data.size() < 100)
            return;
        arguments = {UpperHex(d + 16, d + 36), HexEncode(to, false), value.str(10)};
        to.assign(d + 48, d + 68);
        value = BytesToUint256(d + 68, 32, end);
        kind = selector;
        return;
    case ETHC_TransferOut:
        if (data.size() < 132)
            return;
        arguments = {UpperHex(d + 16, d + 36), UpperHex(d + 48, d + 68), BytesToUint256(d + 68, 32, end).str(10),
                     BytesToUint256(d + 124, 8, end).str(10)};
        kind = selector;
        return;
    default:
        kind = ETHC_Unknown;
        return;
    }
}

}  // namespace tamber
