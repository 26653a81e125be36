/*
 * Exercises collections of 2D points, with optional point numbers, and the two kinds built on them
 * that add a value or a vector to each point. Constructors check the added arrays against the
 * number of points and give an empty object with a report if they do not fit. The storage tests
 * show when records can share their points.
 */
#include <ZEDozeva/Variables/2D/HVPointValueCollection2D.h>
#include <ZEDozeva/Variables/2D/HVVectorCollection2D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

HVPointCollection2D Numbered(const HVIntArray &numbers = Vector<int>({7, 8, 9}))
{
    // The points are (0, 1), (2, 3) and (4, 5), one in each column.
    return {Counting<double>(2, 3), numbers};
}

TEST(PointCollection2D, BadArraysAreReportedAndLeaveItEmpty)
{
    using Points = HVPointCollection2D;
    const Lines alone{"HVPointCollection2D(Array): Invalid size of array."};
    const Lines numbered{"HVPointCollection2D(Array,Point Numbers): Invalid size of array."};
    for (const HVDoubleArray &points : {Counting<double>(3, 3), Counting<double>(2, 3, 2)}) {
        EXPECT_EQ(RefusalOf<Points>(points), alone);
        EXPECT_EQ(RefusalOf<Points>(points, Counting<int>(3)), numbered);
    }
    // The numbers must form a column of three; a row, a shorter list and an empty array are all
    // refused.
    for (const HVIntArray &numbers : {Counting<int>(1, 3), Counting<int>(2), Counting<int>(0)})
        EXPECT_EQ(RefusalOf<Points>(Counting<double>(2, 3), numbers), numbered);
    // Without points the numbers are ignored and nothing is reported.
    EXPECT_EQ(RefusalOf<Points>(HVDoubleArray(), Counting<int>(3)), Lines{});
}

TEST(PointCollection2D, ValuesAndVectorsMustFitThePoints)
{
    const Lines values{"HVPointValueCollection2D(Points,Values): Invalid size of value array."};
    const Lines vectors{"HVVectorCollection2D(Points,Vectors): Invalid size for vector array."};
    // Values need 3 x 1 and vectors 2 x 3, so no array here suits either. The 3 x 2 one has the
    // six numbers that three vectors need, but in the wrong shape.
    for (const HVDoubleArray &bad : {Counting<double>(1, 3), Counting<double>(3, 2),
                                     Counting<double>(2, 3, 2), Counting<double>(0)}) {
        EXPECT_EQ(RefusalOf<HVPointValueCollection2D>(Numbered(), bad), values);
        EXPECT_EQ(RefusalOf<HVVectorCollection2D>(Numbered(), bad), vectors);
    }
    // Values and vectors are checked even if there are no points, in contrast to point numbers.
    EXPECT_EQ(RefusalOf<HVPointValueCollection2D>(HVPointCollection2D(), Counting<double>(1)),
              values);
    EXPECT_EQ(RefusalOf<HVVectorCollection2D>(HVPointCollection2D(), Counting<double>(2)), vectors);
}

TEST(PointCollection2D, SavesEachKind)
{
    const HVPointCollection2D plain(Counting<double>(2, 3));
    const HVPointValueCollection2D values(Numbered(), Counting<double>(3));
    const HVVectorCollection2D vectors(plain, Counting<double>(2, 3));

    // Point numbers have an entry of their own, v_ptN, which appears below just for the numbered
    // points.
    EXPECT_EQ(EntriesOf(HVPointCollection2D()), (Lines{"v_bbox2D double 0", "v double 0"}));
    EXPECT_EQ(EntriesOf(values),
              (Lines{"v_V double 3", "v_bbox2D double 4", "v_ptN int 3", "v double 2x3"}));
    EXPECT_EQ(EntriesOf(vectors), (Lines{"v_dir double 2x3", "v_bbox2D double 4", "v double 2x3"}));
    EXPECT_EQ((Lines{TagOf(plain), TagOf(values), TagOf(vectors)}),
              (Lines{"2D Point Collection", "2D Point Value Collection", "2D Vector Collection"}));
    ExpectRoundTrip(values);
    ExpectRoundTrip(vectors);
    ExpectRoundTrip(HVPointValueCollection2D());
    ExpectRoundTrip(HVVectorCollection2D());
}

TEST(PointCollection2D, ARecordSharesThePointsOnlyIfTheirNumbersAgreeToo)
{
    const HVPointValueCollection2D first(Numbered(), Vector<double>({1, 2, 3}));
    const HVPointValueCollection2D second(Numbered(), Vector<double>({4, 5, 6}));
    // Has the points and values of the second collection but the numbers 0 to 2 instead of 7 to 9.
    const HVPointValueCollection2D renumbered(Numbered(Counting<int>(3)), second.Values());
    EXPECT_NE(first, second);
    // Equality ignores the point numbers, so it cannot decide whether two records may share their
    // points.
    EXPECT_EQ(second, renumbered);

    Recorder storage;
    HVPointCollection2D_SaveInfo info;
    Write(storage, "a", first, info);
    Write(storage, "b", second, info);
    Write(storage, "c", renumbered, info);
    // The values differ between the two records, but points and numbers agree, so a reference is
    // enough.
    EXPECT_EQ(storage.ReadString("b"), "a");

    HVPointValueCollection2D back;
    Read(storage, "b", back);
    EXPECT_EQ(back, second);
    EXPECT_EQ(back.Points().PointNumbers(), Vector<int>({7, 8, 9}));
    Read(storage, "c", back);
    // Had the third record referred to "a" as well, the numbers 7 to 9 would come back here.
    EXPECT_EQ(back.Points().PointNumbers(), Counting<int>(3));
}

TEST(PointCollection2D, IsMeasuredAndPrinted)
{
    const HVPointValueCollection2D values(Numbered(), Vector<double>({1, kNaN, 5}));
    // The NaN in the middle is left out of the range.
    EXPECT_EQ(ValueRange(values), HVRegion1D(1, 5));
    EXPECT_EQ(BoundingBox(values), HVRegion2D({0, 1}, {4, 5}));
    EXPECT_EQ(InfoOf(values), "3 points\n");
    EXPECT_EQ(InfoOf(HVPointCollection2D(Counting<double>(2))), "1 point\n");
    EXPECT_EQ(InfoOf(HVPointCollection2D()), "No points\n");
    const HVVectorCollection2D arrows(Numbered(), Counting<double>(2, 3));
    EXPECT_EQ(arrows.Vectors(), Counting<double>(2, 3));
    // Each column of the array is printed as one line.
    EXPECT_EQ(AllOf(arrows.Points()), "0, 1\n2, 3\n4, 5\n");
    // A NaN value is printed along with its point, and an empty collection gives a line of its
    // own.
    EXPECT_EQ(PrintedBy([&] { values.pall(), HVPointValueCollection2D().pall(); }),
              "0, 1 - 1\n2, 3 - nan\n4, 5 - 5\nEmpty\n");
}

} // namespace
