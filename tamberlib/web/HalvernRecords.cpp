/*
 * Turns one JSON history element into a transactionDataS. ParseTransactionRecord chooses a reader
 * by chain family; the reader checks the members it needs and fills a local record, which replaces
 * the caller's only on success. The EOS reader chooses once more, by action name, through a table
 * of the action parsers. The small accessors that return numbers dereference the member without a
 * test, so a reader must check the member's presence and type before it calls them.
 */
#include "web/HalvernRecords.h"

#include "codec/JsonBody.h"
#include "currency/Currency.h"
#include "web/WebService.h"

#include <tamberlib/AddressTypes.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace tamber {

namespace {

using Json = rapidjson::Value;

// Null stands for both a missing member and one of another type, so callers need a single test for
// a usable string.
const Json* StringMember(const Json& object, const char* name)
{
    const Json* value = JsonMember(object, name);
    return value && value->IsString() ? value : nullptr;
}

std::string_view View(const Json& value)
{
    return { value.GetString(), value.GetStringLength() };
}

// Gives an empty text for a missing member, so optional members can be read without a check first.
std::string Text(const Json& object, const char* name)
{
    const Json* value = StringMember(object, name);
    return value ? std::string(View(*value)) : std::string();
}

bool HasStrings(const Json& object, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!StringMember(object, name))
            return false;
    return true;
}

bool HasUint64(const Json& object, const char* name)
{
    const Json* value = JsonMember(object, name);
    return value && value->IsUint64();
}

// Only valid after HasUint64 has accepted the same member; the pointer is not tested here.
uint64_t Uint64(const Json& object, const char* name)
{
    return JsonMember(object, name)->GetUint64();
}

// Needs a string member that was checked before. Text that is no number does not fail the record:
// it is read by the rules of BackendDecimal.
uint64_t Decimal(const Json& object, const char* name)
{
    return BackendDecimal(View(*StringMember(object, name)));
}

// Has the same precondition as Decimal but keeps 256 bits, since EVM values in the smallest unit
// easily pass 2^64.
uint256_t Amount(const Json& object, const char* name)
{
    return uint256_t(View(*StringMember(object, name)));
}

// A count as 128-bit text; all bits set (-1) when it does not fit in 64 bits.
uint64_t Confirmations(const Json& object, const char* name)
{
    const Unsigned128 value(View(*StringMember(object, name)));
    // The text 18446744073709551616 (2^64) has an upper half of 1 and so gives UINT64_MAX.
    return value.upper() ? UINT64_MAX : value.lower();
}

transactionIoS Entry(std::string address, const uint256_t& amount, std::string detail = {}, std::string note = {})
{
    transactionIoS entry;
    entry.address = std::move(address);
    entry.amount = amount;
    entry.detail = std::move(detail);
    entry.note = std::move(note);
    return entry;
}

// Builds one input and one output that both carry the full value. The optional members
// (contractAddress, v, input) refine the record after the required ones are in.
bool ReadEvm(walletTypeE type, const Json& e, transactionDataS& r, const recordReadersS& readers)
{
    if (!HasStrings(e, { "txHash", "from", "to", "gas", "gasPrice", "nonce", "value", "confirmations", "time" }))
        return false;
    r.hash = Text(e, "txHash");
    const uint256_t amount = Amount(e, "value");
    r.inputs.push_back(Entry(Text(e, "from"), amount));
    r.outputs.push_back(Entry(Text(e, "to"), amount));
    // With a contract address the output names the contract in place of the "to" account, and the
    // input's detail carries the same address. The entries must already exist, as both are changed
    // by index 0.
    if (StringMember(e, "contractAddress")) {
        r.outputs[0].address = Text(e, "contractAddress");
        r.inputs[0].detail = r.outputs[0].address;
    }
    r.feeUnits = Decimal(e, "gas");
    r.feeUnitPrice = Decimal(e, "gasPrice");
    r.time = Decimal(e, "time");
    r.nonce = Decimal(e, "nonce");
    r.confirmations = Confirmations(e, "confirmations");
    // Without a "v" string the chain id preset by ParseTransactionRecord stays.
    if (const Json* v = StringMember(e, "v")) {
        // (v - 35) / 2 in 32-bit arithmetic: a v below 35 gives a negative id, kept sign-extended.
        const std::string text(View(*v));
        const auto value = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
        // A v of 37 or 38 gives chain id 1, because the division drops the odd bit. A v of 27
        // gives -8 / 2 = -4, stored as 0xFFFFFFFFFFFFFFFC.
        const auto id = static_cast<int32_t>((int64_t(value) - 35) / 2);
        r.chainId = static_cast<uint64_t>(static_cast<int64_t>(id));
    }
    const std::string input = Text(e, "input");
    // A bare "0x" is two characters long and holds no call data. The decoder runs last, so that it
    // is handed a record whose other fields are filled.
    if (input.size() > 2 && readers.evmDecoder)
        readers.evmDecoder->DecodeEvmInput(type, r, input);
    return true;
}

