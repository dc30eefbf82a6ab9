#include "web/RequestLogText.h"

#include <strings.h>

namespace tamber {

namespace {

constexpr std::string_view kMask = "*****";

} // namespace

std::string PrintableLogText(std::string_view data)
{
    std::string out(data);
    for (char& c : out) {
        auto b = static_cast<unsigned char>(c);
        if (b < 32 || b > 126)
            c = '.';
    }
    return out;
}

std::string MaskUrlSecrets(std::string_view url, const std::vector<std::string>& secrets)
{
    std::string out(url);
    for (const std::string& secret : secrets) {
        if (secret.empty())
            continue;
        for (std::size_t at = out.find(secret); at != std::string::npos;
             at = out.find(secret, at + kMask.size()))
            out.replace(at, secret.size(), kMask);
    }
    static constexpr std::string_view kParam = "apikey=";
    std::size_t query = out.find('?');
    if (query == std::string::npos)
        return out;
    std::size_t end = out.find('#', query);
    if (end == std::string::npos)
        end = out.size();
    for (std::size_t at = query; at < end;) {
        std::size_t name = at + 1;
        std::size_t next = out.find('&', name);
        if (next == std::string::npos || next > end)
            next = end;
        if (next - name >= kParam.size()
            && strncasecmp(out.data() + name, kParam.data(), kParam.size()) == 0) {
            std::size_t value = name + kParam.size();
            if (next > value) {
                out.replace(value, next - value, kMask);
                end += kMask.size() - (next - value);
                next = value + kMask.size();
            }
        }
        at = next;
    }
    return out;
}

} // namespace tamber
