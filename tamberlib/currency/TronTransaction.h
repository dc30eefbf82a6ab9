#pragma once
// The raw data of a Tron transaction in protobuf wire format, with the three contract kinds the
// library writes (TRX transfer, TRC-10 asset transfer, smart-contract trigger) and any other
// contract kept whole, the signed Transaction message and the library's token block.

#include "currency/tronTransactionS.h"

#include <cstdint>
#include <vector>

namespace tamber {

// Writes the raw data (wrapped with the signature when there is one) and the token block.
void TronSerializeRawData(const tronTransactionS& transaction, std::vector<uint8_t>& out);

// Reads unsigned raw data or (isSigned) a signed Transaction message, each followed by an optional
// token block. The fields must come in the order the builder writes them.
bool TronParseTransaction(const uint8_t* data, uint32_t length, tronTransactionS& transaction, bool isSigned);

} // namespace tamber
