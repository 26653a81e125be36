/*
 * Checks the free functions on arrays: changing shape, cutting and joining, searching and sorting,
 * copying in place, arithmetic and conversion between entry types. Counting fills an array with 0,
 * 1, 2, ... in memory order, so an expected entry can be worked out from its position, and the
 * inner lists of Matrix are columns. Array equality compares shape and bits, which makes the
 * expectations strict about signed zeros and rounding. Failure cases run inside ReportsOf, which
 * gives the reported lines for comparison with the exact text.
 */
#include <ZEDozeva/Arrays/HVDoubleArrayOperators.h>
#include <ZEDozeva/Arrays/HVFloatArrayOperators.h>
#include <ZEDozeva/Arrays/HVIntArrayOperators.h>

#include "Helpers/Arrays.h"
#include "Helpers/Reports.h"

using HVDetail::HasShape;

namespace {

TEST(ArrayShape, TransposeAndFlip)
{
    // Counting(2, 3) has the columns (0, 1), (2, 3), (4, 5), so its transpose has the columns (0,
    // 2, 4) and (1, 3, 5).
    EXPECT_EQ(Transpose(Counting<short>(2, 3)), Matrix<short>({{0, 2, 4}, {1, 3, 5}}));
    EXPECT_EQ(Transpose(Counting<int>(1, 5)), Counting<int>(5));
    EXPECT_EQ(FlipJ(Counting<char>(2, 3)), Matrix<char>({{4, 5}, {2, 3}, {0, 1}}));
    EXPECT_TRUE(Transpose(HVIntArray()).IsEmpty() && FlipJ(HVIntArray()).IsEmpty());

    const HVIntArray cube = Counting<int>(2, 3, 4);
    const HVIntArray turned = Transpose(cube);
    EXPECT_TRUE(HasShape(turned, 4, 3, 2));
    // Transposing a 3D array reverses the order of all three indices. Both sides are 0 + 1·2 + 3·6
    // = 20.
    EXPECT_EQ(turned(3, 1, 0), cube(0, 1, 3));
    EXPECT_EQ(FlipJ(cube)(1, 0, 2), cube(1, 2, 2));
}

TEST(ArrayShape, ResizingFollowsTheLastDimensionInUse)
{
    EXPECT_TRUE(HasShape(IncreaseSize(HVIntArray(), 5), 5));
    // The length counts entries, not columns: 4 more entries in an array with 2 rows make 2 more
    // columns. In the 3D case below, 4 entries make one more 2 by 2 slice.
    EXPECT_TRUE(HasShape(IncreaseSize(Counting<int>(2, 3), 4), 2, 5));
    EXPECT_TRUE(HasShape(IncreaseSize(Counting<int>(2, 2, 2), 4), 2, 2, 3));
    // Only the old entries are compared; nothing is assumed about the values of the added ones.
    EXPECT_EQ(TruncateSize(IncreaseSize(Counting<int>(4), 3), 4), Counting<int>(4));
    // Truncating also counts entries: 6 of them are 3 columns of 2. A length beyond the 10 entries
    // leaves the array as it is, and a negative one gives the empty array.
    EXPECT_EQ(TruncateSize(Counting<int>(2, 5), 6), Counting<int>(2, 3));
    EXPECT_EQ(TruncateSize(Counting<int>(2, 5), 21), Counting<int>(2, 5));
    EXPECT_EQ(TruncateSize(Counting<int>(2, 5), -3), HVIntArray());
    EXPECT_EQ(Reshape(Counting<int>(2, 3), 3, 1, 2), Counting<int>(3, 1, 2));
}

TEST(ArrayShape, CuttingAndJoining)
{
    const HVFloatArray a = Counting<float>(2, 2);
    // The bounds are inclusive and come in pairs for i, j and k. The first entry taken is (1, 1,
    // 1), which is 1 + 1·3 + 1·9 = 13.
    EXPECT_EQ(SubArray(Counting<double>(3, 3, 2), 1, 2, 1, 2, 1, 1),
              Matrix<double>({{13, 14}, {16, 17}}));
    // The last pair asks for slices 0 to 1, but a has only slice 0.
    EXPECT_TRUE(SubArray(a, 0, 0, 0, 1, 0, 1).IsEmpty());
    EXPECT_EQ(CombineColumns(a, Vector<float>({4, 5})), Counting<float>(2, 3));
    // The third argument limits how many columns of the second array are appended, here its first
    // one.
    EXPECT_EQ(CombineColumns(a, a, 1), Matrix<float>({{0, 1}, {2, 3}, {0, 1}}));
    EXPECT_TRUE(CombineColumns(HVFloatArray(), HVFloatArray()).IsEmpty());
}

TEST(ArrayShape, ABadArgumentIsReportedAndGivesTheEmptyArray)
{
    const HVFloatArray a = Counting<float>(2, 3);
    const HVFloatArray cube = Counting<float>(2, 2, 2);
    // Functions rather than results, so that each call runs while its reports are being collected.
    // In the Reshape cases, -1·-6·1 equals the 6 entries of a, so the sign needs its own check,
    // and 2^32 + 6 would become 6 if it were cut to 32 bits. A length of 2 is a multiple of the
    // cube's m but not of its m*n = 4.
    const std::pair<std::function<HVFloatArray()>, const char *> cases[] = {
        {[&] { return IncreaseSize(a, -1); }, "IncreaseSize(Array,Length): Length needs to be >0."},
        {[&] { return IncreaseSize(a, 3); },
         "IncreaseSize(Array,Length): Length needs to be a multiple of m"},
        {[&] { return IncreaseSize(cube, 2); },
         "IncreaseSize(Array,Length): Length needs to be a multiple of m*n"},
        {[&] { return TruncateSize(a, 5); }, "TruncateSize(Array,Length): Invalid new dimension"},
        {[] { return TruncateSize(HVFloatArray(), -4); },
         "TruncateSize(Array,Length): Array is empty."},
        {[&] { return Reshape(a, -1, -6, 1); },
         "Reshape(HVFloatArray,...): One of the new dimensions is negative."},
        {[&] { return Reshape(a, (1LL << 32) + 6, 1, 1); },
         "Reshape(HVFloatArray,...): Size before and after need to be the same."},
        {[&] { return SubArray(a, 1, INT_MAX, 0, 1, 0, 1); },
         "SubArray(A,....): Index out of range"},
        {[&] { return CombineColumns(a, Transpose(a)); },
         "CombineColumns(A,B): A and B have to have the same number of rows."},
        {[&] { return CombineColumns(a, cube); },
         "CombineColumns(A,B): A and B have to be two dimensional."},
        {[&] { return CombineColumns(a, a, 4); },
         "CombineColumns(A,B,fromSecond): Too many columns specified."},
        {[&] { return CombineColumns(a, a, -1); },
         "CombineColumns(A,B,fromSecond): The number of columns is negative."},
        {[&] { return a / Transpose(a); }, "FloatArray/FloatArray: Incompatible sizes."}};
    for (const auto &row : cases)
        EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(row.first().IsEmpty()); }), Lines{row.second});
}

