/*
 * Tests the base class that the web clients share: settings lookup and merging, default answers,
 * the history cache, NFT holdings, EVM call decoding, unspent outputs from history and the copying
 * of broadcast replies. ScriptedService replaces the network with a history set by the test and
 * the clock with a plain number, so results depend on no server and no waiting. Its request
 * counter shows whether the base asked for the history or answered from its cache. Move builds the
 * records that the NFT, decoding and unspent tests feed in.
 */
#include "web/WebService.h"

#include <tamberlib/AddressVerifiedE.h>
#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

namespace {

using tamber::WebService;
using tamber::webServiceSettingS;
using tamber::WebServiceSettingsMap;

constexpr auto kErc721 = walletTypeE(WT_ethErc721Custom);

// A client whose history is whatever the test puts into it, counting the requests it serves.
class ScriptedService : public WebService {
public:
    ScriptedService(const WebServiceSettingsMap& explorer = {}, const WebServiceSettingsMap& node = {})
        : WebService(99, "Scripted", nullptr, nullptr, nullptr, nullptr, explorer, node)
    {
        // Time passes only when a test changes now. The lambda holds this, so a copy of the object
        // would go on reading the clock of the one it was copied from.
        clock = [this] { return now; };
    }

    uint16_t Balance(
        walletTypeE, const std::vector<std::string>&, const std::string&, BalanceReplyFunction) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t UnspentTransactions(
        walletTypeE, const std::vector<std::string>&, std::vector<unspentOutputS>*, bool, char*) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t Transactions(walletTypeE, const std::vector<std::string>&,
        std::vector<transactionDataS>* records, const char* cursor, std::string* nextCursor) override
    {
        // Counted before the status check, so failed requests show up too; the test of failed
        // histories depends on it.
        ++requests;
        // A failure leaves the records and the next cursor as they were.
        if (status != EC_NO_ERROR)
            return status;
        if (records)
            *records = history;
        // The next cursor is the one received plus a "+", so a test can tell from "p1+" which
        // request produced an answer, even one served later from the cache.
        if (nextCursor)
            *nextCursor = std::string(cursor ? cursor : "") + "+";
        return EC_NO_ERROR;
    }
    uint16_t TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t SendTransaction(walletTypeE, uint8_t*, uint32_t, bool) override { return EC_INS_NOT_SUPPORTED; }

    using WebService::DecodeEvmInput;

