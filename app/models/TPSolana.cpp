/*
 * Keeps the properties and the prepared message side by side: values() copies from both into one
 * struct, and acceptGenerated() takes back only the block hash.
 */
#include "models/TPSolana.h"

TPSolana::TPSolana(QObject* parent)
    : QObject(parent)
{
}

void TPSolana::reset()
{
    setDestination(QStringLiteral(""));
    setAmount(tp::valid(0));
    setMultiplier(tp::valid(1));
    setType(KtInfo::SF_Transfer);
    setRefBlockHash(QStringLiteral(""));
    setCreateAccount(false);
    setCurrencyAddress(QStringLiteral(""));
    prepared_ = freshMessage();
    setCustomInstructions({});
}

// Also the field initializer of prepared_, so construction and reset give the same header bytes.
solanaPreparedS TPSolana::freshMessage()
{
    solanaPreparedS message;
    message.header[0] = 1;
    message.header[1] = 0;
    message.header[2] = 1;
    return message;
}

// The list is stored before the type's setter runs, so a handler of typeChanged already reads the
// new instructions from prepared().
void TPSolana::setCustomInstructions(const std::vector<solanaInstructionS>& instructions)
{
    prepared_.instructions = instructions;
    setType(instructions.empty() ? KtInfo::SF_Transfer : KtInfo::SF_CustomInstructions);
}

tpSolanaS TPSolana::values() const
{
    tpSolanaS v;
    v.destination = destination_;
    v.amount = amount_;
    v.type = type_;
    v.refBlockHash = refBlockHash_;
    v.currencyAddress = currencyAddress_;
    v.multiplier = multiplier_;
    v.currencyTicker = currencyTicker_;
    v.prepared = prepared_;
    return v;
}

void TPSolana::acceptGenerated(const tpSolanaS& generated)
{
    setRefBlockHash(generated.refBlockHash);
}
