#include "currency/CurrencyGroestlCoin.h"

#include "codec/HashByAlgorithm.h"
#include "codec/Sha256.h"
#include <tamberlib/AddressTypes.h>

namespace tamber {

CurrencyGroestlCoin::CurrencyGroestlCoin(bool isTestnet)
    : CurrencyBitCoin("GRS", isTestnet)
{
}

uint8_t CurrencyGroestlCoin::PubKeyHashVersion() const
{
    return testnet ? 111 : 36;
}

uint8_t CurrencyGroestlCoin::ScriptHashVersion() const
{
    return testnet ? 196 : 5;
}

std::string CurrencyGroestlCoin::AddressPrefix() const
{
    return testnet ? "tgrs" : "grs";
}

std::string CurrencyGroestlCoin::CoinName() const
{
    return "GroestlCoin";
}

// A single SHA-256 for transaction ids and previous-transaction hashes.
void CurrencyGroestlCoin::FinishTransactionHash(Sha256Context* state, uint8_t* out, uint64_t capacity) const
{
    if (state == nullptr || out == nullptr)
        return;
    if (capacity >= 32)
        Sha256Final(state, out);
}

bool CurrencyGroestlCoin::DoubleHashesTransactions() const
{
    return false;
}

// Groestl-512 twice, the second pass in place over the 64-byte digest of the first.
void CurrencyGroestlCoin::ChecksumHash(const uint8_t* data, uint64_t length, uint8_t* out, uint64_t capacity)
{
    if (out == nullptr || !HashByAlgorithm(HASH_GROESTL512, data, length, out, capacity))
        return;
    HashByAlgorithm(HASH_GROESTL512, out, 64, out, capacity);
}

} // namespace tamber
