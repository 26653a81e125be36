/*
 * Checks how an HVIndex is resolved against a length and how the region it selects can be read and
 * assigned. An index may hold a position, a range with a stride, or a list of positions, and
 * counts from the end through kLast. SetLength turns it into actual positions, once per index. The
 * region tests then use such indices on arrays of up to three dimensions, including assignments
 * whose source or index is the array being written.
 */
#include <ZEDozeva/Arrays/HVDoubleArrayOperators.h>
#include <ZEDozeva/Arrays/HVDoubleArrayRegion.h>
#include <ZEDozeva/Arrays/HVIntArrayRegion.h>

#include "Helpers/Arrays.h"
#include "Helpers/Reports.h"

namespace {

constexpr int kLast = HVIndex::Last;
// A reference, so that nothing is read from HVIndex::All while globals are still being
// initialised.
const HVIndex &kAll = HVIndex::All;

template <class Array>
concept RegionIsAssignable = requires(Array &array)
{
    array(kAll) = 0;
};
// Removes const and reference from the region's type, as `auto copy = a(kAll)` would, so a const
// on the return type alone cannot satisfy the checks below.
template <class Array>
concept RegionCopyIsAssignable =
    requires(std::remove_cvref_t<decltype(std::declval<Array &>()(kAll))> copy)
{
    copy = 0;
};
// A read-only handle's region can be assigned to neither as it comes nor as a copy.
static_assert(RegionIsAssignable<HVMutableIntArray> && RegionCopyIsAssignable<HVMutableIntArray>);
static_assert(!RegionIsAssignable<HVIntArray> && !RegionCopyIsAssignable<HVIntArray>);

// Takes the index by value because SetLength changes it. A failed SetLength gives the empty array.
HVIntArray PositionsIn(int length, HVIndex index)
{
    return index.SetLength(length) ? index.IndicesAsArray() : HVIntArray();
}

TEST(Index, ResolvesAgainstALength)
{
    // With length 6 the last position is 5, so kLast - 2 is 3. Three arguments mean start, stride,
    // end with the end included: (0, 2, 5) gives 0, 2, 4. A start beyond the end or a stride of 0
    // selects nothing.
    const std::pair<HVIndex, HVIntArray> cases[] = {
        {kAll, Counting<int>(6)},
        {kLast - 2, Vector<int>({3})},
        {HVIndex(0, 2, 5), Vector<int>({0, 2, 4})},
        {HVIndex(kLast, -2, 0), Vector<int>({5, 3, 1})},
        {HVIndex(2, kLast) - 1, Vector<int>({1, 2, 3, 4})},
        {HVIndex(Vector<int>({3, 1, 3})) + 2, Vector<int>({5, 3, 5})},
        {HVIndex(4, 1, 2), {}},
        {HVIndex(2, 0, 3), {}},
        {HVIndex(), {}}};
    for (const auto &[index, positions] : cases)
        EXPECT_EQ(PositionsIn(6, index), positions);
}

TEST(Index, ABadOneIsReportedAndSelectsNothing)
{
    // Already resolved here, so the last case below sets the length a second time on a copy of it.
    HVIndex resolved = kAll;
    resolved.SetLength(5);
    // Functions, so that a report made while an index is constructed is collected too, not only
    // one made by SetLength.
    const std::pair<std::function<HVIndex()>, const char *> cases[] = {
        {[] { return HVIndex(-12562); }, "Subscript error: The subscript was negative."},
        {[] { return HVIndex(-1, 2); }, "HVIndex(start,end): Invalid start (negative)"},
        {[] { return kAll - 1; }, "HVIndex(start,stride,end): Invalid start (negative)"},
        {[] { return kAll + 1; }, "HVIndex(start,stride,end): Invalid end (negative)"},
        {[] { return HVIndex(0, -5); }, "HVIndex(info): Index out of range"},
        {[] { return HVIndex(5); }, "HVIndex(info): Index out of range"},
        {[] { return HVIndex(INT_MIN); }, "HVIndex(info): Index out of range"},
        {[] { return HVIndex(Vector<int>({kLast})); },
         "HVIndex(Array): Array element out of bounds"},
        {[&] { return resolved; }, "Index.SetLength(Len): Already set the length"}};
    for (const auto &row : cases)
        EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(PositionsIn(5, row.first()), HVIntArray()); }),
                  Lines{row.second});
    EXPECT_EQ(ReportsOf([] { PositionsIn(-1, kAll); }),
              Lines{"Index.SetLength(Len): Length has to be >= 0"});
}

