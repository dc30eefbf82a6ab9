#pragma once
// Kinds of Solana-family transactions, as the program asks for them and as the rules recognise
// them in a message.

#include <cstdint>

enum SolFunctionE : uint8_t {
    SF_Transfer = 0, // native coin transfer through the System program
    SF_TransferToken = 1, // SPL token transfer
    SF_CustomInstructions = 254, // instructions handed in by a decentralised application
    SF_None = 255, // nothing recognised (yet)
};
