// The backend client's exchange operations against the HTTPS fixture: the request bodies, a
// registered exchange whose partner payload passes the signing step's verification (signed by
// the reference library), refused payloads, the deposit notice with its kept bundles, the
// partners' currency ids and the exchange records of addresses.

#include "currency/ExchangeVerification.h"
#include "fixtures/ExchangeFixture.h"
#include "fixtures/ServiceTesting.h"
#include "web/ExchangeReplies.h"
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

#include <openssl/sha.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <thread>

namespace {

const std::string kPath = "/api-live/blockChain/exchange/";
// This address is packed into the signed offer messages and expected back as record.depositAddress
// and as texts[0] of the verified payload, so one constant ties the signed bytes to what the
// caller gets.
const char* kDeposit = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";

// Tests work in a fixed order: Backend() sets the answer for an operation, the client is called,
// and Requests() shows what went over the wire. An answer has to be registered before the call
// that needs it.
class BackendExchange : public ktest::ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        // The last argument, 1, replaces a value that is already set, so the host names the port
        // in use now. It is set before the client is built so that the client does not start out
        // with an older value.
        setenv("KETTARA_BACKEND_HOST", ("localhost:" + std::to_string(server->Port("good"))).c_str(), 1);
        client = std::make_unique<tamber::WebServiceHalvern>(nullptr, nullptr, nullptr, nullptr,
            tamber::WebServiceSettingsMap{}, tamber::WebServiceSettingsMap{});
        // The function reads now at each call, so adding to now moves the client's time at once
        // and no test has to sleep.
        client->SetExchangeClock([this] { return now.load(); });
    }

    static void Backend(const std::string& operation, const std::string& reply)
    {
        // The HTTP status is 200 even for replies that report a failure, because the backend's own
        // errors travel as errorCode inside the JSON body.
        Answer("POST", kPath + operation, 200, reply);
    }

    // Registers a sale of BTC for ETH with the given reply.
    uint16_t Create(const std::string& reply, exchangeTransactionS* record, const char* from = "BTC",
        uint64_t id = tamber::PackExchangeId("CHANGE01"))
    {
        Backend("createExchangeTransaction", reply);
        // The amount 100000 is 0x0186A0, the number signed in the offers of the signing test. The
        // 10^18 near the end is the multiplier of ETH and comes back as sigDestMultiplier.
        return client->CreateExchangeTransaction(id, from, "ETH", uint256_t(100000), "bc1qfrom", "0xto",
            nullptr, "", "", "", uint256_t(1000000000000000000ull), record);
    }

    std::unique_ptr<tamber::WebServiceHalvern> client;
    // Time in seconds. The expected validUntil values and the age of kept bundles are counted from
    // this start value.
    std::atomic<int64_t> now{ 1700000000 };
};

// The bodies are compared as whole strings, spaces included, so a change in layout fails here just
// as a changed value does.
TEST_F(BackendExchange, DetailsRequestBodies)
{
    const std::string partner = "CHANGE01";
    struct Case {
        // With id 0 the body holds just the two currency lists; the amount and the type are left
        // out although the call passes them.
        uint64_t id;
        // Picks the operation and the form of the type: an offer sends txType as the number 1,
        // plain details send txTypeFilterValue as the text "1".
        bool offer;
        const char* operation;
        std::string body;
    };
    const Case cases[] = {
        { 0, false, "getExchangeDetails", R"({ "fromCurrency":"BTC,B\"C", "toCurrency":"ETH"})" },
        { 0, true, "getExchangeOffer", R"({ "fromCurrency":"BTC,B\"C", "toCurrency":"ETH"})" },
        { tamber::PackExchangeId(partner), true, "getExchangeOffer",
            R"({ "fromCurrency":"BTC,B\"C", "toCurrency":"ETH", "exchangeId":"CHANGE01", "fromAmount":"123456789012345678901234567890", "txType":1})" },
        { tamber::PackExchangeId(partner), false, "getExchangeDetails",
            R"({ "fromCurrency":"BTC,B\"C", "toCurrency":"ETH", "exchangeId":"CHANGE01", "fromAmount":"123456789012345678901234567890", "txTypeFilterValue":"1"})" },
    };
    for (const Case& c : cases) {
        // Without this the requests of earlier cases would still be listed and the count of one
        // below would fail from the second case on.
        server->Clear();
        Backend(c.operation, R"({"errorCode":null,"responseBody":{"exchangeDetails":[]}})");
        tamber::ExchangeDetailsMap map;
        // The empty currency is dropped from the list and the quote is escaped, which gives
        // BTC,B\"C in the body. The amount has 30 digits, more than 64 bits can hold, so it shows
        // that the number is sent in full as decimal text.
        EXPECT_EQ(client->ExchangeDetails({ "BTC", "", "B\"C" }, { "ETH" },
                      uint256_t("123456789012345678901234567890"), 1, c.id, c.offer, &map),
            EC_NO_ERROR);
        const auto seen = Requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].url, kPath + c.operation);
        EXPECT_EQ(seen[0].body, c.body);
    }
    // A null result map is refused with a status instead of being written to.
    EXPECT_EQ(client->ExchangeDetails({ "BTC" }, { "ETH" }, uint256_t(1), 0, 0, false, nullptr),
        EC_WRONG_PARAMETER_VALUE);
}

