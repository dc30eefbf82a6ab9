/*
 * Feeds literal reply texts to ReadBackendEnvelope and checks the status word and body pointer it
 * leaves in a backendReplyS. The outcome depends on the certificate's verify error, the HTTP
 * status already stored in the reply, the body's text and the body type the caller asks for, and
 * the tests pin down which of these wins when they disagree. The last two tests cover the writer
 * of request bodies, whose text is compared byte for byte, and the readers that take numbers out
 * of JSON members. No server or client object is needed here.
 */
#include "web/WebServiceHalvern.h"

#include <tamberlib/StatusWords.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using tamber::BackendBodyCheck;
using tamber::BackendBodyLayout;
using tamber::BackendRequestBody;

// The vector holds no terminating zero, so the reader has to go by its size; "" gives an empty
// vector.
std::vector<char> EnvelopeChars(const std::string& text)
{
    return { text.begin(), text.end() };
}

// One row of the table below. The name also becomes the suffix of the gtest name, so it must be
// unique and made of letters, digits or underscores.
struct EnvelopeCase {
    const char* name;
    std::string body;
    BackendBodyCheck check;
    uint16_t expected;
};

// Named by its case, so that the test's listed name is the same in every build (gtest would
// otherwise print the case's bytes, pointers among them).
void PrintTo(const EnvelopeCase& c, std::ostream* out)
{
    *out << c.name;
}

class EnvelopeTable : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeTable, GivesTheStatus)
{
    const EnvelopeCase& c = GetParam();
    // The HTTP status keeps its default here, so with a verify error of 0 the result follows from
    // the body and the wanted body type.
    tamber::backendReplyS reply;
    tamber::ReadBackendEnvelope(0, EnvelopeChars(c.body), reply, nullptr, c.check);
    EXPECT_EQ(reply.status, c.expected);
    // The body pointer is set exactly when the status is EC_NO_ERROR. In the case nullAccepted the
    // pointer is set too, although the JSON value it refers to is null.
    EXPECT_EQ(reply.body != nullptr, c.expected == EC_NO_ERROR);
}

// Kept apart because a raw string literal does not process \x escapes; the case that needs it
// joins the two at run time.
const std::string kBom = "\xEF\xBB\xBF";

