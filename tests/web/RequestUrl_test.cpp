#include "web/RequestUrl.h"

#include <gtest/gtest.h>

namespace {

struct UrlCase {
    std::string url;
    bool accepted;
    bool secure;
    std::string host;
    std::string connectHost;
    int port;
    std::string path;
    bool address;
};

TEST(RequestUrl, PartsOfAcceptedAndRefusedUrls)
{
    const UrlCase cases[] = {
        { "https://example.com", true, true, "example.com", "example.com", 443, "/", false },
        { "https://example.com/", true, true, "example.com", "example.com", 443, "/", false },
        { "HTTPS://Example.com/a", true, true, "Example.com", "Example.com", 443, "/a", false },
        // Unencrypted requests only to this machine.
        { "Http://localhost/a/b", true, false, "localhost", "localhost", 80, "/a/b", false },
        { "http://LOCALHOST:8545", true, false, "LOCALHOST", "LOCALHOST", 8545, "/", false },
        { "http://127.8.9.10:8545/rpc", true, false, "127.8.9.10", "127.8.9.10", 8545, "/rpc", true },
        { "http://[::1]:8545/", true, false, "[::1]", "::1", 8545, "/", true },
        { "Http://example.com/a/b", false, false, "", "", 0, "", false },
        { "http://128.0.0.1/", false, false, "", "", 0, "", false },
        { "http://10.0.0.1:8545/", false, false, "", "", 0, "", false },
        { "http://[::2]/", false, false, "", "", 0, "", false },
        { "http://[::ffff:127.0.0.1]/", false, false, "", "", 0, "", false },
        { "http://localhost.example.com/", false, false, "", "", 0, "", false },
        { "http://127.0.0.1.example.com/", false, false, "", "", 0, "", false },
        { "https://example.com:8443/x?y=1&z=2#frag", true, true, "example.com", "example.com", 8443,
            "/x?y=1&z=2", false },
        { "https://example.com?q=1", true, true, "example.com", "example.com", 443, "/?q=1", false },
        { "http://127.0.0.1:81/", true, false, "127.0.0.1", "127.0.0.1", 81, "/", true },
        { "https://[::1]:9/p", true, true, "[::1]", "::1", 9, "/p", true },
        { "https://user:pw@example.com/p", true, true, "example.com", "example.com", 443, "/p", false },
        { "ftp://example.com/", false, false, "", "", 0, "", false },
        { "wss://example.com/", false, false, "", "", 0, "", false },
        { "https:///nohost", false, false, "", "", 0, "", false },
        { "example.com/path", false, false, "", "", 0, "", false },
        { "", false, false, "", "", 0, "", false },
        { "https://example.com:99999/", false, false, "", "", 0, "", false },
        { "https://exa mple.com/", false, false, "", "", 0, "", false },
        { std::string("https://example.com/\0x", 22), false, false, "", "", 0, "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto parsed = tamber::ParseRequestUrl(c.url);
        ASSERT_EQ(parsed.has_value(), c.accepted);
        if (!c.accepted)
            continue;
        EXPECT_EQ(parsed->secure, c.secure);
        EXPECT_EQ(parsed->host, c.host);
        EXPECT_EQ(parsed->connectHost, c.connectHost);
        EXPECT_EQ(parsed->port, c.port);
        EXPECT_EQ(parsed->path, c.path);
        EXPECT_EQ(parsed->hostIsAddress, c.address);
    }
}

TEST(RequestUrl, EndpointSettingsAreEmptyOrUsable)
{
    EXPECT_TRUE(tamber::IsUsableEndpointUrl(""));
    EXPECT_TRUE(tamber::IsUsableEndpointUrl("https://node.example.com/v3"));
    EXPECT_TRUE(tamber::IsUsableEndpointUrl("http://127.0.0.1:8545"));
    EXPECT_FALSE(tamber::IsUsableEndpointUrl("http://node.example.com/v3"));
    EXPECT_FALSE(tamber::IsUsableEndpointUrl("node.example.com"));
}

TEST(RequestUrl, LengthLimitIs4096Characters)
{
    std::string head = "https://example.com/";
    std::string at = head + std::string(tamber::kMaxRequestUrlLength - head.size(), 'a');
    ASSERT_EQ(at.size(), 4096u);
    auto parsed = tamber::ParseRequestUrl(at);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->path.size(), 4096u - head.size() + 1);
    EXPECT_FALSE(tamber::ParseRequestUrl(at + "a"));
}

} // namespace
