#include "web/SolanaRpc.h"

#include "codec/TextCodecs.h"
#include "web/RecordedReplies.h"
#include "web/SolanaFixtureKeys.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ktest::solkeys;

namespace solana = tamber::solana;

std::string Recorded(const std::string& name)
{
    return ktest::ReadReplyFile("solana", name);
}

// A transaction result around one instruction, keys [source, destination, program].
std::string OneInstruction(const std::string& program, const std::vector<uint8_t>& data,
    const std::string& accounts = "[0,1]", const std::string& meta = R"("err":null,"fee":5000)")
{
    return R"({"blockTime":1700000000,"meta":{)" + meta
        + R"(},"transaction":{"message":{"accountKeys":["S","D",")" + program
        + R"("],"instructions":[{"programIdIndex":2,"accounts":)" + accounts + R"(,"data":")"
        + tamber::Base58Encode(data.data(), data.size(), 0) + R"("}]},"signatures":["SIG"]}})";
}

const std::vector<uint8_t> kMillionLamports = { 0x02, 0, 0, 0, 0x40, 0x42, 0x0F, 0, 0, 0, 0, 0 };

TEST(SolanaRpc, RequestBodies)
{
    EXPECT_EQ(solana::BalanceBody("A1", false),
        R"({"jsonrpc":"2.0", "id":1, "method":"getBalance", "params":["A1"]})");
    EXPECT_EQ(solana::BalanceBody("T1", true),
        R"({"jsonrpc":"2.0", "id":1, "method":"getTokenAccountBalance", "params":["T1"]})");
    EXPECT_EQ(solana::Batch({ solana::SignaturesBody("A1"), solana::TransactionBody("S1") }),
        R"([{"jsonrpc":"2.0", "id":"A1", "method":"getSignaturesForAddress", "params":["A1", { "limit": 20 }]},)"
        R"({"jsonrpc":"2.0", "id":"S1", "method":"getTransaction", "params":["S1", { "encoding": "json", "commitment":"confirmed" }]}])");
    const uint8_t tx[] = { 1, 2, 3 };
    EXPECT_EQ(solana::SendBody(tx, sizeof tx),
        R"({"jsonrpc":"2.0", "id":1, "method":"sendTransaction", "params":["AQID",{"encoding": "base64", "preflightCommitment": "confirmed"}]})");
    EXPECT_EQ(solana::SignatureStatusesBody({ "S1", "", "S2" }),
        R"({"jsonrpc":"2.0", "id":1, "method":"getSignatureStatuses", "params":[["S1","S2"], {"searchTransactionHistory":true}] })");
    EXPECT_EQ(solana::AccountInfoBody("A1"),
        R"({"jsonrpc":"2.0", "id":1, "method":"getAccountInfo", "params":["A1", {"encoding":"base64"}]})");
    EXPECT_EQ(solana::TokenAccountsBody("O1"),
        R"({"jsonrpc":"2.0", "id":1, "method":"getTokenAccountsByOwner", "params":["O1", {"programId":"TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA"}, {"encoding":"jsonParsed"}]})");
    EXPECT_EQ(solana::FeeForMessageBody({ 0xff }),
        R"({"jsonrpc":"2.0", "id":1, "method":"getFeeForMessage", "params":["/w==", {"commitment":"processed"}]})");
    EXPECT_EQ(solana::LatestBlockhashBody(),
        R"({"jsonrpc":"2.0", "id":1, "method":"getLatestBlockhash", "params":[{"commitment":"confirmed"}]})");
    EXPECT_EQ(solana::VersionBody(), R"({"jsonrpc":"2.0", "id":1, "method":"getVersion", "params":null})");
    EXPECT_EQ(solana::SignaturesBody("x\"y"),
        R"({"jsonrpc":"2.0", "id":"x\"y", "method":"getSignaturesForAddress", "params":["x\"y", { "limit": 20 }]})");
}