TEST_F(BackendExchange, DetailsTimeAndFailures)
{
    // The reply names the currencies in lower case while the map is read under BTC and ETH. It
    // carries no validity time, so validUntil has to come from the clock.
    Backend("getExchangeDetails",
        R"({"errorCode":null,"responseBody":{"exchangeDetails":[{"exchangeId":"CHANGE01",
        "exchangeName":"A","supportedConversions":[{"fromCurrency":"btc","toCurrency":"eth","toAmount":"9",
        "minAmountFrom":"1","signatureType":"CHANGE01","txType":0}]}]}})");
    tamber::ExchangeDetailsMap map;
    ASSERT_EQ(client->ExchangeDetails({ "BTC" }, { "ETH" }, uint256_t(5), 0, 0, false, &map), EC_NO_ERROR);
    ASSERT_EQ(map["BTC"]["ETH"].size(), 1u);
    EXPECT_EQ(map["BTC"]["ETH"][0].validUntil, 1700000000); // the injected clock

    // The fault makes the body unreadable although the HTTP status is still 200. The same map is
    // passed again to see what a failed call does to it.
    Answer("POST", kPath + "getExchangeDetails", 200, "", R"("fault":"badjson")");
    EXPECT_EQ(
        client->ExchangeDetails({ "BTC" }, { "ETH" }, uint256_t(5), 0, 0, false, &map), EC_WRONG_CHECKSUM);
    // The entry of the earlier successful call is still there, so a failure leaves the caller's
    // map as it was.
    EXPECT_EQ(map["BTC"]["ETH"].size(), 1u);
}

// Here the record is also an input: its sigData may hold the order text whose deviceTxId goes into
// the request as providedInfo.
TEST_F(BackendExchange, CreateRequestBodies)
{
    exchangeTransactionS withOrder;
    const char order[] = R"({"deviceTxId":"dev\"9"})";
    // sizeof counts the closing zero byte, so sigData holds a terminated string.
    std::memcpy(withOrder.exchangeSigInfo.sigData, order, sizeof order);
    const std::string head
        = R"({"exchangeId": "CHANGE01", "fromCurrency": "BTC", "toCurrency": "ETH", "fromAmount": "100000", "fromAddress": { "publicAddress": "bc1qfrom", "extraId": null}, "toAddress": {"publicAddress": "0xto", "extraId": )";
    struct Case {
        const char* partner;
        const char* toExtraId;
        const char* refundExtraId;
        const char* offerId;
        bool order;
        // The exact body expected, or empty where the test looks just for the partner id and for
        // the absence of providedInfo.
        std::string body;
    };
    // A null and an empty extra id both become a JSON null, and a null or empty offer id leaves
    // the member out. The second case fills everything in; the quote in dev\"9 has to stay
    // escaped. The URL_REF1 case passes an order too, yet none may be sent to that partner.
    const Case cases[] = {
        { "CHANGE01", nullptr, "", "", false,
            head + R"(null}, "refundAddress": {"publicAddress": "refund", "extraId": null}})" },
        { "CHANGE01", "memo", "r-memo", "of-1", true,
            head
                + R"("memo"}, "refundAddress": {"publicAddress": "refund", "extraId": "r-memo"}, "offerId": "of-1", "providedInfo":{ "device_transaction_id": "dev\"9" }})" },
        { "URL_REF1", nullptr, nullptr, nullptr, true, "" },
        { "CHANGE01", nullptr, nullptr, nullptr, false,
            head + R"(null}, "refundAddress": {"publicAddress": "refund", "extraId": null}})" },
    };
    for (const Case& c : cases) {
        server->Clear();
        // The error reply ends the call once the request is out, so no signed payload is needed to
        // examine the body. 3005 is reported as EC_CONDITIONS_NOT_SATISFIED.
        Backend("createExchangeTransaction", R"({"errorCode":3005,"responseBody":{}})");
        // A new copy for each case, because the call takes the record by pointer and may write to
        // it.
        exchangeTransactionS record = c.order ? withOrder : exchangeTransactionS{};
        EXPECT_EQ(client->CreateExchangeTransaction(tamber::PackExchangeId(c.partner), "BTC", "ETH",
                      uint256_t(100000), "bc1qfrom", "0xto", c.toExtraId, "refund", c.refundExtraId,
                      c.offerId, uint256_t(1), &record),
            EC_CONDITIONS_NOT_SATISFIED);
        const auto seen = Requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].url, kPath + "createExchangeTransaction");
        if (c.body.empty()) {
            EXPECT_EQ(seen[0].body.find("providedInfo"), std::string::npos) << seen[0].body;
            EXPECT_NE(seen[0].body.find(R"("exchangeId": "URL_REF1")"), std::string::npos);
        } else {
            EXPECT_EQ(seen[0].body, c.body);
        }
    }
}

