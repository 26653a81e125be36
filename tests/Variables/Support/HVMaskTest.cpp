/*
 * Builds masks, which mark points of an m x n x o grid by inclusive intervals of offsets, and
 * checks what they hold, print, save and refuse. A mask comes from a list of intervals or from an
 * array whose non-zero entries are its points; its offsets and its picture of 0 and 1 describe the
 * same points. Refused arguments leave a report and an empty mask, which differs from a mask that
 * has a grid but no points.
 */
#include <ZEDozeva/Variables/Support/HVMask.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

HVMask Interval(int first, int last, int m, int n, int o = 1)
{
    return {HVDetail::Column({first, last}), m, n, o};
}

template <class... Arguments>
Lines Refusal(const Arguments &...arguments)
{
    return ReportsOf([&] { EXPECT_EQ(InfoOf(HVMask(arguments...)), "Empty\n"); });
}

TEST(Mask, BadArgumentsAreReportedAndLeaveItEmpty)
{
    const std::string at = "HVMask(intervals,...): ";
    EXPECT_EQ(Refusal(HVIntArray(), 3, -2, 1),
              Lines{"HVMask::CreateFromIntervals(intervals,...): One of the indices is negative"});
    EXPECT_EQ(Refusal(Counting<int>(3), 3, 2, 1), Lines{at + "interval array has incorrect size"});
    EXPECT_EQ(Refusal(Matrix<int>({{0, 2}, {1, 3}, {5, 4}}), 3, 2, 1),
              Lines{at + "One of the intervals is incorrect."});
    EXPECT_EQ(Refusal(Matrix<int>({{0, 2}, {2, 5}}), 3, 2, 1),
              Lines{at + "Intervals need to be in increasing order."});
    EXPECT_EQ(Refusal(Vector<int>({0, 6}), 3, 2, 1), Lines{at + "Out of bounds."});
    EXPECT_EQ(Refusal(Vector<int>({-1, 5}), 3, 2, 1), Lines{at + "Out of bounds."});
    // 65536 * 65537 is 65536 more than 2^32, so a 32-bit product would wrap to 65536 and the
    // interval would seem to fit.
    EXPECT_EQ(Refusal(Vector<int>({0, 1}), 65536, 65537, 1),
              Lines{at + "The grid has too many points."});
    EXPECT_EQ(Refusal(2, 3, -1), Lines{"HVMask(m,n,o): One of the indices is  negative"});
    EXPECT_EQ(Refusal(INT_MAX, INT_MAX, INT_MAX),
              Lines{"HVMask(m,n,o): The grid has too many points."});
    // A size of zero is no fault: the mask is empty without a report.
    EXPECT_EQ(Refusal(2, 0, 1), Lines{});
}

