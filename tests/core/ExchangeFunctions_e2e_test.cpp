// The exported exchange functions against the backend served by the HTTPS fixture: the 120-second
// exchange-details cache on the injected clock, counts and status words, a registered exchange
// whose partner payload the decoding verifies (signed by the reference library), tampered
// payloads, the deposit notice, the partners' currency ids and the exchange records of addresses.

#include "CoreFixture.h"

#include "codec/TextCodecs.h"

#include "fixtures/BackendFixture.h"
#include "fixtures/ExchangeFixture.h"
#include "web/ExchangeReplies.h"

#include <condition_variable>
#include <cstring>

namespace {

// Calls the exported exchange functions with backend replies written by each test, and checks the
// records that come back as well as the exact request bodies that went out. One backend serves the
// whole suite, while each test starts its own library and replaces the exchange clock with a
// counter it moves by hand. A test sets a reply with Backend, makes its call and reads the
// requests with Bodies, so an answer from the cache shows up as a request that is missing. Signed
// offers go through creation, decoding and the deposit notice in one run, since each step uses the
// record of the one before.
const std::string kPath = "/api-live/blockChain/exchange/";
const char* kDeposit = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";

// Gives one element of supportedConversions. Amounts are JSON texts while txType is a bare number,
// and the partner and minimum amount are the same for every conversion.
std::string Conversion(
    const std::string& from, const std::string& to, int txType, const std::string& toAmount)
{
    return R"({"fromCurrency":")" + from + R"(","toCurrency":")" + to + R"(","toAmount":")" + toAmount
        + R"(","minAmountFrom":"10","signatureType":"CHANGE01","txType":)" + std::to_string(txType) + "}";
}

// The error code is inserted without quotes, so the default is a JSON null and "2001" becomes a
// number that marks a partial answer. Several conversions are passed as one text, already joined
// with commas.
std::string DetailsReply(const std::string& conversions, const std::string& errorCode = "null")
{
    return R"({"errorCode":)" + errorCode + R"(,"responseBody":{"exchangeDetails":[{"exchangeId":"CHANGE01",)"
        + R"("exchangeName":"Partner A","supportedConversions":[)" + conversions + "]}]}}";
}

class ExchangeFunctions : public ktest::CoreTest {
protected:
    static void SetUpTestSuite()
    {
        try {
            backend = new ktest::BackendFixture(); // before the core: it points the backend client here
        } catch (const std::exception& e) {
            // An exception can't fail a single test from here, so its text is kept and each test's
            // SetUp reports it through the null check.
            startError = e.what();
        }
    }
    static void TearDownTestSuite()
    {
        delete backend;
        backend = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(backend, nullptr) << startError;
        CoreTest::SetUp();
        ASSERT_EQ(Init(), 0);
        tamber::LibraryCore()->SetExchangeClock([this] { return now.load(); });
        // Cleared after Init, so requests made by the start don't count in Bodies and each test
        // begins without routes from the one before.
        backend->Clear();
    }
    void TearDown() override
    {
        // The exchange clock set in SetUp reads a member of this object, so the library is
        // finished while the fixture still exists.
        tl_Finish();
        CoreTest::TearDown();
    }

    static void Backend(const std::string& operation, const std::string& reply)
    {
        backend->Raw("POST", kPath + operation, 200, reply);
    }
    // The bodies of the requests made to one operation since the last Clear.
    static std::vector<std::string> Bodies(const std::string& operation)
    {
        std::vector<std::string> bodies;
        for (const auto& request : backend->Requests())
            if (request.path == kPath + operation)
                bodies.push_back(request.body);
        return bodies;
    }

    // tl_ExchangeDetails into a vector; capacity 16.
    uint16_t Details(const char* from, const char* to, uint64_t amount, int32_t txType, uint64_t id,
        std::vector<pairExchangeDetailS>* out, uint8_t offer = 0)
    {
        out->assign(16, {});
        uint32_t count = 16;
        const uint16_t status
            = tl_ExchangeDetails(from, to, uint256_t(amount), txType, id, offer, out->data(), &count);
        // Records count for a full answer and for a partial one. For any other status the count
        // may hold a needed size or nothing useful, so the vector is emptied.
        out->resize(status == EC_NO_ERROR || status == EC_PREVIOUS_COMMAND_NOT_COMPLETED ? count : 0);
        return status;
    }

