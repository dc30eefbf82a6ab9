#include "codec/Bech32Charset.h"

#include <array>

namespace tamber {

namespace {

constexpr std::array<int8_t, 128> MakeReverseTable()
{
    std::array<int8_t, 128> table{};
    for (auto& v : table)
        v = -1;
    for (int v = 0; v < 32; ++v) {
        const char c = kBech32Charset[v];
        table[static_cast<unsigned char>(c)] = static_cast<int8_t>(v);
        if (c >= 'a' && c <= 'z')
            table[static_cast<unsigned char>(c - 'a' + 'A')] = static_cast<int8_t>(v);
    }
    return table;
}

constexpr std::array<int8_t, 128> kReverse = MakeReverseTable();

} // namespace

int8_t Bech32CharValue(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 128 ? kReverse[u] : int8_t{ -1 };
}

} // namespace tamber
