#pragma once
// What the user is shown of a Tron transaction before signing, and its decoded form for
// tl_DecodeTransaction.

#include "currency/parsedTransactionS.h"
#include "currency/tronTransactionS.h"

#include <tamberlib/transactionDataS.h>
#include <tamberlib/uint256_t.h>

#include <string>

namespace tamber {

class Currency;

// Fills out from a parsed transaction; multiplier is the caller's smallest units per coin or token
// and context a ticker text of the caller (may be empty). False when a token call names another
// contract than its token record.
bool DescribeTronTransaction(const Currency& rules, const tronTransactionS& transaction,
    parsedTransactionS& out, const uint256_t& multiplier, const std::string& context);

// Fills out from parsed bytes. False when they do not parse or a token call has the wrong
// number of arguments.
bool DecodeTronTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS& out);

} // namespace tamber
