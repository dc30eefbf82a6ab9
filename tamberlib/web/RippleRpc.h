#pragma once
// The JSON-RPC requests of an XRP Ledger server (rippled) and the reading of their replies.
// Amounts stay in drops; ledger dates are turned into Unix seconds.

#include <tamberlib/transactionDataS.h>

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamber::ripple {

// Seconds from 1970-01-01 to the ledger's epoch, 2000-01-01 (UTC).
inline constexpr uint64_t kEpochOffset = 946684800;
// Flags bit of a payment that may deliver less than its Amount.
inline constexpr uint64_t kPartialPaymentFlag = 0x00020000;

// Request bodies. strict: the account must be a classic address (the sequence request).
std::string AccountInfoBody(std::string_view account, bool strict);
std::string AccountTxBody(std::string_view account);
std::string TxBody(std::string_view hash);
// The signed transaction as upper-case hexadecimal.
std::string SubmitBody(const uint8_t* blob, size_t length);
std::string LedgerCurrentBody();

// The balance of an account-information reply, or nothing when the reply does not give one
// (certificate error, HTTP status 300 or above, not JSON, no "result"."account_data"."Balance" text).
std::optional<uint64_t> ReadBalanceReply(int32_t verifyError, int32_t httpStatus, std::string_view body);

// The checks every blocking reply passes: 0x6385 for a certificate error, 0x6602 for a body that
// does not parse, 0x6A83 without a "result" object; 0x9000 with the document parsed.
uint16_t ReadResult(int32_t verifyError, std::string_view body, rapidjson::Document& document);

// One transaction with its metadata into a record; false when it is no XRP payment the record
// can show. The record's amount is the amount the payment delivered.
bool ParseTransaction(const rapidjson::Value& tx, const rapidjson::Value& meta, transactionDataS& record);

// A fresh history record: every number 0 but the unknown nonce, status in the chain.
transactionDataS NewRecord();

// Account history: the accepted payments appended to records.
uint16_t ReadAccountTxReply(
    int32_t verifyError, std::string_view body, std::vector<transactionDataS>& records);
// One transaction: 0x6A80 when it is no payment the record can show.
uint16_t ReadTxReply(int32_t verifyError, std::string_view body, transactionDataS& record);
// The status byte (txStatusE) of one transaction.
uint16_t ReadTxStatusReply(int32_t verifyError, std::string_view body, uint8_t& status);
// A submit reply: 0x9000 with the transaction hash in text, 0x6A80 with the server's message;
// 0x6A83 (text untouched) when the reply lacks the status texts.
uint16_t ReadSubmitReply(int32_t verifyError, std::string_view body, std::string& text);
// The account's next sequence number.
uint16_t ReadSequenceReply(int32_t verifyError, std::string_view body, uint64_t& sequence);
// Whether the account exists: false only for the server's "actNotFound" error.
uint16_t ReadAccountExistsReply(int32_t verifyError, std::string_view body, bool& exists);
// The current-ledger reply of an endpoint check.
uint16_t ReadLedgerCurrentReply(int32_t verifyError, std::string_view body);

} // namespace tamber::ripple
