#pragma once
// Verification of an exchange partner's signed offer. The partner signs a protocol-buffers
// message naming the deposit address, memo and amounts; the signing step verifies that signature
// with the partner's built-in key and then checks the deposit transaction against it.

#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/uint256_t.h>

#include <string>
#include <vector>

namespace tamber {

// Number of texts an exchange payload unpacks to: message fields 1 to 11, the partner's name and
// the received currency's multiplier.
constexpr size_t kExchangeTextCount = 13;

// Empties texts (when given). Without a record, or for "no exchange" with an empty payload, the
// answer is yes and texts stays empty. Otherwise yes only when the partner's signature verifies;
// texts then holds the thirteen unpacked entries, with the deposit amount (entry 8) in smallest
// units of the sent currency (sentMultiplier) and the received amount (entry 9) in those of the
// received one.
bool VerifyExchangeInfo(
    const exchangeSigInfoS* exchange, const uint256_t& sentMultiplier, std::vector<std::string>* texts);

// Whether a list can be compared against outputs: exactly what VerifyExchangeInfo gives.
bool IsExchangeTextList(const std::vector<std::string>& texts);

} // namespace tamber
