// Device-signed transaction generation: the unsigned transaction, then the device's signature of
// it with the unit that the device shows.

#include "codec/WalletTypeCodes.h"
#include "core/GenerationSteps.h"
#include "core/Wallet.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

// Builds a transaction and has the device sign it in one call, choosing in between the multiplier
// and ticker passed along for display. DisplayUnit takes the table row of the exact type first and
// turns to the caller's family parameters when no row matches. GenerateTransaction keeps the order
// build, unit, signature, and a failed build ends it before signing.
displayUnitS DisplayUnit(walletTypeE type, const generateTransactionParameters& parameters)
{
    for (const walletTypeInfoS& row : walletTypeTable)
        if (row.code == type)
            return { uint256_t(row.multiplier.low64()), row.ticker };
    displayUnitS unit;
    const uint32_t family = baseType(type);
    if (family == BT_ethereum || family == BT_ethereumCustom) {
        unit.multiplier = AmountFromWords(parameters.evm.multiplier);
        unit.ticker = FieldText(parameters.evm.currencyTicker);
    }
    // These families need the custom flag: a Solana type with neither flag nor table row keeps the
    // default unit.
    if (type & WTM_customFlag) {
        if (family == BT_cardano) {
            unit.multiplier = uint256_t(parameters.cardano.multiplier);
            unit.ticker = FieldText(parameters.cardano.currencyTicker);
        } else if (family == BT_solana) {
            unit.multiplier = uint256_t(parameters.solana.multiplier);
            unit.ticker = FieldText(parameters.solana.currencyTicker);
        } else if (family == BT_tron) {
            unit.multiplier = AmountFromWords(parameters.tron.multiplier);
            unit.ticker = FieldText(parameters.tron.currencyTicker);
        }
    }
    return unit;
}

uint16_t Wallet::GenerateTransaction(uint8_t device, walletTypeE type, std::vector<uint8_t>* data,
    const char* from, const uint8_t* password, uint16_t passwordLength,
    generateTransactionParameters* parameters, const exchangeSigInfoS* exchange)
{
    const uint16_t status = GenerateUnsignedTransaction(device, type, data, from, parameters);
    if (status != EC_NO_ERROR)
        return status;
    const displayUnitS unit = DisplayUnit(type, *parameters);
    // The same vector is input and output: the signer parses the unsigned bytes before the device
    // call replaces them, and clears the vector if the signed form fails its check.
    return SignTransactionData(device, type, from, password, passwordLength, data, data, unit.multiplier,
        unit.ticker.c_str(), exchange);
}

} // namespace tamber
