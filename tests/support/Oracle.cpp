#include "support/Oracle.h"

#include <gtest/gtest.h>

namespace ktest {

std::vector<std::string> RunOracle(const std::string& script, const std::vector<std::string>& input)
{
    std::string failure;
    std::vector<std::string> out = RunOracleProcess(script, input, &failure);
    if (!failure.empty())
        ADD_FAILURE() << failure;
    return out;
}

} // namespace ktest