    int64_t now = 1'700'000'000;
    int requests = 0;
    uint16_t status = EC_NO_ERROR;
    std::vector<transactionDataS> history;
};

webServiceSettingS Entry(std::string url, std::string key = "", std::string site = "", std::string extra = "")
{
    // The structure's order is URL, site, key, extra, while the parameters put the key before the
    // site. Passing them through in parameter order would swap the two without a compiler error,
    // as they are all strings.
    return { std::move(url), std::move(site), std::move(key), std::move(extra) };
}

TEST(WebServiceTest, SettingIdsPickSideAndField)
{
    // Both sides have the same type but different texts, so an id that picked the other side would
    // be noticed. Only the extra is "1" on both.
    ScriptedService service(
        { { WT_ethereum, Entry("https://explorer.test/api", "EK", "explorer.test", "1") } },
        { { WT_ethereum, Entry("https://node.test", "NK", "node.test", "1") } });
    // The ids 5 and 0x85 name no field on either side and read as an empty text.
    struct Case {
        uint32_t id;
        const char* expected;
    } cases[] = {
        { tamber::SI_nodeUrl, "https://node.test" },
        { tamber::SI_nodeApiKey, "NK" },
        { tamber::SI_nodeSite, "node.test" },
        { tamber::SI_nodeExtra, "1" },
        { tamber::SI_explorerUrl, "https://explorer.test/api" },
        { tamber::SI_explorerApiKey, "EK" },
        { tamber::SI_explorerSite, "explorer.test" },
        { tamber::SI_explorerExtra, "1" },
        { 5, "" },
        { 0x85, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(service.Setting(c.id, WT_ethereum), c.expected) << "id " << c.id;
    // A type without settings also reads as empty.
    EXPECT_EQ(service.Setting(tamber::SI_nodeUrl, WT_bitCoin), "");
}

TEST(WebServiceTest, TokenTypesReadTheirChainUnlessAskedForTheirOwn)
{
    auto token = walletTypeE(WT_ethErc20Custom);
    ScriptedService service({ { WT_ethereum, Entry("https://chain.test") } }, {});
    // With no entry of its own the token type falls back on its chain, Ethereum, whatever the last
    // argument says.
    EXPECT_EQ(service.Setting(tamber::SI_explorerUrl, token, true), "https://chain.test");
    EXPECT_EQ(service.Setting(tamber::SI_explorerUrl, token, false), "https://chain.test");

    service.MergeSettings({ { token, Entry("https://token.test") } }, tamber::kExplorerSide);
    // Once the token has its own entry, true still reads the chain and only false reads the
    // token's.
    EXPECT_EQ(service.Setting(tamber::SI_explorerUrl, token, true), "https://chain.test");
    EXPECT_EQ(service.Setting(tamber::SI_explorerUrl, token, false), "https://token.test");
    EXPECT_TRUE(service.HasTypeSettings(token));
    EXPECT_FALSE(service.HasTypeSettings(walletTypeE(WT_polygon)));
}

TEST(WebServiceTest, MergeWithoutBuiltInEntryAddsOrRemovesTheType)
{
    ScriptedService service({ { WT_bitCoin, Entry("https://btc.test") } }, {});
    EXPECT_EQ(service.SupportedTypes(), std::set<walletTypeE>({ WT_bitCoin }));
    // Settings for a type with no built-in entry count as an override, but only on the side they
    // were given for.
    EXPECT_TRUE(service.IsOverridden(WT_bitCoin, tamber::kExplorerSide));
    EXPECT_FALSE(service.IsOverridden(WT_bitCoin, tamber::kNodeSide));

    // An empty URL for a type without a built-in entry removes it from that side; the supported
    // set only ever grows.
    service.MergeSettings({ { WT_bitCoin, Entry("") } }, tamber::kExplorerSide);
    EXPECT_EQ(service.Setting(tamber::SI_explorerUrl, WT_bitCoin), "");
    EXPECT_FALSE(service.HasTypeSettings(WT_bitCoin));
    EXPECT_EQ(service.SupportedTypes(), std::set<walletTypeE>({ WT_bitCoin }));

    // An empty URL for a type not seen before must not bring it into the supported set.
    service.MergeSettings({ { WT_liteCoin, Entry("") } }, tamber::kNodeSide);
    EXPECT_EQ(service.SupportedTypes().count(WT_liteCoin), 0u);
}

TEST(WebServiceTest, BaseOperationsAnswerAsUnsupportedOrTrivially)
{
    ScriptedService service;
    uint32_t results[3] = { 7, 7, 7 };
    // Three addresses and room for two: the base marks two and must not touch the third slot. With
    // no array at all the call still succeeds.
    EXPECT_EQ(service.VerifyAddress(WT_bitCoin, { "a", "b", "c" }, results, 2), EC_NO_ERROR);
    EXPECT_EQ(results[0], AV_errAddressVerified);
    EXPECT_EQ(results[1], AV_errAddressVerified);
    EXPECT_EQ(results[2], 7u);
    EXPECT_EQ(service.VerifyAddress(WT_bitCoin, { "a" }, nullptr, 2), EC_NO_ERROR);

    uint8_t statuses[2] = { 9, 9 };
    // Without a client's own check the base reports any transaction as being in the chain.
    EXPECT_EQ(service.TransactionStatus(WT_bitCoin, { "x", "y" }, statuses, 2), EC_NO_ERROR);
    EXPECT_EQ(statuses[0], TXS_inBlockchain);
    EXPECT_EQ(statuses[1], TXS_inBlockchain);

    bool called = false;
    // The base refuses without calling back, so a caller must look at the return value and not
    // wait for the function.
    EXPECT_EQ(service.MinMaxFees({ WT_bitCoin }, [&](uint16_t, const auto&) { called = true; }),
        EC_INS_NOT_SUPPORTED);
    EXPECT_FALSE(called);
    uint64_t value = 5;
    // Neither this refusal nor the next writes to value, which is why it can be checked once,
    // after both.
    EXPECT_EQ(service.FeeForMessage(WT_solana, {}, &value), EC_BAD_CURRENCY);
    EXPECT_EQ(service.OutboundTransactionsCount(WT_ethereum, "a", &value), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(value, 5u);
    bool exists = true;
    EXPECT_EQ(service.AddressExists(WT_ripple, "r", &exists), EC_INS_NOT_SUPPORTED);
    EXPECT_TRUE(exists);
    uint32_t length = 4;
    // Refused too, with the length kept at 4.
    EXPECT_EQ(service.RawTransactions(WT_bitCoin, { "t" }, nullptr, &length), EC_INS_NOT_SUPPORTED);
    EXPECT_EQ(length, 4u);
}

TEST(WebServiceTest, HistoryCacheServesFifteenSeconds)
{
    ScriptedService service;
    // Two blank records are enough, since only their number is compared.
    service.history.resize(2);
    std::vector<transactionDataS> records;
    std::string next;
    EXPECT_EQ(
        service.CachedTransactions(WT_bitCoin, { "a", "", "b" }, &records, nullptr, &next), EC_NO_ERROR);
    EXPECT_EQ(records.size(), 2u);
    // From here on a new request would return nothing, so two records can only come from the
    // cache.
    service.history.clear();
    // Exactly 15 seconds is still within the time limit.
    service.now += 15;
    EXPECT_EQ(service.CachedTransactions(WT_bitCoin, { "a", "b" }, &records, nullptr, &next), EC_NO_ERROR);
    EXPECT_EQ(service.requests, 1);
    EXPECT_EQ(records.size(), 2u);
    // Other addresses or another type are other entries.
    service.CachedTransactions(WT_bitCoin, { "b", "a" }, &records, nullptr, &next);
    service.CachedTransactions(WT_liteCoin, { "a", "b" }, &records, nullptr, &next);
    EXPECT_EQ(service.requests, 3);

    service.now += 1; // 16 seconds after the first answer
    EXPECT_EQ(service.CachedTransactions(WT_bitCoin, { "a", "b" }, &records, nullptr, &next), EC_NO_ERROR);
    // Three requests before and one now, as the entry has passed its limit; the empty result comes
    // from the cleared history.
    EXPECT_EQ(service.requests, 4);
    EXPECT_TRUE(records.empty());
}

TEST(WebServiceTest, CursorSplitsTheCacheOnlyForEvmTypes)
{
    ScriptedService service;
    std::vector<transactionDataS> records;
    std::string next;
    // For Bitcoin the cursor is not part of the key: "p2" is answered with the entry made for
    // "p1", and so with its next cursor.
    service.CachedTransactions(WT_bitCoin, { "a" }, &records, "p1", &next);
    service.CachedTransactions(WT_bitCoin, { "a" }, &records, "p2", &next);
    EXPECT_EQ(service.requests, 1);
    EXPECT_EQ(next, "p1+"); // the cached next cursor

    // For Ethereum each cursor has its own entry. The third call repeats "p1" and finds it, so
    // these three calls add two requests to the one above.
    service.CachedTransactions(WT_ethereum, { "a" }, &records, "p1", &next);
    service.CachedTransactions(WT_ethereum, { "a" }, &records, "p2", &next);
    service.CachedTransactions(WT_ethereum, { "a" }, &records, "p1", &next);
    EXPECT_EQ(service.requests, 3);
    EXPECT_EQ(next, "p1+");
}

TEST(WebServiceTest, FailedHistoryIsNotCached)
{
    ScriptedService service;
    // Stands for any status other than EC_NO_ERROR; it must reach the caller unchanged.
    service.status = 0x6602;
    std::vector<transactionDataS> records;
    EXPECT_EQ(service.CachedTransactions(WT_bitCoin, { "a" }, &records, nullptr, nullptr), 0x6602);
    service.status = EC_NO_ERROR;
    // The clock has not moved, so a cached failure would have been returned here.
    EXPECT_EQ(service.CachedTransactions(WT_bitCoin, { "a" }, &records, nullptr, nullptr), EC_NO_ERROR);
    EXPECT_EQ(service.requests, 2);
}

// One NFT move: from -> to of (contract, id), seen `confirmations` blocks ago.
transactionDataS Move(std::string from, std::string to, std::string contract, uint64_t id,
    uint64_t confirmations, uint8_t status = TXS_inBlockchain)
{
    transactionDataS record;
    // The larger the number, the older the move; the holdings are worked out in that order.
    record.confirmations = confirmations;
    record.status = status;
    transactionIoS in;
    in.address = std::move(from);
    // The contract travels in the input's detail and the token id in its amount, where a coin
    // transfer would have its value.
    in.detail = std::move(contract);
    in.amount = uint256_t(id);
    transactionIoS out;
    out.address = std::move(to);
    record.inputs.push_back(in);
    record.outputs.push_back(out);
    return record;
}

// Twenty bytes in hex, zero up to the last one. One has the "0x" prefix and the other does not,
// since both spellings must be accepted.
const std::string kContractA = "0x" + std::string(38, '0') + "aa";
const std::string kContractB = std::string(38, '0') + "bb";

TEST(WebServiceTest, NftHoldingsFollowTheHistory)
{
    ScriptedService service;
    // Replayed from the oldest on: at 10, 9 and 8 confirmations "me" receives A1, B7 and A2; at 4,
    // B7 goes to "you"; at 3, A1 leaves for an address nobody asked about. That leaves A2 with
    // "me" and B7 with "you". In the listed order, the sales would come before the purchases.
    service.history = {
        // Newest first, as services list them; the base sorts by confirmations.
        Move("me", "other", kContractA, 1, 3), // sent away again
        Move("me", "you", kContractB, 7, 4), // moved between two requested addresses
        Move("x", "me", kContractA, 1, 10), Move("x", "me", kContractB, 7, 9),
        Move("x", "me", kContractA, 2, 8), Move("x", "me", kContractA, 3, 5, TXS_rejected), // failed: ignored
        Move("x", "me", "0x1234", 4, 5), // not a contract: ignored
    };
    std::vector<nftHoldingS> holdings;
    ASSERT_EQ(service.NftBalance(kErc721, { "me", "you" }, &holdings), EC_NO_ERROR);
    ASSERT_EQ(holdings.size(), 2u);
    EXPECT_STREQ(holdings[0].owner, "me");
    // Contract and token id are stored with the highest byte first, in 20 and 32 bytes, so small
    // values are found in the last one.
    EXPECT_EQ(holdings[0].contract[19], 0xaa);
    EXPECT_EQ(holdings[0].tokenId[31], 2);
    EXPECT_STREQ(holdings[1].owner, "you");
    EXPECT_EQ(holdings[1].contract[19], 0xbb);
    EXPECT_EQ(holdings[1].tokenId[31], 7);
    // The reserved bytes must be zero and not whatever memory held before.
    for (uint8_t byte : holdings[1].reserved)
        EXPECT_EQ(byte, 0);
}

// Explorers list addresses in lower case; the caller asks in its own case (the program in upper
// case, a user in checksum case). Each item is reported under the address as it was asked for.
TEST(WebServiceTest, NftHoldingsMatchAddressesInAnyCase)
{
    const std::string mine = "2C7536E3605D9C16A7A3D7B1898E529396A65C23";
    const std::string yours = "63FaC9201494f0bd17B9892B9fae4d52fe3BD377";
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    ScriptedService service;
    // By age, "mine" receives A1, A2 and B1, then A2 goes to "yours". Id 1 exists in both
    // contracts, which must count as two items. Comparing addresses by exact case would find no
    // owner at all.
    service.history = {
        Move(lower(mine), lower(yours), kContractA, 2, 3), // handed on between the two
        Move("x", lower(mine), kContractA, 1, 10),
        Move("x", lower(mine), kContractA, 2, 9),
        Move("x", lower(mine), kContractB, 1, 8),
    };
    std::vector<nftHoldingS> holdings;
    ASSERT_EQ(service.NftBalance(kErc721, { mine, yours }, &holdings), EC_NO_ERROR);
    ASSERT_EQ(holdings.size(), 3u);
    // Owners come back in the caller's spelling, not in the lower case of the history.
    EXPECT_EQ(holdings[0].owner, mine);
    EXPECT_EQ(holdings[0].contract[19], 0xaa);
    EXPECT_EQ(holdings[0].tokenId[31], 1);
    EXPECT_EQ(holdings[1].owner, mine);
    EXPECT_EQ(holdings[1].contract[19], 0xbb);
    EXPECT_EQ(holdings[2].owner, yours);
    EXPECT_EQ(holdings[2].tokenId[31], 2);
}

TEST(WebServiceTest, NftHoldingsOnlyForErc721Types)
{
    ScriptedService service;
    std::vector<nftHoldingS> holdings;
    // The type is checked first, so neither an ERC-20 token nor Bitcoin causes a request for the
    // history.
    EXPECT_EQ(
        service.NftBalance(walletTypeE(WT_ethErc20Custom), { "me" }, &holdings), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(service.NftBalance(WT_bitCoin, { "me" }, &holdings), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(service.requests, 0);
    service.status = 0x6602;
    // A failed history request ends the call with that request's status.
    EXPECT_EQ(service.NftBalance(kErc721, { "me" }, &holdings), 0x6602);
}

// Pads to 64 hex digits, one 32-byte EVM word. The text may have at most 64 digits, because the
// subtraction is unsigned.
std::string Word(const std::string& hex)
{
    return std::string(64 - hex.size(), '0') + hex;
}

TEST(WebServiceTest, DecodeEvmInputLabelsCalls)
{
    const std::string a1(40, '1'), a2(40, '2');
    // The "0x" prefix is optional. For a plain transfer the first word is the recipient and the
    // second the amount, 0x2a being 42. TRANSFERFROM and SAFETRANSFERFROM take the sender from the
    // data as well, and TRANSFEROUT puts its first word in the input's note. An unknown selector
    // leaves addresses and amount alone and keeps the call data, without its prefix, as the note.
    struct Case {
        std::string data;
        const char* label;
        std::string inAddress, inNote, outAddress;
        uint64_t outAmount;
    } cases[] = {
        { "0xa9059cbb" + Word(a1) + Word("2a"), "TRANSFER", "from", "", a1, 42 },
        { "095ea7b3" + Word(a2) + Word("ff"), "APPROVE", "from", "", a2, 255 },
        { "0x23b872dd" + Word(a1) + Word(a2) + Word("5"), "TRANSFERFROM", a1, "", a2, 5 },
        { "0x42842e0e" + Word(a2) + Word(a1) + Word("6"), "SAFETRANSFERFROM", a2, "", a1, 6 },
        { "0xaa7415f5" + Word(a1) + Word(a2) + Word("7") + Word("0"), "TRANSFEROUT", "from", a1, a2, 7 },
        { "0xdeadbeef00", "UNKNOWN", "from", "deadbeef00", "to", 100 },
        // Too short for its parameters: nothing is read past the data.
        { "0xa9059cbb" + Word(a1).substr(0, 20), "TRANSFER", "from", "", "", 0 },
    };
    ScriptedService service;
    for (const auto& c : cases) {
        // The input's amount starts at 0, so a later 100 there can only have been put in by the
        // decoder.
        transactionDataS record = Move("from", "to", "", 0, 0);
        record.outputs[0].amount = uint256_t(100);
        service.DecodeEvmInput(WT_ethereum, record, c.data);
        EXPECT_EQ(record.outputs[0].detail, c.label) << c.data;
        EXPECT_EQ(record.inputs[0].address, c.inAddress) << c.data;
        EXPECT_EQ(record.inputs[0].note, c.inNote) << c.data;
        EXPECT_EQ(record.outputs[0].address, c.outAddress) << c.data;
        EXPECT_EQ(record.outputs[0].amount, uint256_t(c.outAmount)) << c.data;
        // A recognised call overwrites the output's amount with the one from the data; the coin
        // value sent along, 100, is kept in the input's amount. An unknown call has no second
        // amount to make room for.
        if (std::string(c.label) != "UNKNOWN") {
            EXPECT_EQ(record.inputs[0].amount, uint256_t(100)) << c.data;
        }
    }
}

TEST(WebServiceTest, DecodeEvmInputLeavesShortOrEmptyRecordsAlone)
{
    ScriptedService service;
    transactionDataS record = Move("from", "to", "", 0, 0);
    // A selector needs eight hex digits. These have fewer, the last one seven, so no label is set.
    for (const char* data : { "0x1234", "", "0xabc", "0xa9059cb" }) {
        service.DecodeEvmInput(WT_ethereum, record, data);
        EXPECT_EQ(record.outputs[0].detail, "") << data;
        EXPECT_EQ(record.inputs[0].note, "") << data;
    }
    // This selector is complete, but the record has no input or output to write to and must stay
    // empty.
    transactionDataS empty;
    service.DecodeEvmInput(WT_ethereum, empty, "0xa9059cbb");
    EXPECT_TRUE(empty.outputs.empty());
}

} // namespace

namespace {

// The using-declarations make members of the base public, so that the tests can call them
// directly.
class HistoryOutputsService : public ScriptedService {
public:
    using WebService::HistoryOutputs;
    using WebService::UnspentFromHistory;
    using WebService::WriteSourceInfo;
};

TEST(WebServiceTest, UnspentOutputsFromHistory)
{
    HistoryOutputsService service;
    service.history = { Move("x", "me", "", 5, 1), Move("me", "y", "", 6, 2), Move("x", "you", "", 7, 3) };
    service.history[0].hash = "h0";
    service.history[1].hash = "h1";
    service.history[2].hash = "h2";
    // Input and output now clearly differ in amount, which shows that an unspent output takes its
    // amount from the record's input.
    service.history[0].inputs[0].amount = uint256_t(50);
    std::vector<unspentOutputS> outputs;
    // ReceivedOnly keeps a record if its output goes to one of the addresses asked for: h0 to "me"
    // and h2 to "you". In h1 the money goes from "me" to "y", so it is left out.
    ASSERT_EQ(service.UnspentFromHistory(
                  WT_stellar, { "me", "you" }, &outputs, HistoryOutputsService::HistoryOutputs::ReceivedOnly),
        EC_NO_ERROR);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].txHash, "h0");
    EXPECT_EQ(outputs[0].amount, uint256_t(50));
    EXPECT_EQ(outputs[0].index, 0u);
    EXPECT_EQ(outputs[1].txHash, "h2");

    outputs.clear();
    // AllRecords does not look at the receiver: h2 goes to "you", who is not asked for here, and
    // is still counted.
    ASSERT_EQ(service.UnspentFromHistory(
                  WT_ethereum, { "me" }, &outputs, HistoryOutputsService::HistoryOutputs::AllRecords),
        EC_NO_ERROR);
    EXPECT_EQ(outputs.size(), 3u);

    EXPECT_EQ(service.UnspentFromHistory(
                  WT_stellar, { "me" }, nullptr, HistoryOutputsService::HistoryOutputs::AllRecords),
        EC_WRONG_PARAMETER_VALUE);
    service.status = 0x6602;
    outputs.clear();
    // A failed history request passes its status on and adds no outputs.
    EXPECT_EQ(service.UnspentFromHistory(
                  WT_stellar, { "me" }, &outputs, HistoryOutputsService::HistoryOutputs::AllRecords),
        0x6602);
    EXPECT_TRUE(outputs.empty());
}

TEST(WebServiceTest, SourceInfoIsTheExplorerSiteCutTo127)
{
    HistoryOutputsService service;
    // 200 characters are more than the 128-byte buffer can take.
    service.MergeSettings(
        { { WT_stellar, Entry("https://h.test", "", std::string(200, 's')) } }, tamber::kExplorerSide);
    char buffer[128];
    // Filled with a letter, so a missing NUL at the end would show in the comparison instead of
    // being hidden by zeros.
    std::memset(buffer, 'z', sizeof buffer);
    service.WriteSourceInfo(WT_stellar, buffer);
    // 127 characters and the NUL fill the buffer exactly.
    EXPECT_EQ(std::string(buffer), std::string(127, 's'));
    // A null buffer is allowed and nothing is written.
    service.WriteSourceInfo(WT_stellar, nullptr);
}

// A broadcast's reply text over the transaction: whole when it fits with its NUL, otherwise cut
// between two characters and ended with "…"; the bytes after the NUL stay the transaction's.
TEST(WebServiceTest, BroadcastReplyIsWholeOrCutBetweenCharactersWithAMark)
{
    const std::string e = "\xC3\xA9"; // é, two bytes
    const std::string euro = "\xE2\x82\xAC"; // three bytes
    const std::string face = "\xF0\x9F\x98\x80"; // four bytes
    // The mark takes three bytes, so a cut text can end with it only where the room is four bytes
    // or more, NUL included.
    const std::string mark = "\xE2\x80\xA6";
    struct Row {
        const char* name;
        std::string text;
        size_t length; // of the transaction: the room, its NUL included
        std::string written;
        bool whole;
    };
    // A room of 16 holds 15 bytes and the NUL. A text of 16 bytes is too long by one, so 15 less 3
    // for the mark leaves 12: "abcdefghijkl". If byte 12 falls inside a character, the whole
    // character goes: "abcdefghijk" and é would need 13 bytes, so 11 remain. With a room of 3
    // there is no mark, but the cut still falls between characters, which is why "n€" leaves just
    // "n".
    const Row rows[] = {
        { "shorter", "nonce too low", 16, "nonce too low", true },
        { "exact fit", "abcdefghijklmno", 16, "abcdefghijklmno", true },
        { "exact fit ending in a character of three bytes", "abcdefghijkl" + euro, 16, "abcdefghijkl" + euro,
            true },
        { "one byte over", "abcdefghijklmnop", 16, "abcdefghijkl" + mark, false },
        { "cut after the first byte of two", "abcdefghijk" + e + "xyz", 16, "abcdefghijk" + mark, false },
        { "cut after the first byte of three", "abcdefghijk" + euro + "xyz", 16, "abcdefghijk" + mark,
            false },
        { "cut after the second byte of three", "abcdefghij" + euro + "xyz", 16, "abcdefghij" + mark, false },
        { "cut after the third byte of four", "abcdefghi" + face + "xyz", 16, "abcdefghi" + mark, false },
        { "a character that ends at the cut stays", "abcdefghi" + euro + "xyzw", 16,
            "abcdefghi" + euro + mark, false },
        { "nothing but the mark fits", "nonce too low", 4, mark, false },
        { "no room for the mark", "nonce too low", 3, "no", false },
        { "no room for the mark, inside a character", "n" + euro, 3, "n", false },
        { "room for the NUL alone", "nonce", 1, "", false },
        { "empty", "", 16, "", true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Four bytes more than the client is told about; writing past the room would change one of
        // these letters.
        std::string buffer(row.length + 4, 'T');
        // The return value tells whether the text was written in full, which the empty text is as
        // well.
        EXPECT_EQ(tamber::CopyBroadcastReply(reinterpret_cast<uint8_t*>(buffer.data()), row.length, row.text),
            row.whole);
        EXPECT_EQ(std::string(buffer.c_str()), row.written);
        // The NUL ends the text within the room; the rest of the room is the transaction's.
        EXPECT_EQ(
            buffer.substr(row.written.size() + 1), std::string(buffer.size() - row.written.size() - 1, 'T'));
    }
    // With no room at all not even the NUL may be written, so the byte keeps its letter.
    uint8_t untouched = 'T';
    EXPECT_FALSE(tamber::CopyBroadcastReply(&untouched, 0, "nonce"));
    EXPECT_EQ(untouched, 'T');
    // A null buffer is turned down even though the length says there is room.
    EXPECT_FALSE(tamber::CopyBroadcastReply(nullptr, 16, "nonce"));
}

} // namespace
