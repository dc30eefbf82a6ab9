#pragma once
// One Solana-family transaction as the builder fills it and the container reader gives it back:
// the wire message (legacy or version 0, with or without signatures) and the sections that follow
// it in the container.

#include <tamberlib/SolFunctionE.h>
#include <tamberlib/solanaInstructionS.h>

#include <cstdint>
#include <vector>

namespace tamber {

struct solanaMessageS {
    uint8_t kind = SF_Transfer; // SolFunctionE; reading starts it at SF_None
    uint64_t amount = 0; // lamports or token base units of the recognised transfer
    std::vector<uint8_t> recentBlockhash;
    std::vector<std::vector<uint8_t>> signatures; // 64 bytes each
    uint8_t createAccount = 0; // the receiver's associated token account is created
    std::vector<uint8_t> mint; // 32 bytes, all zero for the native coin
    std::vector<uint8_t> destination; // the receiver as the user gave it
    std::vector<uint8_t> transferTarget; // the receiver named in the recognised transfer
    uint32_t totalLength = 0; // container bytes read, sections included
    uint32_t messageEnd = 0; // bytes up to the end of the wire transaction
    std::vector<solanaInstructionS> instructions;
    std::vector<uint8_t> tokenInfo; // the signed token-information blob of the mint
    std::vector<std::vector<uint8_t>> staticKeys; // the account keys when given, not collected
    uint8_t numRequiredSignatures = 1;
    uint8_t numReadonlySigned = 0;
    uint8_t numReadonlyUnsigned = 1;
    int16_t version = -1; // -1 legacy, 0 version 0
    std::vector<uint8_t> lookupTables; // raw address-table lookups of a version 0 message
};

} // namespace tamber