TEST(SolanaRpc, BalanceReplies)
{
    struct Case {
        int32_t status;
        std::string body;
        std::optional<uint64_t> balance;
    };
    const std::vector<Case> cases = {
        { 200, Recorded("balance.json"), 5000 },
        { 200, Recorded("token_balance.json"), 9864 },
        { 200, "\xEF\xBB\xBF" + Recorded("balance.json"), 5000 },
        { 200, R"({"result":{"value":1.5}})", 0 },
        { 200, R"({"result":{"value":-1}})", 0 },
        { 200, R"({"result":{"value":{"amount":"-9"}}})", 0 },
        { 200, R"({"result":{"value":{"amount":"99999999999999999999"}}})", ~uint64_t(0) },
        { 200, R"({"result":{"value":null}})", 0 },
        { 200, R"({"result":{}})", std::nullopt },
        { 200, Recorded("error_invalid_param.json"), std::nullopt },
        { 500, Recorded("balance.json"), std::nullopt },
        { 200, "", std::nullopt },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(solana::ReadBalanceReply(0, cases[i].status, cases[i].body), cases[i].balance);
    }
    EXPECT_EQ(solana::ReadBalanceReply(10, 200, Recorded("balance.json")), std::nullopt);
}

TEST(SolanaRpc, SystemTransfer)
{
    rapidjson::Document doc;
    doc.Parse(OneInstruction(solana::kSystemProgram, kMillionLamports).c_str());
    transactionDataS record;
    ASSERT_TRUE(solana::ReadTransaction(doc, "", record));
    ASSERT_EQ(record.inputs.size(), 1u);
    ASSERT_EQ(record.outputs.size(), 1u);
    EXPECT_EQ(record.inputs[0].address, "S");
    EXPECT_EQ(record.outputs[0].address, "D");
    EXPECT_EQ(record.inputs[0].amount, uint256_t(1000000));
    EXPECT_EQ(record.outputs[0].amount, uint256_t(1000000));
    EXPECT_EQ(record.outputs[0].addressType, AT_Solana);
    EXPECT_EQ(record.hash, "SIG");
    EXPECT_EQ(record.feeUnits, 5000u);
    EXPECT_EQ(record.feeUnitPrice, 1u);
    EXPECT_EQ(record.time, 1700000000u);
    EXPECT_EQ(record.confirmations, 20u);
    EXPECT_EQ(record.status, TXS_inBlockchain);
    EXPECT_EQ(record.nonce, 0u);

    // The same instruction in a token history adds nothing.
    transactionDataS token;
    ASSERT_TRUE(solana::ReadTransaction(doc, MINT1, token));
    EXPECT_TRUE(token.outputs.empty());
}

