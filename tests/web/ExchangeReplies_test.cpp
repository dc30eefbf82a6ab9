// The exchange reply readers on replies given as texts: the two forms of the details reply, the
// registration's link form and refused deposit forms, the notice, the currency ids and the
// exchange records of addresses.

#include "web/ExchangeReplies.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using tamber::ExchangeDetailsMap;

// Wraps a text the way the readers expect it, by passing it through ReadBackendEnvelope. Texts
// that are no valid envelope are not reported here; they show up in the status of the reader that
// gets the reply. The check states which kind of body the reader relies on, such as Object for the
// details and Array for the exchange records.
tamber::backendReplyS Reply(
    const std::string& text, tamber::BackendBodyCheck check = tamber::BackendBodyCheck::Any)
{
    tamber::backendReplyS reply;
    tamber::ReadBackendEnvelope(0, std::vector<char>(text.begin(), text.end()), reply, nullptr, check);
    return reply;
}

// 2^256 - 1, the largest amount. The readers use it as the upper limit when a conversion names
// none.
const uint256_t kAllBits(~uint64_t(0), ~uint64_t(0), ~uint64_t(0), ~uint64_t(0));

// The request side of a details call. The currencies are spelled in lower and mixed case so that
// keys copied from the request ("btc", "Eth") can be told from upper-cased ones ("BTC", "ETH").
struct DetailsCall {
    std::vector<std::string> from = { "btc" }, to = { "Eth" };
    uint256_t amount = uint256_t(5000);
    uint64_t exchangeId = 0;
    // Passes 1700000000 as the last request value. Conversions carry no time of their own and take
    // it as validUntil, whereas an offer brings its own, 1700000300 in the tests below.
    uint16_t Read(const std::string& text, ExchangeDetailsMap* map) const
    {
        return tamber::ReadExchangeDetailsReply(
            Reply(text, tamber::BackendBodyCheck::Object), { from, to, amount, exchangeId, 1700000000 }, map);
    }
};

TEST(ExchangeIds, PackAndUnpack)
{
    // The first character goes into the lowest byte: "AB" is 0x41 and 0x42, which gives 0x4241.
    // Changing the byte order would break the comparison with ids packed elsewhere in these tests
    // as numbers.
    EXPECT_EQ(tamber::PackExchangeId("CHANGE01"), 0x313045474E414843ull);
    EXPECT_EQ(tamber::ExchangeIdText(0x313045474E414843ull), "CHANGE01");
    EXPECT_EQ(tamber::PackExchangeId("AB"), 0x4241ull);
    EXPECT_EQ(tamber::ExchangeIdText(0x4241ull), "AB");
    // Eight bytes hold eight characters, so longer ids are cut and two ids that share their first
    // eight characters become the same number.
    EXPECT_EQ(tamber::ExchangeIdText(tamber::PackExchangeId("LONGERID99")), "LONGERID");
    EXPECT_EQ(tamber::ExchangeIdText(0x4100000042ull), "B"); // up to the first zero byte
}