// Like the EVM reading, but the memo is required and goes into the output's note.
bool ReadCryptoOrg(const Json& e, transactionDataS& r)
{
    if (!HasStrings(e, { "txHash", "from", "to", "gas", "gasPrice", "value", "memo", "time", "confirmations" }))
        return false;
    r.hash = Text(e, "txHash");
    const uint256_t amount = Amount(e, "value");
    r.inputs.push_back(Entry(Text(e, "from"), amount));
    r.outputs.push_back(Entry(Text(e, "to"), amount, {}, Text(e, "memo")));
    r.feeUnits = Decimal(e, "gas");
    r.feeUnitPrice = Decimal(e, "gasPrice");
    r.time = Decimal(e, "time");
    r.confirmations = Confirmations(e, "confirmations");
    // Replaces the UINT64_MAX preset, as this reading takes no nonce from the element.
    r.nonce = 0;
    return true;
}

// Here "time" has to be a JSON integer, while the EVM, Solana and UTXO readers expect it as text.
bool ReadXrp(const Json& e, transactionDataS& r)
{
    if (!HasStrings(e, { "id", "from", "to", "memo", "fee", "amount", "txStatus" }) || !HasUint64(e, "time"))
        return false;
    r.hash = Text(e, "id");
    // The backend gives the whole fee, so the unit price is 1 and units times price is still the
    // fee.
    r.feeUnitPrice = 1;
    r.feeUnits = Decimal(e, "fee");
    r.time = Uint64(e, "time");
    r.status = txStatusFromText(View(*StringMember(e, "txStatus")));
    const uint256_t amount = Amount(e, "amount");
    r.inputs.push_back(Entry(Text(e, "from"), amount));
    r.outputs.push_back(Entry(Text(e, "to"), amount, {}, Text(e, "memo")));
    return true;
}

// ---- EOS actions ----

// An object member holding the strings "normalized" and "type".
const Json* EosAsset(const Json& data, const char* name)
{
    const Json* asset = JsonMember(data, name);
    return asset && asset->IsObject() && HasStrings(*asset, { "normalized", "type" }) ? asset : nullptr;
}

transactionIoS EosAssetEntry(const std::string& to, const Json& asset)
{
    // The amount is read as a 64-bit number and then widened, so a larger one becomes the largest
    // 64-bit value. The asset's type goes into the entry's detail.
    return Entry(to, uint256_t(BackendDecimal(View(*StringMember(asset, "normalized")))), Text(asset, "type"));
}

// The sender's entry carries no amount; its detail names the action, and the amounts stand on the
// outputs.
void EosSender(transactionDataS& r, const Json& data, const char* key, const char* action)
{
    r.inputs.push_back(Entry(Text(data, key), uint256_t(0u), action));
}

} // namespace

// All checks come before the first push_back, here and in the other action parsers, so a refused
// action leaves the record as it was. Keep that order when adding members.
bool ParseEosTransfer(const Json& data, transactionDataS& r)
{
    const Json* amount = EosAsset(data, "amount");
    if (!HasStrings(data, { "from", "to", "memo" }) || !amount)
        return false;
    EosSender(r, data, "from", "transfer");
    r.outputs.push_back(EosAssetEntry(Text(data, "to"), *amount));
    r.outputs.back().note = Text(data, "memo");
    return true;
}

bool ParseEosNewAccount(const Json& data, transactionDataS& r)
{
    if (!HasStrings(data, { "creator", "name", "ownerKeys", "activeKeys" }))
        return false;
    EosSender(r, data, "creator", "newaccount");
    // The new account's owner keys go into the detail and its active keys into the note.
    r.outputs.push_back(Entry(Text(data, "name"), uint256_t(0u), Text(data, "ownerKeys"), Text(data, "activeKeys")));
    return true;
}

bool ParseEosBuyRam(const Json& data, transactionDataS& r)
{
    const Json* amount = EosAsset(data, "amount");
    if (!HasStrings(data, { "from", "to" }) || !amount)
        return false;
    EosSender(r, data, "from", "buyram");
    r.outputs.push_back(EosAssetEntry(Text(data, "to"), *amount));
    return true;
}