TEST(SolanaRpc, InstructionsPassedOver)
{
    struct Case {
        const char* name;
        std::string result;
        std::size_t outputs;
    };
    std::vector<uint8_t> createAccount = kMillionLamports;
    createAccount[0] = 0;
    std::vector<uint8_t> longer = kMillionLamports;
    longer.push_back(0);
    const std::vector<Case> cases = {
        { "transfer", OneInstruction(solana::kSystemProgram, kMillionLamports), 1 },
        { "failed transfer keeps its entries",
            OneInstruction(solana::kSystemProgram, kMillionLamports, "[0,1]",
                R"("err":{"InstructionError":[0,"x"]},"fee":5000)"),
            1 },
        { "create account", OneInstruction(solana::kSystemProgram, createAccount), 0 },
        { "thirteen bytes", OneInstruction(solana::kSystemProgram, longer), 0 },
        { "other program", OneInstruction("Vote111111111111111111111111111111111111111", kMillionLamports),
            0 },
        { "one account", OneInstruction(solana::kSystemProgram, kMillionLamports, "[0]"), 0 },
        { "account out of range", OneInstruction(solana::kSystemProgram, kMillionLamports, "[0,3]"), 0 },
        { "account index negative", OneInstruction(solana::kSystemProgram, kMillionLamports, "[0,-1]"), 0 },
        { "account index text", OneInstruction(solana::kSystemProgram, kMillionLamports, R"([0,"1"])"), 0 },
        { "data not base58",
            R"({"blockTime":1,"meta":{"fee":1},"transaction":{"message":{"accountKeys":["S","D","11111111111111111111111111111111"],"instructions":[{"programIdIndex":2,"accounts":[0,1],"data":"0OIl"}]},"signatures":["X"]}})",
            0 },
        { "program index out of range",
            R"({"blockTime":1,"meta":{"fee":1},"transaction":{"message":{"accountKeys":["S","D"],"instructions":[{"programIdIndex":2,"accounts":[0,1],"data":""}]},"signatures":["X"]}})",
            0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rapidjson::Document doc;
        doc.Parse(c.result.c_str());
        ASSERT_FALSE(doc.HasParseError());
        transactionDataS record;
        ASSERT_TRUE(solana::ReadTransaction(doc, "", record));
        EXPECT_EQ(record.outputs.size(), c.outputs);
        EXPECT_EQ(record.inputs.size(), c.outputs);
    }
    rapidjson::Document failed;
    failed.Parse(cases[1].result.c_str());
    transactionDataS record;
    ASSERT_TRUE(solana::ReadTransaction(failed, "", record));
    EXPECT_EQ(record.status, TXS_rejected);
    EXPECT_EQ(record.outputs[0].amount, uint256_t(1000000));
}

TEST(SolanaRpc, RefusedShapes)
{
    const std::vector<std::string> results = {
        "null",
        R"({"meta":{"fee":1},"transaction":{"message":{"accountKeys":[],"instructions":[]},"signatures":["X"]}})",
        R"({"blockTime":-1,"meta":{"fee":1},"transaction":{"message":{"accountKeys":[],"instructions":[]},"signatures":["X"]}})",
        R"({"blockTime":1,"meta":{"fee":"1"},"transaction":{"message":{"accountKeys":[],"instructions":[]},"signatures":["X"]}})",
        R"({"blockTime":1,"meta":{"fee":1},"transaction":{"message":{"accountKeys":[],"instructions":[]},"signatures":[]}})",
        R"({"blockTime":1,"meta":{"fee":1},"transaction":{"message":{"accountKeys":[],"instructions":[]},"signatures":[1]}})",
        R"({"blockTime":1,"meta":{"fee":1},"transaction":{"message":{"accountKeys":{},"instructions":[]},"signatures":["X"]}})",
        R"({"blockTime":1,"meta":{"fee":1},"transaction":{"message":"AQID","signatures":["X"]}})",
    };
    for (const std::string& result : results) {
        SCOPED_TRACE(result);
        rapidjson::Document doc;
        doc.Parse(result.c_str());
        transactionDataS record;
        EXPECT_FALSE(solana::ReadTransaction(doc, "", record));
        std::vector<transactionDataS> records;
        EXPECT_EQ(
            solana::ReadTransactionBatch(0, R"([{"jsonrpc":"2.0","result":)" + result + "}]", "", records),
            EC_WRONG_CHECKSUM);
    }
}

TEST(SolanaRpc, RecordedBatches)
{
    std::vector<std::string> signatures;
    ASSERT_EQ(solana::ReadSignaturesBatch(0, Recorded("signatures_batch.json"), signatures), EC_NO_ERROR);
    EXPECT_EQ(signatures, (std::vector<std::string>{ SIG1, SIG2, SIG6, SIG1, SIG2 }));
    EXPECT_EQ(solana::ReadSignaturesBatch(0, Recorded("balance.json"), signatures), EC_WRONG_CHECKSUM);

    std::vector<transactionDataS> records;
    ASSERT_EQ(solana::ReadTransactionBatch(0, Recorded("transactions_batch.json"), "", records), EC_NO_ERROR);
    ASSERT_EQ(records.size(), 2u); // the account creation is no transfer
    EXPECT_EQ(records[0].hash, SIG1);
    EXPECT_EQ(records[0].inputs[0].address, A);
    EXPECT_EQ(records[0].outputs[0].address, B);
    EXPECT_EQ(records[0].outputs[0].amount, uint256_t(1000000));
    EXPECT_EQ(records[1].hash, SIG2);
    EXPECT_EQ(records[1].status, TXS_rejected);
    EXPECT_EQ(records[1].outputs[0].amount, uint256_t(250000));

    records.clear();
    ASSERT_EQ(solana::ReadTransactionBatch(0, Recorded("token_transactions_batch.json"), MINT1, records),
        EC_NO_ERROR);
    ASSERT_EQ(records.size(), 1u); // transfer-with-check and the other mint give none
    EXPECT_EQ(records[0].hash, SIG3);
    EXPECT_EQ(records[0].inputs[0].address, TA);
    EXPECT_EQ(records[0].outputs[0].address, TB);
    EXPECT_EQ(records[0].outputs[0].amount, uint256_t(777));
    EXPECT_EQ(records[0].feeUnits, 7000u);

    records.clear();
    ASSERT_EQ(solana::ReadTransactionBatch(0, Recorded("token_transactions_batch.json"), MINT2, records),
        EC_NO_ERROR);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].hash, SIG5);

    // A null result ends the batch; what was read before it stays.
    records.clear();
    EXPECT_EQ(solana::ReadTransactionBatch(0, Recorded("transactions_batch_null.json"), "", records),
        EC_WRONG_CHECKSUM);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].hash, SIG1);
}

