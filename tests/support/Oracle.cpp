#include "support/Oracle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <sys/wait.h>

namespace ktest {

namespace {

std::string Quote(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

}  // namespace

std::vector<std::string> RunOracle(const std::string& script, const std::vector<std::string>& input)
{
    const std::string dir = KETTARA_ORACLE_DIR;
    const std::string path = dir + "/" + script;
    std::string interpreter;
    if (script.size() > 3 && script.compare(script.size() - 3, 3, ".js") == 0)
        interpreter = "node";
    else if (script.size() > 3 && script.compare(script.size() - 3, 3, ".py") == 0)
        interpreter = "python3";
    else {
        ADD_FAILURE() << "unknown oracle kind: " << script;
        return {};
    }

    char inName[] = "/tmp/kettara-oracle-XXXXXX";
    int fd = mkstemp(inName);
    if (fd < 0) {
        ADD_FAILURE() << "cannot create the oracle's input file";
        return {};
    }
    {
        std::ostringstream all;
        for (const auto& line : input)
            all << line << '\n';
        const std::string text = all.str();
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = write(fd, text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        close(fd);
    }

    const std::string cmd = "cd " + Quote(dir) + " && " + interpreter + " " + Quote(path) + " < " + Quote(inName);
    FILE* p = popen(cmd.c_str(), "r");
    std::vector<std::string> out;
    if (p == nullptr) {
        unlink(inName);
        ADD_FAILURE() << "cannot start " << cmd;
        return {};
    }
    std::string current;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) {
        for (size_t i = 0; i < n; ++i) {
            if (buf[i] == '\n') {
                out.push_back(current);
                current.clear();
            } else {
                current += buf[i];
            }
        }
    }
    if (!current.empty())
        out.push_back(current);
    int status = pclose(p);
    unlink(inName);
    if (status != 0) {
        ADD_FAILURE() << "oracle " << script << " failed with status " << status
                      << " (did scripts/setup install tests/oracles/node_modules?)";
        return {};
    }
    EXPECT_EQ(out.size(), input.size()) << "oracle " << script << " answered a different number of lines";
    return out;
}

std::string ToHex(const std::vector<unsigned char>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

std::vector<unsigned char> FromHex(const std::string& hex)
{
    auto val = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<unsigned char> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        int hi = val(hex[i]), lo = val(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return {};
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return out;
}

void CompareAnswers(const std::vector<std::string>& lines, const std::vector<std::string>& ours,
    const std::vector<std::string>& answers)
{
    ASSERT_EQ(answers.size(), lines.size());
    int failures = 0;
    for (std::size_t i = 0; i < lines.size() && failures < 10; ++i) {
        if (ours[i] != answers[i]) {
            ADD_FAILURE() << lines[i] << "\n  ours " << ours[i] << "\n  reference " << answers[i];
            ++failures;
        }
    }
}

}  // namespace ktest
