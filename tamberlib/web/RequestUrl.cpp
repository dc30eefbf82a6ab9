#include "web/RequestUrl.h"

#include <arpa/inet.h>
#include <event2/http.h>
#include <strings.h>

#include <cstring>
#include <memory>

namespace tamber {

namespace {

bool IsAddressLiteral(const std::string& host)
{
    unsigned char buf[16];
    return inet_pton(AF_INET, host.c_str(), buf) == 1 || inet_pton(AF_INET6, host.c_str(), buf) == 1;
}

// This machine itself: a 127.x.y.z or ::1 address, or the name "localhost".
bool IsLoopbackHost(const std::string& host)
{
    unsigned char buf[16];
    if (inet_pton(AF_INET, host.c_str(), buf) == 1)
        return buf[0] == 127;
    if (inet_pton(AF_INET6, host.c_str(), buf) == 1) {
        static const unsigned char loopback[16] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 };
        return std::memcmp(buf, loopback, sizeof loopback) == 0;
    }
    return strcasecmp(host.c_str(), "localhost") == 0;
}

} // namespace

std::optional<RequestUrl> ParseRequestUrl(std::string_view url)
{
    if (url.size() > kMaxRequestUrlLength || url.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string text(url);
    std::unique_ptr<evhttp_uri, void (*)(evhttp_uri*)> uri(evhttp_uri_parse(text.c_str()), evhttp_uri_free);
    if (!uri)
        return std::nullopt;
    const char* scheme = evhttp_uri_get_scheme(uri.get());
    const char* host = evhttp_uri_get_host(uri.get());
    if (!scheme || !host || !*host)
        return std::nullopt;
    RequestUrl out;
    if (strcasecmp(scheme, "https") == 0)
        out.secure = true;
    else if (strcasecmp(scheme, "http") == 0)
        out.secure = false;
    else
        return std::nullopt;
    out.host = host;
    out.connectHost = out.host;
    if (out.connectHost.size() >= 2 && out.connectHost.front() == '[' && out.connectHost.back() == ']')
        out.connectHost = out.connectHost.substr(1, out.connectHost.size() - 2);
    if (out.connectHost.empty())
        return std::nullopt;
    // Unencrypted requests go to this machine only (a user's own node, say), never over a network.
    if (!out.secure && !IsLoopbackHost(out.connectHost))
        return std::nullopt;
    out.hostIsAddress = IsAddressLiteral(out.connectHost);
    int port = evhttp_uri_get_port(uri.get());
    if (port > 65535)
        return std::nullopt;
    out.port = port >= 0 ? port : (out.secure ? 443 : 80);
    const char* path = evhttp_uri_get_path(uri.get());
    out.path = path && *path ? path : "/";
    if (const char* query = evhttp_uri_get_query(uri.get()))
        out.path += std::string("?") + query;
    return out;
}

} // namespace tamber

namespace tamber {

bool IsUsableEndpointUrl(std::string_view url)
{
    return url.empty() || ParseRequestUrl(url).has_value();
}

} // namespace tamber
