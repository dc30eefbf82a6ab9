// Amount texts: ParseAmount takes user and web text. The first byte picks the multiplier's
// decimals (past 77 the power of ten wraps and is no power of ten any more); the rest is the text.
// Whatever the text, the amount it gives must format and read back to itself.
#include "codec/AmountText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const unsigned decimals = data[0] % 90;
    const uint256_t multiplier = tamber::PowerOfTen(decimals);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const uint256_t amount = tamber::ParseAmount(text, multiplier);
    const std::string formatted = tamber::FormatAmount(amount, multiplier, "");
    if (decimals <= 77 && tamber::ParseAmount(formatted, multiplier) != amount)
        std::abort();
    // Any multiplier at all, taken from the text's bytes, must still format.
    if (size > 1)
        (void)tamber::FormatAmount(amount, uint256_t(std::string_view(text).substr(0, 80)), "U");
    return 0;
}