TEST(ExchangeDetailsReply, ConversionsForm)
{
    // Only two of the five BTC to ETH entries are usable. The one with txType -1, the one whose
    // toAmount is a JSON number and the plain text are skipped one by one, without failing the
    // reply. The exchange with no conversions and the stray 7 add nothing either.
    const std::string text = R"({"errorCode":null,"responseBody":{"exchangeDetails":[
        {"exchangeId":"CHANGE0199","exchangeName":"Partner A","supportedConversions":[
            {"fromCurrency":"btc","toCurrency":"eth","toAmount":"70000","minAmountFrom":"100",
             "signatureType":"CHANGE01","txType":0},
            {"fromCurrency":"BTC","toCurrency":"ETH","toAmount":"71000","minAmountFrom":"200",
             "maxAmountFrom":"900000","signatureType":"CHGNOW01","txType":1},
            {"fromCurrency":"BTC","toCurrency":"ETH","toAmount":"1","minAmountFrom":"1",
             "signatureType":"CHANGE01","txType":-1},
            {"fromCurrency":"BTC","toCurrency":"ETH","toAmount":1,"minAmountFrom":"1",
             "signatureType":"CHANGE01","txType":0},
            "not an object"]},
        {"exchangeId":"CHGNOW01","supportedConversions":[]},
        {"exchangeId":"URL_REF1","exchangeName":"Partner B","supportedConversions":[
            {"fromCurrency":"FIAT~EUR","toCurrency":"btc","toAmount":"3","minAmountFrom":"4",
             "signatureType":"OTHER","txType":2}]},
        7]}})";
    ExchangeDetailsMap map{ { "OLD", {} } };
    DetailsCall call;
    ASSERT_EQ(call.Read(text, &map), EC_NO_ERROR);
    ASSERT_EQ(map.size(), 2u); // cleared first, then upper-cased keys
    ASSERT_EQ(map["BTC"]["ETH"].size(), 2u);
    const exchangeDetailsS& first = map["BTC"]["ETH"][0];
    // The reply says "CHANGE0199"; the packed id keeps the first eight characters.
    EXPECT_EQ(tamber::ExchangeIdText(first.exchangeId), "CHANGE01");
    EXPECT_EQ(first.nameOrOfferId, "Partner A");
    // The reply has no amount to sell, so this is the 5000 of the request.
    EXPECT_EQ(first.fromAmount, uint256_t(5000));
    EXPECT_EQ(first.toAmount, uint256_t(70000));
    EXPECT_EQ(first.minAmountFrom, uint256_t(100));
    // The first conversion has no maxAmountFrom, which means no upper limit rather than a limit of
    // 0.
    EXPECT_EQ(first.maxAmountFrom, kAllBits);
    EXPECT_EQ(first.validUntil, 1700000000);
    EXPECT_EQ(first.txType, 0);
    EXPECT_EQ(first.signatureType, EST_changelly);
    const exchangeDetailsS& second = map["BTC"]["ETH"][1];
    EXPECT_EQ(second.maxAmountFrom, uint256_t(900000));
    EXPECT_EQ(second.txType, 1);
    EXPECT_EQ(second.signatureType, EST_changeNow);
    ASSERT_EQ(map["FIAT~EUR"]["BTC"].size(), 1u);
    // An unfamiliar signatureType does not drop the conversion; the record is kept with
    // EST_unknown.
    EXPECT_EQ(map["FIAT~EUR"]["BTC"][0].signatureType, EST_unknown);
}

TEST(ExchangeDetailsReply, OfferForm)
{
    struct Case {
        const char* body;
        uint16_t status;
        const char* name; // null: no record
    };
    // The first three bodies give a record, the last three are refused. The offer id becomes the
    // name only if it is a text and txType is 1: txType 0 or the number 17 as id leaves the name
    // empty. A missing offerId, a validUntil given as text or an amountTo given as number refuses
    // the whole reply.
    const Case cases[] = {
        { R"({"offerId":"of-1","amountFrom":null,"amountTo":"777","validUntil":1700000300,"signatureType":"CHGHER01","txType":1})",
            EC_NO_ERROR, "of-1" },
        { R"({"offerId":"of-1","amountFrom":"5","amountTo":"777","validUntil":1700000300,"signatureType":"CHGHER01","txType":0})",
            EC_NO_ERROR, "" },
        { R"({"offerId":17,"amountFrom":"5","amountTo":"777","validUntil":1700000300,"signatureType":"CHGHER01","txType":1})",
            EC_NO_ERROR, "" },
        { R"({"amountFrom":"5","amountTo":"777","validUntil":1700000300,"signatureType":"CHGHER01","txType":1})",
            EC_WRONG_CHECKSUM, nullptr },
        { R"({"offerId":"of-1","amountFrom":"5","amountTo":"777","validUntil":"1700000300","signatureType":"CHGHER01","txType":1})",
            EC_WRONG_CHECKSUM, nullptr },
        { R"({"offerId":"of-1","amountFrom":"5","amountTo":777,"validUntil":1700000300,"signatureType":"CHGHER01","txType":1})",
            EC_WRONG_CHECKSUM, nullptr },
    };
    DetailsCall call;
    // The offer bodies name no exchange, so the id in the record can only come from the request.
    call.exchangeId = tamber::PackExchangeId("CHGHER01");
    for (const Case& c : cases) {
        ExchangeDetailsMap map{ { "OLD", {} } };
        EXPECT_EQ(
            call.Read(std::string(R"({"errorCode":null,"responseBody":)") + c.body + "}", &map), c.status)
            << c.body;
        if (!c.name) {
            EXPECT_TRUE(map.empty()) << c.body; // cleared before the form was found wrong
            continue;
        }
        ASSERT_EQ(map.size(), 1u);
        const auto& list = map["btc"]["Eth"]; // the request's texts as given
        ASSERT_EQ(list.size(), 1u) << c.body;
        EXPECT_EQ(list[0].exchangeId, call.exchangeId);
        EXPECT_EQ(list[0].nameOrOfferId, c.name);
        EXPECT_EQ(list[0].toAmount, uint256_t(777));
        // An offer states no limits. The record then has the largest value as minimum and 0 as
        // maximum, so no amount lies between them; a caller that checks amounts against the limits
        // has to treat offers apart.
        EXPECT_EQ(list[0].minAmountFrom, kAllBits);
        EXPECT_EQ(list[0].maxAmountFrom, uint256_t(0));
        EXPECT_EQ(list[0].validUntil, 1700000300);
        EXPECT_EQ(list[0].signatureType, EST_changeHero);
    }
}

