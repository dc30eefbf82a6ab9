#include "currency/CurrencyBnbBsc.h"

#include "currency/EvmTesting.h"
#include "currency/RuleHelpers.h"

#include <gtest/gtest.h>

// In a namespace of its own, so that the helpers' names stay out of the other files of its batch.
namespace bnb_bsc_test {

using namespace etest;

TEST(CurrencyBnbBsc, CrossChainOperations)
{
    tamber::CurrencyBnbBsc bsc;
    EXPECT_EQ(bsc.CrossChainContractAddress(), "0000000000000000000000000000000000001004");
    EXPECT_EQ(bsc.CrossChainWalletType(), WT_bnb);
    EXPECT_EQ(bsc.KnownCallSelectors().back(), ETHC_TransferOut);

    const Bytes hash(20, 0x42);
    const std::string mainnet = tamber::EncodeBech32("bnb", hash);
    const std::string testnet = tamber::EncodeBech32("tbnb", hash);
    const std::string upper = Upper(mainnet);
    std::string broken = mainnet;
    broken[10] = broken[10] == 'q' ? 'p' : 'q';
    struct Case {
        std::string address;
        std::string hex;
    } cases[] = {
        { mainnet, Upper(Hex(hash)) },
        { upper, Upper(Hex(hash)) },
        { testnet, "" },
        { broken, "" },
        { "0x" + std::string(40, 'a'), "" },
        { tamber::EncodeBech32("bnb", Bytes(32, 1)), "" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(bsc.CrossChainAddressToHex(c.address), c.hex) << c.address;
    EXPECT_EQ(bsc.CrossChainAddressFromHex(Upper(Hex(hash))), mainnet);
    EXPECT_EQ(bsc.CrossChainAddressToHex(bsc.CrossChainAddressFromHex(Upper(Hex(hash)))), Upper(Hex(hash)));
}

} // namespace bnb_bsc_test
