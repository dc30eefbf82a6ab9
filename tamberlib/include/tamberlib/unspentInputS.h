#pragma once
// An unspent output that the program hands in itself instead of letting the core fetch the
// wallet's unspent outputs. For Cardano one record is one asset entry of an output: several
// records with the same txid and vout make one output.

#include <cstdint>

struct unspentInputS {
    char txid[96]; // the creating transaction's id in hexadecimal
    int32_t vout; // output index in that transaction
    uint64_t amount; // smallest units
    char address[129]; // the output's address; for Cardano the asset unit of the entry
    uint8_t addressType; // AddressTypeE; for Cardano 19 (AT_CardanoToken) marks a token entry
};
