/*
 * Writes the JSON-RPC requests as text and turns the replies into records, statuses and tokens.
 * Most readers pass the body through ParseReply, then step down the members they need and report a
 * wrong shape as EC_WRONG_CHECKSUM. ReadTransactionBatch hands each answer to ReadTransaction,
 * which finds transfers with KeyAt and TransferAmount. ReadTokenAccounts collects the accounts
 * that AppendTokens filters into search results. Nothing is kept between calls: the caller owns
 * the vectors and the set of listed mints, and the readers append to them without emptying them.
 */
#include "web/SolanaRpc.h"

#include "codec/TextCodecs.h"
#include "web/ReplyJson.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <limits>

namespace tamber::solana {

namespace {

// Reported for each transaction that is read; the figure is fixed and does not come from the
// reply.
constexpr uint64_t kConfirmations = 20;
// The System program marks its instructions with a 32-bit little-endian number, the Token program
// with a single byte, hence the two different types.
constexpr uint32_t kSystemTransfer = 2;
constexpr uint8_t kTokenTransfer = 3;

// Goes from the last byte to the first, so p[7] ends up most significant. The bytes 00 CA 9A 3B 00
// 00 00 00 give 0x3B9ACA00, which is 1000000000 lamports or 1 SOL. The caller must make sure that
// 8 bytes are there.
uint64_t LittleEndian64(const uint8_t* p)
{
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

// The account key at a JSON index, when the index is an unsigned integer inside the key list and
// points at a text.
const rapidjson::Value* KeyAt(const rapidjson::Value& keys, const rapidjson::Value& index)
{
    // The bound has to be tested before the lookup, because RapidJSON's operator[] only asserts
    // it. It also means the cast below loses nothing, as the index is smaller than a SizeType.
    if (!index.IsUint64() || index.GetUint64() >= keys.Size())
        return nullptr;
    const rapidjson::Value& key = keys[static_cast<rapidjson::SizeType>(index.GetUint64())];
    return key.IsString() ? &key : nullptr;
}

// The amount of a transfer that the call asks for, or nothing.
std::optional<uint64_t> TransferAmount(std::string_view program, const std::vector<uint8_t>& data,
    const rapidjson::Value& meta, std::string_view contract)
{
    if (contract.empty()) {
        // 12 bytes are the 4-byte instruction number followed by the 8-byte amount in lamports.
        if (program != kSystemProgram || data.size() != 12)
            return std::nullopt;
        // Only the top byte needs the cast: shifted by 24 as an int it could reach the sign bit,
        // while the lower three always fit.
        const uint32_t kind = data[0] | (data[1] << 8) | (data[2] << 16) | (uint32_t(data[3]) << 24);
        if (kind != kSystemTransfer)
            return std::nullopt;
        return LittleEndian64(data.data() + 4);
    }
    // 9 bytes are the one-byte tag and the 8-byte amount. The size is tested before data[0] is
    // read, so empty data is never indexed.
    if (program != kTokenProgram || data.size() != 9 || data[0] != kTokenTransfer)
        return std::nullopt;
    // The mint is judged by the first token balance of the transaction.
    const rapidjson::Value* balances = ArrayMember(meta, "preTokenBalances");
    // An empty list must leave here, since element 0 is taken next.
    if (!balances || balances->Empty())
        return std::nullopt;
    const rapidjson::Value* mint = StringValueMember((*balances)[0], "mint");
    if (!mint || JsonText(*mint) != contract)
        return std::nullopt;
    return LittleEndian64(data.data() + 1);
}

} // namespace

std::string BalanceBody(std::string_view address, bool tokenAccount)
{
    // The leading std::string is needed because + cannot join two literals. For address "abc" and
    // no token account the text is {"jsonrpc":"2.0", "id":1, "method":"getBalance",
    // "params":["abc"]}.
    return std::string(R"({"jsonrpc":"2.0", "id":1, "method":")")
        + (tokenAccount ? "getTokenAccountBalance" : "getBalance") + R"(", "params":[")"
        + JsonStringContent(address) + R"("]})";
}

std::string SignaturesBody(std::string_view address)
{
    const std::string text = JsonStringContent(address);
    // The address doubles as the request id, which tells the requests of a batch apart.
    // ReadSignaturesBatch does not look at ids and takes the answers as they come. The node
    // returns at most 20 signatures for the address.
    return R"({"jsonrpc":"2.0", "id":")" + text + R"(", "method":"getSignaturesForAddress", "params":[")"
        + text + R"(", { "limit": 20 }]})";
}

