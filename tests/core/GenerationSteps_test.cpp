// The unit the device shows for a generated transaction, and the wait for a web answer.

#include "core/AwaitedReply.h"
#include "core/GenerationSteps.h"

#include <tamberlib/WalletTypes.h>

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

using tamber::DisplayUnit;

// Added to a wallet type it yields another code, which the lookup by exact code does not match
// with the mainnet row.
constexpr uint32_t kTestnet = 0x40000000;

// Each row fills a zeroed record through its own function and states the unit expected for the
// type. Where the table has a row, the record is filled with contradicting values to show that
// they are ignored.
TEST(DisplayUnit, TheTableRowOfTheExactCodeWinsElseTheRecordsTokenFields)
{
    struct Case {
        const char* what;
        uint32_t type;
        // The lambdas below capture nothing, which lets them convert to this plain function
        // pointer.
        void (*fill)(generateTransactionParameters&);
        uint256_t multiplier;
        std::string ticker;
    } cases[] = {
        { "coin row", WT_ethereum,
            [](generateTransactionParameters& p) {
                p.evm.multiplier[0] = 7;
                std::strcpy(p.evm.currencyTicker, "XYZ");
            },
            uint256_t(1000000000000000000ull), "ETH" },
        { "generic token row: its multiplier, no ticker", WT_ethErc20Custom,
            [](generateTransactionParameters& p) {
                // The row wins as a whole: its empty ticker is not filled up from the record's
                // USDC.
                p.evm.multiplier[0] = 1000000;
                std::strcpy(p.evm.currencyTicker, "USDC");
            },
            uint256_t(1000000000000000000ull), "" },
        { "testnet token: the record's", WT_ethErc20Custom | kTestnet,
            [](generateTransactionParameters& p) {
                p.evm.multiplier[0] = 1000000;
                // The record stores the lowest word first, while the uint256_t constructor takes
                // the highest first. The expected value is 2 * 2^64 + 1000000.
                p.evm.multiplier[1] = 2;
                std::strcpy(p.evm.currencyTicker, "USDC");
            },
            uint256_t(0, 0, 2, 1000000), "USDC" },
        { "testnet EVM coin: the record's", WT_polygon | kTestnet,
            [](generateTransactionParameters& p) {
                p.evm.multiplier[0] = 1000;
                std::strcpy(p.evm.currencyTicker, "tPOL");
            },
            uint256_t(1000), "tPOL" },
        { "testnet Solana token", uint32_t(CCT_Spl) | WT_solana | kTestnet,
            [](generateTransactionParameters& p) {
                p.solana.multiplier = 1000000;
                std::strcpy(p.solana.currencyTicker, "SPLT");
            },
            uint256_t(1000000), "SPLT" },
        { "testnet Cardano token", uint32_t(CCT_Native) | WT_cardano | kTestnet,
            [](generateTransactionParameters& p) {
                p.cardano.multiplier = 100;
                std::strcpy(p.cardano.currencyTicker, "HOSKY");
            },
            uint256_t(100), "HOSKY" },
        { "testnet Tron token: 256 bits", uint32_t(CCT_Trc10) | WT_tron | kTestnet,
            [](generateTransactionParameters& p) {
                // Only the highest word is set, giving 2^192, so a conversion that dropped upper
                // words would yield 0.
                p.tron.multiplier[3] = 1;
                std::strcpy(p.tron.currencyTicker, "TRT");
            },
            uint256_t(1, 0, 0, 0), "TRT" },
        { "other family without a row", WT_ripple | kTestnet,
            [](generateTransactionParameters& p) { p.ripple.fee = 99; }, uint256_t(0), "" },
    };
    for (const Case& c : cases) {
        generateTransactionParameters p;
        // Fields a row leaves alone must read as zero or as an empty ticker.
        std::memset(&p, 0, sizeof p);
        c.fill(p);
        const tamber::displayUnitS unit = DisplayUnit(walletTypeE(c.type), p);
        EXPECT_EQ(unit.multiplier, c.multiplier) << c.what;
        EXPECT_EQ(unit.ticker, c.ticker) << c.what;
    }
}

TEST(AwaitReply, ACompletionThatNeverComesEndsAtTheDeadline)
{
    auto reply = tamber::MakeAwaitedReply<int>();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(tamber::AwaitReply(*reply, std::chrono::milliseconds(50)), EC_COMMAND_TIMEOUT);
    // The bound is far above the 50 ms deadline, so a slow machine does not fail the test but an
    // endless wait does.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(AwaitReply, ALateCompletionWritesIntoTheSharedRecord)
{
    // Declared outside the block so that the thread outlives the local reply, whose reference ends
    // with the scope.
    std::thread late;
    {
        auto reply = tamber::MakeAwaitedReply<std::vector<uint8_t>>();
        // The thread starts only after this timeout, so the completion is certain to be late.
        ASSERT_EQ(tamber::AwaitReply(*reply, std::chrono::milliseconds(20)), EC_COMMAND_TIMEOUT);
        // The completion holds its own reference: it may write after the waiting call returned.
        late = std::thread([reply] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            reply->value.assign(1000, 7);
            reply->status = EC_NO_ERROR;
            reply->Finish();
        });
    }
    // A std::thread destroyed while still joinable ends the program, so it is joined here.
    late.join();

    auto answered = tamber::MakeAwaitedReply<int>();
    std::thread completion([answered] {
        answered->value = 42;
        answered->status = EC_WRONG_DATA;
        answered->Finish();
    });
    // The completion's own status is returned unchanged, even an error, and the value stays
    // readable beside it. The completion sets both before Finish, which releases the waiting side.
    EXPECT_EQ(tamber::AwaitReply(*answered), EC_WRONG_DATA);
    EXPECT_EQ(answered->value, 42);
    completion.join();
}

} // namespace