// Runs a registration and then the signing step's check on the very record it filled, so both must
// agree on how the payload and signature are stored.
TEST_F(BackendExchange, RegisteredPayloadPassesTheSigningCheck)
{
    // The amounts are big-endian bytes here: 01 86 A0 is 100000 and 11 5A is 4442.
    const auto secpOffer = ktest::OfferMessage(kDeposit, "", { 0x01, 0x86, 0xA0 }, { 0x11, 0x5A });
    // This kind carries its amounts as decimal text in whole coins. 0.001 times 100000000 gives
    // 100000, and 1.25 times 10^18 gives 1250000000000000000.
    const auto edOffer
        = ktest::OfferMessage(kDeposit, "m-1", { '0', '.', '0', '0', '1' }, { '1', '.', '2', '5' });
    // The number in each pair is the kind, which also indexes signatures and kPartnerIdText below,
    // so the order here matters.
    const auto signatures = ktest::PartnerSignatures({ { 0, secpOffer }, { 1, secpOffer }, { 2, edOffer } });
    ASSERT_EQ(signatures.size(), 3u);
    struct Case {
        int kind;
        std::vector<unsigned char> message;
        // extraId is a JSON literal and storedExtraId the text expected in the record: the number
        // 12345 becomes "12345", a quoted text loses its quotes and null becomes empty.
        std::string extraId, storedExtraId, deposit, received;
    };
    const Case cases[] = {
        { 0, secpOffer, "12345", "12345", "100000", "4442" },
        { 1, secpOffer, "\"memo\"", "memo", "100000", "4442" },
        { 2, edOffer, "null", "", "100000", "1250000000000000000" },
    };
    for (const Case& c : cases) {
        ktest::depositReplyS reply;
        reply.signatureType = ktest::kPartnerIdText[c.kind];
        reply.providedSignature = ktest::SignedPayloadJson(signatures[c.kind], c.message);
        reply.extraId = c.extraId;
        reply.bundle = "bundle-" + std::to_string(c.kind);
        exchangeTransactionS record;
        ASSERT_EQ(Create(ktest::DepositReply(reply), &record), EC_NO_ERROR) << c.kind;
        EXPECT_EQ(record.exchangeSigInfo.sigType, uint32_t(c.kind));
        EXPECT_EQ(record.exchangeSigInfo.sigDestType, 0x1000000u); // ETH
        EXPECT_EQ(record.exchangeSigInfo.sigDestMultiplier, uint256_t(1000000000000000000ull));
        EXPECT_EQ(record.depositAddress, kDeposit);
        EXPECT_EQ(record.depositExtraId, c.storedExtraId);
        // The value is the same for all three kinds although kinds 0 and 1 sign 4442, so it is not
        // taken from the signed amount.
        EXPECT_EQ(record.expectedTo, uint256_t(1250000000000000000ull));
        EXPECT_EQ(record.exchangeTxString, "tx-77");
        EXPECT_EQ(record.validUntil, 1700000600);
        uint8_t digest[32];
        SHA256(reinterpret_cast<const uint8_t*>(reply.bundle.data()), reply.bundle.size(), digest);
        uint64_t hash = 0;
        // The hash is the first 8 bytes of the SHA-256 of the bundle text, taken in the machine's
        // own byte order. ExchangeTransactionSent later finds the bundle by this number.
        std::memcpy(&hash, digest, 8);
        EXPECT_EQ(record.bundleHash, hash);

        std::vector<std::string> texts;
        // 100000000 is the multiplier of the currency sold, needed to turn the text 0.001 into
        // 100000. ASSERT is used because the lines below index into texts.
        ASSERT_TRUE(tamber::VerifyExchangeInfo(&record.exchangeSigInfo, uint256_t(100000000), &texts))
            << c.kind;
        EXPECT_EQ(texts[0], kDeposit);
        EXPECT_EQ(texts[8], c.deposit);
        EXPECT_EQ(texts[9], c.received);

        // The same reply with one byte of the signed message changed is refused.
        auto tampered = c.message;
        // One flipped bit is enough: the signature stays that of the unchanged message and no
        // longer matches.
        tampered[3] ^= 0x01;
        reply.providedSignature = ktest::SignedPayloadJson(signatures[c.kind], tampered);
        exchangeTransactionS refused;
        EXPECT_EQ(Create(ktest::DepositReply(reply), &refused), EC_INVALID_SIGNATURE) << c.kind;
        // The refused record has no signature type and no deposit address, so a caller that
        // overlooks the status finds nowhere to send money.
        EXPECT_EQ(refused.exchangeSigInfo.sigType, EST_unknown);
        EXPECT_EQ(refused.depositAddress, "");
    }
}

