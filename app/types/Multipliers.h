#pragma once
// How multipliers (smallest units per coin, powers of ten) relate to decimal places.

#include <tamberlib/uint256_t.h>

// How many times m can be divided by 10 before it is below 10: 18 for 10^18, 0 for every m
// below 10 (0 included).
int decimalsOfMultiplier(const uint256_t& m);

// 10^n modulo 2^256: 1 for n <= 0, 0 for n >= 256 (10^n is then a multiple of 2^256).
uint256_t powerOfTen(int n);
