#include "web/WebServiceHalvern.h"

#include "fixtures/BackendFixture.h"

#include <tamberlib/StatusWords.h>

namespace {

using tamber::WebServiceHalvern;

class FrameTest : public ktest::BackendTest {
protected:
    WebServiceHalvern client{ nullptr, nullptr, nullptr, nullptr, {}, {} };
};

TEST_F(FrameTest, PostReadsTheEnvelopeFromTheConfiguredHost)
{
    backend->Success("POST", "/api-live/blockChain/BTC/balance", R"({"a":"1"})", "node-1");
    char provider[128] = {};
    WebServiceHalvern::requestOptionsS options;
    options.providerName = provider;
    auto reply = client.Post(client.ChainUrl(WT_bitCoin, "balance"), R"({"x":"y"})", options);
    ASSERT_EQ(reply.status, EC_NO_ERROR);
    ASSERT_NE(reply.body, nullptr);
    EXPECT_STREQ((*reply.body)["a"].GetString(), "1");
    EXPECT_STREQ(provider, "node-1");
    auto seen = backend->Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_STREQ(seen[0].json["x"].GetString(), "y");
}

} // namespace
