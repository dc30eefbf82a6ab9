/*
 * Holds an EOS transfer's properties, including the stakes and RAM for a new account, copies them
 * into a struct for generation and takes back the expiry and block reference.
 */
#include "models/TPEos.h"

TPEos::TPEos(QObject* parent)
    : QObject(parent)
{
}

void TPEos::reset()
{
    setDestination(QStringLiteral(""));
    setAmount(tp::valid(0));
    setDestinationOwner(QStringLiteral(""));
    setDestinationActive(QStringLiteral(""));
    setNetStake(0);
    setCpuStake(0);
    setRamBytesValue(0);
    setRamValue(0);
    setExpiration(tp::allOnes64());
    // The largest 32-bit value, since this property is a uint while its neighbours are 64-bit
    // amounts. A real reference number has 16 bits, so the two cannot collide.
    setRefBlockNum(4294967295u);
    setRefBlockPrefix(tp::allOnes64());
    setMemo(QStringLiteral(""));
}

tpEosS TPEos::values() const
{
    tpEosS v;
    v.destination = destination_;
    v.amount = amount_;
    v.destinationOwner = destinationOwner_;
    v.destinationActive = destinationActive_;
    v.netStake = netStake_;
    v.cpuStake = cpuStake_;
    v.ramBytesValue = ramBytesValue_;
    v.ramValue = ramValue_;
    v.expiration = expiration_;
    v.refBlockNum = refBlockNum_;
    v.refBlockPrefix = refBlockPrefix_;
    v.memo = memo_;
    return v;
}

void TPEos::acceptGenerated(const tpEosS& generated)
{
    setExpiration(generated.expiration);
    // Number and prefix describe the same block, so both must come from one generation.
    setRefBlockNum(generated.refBlockNum);
    setRefBlockPrefix(generated.refBlockPrefix);
}
