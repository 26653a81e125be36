/*
 * Tests 3D paths in their two storage forms, and values attached to the points of a path. In the
 * loop form, a 3-row array, a header column such as (0, 0, n) stands before the n points of its
 * loop; in the segment form, a 6-row array, a column holds a start point and an end point. Small
 * builders supply the inputs, and expected failures go through Refusal, which checks that the
 * result is empty and hands back the reported messages for an exact comparison.
 */
#include <ZEDozeva/Variables/3D/HVPath3DValues.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

#include <cmath>

using HVDetail::ListOf;

namespace {

// Differs from the bounds of the paths below, such as x from 1 to 4 in Both(), so a computed
// bounding box cannot pass for this cropping box.
const HVRegion3D kBox({0, 1, 2}, {3, 4, 5});

HVPath3D Path(std::initializer_list<std::initializer_list<double>> columns)
{
    return {Matrix<double>(columns), kBox};
}

/// Its ends differ in z alone.
HVPath3D Line()
{
    return Path({{0, 0, 2}, {1, 2, 9}, {1, 2, 3}});
}

// A closed loop with sides of 3, 5 and 4 in the plane z = 4. Its first point is repeated at the
// end, so the header counts 4 points.
HVPath3D Triangle()
{
    return Path({{0, 0, 4}, {1, 2, 4}, {4, 2, 4}, {1, 6, 4}, {1, 2, 4}});
}

// The same line as Line(), as one column: (1, 2, 9) and then (1, 2, 3).
HVPath3D Segment()
{
    return Path({{1, 2, 9, 1, 2, 3}});
}

// The headers are in columns 0 and 3 of 8, with 2 and 4 points behind them. The sum is wrapped
// again so that the result has kBox, whatever the addition does with the boxes of its parts.
HVPath3D Both()
{
    return {(Line() + Triangle()).Data(), kBox};
}

/// The reports of an operation that must give the empty path, or empty values.
template <class Operation>
Lines Refusal(Operation operation)
{
    return ReportsOf([&] { EXPECT_TRUE(operation().IsEmpty()); });
}

TEST(Path3D, BadArraysAreReportedAndLeaveItEmpty)
{
    const auto refusal = [](const HVDoubleArray &array) {
        return Refusal([&] {
            const HVPath3D path(array, kBox);
            // A refused array must not leave the box behind, although kBox was passed along with
            // it.
            EXPECT_FALSE(path.CroppingBox().isSet);
            return path;
        });
    };
    // Only a length of 2 uses up both points. A length of 1 would leave the last column to be read
    // as a header that asks for 1 more point.
    const auto withHeader = [](double length) {
        return Matrix<double>({{2, 2, length}, {0, 0, 0}, {1, 1, 1}});
    };
    for (const double length : {1.0, 2.5, kNaN})
        EXPECT_EQ(refusal(withHeader(length)), Lines{"HVPath(Array): Invalid loop length."});
    // A whole number, but far outside the range of int, so it has a message of its own.
    EXPECT_EQ(refusal(withHeader(1e300)), Lines{"HVPath(Array): A loop length is too long."});
    EXPECT_EQ(refusal(Counting<double>(4, 3)), Lines{"HVPath(Array): Invalid size of path array."});
    // No array at all is a valid way to make the empty path, so nothing is reported.
    EXPECT_EQ(refusal(HVDoubleArray()), Lines{});

    HVPath3D path = Line();
    // Storing a path's own array changes no point, yet it drops the cropping box. The next line
    // also shows that equality of paths does not look at the box.
    EXPECT_TRUE(path.SetStorage(path.Data()));
    EXPECT_TRUE(path == Line() && !path.CroppingBox().isSet);
    // The empty array makes SetStorage return false as well, so false alone does not mean that the
    // array was malformed. Both cases must clear the old points and the old box.
    for (const HVDoubleArray &array : {HVDoubleArray(), HVDoubleArray(withHeader(1))}) {
        path = Line();
        ReportsOf([&] { EXPECT_FALSE(path.SetStorage(array)); });
        EXPECT_TRUE(path.IsEmpty() && !path.CroppingBox().isSet);
    }
}

TEST(Path3D, WhatNeedsLoopsReportsSegments)
{
    const HVPath3D path = Segment();
    // The second call runs only because the first returns 0, so both messages appear only if both
    // counts are 0 for segments.
    EXPECT_EQ(ReportsOf([&] { EXPECT_FALSE(path.NumberOfLoops() || path.NumberOfPoints()); }),
              (Lines{"HVPath3D::NumberOfLoops: Stored as segments",
                     "HVPath3D::NumberOfPoints: Stored as segments"}));
    EXPECT_EQ(Refusal([&] { return ExtractLoop(path, 0); }),
              Lines{"ExtractLoop(HVPath3D,int): Stored as segments"});
    EXPECT_EQ(Refusal([&] { return CombineLoops(path, 1); }),
              Lines{"CombineLoops(HVPath3D,eps): Path needs to be stored as loops"});
    EXPECT_EQ(Refusal([&] { return HVShiftScale3D() * path; }),
              Lines{"HVShiftScale3D*HVPath3D: Not implemented yet for a segmented path"});
    EXPECT_EQ(Refusal([&] { return Line() + path; }),
              Lines{"Path3D+Path3D: Both have to be stored as segments or loops."});
}

TEST(Path3D, TheEmptyPathIsInLoopFormOnly)
{
    const HVPath3D none;
    EXPECT_EQ(none.NumberOfLoops() + none.NumberOfPoints(), 0);
    EXPECT_TRUE(SegmentForm(none).IsEmpty() && CombineLoops(none, 1).IsEmpty());
    EXPECT_EQ(Refusal([&] { return ExtractLoop(none, 0); }),
              Lines{"ExtractLoop(HVPath3D,int): Index out of bounds"});
    EXPECT_EQ(ReportsOf([&] {
                  EXPECT_TRUE(std::isnan(FirstPoint(none).x) && std::isnan(LastPoint(none).z));
              }),
              (Lines{"FirstPoint(HVPath3D): Path is empty", "LastPoint(HVPath3D): Path is empty"}));

    EXPECT_EQ(Combine(ListOf(std::array{Line(), none, Triangle()})), Both());
    // An empty path in front does not fix the form of the result, but one after a segment path
    // counts as a loop path and is refused. The order in the list therefore matters.
    EXPECT_EQ(Combine(ListOf(std::array{none, Segment()})), Segment());
    EXPECT_EQ(Refusal([&] {
                  return Combine(ListOf(std::array{Segment(), none}));
              }),
              Lines{"Combine(List of HVPath3D): All the paths have to have the same type "
                    "(Loops or Segments)"});
}

TEST(Path3D, MeasuresBothForms)
{
    for (const HVPath3D &path : {Both(), SegmentForm(Both())}) {
        // Line() adds 9 - 3 = 6 and the triangle 3 + 5 + 4 = 12. Counting a header as a point, or
        // joining the two loops, would change the sum.
        EXPECT_EQ(Length(path), 18);
        EXPECT_EQ(BoundingBox(path), HVRegion3D({1, 2, 3}, {4, 6, 9}));
        EXPECT_EQ(InfoOf(FirstPoint(path)) + InfoOf(LastPoint(path)), "(1, 2, 9)\n(1, 2, 4)\n");
    }
    // Only the coordinate that is NaN is skipped: x comes from the end point alone, while y and z
    // still use both ends. Once an axis has no number left, as z on the next line, the whole box
    // is unset.
    EXPECT_EQ(BoundingBox(Path({{kNaN, 1, 2, 3, 4, 5}})), HVRegion3D({3, 1, 2}, {3, 4, 5}));
    EXPECT_FALSE(BoundingBox(Path({{0, 1, kNaN, 3, 4, kNaN}})).isSet);
}

TEST(Path3D, ConvertsBetweenTheForms)
{
    EXPECT_EQ(SegmentForm(Line()), Segment());
    // The segment from (7, 7, 7) to itself has no length and disappears. The closed triangle comes
    // out before the line and starts at its second point, so neither the order of loops nor the
    // starting point of a closed loop survives the round trip.
    EXPECT_EQ(LoopForm(Path({{7, 7, 7, 7, 7, 7}}) + SegmentForm(Both())),
              Path({{0, 0, 4}, {4, 2, 4}, {1, 6, 4}, {1, 2, 4}, {4, 2, 4}}) + Line());
}

TEST(Path3D, CombinesLoopsAndDropsOnlyPointsStrictlyCloserThanEps)
{
    const HVPath3D next = Path({{0, 0, 2}, {1, 2, 5}, {8, 8, 8}});
    // The first loop ends at (1, 2, 3) and the next starts at (1, 2, 5), which is 2 away and less
    // than 2.5, so (1, 2, 5) is dropped. The jump from (8, 8, 8) is longer, so both its ends stay
    // and 5 points remain.
    EXPECT_EQ(CombineLoops(Line() + next + Line(), 2.5),
              Path({{0, 0, 5}, {1, 2, 9}, {1, 2, 3}, {8, 8, 8}, {1, 2, 9}, {1, 2, 3}}));
    // A distance of exactly 2 is not below an eps of 2, so the point stays. The negative eps drops
    // nothing either; using its absolute value of 3 would lose the point.
    for (const double eps : {2.0, -3.0})
        EXPECT_EQ(CombineLoops(Line() + next, eps),
                  Path({{0, 0, 4}, {1, 2, 9}, {1, 2, 3}, {1, 2, 5}, {8, 8, 8}}));
}

TEST(Path3D, ShiftsAndScalesPointsButNotHeaders)
{
    // Scaling comes before shifting: z = 9 becomes 30 + 4 * 9 = 66. The two loops put a second
    // header in column 3, which must also keep its length of 2.
    const HVPath3D moved = Path({{0, 0, 2}, {12, 26, 66}, {12, 26, 42}});
    EXPECT_EQ(HVShiftScale3D({10, 20, 30}, 2, 3, 4) * (Line() + Line()), moved + moved);
}

TEST(Path3D, OnlyUnchangedPathsAndExtractedLoopsKeepTheCroppingBox)
{
    // These calls have nothing to convert, join or move: the path already has the wanted form, has
    // a single loop, or meets the identity transformation. ExtractLoop is the exception, since it
    // keeps the box although it returns a part.
    for (const HVPath3D &kept : {LoopForm(Line()), SegmentForm(Segment()), CombineLoops(Line(), 1),
                                 HVShiftScale3D() * Line(), ExtractLoop(Both(), 1)})
        EXPECT_EQ(kept.CroppingBox(), kBox);
    for (const HVPath3D &lost : {LoopForm(Segment()), SegmentForm(Line()), CombineLoops(Both(), 1),
                                 ShiftBy({0, 0, 1}) * Line()})
        EXPECT_FALSE(lost.CroppingBox().isSet);
}

TEST(Path3D, SavesItsArrayAndReadsACroppingBox)
{
    // The six numbers are the bounding box. The cropping box that Both() has is not among the
    // entries.
    EXPECT_EQ(EntriesOf(Both()), (Lines{"v_bbox3D double 6", "v double 3x8"}));
    EXPECT_EQ(TagOf(Both()), "3D Path");
    for (const HVPath3D &path : {Both(), Segment(), HVPath3D()})
        ExpectRoundTrip(path);

    Recorder storage;
    Write(storage, "a", Line());
    // A box stored under the name of the path plus "_loc" is picked up as the cropping box on
    // reading, though writing the path did not create it.
    Write(storage, "a_loc", kBox);
    EXPECT_EQ(HVDetail::ReadAs<HVPath3D>(storage, "a").CroppingBox(), kBox);
}

TEST(Path3D, PrintsItself)
{
    EXPECT_EQ(InfoOf(HVPath3D()), "Empty Path\n");
    EXPECT_EQ(InfoOf(Segment()), "one segment\n");
    EXPECT_EQ(InfoOf(Line()), "2 points, 1 loop.\n");
    EXPECT_EQ(InfoOf(Both()), "5 points, 2 loops.\n");
    EXPECT_EQ(AllOf(Line()), AllOf(Matrix<double>({{1, 2, 9}, {1, 2, 3}})));
}

// Values use the column layout of the path, so entries 0 and 3 belong to headers. The first is 0
// instead of the loop length 2, which is accepted; the second is the length 4.
HVPath3DValues OnBoth()
{
    return {Both(), Vector<double>({0, 15, kNaN, 4, 11, 12, 13, 14})};
}

TEST(Path3DValues, BadArgumentsAreReportedAndLeaveItEmpty)
{
    const auto refusal = [](const HVPath3D &path, const HVDoubleArray &values) {
        return Refusal([&] { return HVPath3DValues(path, values); });
    };
    const std::string at = "HVPath3DValues(path,values): ";
    // The second array has 3 numbers too, but in one row, so matching the count alone is not
    // enough: a plain vector is needed.
    for (const auto &values : {Counting<double>(2), Counting<double>(1, 3), Counting<double>(3, 2)})
        EXPECT_EQ(refusal(Line(), values),
                  Lines{at + "incompatible arguments.  Need to have the same length"});
    // The numbers 0 to 7 have the right length, and the 0 at the first header is allowed, but
    // entry 3 is 3 where the second header says 4.
    EXPECT_EQ(refusal(Both(), Counting<double>(8)),
              Lines{at + "value array does not have the same loop structure as the path."});
    EXPECT_EQ(refusal(Segment(), Counting<double>(1)),
              Lines{at + "Path needs to be stored as loops"});
    // With an empty path the values are ignored silently, whatever their length.
    EXPECT_EQ(refusal(HVPath3D(), Counting<double>(1)), Lines{});
    EXPECT_EQ(Refusal([] { return HVMutablePath3DValues(Segment()); }),
              Lines{"HVMutablePath3DValues(Path): Path needs to be stored as loops"});
}

TEST(Path3DValues, WritesReachReadOnlyCopiesAndSpareTheHeaders)
{
    HVMutablePath3DValues writable(Line() + Line());
    const HVPath3DValues copy = writable;
    // New values start as zeros with the loop lengths filled in at the headers.
    EXPECT_EQ(copy.Values(), Vector<double>({2, 0, 0, 2, 0, 0}));
    // Assigning a number fills the points and leaves the lengths in entries 0 and 3 alone. The
    // write through Values() then reaches entry 4, the first point of the second loop, and the
    // copy made earlier sees both changes.
    writable = 7;
    writable.Values()(4) = 8;
    EXPECT_EQ(copy.Values(), Vector<double>({2, 7, 7, 2, 8, 7}));
}

TEST(Path3DValues, SubtractsOnEqualPaths)
{
    const HVPath3DValues a(Line(), Vector<double>({0, 5, 9}));
    const HVPath3DValues b(Line(), Vector<double>({2, 1, 3}));
    // The header is not subtracted: 0 - 2 would give -2, but the result holds the loop length 2.
    EXPECT_EQ((a - b).Values(), Vector<double>({2, 4, 6}));
    EXPECT_EQ(Refusal([&] { return a - OnBoth(); }),
              Lines{"HVPath3DValues-HVPath3DValues: Needs to be defined on the same path"});
}

TEST(Path3DValues, ComesApartIntoLoopsAndBackTogether)
{
    const HVPath3DValues line = ExtractLoop(OnBoth(), 0);
    EXPECT_EQ(line, HVPath3DValues(Line(), Vector<double>({0, 15, kNaN})));
    EXPECT_EQ(Combine(ListOf(std::array{line})).Path().CroppingBox(), kBox);
    // The empty values in the middle are passed over, so the two extracted loops give back the
    // original.
    EXPECT_EQ(Combine(ListOf(std::array{line, HVPath3DValues(), ExtractLoop(OnBoth(), 1)})),
              OnBoth());
    EXPECT_TRUE(Combine(HVList<HVPath3DValues>()).IsEmpty());
    EXPECT_EQ(Refusal([] { return ExtractLoop(OnBoth(), 2); }),
              Lines{"ExtractLoop(HVPath3DValues,int): Index out of bounds"});
}

TEST(Path3DValues, RangeAndPrintLeaveOutTheHeaders)
{
    // The header entries 0 and 4 would pull the minimum down to 0, and the NaN of the second point
    // is skipped.
    EXPECT_EQ(ValueRange(OnBoth()), HVRegion1D(11, 15));
    EXPECT_EQ(AllOf(OnBoth()), "Loop #0\n0 : 1, 2, 9 : 15\n1 : 1, 2, 3 : nan\n"
                               "Loop #1\n0 : 1, 2, 4 : 11\n1 : 4, 2, 4 : 12\n"
                               "2 : 1, 6, 4 : 13\n3 : 1, 2, 4 : 14\n");
    EXPECT_EQ(AllOf(HVPath3DValues()), "Empty\n");
}

TEST(Path3DValues, SavesItsValuesBesideThePath)
{
    EXPECT_EQ(EntriesOf(OnBoth()), (Lines{"v_V double 8", "v_bbox3D double 6", "v double 3x8"}));
    EXPECT_EQ(TagOf(OnBoth()), "3D Path Values");
    ExpectRoundTrip(OnBoth());
    ExpectRoundTrip(HVPath3DValues());
}

TEST(Path3DValues, ARecordSharesThePathUntilItMoves)
{
    HVMutableDoubleArray data = Both().Data().Copy();
    // The path uses the array of data without copying it, which lets the later write to data move
    // a point of the path.
    HVMutablePath3DValues values{HVPath3D(data)};
    Recorder storage;
    HVPath3D_SaveInfo info;
    Write(storage, "a", values, info);
    Write(storage, "b", values = 7, info);
    // Moves the first point from x = 1 to x = 2. Other points still have x = 1, so the bounding
    // box stays the same and the record has to notice the change from the points themselves.
    data(0, 1) = 2; // inside the bounding box
    Write(storage, "c", values, info);
    // An unchanged path is not stored again: the entry holds the name of the record that has it.
    EXPECT_EQ(storage.ReadString("b"), "a");

    HVPath3DValues back;
    Read(storage, "b", back, info);
    // Record "b" gives the path as it was before the move, together with its own values.
    EXPECT_EQ(back, HVPath3DValues(Both(), values.Values()));
    Read(storage, "c", back, info);
    EXPECT_EQ(back, values);
}

} // namespace
