#include <ZEDozeva/DataFile/HVTableOfContents.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using HVDetail::TableOfContents;

HVDataEntry EntryAt(std::int64_t location)
{
    return {.m = 1, .n = 1, .o = 1, .type = 1, .location = location, .dataBytes = 8};
}

// Enough names to grow the table many times over, and some that differ only in a byte or in a
// zero within them, which must not be taken for one another.
TEST(TableOfContents, FindsEveryNameItWasGivenAndNoOther)
{
    constexpr int kNames = 100'000;
    TableOfContents table;
    EXPECT_EQ(table.Find("x"), nullptr);
    for (int i = 0; i < kNames; ++i)
        table.Set("x_" + std::to_string(i), EntryAt(i));
    for (int i = 0; i < kNames; i += 2)
        table.Set("x_" + std::to_string(i), EntryAt(-i));
    table.Set(std::string("a\0b", 3), EntryAt(1));
    table.Set("a", EntryAt(2));

    ASSERT_EQ(table.size(), kNames + 2u);
    for (int i = 0; i < kNames; ++i) {
        const HVDataEntry *found = table.Find("x_" + std::to_string(i));
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(found->location, i % 2 == 0 ? -i : i);
    }
    EXPECT_EQ(table.Find("x_" + std::to_string(kNames)), nullptr);
    EXPECT_EQ(table.Find("x_"), nullptr);
    EXPECT_EQ(table.Find(std::string("a\0b", 3))->location, 1);
    EXPECT_EQ(table.Find("a")->location, 2);
    EXPECT_EQ(table.Find(std::string("a\0", 2)), nullptr);

    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.Find("a"), nullptr);
    table.Set("a", EntryAt(3));
    EXPECT_EQ(table.Find("a")->location, 3);
}

TEST(TableOfContents, KeepsTheOrderOfAddingAndComparesWithoutIt)
{
    TableOfContents forward, backward;
    for (int i = 0; i < 50; ++i) {
        forward.Set(std::to_string(i), EntryAt(i));
        backward.Set(std::to_string(49 - i), EntryAt(49 - i));
    }
    EXPECT_EQ(forward.begin()->first, "0");
    EXPECT_EQ(backward.begin()->first, "49");
    EXPECT_TRUE(forward == backward);

    backward.Set("7", EntryAt(8));
    EXPECT_FALSE(forward == backward);
    backward.Set("7", EntryAt(7));
    backward.Set("50", EntryAt(50));
    EXPECT_FALSE(forward == backward);
    EXPECT_FALSE(TableOfContents() == forward);
}

} // namespace