    static inline ktest::BackendFixture* backend = nullptr;
    static inline std::string startError;
    // Time moves only when a test adds to it, which makes cache ages exact to the second without
    // any sleeping.
    std::atomic<int64_t> now{ 1700000000 };
};

TEST_F(ExchangeFunctions, DetailsAreReusedForTwoMinutes)
{
    Backend("getExchangeDetails",
        DetailsReply(Conversion("btc", "eth", 0, "70") + "," + Conversion("BTC", "ETH", 1, "69")));
    std::vector<pairExchangeDetailS> records;
    // Lower case and the leading blank are deliberate: the request and the records must show plain
    // "BTC" and "ETH".
    ASSERT_EQ(Details("btc", " eth", 500, 0, 0, &records), EC_NO_ERROR);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fromCurrency, "BTC");
    EXPECT_EQ(records[0].toCurrency, "ETH");
    EXPECT_EQ(records[0].toAmount, uint256_t(70));
    EXPECT_EQ(records[0].fromAmount, uint256_t(500));
    EXPECT_EQ(records[0].nameOrOfferId, "Partner A");
    EXPECT_EQ(tamber::ExchangeIdText(records[0].exchangeId), "CHANGE01");
    EXPECT_EQ(records[1].txType, 1);
    EXPECT_EQ(Bodies("getExchangeDetails"),
        (std::vector<std::string>{ R"({ "fromCurrency":"BTC", "toCurrency":"ETH"})" }));

    struct Step {
        int64_t advance;
        uint64_t amount;
        int32_t txType;
        size_t requests; // requests so far
    };
    // All steps share one cache, so their order matters. The entry is exactly 120 seconds old in
    // the first step and still used; kind 2 and then amount 600 each cost a request, which makes
    // 3. At 121 seconds the entry is too old and a fourth request follows, whose answer also
    // serves the last step.
    const Step steps[] = {
        { 120, 500, 0, 1 }, // at the edge of the window: reused
        { 0, 500, 1, 1 }, // another offer kind that the list holds
        { 0, 500, 2, 2 }, // a kind the list does not hold
        { 0, 600, 0, 3 }, // another amount
        { 121, 600, 0, 4 }, // after the window
        { 0, 600, 0, 4 },
    };
    for (const Step& s : steps) {
        now += s.advance;
        ASSERT_EQ(Details("BTC", "ETH", s.amount, s.txType, 0, &records), EC_NO_ERROR);
        EXPECT_EQ(records.size(), 2u);
        EXPECT_EQ(Bodies("getExchangeDetails").size(), s.requests) << s.amount << " " << s.txType;
    }
}

TEST_F(ExchangeFunctions, OnePairWithAPartnerAsksEveryTime)
{
    Backend("getExchangeOffer",
        R"({"errorCode":null,"responseBody":{"offerId":"of-1","amountFrom":"5","amountTo":"777","validUntil":1700000300,"signatureType":"CHANGE01","txType":1}})");
    const uint64_t partner = tamber::PackExchangeId("CHANGE01");
    std::vector<pairExchangeDetailS> records;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(Details("btc", "eth", 500, 1, partner, &records, 1), EC_NO_ERROR);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].fromCurrency, "BTC");
        EXPECT_EQ(records[0].nameOrOfferId, "of-1");
        EXPECT_EQ(records[0].validUntil, 1700000300);
        // The offer reply names no minimum amount. The record then holds the largest 256-bit
        // value, all four words filled with ones, so a missing minimum can't be mistaken for 0.
        EXPECT_EQ(
            records[0].minAmountFrom, uint256_t(~uint64_t(0), ~uint64_t(0), ~uint64_t(0), ~uint64_t(0)));
    }
    const auto bodies = Bodies("getExchangeOffer");
    // The two calls were identical and made at the same clock time, so two requests prove that an
    // offer isn't reused.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0],
        R"({ "fromCurrency":"BTC", "toCurrency":"ETH", "exchangeId":"CHANGE01", "fromAmount":"500", "txType":1})");
    // An offer is not cached: a details call without a partner asks the backend.
    Backend("getExchangeDetails", DetailsReply(Conversion("BTC", "ETH", 1, "1")));
    ASSERT_EQ(Details("btc", "eth", 500, 1, 0, &records), EC_NO_ERROR);
    EXPECT_EQ(Bodies("getExchangeDetails").size(), 1u);
}

