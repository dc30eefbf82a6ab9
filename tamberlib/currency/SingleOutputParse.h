#pragma once
// The end of a parse shared by the families whose transactions pay one recipient: the output the
// user confirms, the exchange check against it and the hand-over to the caller.

#include "currency/Currency.h"

#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>

namespace tamber {

// Fills the record with the one output (the coin's ticker as its detail, no address type) and
// the fee, marked as parsed.
void DescribeSingleOutput(const Currency& coin, parsedTransactionS& parsed, std::string address,
    const uint256_t& amount, std::string note, int64_t fee);

// Verifies the exchange payload (amounts in smallest units of sentMultiplier) against the
// record's outputs. On success the record, with size set, goes to the caller when one is given
// and the answer is size; otherwise 0.
uint32_t AcceptSingleOutputParse(const Currency& coin, parsedTransactionS& result, parsedTransactionS* caller,
    const exchangeSigInfoS* exchange, const uint256_t& sentMultiplier, uint32_t size);

} // namespace tamber
