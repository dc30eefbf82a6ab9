// The texts of a transaction's parameters are the user's (destinations, memos, token units, pool
// hashes, Solana hashes and mints). Whatever they hold, the packed block is either refused and all
// zero, or every text in it is terminated within its field and the destination is the text given.
#include "bridge/TransactionParameters.h"

#include <cstdlib>
#include <cstring>

namespace {

const quint32 kTypes[] = { 0, 3, 7, 6, 0x60000, 0x80000, 0xA0000, 0x22000000 | 0xA0000, 0xE0000, 0x100000,
    0x120000, 0x140000, 0x1000000, 0x23000001, 0x1023000, 0xC0000, 0x160000 };

template <size_t N> void terminated(const char (&field)[N])
{
    if (strnlen(field, N) == N)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const quint32 type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    const QList<QByteArray> pieces
        = QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)).split('\n');
    auto text = [&](int i) { return i < pieces.size() ? QString::fromLatin1(pieces[i]) : QString(); };
    transactionParametersS p;
    p.bitcoin.destination = p.ethereum.destination = p.tron.destination = p.cardano.destination = text(0);
    p.solana.destination = p.cryptoOrg.destination = p.bnb.destination = p.eos.destination = text(0);
    p.stellar.destination = p.ripple.destination = p.polkadot.destination = text(0);
    p.bitcoin.changeAddress = p.cardano.changeAddress = text(1);
    p.bitcoin.inputs = { chosenInputS{ text(2), 1, uint256_t(5), text(3), 4 } };
    p.ethereum.currencyAddress = p.tron.currencyAddress = p.cardano.currencyAddress = text(4);
    p.bnb.currencyAddress = p.cryptoOrg.currencyAddress = p.solana.currencyAddress = text(4);
    p.ethereum.currencyTicker = p.tron.currencyTicker = p.cardano.currencyTicker = text(5);
    p.solana.currencyTicker = text(5);
    p.cardano.poolHash = text(6);
    p.cardano.delegatedRep = text(7);
    p.solana.refBlockHash = text(8);
    p.cryptoOrg.memo = p.stellar.memo = p.bnb.memo = p.eos.memo = text(9);
    p.ethereum.callFunction = p.tron.callFunction
        = KtInfo::EthCallE(data[0] & 1 ? KtInfo::ETHC_None : KtInfo::ETHC_Transfer);

    PackedParameters packed;
    const KtInfo::ErrorCodeE status = packed.pack(type, p);
    const generateTransactionParameters& b = packed.view();
    if (status != KtInfo::EC_NO_ERROR) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&b);
        for (size_t i = 0; i < sizeof b; ++i)
            if (bytes[i] != 0)
                std::abort();
        return 0;
    }
    const int family = parameterFamily(type);
    const QByteArray destination = text(0).toLatin1();
    switch (family) {
    case KtInfo::BT_bitcoin:
        terminated(b.bitcoin.outputs->destination);
        terminated(b.bitcoin.inputs[0].txid);
        terminated(b.bitcoin.inputs[0].address);
        if (destination != b.bitcoin.outputs->destination)
            std::abort();
        break;
    case KtInfo::BT_cardano:
        terminated(b.cardano.outputs->destination);
        terminated(b.cardano.currencyAddress);
        terminated(b.cardano.currencyTicker);
        break;
    case KtInfo::BT_ethereum:
    case KtInfo::BT_ethereumCustom:
        terminated(b.evm.destination);
        terminated(b.evm.currencyTicker);
        if (destination != b.evm.destination)
            std::abort();
        break;
    case KtInfo::BT_tron:
        terminated(b.tron.currencyTicker);
        break;
    case KtInfo::BT_bnb:
        terminated(b.bnb.currencyAddress);
        break;
    case KtInfo::BT_cryptoOrg:
        terminated(b.cryptoOrg.denomination);
        terminated(b.cryptoOrg.memo);
        break;
    case KtInfo::BT_solana:
        terminated(b.solana.currencyTicker);
        break;
    default:
        break;
    }
    transactionParametersS back = p;
    packed.generatedValues(type, &back);
    return 0;
}
