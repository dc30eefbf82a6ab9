#include "currency/TronTransactionDisplay.h"

#include "codec/AmountText.h"
#include "codec/SignedTokenRecord.h"
#include "codec/TextCodecs.h"
#include "currency/Currency.h"
#include "currency/TronAddresses.h"
#include "currency/RuleHelpers.h"
#include "currency/TronTransaction.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/EthCallE.h>

namespace tamber {
namespace {

constexpr uint32_t kNonFungibleKind = 2;

struct TronTokenRecord {
    bool present = false;
    std::string contract; // the contract text as the record carries it
    std::string ticker;
    int64_t decimals = -1;
    uint32_t kind = 0;
};

TronTokenRecord ReadTronTokenRecord(const std::vector<uint8_t>& blob)
{
    TronTokenRecord record;
    if (blob.empty())
        return record;
    constexpr uint32_t kAbsent = 0xFFFFFFFF;
    signedTokenInfoS info;
    info.decimals = kAbsent;
    if (!ParseSignedTokenInfo(blob, info) || info.contract.empty())
        return record;
    record.present = true;
    record.contract.assign(info.contract.begin(), info.contract.end());
    record.ticker.assign(info.ticker.begin(), info.ticker.end());
    if (info.decimals != kAbsent)
        record.decimals = info.decimals;
    record.kind = info.kindCode;
    return record;
}

transactionIoS Entry(std::string address, const uint256_t& amount, uint8_t flag, int32_t index, uint8_t type)
{
    transactionIoS entry;
    entry.address = std::move(address);
    entry.amount = amount;
    entry.flag = flag;
    entry.index = index;
    entry.addressType = type;
    return entry;
}

std::string AddressOfHex(const std::string& hex)
{
    return TronBytesToAddress(HexDecode(hex));
}

} // namespace

bool DescribeTronTransaction(const Currency& rules, const tronTransactionS& t, parsedTransactionS& out,
    const uint256_t& multiplier, const std::string& context)
{
    out.details.clear();
    out.notices.clear();
    out.warnings.clear();
    out.remarks.clear();
    out.outputs.clear();
    out.tickerText = rules.Ticker();
    const std::string recipient = TronBytesToAddress(t.to);
    const std::string contract = TronBytesToAddress(t.contract);
    const TronTokenRecord record = ReadTronTokenRecord(t.tokenRecord);
    const uint32_t kind = t.callKind;
    if ((kind == ETHC_Transfer || kind == ETHC_Approve) && record.present && record.contract != contract)
        return false;
    const bool nonFungible = record.present && record.kind == kNonFungibleKind;
    if ((t.to != t.contract && !record.present && !t.contract.empty()) || nonFungible)
        out.details.push_back("Contract Address:\n0x" + contract);

    uint256_t shown = multiplier;
    if (record.present && record.decimals >= 0)
        shown = PowerOfTen(static_cast<uint64_t>(record.decimals));
    if (shown != multiplier)
        // Made in place: GCC 12 misreads the copy of a pushed literal (-Warray-bounds).
        out.remarks.emplace_back("Decimals setting for this custom token differs from the blockchain.");
    out.multiplier = shown;

    if (kind == ETHC_Approve) {
        out.notices.push_back("Approve:\n" + recipient);
        out.notices.push_back("Amount (" + record.ticker + "):\n" + FormatAmount(t.amount, shown, ""));
    } else if (kind == ETHC_TransferFrom || kind == ETHC_SafeTransferFrom
        || (kind == ETHC_Transfer && nonFungible)) {
        out.notices.push_back("To:\n" + recipient);
        out.notices.push_back("Token ID:\n0x" + LowerHexWithoutLeadingZeros(t.amount));
    } else if (kind != ETHC_Unknown) {
        transactionIoS output = Entry(recipient, t.amount, 0, 0, AT_errType);
        output.detail = !record.ticker.empty() ? record.ticker : !context.empty() ? context : rules.Ticker();
        out.outputs.push_back(output);
    }
    if (kind == ETHC_Unknown)
        // Made in place, as the remark above.
        out.warnings.emplace_back("Contains unknown data provided by 3rd party");
    out.fee = -1;
    out.feeUnitPrice = static_cast<uint64_t>(-1);
    out.parsed = 1;
    return true;
}

bool DecodeTronTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS& out)
{
    tronTransactionS t;
    if (!TronParseTransaction(data, length, t, isSigned))
        return false;
    std::vector<transactionIoS> inputs;
    auto word = [&](const char* text) { inputs.push_back(Entry(text, uint256_t(0), 1, 2, AT_PKH)); };
    auto argument = [&](const std::string& address, const std::string& amount, const std::string& detail) {
        transactionIoS entry = Entry(address, uint256_t(amount), 1, 1, AT_PKH);
        entry.detail = detail;
        inputs.push_back(entry);
    };
    const std::vector<std::string>& a = t.callArguments;
    switch (t.callKind) {
    case ETHC_None:
    case ETHC_TransferOut:
        break;
    case ETHC_Unknown:
        word("ethcUnknown");
        break;
    case ETHC_Approve:
    case ETHC_Transfer:
        if (a.size() != 2)
            return false;
        word(t.callKind == ETHC_Approve ? "ethcApprove" : "ethcTransfer");
        argument(AddressOfHex(a[0]), a[1], "");
        break;
    case ETHC_TransferFrom:
    case ETHC_SafeTransferFrom:
        if (a.size() != 3)
            return false;
        word(t.callKind == ETHC_TransferFrom ? "ethcTransferFrom" : "ethcSafeTransferFrom");
        argument(AddressOfHex(a[1]), a[2], AddressOfHex(a[0]));
        break;
    default:
        word("err_ethCall");
        break;
    }

    out.feeUnits = t.feeLimit;
    out.feeUnitPrice = t.refBlockBytes;
    out.confirmations = t.expiration;
    out.time = t.timeStamp;
    uint64_t nonce = 0;
    for (size_t i = 8; i > 0; --i)
        nonce = nonce << 8 | t.refBlockHash[i - 1];
    out.nonce = nonce;
    out.outputs.clear();
    transactionIoS output
        = Entry(TronBytesToAddress(t.to), t.amount, 0, static_cast<int32_t>(t.callKind), AT_PKH);
    output.detail = TronBytesToAddress(t.contract);
    output.note = HexEncode(t.assetOrData, false);
    out.outputs.push_back(output);
    if (!t.signature.empty())
        out.outputs.push_back(Entry(HexEncode(t.signature, false), uint256_t(0), 0, 24, AT_errType));
    out.inputs = std::move(inputs);
    return true;
}

} // namespace tamber