TEST_F(ExchangeFunctions, CountsAndArguments)
{
    Backend("getExchangeDetails",
        DetailsReply(Conversion("BTC", "ETH", 0, "1") + "," + Conversion("BTC", "XRP", 0, "2")));
    uint32_t count = 0;
    // A null buffer with count 0 asks how many records there are. The answer, 2, is left in count,
    // which is why the same null buffer is refused in the next call: it now claims room for two
    // records.
    EXPECT_EQ(tl_ExchangeDetails("BTC", "ETH,XRP", uint256_t(1), 0, 0, 0, nullptr, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 2u);
    std::vector<pairExchangeDetailS> out(2);
    EXPECT_EQ(tl_ExchangeDetails("BTC", "ETH,XRP", uint256_t(1), 0, 0, 0, nullptr, &count),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ExchangeDetails("BTC", "ETH,XRP", uint256_t(1), 0, 0, 0, out.data(), &count), EC_NO_ERROR);
    EXPECT_EQ(out[1].toCurrency, "XRP");
    // The question for the count already fetched and stored the list, so the call that collects
    // the records costs no second request.
    EXPECT_EQ(Bodies("getExchangeDetails").size(), 1u);

    EXPECT_EQ(tl_ExchangeDetails(nullptr, "ETH", uint256_t(1), 0, 0, 0, out.data(), &count),
        EC_WRONG_PARAMETER_VALUE);
    // Only a separator and blanks leave no currency at all, which is refused like a missing
    // argument.
    EXPECT_EQ(tl_ExchangeDetails("BTC", " , ", uint256_t(1), 0, 0, 0, out.data(), &count),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ExchangeDetails("BTC", "ETH", uint256_t(1), 0, 0, 0, out.data(), nullptr),
        EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Bodies("getExchangeDetails").size(), 1u);
}

TEST_F(ExchangeFunctions, PairsWithoutAnswerAndFailedRequests)
{
    // BTC>ETH answered, BTC>XRP not: XRP keeps an empty list and is not asked again.
    Backend("getExchangeDetails", DetailsReply(Conversion("BTC", "ETH", 0, "1")));
    std::vector<pairExchangeDetailS> records;
    ASSERT_EQ(Details("BTC", "ETH,XRP", 1, 0, 0, &records), EC_NO_ERROR);
    EXPECT_EQ(records.size(), 1u);
    ASSERT_EQ(Details("BTC", "XRP", 1, 0, 0, &records), EC_NO_ERROR);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(Bodies("getExchangeDetails").size(), 1u);

    // A failed request leaves the good entries: BTC>ETH still answers from the cache.
    backend->Clear();
    // The backend answers with status 500 and a broken body. Callers see this as
    // EC_WRONG_CHECKSUM, the same status a reply nested too deeply gets.
    backend->Raw("POST", kPath + "getExchangeDetails", 500, "", R"("fault":"badjson")");
    EXPECT_EQ(Details("BTC", "ETH,XLM", 1, 0, 0, &records), EC_WRONG_CHECKSUM);
    // Only XLM is asked for, because the ETH pair is still cached. The call fails all the same, as
    // part of what it needs couldn't be fetched.
    EXPECT_EQ(Bodies("getExchangeDetails"),
        (std::vector<std::string>{ R"({ "fromCurrency":"BTC", "toCurrency":"XLM"})" }));
    ASSERT_EQ(Details("BTC", "ETH", 1, 0, 0, &records), EC_NO_ERROR);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].toCurrency, "ETH");
    EXPECT_EQ(Bodies("getExchangeDetails").size(), 1u);
    // A failure after the window also keeps what was there.
    now += 121;
    // Once the window has passed, an old entry doesn't stand in for a failed request: the caller
    // gets the error, not the earlier amount.
    EXPECT_EQ(Details("BTC", "ETH", 1, 0, 0, &records), EC_WRONG_CHECKSUM);
    Backend("getExchangeDetails", DetailsReply(Conversion("BTC", "ETH", 0, "3")));
    ASSERT_EQ(Details("BTC", "ETH", 1, 0, 0, &records), EC_NO_ERROR);
    EXPECT_EQ(records.at(0).toAmount, uint256_t(3));
}

