/*
 * Exercises 2D paths, whose array holds either loops or segments. In loop form a column with the
 * length precedes the points of each loop; in segment form each column holds two end points. The
 * tests build small paths, convert them between the forms, to point numbers and to storage, and
 * compare the results. Equality ignores the cropping box, so that is checked separately.
 * Constructors must turn away bad lengths and sizes with a report, and later traversals must cope
 * with an array that changed after it was accepted.
 */
#include <ZEDozeva/Variables/2D/HVPath2D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

using HVDetail::ListOf;

namespace {

const HVRegion2D kBox({0, 2}, {1, 3.5});

// Each inner list is one column: two numbers for loops, four for segments. The result has the
// cropping box kBox.
HVPath2D Path(std::initializer_list<std::initializer_list<double>> columns)
{
    return {Matrix<double>(columns), kBox};
}

HVPath2D Open()
{
    // The column {0, 3} announces three points; the last differs from the first, so the loop is
    // open. Its length is 5 + 2 = 7.
    return Path({{0, 3}, {5, 5}, {8, 9}, {8, 7}});
}

HVPath2D Triangle()
{
    // Four points are stored, but the last repeats the first and closes the loop, which leaves
    // three distinct ones.
    return Path({{0, 4}, {0, 0}, {3, 0}, {0, 4}, {0, 0}});
}

HVPath2D Segment()
{
    // One column of four numbers: the segment from (1, 2) to (4, 6).
    return Path({{1, 2, 4, 6}});
}

// Returns the reports of a constructor call and checks that the refused path has neither points
// nor a cropping box.
template <class... Arguments>
Lines Refusal(const Arguments &...arguments)
{
    return ReportsOf([&] {
        const HVPath2D path(arguments...);
        EXPECT_TRUE(path.IsEmpty() && !path.CroppingBox().isSet);
    });
}

TEST(Path2D, BadArraysAreReportedAndLeaveItEmpty)
{
    const std::string at = "HVPath(Array): ";
    const auto withHeader = [](double length) {
        // The first loop is sound, so the fault lies in the header in column 3, which has two
        // columns after it. A length of 2 would fit.
        return Matrix<double>({{9, 2}, {0, 0}, {1, 1}, {0, length}, {2, 2}, {3, 3}});
    };
    for (const double length : {1.0, 1.5, 0.0, -kInfinity, kNaN})
        EXPECT_EQ(Refusal(withHeader(length), kBox),
                  Lines{at + "Invalid loop length in column 3."});
    // 4294967298 is 2^32 + 2 and would wrap to the fitting length 2 in 32 bits, so the check has
    // to come before the conversion to int.
    for (const double length : {3.0, 4294967298.0, kInfinity})
        EXPECT_EQ(Refusal(withHeader(length), kBox), Lines{at + "A loop length is too long."});
    for (const auto &array : {Counting<double>(3, 4), Counting<double>(4, 2, 2)})
        EXPECT_EQ(Refusal(array), Lines{at + "Invalid size of path array."});
    EXPECT_EQ(Refusal(HVDoubleArray(), kBox), Lines{});

    HVPath2D path = Open();
    // An array that is refused later must leave the earlier contents in place.
    EXPECT_FALSE(path.SetStorage(HVDoubleArray()));
    EXPECT_EQ(path, Open());
}

TEST(Path2D, StaysInsideItsArrayWhenAHeaderIsOverwritten)
{
    HVMutableDoubleArray data = (Open() + Triangle()).Data().Copy();
    // The path shares this array, so the writes below change a header that was already checked.
    // Column 4 starts the triangle, with four columns after it, so even a length of 5 is too long.
    // Traversal has to stop there and give the first loop alone.
    const HVPath2D path(data);
    for (const double length : {5.0, -1.0, kNaN}) {
        data(1, 4) = length;
        EXPECT_EQ(Points(path), Points(Open()));
    }
}

TEST(Path2D, NumbersItsPointsWithoutThoseThatCloseALoop)
{
    const HVPath2D path = Triangle() + Open() + Triangle();
    EXPECT_EQ(path.NumberOfLoops(), 3);
    EXPECT_EQ(path.NumberOfPoints(), 9);
    EXPECT_EQ(Points(Triangle() + Open()),
              Matrix<double>({{0, 0}, {3, 0}, {0, 4}, {5, 5}, {8, 9}, {8, 7}}));
    // Same layout as the path, with lengths followed by point numbers. The 0 before the second
    // length closes the first triangle. The last triangle gets the new numbers 6 to 8 although its
    // points coincide with 0 to 2.
    EXPECT_EQ(PointOffsets(path), Vector<int>({4, 0, 1, 2, 0, 3, 3, 4, 5, 4, 6, 7, 8, 6}));
    // A closed loop of three points gives three segments, the open one just two.
    EXPECT_EQ(SegmentsAsOffsets(path),
              Matrix<int>({{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {8, 6}}));
    EXPECT_EQ(HVPath2D(PointOffsets(path), Points(path)), path);
    EXPECT_EQ(SegmentsAsOffsetsAndPoints(SegmentsAsOffsets(path), Points(path)), SegmentForm(path));

    EXPECT_FALSE(path.IsClosed());
    EXPECT_TRUE((Triangle() + Triangle()).IsClosed());
    // Both points are the same NaN pair, but NaN is unequal to itself, so the loop does not count
    // as closed.
    EXPECT_FALSE(Path({{0, 2}, {kNaN, 0}, {kNaN, 0}}).IsClosed());
}

TEST(Path2D, LoopQueriesReportSegmentsAndTheEmptyPath)
{
    for (const HVPath2D &path : {Segment(), HVPath2D()}) {
        const Lines reports = ReportsOf([&] {
            // Each operand must come out as 0 or false, or the rest would be skipped and their
            // reports would be missing. The && chain below depends on true in the same way.
            EXPECT_FALSE(path.NumberOfLoops() || path.NumberOfPoints() || path.IsClosed());
            EXPECT_TRUE(Points(path).IsEmpty() && PointOffsets(path).IsEmpty() &&
                        SegmentsAsOffsets(path).IsEmpty() && ExtractLoop(path, 0).IsEmpty());
        });
        // An empty path counts as segments here and gives the same seven reports.
        EXPECT_EQ(reports, (Lines{"HVPath2D::NumberOfLoops: Stored as segments",
                                  "HVPath2D::NumberOfPoints: Stored as segments",
                                  "HVPath2D::IsClosed: Stored as segments, convert to loop form",
                                  "HVPath2D::Points: Stored as segments",
                                  "HVPath2D::Points: Stored as segments",
                                  "HVPath2D::SegmentsAsOffsets: Stored as segments",
                                  "ExtractLoop(HVPath2D,int): Stored as segments"}));
    }
}

TEST(Path2D, ChecksPointNumbers)
{
    const HVDoubleArray points = Counting<double>(2, 3);
    const std::string at = "HVPath(connections,points): ";
    // Points 0 to 2 exist. The chains are, in order, shorter than two points, longer than the list
    // by a length that could overflow a sum, cut off, and with a number above and below the range.
    for (const auto &chains :
         {Vector<int>({1, 0}), Vector<int>({2, 0, 1, INT_MAX, 0}), Vector<int>({2, 0}),
          Vector<int>({2, 0, 3}), Vector<int>({2, -1, 0})})
        EXPECT_EQ(Refusal(chains, points), Lines{at + "Invalid input format"}) << chains;
    // Three numbers in a row instead of a column are refused for their shape.
    EXPECT_EQ(Refusal(Matrix<int>({{2}, {0}, {1}}), points), Lines{at + "Invalid input arrays"});
    EXPECT_EQ(Refusal(Vector<int>({2, 0, 1}), HVDoubleArray()), Lines{at + "Invalid input arrays"});
    EXPECT_EQ(Refusal(HVIntArray(), HVDoubleArray()), Lines{});

    // If either number is out of range the whole column becomes 0, so the other segments keep
    // their places. The middle one joins point 2 at (4, 5) to point 1 at (2, 3).
    EXPECT_EQ(SegmentsAsOffsetsAndPoints(Matrix<int>({{1, 3}, {2, 1}, {-1, 1}}), points),
              Path({{0, 0, 0, 0}, {4, 5, 2, 3}, {0, 0, 0, 0}}));
    EXPECT_EQ(
        ReportsOf([] { SegmentsAsOffsetsAndPoints(Counting<int>(3), Counting<double>(2, 2, 2)); }),
        (Lines{"SegmentsAsOffsetsAndPoints(offsets,points): Invalid size for offset array.",
               "SegmentsAsOffsetsAndPoints(offsets,points): Invalid size for point array."}));
}

TEST(Path2D, ConvertsBetweenTheForms)
{
    EXPECT_EQ(SegmentForm(Open()), Path({{5, 5, 8, 9}, {8, 9, 8, 7}}));
    EXPECT_EQ(SegmentForm(Open()).CroppingBox(), kBox);

    // The sides come out of order, and the second column is a segment of length zero. The loop
    // form joins the sides where their ends meet and drops that one.
    const HVPath2D square =
        Path({{0, 0, 1, 0}, {1, 1, 1, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}, {0, 1, 0, 0}});
    EXPECT_EQ(LoopForm(square), Path({{0, 5}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}}));
    // Joining segments loses the cropping box, while a path already in loop form keeps it.
    EXPECT_FALSE(LoopForm(square).CroppingBox().isSet);
    EXPECT_EQ(LoopForm(Open()).CroppingBox(), kBox);
    EXPECT_TRUE(LoopForm(Path({{1, 1, 1, 1}})).IsEmpty());
    // A NaN end matches nothing, not even itself, so the segments are not joined and the second
    // does not pass for one of length zero.
    EXPECT_EQ(LoopForm(Path({{0, 0, kNaN, 1}, {kNaN, 1, kNaN, 1}})).NumberOfLoops(), 2);
}

TEST(Path2D, ExtractsALoopWithTheCroppingBox)
{
    // The sum has no cropping box, so the path is built anew with one.
    const HVPath2D path((Open() + Triangle()).Data(), kBox);
    EXPECT_EQ(ExtractLoop(path, 1), Triangle());
    EXPECT_EQ(ExtractLoop(path, 0).CroppingBox(), kBox);
    for (const int k : {-1, 2})
        EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(ExtractLoop(path, k).IsEmpty()); }),
                  Lines{"ExtractLoop(HVPath2D,int): Index out of bounds"});
}