TEST(ExchangeDetailsReply, ErrorCodesAndShapes)
{
    // A body that reads well by itself, so that in the rows below only the error code decides the
    // outcome.
    const std::string oneConversion = R"({"exchangeDetails":[{"exchangeId":"CHANGE01","exchangeName":"A",
        "supportedConversions":[{"fromCurrency":"BTC","toCurrency":"ETH","toAmount":"1","minAmountFrom":"1",
        "signatureType":"CHANGE01","txType":0}]}]})";
    struct Case {
        std::string text;
        uint16_t status;
        size_t pairs; // pairs in the map afterwards (the untouched map holds 1)
    };
    // Error 2001 still delivers its conversions together with a status other than EC_NO_ERROR,
    // while 1400 leaves the map alone. The shape of the body is checked before the code: 2001 with
    // an array gives EC_WRONG_CHECKSUM. The map is cleared only once the body is an object to be
    // read, hence 0 pairs when exchangeDetails turns out to be no list, and 1 in the rows refused
    // earlier.
    const Case cases[] = {
        { R"({"errorCode":2001,"responseBody":)" + oneConversion + "}", EC_PREVIOUS_COMMAND_NOT_COMPLETED,
            1 },
        { R"({"errorCode":1400,"responseBody":)" + oneConversion + "}", EC_WRONG_PARAMETER_VALUE, 1 },
        { R"({"errorCode":2001,"responseBody":[]})", EC_WRONG_CHECKSUM, 1 },
        { R"({"errorCode":null,"responseBody":"text"})", EC_WRONG_CHECKSUM, 1 },
        { R"({"errorCode":null,"responseBody":{"exchangeDetails":{}}})", EC_WRONG_CHECKSUM, 0 },
        { R"({"responseBody":{}})", EC_WRONG_CHECKSUM, 1 },
        { "not json", EC_WRONG_CHECKSUM, 1 },
    };
    DetailsCall call;
    for (const Case& c : cases) {
        ExchangeDetailsMap map{ { "OLD", { { "X", {} } } } };
        EXPECT_EQ(call.Read(c.text, &map), c.status) << c.text;
        EXPECT_EQ(map.size(), c.pairs) << c.text;
        // The old map and the newly read one both hold one entry, so the size alone cannot show
        // that the conversions of a 2001 reply were taken over.
        if (c.status == EC_PREVIOUS_COMMAND_NOT_COMPLETED) {
            EXPECT_EQ(map["BTC"]["ETH"].size(), 1u);
        }
    }
}

