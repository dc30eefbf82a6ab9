#pragma once
// Codecs with a fast form on some processors run their tests twice: a TEST_P of a fixture
// derived from BothCodePaths runs once as the processor allows ("Fast") and once with every
// codec held to its portable code ("Portable").

#include "codec/InstructionSets.h"

#include <gtest/gtest.h>

namespace ktest {

class BothCodePaths : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { tamber::instructionsets::SetPortableOnly(GetParam()); }
    void TearDown() override { tamber::instructionsets::SetPortableOnly(false); }
};

inline std::string CodePathName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Portable" : "Fast";
}

} // namespace ktest

#define KTEST_ON_BOTH_CODE_PATHS(Fixture)                                                                    \
    INSTANTIATE_TEST_SUITE_P(CodePaths, Fixture, ::testing::Bool(), ktest::CodePathName)