// Registration keeps the partner's bundle under its hash, and the notice sends it back once the
// deposit is made. The bundle is dropped after the backend confirms with OK.
TEST_F(BackendExchange, DepositNoticeSendsTheKeptBundle)
{
    const auto offer = ktest::OfferMessage(kDeposit, "", { 0x01 }, { 0x02 });
    const std::string signature = ktest::PartnerSignatures({ { 0, offer } }).at(0);
    ktest::depositReplyS reply;
    reply.providedSignature = ktest::SignedPayloadJson(signature, offer);
    // DepositReply writes the bundle as JSON string content.
    reply.bundle = R"(opaque \"bundle\")";
    exchangeTransactionS sale;
    ASSERT_EQ(Create(ktest::DepositReply(reply), &sale), EC_NO_ERROR);

    server->Clear();
    Backend("exchangeTransactionSent", R"({"errorCode":null,"responseBody":"ok"})");
    // The answer is compared with case: "ok" is no confirmation. The bundle must stay so that the
    // notice can be repeated, as the next call does.
    EXPECT_EQ(client->ExchangeTransactionSent(sale.bundleHash), EC_WRONG_DATA); // kept
    Backend("exchangeTransactionSent", R"({"errorCode":null,"responseBody":"OK"})");
    EXPECT_EQ(client->ExchangeTransactionSent(sale.bundleHash), EC_NO_ERROR);
    EXPECT_EQ(client->ExchangeTransactionSent(sale.bundleHash), EC_WRONG_PARAMETER_VALUE); // gone
    const auto seen = Requests();
    // Three calls but two requests: the last found no bundle and ended before anything was sent.
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& request : seen) {
        EXPECT_EQ(request.url, kPath + "exchangeTransactionSent");
        // The kept bundle is the unescaped text, and its quotes are escaped anew when it is
        // written into the body.
        EXPECT_EQ(request.body, R"({"txInfoBundle": "opaque \"bundle\""})");
    }

    // A purchase with fiat money keeps no bundle.
    reply.bundle = "fiat-bundle";
    exchangeTransactionS purchase;
    ASSERT_EQ(Create(ktest::DepositReply(reply), &purchase, "FIAT~EUR"), EC_NO_ERROR);
    // The hash is still reported, so a hash other than zero does not prove that a bundle is kept.
    EXPECT_NE(purchase.bundleHash, 0u);
    EXPECT_EQ(client->ExchangeTransactionSent(purchase.bundleHash), EC_WRONG_PARAMETER_VALUE);
}

