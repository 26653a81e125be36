/*
 * Checks a list of strings that is held as one block of characters and an array of starting
 * offsets. Packed and Unpacked translate between that form and plain Lines, so that whole lists
 * can be compared. The tests cover the layout, the limits on reading from it, the array pairs that
 * are refused, and the saved and printed forms.
 */
#include <ZEDozeva/Support/HVSaveError.h>
#include <ZEDozeva/Variables/0D/HVStringList.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

HVStringList Packed(const Lines &strings)
{
    return HVStringList(HVDetail::ListOf(strings));
}

Lines Unpacked(const HVStringList &list)
{
    Lines strings;
    for (int i = 0; i < list.NumberOfStrings(); ++i)
        strings.push_back(list(i));
    return strings;
}

TEST(StringList, PacksEachStringWithAZeroByte)
{
    // The length 3 is given because a string built from the bare literal would stop at its inner
    // zero byte.
    const Lines strings{"", "ab", std::string("c\0d", 3)};
    const HVStringList list = Packed(strings);
    EXPECT_EQ(list.Characters(), Vector<char>({0, 'a', 'b', 0, 'c', 0, 'd', 0}));
    // A string runs from its offset to one byte before the next offset. The third starts at 4 and
    // has the bytes 4 to 6, so the zero at 5 doesn't cut it short.
    EXPECT_EQ(list.Offsets(), Vector<int>({0, 1, 4}));
    EXPECT_EQ(Unpacked(list), strings);
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(list(-1) + list(3), ""); }),
              Lines(2, "HVStringList::SingleEntry: Out of bounds."));
}

TEST(StringList, TakesEqualOffsetsAndDropsTheLastByteWhateverItIs)
{
    // The first string would end before it starts and comes out empty. The second runs from 0 to
    // one byte before the end, which drops the 'b' as if it were the closing zero.
    EXPECT_EQ(Unpacked({Vector<char>({'a', 'b'}), Vector<int>({0, 0})}), (Lines{"", "a"}));
}

TEST(StringList, OverwrittenOffsetsReachNothingOutsideTheCharacters)
{
    HVMutableIntArray offsets = Vector<int>({0, 1});
    const HVStringList list(Vector<char>({'a', 0}), offsets);
    offsets(0) = -50;
    offsets(1) = 50;
    // With the offsets 0 and 1 both strings would be empty. The "a" shows that the list sees the
    // overwritten values and bounds them when it reads: -50 becomes 0, and the end at 50 - 1 is
    // cut back to 1.
    EXPECT_EQ(Unpacked(list), (Lines{"a", ""}));
}

TEST(StringList, BadArraysAreReportedAndLeaveItEmpty)
{
    const HVCharArray characters = Counting<char>(4);
    // Offset 4 is one past the last of four bytes. The pair 4, 0 is also decreasing, but the range
    // is what gets reported.
    const std::tuple<HVCharArray, HVIntArray, std::string> cases[] = {
        {characters, {}, "Invalid array sizes."},
        {{}, Vector<int>({0}), "Invalid array sizes."},
        {Counting<char>(1, 4), Vector<int>({0}), "Invalid array sizes."},
        {characters, Vector<int>({4, 0}), "One of the offsets is out of range."},
        {characters, Vector<int>({-1}), "One of the offsets is out of range."},
        {characters, Vector<int>({0, 3, 2}), "The offsets need to be increasing."},
    };
    // A C++17 lambda can't capture structured bindings by name, hence the captures with
    // initializers.
    for (const auto &[bytes, offsets, message] : cases)
        EXPECT_EQ(ReportsOf([&, &bytes = bytes, &offsets = offsets] {
                      EXPECT_EQ(InfoOf(HVStringList(bytes, offsets)), "No strings\n");
                  }),
                  Lines{"HVStringList(characters,offsets): " + message});
}

TEST(StringList, SavesOffsetsAndCharacters)
{
    const HVStringList list = Packed({"\xc3\xa9t\xc3\xa9", ""});
    // Lengths count bytes: two accented letters of two bytes, a "t" and a zero make 6, and the
    // empty string adds one more zero.
    EXPECT_EQ(EntriesOf(list), (Lines{"v_offs int 2", "v char 7"}));
    EXPECT_EQ(TagOf(list), "List of Strings");
    ExpectRoundTrip(list);
    ExpectRoundTrip(Packed({}));
}

TEST(StringList, ReadsASavedErrorList)
{
    ReportsOf([] { HVErrorMessage("here", "d\xc3\xa9j\xc3\xa0 vu"), HVErrorMessage(""); });
    ForEachStorage([](HVDataStorage &storage) { HVSaveError(storage, "v"); },
                   [](const HVDataStorage &storage) {
                       const auto list = HVDetail::ReadAs<HVStringList>(storage, "v");
                       EXPECT_EQ(Unpacked(list), HVErrorList());
                   });
}

TEST(StringList, PrintsUpTo99Strings)
{
    EXPECT_EQ(InfoOf(Packed({"a", "b"})), "a\nb\n");
    // Each of the 99 empty strings still prints its newline. From 100 on only the count is
    // printed.
    EXPECT_EQ(InfoOf(Packed(Lines(99))), std::string(99, '\n'));
    EXPECT_EQ(InfoOf(Packed(Lines(100))), "100 strings\n");
}

} // namespace
