/*
 * Checks a plot of one or more loops stored in a single two-row matrix, where a header column (0,
 * n) precedes the n points of each loop. The tests build such matrices directly or from separate x
 * and y arrays, then look at validation, extraction, spacing, ranges and saving. Several inputs
 * are chosen so that a header mistaken for a point would change the answer.
 */
#include <ZEDozeva/Variables/1D/HVPlot1D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

HVPlot1D TwoLoops()
{
    // Each inner list is a column. The first loop is the single point (7, 8), and the second has
    // the three points (1, 5), (2, 4) and (1, 5).
    return HVPlot1D(Matrix<double>({{0, 1}, {7, 8}, {0, 3}, {1, 5}, {2, 4}, {1, 5}}));
}

HVPlot1D PlotOver(std::initializer_list<double> x)
{
    return {Vector<double>(x), Counting<double>(static_cast<int>(x.size()))};
}

TEST(Plot1D, BadArraysAreReportedAndLeaveItEmpty)
{
    const auto refusal = [](const auto &...arrays) {
        return ReportsOf([&] { EXPECT_TRUE(HVPlot1D(arrays...).IsEmpty()); });
    };
    const auto withHeader = [](double length) {
        // The first loop is valid, so the check has to reach the second header. One column follows
        // it, which makes 1 the only length that fits; 2 already runs past the end.
        return Matrix<double>({{0, 1}, {5, 6}, {0, length}, {7, 8}});
    };
    for (const double length : {0.0, 1.5, kNaN})
        EXPECT_EQ(refusal(withHeader(length)), Lines{"HVPlot1D(Array): Invalid loop length."});
    // Infinity counts as too long, whereas NaN is an invalid length.
    for (const double length : {2.0, kInfinity})
        EXPECT_EQ(refusal(withHeader(length)),
                  Lines{"HVPlot1D(Array): A loop length is too long."});
    EXPECT_EQ(refusal(Counting<double>(3, 4)), Lines{"HVPlot1D(Array): Need two rows"});
    EXPECT_EQ(refusal(Counting<double>(3), Counting<double>(2)),
              Lines{"HVPlot1D(Array,Array): Incompatible lengths"});
    // Two empty arrays are a legitimate empty plot and raise no report.
    EXPECT_EQ(refusal(HVDoubleArray(), HVDoubleArray()), Lines{});
}

TEST(Plot1D, PacksAndUnpacksItsLoops)
{
    // Only the lengths have to agree: here y is a 1x3 matrix.
    EXPECT_EQ(HVPlot1D(Vector<double>({4, 5, 6}), Counting<double>(1, 3)).Data(),
              Matrix<double>({{0, 3}, {4, 0}, {5, 1}, {6, 2}}));

    const HVPlot1D plot = TwoLoops();
    EXPECT_EQ(plot.XValues(), Vector<double>({7, 1, 2, 1}));
    EXPECT_EQ(plot.YValues(), Vector<double>({8, 5, 4, 5}));
    EXPECT_EQ(plot.ExtractLoop(1), HVPlot1D(Vector<double>({1, 2, 1}), Vector<double>({5, 4, 5})));
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(plot.ExtractLoop(-1), HVPlot1D()); }),
              Lines{"HVPlot1D::ExtractLoop: Loop out of bounds (negative)"});
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(plot.ExtractLoop(2), HVPlot1D()); }),
              Lines{"HVPlot1D::ExtractLoop: Loop out of bounds (too large)"});

    EXPECT_EQ(InfoOf(plot), "4 xy values, 2 loops.\n");
    EXPECT_EQ(InfoOf(plot.ExtractLoop(1)), "3 xy values.\n");
    EXPECT_EQ(InfoOf(HVPlot1D()), "Empty Plot\n");
}

TEST(Plot1D, ContainsOnlyWhatALineWithinALoopReaches)
{
    for (const double x : {1.0, 1.5, 2.0})
        EXPECT_TRUE(TwoLoops().ContainsX(x)) << x;
    // 4 lies in the gap between the loops, and 7 is a loop of a single point, which draws no line.
    for (const double x : {0.5, 4.0, 7.0, kNaN})
        EXPECT_FALSE(TwoLoops().ContainsX(x)) << x;
}

TEST(Plot1D, IsUniformlySpacedOnlyAsOneLoopOfEqualSteps)
{
    // The steps may differ slightly: an error of 1e-6 passes, while 1e-4 below does not.
    // Descending x is accepted too.
    for (const HVPlot1D &plot : {PlotOver({0, 1, 2.000001}), PlotOver({5, 3})})
        EXPECT_TRUE(plot.UniformlySpaced()) << plot.Data();
    // The top row after the first header reads -2, -1, 0, 1, evenly spaced only if the second
    // header's 0 is taken for a point.
    const HVPlot1D evenColumns(Matrix<double>({{0, 2}, {-2, 0}, {-1, 0}, {0, 1}, {1, 0}}));
    for (const HVPlot1D &plot : {PlotOver({0, 1, 2.0001}), PlotOver({1, 1, 1}), PlotOver({1}),
                                 PlotOver({0, 1, kNaN, 9}), evenColumns, HVPlot1D()})
        EXPECT_FALSE(plot.UniformlySpaced()) << plot.Data();
}

TEST(Plot1D, RangesCoverTheFiniteCoordinates)
{
    // x and y are judged separately: the point (3, NaN) still counts for the x range, and
    // (-infinity, 2) is all that counts for y.
    const HVPlot1D plot(Vector<double>({3, -kInfinity, 1}), Vector<double>({kNaN, 2, kInfinity}));
    EXPECT_EQ(BoundingRange(plot), HVRegion1D(1, 3));
    EXPECT_EQ(ValueRange(plot), HVRegion1D(2, 2));
    // The y values are 8, 5, 4, 5. The loop lengths 1 and 3 in the same row must stay out.
    EXPECT_EQ(ValueRange(TwoLoops()), HVRegion1D(4, 8));
    EXPECT_FALSE(BoundingRange(PlotOver({kNaN})).isSet);
}

TEST(Plot1D, SavesItsArray)
{
    EXPECT_EQ(EntriesOf(TwoLoops()), Lines{"v double 2x6"});
    EXPECT_EQ(TagOf(TwoLoops()), "1D Plot");
    ExpectRoundTrip(TwoLoops());
    ExpectRoundTrip(HVPlot1D());
}

} // namespace
