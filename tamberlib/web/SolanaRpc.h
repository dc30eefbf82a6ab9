#pragma once
// The JSON-RPC 2.0 requests of a Solana node and the reading of their replies. Amounts stay in
// lamports or in the base units of a mint.

#include <tamberlib/tokenSearchS.h>
#include <tamberlib/transactionDataS.h>

#include <rapidjson/document.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tamber::solana {

inline constexpr const char* kSystemProgram = "11111111111111111111111111111111";
inline constexpr const char* kTokenProgram = "TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA";

// Request bodies. A non-empty value goes in as JSON string content.
std::string BalanceBody(std::string_view address, bool tokenAccount);
std::string SignaturesBody(std::string_view address);
std::string TransactionBody(std::string_view signature);
std::string SendBody(const uint8_t* transaction, size_t length);
std::string SignatureStatusesBody(const std::vector<std::string>& signatures);
std::string AccountInfoBody(std::string_view address);
std::string TokenAccountsBody(std::string_view owner);
std::string FeeForMessageBody(const std::vector<uint8_t>& message);
std::string LatestBlockhashBody();
std::string VersionBody();
// Requests of one stage joined into a JSON-RPC batch.
std::string Batch(const std::vector<std::string>& requests);

// The balance of a balance or token-account balance reply, or nothing when the reply gives none.
std::optional<uint64_t> ReadBalanceReply(int32_t verifyError, int32_t httpStatus, std::string_view body);

// 0x6385 for a certificate error, 0x6602 for a body that does not parse; 0x9000 otherwise.
uint16_t ParseReply(int32_t verifyError, std::string_view body, rapidjson::Document& document);

// The signatures of a batch of signature-list replies, in order (answers with errors passed over).
uint16_t ReadSignaturesBatch(
    int32_t verifyError, std::string_view body, std::vector<std::string>& signatures);

// Reads one transaction ("result" of a transaction request) into a default record. False only when
// the result has not the shape of a transaction; a transaction without a transfer of the asked
// kind (SOL when contract is empty, else the token of that mint) gives a record without outputs.
bool ReadTransaction(const rapidjson::Value& result, std::string_view contract, transactionDataS& record);

// A batch of transaction replies: every record with a transfer appended, in reply order.
// 0x6602 when an answered transaction cannot be read (records appended before stay).
uint16_t ReadTransactionBatch(int32_t verifyError, std::string_view body, std::string_view contract,
    std::vector<transactionDataS>& records);

// A send reply: 0x9000 with the signature; 0x6602 otherwise (the caller shows the body).
uint16_t ReadSendReply(int32_t verifyError, std::string_view body, std::string& signature);

// The status (txStatusE) of each signature sent, in order; nothing for one the node does not know.
uint16_t ReadSignatureStatuses(
    int32_t verifyError, std::string_view body, std::vector<std::optional<uint8_t>>& statuses);

uint16_t ReadAccountExists(int32_t verifyError, std::string_view body, bool& exists);

// One token account of an owner, as the node describes it.
struct tokenAccountS {
    std::string mint;
    bool hasAmount = false; // decimals and amount given
    uint32_t decimals = 0;
    std::string amount;
    int32_t type = 0;
    std::optional<std::string> owner;
};
// 0x6602 when the reply has not the shape of a token-account list.
uint16_t ReadTokenAccounts(int32_t verifyError, std::string_view body, std::vector<tokenAccountS>& accounts);
// Appends the tokens of the accounts that are not listed yet. nftSearch: only single tokens
// without decimals count, named by their owner.
void AppendTokens(const std::vector<tokenAccountS>& accounts, bool nftSearch, std::set<std::string>& listed,
    std::vector<tokenSearchResultS>& tokens);

uint16_t ReadFeeForMessage(int32_t verifyError, std::string_view body, uint64_t& fee);
// The latest blockhash (32 bytes), or nothing.
std::optional<std::array<uint8_t, 32>> ReadLatestBlockhash(int32_t verifyError, std::string_view body);
uint16_t ReadVersion(int32_t verifyError, std::string_view body);

} // namespace tamber::solana
