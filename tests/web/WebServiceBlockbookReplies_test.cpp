/*
 * Feeds literal reply bodies to the readers of two Bitcoin explorer formats, with no server
 * involved. Balances go through one table, since both readers share a signature and return an
 * empty optional for anything they can't read exactly. Transaction details are read into a record
 * that the caller passes in, with a status word as the result.
 */
#include "web/WebServiceBlockCypherReplies.h"
#include "web/WebServiceGroestlReplies.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace tamber;

TEST(BitcoinExplorerReplies, BalancesAreExactOrLeftOut)
{
    using Reader = std::optional<balanceReply> (*)(std::string_view);
    const Reader cypher = ReadBlockCypherBalance, blockbook = ReadBlockbookBalance;
    struct Case {
        Reader reader;
        const char* body;
        bool read;
        // Compared with simple.balance and simple.available. The zeros in refused rows are
        // placeholders that are not looked at.
        uint64_t total, confirmed;
    };
    // The two services mean different things by "balance". BlockCypher's final balance already
    // includes the unconfirmed part, so confirmed is 150000 - (-20000) = 170000. Blockbook's
    // balance is the confirmed part, so the total is 5000 + (-1000) = 4000. A result below zero or
    // above 64 bits refuses the reply, as does a missing field, or a number where a text is
    // expected and the reverse.
    const Case cases[] = {
        { cypher, R"({"final_balance":150000,"unconfirmed_balance":-20000})", true, 150000, 170000 },
        { cypher, R"({"final_balance":150000,"unconfirmed_balance":20000})", true, 150000, 130000 },
        { cypher, R"({"final_balance":1.5e5,"unconfirmed_balance":0})", false, 0, 0 },
        { cypher, R"({"final_balance":"150000","unconfirmed_balance":0})", false, 0, 0 },
        { cypher, R"({"final_balance":-1,"unconfirmed_balance":0})", false, 0, 0 },
        { cypher, R"({"final_balance":5,"unconfirmed_balance":6})", false, 0, 0 }, // confirmed below zero
        { cypher, R"({"final_balance":18446744073709551615,"unconfirmed_balance":-1})", false, 0, 0 },
        { cypher, R"({"final_balance":5})", false, 0, 0 },
        { blockbook, R"({"balance":"5000","unconfirmedBalance":"-1000"})", true, 4000, 5000 },
        { blockbook, R"({"balance":"18446744073709551615","unconfirmedBalance":"0"})", true, UINT64_MAX,
            UINT64_MAX },
        { blockbook, R"({"balance":"18446744073709551615","unconfirmedBalance":"1"})", false, 0, 0 },
        { blockbook, R"({"balance":"5","unconfirmedBalance":"-6"})", false, 0, 0 },
        { blockbook, R"({"balance":"5abc","unconfirmedBalance":"0"})", false, 0, 0 },
        { blockbook, R"({"balance":5,"unconfirmedBalance":"0"})", false, 0, 0 },
        { blockbook, R"({"balance":"5"})", false, 0, 0 },
    };
    for (const Case& c : cases) {
        std::optional<balanceReply> reply = c.reader(c.body);
        ASSERT_EQ(reply.has_value(), c.read) << c.body;
        if (reply) {
            EXPECT_EQ(reply->simple.balance, c.total);
            EXPECT_EQ(reply->simple.available, c.confirmed);
        }
    }
}

TEST(BitcoinExplorerReplies, BlockbookAmountsUpTo128Bits)
{
    // Gives every address type 2, so finding 2 in the record shows that the reader asked this
    // function.
    const AddressTypeFunction type = [](const std::string&) { return uint8_t(2); };
    transactionDataS record;
    ASSERT_EQ(ReadBlockbookDetails(
                  R"({"txid":"t","blockTime":9,"fees":"3","confirmations":0,)"
                  R"("vin":[{"addresses":["a"],"value":"340282366920938463463374607431768211455"},)"
                  R"({"addresses":["b"],"value":"340282366920938463463374607431768211456"}],)"
                  R"("vout":[{"addresses":["c"],"value":"12"},{"addresses":[1],"value":"5"}]})",
                  record, type),
        0x9000);
    ASSERT_EQ(record.inputs.size(), 1u); // the amount over 128 bits is not an amount
    // The text is 2^128 - 1, which sets all bits of both 64-bit halves. The second input is one
    // higher and is dropped without failing the transaction.
    EXPECT_EQ(record.inputs[0].amount, uint256_t(Unsigned128(UINT64_MAX, UINT64_MAX)));
    EXPECT_EQ(record.inputs[0].addressType, 2);
    // The output whose address is a number instead of a text is skipped.
    ASSERT_EQ(record.outputs.size(), 1u);
    EXPECT_EQ(record.time, 9u);
    // A fee that is not an integer text fails the whole transaction.
    transactionDataS other;
    EXPECT_EQ(
        ReadBlockbookDetails(
            R"({"txid":"t","blockTime":9,"fees":"3.5","confirmations":0,"vin":[],"vout":[]})", other, type),
        0x6602);
    // The hash stays empty although the reply has a readable "txid", so a refused reply does not
    // leave a record that looks valid.
    EXPECT_TRUE(other.hash.empty());
}

} // namespace
