#include "web/RequestLogText.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestLogText, PrintableKeepsOnlyVisibleAscii)
{
    const std::pair<std::string, std::string> cases[] = {
        { "ok\n", "ok." },
        { "a\r\nb\tc", "a..b.c" },
        { std::string("\0x\x7f\x80\xff~ ", 7), ".x...~ " },
        { "", "" },
        { "caf\xc3\xa9", "caf.." },
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(tamber::PrintableLogText(in), out) << in;
}

TEST(RequestLogText, ApiKeysInUrlsAreMasked)
{
    struct Case {
        std::string url;
        std::vector<std::string> secrets;
        std::string logged;
    };
    const Case cases[] = {
        { "https://h/api?module=account&apikey=SECRET123&tag=latest", {},
            "https://h/api?module=account&apikey=*****&tag=latest" },
        { "https://h/api?apikey=SECRET123", {}, "https://h/api?apikey=*****" },
        { "https://h/api?a=1&APIKEY=SECRET#frag", {}, "https://h/api?a=1&APIKEY=*****#frag" },
        { "https://h/api?a=1&apikey=", {}, "https://h/api?a=1&apikey=" },
        { "https://h/api?myapikey=x&b=2", {}, "https://h/api?myapikey=x&b=2" },
        { "https://h/v2/KEY42/balance?x=KEY42", { "KEY42" }, "https://h/v2/*****/balance?x=*****" },
        { "https://h/v2/KEY42/b?apikey=other", { "KEY42", "" }, "https://h/v2/*****/b?apikey=*****" },
        { "https://h/plain/path", { "absent" }, "https://h/plain/path" },
        { "https://h/a?apikey=1&apikey=22&c", {}, "https://h/a?apikey=*****&apikey=*****&c" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(tamber::MaskUrlSecrets(c.url, c.secrets), c.logged) << c.url;
}

} // namespace
