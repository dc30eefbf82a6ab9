#pragma once
// One XRP Ledger Payment, fields in the order of the ledger's binary format.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamber {

struct xrpPaymentS {
    uint16_t TransactionType = 0; // 0: Payment, the only type accepted
    // 0x80000000 asks for a fully canonical signature. Bit 0 is ours: the destination was given
    // as an X-address. The ledger never sees it in the id.
    uint32_t Flags = 0;
    uint32_t Sequence = 0;
    bool hasDestinationTag = false;
    uint32_t DestinationTag = 0;
    uint32_t LastLedgerSequence = 0; // written only when not 0
    uint64_t Amount = 0; // drops
    uint64_t Fee = 0; // drops
    std::vector<uint8_t> SigningPubKey;
    std::vector<uint8_t> TxnSignature; // written only when not empty
    std::vector<uint8_t> Account; // 20-byte account id
    std::vector<uint8_t> Destination; // 20-byte account id
    size_t consumed = 0; // bytes the parse read
};

} // namespace tamber