TEST(Region, ServesWhereAnArrayIsExpected)
{
    const HVDoubleArray a = Counting<double>(3, 2);
    const HVIndex ends(0, 2, kLast);
    // Picks rows 0 and 2 of the 3 by 2 array; transposed, they become the columns (0, 3) and (2,
    // 5).
    EXPECT_EQ(Transpose(a(ends, kAll)), Matrix<double>({{0, 3}, {2, 5}}));
    // A single index runs over the entries in memory order: (0, 2, 4) + 2·(1, 2, 3) = (2, 6, 10).
    EXPECT_EQ(a(ends) + 2 * a(HVIndex(1, 3)), Vector<double>({2, 6, 10}));
    EXPECT_EQ(ConvertToInt(a(kAll, 1)), Vector<int>({3, 4, 5}));

    const HVIntArray slices = Counting<int>(2, 2, 3)(kAll, kAll, HVIndex(0, 1));
    EXPECT_EQ(slices, Counting<int>(2, 2, 2));
    // A fixed first index keeps its dimension, so the result is 1 by 2: 1 + 0·2 + 1·4 = 5 and 1 +
    // 1·2 + 1·4 = 7.
    EXPECT_EQ(slices(1, kAll, 1).ConvertToArray(), Matrix<int>({{5}, {7}}));
}

TEST(Region, TakesAValueOrAnArray)
{
    HVMutableIntArray a(2, 2, 2);
    a(kAll) = 0;
    a(kAll, kAll, 1) = Counting<int>(2, 2);
    a(1, kAll, HVIndex()) = 9; // without a third index, the first slice
    // A list of positions goes by number of entries: the 1 by 2 array puts 7 at position 2 and 8
    // at position 0.
    a(Vector<int>({2, 0})) = Matrix<int>({{7}, {8}});
    EXPECT_EQ(Reshape(a, 8), Vector<int>({8, 9, 7, 9, 0, 1, 2, 3}));
}

TEST(Region, ReceivesTheOldValuesOfItsOwnArray)
{
    HVMutableIntArray a = Counting<int>(4);
    // The source has to be read in full before it is overwritten. Copying entry by entry would
    // give 0, 1, 1, 0.
    a(HVIndex(kLast, -1, 0)) = a;
    EXPECT_EQ(a, Vector<int>({3, 2, 1, 0}));
    a(HVIndex(1, 3)) = a(HVIndex(0, 2));
    EXPECT_EQ(a, Vector<int>({3, 3, 2, 1}));
}

TEST(Region, AnArrayMayBeItsOwnIndex)
{
    HVMutableIntArray a = Vector<int>({1, 2, 0});
    // The positions 1, 2, 0 are also overwritten by this assignment. If they were read as it goes,
    // the second position would already be 1000.
    a(a) = Vector<int>({1000, 2000, 3000});
    EXPECT_EQ(a, Vector<int>({3000, 1000, 2000}));
}

TEST(Region, AMisfitIsReportedOnceAndChangesNothing)
{
    HVMutableIntArray a = Counting<int>(2, 2, 2);
    const std::string sizes = "Array(Region) = ***: Incompatible array sizes.";
    // Six assignments but four reports: the second has both a bad index and a bad size and reports
    // only the index, and giving one value to an empty region is no mistake.
    EXPECT_EQ(ReportsOf([&] {
                  a(kAll, kAll) = 1;
                  a(HVIndex(2), 2, 0) = Counting<int>(5);
                  a(kAll, 0, 0) = Counting<int>(1, 2);
                  a(kAll, HVIndex(), 0) = Counting<int>(2);
                  a(kAll, HVIndex(), 0) = 1;
                  a(HVIndex(), kAll, 0) = 1;
              }),
              (Lines{"Array(Region,Region): The array is three dimensional",
                     "HVIndex(info): Index out of range", sizes, sizes}));
    EXPECT_EQ(a, Counting<int>(2, 2, 2));
}

} // namespace
