/*
 * Swaps the arguments: the codec takes the scalar before u.
 */
#include "types/X25519Agreement.h"

#include "codec/X25519.h"

int x25519ScalarMult(std::uint8_t result[32], const std::uint8_t u[32], const std::uint8_t scalar[32])
{
    return tamber::X25519(result, scalar, u);
}