TEST(ArrayValues, SearchingAndSortingCopeWithNaN)
{
    // In memory order the entries are 3, NaN, -0.0, 2. Sorting flattens the array and puts NaN
    // last.
    const HVDoubleArray a = Matrix<double>({{3, kNaN}, {-0.0, 2}});
    EXPECT_EQ(Sort(a), Vector<double>({-0.0, 2, 3, kNaN}));
    EXPECT_EQ(SortedOrder(a), Vector<int>({2, 3, 0, 1}));
    const HVArraySortingPair number{-1, 0}, nan{kNaN, 1};
    // NaN has to rank after numbers and not before itself, because std::sort needs a strict weak
    // ordering and the plain < on NaN does not give one.
    EXPECT_TRUE(number < nan && !(nan < number) && !(nan < nan));
    // NaN is skipped by both searches. The pairs are compared with ==, so the minimum -0.0 matches
    // 0.0.
    EXPECT_EQ(std::pair(Minimum(a), Maximum(a)), std::pair(0.0, 3.0));
    EXPECT_EQ(Minimum(HVFloatArray()), kInfinity);
    // Find compares by value: 0 finds the -0.0 at position 2, while NaN equals nothing and gives
    // -1.
    EXPECT_EQ(std::pair(a.Find(0), a.Find(kNaN)), std::pair(2, -1));

    const HVIntArray sorted = Vector<int>({1, 2, 2, 2, 4});
    // The value 2 stands at positions 1 to 3. FindEntry gives the first of them, FindEntryInSorted
    // the last one here.
    EXPECT_EQ(FindEntry(sorted, 2), 1);
    EXPECT_EQ(FindEntryInSorted(sorted, 2), 3);
    // One value below the range, one in a gap and one above it.
    for (const int absent : {0, 3, 5})
        EXPECT_EQ(FindEntryInSorted(sorted, absent), -1);
    EXPECT_EQ(FindEntryInSorted({}, 0), -1);
}