TEST(Path2D, JoinsPathsOfOneFormAndSkipsEmptyOnes)
{
    const HVPath2D none;
    EXPECT_EQ(Combine(ListOf(std::array{none, Open(), none, Triangle()})), Open() + Triangle());
    EXPECT_EQ(Combine(ListOf(std::array{Segment(), none, Segment()})),
              Path({{1, 2, 4, 6}, {1, 2, 4, 6}}));
    EXPECT_TRUE(Combine(ListOf(std::array{none, none})).IsEmpty());

    // The box survives if the other operand is empty or the list has a single path.
    for (const HVPath2D &kept :
         {none + Segment(), Open() + none, Combine(ListOf(std::array{Open()}))})
        EXPECT_EQ(kept.CroppingBox(), kBox);
    // Two equal boxes are not kept, and a list of two loses the box even if one entry is empty.
    for (const HVPath2D &lost : {Open() + Open(), Combine(ListOf(std::array{Open(), none}))})
        EXPECT_FALSE(lost.CroppingBox().isSet);

    const Lines reports = ReportsOf([] {
        EXPECT_TRUE((Open() + Segment()).IsEmpty());
        EXPECT_TRUE(Combine(ListOf(std::array{Segment(), Open()})).IsEmpty());
    });
    EXPECT_EQ(reports, (Lines{"Path+Path: Both have to be stored as segments or loops.",
                              "Combine(List of HVPath2D): All the paths have to have the same type "
                              "(Loops or Segments)"}));
}

