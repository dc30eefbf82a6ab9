#pragma once
// Parameters of a transaction-size estimate. The caller fills the arm of the wallet type's family.

#include <tamberlib/cardanoSizeParametersS.h>
#include <tamberlib/cryptoOrgSizeParametersS.h>
#include <tamberlib/polkadotTransactionParametersS.h>
#include <tamberlib/rippleSizeParametersS.h>
#include <tamberlib/solanaSizeParametersS.h>
#include <tamberlib/stellarSizeParametersS.h>
#include <tamberlib/tonSizeParametersS.h>
#include <tamberlib/tronTransactionParametersS.h>

#include <cstdint>

struct bitcoinSizeParametersS {
    uint32_t numInputs;
    uint32_t numOutputs;
    uint8_t signedData; // estimate the signed size
    const uint8_t* inputTypes; // numInputs address types, may be null
    const uint8_t* outputTypes; // numOutputs address types, may be null
    uint32_t* virtualSize; // receives the virtual size, may be null
};

union transactionSizeParameters {
    bitcoinSizeParametersS bitcoin;
    cardanoSizeParametersS cardano;
    cryptoOrgSizeParametersS cryptoOrg;
    polkadotSizeParametersS polkadot;
    rippleSizeParametersS ripple;
    solanaSizeParametersS solana;
    stellarSizeParametersS stellar;
    tonSizeParametersS ton;
    tronSizeParametersS tron;
};
