#pragma once
// Reading EVM transaction bytes: the RLP body (legacy or typed), the call data classification
// and the library's blocks that follow the body of an unsigned transaction.

#include "currency/evmTransactionS.h"

#include <cstdint>

namespace tamber {

class CurrencyEthereum;

// Block tags after the body, written as 4 little-endian bytes.
inline constexpr uint32_t kEvmTokenBlockTag = 0xFEED0001;
inline constexpr uint32_t kEvmCallDataTag = 0xFEED0002;  // bare call data, no transaction
inline constexpr uint32_t kEvmTypeBlockTag = 0xFEED0003;
inline constexpr uint32_t kEvmTickerBlockTag = 0xFEED0004;
// Zero bytes after the blocks of the unsigned bytes.
inline constexpr uint32_t kEvmReserveLength = 72;

// Fills out from unsigned or signed bytes; false when they are no EVM transaction or their call
// data is malformed.
bool ParseEvmTransaction(const CurrencyEthereum& rules, const uint8_t* data, uint32_t length, evmTransactionS& out,
                         bool isSigned);

}  // namespace tamber