TEST(SolanaRpc, StatusAndSendReplies)
{
    std::vector<std::optional<uint8_t>> statuses;
    ASSERT_EQ(solana::ReadSignatureStatuses(0, Recorded("signature_statuses.json"), statuses), EC_NO_ERROR);
    EXPECT_EQ(statuses,
        (std::vector<std::optional<uint8_t>>{
            uint8_t(TXS_inMempool), std::nullopt, uint8_t(TXS_inBlockchain), uint8_t(TXS_rejected) }));
    statuses.clear();
    EXPECT_EQ(solana::ReadSignatureStatuses(0, R"({"result":{"context":{},"value":[]}})", statuses),
        EC_WRONG_CHECKSUM);
    EXPECT_EQ(
        solana::ReadSignatureStatuses(0, Recorded("error_invalid_param.json"), statuses), EC_WRONG_CHECKSUM);

    std::string signature;
    EXPECT_EQ(solana::ReadSendReply(0, Recorded("send_success.json"), signature), EC_NO_ERROR);
    EXPECT_EQ(signature.size(), 87u);
    EXPECT_EQ(solana::ReadSendReply(0, Recorded("send_error.json"), signature), EC_WRONG_CHECKSUM);
    EXPECT_EQ(solana::ReadSendReply(0, R"({"result":"S","error":null})", signature), EC_WRONG_CHECKSUM);

    bool exists = false;
    EXPECT_EQ(solana::ReadAccountExists(0, Recorded("account_info.json"), exists), EC_NO_ERROR);
    EXPECT_TRUE(exists);
    EXPECT_EQ(solana::ReadAccountExists(0, Recorded("account_info_null.json"), exists), EC_NO_ERROR);
    EXPECT_FALSE(exists);
    EXPECT_EQ(solana::ReadAccountExists(0, Recorded("error_invalid_param.json"), exists), EC_WRONG_CHECKSUM);

    uint64_t fee = 0;
    EXPECT_EQ(solana::ReadFeeForMessage(0, Recorded("fee_for_message.json"), fee), EC_NO_ERROR);
    EXPECT_EQ(fee, 5000u);
    EXPECT_EQ(solana::ReadFeeForMessage(0, Recorded("fee_for_message_null.json"), fee), EC_WRONG_CHECKSUM);

    EXPECT_EQ(solana::ReadVersion(0, Recorded("version.json")), EC_NO_ERROR);
    EXPECT_EQ(solana::ReadVersion(0, Recorded("balance.json")), EC_WRONG_CHECKSUM);
    EXPECT_EQ(solana::ReadVersion(20, Recorded("version.json")), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

TEST(SolanaRpc, LatestBlockhash)
{
    const auto hash = solana::ReadLatestBlockhash(0, Recorded("latest_blockhash.json"));
    ASSERT_TRUE(hash.has_value());
    EXPECT_EQ(tamber::HexEncode(std::vector<uint8_t>(hash->begin(), hash->end()), true),
        "20828bf5c5bdcacb684863336c202fb5599da48be5596615742170705beca9f7");
    EXPECT_FALSE(solana::ReadLatestBlockhash(10, Recorded("latest_blockhash.json")));
    EXPECT_FALSE(solana::ReadLatestBlockhash(0, R"({"result":{"value":{"blockhash":"111"}}})"));
    EXPECT_FALSE(solana::ReadLatestBlockhash(0,
        R"({"error":{},"result":{"value":{"blockhash":"3BuW9SR5tG6VFK4MmkQQ3Ak8ny1K1Vv5Uz7is8Aa5pwG"}}})"));
}

TEST(SolanaRpc, TokenAccounts)
{
    std::vector<solana::tokenAccountS> first, second;
    ASSERT_EQ(solana::ReadTokenAccounts(0, Recorded("token_accounts_owner.json"), first), EC_NO_ERROR);
    ASSERT_EQ(solana::ReadTokenAccounts(0, Recorded("token_accounts_owner2.json"), second), EC_NO_ERROR);
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 2u); // the account without parsed data is left out
    EXPECT_EQ(solana::ReadTokenAccounts(0, Recorded("balance.json"), first), EC_WRONG_CHECKSUM);

    std::set<std::string> listed;
    std::vector<tokenSearchResultS> tokens;
    solana::AppendTokens(
        std::vector<solana::tokenAccountS>(first.begin(), first.begin() + 3), false, listed, tokens);
    solana::AppendTokens(second, false, listed, tokens);
    ASSERT_EQ(tokens.size(), 3u); // MINT1 once, the empty account none
    EXPECT_EQ(tokens[0].contractAddress, MINT1);
    EXPECT_EQ(tokens[0].decimals, 2u);
    EXPECT_EQ(tokens[0].name, "UNKNOWN");
    EXPECT_EQ(tokens[0].shortName, "UNK");
    EXPECT_EQ(tokens[1].contractAddress, NFTMINT);
    EXPECT_EQ(tokens[2].contractAddress, KEY15);

    listed.clear();
    tokens.clear();
    solana::AppendTokens(
        std::vector<solana::tokenAccountS>(first.begin(), first.begin() + 3), true, listed, tokens);
    solana::AppendTokens(second, true, listed, tokens);
    ASSERT_EQ(tokens.size(), 1u); // amount 2 is no single token
    EXPECT_EQ(tokens[0].contractAddress, NFTMINT);
    EXPECT_EQ(tokens[0].name, OWNER);
    EXPECT_EQ(tokens[0].decimals, 0u);

    // Without an amount the decimals are taken as 8.
    std::vector<solana::tokenAccountS> bare;
    ASSERT_EQ(solana::ReadTokenAccounts(0,
                  R"({"result":{"value":[{"account":{"data":{"parsed":{"info":{"mint":"M","type":-3}}}}}]}})",
                  bare),
        EC_NO_ERROR);
    listed.clear();
    tokens.clear();
    solana::AppendTokens(bare, false, listed, tokens);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].decimals, 8u);
    EXPECT_EQ(tokens[0].type, uint32_t(-3));
}

} // namespace
