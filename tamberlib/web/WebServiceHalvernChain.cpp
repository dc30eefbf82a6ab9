// The backend's chain operations around one transaction and one address: balances, unspent
// outputs, raw transactions, broadcast, nonces and account checks.
#include "web/WebServiceHalvern.h"

#include "codec/AmountText.h"
#include "codec/BinaryCodecs.h"
#include "codec/JsonBody.h"
#include "codec/TextCodecs.h"
#include "codec/WalletTypeCodes.h"
#include "currency/Currency.h"
#include "web/HalvernRecords.h"

#include <tamberlib/AddressVerifiedE.h>
#include <tamberlib/StatusWords.h>

#include <cstring>

namespace tamber {

namespace {

using Json = rapidjson::Value;

// Any non-zero kind bits make a type a token, and Balance then insists on a contract address.
bool IsToken(walletTypeE type)
{
    return (type & WTM_kind) != 0;
}

// Account chains, whose unspent outputs come from their history.
bool HistoryOutputsFamily(uint32_t family)
{
    // UnspentTransactions serves these families through Transactions, so they never reach the
    // "getUnspent" request. Adding a family here also means choosing how its history records turn
    // into outputs there.
    return family == BT_eos || family == BT_cryptoOrg || family == BT_ethereum || family == BT_ethereumCustom
        || family == 0xC0000;
}

// A missing or unreadable amount counts as 0. An amount wider than 64 bits keeps only its low
// half: 2^64 + 5 comes back as 5.
uint64_t Low64(const Json& object, const char* name)
{
    uint256_t amount;
    return BackendAmount(object, name, &amount) ? amount.low64() : 0;
}

// The "total", "used" and (with owned) "owned" amounts of an EOS resource object.
void EosResource(const Json& element, const char* name, uint64_t* total, uint64_t* used, uint64_t* owned)
{
    // Without the object the targets are left alone, so they keep what the reset of the record in
    // BalanceRecord gave them.
    const Json* limit = JsonMember(element, name);
    if (!limit || !limit->IsObject())
        return;
    *total = Low64(*limit, "total");
    *used = Low64(*limit, "used");
    // The RAM figures are read without an owned amount, hence the null pointer from that call.
    if (owned)
        *owned = Low64(*limit, "owned");
}

// One balance element as the family's record; false for an element that is skipped.
bool BalanceRecord(walletTypeE type, const Json& element, balanceReply* record)
{
    uint256_t balance, available;
    // The address is tested here although it is not stored in the record: the handler in Balance
    // dereferences it as the map key without a test of its own, relying on this function having
    // returned true.
    if (!element.IsObject() || !BackendAmount(element, "totalBalance", &balance)
        || !JsonString(element, "address"))
        return false;
    // A reply without a usable available amount reports the whole balance as available: a total of
    // "100" alone gives 100 and 100.
    if (!BackendAmount(element, "availableBalance", &available))
        available = balance;
    *record = balanceReply{};
    // The family decides which member of balanceReply is filled (eos, cosmos, big or simple). Code
    // that reads the record has to choose the member by the same family.
    switch (BackendFamily(type)) {
    case BT_eos: {
        auto& eos = record->eos;
        eos.balance = balance.low64();
        eos.available = available.low64();
        EosResource(element, "netLimit", &eos.netTotal, &eos.netUsed, &eos.netOwned);
        EosResource(element, "cpuLimit", &eos.cpuTotal, &eos.cpuUsed, &eos.cpuOwned);
        EosResource(element, "ramLimit", &eos.ramTotal, &eos.ramUsed, nullptr);
        break;
    }
    case BT_cryptoOrg: {
        AmountToWords(balance, record->cosmos.balance);
        AmountToWords(available, record->cosmos.available);
        const auto id = JsonString(element, "accountId");
        // The account id is accepted only as decimal text that fits 64 bits; anything else is
        // stored as 0.
        const auto number = id ? DecimalUint64(*id) : std::nullopt;
        record->cosmos.accountId = number ? *number : 0;
        break;
    }
    case BT_ethereum:
    case BT_ethereumCustom:
    case 0xC0000: // Velas EVM
    case BT_polkadot:
    case BT_tron:
        AmountToWords(balance, record->big.balance);
        AmountToWords(available, record->big.available);
        break;
    // Every family not named above gets 64-bit amounts, so a chain whose balances can exceed that
    // needs a case of its own.
    default:
        record->simple.balance = balance.low64();
        record->simple.available = available.low64();
        break;
    }
    return true;
}

} // namespace

bool WebServiceHalvern::ParseTransactionRecord(
    walletTypeE type, const rapidjson::Value& element, transactionDataS* record) const
{
    recordReadersS readers;
    // The readers only borrow this client and the Groestlcoin object owned by currencies_, so they
    // must not outlive the call. The Groestlcoin pointer is null when the map has no such entry.
    readers.evmDecoder = this;
    const auto groestl = currencies_.find(WT_groestlCoin);
    readers.groestl = groestl == currencies_.end() ? nullptr : groestl->second.get();
    // The namespace qualifier is needed: inside this method the plain name finds the member
    // function, which hides the free function of the same name.
    return tamber::ParseTransactionRecord(type, element, record, readers);
}

// ---- Balances ---------------------------------------------------------------------------------

uint16_t WebServiceHalvern::Balance(walletTypeE type, const std::vector<std::string>& addresses,
    const std::string& tokenContract, BalanceReplyFunction reply)
{
    // Delegation comes before the Supports test, so an explorer client can answer for a type that
    // the backend itself does not handle. The reply function is moved only on this path, which
    // returns at once.
    if (WebService* explorer = DelegateFor(DelegatedOperation::Balance, type))
        return explorer->Balance(type, addresses, tokenContract, std::move(reply));
    if (!Supports(type))
        return EC_BAD_CURRENCY;
    BackendRequestBody body(BackendBodyLayout::SpacedOpen);
    body.List("address", addresses);
    // Empty addresses are dropped from the list, so {"", "a"} is sent as "a", while a list of
    // nothing but empty strings is refused here. The reply function is not called on these early
    // returns.
    if (JoinStrings(addresses, ",", true).empty())
        return EC_WRONG_PARAMETER_VALUE;
    if (IsToken(type)) {
        if (tokenContract.empty())
            return EC_WRONG_PARAMETER_VALUE;
        body.Text("contractAddress", tokenContract);
    }
    body.Raw("includeUnconfirmed", "false");
    requestOptionsS options;
    // The handler calls GetArray without looking at the type, so it depends on the envelope
    // reporting anything but an array as a failure.
    options.check = BackendBodyCheck::Array;
    // The handler runs on the HTTP event thread after this method has returned. It therefore owns
    // copies of what it needs and holds no reference to the arguments.
    auto handler = [type, reply = std::move(reply)](backendReplyS& answer) {
        std::unordered_map<std::string, balanceReply> balances;
        if (answer.status != EC_NO_ERROR) {
            if (reply)
                reply(answer.status, balances);
            return;
        }
        // An unusable element is skipped without failing the reply, so a requested address may be
        // absent from the map. When an address occurs twice, the later element replaces the
        // earlier one.
        for (const Json& element : answer.body->GetArray()) {
            balanceReply record;
            if (BalanceRecord(type, element, &record))
                balances[*JsonString(element, "address")] = record;
        }
        if (reply)
            reply(EC_NO_ERROR, balances);
    };
    return PostAsync(ChainUrl(type, "getBalances"), body.Json(), std::move(handler), options);
}

// ---- Unspent outputs --------------------------------------------------------------------------

uint16_t WebServiceHalvern::UnspentTransactions(walletTypeE type, const std::vector<std::string>& addresses,
    std::vector<unspentOutputS>* outputs, bool withUnconfirmed, char* sourceInfo)
{
    if (WebService* explorer = DelegateFor(DelegatedOperation::UnspentTransactions, type))
        return explorer->UnspentTransactions(type, addresses, outputs, withUnconfirmed, sourceInfo);
    if (!outputs)
        return EC_WRONG_PARAMETER_VALUE;
    const uint32_t family = BackendFamily(type);
    if (HistoryOutputsFamily(family)) {
        std::vector<transactionDataS> history;
        // The null last argument matters: with a cursor to fill, Transactions may append a marker
        // record with an empty hash, which the loop below would treat as a transaction.
        const uint16_t status = Transactions(type, addresses, &history, nullptr, nullptr);
        if (status != EC_NO_ERROR)
            return status;
        for (const transactionDataS& record : history) {
            unspentOutputS output;
            output.txHash = record.hash;
            // An EOS record yields one entry per output, all with the same hash: two outputs give
            // two entries. For the other families a record yields at most one entry, with the
            // amount of its first input and no address set, and a record without inputs yields
            // none.
            if (family == BT_eos) {
                for (const transactionIoS& entry : record.outputs) {
                    output.amount = entry.amount;
                    output.address = entry.address;
                    outputs->push_back(output);
                }
            } else if (!record.inputs.empty()) {
                output.amount = record.inputs[0].amount;
                outputs->push_back(output);
            }
        }
        return EC_NO_ERROR;
    }
    if (!Supports(type))
        return EC_BAD_CURRENCY;
    if (JoinStrings(addresses, ",", true).empty())
        return EC_WRONG_PARAMETER_VALUE;
    BackendRequestBody body(BackendBodyLayout::SpacedOpen);
    body.List("address", addresses);
    // The member is left out altogether when unconfirmed outputs are not wanted; "false" is never
    // sent.
    if (withUnconfirmed)
        body.Raw("ignoreMempoolFilter", "true");
    requestOptionsS options;
    options.providerName = sourceInfo;
    backendReplyS reply = Post(ChainUrl(type, "getUnspent"), body.Json(), options);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    // This request sets no body check, so the envelope may pass any JSON type and the array test
    // has to be made here before GetArray.
    if (!reply.body->IsArray())
        return EC_WRONG_CHECKSUM;
    const auto groestl = currencies_.find(WT_groestlCoin);
    for (const Json& element : reply.body->GetArray()) {
        unspentOutputS output;
        // Unlike in Balance, one incomplete element ends the call. Outputs appended before it stay
        // in the vector, so the caller should use them only on EC_NO_ERROR. The presence test for
        // "vOut" also guards the element["vOut"] lookup below, which requires the member to exist.
        if (!element.IsObject() || !BackendText(element, "address", &output.address)
            || !BackendText(element, "txHash", &output.txHash) || !JsonMember(element, "vOut")
            || !BackendAmount(element, "amount", &output.amount))
            return EC_WRONG_DATA;
        const Json* kind = JsonMember(element, "type");
        output.addressType = kind && kind->IsUint64() ? addressTypeFromBackend(kind->GetUint64()) : 0;
        // For Groestlcoin the address type is worked out from the address itself and replaces the
        // one the backend sent.
        if (type == WT_groestlCoin && groestl != currencies_.end())
            output.addressType = groestl->second->AddressType(output.address.c_str());
        const Json& vOut = element["vOut"];
        output.index = vOut.IsUint() ? vOut.GetUint() : 0;
        // Outputs with a zero amount are dropped, so the result can be shorter than the reply.
        if (output.amount != uint256_t(0u))
            outputs->push_back(std::move(output));
    }
    return EC_NO_ERROR;
}

// ---- Raw transactions -------------------------------------------------------------------------

uint16_t WebServiceHalvern::RawTransactions(
    walletTypeE type, const std::vector<std::string>& ids, uint8_t* out, uint32_t* length)
{
    if (!out || !length)
        return EC_WRONG_PARAMETER_VALUE;
    if (!Supports(type))
        return EC_BAD_CURRENCY;
    // The ids travel as one comma-separated text in "txHash", not as a JSON array.
    const std::string joined = JoinStrings(ids, ",", true);
    if (joined.empty())
        return EC_WRONG_PARAMETER_VALUE;
    BackendRequestBody body(BackendBodyLayout::SpacedOpen);
    body.Text("txHash", joined);
    backendReplyS reply = Post(ChainUrl(type, "getRawTransaction"), body.Json());
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    if (!reply.body->IsArray())
        return EC_WRONG_CHECKSUM;
    std::vector<uint8_t> list;
    // The leading count is the number of elements in the reply, which need not equal the number of
    // ids asked for. Callers should match transactions by the id inside each item, not by
    // position.
    AppendCompactSize(list, reply.body->Size());
    for (const Json& element : reply.body->GetArray()) {
        std::string hash, raw;
        if (!element.IsObject() || !BackendText(element, "txHash", &hash)
            || !BackendText(element, "hexStr", &raw))
            return EC_WRONG_DATA;
        // Each item carries its own byte length in front. With one transaction whose item is 100
        // bytes, the list is 1 count byte + 1 length byte + 100 = 102 bytes.
        const std::vector<uint8_t> item = WriteCompactSizeList({ hash, raw }, true);
        AppendCompactSize(list, item.size());
        list.insert(list.end(), item.begin(), item.end());
    }
    // The list is built completely before its size is compared, so a buffer that is too small
    // stays untouched and *length tells the room needed. In the example above, a room of 100
    // returns EC_WRONG_LENGTH with *length set to 102, and the caller can retry.
    if (list.size() > *length) {
        *length = uint32_t(std::min<size_t>(list.size(), UINT32_MAX));
        return EC_WRONG_LENGTH;
    }
    std::memcpy(out, list.data(), list.size());
    *length = uint32_t(list.size());
    return EC_NO_ERROR;
}

// ---- Broadcast --------------------------------------------------------------------------------

uint16_t WebServiceHalvern::SendTransaction(walletTypeE type, uint8_t* buffer, uint32_t length, bool testOnly)
{
    if (WebService* explorer = DelegateFor(DelegatedOperation::SendTransaction, type))
        return explorer->SendTransaction(type, buffer, length, testOnly);
    // A test request never reaches the backend. The buffer serves both directions, so the
    // explanation is written over the transaction bytes.
    if (testOnly) {
        if (buffer && length >= 1)
            CopyBroadcastReply(buffer, length, "Halvern doesn't support testing.");
        return EC_SERVICE_NOT_AVAILABLE;
    }
    if (length == 0 || !buffer || !Supports(type))
        return EC_BAD_CURRENCY;
    std::string body;
    // For EOS the caller's buffer already holds the request body and is sent unchanged. The other
    // chains get their bytes as hex text, together with the product version as a bare number:
    // version 4.25 would be 40025.
    if (baseType(type) == BT_eos) {
        body.assign(reinterpret_cast<const char*>(buffer), length);
    } else {
        BackendRequestBody request(BackendBodyLayout::Spaced);
        request.Text("hexStr", HexEncode(std::vector<uint8_t>(buffer, buffer + length), false));
        request.Raw("version", std::to_string(ApiVersion()));
        body = request.Json();
    }
    backendReplyS reply = Post(ChainUrl(type, "sendTransaction"), body);
    if (reply.status != EC_NO_ERROR) {
        // A broadcast the network refused: the backend's envelope carries a code and, as its body,
        // the node's reason, which the caller shows.
        const Json* code = reply.document.IsObject() ? JsonMember(reply.document, "errorCode") : nullptr;
        // Both members are taken from the document because reply.body is null on any failure. The
        // object test covers a reply that left no JSON object behind. If no reason text is found,
        // the buffer keeps the transaction bytes.
        const Json* reason = reply.document.IsObject() ? JsonMember(reply.document, "responseBody") : nullptr;
        if (code && !code->IsNull() && reason && reason->IsString() && reason->GetStringLength() > 0)
            CopyBroadcastReply(
                buffer, length, std::string_view(reason->GetString(), reason->GetStringLength()));
        return reply.status;
    }
    // On success the reply text replaces the transaction in the buffer, so a caller who still
    // needs the raw bytes must keep a copy. A body that is not text is passed on as an empty
    // string.
    CopyBroadcastReply(buffer, length,
        reply.body->IsString() ? std::string_view(reply.body->GetString(), reply.body->GetStringLength())
                               : std::string_view());
    return EC_NO_ERROR;
}

// ---- Nonce ------------------------------------------------------------------------------------

uint16_t WebServiceHalvern::OutboundTransactionsCount(
    walletTypeE type, const std::string& address, uint64_t* count)
{
    if (WebService* explorer = DelegateFor(DelegatedOperation::Nonce, type))
        return explorer->OutboundTransactionsCount(type, address, count);
    if (!Supports(type))
        return EC_BAD_CURRENCY;
    if (!count || address.empty())
        return EC_WRONG_PARAMETER_VALUE;
    BackendRequestBody body(BackendBodyLayout::SpacedOpen);
    body.Text("address", address);
    backendReplyS reply = Post(ChainUrl(type, "getNonce"), body.Json());
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    // An empty array is refused as well, since the loop would otherwise end in success without
    // having set *count.
    if (!reply.body->IsArray() || reply.body->Empty())
        return EC_WRONG_CHECKSUM;
    // Each element overwrites *count, so the last one decides. "from" only has to be present; its
    // value is not compared with the address.
    for (const Json& element : reply.body->GetArray()) {
        std::string nonce;
        if (!element.IsObject() || !JsonMember(element, "from") || !BackendText(element, "nonce", &nonce))
            return EC_WRONG_DATA;
        const auto value = DecimalUint64(nonce);
        *count = value ? *value : 0;
    }
    return EC_NO_ERROR;
}

// ---- Account checks ---------------------------------------------------------------------------

uint16_t WebServiceHalvern::AddressExists(walletTypeE type, const std::string& address, bool* exists)
{
    if (WebService* explorer = DelegateFor(DelegatedOperation::AddressExists, type))
        return explorer->AddressExists(type, address, exists);
    if (!Supports(type))
        return EC_BAD_CURRENCY;
    if (!exists || address.empty())
        return EC_WRONG_PARAMETER_VALUE;
    BackendRequestBody body(BackendBodyLayout::SpacedOpen);
    body.Text("address", address);
    requestOptionsS options;
    // The object check is what allows reply.body to be dereferenced and searched for "exists"
    // below.
    options.check = BackendBodyCheck::Object;
    backendReplyS reply = Post(ChainUrl(type, "accountExists"), body.Json(), options);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    const Json* found = JsonMember(*reply.body, "exists");
    // Only a JSON boolean is accepted. On this and every earlier failure *exists keeps the
    // caller's value, so the status must be checked first.
    if (!found || !found->IsBool())
        return EC_WRONG_CHECKSUM;
    *exists = found->GetBool();
    return EC_NO_ERROR;
}

uint16_t WebServiceHalvern::VerifyAddress(
    walletTypeE type, std::vector<std::string> addresses, uint32_t* results, uint32_t count)
{
    if (!Supports(type))
        return EC_BAD_CURRENCY;
    std::vector<std::string> names;
    std::string accounts;
    if (baseType(type) == BT_eos) {
        for (const std::string& address : addresses) {
            std::vector<std::string> parts = SplitString(address, ':', false);
            if (parts.empty())
                return EC_WRONG_PARAMETER_VALUE;
            // Padding to three parts makes the key lookups below valid for short input: "alice"
            // becomes "alice", "", "". Parts beyond the third are kept but not sent.
            parts.resize(std::max<size_t>(parts.size(), 3));
            BackendRequestBody entry(BackendBodyLayout::Spaced);
            entry.Text("accountName", parts[0]).Text("ownerPubKey", parts[1]).Text("activePubKey", parts[2]);
            if (!accounts.empty())
                accounts += ',';
            // The array is put together by hand because BackendRequestBody builds single objects;
            // the finished text goes in below through Raw.
            accounts += entry.Json();
            // One name is stored per address in request order, so an index into names is also the
            // index into results.
            names.push_back(parts[0]);
        }
    }
    BackendRequestBody body(BackendBodyLayout::Spaced);
    body.Raw("accounts", "[" + accounts + "]");
    requestOptionsS options;
    options.check = BackendBodyCheck::NotNull;
    backendReplyS reply = Post(ChainUrl(type, "verifyAccounts"), body.Json(), options);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    // A body of another type counts as success without any verdict. Results are not written then,
    // so the caller should set them to a known value beforehand.
    if (!reply.body->IsArray())
        return EC_NO_ERROR;
    for (const Json& element : reply.body->GetArray()) {
        std::string name, status;
        if (!element.IsObject() || !BackendText(element, "accountName", &name)
            || !BackendText(element, "status", &status))
            return EC_WRONG_DATA;
        // Verdicts are matched by account name, not by their order in the reply. Names that were
        // not asked for, and positions at or past count, are passed over; addresses the reply
        // leaves out keep their old result.
        const int32_t at = FindString(names, name, false);
        if (at < 0 || uint32_t(at) >= count || !results)
            continue;
        // A status text other than these three becomes AV_errAddressVerified, so a new word from
        // the backend is never taken for a valid account.
        results[at] = status == "Valid" ? AV_OK
            : status == "NonExistent"   ? AV_Unknown
            : status == "Invalid"       ? AV_Mismatched
                                        : AV_errAddressVerified;
    }
    return EC_NO_ERROR;
}

uint16_t WebServiceHalvern::FeeForMessage(
    walletTypeE type, const std::vector<uint8_t>& message, uint64_t* fee)
{
    if (WebService* explorer = DelegateFor(DelegatedOperation::FeeForMessage, type))
        return explorer->FeeForMessage(type, message, fee);
    // Only the explorer clients can price a message; the backend is not asked, and a type without
    // a delegate is refused.
    return EC_BAD_CURRENCY;
}

} // namespace tamber
