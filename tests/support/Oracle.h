#pragma once
// Differential tests against reference libraries.
//
// A reference script lives in tests/oracles/: NAME.js runs under node (with the packages of
// tests/oracles/package.json), NAME.py under python3. It reads one case per line on standard
// input and writes one answer per line on standard output, in the same order. The test builds
// the cases (usually random), runs the script once for all of them and compares each answer
// with what our code gives.

#include <string>
#include <vector>

namespace ktest {

// Runs tests/oracles/<script> with the lines on its standard input and returns its output lines.
// A script that cannot be started or exits with a failure records a test failure and gives
// an empty result.
std::vector<std::string> RunOracle(const std::string& script, const std::vector<std::string>& input);

// Expects each answer to equal ours, case by case; reports the first few differences with their
// input lines.
void CompareAnswers(const std::vector<std::string>& lines, const std::vector<std::string>& ours,
    const std::vector<std::string>& answers);

// Hex text of bytes, lower case: the form in which the oracles exchange binary data.
std::string ToHex(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> FromHex(const std::string& hex);

}  // namespace ktest
