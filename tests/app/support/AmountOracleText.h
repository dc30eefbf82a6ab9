#pragma once
// Amounts for the checks against tests/oracles/ktamount.py: random values and states, and the
// text the script reads and answers (hexadecimal value without leading zeros, then the state).

#include "ProgramTesting.h"
#include "support/RandomUint256.h"
#include "types/KtAmount.h"

#include <QString>

namespace ktest {

inline KtAmount randomAmount()
{
    KtAmount a{ RandomValue(rng()) };
    a.state = static_cast<std::uint8_t>(rng()() % 3);
    return a;
}

inline QString oracleHex(const uint256_t &v)
{
    const std::string s = v.str(16);
    const size_t first = s.find_first_not_of('0');
    return QString::fromStdString(first == std::string::npos ? "0" : s.substr(first));
}

inline QString oracleText(const KtAmount &a)
{
    return oracleHex(a.value) + " " + QString::number(a.state);
}

} // namespace ktest