TEST(Mask, IntervalsGiveOffsetsAndAPictureThatCopiesShare)
{
    const HVMask mask(Matrix<int>({{1, 3}, {4, 4}}), 3, 2, 1);
    const HVMask copy = mask;
    EXPECT_EQ(mask.Intervals().n(), 2);
    EXPECT_EQ(mask.Offsets(), Vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(mask.MaskArray(), Matrix<char>({{0, 1, 1}, {1, 1, 0}}));
    EXPECT_EQ(copy.Offsets().Pointer(), mask.Offsets().Pointer());
    EXPECT_EQ(mask, HVMask(mask.Intervals(), 9, 9, 9));

    const HVMask none(2, 1, 1);
    EXPECT_TRUE(!none.IsEmpty() && none.Offsets().IsEmpty());
    EXPECT_EQ(none.MaskArray(), Vector<char>({0, 0}));
}

TEST(Mask, KeepsItsPointsWhenTheGivenIntervalsAreOverwritten)
{
    HVMutableIntArray intervals = Vector<int>({1, 2});
    const HVMask mask(intervals, 3, 1, 1);
    EXPECT_EQ(mask.Intervals().Pointer(), intervals.Pointer());
    // The mask shares this memory, so 500 now stands in its intervals. Its points must still be
    // those given at construction, as following 500 would run far past the grid of three.
    intervals(1) = 500;
    EXPECT_EQ(mask.Offsets(), Vector<int>({1, 2}));
    EXPECT_EQ(mask.MaskArray(), Vector<char>({0, 1, 1}));
}

TEST(Mask, RunsOfAnArrayEndWithTheirColumn)
{
    const HVCharArray zeroOrOne = Matrix<char>({{0, 1, 1}, {1, 0, 1}});
    const HVMask mask(zeroOrOne);
    // Offsets 1, 2 and 3 are all set, but the run is cut between 2 and 3, where the first column
    // ends.
    EXPECT_EQ(mask.Intervals(), Matrix<int>({{1, 2}, {3, 3}, {5, 5}}));
    EXPECT_EQ(mask.MaskArray().Pointer(), zeroOrOne.Pointer());

    const HVMask other(Matrix<char>({{0, 2, 1}, {-1, 0, 1}}));
    EXPECT_EQ(other, mask);
    EXPECT_EQ(other.MaskArray(), zeroOrOne);
}

TEST(Mask, FindsAndRemovesTheEdgePointsOfEveryInterval)
{
    const int m = 5, n = 6;
    for (const int o : {1, 5}) {
        const auto depthOf = [&](int offset) {
            const int i = offset % m, j = offset / m % n, k = offset / (m * n);
            // Steps to the nearest border of the grid, 0 on it. A single layer has no border in
            // the third direction, so k does not count there.
            return std::min({i, m - 1 - i, j, n - 1 - j, o > 1 ? std::min(k, o - 1 - k) : INT_MAX});
        };
        for (int first = 0; first < m * n * o; ++first) {
            // Up to 35 points exceed the 30 of a layer, so some intervals cross into the next one.
            for (int last = first; last < std::min(first + 35, m * n * o); ++last) {
                const HVMask mask = Interval(first, last, m, n, o);
                for (const int width : {0, 1, 2, INT_MAX}) {
                    std::vector<int> inner;
                    for (int offset = first; offset <= last; ++offset)
                        if (depthOf(offset) >= width)
                            inner.push_back(offset);
                    const HVIntArray kept = RemoveEdgeFromMask(mask, width).Offsets();
                    ASSERT_EQ(std::vector(kept.begin(), kept.end()), inner);
                    // The interval has last - first + 1 points, so keeping at most last - first
                    // means that at least one lay near the edge.
                    ASSERT_EQ(mask.ContainsPointOnEdge(width), kept.Length() <= last - first);
                }
            }
        }
    }
    // By the depth above all five points would lie on the border, but a grid of one row loses none
    // of them.
    EXPECT_EQ(RemoveEdgeFromMask(Interval(0, 4, 1, 5), 2).NumberOfPoints(), 5);
}

TEST(Mask, SubtractionNeedsEqualSizes)
{
    const HVMask all(Matrix<char>({{1, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ((all - Interval(1, 3, 3, 2)).Offsets(), Vector<int>({0, 4, 5}));
    EXPECT_EQ(InfoOf(all - all), "3 x 2 mask with 0 points.\n");
    EXPECT_EQ(all.MaskArray()(1), 1);
    EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE((all - HVMask(2, 3, 1)).IsEmpty()); }),
              Lines{"HVMask-HVMask: Incompatible sizes"});
}

TEST(Mask, SavesItsSizesAndIntervals)
{
    EXPECT_EQ(EntriesOf(Interval(1, 4, 3, 2)), (Lines{"v_dim int 2", "v int 2"}));
    EXPECT_EQ(EntriesOf(HVMask(3, 2, 4)), (Lines{"v_dim int 3", "v int 0"}));
    EXPECT_EQ(EntriesOf(HVMask()), Lines{"v int 0"});
    for (const HVMask &mask : {Interval(1, 4, 3, 2), Interval(1, 9, 3, 2, 4), HVMask(3, 2, 4)})
        ExpectRoundTrip(mask);

    Recorder storage;
    Write(storage, "v", HVMask());
    HVMask mask(3, 2, 1);
    // The empty mask saved no v_dim, so reading reports it. The target loses its former 3 x 2 grid
    // all the same.
    EXPECT_EQ(ReportsOf([&] { Read(storage, "v", mask); }), Lines{"Recorder: no v_dim"});
    EXPECT_TRUE(mask.IsEmpty());
}

TEST(Mask, PrintsItself)
{
    EXPECT_EQ(InfoOf(Interval(1, 9, 3, 2, 4)), "3 x 2 x 4 mask with 9 points.\n");
    // Each line of text is a column of the grid, the last column on top. Offset 3 ends the first
    // column, 4 and 5 begin the second. Unmarked points show as '-' on the border and as a blank
    // inside, here offset 6.
    EXPECT_EQ(PrintedBy([] { Interval(3, 5, 4, 3).pstars(); }), "----\n** -\n---*\n");
    EXPECT_EQ(PrintedBy([] { HVMask().pstars(), HVMask(2, 2, 2).pstars(); }),
              "empty mask\n3D mask, can't print\n");
    EXPECT_EQ(PrintedBy([] { HVMask(HVIntArray(), 0, 1000, 1).pstars(); }), "");
}

} // namespace