namespace {

// delegatebw and undelegatebw: network stake first, CPU stake second.
bool ReadEosStakes(const Json& data, transactionDataS& r, const char* action, bool withTransfer)
{
    const Json* network = EosAsset(data, "stakeNetwork");
    const Json* cpu = EosAsset(data, "stakeCPU");
    const Json* transfer = JsonMember(data, "transfer");
    if (!HasStrings(data, { "from", "to" }) || !network || !cpu)
        return false;
    // Only delegatebw needs an integer "transfer" member; for undelegatebw it is ignored, even
    // when present, and the flag stays 0.
    if (withTransfer && !(transfer && transfer->IsInt()))
        return false;
    const bool transferred = withTransfer && transfer->GetInt() != 0;
    EosSender(r, data, "from", action);
    const std::string to = Text(data, "to");
    // Both outputs go to the same account, so their order is what tells network stake from CPU
    // stake.
    for (const Json* stake : { network, cpu }) {
        r.outputs.push_back(EosAssetEntry(to, *stake));
        r.outputs.back().flag = transferred ? 1 : 0;
    }
    return true;
}

} // namespace

bool ParseEosDelegateBw(const Json& data, transactionDataS& r)
{
    return ReadEosStakes(data, r, "delegatebw", true);
}

bool ParseEosUndelegateBw(const Json& data, transactionDataS& r)
{
    return ReadEosStakes(data, r, "undelegatebw", false);
}

bool ParseEosBuyRamBytes(const Json& data, transactionDataS& r)
{
    if (!HasStrings(data, { "from", "to" }) || !HasUint64(data, "bytes"))
        return false;
    EosSender(r, data, "from", "buyrambytes");
    // The amount is a number of bytes, not of tokens, and the empty detail shows that no asset
    // type belongs to it.
    r.outputs.push_back(Entry(Text(data, "to"), uint256_t(Uint64(data, "bytes"))));
    return true;
}

bool ParseEosSellRam(const Json& data, transactionDataS& r)
{
    if (!StringMember(data, "from") || !HasUint64(data, "bytes"))
        return false;
    // Selling has no receiver, so no output is added and the byte count stands on the input, which
    // is 0 in the other actions.
    r.inputs.push_back(Entry(Text(data, "from"), uint256_t(Uint64(data, "bytes")), "sellram"));
    return true;
}

