#include "currency/TransactionIdText.h"

namespace tamber {

void WriteTransactionIdText(const uint8_t* digest, char* out)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int i = 0; i < 32; ++i) {
        out[2 * i] = kDigits[digest[i] >> 4];
        out[2 * i + 1] = kDigits[digest[i] & 0x0F];
    }
    out[64] = '\0';
}

}  // namespace tamber
