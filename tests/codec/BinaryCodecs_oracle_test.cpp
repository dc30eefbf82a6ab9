// The binary readers and writers against Python's zlib and json.
#include "codec/BinaryCodecs.h"
#include "codec/JsonTextMap.h"
#include "codec/TextCodecs.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace tamber;

namespace {

using Bytes = std::vector<uint8_t>;

std::string HexText(const Bytes& bytes)
{
    return ktest::ToHex(bytes);
}

std::string TextField(const std::string& text)
{
    // Put together in one allocation: GCC 12 misreads the inlined growth of `"literal" + text` as
    // an overflow (-Wstringop-overflow).
    return ConcatStrings({ "x", HexText(Bytes(text.begin(), text.end())) });
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Valid UTF-8 with the characters JSON must escape (quotes, backslashes, control characters,
// NUL) well represented, and characters beyond the basic plane (surrogate pairs when escaped).
std::string RandomJsonText()
{
    auto& rng = ktest::Rng();
    std::string out;
    const size_t length = ktest::RandomLength(24);
    for (size_t i = 0; i < length; ++i) {
        switch (rng() % 6) {
        case 0:
            out += "\"\\/\b\f\n\r\t"[rng() % 8];
            break;
        case 1:
            AppendUtf8(out, uint32_t(rng() % 0x20));
            break;
        case 2:
            AppendUtf8(out, uint32_t(0x80 + rng() % (0xD800 - 0x80)));
            break;
        case 3:
            AppendUtf8(out, uint32_t(0x10000 + rng() % 0x100000));
            break;
        default:
            AppendUtf8(out, uint32_t(0x20 + rng() % 0x5F));
        }
    }
    return out;
}

TextMap RandomMap()
{
    TextMap map;
    const size_t n = 1 + ktest::RandomLength(8);
    while (map.size() < n)
        map[RandomJsonText()] = RandomJsonText();
    return map;
}

// The map in the oracle's form: sorted "hex(name):hex(value)" pairs.
std::string Canonical(const TextMap& map)
{
    std::map<std::string, std::string> sorted(map.begin(), map.end());
    std::string out;
    for (const auto& [k, v] : sorted) {
        if (!out.empty())
            out += ',';
        out += HexText(Bytes(k.begin(), k.end())) + ":" + HexText(Bytes(v.begin(), v.end()));
    }
    return out;
}

} // namespace

TEST(Crc32Oracle, AgreesWithPython)
{
    std::vector<std::string> lines;
    std::vector<uint32_t> ours;
    const uint32_t polynomials[] = { kCrc32Polynomial, kCrc32cPolynomial, 0xC8DF352F };
    for (int i = 0; i < 900; ++i) {
        const uint32_t polynomial = polynomials[i % 3];
        const Bytes data = ktest::RandomBytes(ktest::RandomLength(i % 50 == 0 ? 20000 : 600));
        lines.push_back("crc " + std::to_string(polynomial) + " " + HexText(data));
        ours.push_back(Crc32Reflected(data.data(), data.size(), polynomial));
    }
    const auto answers = ktest::RunOracle("binary.py", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(std::to_string(ours[i]), answers[i]) << lines[i].substr(0, 80);
}

TEST(JsonTextMapOracle, PythonReadsWhatWeWrite)
{
    std::vector<std::string> lines, ours;
    for (int i = 0; i < 400; ++i) {
        const TextMap map = RandomMap();
        const std::string text = StringMapToJsonText(map);
        lines.push_back("jsonread " + TextField(text));
        ours.push_back(Canonical(map));
    }
    const auto answers = ktest::RunOracle("binary.py", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(ours[i], answers[i]) << lines[i];
}

TEST(JsonTextMapOracle, WeReadWhatPythonWrites)
{
    std::vector<std::string> lines;
    std::vector<TextMap> maps;
    for (int i = 0; i < 400; ++i) {
        maps.push_back(RandomMap());
        std::string line = "jsondump " + std::to_string(maps.back().size());
        // In one allocation, as in TextField.
        for (const auto& [k, v] : maps.back())
            line += ConcatStrings({ " ", TextField(k), " ", TextField(v) });
        lines.push_back(line);
    }
    const auto answers = ktest::RunOracle("binary.py", lines);
    ASSERT_EQ(answers.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const Bytes text = ktest::FromHex(answers[i]);
        EXPECT_EQ(Canonical(JsonTextToStringMap(std::string(text.begin(), text.end()))), Canonical(maps[i]))
            << std::string(text.begin(), text.end());
    }
}
