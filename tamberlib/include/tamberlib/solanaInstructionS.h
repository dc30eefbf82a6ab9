#pragma once
// One instruction of a Solana message: its account references, the program id last, and its data.

#include <tamberlib/solanaAccountS.h>

#include <cstdint>
#include <vector>

struct solanaInstructionS {
    std::vector<solanaAccountS> accounts; // the last entry is always the program id
    std::vector<uint8_t> data;

    friend bool operator==(const solanaInstructionS&, const solanaInstructionS&) = default;
};
