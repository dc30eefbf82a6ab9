// Bitcoin-family input selection of the unsigned transaction generation.

#include "core/Wallet.h"

#include <tamberlib/StatusWords.h>

namespace tamber {

uint16_t Wallet::PrepareBitcoinFamily(
    uint8_t, walletTypeE, std::vector<uint8_t>*, const char*, generateTransactionParameters*, Currency*)
{
    return EC_INS_NOT_SUPPORTED;
}

} // namespace tamber