// Success is an errorCode of null, not 0: codeZero ends as EC_WRONG_CHECKSUM, just as the unlisted
// -7 does. The value 18446744073709551615 is too large for a signed 64-bit integer and must still
// count as a failure. A code given as text, "3009", is no failure. Both members have to be
// present, so noBody and noCode are refused even with BackendBodyCheck::Any. Code 3009 gives
// EC_BAD_CURRENCY with the wanted array, but EC_WRONG_CHECKSUM with an object in its place.
INSTANTIATE_TEST_SUITE_P(Replies, EnvelopeTable,
    ::testing::Values(EnvelopeCase{ "success", R"({"errorCode":null,"responseBody":[]})", BackendBodyCheck::Array, EC_NO_ERROR },
        EnvelopeCase{ "unsupported", R"({"errorCode":3009,"responseBody":[]})", BackendBodyCheck::Array, EC_BAD_CURRENCY },
        EnvelopeCase{ "codeZero", R"({"errorCode":0,"responseBody":[]})", BackendBodyCheck::Array, EC_WRONG_CHECKSUM },
        EnvelopeCase{ "c1400", R"({"errorCode":1400,"responseBody":null})", BackendBodyCheck::Any, EC_WRONG_PARAMETER_VALUE },
        EnvelopeCase{ "c1503", R"({"errorCode":1503,"responseBody":null})", BackendBodyCheck::Any, EC_UNKNOWN },
        EnvelopeCase{ "c3000", R"({"errorCode":3000,"responseBody":null})", BackendBodyCheck::Any, EC_CANDIDATE_S2_INVALID },
        EnvelopeCase{ "c3006", R"({"errorCode":3006,"responseBody":null})", BackendBodyCheck::Any, EC_CANDIDATE_S2_INVALID },
        EnvelopeCase{ "c3001", R"({"errorCode":3001,"responseBody":null})", BackendBodyCheck::Any, EC_FILE_INVALID },
        EnvelopeCase{ "c3002", R"({"errorCode":3002,"responseBody":null})", BackendBodyCheck::Any, EC_FILE_ALREADY_EXISTS },
        EnvelopeCase{ "c3004", R"({"errorCode":3004,"responseBody":null})", BackendBodyCheck::Any, EC_INSUFFICIENT_MEMORY },
        EnvelopeCase{ "c3005", R"({"errorCode":3005,"responseBody":null})", BackendBodyCheck::Any, EC_CONDITIONS_NOT_SATISFIED },
        EnvelopeCase{ "c3007", R"({"errorCode":3007,"responseBody":null})", BackendBodyCheck::Any, EC_CANDIDATE_AMOUNT_TOO_LOW },
        EnvelopeCase{ "c3010", R"({"errorCode":3010,"responseBody":null})", BackendBodyCheck::Any, EC_NO_INFORMATION_GIVEN },
        EnvelopeCase{ "c3011", R"({"errorCode":3011,"responseBody":null})", BackendBodyCheck::Any, EC_RECORD_NOT_FOUND },
        EnvelopeCase{ "unknownCode", R"({"errorCode":-7,"responseBody":null})", BackendBodyCheck::Any, EC_WRONG_CHECKSUM },
        EnvelopeCase{ "codeBeyondSigned", R"({"errorCode":18446744073709551615,"responseBody":null})",
            BackendBodyCheck::Any, EC_WRONG_CHECKSUM },
        EnvelopeCase{ "textCodeIsNoFailure", R"({"errorCode":"3009","responseBody":{}})", BackendBodyCheck::Object,
            EC_NO_ERROR },
        EnvelopeCase{ "noBody", R"({"errorCode":null})", BackendBodyCheck::Any, EC_WRONG_CHECKSUM },
        EnvelopeCase{ "noCode", R"({"responseBody":[]})", BackendBodyCheck::Any, EC_WRONG_CHECKSUM },
        EnvelopeCase{ "rootArray", R"([{"errorCode":null,"responseBody":[]}])", BackendBodyCheck::Any, EC_WRONG_CHECKSUM },
        EnvelopeCase{ "html", "<html><body>500</body></html>", BackendBodyCheck::Any, EC_WRONG_CHECKSUM },
        EnvelopeCase{ "empty", "", BackendBodyCheck::Any, EC_WRONG_CHECKSUM },
        EnvelopeCase{ "byteOrderMark", kBom + R"({"errorCode":null,"responseBody":[1]})", BackendBodyCheck::Array,
            EC_NO_ERROR },
        // The body's type is looked at before the error code where the operation asks for it.
        EnvelopeCase{ "shapeBeforeCode", R"({"errorCode":3009,"responseBody":{}})", BackendBodyCheck::Array,
            EC_WRONG_CHECKSUM },
        EnvelopeCase{ "objectWanted", R"({"errorCode":null,"responseBody":[]})", BackendBodyCheck::Object,
            EC_WRONG_CHECKSUM },
        EnvelopeCase{ "nullRefused", R"({"errorCode":null,"responseBody":null})", BackendBodyCheck::NotNull,
            EC_WRONG_CHECKSUM },
        EnvelopeCase{ "nullAccepted", R"({"errorCode":null,"responseBody":null})", BackendBodyCheck::Any,
            EC_NO_ERROR }),
    [](const auto& info) { return std::string(info.param.name); });

