#include "currency/EvmTransactionDisplay.h"

#include "codec/AmountText.h"
#include "codec/TextCodecs.h"
#include "currency/CurrencyEthereum.h"
#include "currency/EvmCallData.h"
#include "currency/EvmTransactionReader.h"
#include "currency/RuleHelpers.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/EthCallE.h>

#include <algorithm>

namespace tamber {
namespace {

constexpr uint32_t kNonFungibleKind = 2;
constexpr size_t kCallDataPiece = 64;

// The token record of the token block, when it verifies.
struct TokenRecord {
    bool present = false;
    std::vector<uint8_t> contract;
    std::string ticker;
    int64_t decimals = -1;
    std::vector<uint8_t> name;
    uint32_t kind = 0;
};

TokenRecord ReadTokenRecord(const std::vector<uint8_t>& blob)
{
    TokenRecord record;
    if (blob.empty())
        return record;
    tokenInfoS info = ReadSignedTokenInfo(blob);
    if (info.tokenAddress.empty())
        return record;
    record.present = true;
    // The contract is the 20 address bytes, or their hexadecimal text.
    record.contract = info.tokenAddress;
    if (record.contract.size() != 20) {
        const std::vector<uint8_t> decoded
            = HexDecode(std::string(info.tokenAddress.begin(), info.tokenAddress.end()));
        if (!decoded.empty())
            record.contract = decoded;
    }
    record.ticker = info.symbol;
    record.decimals = info.decimals;
    record.name = info.extraBytes;
    record.kind = info.extraNumber;
    return record;
}

std::string SelectorText(const std::vector<uint8_t>& data)
{
    return HexEncode(
        std::vector<uint8_t>(data.begin(), data.begin() + std::min<size_t>(4, data.size())), true);
}

transactionIoS Entry(std::string address, const uint256_t& amount, uint8_t flag, int32_t index)
{
    transactionIoS entry;
    entry.address = std::move(address);
    entry.amount = amount;
    entry.flag = flag;
    entry.index = index;
    entry.addressType = AT_PKH;
    return entry;
}

} // namespace

bool DescribeEvmTransaction(CurrencyEthereum& rules, const evmTransactionS& p, parsedTransactionS& out,
    const uint256_t& multiplier, const std::string& context)
{
    out.fee = static_cast<int64_t>(p.gasLimit);
    out.feeUnitPrice = p.gasPrice;
    out.priorityFee = static_cast<uint64_t>(p.priorityFee);
    out.details.clear();
    out.notices.clear();
    out.warnings.clear();
    out.remarks.clear();
    out.outputs.clear();

    // Bytes without a type block (a transaction handed in by another application) still show the
    // recipient they carry, in the chain's account form.
    const uint8_t shownType = p.destinationType == 0 ? uint8_t(AT_PKH) : p.destinationType;
    std::string shown = rules.AddressForType(rules.ChecksumAddressFromBytes(p.to), shownType, nullptr);
    if (shownType == AT_PKH && !shown.empty())
        shown = "0x" + shown;

    const TokenRecord record = ReadTokenRecord(p.tokenRecord);
    const uint32_t kind = p.callKind;
    const std::vector<uint8_t> crossChainContract = HexDecode(rules.CrossChainContractAddress());
    if ((kind == ETHC_Transfer || kind == ETHC_Approve) && record.present && record.contract != p.contract)
        return false;
    if (kind == ETHC_TransferOut
        && (!record.present || crossChainContract.empty() || p.contract != crossChainContract))
        return false;

    const bool nonFungible = record.present && record.kind == kNonFungibleKind;
    if ((p.to != p.contract && !record.present) || nonFungible)
        out.details.push_back("Contract Address:\n0x" + rules.ChecksumAddressFromBytes(p.contract));
    if (p.chainId != rules.ChainId())
        out.details.push_back("Chain ID: " + std::to_string(p.chainId));

    uint256_t shownMultiplier = multiplier;
    if (record.present && record.decimals >= 0) {
        shownMultiplier = PowerOfTen(static_cast<uint64_t>(record.decimals));
        if (shownMultiplier != multiplier && !nonFungible)
            out.remarks.push_back("Decimals setting for this custom token differs from the blockchain.");
    }
    out.multiplier = shownMultiplier;
    out.tickerText = !p.tickerText.empty() ? p.tickerText : rules.Ticker();
    const std::string& tokenTicker = record.ticker;

    if (kind == ETHC_Approve) {
        const std::string spender
            = (!crossChainContract.empty() && p.to == crossChainContract) ? "Transfer Out" : shown;
        out.notices.push_back("Approve:\n" + spender);
        out.notices.push_back("Amount (" + tokenTicker + "):\n" + FormatAmount(p.value, shownMultiplier, ""));
    } else if (kind == ETHC_TransferFrom || kind == ETHC_SafeTransferFrom
        || (kind == ETHC_Transfer && nonFungible)) {
        out.notices.push_back("To:\n" + shown);
        out.notices.push_back("Token ID:\n0x" + LowerHexWithoutLeadingZeros(p.value));
    } else if (kind == ETHC_TransferOut) {
        if (record.name.empty() || p.callArguments.size() < 4)
            return false;
        const uint256_t amount(p.callArguments[2]);
        uint256_t relayFee = p.value;
        if (record.contract == std::vector<uint8_t>(20, 0)) {
            // The coin itself travels: the value is the amount plus the relay fee.
            if (relayFee < amount)
                return false;
            relayFee -= amount;
        }
        out.notices.push_back(
            rules.Testnet() ? "Transfer to Binance chain test" : "Transfer to Binance chain");
        out.notices.push_back("Recipient:\n" + rules.CrossChainAddressFromHex(p.callArguments[1]));
        out.notices.push_back("Amount (" + tokenTicker + "):\n" + FormatAmount(amount, shownMultiplier, ""));
        out.notices.push_back(
            "Relay fee (" + out.tickerText + "):\n" + FormatAmount(relayFee, PowerOfTen(18), ""));
    } else {
        transactionIoS output;
        output.address = shown;
        output.amount = p.value;
        output.detail = !tokenTicker.empty() ? tokenTicker : !context.empty() ? context : out.tickerText;
        output.addressType = AT_errType;
        out.outputs.push_back(output);
    }
    if (kind == ETHC_Unknown) {
        // Never shown as a plain transfer: the call and its selector are named.
        out.notices.push_back("Unknown function call:\n0x" + SelectorText(p.data));
        out.warnings.push_back("Contains unknown data provided by 3rd party");
    }
    out.parsed = 1;
    return true;
}

bool DecodeEvmTransaction(
    const CurrencyEthereum& rules, const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* out)
{
    if (out == nullptr || data == nullptr)
        return false;
    evmTransactionS p;
    const bool bare = length >= 4 && data[0] == 0x02 && data[1] == 0x00 && data[2] == 0xED && data[3] == 0xFE;
    if (bare) {
        p.data.assign(data + 4, data + length);
        p.callKind = ETHC_errCall;
        DecodeEvmCall(p.data, p.callKind, p.to, p.value, p.callArguments);
    } else {
        if (!ParseEvmTransaction(rules, data, length, p, isSigned))
            return false;
        out->feeUnits = p.gasLimit;
        out->feeUnitPrice = p.gasPrice;
        out->nonce = p.nonce;
        out->chainId = static_cast<uint64_t>(p.chainId);
    }

    std::vector<transactionIoS> outputs;
    std::vector<transactionIoS> inputs;
    outputs.push_back(Entry(HexEncode(p.to, false), p.value, 0, 0));
    for (size_t at = 0; at < p.data.size(); at += kCallDataPiece) {
        const size_t size = std::min(kCallDataPiece, p.data.size() - at);
        outputs.push_back(
            Entry(HexEncode(std::vector<uint8_t>(p.data.begin() + at, p.data.begin() + at + size), false),
                uint256_t(size), 1, 1));
    }
    const std::vector<std::string>& a = p.callArguments;
    auto word = [&](const char* text) { inputs.push_back(Entry(text, uint256_t(0), 1, 2)); };
    auto argument = [&](const std::string& address, const std::string& amount, const std::string& detail) {
        transactionIoS entry = Entry(address, uint256_t(amount), 1, 1);
        entry.detail = detail;
        inputs.push_back(entry);
    };
    switch (p.callKind) {
    case ETHC_None:
        break;
    case ETHC_Unknown:
        word("ethcUnknown");
        break;
    case ETHC_Approve:
    case ETHC_Transfer:
        if (a.size() != 2)
            return false;
        word(p.callKind == ETHC_Approve ? "ethcApprove" : "ethcTransfer");
        argument(a[0], a[1], "");
        break;
    case ETHC_TransferFrom:
    case ETHC_SafeTransferFrom:
        if (a.size() != 3)
            return false;
        word(p.callKind == ETHC_TransferFrom ? "ethcTransferFrom" : "ethcSafeTransferFrom");
        argument(a[1], a[2], a[0]);
        break;
    case ETHC_TransferOut:
        if (a.size() != 4)
            return false;
        word("ethcTransferOut");
        argument(a[0], a[2], "");
        outputs[0].address = rules.CrossChainAddressFromHex(a[1]);
        break;
    default:
        word("err_ethCall");
        break;
    }
    out->outputs = std::move(outputs);
    out->inputs = std::move(inputs);
    return true;
}

} // namespace tamber
