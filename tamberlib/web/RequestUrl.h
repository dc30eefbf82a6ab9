#pragma once
// The parts of a request URL that the HTTPS engine connects with.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tamber {

inline constexpr std::size_t kMaxRequestUrlLength = 4096;

struct RequestUrl {
    bool secure = true; // "https" (any letter case); false for "http"
    std::string host; // as written in the URL; an IPv6 literal keeps its brackets
    std::string connectHost; // the host to resolve and to check the certificate against
    int port = 443; // the URL's, else 443 for https and 80 for http
    std::string path; // "/" when missing, plus "?" and the query; no fragment
    bool hostIsAddress = false;
};

// Parses an https URL with a host, or an http URL whose host is this machine (an address of
// 127.0.0.0/8, ::1 or "localhost"); nothing for anything else or a URL over the length limit.
std::optional<RequestUrl> ParseRequestUrl(std::string_view url);

// Whether an endpoint setting may hold this URL: empty (unset), or one that ParseRequestUrl accepts.
bool IsUsableEndpointUrl(std::string_view url);

} // namespace tamber