// The reply's root is one level; the nesting sits in a member the reading passes over.
TEST_F(ExchangeFunctions, AReplyNestedPastTheLimitIsNoJson)
{
    // The depth counts the root object too. A depth of 64 is accepted and 65 is not; the last case
    // checks that a very deep reply is refused in the normal way and doesn't exhaust the stack.
    const struct {
        size_t depth;
        uint16_t status;
    } cases[] = { { 10, EC_NO_ERROR }, { 64, EC_NO_ERROR }, { 65, EC_WRONG_CHECKSUM },
        { 100'000, EC_WRONG_CHECKSUM } };
    for (const auto& c : cases) {
        backend->Clear();
        now += 121; // past the cached answer
        // One level less than the depth, since the root object is the first. For 64 this gives 63
        // opening and 63 closing brackets.
        const std::string nested = std::string(c.depth - 1, '[') + std::string(c.depth - 1, ']');
        // The substr(1) drops the opening brace of the normal reply, so the nested member becomes
        // the first one of the same object.
        Backend("getExchangeDetails",
            R"({"nested":)" + nested + "," + DetailsReply(Conversion("BTC", "ETH", 0, "1")).substr(1));
        std::vector<pairExchangeDetailS> records;
        EXPECT_EQ(Details("BTC", "ETH", 1, 0, 0, &records), c.status) << c.depth;
        EXPECT_EQ(Bodies("getExchangeDetails").size(), 1u) << c.depth;
        if (c.status == EC_NO_ERROR) {
            EXPECT_EQ(records.size(), 1u) << c.depth;
        }
    }
}

TEST_F(ExchangeFunctions, PartialAnswerGivesItsRecords)
{
    Backend("getExchangeDetails", DetailsReply(Conversion("BTC", "ETH", 0, "1"), "2001"));
    std::vector<pairExchangeDetailS> records;
    ASSERT_EQ(Details("BTC", "ETH,XRP", 1, 0, 0, &records), EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].toCurrency, "ETH");
    // The pair left out of a partial answer is asked for again.
    ASSERT_EQ(Details("BTC", "ETH,XRP", 1, 0, 0, &records), EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    const auto bodies = Bodies("getExchangeDetails");
    ASSERT_EQ(bodies.size(), 2u);
    // The ETH pair was kept from the partial answer, so the second request names XRP alone. After
    // a complete answer a missing pair would count as known to be empty and not be asked for
    // again.
    EXPECT_EQ(bodies[1], R"({ "fromCurrency":"BTC", "toCurrency":"XRP"})");
}

TEST_F(ExchangeFunctions, CreatedExchangeDecodesAndTamperedPayloadsFail)
{
    // The amounts are bytes with the highest first: 0x0186A0 is 100000 and 0x115A is 4442, the two
    // numbers expected in the decoded text below.
    const auto offer = ktest::OfferMessage(kDeposit, "memo-5", { 0x01, 0x86, 0xA0 }, { 0x11, 0x5A });
    const std::string signature = ktest::PartnerSignatures({ { 1, offer } }).at(0);
    ktest::depositReplyS reply;
    reply.signatureType = "CHGNOW01";
    reply.providedSignature = ktest::SignedPayloadJson(signature, offer);
    reply.extraId = "\"memo-5\"";
    Backend("createExchangeTransaction", ktest::DepositReply(reply));

    exchangeTransactionS record;
    // The order id goes in through the same field that later carries the signed payload. It has to
    // be copied with its NUL, which sizeof includes, and it appears in the request as
    // device_transaction_id.
    const char order[] = R"({"deviceTxId":"order-1"})";
    std::memcpy(record.exchangeSigInfo.sigData, order, sizeof order);
    ASSERT_EQ(
        tl_CreateExchangeTransaction(tamber::PackExchangeId("CHGNOW01"), "BTC", "ETH", uint256_t(100000),
            nullptr, "0xto", nullptr, "", nullptr, nullptr, uint256_t(1000000000000000000ull), &record),
        EC_NO_ERROR);
    const auto bodies = Bodies("createExchangeTransaction");
    ASSERT_EQ(bodies.size(), 1u);
    // The call passes a null sender address, which the request carries as an empty text, while the
    // missing extra id becomes a JSON null.
    EXPECT_NE(bodies[0].find(R"("fromAddress": { "publicAddress": "", "extraId": null})"), std::string::npos);
    EXPECT_NE(bodies[0].find(R"("providedInfo":{ "device_transaction_id": "order-1" })"), std::string::npos);
    EXPECT_EQ(record.depositAddress, kDeposit);
    EXPECT_EQ(record.depositExtraId, "memo-5");

    uint64_t length = 0;
    char text[1024];
    // The buffer is real but its length is 0, so this asks for the needed length. The retry offers
    // 1024 bytes and must report that same length for the written text.
    EXPECT_EQ(
        tl_DecodeExchangeInfo(record.exchangeSigInfo, uint256_t(100000000), text, &length), EC_WRONG_LENGTH);
    const uint64_t needed = length;
    ASSERT_GT(needed, 0u);
    length = sizeof text;
    ASSERT_EQ(
        tl_DecodeExchangeInfo(record.exchangeSigInfo, uint256_t(100000000), text, &length), EC_NO_ERROR);
    ASSERT_EQ(length, needed);
    const auto fields = tamber::SplitString(std::string(text, length), ';', false);
    // Thirteen texts joined with ";;": every second piece is the empty one between the two ';'.
    ASSERT_EQ(fields.size(), 25u);
    // Because of the empty pieces, text number n, counted from 0, sits at index 2n. The deposit
    // amount at index 16 is thus the ninth text, and 13 texts with 12 gaps give the 25 pieces.
    EXPECT_EQ(fields[0], kDeposit);
    EXPECT_EQ(fields[2], "memo-5");
    EXPECT_EQ(fields[16], "100000"); // deposit amount
    EXPECT_EQ(fields[18], "4442"); // received amount
    EXPECT_EQ(fields[22], "ChangeNOW");

    // The record changed after the check: one byte of the signed message, or another partner.
    struct Tamper {
        const char* what;
        std::function<void(exchangeSigInfoS&)> change;
    };
    // Byte 70 (1+1+64+1+3) lies in the signed message and byte 10 in the 64-byte signature; each
    // XOR flips a single bit. The last two cases leave the bytes alone and change only the
    // partner, so a valid signature must also fail when it is checked as another partner's.
    const Tamper tampers[] = {
        { "message byte", [](exchangeSigInfoS& info) { info.sigData[1 + 1 + 64 + 1 + 3] ^= 0x20; } },
        { "signature byte", [](exchangeSigInfoS& info) { info.sigData[10] ^= 0x01; } },
        { "partner", [](exchangeSigInfoS& info) { info.sigType = EST_changelly; } },
        { "link partner", [](exchangeSigInfoS& info) { info.sigType = EST_refLink1; } },
    };
    for (const Tamper& t : tampers) {
        // Each change works on a fresh copy. Otherwise the changes would add up, and a later case
        // could fail because of an earlier one.
        exchangeSigInfoS info = record.exchangeSigInfo;
        t.change(info);
        length = sizeof text;
        EXPECT_EQ(tl_DecodeExchangeInfo(info, uint256_t(100000000), text, &length), EC_INVALID_SIGNATURE)
            << t.what;
    }
    // No payload at all is no signature to check: empty text.
    exchangeSigInfoS none;
    length = sizeof text;
    EXPECT_EQ(tl_DecodeExchangeInfo(none, uint256_t(1), text, &length), EC_NO_ERROR);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(tl_DecodeExchangeInfo(none, uint256_t(1), nullptr, &length), EC_WRONG_PARAMETER_VALUE);

    // The deposit notice sends the kept bundle once.
    Backend("exchangeTransactionSent", R"({"errorCode":null,"responseBody":"OK"})");
    EXPECT_EQ(tl_ExchangeTransactionSent(record.bundleHash), EC_NO_ERROR);
    // The first notice used up the kept bundle, so its hash is unknown now and no second request
    // goes out.
    EXPECT_EQ(tl_ExchangeTransactionSent(record.bundleHash), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(
        Bodies("exchangeTransactionSent"), (std::vector<std::string>{ R"({"txInfoBundle": "bundle-1"})" }));
}

TEST_F(ExchangeFunctions, CreateRefusals)
{
    // A deposit reply whose payload was changed on the way is refused, the record untouched.
    const auto offer = ktest::OfferMessage(kDeposit, "", { 0x01 }, { 0x02 });
    const std::string signature = ktest::PartnerSignatures({ { 0, offer } }).at(0);
    auto tampered = offer;
    // The signature was made over the unchanged offer, so one flipped bit in the last byte is
    // enough for the check to fail.
    tampered.back() ^= 0x01;
    ktest::depositReplyS reply;
    reply.providedSignature = ktest::SignedPayloadJson(signature, tampered);
    Backend("createExchangeTransaction", ktest::DepositReply(reply));
    exchangeTransactionS record;
    const uint64_t partner = tamber::PackExchangeId("CHANGE01");
    EXPECT_EQ(tl_CreateExchangeTransaction(partner, "BTC", "ETH", uint256_t(1), "a", "b", nullptr, "",
                  nullptr, nullptr, uint256_t(1), &record),
        EC_INVALID_SIGNATURE);
    EXPECT_EQ(record.depositAddress, "");
    EXPECT_EQ(record.bundleHash, 0u);
    // The refusal comes only after the backend has answered, so this one request is expected. The
    // count must stay at 1 through the argument checks that follow.
    ASSERT_EQ(Bodies("createExchangeTransaction").size(), 1u);

    struct Case {
        uint64_t id;
        const char *from, *to;
        uint64_t amount;
        const char* address;
        bool record;
    };
    // Each row spoils exactly one argument of an otherwise complete call: the partner, either
    // currency, the amount, the receiving address or the output record.
    const Case cases[] = {
        { 0, "BTC", "ETH", 1, "b", true },
        { partner, nullptr, "ETH", 1, "b", true },
        { partner, "BTC", nullptr, 1, "b", true },
        { partner, "BTC", "ETH", 0, "b", true },
        { partner, "BTC", "ETH", 1, nullptr, true },
        { partner, "BTC", "ETH", 1, "b", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(tl_CreateExchangeTransaction(c.id, c.from, c.to, uint256_t(c.amount), "a", c.address,
                      nullptr, "", nullptr, nullptr, uint256_t(1), c.record ? &record : nullptr),
            EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(Bodies("createExchangeTransaction").size(), 1u);
}

TEST_F(ExchangeFunctions, CurrencyIdsAreSplitAndJoined)
{
    Backend("getExchangeCurrencyID", R"({"errorCode":null,"responseBody":["btc","","eth"]})");
    const uint64_t partner = tamber::PackExchangeId("CHGHER01");
    char out[16];
    uint32_t length = 3;
    EXPECT_EQ(tl_ExchangeCurrencyID(partner, "BTC, ETH", out, &length), EC_WRONG_LENGTH);
    // The empty id in the reply is skipped, so the joined text is "btc,eth": 3 + 1 + 3 = 7
    // characters, with no NUL counted.
    EXPECT_EQ(length, 7u);
    EXPECT_EQ(tl_ExchangeCurrencyID(partner, "BTC, ETH", nullptr, &length), EC_WRONG_PARAMETER_VALUE);
    ASSERT_EQ(tl_ExchangeCurrencyID(partner, "BTC, ETH", out, &length), EC_NO_ERROR);
    EXPECT_EQ(std::string(out, length), "btc,eth");
    const auto bodies = Bodies("getExchangeCurrencyID");
    // Three calls made three requests, including the one with the null output. Ids aren't cached,
    // and a length query followed by a retry asks the backend twice.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0], R"({"exchangeId": "CHGHER01", "fromCurrency": "BTC,ETH"})");

    EXPECT_EQ(tl_ExchangeCurrencyID(0, "BTC", out, &length), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ExchangeCurrencyID(partner, nullptr, out, &length), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ExchangeCurrencyID(partner, "BTC", out, nullptr), EC_WRONG_PARAMETER_VALUE);
    // One element that isn't a text makes the whole list unusable, even though the first id could
    // be read.
    Backend("getExchangeCurrencyID", R"({"errorCode":null,"responseBody":["btc",1]})");
    EXPECT_EQ(tl_ExchangeCurrencyID(partner, "BTC", out, &length), EC_BAD_CURRENCY);
}

TEST_F(ExchangeFunctions, MetaTransactionsReachTheCompletion)
{
    Backend("getMetaTransactions", R"({"errorCode":null,"responseBody":[{"txType":"Exchange","txDetails":{
        "timestamp":1700000000,"status":9,"txType":1,"exchangeTxString":"x","exchangeId":"CHANGE01",
        "fromCurrency":"BTC","toCurrency":"ETH","fromAmount":"1","toAmount":"2","kycAddress":"k","payinTxId":"p",
        "payoutTxId":"q","fromAddress":{"publicAddress":"f"},"toAddress":{},"refundAddress":{}}}]})");
    std::mutex mutex;
    std::condition_variable done;
    int calls = 0;
    uint16_t status = 0;
    std::vector<metaTransactionDetailS> records;
    ASSERT_EQ(tl_MetaTransactions("BTC", { "a1" }, nullptr,
                  [&](uint16_t s, const std::vector<metaTransactionDetailS>& r) {
                      // The completion may arrive on another thread, so the results are written
                      // under the same mutex that the waiting test holds while it reads them.
                      std::lock_guard lock(mutex);
                      ++calls;
                      status = s;
                      records = r;
                      done.notify_all();
                  }),
        EC_NO_ERROR);
    std::unique_lock lock(mutex);
    // The condition looks at the call counter, so a completion that came before this wait isn't
    // missed. After 20 seconds the test fails instead of hanging.
    ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(20), [&] { return calls > 0; }));
    EXPECT_EQ(status, EC_NO_ERROR);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].status, 9u);
    EXPECT_EQ(records[0].fields[MTF_fromAddress], "f");
    EXPECT_EQ(records[0].fields[MTF_kycAddress], "k");
}

