// Unsigned and signed Bitcoin-family transaction bytes from any input. The first byte picks the
// coin, the form and the piece size in which the resumable reader gets the bytes; reading in
// pieces must agree with reading at once.
#include "currency/BitcoinTransactionReader.h"
#include "currency/CurrencyBitCoin.h"
#include "currency/CurrencyBitCoinCash.h"
#include "currency/CurrencyGroestlCoin.h"

#include <tamberlib/exchangeSigInfoS.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tamber::CurrencyBitCoin btc;
    static tamber::CurrencyBitCoinCash bch;
    static tamber::CurrencyGroestlCoin grs;
    if (size == 0)
        return 0;
    const uint8_t control = data[0];
    ++data;
    --size;
    tamber::CurrencyBitCoin& coin = control % 3 == 0 ? btc
        : control % 3 == 1                           ? static_cast<tamber::CurrencyBitCoin&>(bch)
                                                     : grs;
    const bool isSigned = (control >> 2) & 1;
    const size_t piece = 1 + (control >> 3);
    const uint32_t length = static_cast<uint32_t>(size);

    tamber::parsedTransactionS parsed;
    const exchangeSigInfoS none;
    const uint32_t answer
        = coin.ParseTransaction(data, length, &parsed, isSigned, &none, uint256_t(1), nullptr);
    if (answer != 0 && parsed.size > size)
        std::abort();
    transactionDataS decoded;
    (void)coin.DecodeTransaction(data, length, isSigned, &decoded);
    char id[65];
    uint32_t capacity = sizeof id;
    (void)coin.TransactionIdFromData(data, length, id, &capacity);

    auto finish
        = [&](tamber::Sha256Context* s, uint8_t* o, uint64_t c) { coin.FinishTransactionHash(s, o, c); };
    tamber::BitcoinTransactionReader whole(isSigned, finish), pieces(isSigned, finish);
    const bool wholeOk = whole.Feed(data, size) && whole.Finish();
    bool piecesOk = true;
    for (size_t at = 0; at < size && piecesOk && !pieces.Complete(); at += piece)
        piecesOk = pieces.Feed(data + at, std::min(piece, size - at));
    piecesOk = piecesOk && pieces.Finish();
    if (wholeOk != piecesOk)
        std::abort();
    if (wholeOk
        && (whole.Consumed() != pieces.Consumed()
            || std::memcmp(whole.TransactionId(), pieces.TransactionId(), 32) != 0
            || whole.Fee() != pieces.Fee()))
        std::abort();
    return 0;
}