std::string TransactionBody(std::string_view signature)
{
    const std::string text = JsonStringContent(signature);
    // ReadTransaction depends on the "json" encoding: it names accounts by index into accountKeys
    // and gives instruction data in Base58.
    return R"({"jsonrpc":"2.0", "id":")" + text + R"(", "method":"getTransaction", "params":[")" + text
        + R"(", { "encoding": "json", "commitment":"confirmed" }]})";
}

std::string SendBody(const uint8_t* transaction, size_t length)
{
    std::vector<uint8_t> bytes;
    // A null pointer or a zero length gives an empty transaction text instead of reading memory.
    if (transaction && length)
        bytes.assign(transaction, transaction + length);
    // The encoding must be named because the node otherwise expects Base58.
    return R"({"jsonrpc":"2.0", "id":1, "method":"sendTransaction", "params":[")" + Base64Encode(bytes)
        + R"(",{"encoding": "base64", "preflightCommitment": "confirmed"}]})";
}

std::string SignatureStatusesBody(const std::vector<std::string>& signatures)
{
    std::vector<std::string> texts;
    for (const std::string& signature : signatures) {
        // Empty signatures are left out of the request, so the answers line up with the non-empty
        // ones only. A caller that pairs statuses with its own list has to skip the same entries.
        if (!signature.empty())
            texts.push_back(JsonStringContent(signature));
    }
    // The separator closes one text and opens the next, so signatures A and B become [["A","B"],
    // ...]. searchTransactionHistory makes the node look beyond its cache of recent statuses.
    return R"({"jsonrpc":"2.0", "id":1, "method":"getSignatureStatuses", "params":[[")"
        + JoinStrings(texts, "\",\"", false) + R"("], {"searchTransactionHistory":true}] })";
}

std::string AccountInfoBody(std::string_view address)
{
    return R"({"jsonrpc":"2.0", "id":1, "method":"getAccountInfo", "params":[")" + JsonStringContent(address)
        + R"(", {"encoding":"base64"}]})";
}

std::string TokenAccountsBody(std::string_view owner)
{
    // "jsonParsed" produces the account, data, parsed, info nesting that ReadTokenAccounts walks
    // down; another encoding would leave it without a mint.
    return R"({"jsonrpc":"2.0", "id":1, "method":"getTokenAccountsByOwner", "params":[")"
        + JsonStringContent(owner) + R"(", {"programId":")" + kTokenProgram
        + R"("}, {"encoding":"jsonParsed"}]})";
}

std::string FeeForMessageBody(const std::vector<uint8_t>& message)
{
    return R"({"jsonrpc":"2.0", "id":1, "method":"getFeeForMessage", "params":[")" + Base64Encode(message)
        + R"(", {"commitment":"processed"}]})";
}

std::string LatestBlockhashBody()
{
    return R"({"jsonrpc":"2.0", "id":1, "method":"getLatestBlockhash", "params":[{"commitment":"confirmed"}]})";
}

std::string VersionBody()
{
    return R"({"jsonrpc":"2.0", "id":1, "method":"getVersion", "params":null})";
}

std::string Batch(const std::vector<std::string>& requests)
{
    // The requests go in unescaped, so each one must already be a complete JSON object.
    std::string batch = "[";
    batch += JoinStrings(requests, ",", false);
    batch += ']';
    return batch;
}

std::optional<uint64_t> ReadBalanceReply(int32_t verifyError, int32_t httpStatus, std::string_view body)
{
    // The values found below point into this document, so it has to live until the balance has
    // been taken out.
    rapidjson::Document document;
    const rapidjson::Value* result = AcceptedResult(verifyError, httpStatus, body, document);
    const rapidjson::Value* value = result ? JsonMember(*result, "value") : nullptr;
    if (!value)
        return std::nullopt;
    // A SOL balance comes as a plain number; a token balance comes as an object whose "amount" is
    // a decimal text.
    if (value->IsUint64())
        return value->GetUint64();
    if (const rapidjson::Value* amount = StringValueMember(*value, "amount"))
        return LeadingDecimal(JsonText(*amount));
    // A "value" of another shape counts as a balance of 0, whereas a missing one gives nothing.
    return 0;
}

