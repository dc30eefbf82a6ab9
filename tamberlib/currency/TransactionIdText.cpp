#include "currency/TransactionIdText.h"

#include "codec/HashByAlgorithm.h"

#include <tamberlib/ErrorCodes.h>

namespace tamber {

uint16_t ReserveHexIdText(const char* out, uint32_t* capacity)
{
    if (out == nullptr || capacity == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const uint32_t given = *capacity;
    *capacity = kHexIdTextSize;
    return given < kHexIdTextSize ? EC_WRONG_LENGTH : EC_NO_ERROR;
}

void WriteHexIdText(const uint8_t* digest, char* out)
{
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 0; i < 32; ++i) {
        out[2 * i] = digits[digest[i] >> 4];
        out[2 * i + 1] = digits[digest[i] & 0x0F];
    }
    out[64] = '\0';
}

uint16_t WriteHashIdText(uint8_t algorithm, const std::vector<uint8_t>& bytes, char* out)
{
    uint8_t digest[64];
    if (!HashByAlgorithm(algorithm, bytes.data(), bytes.size(), digest, sizeof digest))
        return EC_WRONG_CHECKSUM;
    WriteHexIdText(digest, out);
    return EC_NO_ERROR;
}

} // namespace tamber