TEST_F(ExchangeFunctions, BeforeInitEveryFunctionAnswersNotReady)
{
    // SetUp has already started a library, so it is finished and replaced by one that was never
    // started. The base class's SetUp is called by name, because this fixture's own would run Init
    // again.
    tl_Finish();
    CoreTest::TearDown();
    CoreTest::SetUp(); // a fresh core, not started
    uint32_t count = 4;
    pairExchangeDetailS out[4];
    EXPECT_EQ(
        tl_ExchangeDetails("BTC", "ETH", uint256_t(1), 0, 0, 0, out, &count), EC_CONDITIONS_NOT_SATISFIED);
    exchangeTransactionS record;
    EXPECT_EQ(tl_CreateExchangeTransaction(1, "BTC", "ETH", uint256_t(1), "", "a", nullptr, "", nullptr,
                  nullptr, uint256_t(1), &record),
        EC_CONDITIONS_NOT_SATISFIED);
    uint64_t length = 8;
    char text[8];
    EXPECT_EQ(tl_DecodeExchangeInfo(record.exchangeSigInfo, uint256_t(1), text, &length),
        EC_CONDITIONS_NOT_SATISFIED);
    uint32_t idLength = 8;
    EXPECT_EQ(tl_ExchangeCurrencyID(1, "BTC", text, &idLength), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_ExchangeTransactionSent(1), EC_CONDITIONS_NOT_SATISFIED);
    bool called = false;
    EXPECT_EQ(tl_MetaTransactions("BTC", { "a" }, nullptr, [&](uint16_t, const auto&) { called = true; }),
        EC_CONDITIONS_NOT_SATISFIED);
    // A refused start is reported by the status alone: the completion isn't called as well, so a
    // caller gets one answer and not two.
    EXPECT_FALSE(called);
    EXPECT_TRUE(Bodies("getMetaTransactions").empty());
}

} // namespace
