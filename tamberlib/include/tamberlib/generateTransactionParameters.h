#pragma once
// The parameters of one transaction to generate, one arm per chain family; the wallet type of the
// call says which arm is meant. A field whose every bit is set asks the core to fill it in (an
// all-zero block hash does the same); the core writes back what it filled in or chose, so that
// exactly that transaction can be shown and signed afterwards.

#include <tamberlib/bitcoinTransactionParametersS.h>
#include <tamberlib/bnbTransactionParametersS.h>
#include <tamberlib/cardanoTransactionParametersS.h>
#include <tamberlib/cryptoOrgTransactionParametersS.h>
#include <tamberlib/eosTransactionParametersS.h>
#include <tamberlib/evmTransactionParametersS.h>
#include <tamberlib/polkadotTransactionParametersS.h>
#include <tamberlib/rippleTransactionParametersS.h>
#include <tamberlib/solanaTransactionParametersS.h>
#include <tamberlib/stellarTransactionParametersS.h>
#include <tamberlib/tonTransactionParametersS.h>
#include <tamberlib/tronTransactionParametersS.h>

#include <type_traits>

union generateTransactionParameters {
    bitcoinTransactionParametersS bitcoin; // base type 0 (without XRP and Stellar)
    stellarTransactionParametersS stellar; // 0x20000
    rippleTransactionParametersS ripple; // 0x40000
    eosTransactionParametersS eos; // 0x60000
    bnbTransactionParametersS bnb; // 0x80000
    tronTransactionParametersS tron; // 0xA0000
    cardanoTransactionParametersS cardano; // 0xE0000
    polkadotTransactionParametersS polkadot; // 0x100000
    solanaTransactionParametersS solana; // 0x120000
    cryptoOrgTransactionParametersS cryptoOrg; // 0x140000
    evmTransactionParametersS evm; // 0x1000000, 0x1020000
    tonTransactionParametersS ton;
};

static_assert(std::is_trivially_copyable_v<generateTransactionParameters>);
