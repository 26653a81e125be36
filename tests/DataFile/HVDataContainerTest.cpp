/*
 * Tests of the container that keeps named numbers, strings and arrays in memory. Most tests fill a
 * container with Save or AddEntry and then look at it through the typed readers, the names that
 * NamesIn collects or the text of InfoOf. ReportsOf captures the messages, which are compared line
 * by line, so their exact wording is pinned down here. The rest covers sharing between handles,
 * comparison of entries, and use inside the container's lock and from two threads.
 */
#include <ZEDozeva/DataFile/HVDataContainer.h>

#include "Helpers/Arrays.h"
#include "Helpers/Reports.h"
#include "Helpers/Storages.h"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

namespace {

using testing::ElementsAre;

// Names compare as unsigned bytes: "B" (0x42) comes before "a" (0x61), and "\xe9" comes last even
// where char is signed. The empty string is a name like the others.
TEST(DataContainer, KeepsTheLatestEntryOfEachNameInByteOrder)
{
    HVDataContainer container;
    for (const char *name : {"b", "\xe9", "ab", "a", "B", ""})
        container.Save(2.5, name);
    // A save through the pointer must land in this container, and it replaces the number under "a"
    // although the type changes.
    container.AsPointer()->Save("text", "a");
    container.Save(7, "b");

    EXPECT_THAT(NamesIn(container), ElementsAre("", "B", "a", "ab", "b", "\xe9"));
    EXPECT_TRUE(container.SavedAsString("a") && container.SavedAsDouble("ab"));
    EXPECT_FALSE(container.SavedAsDouble("a") || container.SavedAsDouble("b"));
    EXPECT_FALSE(container.Contains("c") || container.SavedAsString("c"));
    EXPECT_EQ(container.ReadNumber("b"), 7);
    EXPECT_EQ(container.ReadInt("ab"), 2);
}

TEST(DataContainer, CopiesDoubleArraysAndSharesTheOthers)
{
    HVMutableDoubleArray doubles = Vector<double>({1, 2});
    HVMutableFloatArray floats = Vector<float>({1, 2});
    HVDataContainer source, target;
    source.Save(doubles, "doubles");
    source.Save(floats, "floats");
    target.Save(1, "old");
    target.OverwriteContentWith(source);
    // Overwriting a container from a copy of its own handle must not empty it before its entries
    // are read.
    target.OverwriteContentWith(HVDataContainer(target));
    source.RemoveAllEntries();
    // The change comes after the saves. The double entry was copied by then and still reads 1, 2,
    // while the float entry points to this very memory.
    doubles(0) = floats(0) = 9;

    EXPECT_THAT(NamesIn(source), ElementsAre());
    EXPECT_THAT(NamesIn(target), ElementsAre("doubles", "floats"));
    EXPECT_EQ(target.ReadShortIntArray("doubles"), Vector<short>({1, 2}));
    EXPECT_EQ(target.ReadFloatArray("floats").Pointer(), floats.Pointer());
}

TEST(DataContainer, ReportsMissingNamesButNotUnsuitableArrays)
{
    HVDataContainer container;
    container.Save("text", "s");
    container.Save(Vector<int>({1, 2}), "pair");
    EXPECT_TRUE(container.ReadDoubleArray("s").IsEmpty());
    EXPECT_EQ(container.ReadNumber("pair"), 0);
    EXPECT_EQ(container.FindVariable("x").type, 0);

    Lines expected;
    // The wording names the reader that does the work, not the one that was called: ReadNumber
    // goes through ReadDoubleArray, and ReadCharArray and ReadUCharArray report as ReadIntArray,
    // which therefore stands here three times.
    for (const std::string reader : {"DoubleArray", "FloatArray", "IntArray", "IntArray",
                                     "IntArray", "ShortIntArray", "UShortIntArray", "String"})
        expected.push_back("HVDataContainer::Read" + reader +
                           "(name): Did not find the variable \"x\".");
    expected.emplace_back(
        "HVDataContainer::ReadString(name): The variable \"pair\" has to be a string.");
    EXPECT_EQ(ReportsOf([&] {
                  EXPECT_EQ(container.ReadNumber("x"), 0);
                  container.ReadFloatArray("x");
                  container.ReadIntArray("x");
                  container.ReadCharArray("x");
                  container.ReadUCharArray("x");
                  container.ReadShortIntArray("x");
                  container.ReadUShortIntArray("x");
                  EXPECT_EQ(container.ReadString("x"), "");
                  EXPECT_EQ(container.ReadString("pair"), "");
              }),
              expected);
}

TEST(DataContainer, CanBeWalkedAndReadInsideItsLock)
{
    HVDataContainer container;
    container.Save(3, "n");
    container.Save(Counting<int>(2, 3), "table");

    // Held until the test ends, so the calls below must manage with the lock already taken by this
    // thread.
    const std::scoped_lock lock(container.AccessLock());
    container.AddEntry(HVDataContainerEntry("text"), "s");
    EXPECT_EQ(std::distance(container.FirstEntry(), container.LastEntry()), 3);
    EXPECT_EQ(container.FindVariableInsideLock("table").intArray, Counting<int>(2, 3));
    EXPECT_EQ(container.ReadNumberInsideLock("n"), 3);
    // Six values are not one number, so the result is 0.
    EXPECT_EQ(container.ReadNumberInsideLock("table"), 0);
    EXPECT_EQ(container.ReadStringInsideLock("s"), "text");
}

TEST(DataContainer, EntriesDifferInTypeShapeBitsOrText)
{
    using Entry = HVDataContainerEntry;
    // Each call builds its arrays anew, so equality cannot rest on a shared pointer. The samples
    // need a comparison of bits: 0.0 and -0.0 must differ, and a NaN must equal itself.
    const auto samples = [] {
        return std::vector{Entry(),
                           Entry(""),
                           Entry("a"),
                           Entry(HVDoubleArray()),
                           Entry(HVFloatArray()),
                           Entry(Vector<double>({0.0})),
                           Entry(Vector<double>({-0.0})),
                           Entry(Vector<double>({kNaN})),
                           Entry(Counting<char>(2, 1)),
                           Entry(Counting<char>(1, 2)),
                           Entry(Counting<unsigned char>(1, 2))};
    };
    const std::vector<Entry> a = samples(), b = samples();
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            EXPECT_EQ(a[i] != b[j], i != j) << i << ", " << j;
}

TEST(DataContainer, ListsItsEntries)
{
    HVDataContainer container;
    container.Save(2.5, "a");
    container.Save(Counting<char>(3), "chars");
    container.Save(HVFloatArray(), "empty");
    // Of the 26 letters the listing shows the first 15 and then the full count.
    container.Save("abcdefghijklmnopqrstuvwxyz", "long");
    // With 29 characters the name fills its column, which leaves no room for dots.
    container.Save(Counting<unsigned short>(2, 3, 4), std::string(29, 'n'));
    HVDataContainerEntry unknown;
    unknown.type = 5;
    container.AddEntry(unknown, "odd");

    const std::string rule = std::string(64, '-') + '\n';
    EXPECT_EQ(InfoOf(container), rule + "Content of data container\n" + rule +
                                     R"(a ............................ - double - 2.5
chars ........................ -   Char - 3 numbers
empty ........................ -  float - Empty
long ......................... - string - ""abcdefghijklmno..." - 26 characters"
nnnnnnnnnnnnnnnnnnnnnnnnnnnnn  - UShort - 2 x 3 x 4 array
odd .......................... - ?????? - Empty
)");
}

TEST(DataContainer, ListsTheFirst390AndTheLast10OfManyEntries)
{
    HVDataContainer container;
    // Starting at 100 keeps all names at three digits, so byte order is also number order. Of the
    // 450 entries, 390 + 10 are shown and 50 skipped, which makes 400 lines and the one about
    // skipping.
    for (int i = 0; i < 450; ++i)
        container.Save(i, "v" + std::to_string(100 + i));
    std::istringstream listing(InfoOf(container));
    Lines lines;
    for (std::string line; std::getline(listing, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3 + 401U);
    EXPECT_EQ(lines[3], "v100 ......................... -    int - 0");
    EXPECT_EQ(lines[392], "v489 ......................... -    int - 389");
    EXPECT_EQ(lines[393], "Skipping 50 entries.");
    EXPECT_EQ(lines[394], "v540 ......................... -    int - 440");
    EXPECT_EQ(lines.back(), "v549 ......................... -    int - 449");
}

TEST(DataContainer, TwoThreadsMayOverwriteTwoContainersWithEachOther)
{
    HVDataContainer a, b;
    a.Save(1, "x");
    b.Save(1, "x");
    // The two threads overwrite in opposite directions. If each locked its target first and then
    // waited for its source, they would soon block each other for good.
    const auto overwrite = [](HVDataContainer to, const HVDataContainer &from) {
        for (int i = 0; i < 20000; ++i)
            to.OverwriteContentWith(from);
    };
    std::thread other(overwrite, b, a);
    overwrite(a, b);
    other.join();
    // Both containers hold 1 from the start, so the sum is 2 whichever overwrite came last.
    EXPECT_EQ(a.ReadInt("x") + b.ReadInt("x"), 2);
}

} // namespace