TEST(Path2D, MakesCirclesAndOutlines)
{
    const HVPath2D circle = Circle({1, 2}, 3, 4);
    // The header counts five points for four sides, as the start at angle 0 is repeated at the
    // end.
    const HVDoubleArray expected =
        Matrix<double>({{0, 5}, {4, 2}, {1, 5}, {-2, 2}, {1, -1}, {4, 2}});
    // The loop below indexes the data by the length of the expected array, so a wrong size has to
    // stop the test here.
    ASSERT_EQ(circle.Data().n(), 6);
    for (int i = 0; i < expected.Length(); ++i)
        EXPECT_NEAR(circle.Data()(i), expected(i), 1e-14);
    EXPECT_TRUE(circle.IsClosed());
    EXPECT_TRUE(Circle({}, 1, 1).IsEmpty());
    // The header and the closing point would take the number of columns beyond the range of int.
    EXPECT_EQ(ReportsOf([] { EXPECT_TRUE(Circle({}, 1, INT_MAX).IsEmpty()); }).size(), 1u);

    EXPECT_EQ(CreatePath(kBox), Path({{0, 5}, {0, 2}, {1, 2}, {1, 3.5}, {0, 3.5}, {0, 2}}));
}

TEST(Path2D, MeasuresBothForms)
{
    // The lengths add up to 5 + 2 + 1 = 8, with nothing counted for the gap between the loops.
    const HVPath2D loops = Open() + Path({{0, 2}, {4, 6}, {5, 6}});
    for (const HVPath2D &path : {loops, SegmentForm(loops)}) {
        EXPECT_EQ(Length(path), 8);
        EXPECT_EQ(BoundingBox(path), HVRegion2D({4, 5}, {8, 9}));
    }
    EXPECT_EQ(Length(HVPath2D()), 0);
    // NaN is skipped for each coordinate by itself, so the first point still contributes its
    // infinite y.
    EXPECT_EQ(BoundingBox(Path({{kNaN, kInfinity, 1, 2}})), HVRegion2D({1, 2}, {1, kInfinity}));
    // The x values are fine, but without a single usable y there is no box.
    EXPECT_FALSE(BoundingBox(Path({{1, kNaN, 2, kNaN}})).isSet);
}

