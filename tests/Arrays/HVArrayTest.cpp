/*
 * Checks the array handles themselves: construction, shared entries, access out of range,
 * reference counts, equality, in-place arithmetic and printing. Copying a handle shares the
 * entries and raises the counts, and only Copy() makes independent ones, so several tests rely on
 * that difference. A wrong access or a size mismatch is reported and execution continues, which is
 * why the tests compare both the reports and the unchanged contents.
 */
#include "Helpers/Arrays.h"
#include "Helpers/Reports.h"

#include <cmath>
#include <thread>

namespace {

template <class T>
concept CanSort = requires(const T &array)
{
    Sort(array);
};
template <class T>
concept CanAddInPlace = requires(T &array)
{
    array += 1;
};
// The set of operations depends on the entry type: short arrays have no Sort, and int arrays have
// no += with a number.
static_assert(CanSort<HVMutableIntArray> && !CanSort<HVShortIntArray>);
static_assert(CanAddInPlace<HVMutableFloatArray> && !CanAddInPlace<HVMutableIntArray>);
// A writable handle cannot be made from a read-only one; that would open shared entries to
// writing.
static_assert(!std::is_constructible_v<HVMutableDoubleArray, HVDoubleArray>);

TEST(Array, AnySizeBelowOneGivesTheEmptyArray)
{
    // The sizes must be checked one by one, since -2·-3 = 6 would look like a valid number of
    // entries.
    for (const HVIntArray &array : {HVMutableIntArray(3, 0, 5), HVMutableIntArray(-2, -3)}) {
        EXPECT_TRUE(HVDetail::HasShape(array, 0, 0, 0));
        EXPECT_EQ(array.Pointer(), nullptr);
    }
}

TEST(Array, TooManyEntriesAreReportedAndNotWrappedAround)
{
    EXPECT_EQ(ReportsOf([] {
                  // 65536·65536 is 2^32, which is 0 in 32 bits. The next product exceeds a signed
                  // 64-bit number, and the one after overflows when 2 is added to INT64_MAX.
                  EXPECT_TRUE(HVMutableCharArray(65536, 65536).IsEmpty());
                  EXPECT_TRUE(HVMutableCharArray(INT_MAX, INT_MAX, 4).IsEmpty());
                  EXPECT_TRUE(IncreaseSize(Counting<char>(2), INT64_MAX).IsEmpty());
              }),
              Lines(3, "HVMutableCharArray(m,n,o): The array is too large."));
}

TEST(Array, EntriesLieColumnFirstAndCopiesShareThem)
{
    HVMutableDoubleArray array = Counting<double>(2, 3, 4);
    const HVDoubleArray shared = array;
    const HVDoubleArray independent = array.Copy();
    // Entry (i, j, k) lies at i + 2·j + 6·k, here 1 + 4 + 18 = 23. Leaving out k means the first
    // slice.
    EXPECT_EQ(shared(1, 2, 3), 23);
    EXPECT_EQ(shared(1, 2), 5);
    // Position 1 + 0 + 6 = 7, so the write shows through the shared handle but not in the
    // independent copy.
    array(1, 0, 1) = -1;
    EXPECT_EQ(shared(7), -1);
    EXPECT_EQ(independent(7), 7);
}

TEST(Array, AnAccessOutOfRangeIsReportedAndUsesTheHandlesOwnSpare)
{
    HVMutableUShortIntArray array = Counting<unsigned short>(2, 3);
    EXPECT_EQ(ReportsOf([&] {
                  // Each index is checked on its own: position 2 exists in memory, but row 2 does
                  // not. The 7 goes to the spare entry of this handle and is read back from there
                  // by the next bad access, while a new handle has a spare of its own that gives
                  // 0.
                  array(2, 0) = 7;
                  EXPECT_EQ(array(0, 0, 1), 7);
                  EXPECT_EQ(HVUShortIntArray(array)(-1), 0);
              }),
              (Lines{"HVUShortIntArray(2,0) is not valid, needs to lie in [0,1]x[0,2].",
                     "HVUShortIntArray(0,0,1) is not valid, needs to lie in [0,1]x[0,2]x[0,0].",
                     "HVUShortIntArray(-1) is not valid, needs to be lie in [0,5]."}));
    EXPECT_EQ(array, Counting<unsigned short>(2, 3));
}

TEST(Array, ReferenceCountsStayExact)
{
    const auto counts = [](const HVDoubleArray &array) {
        return std::pair(array.ReferenceCount(), array.MutableReferences());
    };
    HVMutableDoubleArray a(2, 2);
    const HVDoubleArray reader = a;
    HVMutableDoubleArray b;
    b = a;
    // Three handles share the entries, and two of them, a and b, can write.
    EXPECT_EQ(counts(a), std::pair(3, 2));

    // Assigning through the read-only base class still has to take b out of the count of writable
    // handles.
    static_cast<HVDoubleArray &>(b) = HVDoubleArray(); // as `Read` assigns it
    EXPECT_EQ(counts(reader), std::pair(2, 1));
    Swap(a, b);
    EXPECT_EQ(counts(b), std::pair(2, 1));
    // After the swap a holds the empty array, which counts its own handle.
    EXPECT_EQ(counts(a), std::pair(1, 1));

    const auto copyOften = [&] {
        for (int i = 0; i < 10000; ++i)
            const HVMutableDoubleArray copy = b;
    };
    // Two threads copy and drop the same handle, so an update of the counts that is not atomic
    // could lose a step. Joining before the counts are read makes sure no copy is left.
    std::jthread other(copyOften);
    copyOften();
    other.join();
    EXPECT_EQ(counts(reader), std::pair(2, 1));
}

TEST(Array, EqualityComparesShapesAndBits)
{
    EXPECT_TRUE(HVDoubleArray() == HVMutableDoubleArray());
    // NaN equals itself here and 0.0 differs from -0.0, the reverse of what == does for numbers.
    EXPECT_TRUE(Vector<double>({kNaN}) == Vector<double>({kNaN}));
    EXPECT_TRUE(Vector<double>({0.0}) != Vector<double>({-0.0}));
    EXPECT_TRUE(Counting<int>(2, 3) != Counting<int>(3, 2));
}

TEST(Array, OnlyDoublesDropTheSignOfAnAssignedZero)
{
    HVMutableDoubleArray doubles(2);
    HVMutableFloatArray floats(2);
    doubles = -0.0;
    floats = -0.0;
    EXPECT_FALSE(std::signbit(doubles(1)));
    EXPECT_TRUE(std::signbit(floats(1)));
}

TEST(Array, CompoundAssignmentsWorkInPlace)
{
    HVMutableDoubleArray a = Vector<double>({1, 2});
    a += 4;
    // The array is both target and operand: (5, 6) becomes (25, 36).
    a *= a;
    a -= Vector<double>({20, 30});
    a /= 3;
    // The steps give (5, 6), (25, 36), (5, 6) and (5/3, 2). As equality compares bits, /= has to
    // give the directly rounded 5.0 / 3, unlike the operator /, which multiplies by the reciprocal
    // and ends one bit lower.
    EXPECT_EQ(a, Vector<double>({5.0 / 3, 2}));

    // Needs Copy(), as a shared handle would change along with a and the last comparison could not
    // fail.
    const HVDoubleArray before = a.Copy();
    const HVDoubleArray row = Counting<double>(1, 2);
    EXPECT_EQ(ReportsOf([&] { a += row, a -= row, a *= row, a /= row; }),
              (Lines{"A+=B: Incompatible sizes.", "A-=B: Incompatible sizes.",
                     "A*=B: Incompatible sizes.", "A/=B: Incompatible sizes."}));
    EXPECT_EQ(a, before);
}

TEST(ArrayPrinting, DescribesTheSizes)
{
    // The wording depends on the entry type: double arrays name their type, the int and char
    // arrays here do not.
    const std::pair<std::string, const char *> cases[] = {
        {InfoOf(HVDoubleArray()), "Empty\n"},
        {InfoOf(Counting<double>(1)), "double array with one entry\n"},
        {InfoOf(Counting<double>(4)), "double vector with 4 entries\n"},
        {InfoOf(Counting<double>(1, 5)), "1 x 5 double array\n"},
        {InfoOf(Counting<int>(1)), "1 entries\n"},
        {InfoOf(Counting<char>(3, 4, 5)), "3 x 4 x 5 array\n"}};
    for (const auto &[printed, expected] : cases)
        EXPECT_EQ(printed, expected);
}

TEST(ArrayPrinting, PrintsEntriesAsNumbersAndKeepsComplaintsOffTheErrorList)
{
    const HVIntArray a = Counting<int>(2, 3, 2);
    const HVFloatArray signs = Vector<float>({-1, 0, 2, kNaN, -kInfinity, kInfinity});
    const std::pair<std::function<void()>, const char *> cases[] = {
        {[&] { a.pall(); }, "0, 1\n2, 3\n4, 5\n"},
        {[&] { a.pi(1), a.pj(2); }, "1, 3, 5\n4, 5\n"},
        {[&] { a.pi(2), a.pj(-1); }, "Out of bounds.\nOut of bounds.\n"},
        {[&] { a.prange(5, 7), a.prange(3, 2), a.pcrange(1, 2); }, "5, 6, 7\n2, 3\n4, 5\n"},
        {[&] { a.prange(-1, 99), a.pcrange(0, 3); }, "start out of bounds\nend out of bounds\n"},
        {[&] { EXPECT_EQ(a.e(12) + a.e(1, 1) + a.e(0, 0, 1), 9); }, "Out of bounds\n"},
        {[&] { signs.psigns(), a.psigns(); }, "-0+*PM\nonly works for 2D arrays\n"},
        {[] {
             // Characters are printed as signed numbers, so 200 appears as -56 and 65 not as a
             // letter.
             Vector<char>({200, 65}).pall(), Vector<char>({-128}).psigns();
         },
         "-56, 65\n-\n"},
        {[] { Vector<unsigned char>({200}).pall(), HVCharArray().pall(); }, "200\nEmpty\n"},
        {[] { Counting<float>(2, 1, 2).pall(); }, "k = 0:\n  0, 1\nk = 1:\n  2, 3\n"},
        {[] { Counting<float>(1001).pall(); },
         "More than 1000 numbers, save it to a file instead.\n"}};
    // One more entry than the limit of 1000 is enough to replace the numbers by the message, as
    // the last case shows.
    for (const auto &[print, expected] : cases)
        EXPECT_EQ(PrintedBy(print), expected);
}

} // namespace
