/*
 * Forwards to the amount codec; powerOfTen settles exponents outside 1 to 255 itself, before the
 * unsigned cast.
 */
#include "types/Multipliers.h"

#include "codec/AmountText.h"

int decimalsOfMultiplier(const uint256_t& m)
{
    return static_cast<int>(tamber::DecimalsOf(m));
}

uint256_t powerOfTen(int n)
{
    if (n <= 0)
        return uint256_t(1);
    if (n >= 256)
        return uint256_t();
    return tamber::PowerOfTen(static_cast<uint64_t>(n));
}
