#pragma once
// The recorded replies of the node services, tests/fixtures/replies/<service>/<name>.

#include "fixtures/HttpsFixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ktest {

inline std::string ReadReplyFile(const std::string& service, const std::string& name)
{
    std::ifstream in(
        std::string(kFixtureSourceDir) + "/tests/fixtures/replies/" + service + "/" + name, std::ios::binary);
    if (!in)
        throw std::runtime_error("no recorded reply " + service + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text as a JSON string literal, quotes included.
inline std::string JsonStringLiteral(const std::string& text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace ktest
