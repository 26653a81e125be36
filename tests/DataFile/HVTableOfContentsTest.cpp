#include <ZEDozeva/DataFile/HVTableOfContents.h>

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using HVDetail::NameHashKey;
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
    EXPECT_FALSE(table.Find("x"));
    for (int i = 0; i < kNames; ++i)
        table.Set("x_" + std::to_string(i), EntryAt(i));
    for (int i = 0; i < kNames; i += 2)
        table.Set("x_" + std::to_string(i), EntryAt(-i));
    table.Set(std::string("a\0b", 3), EntryAt(1));
    table.Set("a", EntryAt(2));

    ASSERT_EQ(table.size(), kNames + 2u);
    for (int i = 0; i < kNames; ++i) {
        const std::optional<HVDataEntry> found = table.Find("x_" + std::to_string(i));
        ASSERT_TRUE(found) << i;
        EXPECT_EQ(found->location, i % 2 == 0 ? -i : i);
    }
    EXPECT_FALSE(table.Find("x_" + std::to_string(kNames)));
    EXPECT_FALSE(table.Find("x_"));
    EXPECT_EQ(table.Find(std::string("a\0b", 3))->location, 1);
    EXPECT_EQ(table.Find("a")->location, 2);
    EXPECT_FALSE(table.Find(std::string("a\0", 2)));

    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(table.Find("a"));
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

// Rows share the sizes and type of entries that come close together, as a series saves them. A
// name that takes another shape must leave every other entry as it was, whether it shared its old
// one or not, and so must more shapes than are kept at hand.
TEST(TableOfContents, GivesEachNameItsOwnEntryThoughRowsShareTheirShapes)
{
    const auto entry = [](int i) {
        const int m = i < 500 ? i % 10 : i;
        return HVDataEntry{
            .m = m, .n = 1, .o = 1, .type = 1, .location = 10 * i, .dataBytes = 8 * m};
    };
    const HVDataEntry another{.m = 2, .n = 3, .o = 4, .type = 1, .location = 1, .dataBytes = 192};
    TableOfContents table;
    for (int i = 0; i < 1000; ++i)
        table.Set(std::to_string(i), entry(i));
    table.Set("5", entry(6));
    table.Set("6", another);
    table.Set("700", entry(701));
    table.Set("702", another);

    std::map<std::string, HVDataEntry> expected;
    for (int i = 0; i < 1000; ++i)
        expected[std::to_string(i)] = entry(i);
    expected["5"] = entry(6);
    expected["700"] = entry(701);
    expected["6"] = expected["702"] = another;
    for (const auto &[name, wanted] : expected)
        EXPECT_EQ(table.Find(name), wanted) << name;
    for (const auto &[name, found] : table)
        EXPECT_EQ(found, expected.at(std::string(name))) << name;
}

// Saves over a few names and shapes in a random order, checked against a map as they go: a shape
// must count the rows that have it, or one of them would change another's entry.
TEST(TableOfContents, AgreesWithAMapThroughSavesInARandomOrder)
{
    std::mt19937 random(7);
    TableOfContents table;
    std::map<std::string, HVDataEntry> expected;
    const auto agree = [&] {
        ASSERT_EQ(table.size(), expected.size());
        for (const auto &[name, found] : table)
            ASSERT_EQ(found, expected.at(std::string(name))) << name;
    };
    for (int step = 1; step <= 20'000; ++step) {
        const std::string name = "v" + std::to_string(random() % 20);
        const int m = static_cast<int>(random() % 4);
        const HVDataEntry entry{
            .m = m, .n = 1, .o = 1, .type = 1, .location = step, .dataBytes = 8 * m};
        table.Set(name, entry);
        expected[name] = entry;
        ASSERT_EQ(table.Find(name), entry) << step;
        if (step % 100 == 0)
            agree();
        if (step % 5'000 == 0) {
            table.clear();
            expected.clear();
        }
    }
}

// The published values for the key 00 01 ... 0f and the messages 00 01 ... of these lengths: every
// length of a last word that is not whole, one word and two that are not. Each message has memory
// of its own size, so that the sanitizer sees a read past its end.
TEST(KeyedHash, GivesThePublishedValues)
{
    const NameHashKey key{0x0706050403020100, 0x0f0e0d0c0b0a0908};
    const std::pair<std::size_t, std::uint64_t> published[] = {
        {0, 0x726fdb47dd0e0e31}, {1, 0x74f839c593dc67fd}, {2, 0x0d6c8009d9a94f5a},
        {3, 0x85676696d7fb7e2d}, {4, 0xcf2794e0277187b7}, {5, 0x18765564cd99a68d},
        {6, 0xcbc9466e58fee3ce}, {7, 0xab0200f58b01d137}, {8, 0x93f5f5799a932462},
        {15, 0xa129ca6149be45e5}};
    std::string message(15, '\0');
    std::iota(message.begin(), message.end(), '\0');
    for (const auto &[length, hash] : published) {
        const std::vector<char> bytes(message.begin(), message.begin() + length);
        EXPECT_EQ(HVDetail::KeyedHash(key, {bytes.data(), bytes.size()}), hash) << length;
    }
}

// Names that someone who knew the key could choose so that they all want one slot: with that key
// each costs as many probes as there are names before it, and with any other key about one.
TEST(TableOfContents, SpreadsNamesThatCrowdUnderAnotherKey)
{
    constexpr std::size_t kNames = 400;
    // A table of 400 names has no more than 1024 slots, picked by these bits.
    constexpr std::uint32_t kSlotBits = 0x3ff;
    const NameHashKey known{1, 2};
    const TableOfContents hashing(known);
    std::vector<std::string> names;
    for (int i = 0; names.size() < kNames; ++i)
        if (std::string name = "v" + std::to_string(i); (hashing.HashOf(name) & kSlotBits) == 0)
            names.push_back(std::move(name));

    const auto probes = [&](TableOfContents table) {
        for (std::size_t at = 0; at < names.size(); ++at)
            table.Set(names[at], EntryAt(static_cast<std::int64_t>(at)));
        std::size_t sum = 0;
        for (const std::string &name : names)
            sum += table.ProbesFor(name);
        return sum;
    };
    EXPECT_GT(probes(TableOfContents(known)), kNames * kNames / 4);
    EXPECT_LT(probes(TableOfContents(NameHashKey{2, 1})), 3 * kNames);
    EXPECT_LT(probes(TableOfContents()), 3 * kNames);
}

} // namespace
