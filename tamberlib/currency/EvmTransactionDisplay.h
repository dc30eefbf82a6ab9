#pragma once
// What the user is shown of an EVM transaction: the outputs, fee figures and texts that the
// signing step shows and compares, and the decoded form for tl_DecodeTransaction.

#include "currency/evmTransactionS.h"
#include "currency/parsedTransactionS.h"

#include <tamberlib/transactionDataS.h>
#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>

namespace tamber {

class CurrencyEthereum;

// Fills out from a parsed transaction. multiplier is the caller's smallest units per coin or
// token; context a ticker text of the caller (may be empty). False when the call does not agree
// with the token record it carries.
bool DescribeEvmTransaction(CurrencyEthereum& rules, const evmTransactionS& transaction, parsedTransactionS& out,
                            const uint256_t& multiplier, const std::string& context);

// The body of DecodeTransaction of the EVM family: transaction bytes, or bare call data after the
// tag 0xFEED0002.
bool DecodeEvmTransaction(const CurrencyEthereum& rules, const uint8_t* data, uint32_t length, bool isSigned,
                          transactionDataS* out);

}  // namespace tamber
