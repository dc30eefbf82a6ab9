// The emulated device's wallet addresses against reference libraries: random keys of each type
// the emulator derives for, compared with what the chain's own libraries make of the same key.
#include "emulator/WalletKeys.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(WalletStoreOracle, AddressesOfRandomKeys)
{
    const char* types[] = { "BitCoin1", "LiteCoi1", "DogeCoi1", "Ethereum", "Polygon1", "Tron___1",
        "Ripple01", "Bnb____1", "Stellar1", "Solana_1", "Polkado1", "DotKusa1" };
    std::vector<std::string> lines, ours;
    for (int round = 0; round < 40; ++round)
        for (const char* type : types) {
            const emu::SecretKey key = emu::RandomSecret(emu::CurveOf(type));
            lines.push_back(std::string(type) + " " + ktest::ToHex({ key.begin(), key.end() }));
            ours.push_back(emu::AddressOf(type, key));
        }
    const std::vector<std::string> reference = ktest::RunOracle("wallet_addresses.js", lines);
    ASSERT_EQ(reference.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(ours[i], reference[i]) << lines[i];
}

} // namespace
