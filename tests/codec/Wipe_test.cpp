#include "codec/Wipe.h"

#include <gtest/gtest.h>

TEST(Wipe, ClearsStringsAndVectors)
{
    std::string s = "correct horse battery staple";
    const char* data = s.data();
    const size_t n = s.size();
    tamber::WipeBytes(s.data(), s.size());
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(data[i], '\0');

    std::vector<unsigned char> v{1, 2, 3};
    {
        tamber::WipeOnExit guard(v);
    }
    EXPECT_TRUE(v.empty());
    tamber::WipeBytes(nullptr, 10);  // nothing to wipe is not an error
}
