// Request URLs come from settings, the user's custom endpoints and the backend's endpoint list.
// The first byte splits the input: a secret for the log masking, then the URL.

#include "web/RequestLogText.h"
#include "web/RequestUrl.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::size_t secretLength = data[0] % 16;
    if (secretLength > size - 1)
        secretLength = size - 1;
    std::string secret(reinterpret_cast<const char*>(data + 1), secretLength);
    std::string url(reinterpret_cast<const char*>(data + 1 + secretLength), size - 1 - secretLength);

    if (auto parsed = tamber::ParseRequestUrl(url)) {
        if (parsed->host.empty() || parsed->connectHost.empty() || parsed->path.empty()
            || parsed->path[0] != '/')
            std::abort();
        if (parsed->port < 0 || parsed->port > 65535 || url.size() > tamber::kMaxRequestUrlLength)
            std::abort();
    }
    std::string masked = tamber::MaskUrlSecrets(url, { secret });
    if (secretLength >= 6 && masked.find(secret) != std::string::npos
        && secret.find('*') == std::string::npos)
        std::abort();
    std::string printable = tamber::PrintableLogText(masked);
    for (char c : printable)
        if (c < 32 || c > 126)
            std::abort();
    return 0;
}
