#pragma once
// The pieces of the signing requests that are not plain members (unit multipliers, token tickers,
// the exchange partner's signature block, the ids of the data-signing kinds) and the reading of the
// signed bytes from a signing reply.

#include <tamberlib/exchangeSigInfoS.h>
#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tamber {

// The decimal text of a multiplier as a JSON value: a bare number up to 2^64 - 1, above it a text
// between double quotes (JSON readers lose the digits of larger numbers).
std::string MultiplierJson(const uint256_t& multiplier);

// The Base58 text of at most the first 8 bytes of a token ticker (up to a NUL); empty for null.
std::string TickerText(const char* ticker);

// The 8-character id that names a data-signing kind; "SDTDefau" for 0 and every unknown kind.
const char* SignatureTypeId(uint8_t signatureType);

// The exchange signature member with its leading comma, or empty text when there is no exchange
// or its partner is EST_unknown. A partner code without an id is sent with an empty id.
std::string ExchangeSignatureBlock(const exchangeSigInfoS* exchange);

// The signed bytes of a signing reply into out: item 0 of a binary item block for a device of the
// binary protocol, else the Base58 text "signedData" of the JSON reply. 0x6602 for a JSON reply
// that does not parse, 0x6A80 for no item 0 or no, an empty or a foreign "signedData" text; out is
// untouched unless the answer is 0x9000.
uint16_t ReadSignedReply(const std::vector<uint8_t>& reply, bool binaryProtocol, std::vector<uint8_t>& out);

} // namespace tamber