namespace {

bool ReadEos(const Json& e, transactionDataS& r)
{
    const Json* data = JsonMember(e, "data");
    if (!StringMember(e, "type") || !data || !data->IsObject() || !HasUint64(e, "confirmations")
        || !HasStrings(e, { "txid", "reqAddress" }) || !HasUint64(e, "timestamp"))
        return false;
    using Reader = bool (*)(const Json&, transactionDataS&);
    // The index is the number eosActionFromText returns, so this table and the name list there
    // must keep the same order.
    static constexpr Reader readers[] = { ParseEosTransfer, ParseEosNewAccount, ParseEosBuyRam,
        ParseEosDelegateBw, ParseEosUndelegateBw, ParseEosBuyRamBytes, ParseEosSellRam };
    const int action = eosActionFromText(View(*StringMember(e, "type")));
    // An unknown name gives 7, the size of the table, and makes the element unusable. The bounds
    // test must come before the table is indexed.
    if (action < 0 || action >= int(std::size(readers)) || !readers[action](*data, r))
        return false;
    r.hash = Text(e, "txid");
    r.time = Uint64(e, "timestamp");
    r.confirmations = Uint64(e, "confirmations");
    r.feeUnits = 0;
    r.feeUnitPrice = 0;
    return true;
}

// Only TRANSFER instructions with three string parameters give entries. Others are skipped without
// failing the element, so a usable record may have no inputs or outputs.
bool ReadSolana(const Json& e, transactionDataS& r)
{
    const Json* instructions = JsonMember(e, "instructions");
    if (!HasStrings(e, { "txHash", "time", "fee", "txStatus" }) || !instructions || !instructions->IsArray())
        return false;
    r.hash = Text(e, "txHash");
    r.feeUnitPrice = 1;
    r.feeUnits = Decimal(e, "fee");
    r.time = Decimal(e, "time");
    r.status = txStatusFromText(View(*StringMember(e, "txStatus")));
    for (const Json& instruction : instructions->GetArray()) {
        const Json* kind = StringMember(instruction, "instruction");
        const Json* parameters = JsonMember(instruction, "parameters");
        if (!kind || View(*kind) != "TRANSFER" || !parameters || !parameters->IsArray() || parameters->Size() != 3)
            continue;
        // The parameters are taken by position: sender, receiver, amount.
        const auto& p = parameters->GetArray();
        if (!p[0].IsString() || !p[1].IsString() || !p[2].IsString())
            continue;
        const uint256_t amount(View(p[2]));
        r.inputs.push_back(Entry(std::string(View(p[0])), amount));
        r.outputs.push_back(Entry(std::string(View(p[1])), amount));
    }
    return true;
}

// One UTXO input or output; amount holds its value (64-bit decimal text).
transactionIoS UtxoEntry(walletTypeE type, const Json& item, uint64_t value, const recordReadersS& readers)
{
    // A member that is missing or no string leaves its text empty; the address and "spent" are not
    // required here.
    transactionIoS entry = Entry(Text(item, "address"), uint256_t(value), Text(item, "spent"));
    const Json* vOut = JsonMember(item, "vOut");
    if (vOut && vOut->IsInt())
        entry.index = vOut->GetInt();
    const Json* kind = JsonMember(item, "type");
    // Negative numbers are accepted too, since only the low 8 bits count later: -128 ends in 0x80
    // and is read as 128.
    if (kind && kind->IsInt64())
        entry.addressType = addressTypeFromBackend(static_cast<uint64_t>(kind->GetInt64()));
    else if (kind && kind->IsUint64())
        entry.addressType = addressTypeFromBackend(kind->GetUint64());
    // For Groestlcoin the type comes from the address itself and overrides the backend's number;
    // without the rules object it is 0.
    if (type == WT_groestlCoin)
        entry.addressType = readers.groestl ? readers.groestl->AddressType(entry.address.c_str()) : 0;
    return entry;
}

// Corrects the fee that ReadUtxo left as inputs minus outputs, so it must run after both loops.
// Each certificate also becomes an entry whose address is a fixed label and whose note holds the
// value, except the withdrawal, which is an input with an amount.
void CardanoCertificates(const Json& e, transactionDataS& r)
{
    const uint64_t cost = HasUint64(e, "registrationCost") ? Uint64(e, "registrationCost") : 0;
    if (StringMember(e, "registeredAddress")) {
        r.outputs.push_back(Entry("registeredAddress", uint256_t(cost), {}, Text(e, "registeredAddress")));
        // The deposit leaves the inputs without being an output: inputs of 10, outputs of 7 and a
        // cost of 2 leave a fee of 1.
        r.feeUnits -= cost;
    }
    if (StringMember(e, "deregisteredAddress")) {
        r.outputs.push_back(Entry("deregisteredAddress", uint256_t(cost), {}, Text(e, "deregisteredAddress")));
        // A returned deposit adds to what can be spent: inputs of 10, outputs of 11 and a cost of
        // 2 give -1 + 2 = 1. The -1 is held modulo 2^64 until then.
        r.feeUnits += cost;
    }
    if (StringMember(e, "delegatedTo"))
        r.outputs.push_back(Entry("delegatedTo", uint256_t(0u), {}, Text(e, "delegatedTo")));
    if (StringMember(e, "withdrawAmount")) {
        const uint256_t amount = Amount(e, "withdrawAmount");
        r.inputs.push_back(Entry("withdrawAmount", amount));
        r.feeUnits += amount.low64();
    }
    // A stated fee wins over the computed one, so this has to follow every adjustment above.
    if (StringMember(e, "txFee"))
        r.feeUnits = Decimal(e, "txFee");
    if (StringMember(e, "drepDelegation"))
        r.outputs.push_back(Entry("drepDelegation", uint256_t(0u), {}, Text(e, "drepDelegation")));
}

// Reads the families that give inputs and outputs. The fee is not taken from a member but worked
// out as the sum of the inputs less the sum of the outputs, with a unit price of 1.
bool ReadUtxo(walletTypeE type, const Json& e, transactionDataS& r, const recordReadersS& readers)
{
    const Json* inputs = JsonMember(e, "inputs");
    const Json* outputs = JsonMember(e, "outputs");
    if (!HasStrings(e, { "id", "time" }) || !HasUint64(e, "size") || !HasUint64(e, "confirmations") || !inputs
        || !inputs->IsArray() || !outputs || !outputs->IsArray())
        return false;
    const bool cardano = (type & WTM_family) == BT_cardano;
    r.hash = Text(e, "id");
    r.time = Decimal(e, "time");
    r.size = Uint64(e, "size");
    r.confirmations = Uint64(e, "confirmations");
    r.feeUnitPrice = 1;
    r.feeUnits = 0;
    for (const Json& input : inputs->GetArray()) {
        // The address only has to be present: a null one gives an entry with an empty address,
        // while the amount must be text.
        if (!input.IsObject() || !JsonMember(input, "address") || !StringMember(input, "amount"))
            return false;
        const uint64_t value = Decimal(input, "amount");
        r.feeUnits += value;
        r.inputs.push_back(UtxoEntry(type, input, value, readers));
    }
    for (const Json& output : outputs->GetArray()) {
        const Json* address = JsonMember(output, "address");
        const Json* amount = JsonMember(output, "amount");
        if (!output.IsObject() || !address || !amount)
            return false;
        // Only Cardano may have outputs with both members null, and they are passed over. In other
        // families, or with just one of them null, the element is unusable.
        if (cardano && address->IsNull() && amount->IsNull())
            continue;
        if (!address->IsString() || !amount->IsString())
            return false;
        const uint64_t value = Decimal(output, "amount");
        // Unsigned arithmetic may pass below 0 here; the result is right again once the Cardano
        // corrections add what the outputs had in excess.
        r.feeUnits -= value;
        r.outputs.push_back(UtxoEntry(type, output, value, readers));
    }
    if (cardano)
        CardanoCertificates(e, r);
    return true;
}

} // namespace