uint16_t ParseReply(int32_t verifyError, std::string_view body, rapidjson::Document& document)
{
    // Tested first, so that a body from a connection with a certificate error is not even parsed.
    if (verifyError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    return ParseReplyJson(body, document) ? EC_NO_ERROR : EC_WRONG_CHECKSUM;
}

uint16_t ReadSignaturesBatch(int32_t verifyError, std::string_view body, std::vector<std::string>& signatures)
{
    rapidjson::Document document;
    if (uint16_t status = ParseReply(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    // A lone object, such as one error for the whole batch, is refused here.
    if (!document.IsArray())
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& element : document.GetArray()) {
        const rapidjson::Value* result = ArrayMember(element, "result");
        if (!result)
            continue;
        for (const rapidjson::Value& item : result->GetArray()) {
            // Duplicates are kept: a transaction that touches two of the asked addresses can
            // appear twice.
            if (const rapidjson::Value* signature = StringValueMember(item, "signature"))
                signatures.push_back(JsonText(*signature));
        }
    }
    return EC_NO_ERROR;
}

bool ReadTransaction(const rapidjson::Value& result, std::string_view contract, transactionDataS& record)
{
    const rapidjson::Value* transaction = JsonMember(result, "transaction");
    const rapidjson::Value* meta = JsonMember(result, "meta");
    const std::optional<uint64_t> blockTime = Uint64Member(result, "blockTime");
    // The block time is required, so a transaction without a numeric one is refused as a whole.
    if (!transaction || !meta || !blockTime)
        return false;
    const std::optional<uint64_t> fee = Uint64Member(*meta, "fee");
    const rapidjson::Value* message = JsonMember(*transaction, "message");
    const rapidjson::Value* signatures = ArrayMember(*transaction, "signatures");
    if (!fee || !message || !signatures || signatures->Empty() || !(*signatures)[0].IsString())
        return false;
    const rapidjson::Value* keys = ArrayMember(*message, "accountKeys");
    const rapidjson::Value* instructions = ArrayMember(*message, "instructions");
    if (!keys || !instructions)
        return false;

    // Every check that returns false lies above this point, so a refused transaction leaves the
    // record untouched. The first signature is the fee payer's and serves as the transaction's id.
    record.hash = JsonText((*signatures)[0]);
    // The whole fee goes in as units at a price of 1, so their product is the fee in lamports, for
    // example 5000 * 1.
    record.feeUnits = *fee;
    record.feeUnitPrice = 1;
    record.time = *blockTime;
    record.confirmations = kConfirmations;
    const rapidjson::Value* error = JsonMember(*meta, "err");
    // A missing or null "err" means success. A failed transaction still goes on to have its
    // transfers read, so it can be shown as rejected.
    record.status = error && !error->IsNull() ? TXS_rejected : TXS_inBlockchain;

    // An instruction that cannot be read or is not the asked kind of transfer is passed over
    // alone. A record may therefore hold several transfers, and inputs and outputs grow in pairs.
    for (const rapidjson::Value& instruction : instructions->GetArray()) {
        const rapidjson::Value* programIndex = JsonMember(instruction, "programIdIndex");
        const rapidjson::Value* accounts = ArrayMember(instruction, "accounts");
        const rapidjson::Value* data = StringValueMember(instruction, "data");
        if (!programIndex || !accounts || !data)
            continue;
        const rapidjson::Value* program = KeyAt(*keys, *programIndex);
        std::vector<uint8_t> bytes;
        if (!program || !Base58Decode(JsonText(*data), bytes, 0))
            continue;
        const std::optional<uint64_t> amount = TransferAmount(JsonText(*program), bytes, *meta, contract);
        // Both ends of the transfer are needed, so the count is tested before elements 0 and 1 are
        // read.
        if (!amount || accounts->Size() < 2)
            continue;
        // In both kinds of transfer the first account is the source and the second the
        // destination. With keys A, B, C and accounts [0, 2] they are A and C. For a token these
        // are token accounts, not the wallets that own them.
        const rapidjson::Value* source = KeyAt(*keys, (*accounts)[0]);
        const rapidjson::Value* destination = KeyAt(*keys, (*accounts)[1]);
        if (!source || !destination)
            continue;
        transactionIoS entry;
        entry.amount = uint256_t(*amount);
        entry.addressType = AT_Solana;
        entry.address = JsonText(*source);
        // push_back copies the entry, so it can be reused for the output with only the address
        // changed.
        record.inputs.push_back(entry);
        entry.address = JsonText(*destination);
        record.outputs.push_back(entry);
    }
    return true;
}

uint16_t ReadTransactionBatch(int32_t verifyError, std::string_view body, std::string_view contract,
    std::vector<transactionDataS>& records)
{
    rapidjson::Document document;
    if (uint16_t status = ParseReply(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    if (!document.IsArray())
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& element : document.GetArray()) {
        const rapidjson::Value* result = JsonMember(element, "result");
        // An answer with an error is passed over, unlike an unreadable result, which ends the
        // batch below.
        if (!result || JsonMember(element, "error"))
            continue;
        // Must be fresh for each answer, because ReadTransaction appends to the inputs and outputs
        // it finds.
        transactionDataS record;
        if (!ReadTransaction(*result, contract, record))
            return EC_WRONG_CHECKSUM;
        if (!record.outputs.empty())
            records.push_back(std::move(record));
    }
    return EC_NO_ERROR;
}

uint16_t ReadSendReply(int32_t verifyError, std::string_view body, std::string& signature)
{
    rapidjson::Document document;
    if (uint16_t status = ParseReply(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* result = StringValueMember(document, "result");
    // An "error" member outweighs a result that comes with it, and the caller's signature is then
    // left as it was.
    if (!result || JsonMember(document, "error"))
        return EC_WRONG_CHECKSUM;
    signature = JsonText(*result);
    return EC_NO_ERROR;
}

uint16_t ReadSignatureStatuses(
    int32_t verifyError, std::string_view body, std::vector<std::optional<uint8_t>>& statuses)
{
    rapidjson::Document document;
    if (uint16_t status = ParseReply(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    // A reply with an "error" member is treated as having no result, so the shape test below
    // refuses it.
    const rapidjson::Value* result
        = JsonMember(document, "error") ? nullptr : ObjectMember(document, "result");
    const rapidjson::Value* context = result ? ObjectMember(*result, "context") : nullptr;
    const rapidjson::Value* value = result ? ArrayMember(*result, "value") : nullptr;
    // The slot is only required as part of the expected shape; its value is not used.
    if (!context || !Uint64Member(*context, "slot") || !value)
        return EC_WRONG_CHECKSUM;
    // Each entry adds exactly one status on every path, which keeps the statuses in step with the
    // signatures that were sent.
    for (const rapidjson::Value& entry : value->GetArray()) {
        const rapidjson::Value* confirmation = StringValueMember(entry, "confirmationStatus");
        const rapidjson::Value* error = JsonMember(entry, "err");
        if (!confirmation || !error) {
            statuses.push_back(std::nullopt);
            continue;
        }
        // The error is judged before the stage, so a failed transaction is rejected even when
        // finalized. Only "finalized" counts as in the chain; "processed" and "confirmed" are
        // still reported as in the mempool.
        if (!error->IsNull())
            statuses.push_back(uint8_t(TXS_rejected));
        else if (JsonText(*confirmation) == "finalized")
            statuses.push_back(uint8_t(TXS_inBlockchain));
        else
            statuses.push_back(uint8_t(TXS_inMempool));
    }
    return EC_NO_ERROR;
}

uint16_t ReadAccountExists(int32_t verifyError, std::string_view body, bool& exists)
{
    rapidjson::Document document;
    if (uint16_t status = ParseReply(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* result
        = JsonMember(document, "error") ? nullptr : ObjectMember(document, "result");
    const rapidjson::Value* value = result ? JsonMember(*result, "value") : nullptr;
    if (!value)
        return EC_WRONG_CHECKSUM;
    // The node answers null for an address without an account. That is a valid "no", while a
    // missing "value" is an error and leaves exists unchanged.
    exists = !value->IsNull();
    return EC_NO_ERROR;
}

uint16_t ReadTokenAccounts(int32_t verifyError, std::string_view body, std::vector<tokenAccountS>& accounts)
{
    rapidjson::Document document;
    if (uint16_t status = ParseReply(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* result = ObjectMember(document, "result");
    const rapidjson::Value* value = result ? ArrayMember(*result, "value") : nullptr;
    if (!value)
        return EC_WRONG_CHECKSUM;
    for (const rapidjson::Value& element : value->GetArray()) {
        const rapidjson::Value* info = &element;
        // Goes one level deeper with each name. The loop must stop at the first missing level,
        // because the next pass would dereference the null pointer.
        for (const char* name : { "account", "data", "parsed", "info" }) {
            info = ObjectMember(*info, name);
            if (!info)
                break;
        }
        const rapidjson::Value* mint = info ? StringValueMember(*info, "mint") : nullptr;
        if (!mint)
            continue;
        tokenAccountS account;
        account.mint = JsonText(*mint);
        if (const rapidjson::Value* amount = ObjectMember(*info, "tokenAmount")) {
            const std::optional<uint64_t> decimals = Uint64Member(*amount, "decimals");
            const rapidjson::Value* text = StringValueMember(*amount, "amount");
            // The range is tested before narrowing, as 4294967296 would otherwise turn into 0
            // decimals. Both parts must be readable, or hasAmount stays false and the defaults
            // remain.
            if (decimals && *decimals <= std::numeric_limits<uint32_t>::max() && text) {
                account.hasAmount = true;
                account.decimals = static_cast<uint32_t>(*decimals);
                account.amount = JsonText(*text);
            }
        }
        if (const rapidjson::Value* type = JsonMember(*info, "type"); type && type->IsInt())
            account.type = type->GetInt();
        if (const rapidjson::Value* owner = StringValueMember(*info, "owner"))
            account.owner = JsonText(*owner);
        accounts.push_back(std::move(account));
    }
    return EC_NO_ERROR;
}

void AppendTokens(const std::vector<tokenAccountS>& accounts, bool nftSearch, std::set<std::string>& listed,
    std::vector<tokenSearchResultS>& tokens)
{
    constexpr uint32_t kUnknownDecimals = 8;
    for (const tokenAccountS& account : accounts) {
        // Skips mints from earlier calls as well as a second account of the same mint in this one.
        if (listed.count(account.mint))
            continue;
        // Compared as text, so an amount of any length can be judged. An account without an amount
        // is not taken for an empty one.
        if (account.hasAmount && account.amount == "0")
            continue;
        tokenSearchResultS token;
        token.contractAddress = account.mint;
        token.name = "UNKNOWN";
        token.shortName = "UNK";
        token.decimals = account.hasAmount ? account.decimals : kUnknownDecimals;
        token.type = static_cast<uint32_t>(account.type);
        if (nftSearch) {
            // "1" with 0 decimals is one whole token and passes; "1" with 6 decimals is a
            // millionth of a token and is skipped. An unknown amount or owner also rules the
            // account out.
            if (!account.hasAmount || token.decimals != 0 || account.amount != "1" || !account.owner)
                continue;
            token.name = *account.owner;
        }
        // The mint is marked only after all filters, so a skipped account does not block a later
        // one. If the first account of a mint holds "0" and the second "5", the second is still
        // listed.
        listed.insert(account.mint);
        tokens.push_back(std::move(token));
    }
}

uint16_t ReadFeeForMessage(int32_t verifyError, std::string_view body, uint64_t& fee)
{
    rapidjson::Document document;
    if (uint16_t status = ParseReply(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* result = ObjectMember(document, "result");
    const std::optional<uint64_t> value = result ? Uint64Member(*result, "value") : std::nullopt;
    if (!value)
        return EC_WRONG_CHECKSUM;
    // Set only once a number has been found, so on an error the caller's fee keeps its former
    // value.
    fee = *value;
    return EC_NO_ERROR;
}

std::optional<std::array<uint8_t, 32>> ReadLatestBlockhash(int32_t verifyError, std::string_view body)
{
    rapidjson::Document document;
    if (ParseReply(verifyError, body, document) != EC_NO_ERROR || JsonMember(document, "error"))
        return std::nullopt;
    const rapidjson::Value* result = ObjectMember(document, "result");
    const rapidjson::Value* value = result ? ObjectMember(*result, "value") : nullptr;
    const rapidjson::Value* hash = value ? StringValueMember(*value, "blockhash") : nullptr;
    std::vector<uint8_t> bytes;
    // The length of a Base58 text varies for the same number of bytes, so only the decoded size
    // can be judged. Without this test the copy below could run past the 32-byte array.
    if (!hash || !Base58Decode(JsonText(*hash), bytes, 0) || bytes.size() != 32)
        return std::nullopt;
    std::array<uint8_t, 32> out{};
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out;
}

uint16_t ReadVersion(int32_t verifyError, std::string_view body)
{
    rapidjson::Document document;
    if (uint16_t status = ParseReply(verifyError, body, document); status != EC_NO_ERROR)
        return status;
    const rapidjson::Value* result = ObjectMember(document, "result");
    // Any version text will do; its presence shows that the endpoint answers as a Solana node.
    return result && StringValueMember(*result, "solana-core") ? EC_NO_ERROR : EC_WRONG_CHECKSUM;
}

} // namespace tamber::solana
