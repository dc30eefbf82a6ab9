// Cardano transaction bytes from any input, in the unsigned and the signed form on both
// networks: the reader must never fail badly, whatever it accepts must write back to bytes that
// read the same, and the display and id paths must hold up on it.
#include "currency/CurrencyCardano.h"

#include <tamberlib/StatusWords.h>

#include <cstdint>
#include <cstdlib>

namespace {

bool SameTransaction(const tamber::cardanoTransactionS& a, const tamber::cardanoTransactionS& b)
{
    if (a.inputs.size() != b.inputs.size() || a.outputs.size() != b.outputs.size() || a.fee != b.fee
        || a.ttl != b.ttl || a.delegation != b.delegation || a.withdrawAmount != b.withdrawAmount)
        return false;
    for (size_t i = 0; i < a.inputs.size(); ++i) {
        if (a.inputs[i].txHash != b.inputs[i].txHash || a.inputs[i].index != b.inputs[i].index)
            return false;
    }
    for (size_t i = 0; i < a.outputs.size(); ++i) {
        const tamber::cardanoOutputS& x = a.outputs[i];
        const tamber::cardanoOutputS& y = b.outputs[i];
        if (x.lovelace != y.lovelace || x.address != y.address || x.policyId != y.policyId
            || x.assetName != y.assetName || x.tokenAmount != y.tokenAmount)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::CurrencyCardano networks[2]
        = { tamber::CurrencyCardano(false), tamber::CurrencyCardano(true) };
    if (size > 1 << 20)
        return 0;
    const uint32_t length = static_cast<uint32_t>(size);
    for (tamber::CurrencyCardano& cardano : networks) {
        for (bool signedForm : { false, true }) {
            tamber::cardanoTransactionS tx;
            if (!cardano.ParseTransactionCbor(data, length, tx, signedForm))
                continue;
            if (tx.bodyLength > size)
                abort();
            const std::vector<uint8_t> again = cardano.SerializeTransactionCbor(tx, true);
            if (!again.empty()) {
                tamber::cardanoTransactionS back;
                if (!cardano.ParseTransactionCbor(
                        again.data(), static_cast<uint32_t>(again.size()), back, signedForm)
                    || !SameTransaction(tx, back))
                    abort();
            }
            tamber::parsedTransactionS parsed;
            const uint32_t answer = cardano.ParseTransaction(
                data, length, &parsed, signedForm, nullptr, uint256_t(1000000), "T");
            if (signedForm && answer > size)
                abort();
            char id[65];
            uint32_t capacity = sizeof id;
            if (signedForm && cardano.TransactionIdFromData(data, length, id, &capacity) == EC_NO_ERROR
                && id[64] != 0)
                abort();
        }
    }
    return 0;
}