// Old bundles are removed while another exchange is registered, not by a timer. The limit is
// strict: an age of 300 seconds stays, 301 goes.
TEST_F(BackendExchange, BundlesOlderThanFiveMinutesGoWithTheNextExchange)
{
    const auto offer = ktest::OfferMessage(kDeposit, "", { 0x01 }, { 0x02 });
    const std::string signature = ktest::PartnerSignatures({ { 0, offer } }).at(0);
    ktest::depositReplyS reply;
    reply.providedSignature = ktest::SignedPayloadJson(signature, offer);
    exchangeTransactionS first, second, third;
    // The three texts differ because the hash of the text is the key; equal bundles would share
    // one entry and hide the removal.
    reply.bundle = "first";
    ASSERT_EQ(Create(ktest::DepositReply(reply), &first), EC_NO_ERROR);
    now += 300;
    reply.bundle = "second";
    ASSERT_EQ(Create(ktest::DepositReply(reply), &second), EC_NO_ERROR); // first is exactly 300 s old: kept
    now += 1;
    reply.bundle = "third";
    ASSERT_EQ(Create(ktest::DepositReply(reply), &third), EC_NO_ERROR); // first is 301 s old: gone

    Backend("exchangeTransactionSent", R"({"errorCode":null,"responseBody":"OK"})");
    EXPECT_EQ(client->ExchangeTransactionSent(first.bundleHash), EC_WRONG_PARAMETER_VALUE);
    // The second bundle is 1 second old when the third arrives, so it outlives the first.
    EXPECT_EQ(client->ExchangeTransactionSent(second.bundleHash), EC_NO_ERROR);
    EXPECT_EQ(client->ExchangeTransactionSent(third.bundleHash), EC_NO_ERROR);
}

// One thread adds bundles while the other looks them up, so the client's store of kept bundles is
// used from both at the same time.
TEST_F(BackendExchange, RegistrationsAndNoticesFromTwoThreads)
{
    const auto offer = ktest::OfferMessage(kDeposit, "", { 0x01 }, { 0x02 });
    const std::string signature = ktest::PartnerSignatures({ { 0, offer } }).at(0);
    ktest::depositReplyS reply;
    reply.providedSignature = ktest::SignedPayloadJson(signature, offer);
    Backend("createExchangeTransaction", ktest::DepositReply(reply));
    // The lower-case answer is chosen so that each notice fails with EC_WRONG_DATA and leaves the
    // bundle in place. With "OK" the first notice would remove it and later ones could fail for
    // that reason.
    Backend("exchangeTransactionSent", R"({"errorCode":null,"responseBody":"ok"})");
    exchangeTransactionS record;
    ASSERT_EQ(Create(ktest::DepositReply(reply), &record), EC_NO_ERROR);
    std::atomic<int> failures{ 0 };
    std::thread creator([&] {
        for (int i = 0; i < 10; ++i) {
            exchangeTransactionS again;
            if (client->CreateExchangeTransaction(tamber::PackExchangeId("CHANGE01"), "BTC", "ETH",
                    uint256_t(1), "", "0xto", nullptr, "", nullptr, nullptr, uint256_t(1), &again)
                != EC_NO_ERROR)
                ++failures;
        }
    });
    for (int i = 0; i < 10; ++i)
        if (client->ExchangeTransactionSent(record.bundleHash) != EC_WRONG_DATA)
            ++failures;
    // The thread refers to local variables, so it must end before they go out of scope and before
    // failures is read.
    creator.join();
    EXPECT_EQ(failures, 0);
}

// This kind of partner answers with a link and no signed payload. The link is stored as the
// deposit address, and a bundleHash of 0 tells that there is no bundle.
TEST_F(BackendExchange, LinkPartnerRegistration)
{
    exchangeTransactionS record;
    ASSERT_EQ(
        Create(
            R"({"errorCode":null,"responseBody":{"signatureType":"URL_REF1","destination":"https://buy.example/o/1"}})",
            &record, "FIAT~EUR", tamber::PackExchangeId("URL_REF1")),
        EC_NO_ERROR);
    EXPECT_EQ(record.exchangeSigInfo.sigType, EST_refLink1);
    EXPECT_EQ(record.depositAddress, "https://buy.example/o/1");
    EXPECT_EQ(record.bundleHash, 0u);
}