// Amounts are texts of smallest units (decimal, or "0x" hexadecimal); a conversion or an offer whose
// amount text is no such number is refused like one without the amount, never read as 0.
TEST(ExchangeDetailsReply, AmountsThatAreNoNumbersAreRefused)
{
    // Builds a conversion that is valid except for the amounts put in, so a refusal can only be
    // due to them.
    const auto conversion = [](const std::string& amounts) {
        return R"({"fromCurrency":"BTC","toCurrency":"ETH",)" + amounts
            + R"(,"signatureType":"CHANGE01","txType":0})";
    };
    // Five conversions are dropped and the sixth remains. A maxAmountFrom that is present but
    // empty, or has a trailing space, is refused, although leaving the member out is allowed. In
    // the sixth, "0x10" is read as 16 and "02" as decimal 2.
    const std::string text = R"({"errorCode":null,"responseBody":{"exchangeDetails":[
        {"exchangeId":"CHANGE01","exchangeName":"A","supportedConversions":[)"
        + conversion(R"("toAmount":"abc","minAmountFrom":"1")") + ","
        + conversion(R"("toAmount":"7","minAmountFrom":"-1")") + ","
        + conversion(R"("toAmount":"7","minAmountFrom":"1.5")") + ","
        + conversion(R"("toAmount":"7","minAmountFrom":"1","maxAmountFrom":"")") + ","
        + conversion(R"("toAmount":"7","minAmountFrom":"1","maxAmountFrom":"9 ")") + ","
        + conversion(R"("toAmount":"0x10","minAmountFrom":"02","maxAmountFrom":"9")") + "]}]}}";
    ExchangeDetailsMap map;
    DetailsCall call;
    ASSERT_EQ(call.Read(text, &map), EC_NO_ERROR);
    ASSERT_EQ(map["BTC"]["ETH"].size(), 1u);
    const exchangeDetailsS& record = map["BTC"]["ETH"][0];
    EXPECT_EQ(record.toAmount, uint256_t(16));
    EXPECT_EQ(record.minAmountFrom, uint256_t(2));
    EXPECT_EQ(record.maxAmountFrom, uint256_t(9));

    call.exchangeId = tamber::PackExchangeId("CHGHER01");
    // An offer reply holds a single record, so a bad amount fails the whole reply, where a bad
    // conversion only drops itself.
    for (const char* amount : { "\"abc\"", "\"\"", "\"77.7\"", "\"1e3\"" }) {
        ExchangeDetailsMap offers;
        EXPECT_EQ(
            call.Read(
                std::string(
                    R"({"errorCode":null,"responseBody":{"offerId":"of-1","amountFrom":"5","amountTo":)")
                    + amount + R"(,"validUntil":1700000300,"signatureType":"CHGHER01","txType":1}})",
                &offers),
            EC_WRONG_CHECKSUM)
            << amount;
        EXPECT_TRUE(offers.empty()) << amount;
    }
}

// A record as a caller hands it in, with an order text in sigData and a kycAddress. The tests use
// these values to see which parts a reader overwrites. The copy includes the terminating zero,
// because sizeof counts it.
exchangeTransactionS DefaultRecord()
{
    exchangeTransactionS record;
    const char order[] = R"({"deviceTxId":"dev-9"})";
    std::memcpy(record.exchangeSigInfo.sigData, order, sizeof order);
    record.exchangeSigInfo.sigData[300] = 0xAB; // caller's bytes beyond the text
    record.kycAddress = "kept";
    return record;
}

TEST(CreateExchangeReply, LinkForm)
{
    exchangeTransactionS record = DefaultRecord();
    record.bundleHash = 5;
    record.depositExtraId = "old";
    // Holds a value beforehand, so the test shows that the reader resets the bundle itself and
    // does not rely on the caller to do so.
    std::optional<std::string> bundle = "stale";
    const uint256_t multiplier(100), amount(1);
    ASSERT_EQ(
        tamber::ReadCreateExchangeReply(
            Reply(
                R"({"errorCode":null,"responseBody":{"signatureType":"URL_REF1","destination":"https://pay.example/x"}})"),
            { "FIAT~EUR", "BTC", multiplier, amount }, &record, &bundle),
        EC_NO_ERROR);
    EXPECT_FALSE(bundle);
    // In the link form, destination is a plain text and becomes the deposit address; in the
    // deposit form it is an object with publicAddress and extraId.
    EXPECT_EQ(record.depositAddress, "https://pay.example/x");
    EXPECT_EQ(record.exchangeSigInfo.sigType, EST_refLink1);
    // Only the first byte is set to zero, which makes sigData an empty text. The opening brace is
    // gone, but the quote after it is still there.
    EXPECT_EQ(record.exchangeSigInfo.sigData[0], 0);
    EXPECT_EQ(record.exchangeSigInfo.sigData[1], '"'); // the rest keeps the caller's bytes
    EXPECT_EQ(record.exchangeSigInfo.sigData[300], 0xAB);
    EXPECT_EQ(record.exchangeSigInfo.sigDestType, 0xFFFFFFFFu);
    EXPECT_EQ(record.bundleHash, 0u);
    EXPECT_EQ(record.depositExtraId, "");
    EXPECT_EQ(record.kycAddress, "");
}

TEST(CreateExchangeReply, RefusedRepliesLeaveTheRecord)
{
    // The members of a valid deposit form apart from the signature. Rows built with it reach the
    // check of the partner payload and fail there, not on a missing member.
    const std::string deposit
        = R"("expectedTo":"5","destination":{"publicAddress":"addr","extraId":null},"validUntil":1,"kycRequired":false,"exchangeTxString":"t","txInfoBundle":"b")";
    struct Case {
        std::string text;
        std::string from;
        uint16_t status;
    };
    // The same error code can mean different things per call: 2001 is
    // EC_PREVIOUS_COMMAND_NOT_COMPLETED for the details, but EC_WRONG_CHECKSUM here. Rows paying
    // in "BTC" need a partner payload and end in EC_INVALID_SIGNATURE without a usable one. The
    // last rows pay in "FIAT~EUR", where providedSignature may be null, so their EC_WRONG_CHECKSUM
    // comes from the one member that is wrong. For extraId, null is accepted but a missing member
    // is not.
    const Case cases[] = {
        { R"({"errorCode":3009,"responseBody":{}})", "BTC", EC_BAD_CURRENCY },
        { R"({"errorCode":2001,"responseBody":{}})", "BTC", EC_WRONG_CHECKSUM },
        { R"({"errorCode":null,"responseBody":{"signatureType":7}})", "BTC", EC_WRONG_CHECKSUM },
        { R"({"errorCode":null,"responseBody":{"signatureType":"URL_REF1"}})", "BTC", EC_WRONG_CHECKSUM },
        // deposit form without a usable partner payload: refused, not taken as "no signature"
        { R"({"errorCode":null,"responseBody":{"signatureType":"CHANGE01","providedSignature":null,)"
                + deposit + "}}",
            "BTC", EC_INVALID_SIGNATURE },
        { R"({"errorCode":null,"responseBody":{"signatureType":"CHANGE01","providedSignature":{"signature":"00"},)"
                + deposit + "}}",
            "BTC", EC_INVALID_SIGNATURE },
        { R"({"errorCode":null,"responseBody":{"signatureType":"OTHER001","providedSignature":{"signature":"00","binaryPayload":"00"},)"
                + deposit + "}}",
            "BTC", EC_INVALID_SIGNATURE },
        { R"({"errorCode":null,"responseBody":{"signatureType":"CHANGE01","providedSignature":{"signature":")"
                + std::string(128, '1') + R"(","binaryPayload":"0a0161"},)" + deposit + "}}",
            "BTC", EC_INVALID_SIGNATURE },
        // members missing or of the wrong kind
        { R"({"errorCode":null,"responseBody":{"signatureType":"CHANGE01","providedSignature":null,"expectedTo":"5","destination":{"publicAddress":"addr"},"validUntil":1,"kycRequired":false,"exchangeTxString":"t","txInfoBundle":"b"}})",
            "FIAT~EUR", EC_WRONG_CHECKSUM },
        { R"({"errorCode":null,"responseBody":{"signatureType":"CHANGE01","providedSignature":null,"expectedTo":"5","destination":{"publicAddress":"addr","extraId":null},"validUntil":1,"kycRequired":"no","exchangeTxString":"t","txInfoBundle":"b"}})",
            "FIAT~EUR", EC_WRONG_CHECKSUM },
        { R"({"errorCode":null,"responseBody":{"signatureType":"CHANGE01","providedSignature":null,"expectedTo":"5","destination":{"publicAddress":"addr","extraId":null},"validUntil":-1,"kycRequired":false,"exchangeTxString":"t","txInfoBundle":"b"}})",
            "FIAT~EUR", EC_WRONG_CHECKSUM },
        // an amount to expect that is a text but no number is no amount of 0
        { R"({"errorCode":null,"responseBody":{"signatureType":"CHANGE01","providedSignature":null,"expectedTo":"five","destination":{"publicAddress":"addr","extraId":null},"validUntil":1,"kycRequired":false,"exchangeTxString":"t","txInfoBundle":"b"}})",
            "FIAT~EUR", EC_WRONG_CHECKSUM },
        { R"({"errorCode":null,"responseBody":{"signatureType":"CHANGE01","providedSignature":null,"expectedTo":"1.5","destination":{"publicAddress":"addr","extraId":null},"validUntil":1,"kycRequired":false,"exchangeTxString":"t","txInfoBundle":"b"}})",
            "FIAT~EUR", EC_WRONG_CHECKSUM },
    };
    const uint256_t multiplier(100), amount(1);
    for (const Case& c : cases) {
        // A new record for each row, so that changes made by one refused reply cannot hide or
        // cause a failure in the next.
        exchangeTransactionS record = DefaultRecord();
        std::optional<std::string> bundle;
        EXPECT_EQ(tamber::ReadCreateExchangeReply(
                      Reply(c.text), { c.from, "ETH", multiplier, amount }, &record, &bundle),
            c.status)
            << c.text;
        EXPECT_FALSE(bundle) << c.text;
        // DefaultRecord sets neither the signature type nor the deposit address, so any other
        // value here would come from a refused reply. A reader has to check everything before it
        // writes to the record.
        EXPECT_EQ(record.exchangeSigInfo.sigType, EST_unknown) << c.text;
        EXPECT_EQ(record.depositAddress, "") << c.text;
        EXPECT_EQ(record.kycAddress, "kept") << c.text;
    }
}

