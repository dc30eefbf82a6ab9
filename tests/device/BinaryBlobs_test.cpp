#include "device/BinaryBlobs.h"

#include "support/Random.h"

#include <gtest/gtest.h>

namespace {

using tamber::BinaryItems;
using tamber::BuildBinaryBlobs;
using tamber::ParseBinaryBlobs;

std::vector<uint8_t> Le(std::initializer_list<uint32_t> words, std::vector<uint8_t> tail = {})
{
    std::vector<uint8_t> out;
    for (uint32_t w : words)
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(w >> (8 * i)));
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

TEST(BinaryBlobs, ParseCases)
{
    constexpr uint32_t kRest = 0xFFFFFFFF;
    struct Case {
        const char* name;
        std::vector<uint8_t> block;
        BinaryItems items;
    };
    const std::vector<Case> cases = {
        { "empty", {}, {} },
        { "three bytes", { 1, 0, 0 }, {} },
        { "no items", Le({ 0 }), {} },
        { "one item", Le({ 1, 5, 3 }, { 7, 8, 9 }), { { 5, { 7, 8, 9 } } } },
        { "empty item", Le({ 1, 5, 0 }), { { 5, {} } } },
        { "two items", Le({ 2, 1, 1 }, { 0xA1, 2, 0, 0, 0, 2, 0, 0, 0, 0xB1, 0xB2 }),
            { { 1, { 0xA1 } }, { 2, { 0xB1, 0xB2 } } } },
        { "rest of the block on the last item", Le({ 1, 5, kRest }, { 1, 2, 3 }), { { 5, { 1, 2, 3 } } } },
        { "rest of an empty tail", Le({ 1, 5, kRest }), { { 5, {} } } },
        { "rest of the block on an earlier item", Le({ 2, 5, kRest }, { 1, 2, 3, 4, 5, 6, 7, 8, 9 }), {} },
        { "length beyond the block", Le({ 1, 5, 4 }, { 1, 2, 3 }), {} },
        { "header cut short", Le({ 2, 5, 1 }, { 9, 6, 0, 0, 0 }), {} },
        { "count beyond the items", Le({ 3, 5, 1 }, { 9 }), {} },
        { "same id twice: the later one holds", Le({ 2, 5, 1 }, { 1, 5, 0, 0, 0, 1, 0, 0, 0, 2 }),
            { { 5, { 2 } } } },
        { "bytes after the last item are ignored", Le({ 1, 5, 1 }, { 1, 0xEE, 0xEE }), { { 5, { 1 } } } },
        { "a huge count", Le({ 0xFFFFFFFF, 5, 1 }, { 1 }), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseBinaryBlobs(c.block), c.items);
    }
}

TEST(BinaryBlobs, BuildThenParseGivesTheItemsBack)
{
    for (int round = 0; round < 200; ++round) {
        BinaryItems items;
        const size_t count = ktest::RandomLength(6);
        for (size_t i = 0; i < count; ++i)
            items[uint32_t(ktest::Rng()())] = ktest::RandomBytes(ktest::RandomLength(300));
        const auto block = BuildBinaryBlobs(items);
        size_t expected = 4;
        for (const auto& [id, bytes] : items)
            expected += 8 + bytes.size();
        EXPECT_EQ(block.size(), expected);
        EXPECT_EQ(ParseBinaryBlobs(block), items);
    }
    EXPECT_EQ(BuildBinaryBlobs({ { 0, { 1, 2, 3 } } }), Le({ 1, 0, 3 }, { 1, 2, 3 }));
}

} // namespace