TEST_F(BackendExchange, CurrencyIds)
{
    Backend("getExchangeCurrencyID", R"({"errorCode":null,"responseBody":["btc","eth"]})");
    std::vector<std::string> ids;
    ASSERT_EQ(client->ExchangeCurrencyID(tamber::PackExchangeId("CHGNOW01"), { "BTC", "", "ETH" }, &ids),
        EC_NO_ERROR);
    EXPECT_EQ(ids, (std::vector<std::string>{ "btc", "eth" }));
    // A list of empty names leaves nothing to ask for. It is refused before a request is made,
    // which is why one request is counted below.
    EXPECT_EQ(client->ExchangeCurrencyID(tamber::PackExchangeId("CHGNOW01"), { "", "" }, &ids),
        EC_WRONG_PARAMETER_VALUE);
    const auto seen = Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].body, R"({"exchangeId": "CHGNOW01", "fromCurrency": "BTC,ETH"})");
}

// Carries the result of the asynchronous call from the thread that delivers it to the test. The
// function keeps a pointer to this object, so the object must outlive the call.
class MetaWait {
public:
    std::function<void(uint16_t, const std::vector<metaTransactionDetailS>&)> Function()
    {
        return [this](uint16_t status, const std::vector<metaTransactionDetailS>& records) {
            std::lock_guard lock(mutex_);
            ++calls_;
            status_ = status;
            records_ = records;
            done_.notify_all();
        };
    }
    bool Wait(uint16_t* status, std::vector<metaTransactionDetailS>* records)
    {
        std::unique_lock lock(mutex_);
        // The predicate also covers a call that came before Wait was entered, when the
        // notification itself would have been missed.
        if (!done_.wait_for(lock, std::chrono::seconds(20), [this] { return calls_ > 0; }))
            return false;
        *status = status_;
        *records = records_;
        // False as well when a second call has arrived by now, so a doubled answer fails the test
        // like a missing one.
        return calls_ == 1;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    int calls_ = 0;
    uint16_t status_ = 0;
    std::vector<metaTransactionDetailS> records_;
};

// The return value tells just that the request was started; the outcome of the reply comes through
// the function.
TEST_F(BackendExchange, MetaTransactionsAnswerOnce)
{
    const std::string record
        = R"({"txType":"Exchange","txDetails":{"timestamp":1700000000,"status":2,"txType":0,
        "exchangeTxString":"x","exchangeId":"CHANGE01","fromCurrency":"BTC","toCurrency":"ETH","fromAmount":"1",
        "toAmount":"2","kycAddress":"","payinTxId":"p","payoutTxId":"q","fromAddress":{},"toAddress":{},"refundAddress":{}}})";
    struct Case {
        std::string reply;
        uint16_t status;
        size_t records;
    };
    // An object in place of the array is an unreadable reply. In the last case the record is well
    // formed, but the error code wins and no records are handed over.
    const Case cases[] = {
        { R"({"errorCode":null,"responseBody":[)" + record + "]}", EC_NO_ERROR, 1 },
        { R"({"errorCode":null,"responseBody":{}})", EC_WRONG_CHECKSUM, 0 },
        { R"({"errorCode":3011,"responseBody":[)" + record + "]}", EC_RECORD_NOT_FOUND, 0 },
    };
    for (const Case& c : cases) {
        server->Clear();
        Backend("getMetaTransactions", c.reply);
        MetaWait wait;
        ASSERT_EQ(
            client->MetaTransactions("BTC", { "a1", "a2" }, { "ignored" }, wait.Function()), EC_NO_ERROR);
        uint16_t status = 0;
        std::vector<metaTransactionDetailS> records;
        ASSERT_TRUE(wait.Wait(&status, &records));
        EXPECT_EQ(status, c.status) << c.reply;
        EXPECT_EQ(records.size(), c.records);
        const auto seen = Requests();
        ASSERT_EQ(seen.size(), 1u);
        // The two addresses are joined with a comma, and the third argument of the call leaves no
        // trace in the body.
        EXPECT_EQ(seen[0].body, R"({ "currency":"BTC", "address":"a1,a2"})");
    }
}

} // namespace