uint32_t BackendFamily(walletTypeE type)
{
    const uint32_t family = type & WTM_family;
    if (family != 0)
        return family;
    const uint32_t coin = type & WTM_subType;
    // These coins have no family bits, so only the coin number can tell them apart.
    if (coin == WT_ripple)
        return BT_ripple;
    return coin == WT_stellar ? uint32_t(BT_stellar) : 0;
}

uint64_t BackendDecimal(std::string_view text)
{
    // strtoull needs a closing NUL, which a string_view does not promise.
    const std::string copy(text);
    // strtoull leaves errno alone on success, so an old ERANGE would otherwise pass for an
    // overflow.
    errno = 0;
    const unsigned long long value = std::strtoull(copy.c_str(), nullptr, 10);
    return errno == ERANGE ? UINT64_MAX : uint64_t(value);
}

uint8_t txStatusFromText(std::string_view text)
{
    // The spelling is matched as it stands; changing it would turn this status into TXS_unknown.
    if (text == "nonExistant")
        return TXS_nonExistant;
    if (text == "inBlockchain")
        return TXS_inBlockchain;
    if (text == "inMempool")
        return TXS_inMempool;
    if (text == "rejected")
        return TXS_rejected;
    return TXS_unknown;
}

uint8_t addressTypeFromBackend(uint64_t number)
{
    // Higher bits are dropped first: 272 (0x110) becomes 16 and is read as AT_PKH.
    switch (number & 0xFF) {
    case 16:
        return AT_PKH;
    case 18:
        return AT_PSH;
    case 21:
        return AT_P2WPKH;
    case 128:
        return AT_CardanoByron;
    case 129:
        return AT_CardanoShelley;
    case 130:
        return AT_CardanoToken;
    default:
        return AT_All;
    }
}

int eosActionFromText(std::string_view text)
{
    // The position in this list is the returned number and also the index into the readers of
    // ReadEos.
    static constexpr std::string_view names[]
        = { "transfer", "newaccount", "buyram", "delegatebw", "undelegatebw", "buyrambytes", "sellram" };
    for (int i = 0; i < int(std::size(names)); ++i)
        if (text == names[i])
            return i;
    return 7;
}

bool ParseTransactionRecord(
    walletTypeE type, const rapidjson::Value& element, transactionDataS* record, const recordReadersS& readers)
{
    if (!record || !element.IsObject())
        return false;
    // Filled apart from the caller's record, because a reader may fail after it has already added
    // entries.
    transactionDataS r;
    // These presets stay wherever a reader sets nothing: only the XRP and Solana readers set a
    // status, and only the EVM reader a chain id.
    r.nonce = UINT64_MAX;
    r.chainId = 0x7FFFFFFF;
    r.status = TXS_inBlockchain;
    bool usable;
    switch (BackendFamily(type)) {
    case 0xC0000: // Velas EVM
    case BT_ethereum:
    case BT_ethereumCustom:
        usable = ReadEvm(type, element, r, readers);
        break;
    case BT_cryptoOrg:
        usable = ReadCryptoOrg(element, r);
        break;
    case BT_ripple:
        usable = ReadXrp(element, r);
        break;
    case BT_eos:
        usable = ReadEos(element, r);
        break;
    case BT_solana:
        usable = ReadSolana(element, r);
        break;
    default:
        // Every family without a case of its own is read as inputs and outputs.
        usable = ReadUtxo(type, element, r, readers);
        break;
    }
    if (!usable)
        return false;
    *record = std::move(r);
    return true;
}

} // namespace tamber