// No reply at all (the engine's 408 without a body) is a server that could not be reached; a body
// that came with that status is read as any other.
TEST(Envelope, NoReplyIsNoAnswer)
{
    // An empty body gives EC_SERVICE_NOT_AVAILABLE with 408, while with 200 or 500 it is an
    // unreadable reply and gives EC_WRONG_CHECKSUM.
    const struct {
        int32_t httpStatus;
        const char* body;
        uint16_t expected;
    } cases[] = { { 408, "", EC_SERVICE_NOT_AVAILABLE }, { 408, "<html>Request Timeout</html>", EC_WRONG_CHECKSUM },
        { 408, R"({"errorCode":null,"responseBody":[]})", EC_NO_ERROR }, { 200, "", EC_WRONG_CHECKSUM },
        { 500, "", EC_WRONG_CHECKSUM } };
    for (const auto& c : cases) {
        tamber::backendReplyS reply;
        // The status is an input that travels inside the reply, so it must be set before the call.
        reply.httpStatus = c.httpStatus;
        tamber::ReadBackendEnvelope(0, EnvelopeChars(c.body), reply);
        EXPECT_EQ(reply.status, c.expected) << c.httpStatus << " " << c.body;
    }
    // A certificate that failed its check stays that.
    tamber::backendReplyS reply;
    reply.httpStatus = 408;
    // Verify error 20 meets the same empty 408 reply that gave EC_SERVICE_NOT_AVAILABLE above; the
    // certificate is decided first.
    tamber::ReadBackendEnvelope(20, EnvelopeChars(""), reply);
    EXPECT_EQ(reply.status, EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
}

// A non-zero verify error also keeps the body from the caller, so content from an unverified
// server is not used by mistake.
TEST(Envelope, CertificateFailureWinsOverAGoodBody)
{
    tamber::backendReplyS reply;
    tamber::ReadBackendEnvelope(20, EnvelopeChars(R"({"errorCode":null,"responseBody":[]})"), reply);
    EXPECT_EQ(reply.status, EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    EXPECT_EQ(reply.body, nullptr);
}

// A server error is no answer even when its body reads as one; other statuses go by the body.
TEST(Envelope, ServerErrorWinsOverAGoodBody)
{
    // The range is 500 to 599: 599 still fails, while 600 and 0 fall outside it and the readable
    // body decides.
    const struct {
        int32_t httpStatus;
        uint16_t expected;
    } cases[] = { { 200, EC_NO_ERROR }, { 0, EC_NO_ERROR }, { 404, EC_NO_ERROR }, { 500, EC_SERVICE_NOT_AVAILABLE },
        { 502, EC_SERVICE_NOT_AVAILABLE }, { 503, EC_SERVICE_NOT_AVAILABLE }, { 599, EC_SERVICE_NOT_AVAILABLE },
        { 600, EC_NO_ERROR } };
    for (const auto& c : cases) {
        tamber::backendReplyS reply;
        reply.httpStatus = c.httpStatus;
        tamber::ReadBackendEnvelope(0, EnvelopeChars(R"({"errorCode":null,"responseBody":[]})"), reply);
        EXPECT_EQ(reply.status, c.expected) << c.httpStatus;
        EXPECT_EQ(reply.body != nullptr, c.expected == EC_NO_ERROR) << c.httpStatus;
    }
    // A failure the body names, or a body that does not read, stays what it is.
    const struct {
        int32_t verifyError;
        const char* body;
        uint16_t expected;
    } failures[] = { { 20, R"({"errorCode":null,"responseBody":[]})", EC_SECURED_TRANSMISSION_NOT_SUPPORTED },
        { 0, R"({"errorCode":3009,"responseBody":[]})", EC_BAD_CURRENCY }, { 0, "oops", EC_WRONG_CHECKSUM } };
    // With 500 in each row, this fixes the order: certificate first, then what the body says, and
    // the 5xx rule last, which turns a would-be success into EC_SERVICE_NOT_AVAILABLE. So code
    // 3009 stays EC_BAD_CURRENCY.
    for (const auto& c : failures) {
        tamber::backendReplyS reply;
        reply.httpStatus = 500;
        tamber::ReadBackendEnvelope(c.verifyError, EnvelopeChars(c.body), reply);
        EXPECT_EQ(reply.status, c.expected) << c.body;
        EXPECT_EQ(reply.body, nullptr);
    }
}

TEST(Envelope, ProviderNameIsCopiedCutAndTerminated)
{
    // The call passes no size, so the caller's buffer must have room for 128 characters. Filling
    // it with 'x' makes a missing terminator show up: 200 letters have to be cut to 127 plus the
    // zero.
    char provider[128];
    std::memset(provider, 'x', sizeof provider);
    tamber::backendReplyS reply;
    const std::string longName(200, 'n');
    tamber::ReadBackendEnvelope(0,
        EnvelopeChars(R"({"errorCode":null,"responseBody":[],"metadata":{"providedBy":")" + longName + R"("}})"), reply,
        provider);
    ASSERT_EQ(reply.status, EC_NO_ERROR);
    EXPECT_EQ(std::string(provider), std::string(127, 'n'));

    // A providedBy that is no text, here the number 7, leaves the buffer as it was, and the
    // envelope itself may still be good.
    std::strcpy(provider, "before");
    tamber::ReadBackendEnvelope(0, EnvelopeChars(R"({"errorCode":null,"responseBody":[],"metadata":{"providedBy":7}})"),
        reply, provider);
    EXPECT_STREQ(provider, "before");
}

TEST(RequestBody, LayoutsAndEscaping)
{
    BackendRequestBody plain;
    // The quote in x"y must be escaped, and List joins its items with commas inside one JSON
    // string, leaving out the empty one: 1, "" and 2 become "1,2".
    plain.Text("a", "x\"y").List("b", { "1", "", "2" });
    EXPECT_EQ(plain.Json(), R"({"a":"x\"y","b":"1,2"})");
    BackendRequestBody open(BackendBodyLayout::SpacedOpen);
    // Raw writes its value without quotes or escaping, so the caller must pass valid JSON such as
    // false or 30303.
    open.Text("a", "1").Raw("b", "false");
    EXPECT_EQ(open.Json(), R"({ "a":"1", "b":false})");
    BackendRequestBody spaced(BackendBodyLayout::Spaced);
    spaced.Text("a", "1").Raw("v", "30303");
    EXPECT_EQ(spaced.Json(), R"({"a":"1", "v":30303})");
    // The blank after the brace belongs to the first member, so a body without members is "{}" in
    // this layout too.
    EXPECT_EQ(BackendRequestBody(BackendBodyLayout::SpacedOpen).Json(), "{}");
}

TEST(BackendMembers, NumbersArriveAsTexts)
{
    rapidjson::Document d;
    d.Parse(R"({"dec":"1000","hex":"0x10","num":5,"bad":"12a","count":"18446744073709551615"})");
    uint256_t amount;
    // BackendAmount wants a JSON string and picks the base from its prefix: "1000" is 1000 and
    // "0x10" is 16. The whole text must be a number, so "12a" is refused, as are the JSON number 5
    // and a member that does not exist.
    EXPECT_TRUE(tamber::BackendAmount(d, "dec", &amount));
    EXPECT_EQ(amount, uint256_t(1000u));
    EXPECT_TRUE(tamber::BackendAmount(d, "hex", &amount));
    EXPECT_EQ(amount, uint256_t(16u));
    EXPECT_FALSE(tamber::BackendAmount(d, "num", &amount));
    EXPECT_FALSE(tamber::BackendAmount(d, "bad", &amount));
    EXPECT_FALSE(tamber::BackendAmount(d, "none", &amount));
    uint64_t count = 0;
    // The text holds the largest 64-bit value, which a reader going through a signed integer or a
    // double would spoil.
    EXPECT_TRUE(tamber::BackendCount(d, "count", &count));
    EXPECT_EQ(count, UINT64_MAX);
    EXPECT_FALSE(tamber::BackendCount(d, "num", &count));
}

} // namespace