TEST(Path2D, SavesItsArrayAndReadsACroppingBox)
{
    EXPECT_EQ(EntriesOf(Triangle()), (Lines{"v_bbox2D double 4", "v double 2x5"}));
    EXPECT_EQ(EntriesOf(HVPath2D()), (Lines{"v_bbox2D double 0", "v double 0"}));
    EXPECT_EQ(TagOf(Triangle()), "2D Path");
    for (const HVPath2D &path : {Triangle(), Segment(), HVPath2D()})
        ExpectRoundTrip(path);

    Recorder storage;
    HVPath2D_SaveInfo info;
    Write(storage, "a", Triangle(), info);
    Write(storage, "b", Triangle(), info);
    // The second record holds just the name of the first, since the path is the same.
    EXPECT_EQ(storage.Log().back(), "b \"a\"");
    EXPECT_FALSE(HVDetail::ReadAs<HVPath2D>(storage, "b").CroppingBox().isSet);
    // Writing a path leaves its cropping box out, but reading looks for this entry, and a record
    // that refers to "a" finds the one of "a".
    Write(storage, "a_loc", kBox);
    EXPECT_EQ(HVDetail::ReadAs<HVPath2D>(storage, "b").CroppingBox(), kBox);
}

TEST(Path2D, PrintsItself)
{
    EXPECT_EQ(InfoOf(HVPath2D()), "Empty Path\n");
    EXPECT_EQ(InfoOf(Segment()), "one segment, crop = [0, 1] x [2, 3.5]\n");
    EXPECT_EQ(InfoOf(Segment() + Segment()), "2 segments\n");
    EXPECT_EQ(InfoOf(CreatePath(kBox)), "4 points, 1 loop\n");
    EXPECT_EQ(InfoOf(Open() + Triangle()), "6 points, 2 loops\n");

    EXPECT_EQ(AllOf(HVPath2D()), "Empty\n");
    EXPECT_EQ(AllOf(Segment()), AllOf(Segment().Data()));
    EXPECT_EQ(AllOf(Open()), AllOf(Points(Open())));
    // The loop headings appear once there is more than one loop.
    EXPECT_EQ(AllOf(Open() + Triangle()),
              "Loop #0\n" + AllOf(Open()) + "Loop #1\n" + AllOf(Triangle()));
}

} // namespace
