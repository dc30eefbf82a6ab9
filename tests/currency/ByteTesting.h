#pragma once
// Byte lists and their hexadecimal texts, as the rule tests write them.

#include "support/Oracle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace btest {

using Bytes = std::vector<uint8_t>;

inline Bytes HexBytes(const std::string& hex)
{
    const auto v = ktest::FromHex(hex);
    return Bytes(v.begin(), v.end());
}

inline std::string Hex(const Bytes& b)
{
    return ktest::ToHex(std::vector<unsigned char>(b.begin(), b.end()));
}

} // namespace btest