TEST(ArrayValues, NumbersOfThingsAreCheckedAtBothEndsInEveryPosition)
{
    // Long enough that most positions fall in the unrolled part of the loop, not in its tail.
    constexpr int kLength = 37;
    const HVMutableIntArray numbers = Counting<int>(kLength);
    // The numbers are 0 to 36, so the limit 37 is the smallest that accepts them.
    EXPECT_TRUE(HVDetail::AllBelow(numbers, kLength));
    EXPECT_FALSE(HVDetail::AllBelow(numbers, kLength - 1));
    for (const int outside : {INT_MIN, -1, kLength, INT_MAX})
        for (int position = 0; position < kLength; ++position) {
            // A real copy is needed: handles share their entries, and a value written in one round
            // would still be there in the next.
            HVMutableIntArray copy = numbers.Copy();
            copy(position) = outside;
            EXPECT_FALSE(HVDetail::AllBelow(copy, kLength)) << outside << " at " << position;
        }
    EXPECT_TRUE(HVDetail::AllBelow(HVIntArray(), 0));
    EXPECT_FALSE(HVDetail::AllBelow(Vector<int>({0}), 0));
    // A negative limit accepts no number. Compared as unsigned it would be huge and let 0 pass.
    EXPECT_FALSE(HVDetail::AllBelow(Vector<int>({0}), -1));
}

TEST(ArrayValues, CopiesInPlaceEitherFitOrChangeNothing)
{
    HVMutableDoubleArray doubles = Counting<double>(2, 2);
    HVMutableFloatArray floats = Counting<float>(3);
    HVMutableIntArray ints = Counting<int>(3);
    HVMutableDoubleArray cube(2, 1, 2);
    const std::string column = "CopyIntoColumn(into,list,j): ";
    const std::string outside =
        "CopyValuesInto(array,offset,array): Copying outside the valid range.";
    EXPECT_EQ(
        ReportsOf([&] {
            // A row of 3 does not fit a column of 3, though the number of entries agrees.
            CopyValues(ints, Counting<int>(1, 3));
            CopyIntoColumn(doubles, Counting<double>(3), 0);
            CopyIntoColumn(cube, Counting<double>(2), 0);
            CopyIntoColumn(doubles, Counting<double>(2), 2);
            // With INT_MAX as the offset, offset plus length would overflow an int, so the range
            // check must not rely on that sum. The next call shows that a negative offset is
            // reported even with nothing to copy.
            CopyValuesInto(floats, INT_MAX, floats);
            CopyValuesIntoAndAdd(ints, -1, {}, 0);
        }),
        (Lines{"CopyValues(MutableIntArray,IntArray): Incompatible sizes",
               column + "Need into.m()==list.Length()", column + "into is a 3D array (into.o()>1)",
               column + "j out of bounds", outside, outside}));

    // CopyIntoColumn looks at the length of the list only, so a row is accepted here.
    CopyIntoColumn(doubles, Counting<double>(1, 2), 1);
    CopyValuesInto(floats, 1, Vector<float>({8, 9}));
    CopyValues(ints, Vector<int>({5, 5, 5}));
    // Adds INT_MAX to 0 and 1 on the way; the second sum wraps around to INT_MIN.
    CopyValuesIntoAndAdd(ints, 1, Counting<int>(2), INT_MAX);
    // Column 0, and the first entry of floats below, still have their initial values, so the
    // rejected copies left them alone.
    EXPECT_EQ(doubles, Matrix<double>({{0, 1}, {0, 1}}));
    EXPECT_EQ(floats, Vector<float>({0, 8, 9}));
    EXPECT_EQ(ints, Vector<int>({5, INT_MAX, INT_MIN}));
}

TEST(ArrayOperators, EachFormKeepsItsOperandsInOrder)
{
    const HVDoubleArray a = Vector<double>({8});
    const HVMutableDoubleArray b = Vector<double>({2});
    // With 8 and 2, swapped operands would show: 2 - 8 is -6 and 2 / 8 is 0.25. The operands also
    // mix read-only and writable handles.
    const std::pair<HVDoubleArray, double> cases[] = {
        {a + b, 10}, {a - b, 6},  {a * b, 16}, {a / b, 4},  {a + 4, 12},  {a - 4, 4}, {a * 4, 32},
        {a / 4, 2},  {4 + a, 12}, {4 - a, -4}, {4 * a, 32}, {4 / a, 0.5}, {-b, -2}};
    for (const auto &[result, expected] : cases)
        EXPECT_EQ(result, Vector<double>({expected}));
}