TEST(CreateExchangeReply, FiatPurchaseKeepsNoBundle)
{
    // The wallet sends no deposit for a purchase with fiat money, so it needs no partner payload.
    exchangeTransactionS record = DefaultRecord();
    std::optional<std::string> bundle;
    const uint256_t multiplier(100000000), amount(1);
    ASSERT_EQ(
        tamber::ReadCreateExchangeReply(
            Reply(
                R"({"errorCode":null,"responseBody":{"signatureType":"CHANGE01","providedSignature":null,"expectedTo":7,"destination":{"publicAddress":"bc1q","extraId":12345},"validUntil":1700000600,"kycRequired":true,"kycAddress":"https://kyc.example","exchangeTxString":"t-1","txInfoBundle":"b-1"}})"),
            { "FIAT~EUR", "BTC", multiplier, amount }, &record, &bundle),
        EC_NO_ERROR);
    // The reply does contain a txInfoBundle, "b-1", but it is not handed out for a fiat purchase.
    EXPECT_FALSE(bundle);
    EXPECT_EQ(record.exchangeSigInfo.sigType, EST_unknown);
    EXPECT_EQ(record.exchangeSigInfo.sigDestType, 0u); // Bitcoin
    // The multiplier is taken from the request; the reply has no such member.
    EXPECT_EQ(record.exchangeSigInfo.sigDestMultiplier, multiplier);
    // The reply gives expectedTo as the JSON number 7. That is accepted and read as 0, whereas a
    // text that is no number, such as "five", refuses the reply.
    EXPECT_EQ(record.expectedTo, uint256_t(0)); // not a text
    EXPECT_EQ(record.depositAddress, "bc1q");
    // An extraId may also arrive as a number and is then stored as its decimal text.
    EXPECT_EQ(record.depositExtraId, "12345");
    EXPECT_EQ(record.validUntil, 1700000600);
    EXPECT_TRUE(record.kycRequired);
    EXPECT_EQ(record.kycAddress, "https://kyc.example");
    EXPECT_EQ(record.exchangeTxString, "t-1");
    // Set even though no bundle is returned; the link form leaves 0 here.
    EXPECT_NE(record.bundleHash, 0u);
}

TEST(ExchangeNotices, SentReplyAndCurrencyIds)
{
    // Only the exact text "OK" is a success. Another text, even "ok", is EC_WRONG_DATA, a body
    // that is no text is EC_WRONG_CHECKSUM, and an error code wins over an "OK" beside it.
    EXPECT_EQ(tamber::ReadExchangeSentReply(Reply(R"({"errorCode":null,"responseBody":"OK"})")), EC_NO_ERROR);
    EXPECT_EQ(
        tamber::ReadExchangeSentReply(Reply(R"({"errorCode":null,"responseBody":"ok"})")), EC_WRONG_DATA);
    EXPECT_EQ(
        tamber::ReadExchangeSentReply(Reply(R"({"errorCode":null,"responseBody":true})")), EC_WRONG_CHECKSUM);
    EXPECT_EQ(tamber::ReadExchangeSentReply(Reply(R"({"errorCode":3011,"responseBody":"OK"})")),
        EC_RECORD_NOT_FOUND);

    struct Case {
        const char* text;
        uint16_t status;
        std::vector<std::string> ids;
    };
    // A list in the body replaces the caller's ids. Reading stops at the first entry that is no
    // text, so ["btc",3,"eth"] fails but leaves "btc" in the list; a caller must look at the
    // status before using the ids. In the other rows the list stays as it was, also for an object
    // as body, which still counts as success.
    const Case cases[] = {
        { R"({"errorCode":null,"responseBody":["btc","eth"]})", EC_NO_ERROR, { "btc", "eth" } },
        { R"({"errorCode":null,"responseBody":["btc",3,"eth"]})", EC_BAD_CURRENCY, { "btc" } },
        { R"({"errorCode":null,"responseBody":null})", EC_WRONG_CHECKSUM, { "old" } },
        { R"({"errorCode":null,"responseBody":{"a":1}})", EC_NO_ERROR, { "old" } },
        { R"({"errorCode":1400,"responseBody":["x"]})", EC_WRONG_PARAMETER_VALUE, { "old" } },
    };
    for (const Case& c : cases) {
        std::vector<std::string> ids = { "old" };
        EXPECT_EQ(tamber::ReadExchangeCurrencyIdsReply(Reply(c.text), &ids), c.status) << c.text;
        EXPECT_EQ(ids, c.ids) << c.text;
    }
}

TEST(MetaTransactionsReply, ReadsCompleteExchangeRecords)
{
    // Every member is present, though some are null or empty: payoutTxId and one extraId are null,
    // kycAddress is an empty text and refundAddress has no members. All of these are read as empty
    // texts.
    const std::string complete = R"({"timestamp":1700000000,"status":4,"txType":1,"exchangeTxString":"x-1",
        "exchangeId":"CHANGE01","fromCurrency":"BTC","toCurrency":"ETH","fromAmount":"100","toAmount":"2000",
        "kycAddress":"","payinTxId":"in-1","payoutTxId":null,
        "fromAddress":{"publicAddress":"from-a","extraId":null},"toAddress":{"publicAddress":"to-a","extraId":"memo"},
        "refundAddress":{}})";
    // Has the same members as the complete record except kycAddress. Being absent is different
    // from being empty, and the record is skipped for it.
    const std::string noKyc = R"({"timestamp":1,"status":0,"txType":0,"exchangeTxString":"x","exchangeId":"C",
        "fromCurrency":"A","toCurrency":"B","fromAmount":"1","toAmount":"2","payinTxId":"","payoutTxId":"",
        "fromAddress":{},"toAddress":{},"refundAddress":{}})";
    // Five entries, of which only the third is read. The others are the record without kycAddress,
    // one whose type is spelled "exchange" in lower case, one with a list as its details, and a
    // bare number.
    const std::string text = R"({"errorCode":null,"responseBody":[{"txType":"Exchange","txDetails":)" + noKyc
        + R"(},{"txType":"exchange","txDetails":)" + complete + R"(},{"txType":"Exchange","txDetails":)"
        + complete + R"(},{"txType":"Exchange","txDetails":[]},3]})";
    const auto records = tamber::ReadMetaTransactionsReply(Reply(text, tamber::BackendBodyCheck::Array));
    // Unusable entries are dropped without a sign to the caller, who gets just the list of records
    // and no status.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].recordKind, 0);
    EXPECT_EQ(records[0].status, 4u);
    EXPECT_EQ(records[0].timestamp, 1700000000u);
    // The order of the texts is fixed, and readers of the record depend on it. The address pairs
    // stand as address then extra id, so "to-a" is followed by "memo", and the empty refund
    // address still takes up two places. The txType ends up as the text "1", while timestamp and
    // status are kept outside this list as numbers.
    const std::vector<std::string> fields = { "BTC", "ETH", "100", "2000", "in-1", "", "from-a", "", "to-a",
        "memo", "", "", "x-1", "CHANGE01", "1", "" };
    EXPECT_EQ(records[0].fields, fields);
}

} // namespace