TEST(ArrayOperators, FloatingDivisionGoesThroughTheReciprocal)
{
    // 1.0 / 3 is rounded down, and 5 times it gives ...665, while a direct 5.0 / 3 would give
    // ...667.
    EXPECT_EQ((Vector<double>({5}) / 3)(0), 1.6666666666666665);
    EXPECT_EQ((Vector<float>({5}) / 3)(0), 5 * static_cast<float>(1.0 / 3));
    // Negation has to flip the sign bit; subtracting from 0 would give +0.0, which differs in its
    // bits.
    EXPECT_EQ(-Vector<float>({0}), Vector<float>({-0.0}));
}

TEST(ArrayOperators, IntegersWrapAndDivideWithoutTrapping)
{
    const HVIntArray a = Vector<int>({INT_MIN, INT_MAX, -7});
    // INT_MAX + 1 wraps to INT_MIN. For plain int that overflow is undefined behaviour in C++.
    EXPECT_EQ(a + 1, Vector<int>({INT_MIN + 1, INT_MIN, -6}));
    EXPECT_EQ(a * 2, Vector<int>({0, -2, -14}));
    EXPECT_EQ(a / 2, Vector<int>({INT_MIN / 2, INT_MAX / 2, -3}));
    EXPECT_EQ(-a, Vector<int>({INT_MIN, -INT_MAX, 7}));
    // INT_MIN / -1 and a division by 0 trap on x86 if done directly. The results are defined as
    // INT_MIN and 0 here, and -7 / 2 rounds towards zero to -3.
    EXPECT_EQ(a / Vector<int>({-1, 0, 2}), Vector<int>({INT_MIN, 0, -3}));
}

TEST(ArrayConversion, EveryValueHasAResult)
{
    const HVDoubleArray reals =
        HVDetail::Column({3.99, -1.5, 300.7, 2147483647.5, 2147483648.0, kNaN, -kInfinity});
    // Fractions are cut off towards zero. Values that do not fit, and NaN, become INT_MIN.
    EXPECT_EQ(ConvertToInt(reals),
              HVDetail::Column({3, -1, 300, INT_MAX, INT_MIN, INT_MIN, INT_MIN}));
    // Matches the low 8 bits of the int result: -1 gives 255, 300 gives 300 - 256 = 44 and INT_MIN
    // gives 0.
    EXPECT_EQ(ConvertToUChar(reals), HVDetail::Column<unsigned char>({3, 255, 44, 255, 0, 0, 0}));
    EXPECT_EQ(ConvertToInt(HVDetail::Column({2147483648.0F}))(0), INT_MIN);
    EXPECT_EQ(ConvertToFloat(Vector<double>({1e39}))(0), kInfinity);
    // 16777217 is 2^24 + 1, the first positive integer a float cannot hold.
    EXPECT_EQ(ConvertToFloat(Vector<int>({16777217}))(0), 16777216);
    EXPECT_EQ(ConvertToShortInt(Vector<int>({32768}))(0), -32768);

    // The byte 200 is read as the signed value 200 - 256 = -56, and -56 as an unsigned short is
    // 65536 - 56 = 65480.
    const HVCharArray bytes = ConvertToChar(Vector<unsigned char>({200}));
    EXPECT_EQ(ConvertToDouble(bytes)(0), -56);
    EXPECT_EQ(ConvertToUShortInt(bytes)(0), 65480);
}

TEST(ArrayConversion, NeedsTheSameShape)
{
    // Two columns of one entry each, so a 1 by 2 array. Counting(2) has as many entries but is 2
    // by 1, and is refused before anything is written.
    HVMutableFloatArray target = Matrix<float>({{9}, {9}});
    EXPECT_EQ(ReportsOf([&] { ConvertArray(Counting<int>(2), target); }),
              Lines{"ConvertArray(A,B): Incompatible array sizes."});
    EXPECT_EQ(target(0), 9);
    ConvertArray(Counting<int>(1, 2), target);
    EXPECT_EQ(target, Counting<float>(1, 2));
}

} // namespace
