/*
 * Tests a collection of 3D points and the two kinds built on it, which add a value or a vector per
 * point. The coordinates form an array with 3 rows and a column per point, and the attached array
 * must match the number of columns. The tests cover refused sizes, the entries that are saved,
 * printing, and how several records share one set of points through a common save info.
 */
#include <ZEDozeva/Variables/3D/HVPointValueCollection3D.h>
#include <ZEDozeva/Variables/3D/HVVectorCollection3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

// Counting up from 0 by columns gives the points (0, 1, 2) and (3, 4, 5).
HVPointCollection3D TwoPoints()
{
    return HVPointCollection3D(Counting<float>(3, 2));
}

TEST(PointCollection3D, BadArraysAreReportedAndLeaveItEmpty)
{
    for (const HVFloatArray &bad : {Counting<float>(2, 3), Counting<float>(3, 2, 2)})
        EXPECT_EQ(RefusalOf<HVPointCollection3D>(bad),
                  Lines{"HVPointCollection3D(Array): Invalid size of array."});

    const Lines values{"HVPointValueCollection3D(Points,Values): Invalid size of value array."};
    // Two values in a row, one too many, and none: only a plain vector with 2 entries fits two
    // points, and an empty one does not count as values left out.
    for (const HVDoubleArray &bad :
         {Counting<double>(1, 2), Counting<double>(3), Counting<double>(0)})
        EXPECT_EQ(RefusalOf<HVPointValueCollection3D>(TwoPoints(), bad), values);
    // Without points there is no room for a value, so this is reported and not quietly ignored.
    EXPECT_EQ(RefusalOf<HVPointValueCollection3D>(HVPointCollection3D(), Counting<double>(1)),
              values);

    const Lines vectors{"HVVectorCollection3D(Points,Vectors): Invalid size for vector array."};
    for (const HVFloatArray &bad :
         {Counting<float>(3, 3), Counting<float>(3, 2, 2), Counting<float>(0)})
        EXPECT_EQ(RefusalOf<HVVectorCollection3D>(TwoPoints(), bad), vectors);
    EXPECT_EQ(RefusalOf<HVVectorCollection3D>(HVPointCollection3D(), Counting<float>(3)), vectors);
}

TEST(PointCollection3D, SavesEachKind)
{
    const HVPointValueCollection3D values(TwoPoints(), Counting<double>(2));
    // The vectors count down from 9 while the points count up from 0, so a mix-up of the two
    // arrays would show in the round trip.
    const HVVectorCollection3D vectors(TwoPoints(), Matrix<float>({{9, 8, 7}, {6, 5, 4}}));

    // An empty collection still writes both entries, each with length 0.
    EXPECT_EQ(EntriesOf(HVPointCollection3D()), (Lines{"v_bbox3D double 0", "v float 0"}));
    EXPECT_EQ(EntriesOf(values), (Lines{"v_V double 2", "v_bbox3D double 6", "v float 3x2"}));
    EXPECT_EQ(EntriesOf(vectors), (Lines{"v_dir float 3x2", "v_bbox3D double 6", "v float 3x2"}));
    EXPECT_EQ((Lines{TagOf(TwoPoints()), TagOf(values), TagOf(vectors)}),
              (Lines{"3D Point Collection", "3D Point Value Collection", "3D Vector Collection"}));
    ExpectRoundTrip(values);
    ExpectRoundTrip(vectors);
    ExpectRoundTrip(HVPointValueCollection3D());
    ExpectRoundTrip(HVVectorCollection3D());
}

TEST(PointCollection3D, ARecordSharesThePointsUntilTheyMove)
{
    HVMutableFloatArray coordinates = Counting<float>(3, 3);
    const HVPointCollection3D points(coordinates);
    Recorder storage;
    // One save info serves all the kinds, so a vector collection can refer to points that were
    // first written with a value collection.
    HVPointCollection3D_SaveInfo info;
    Write(storage, "a", HVPointValueCollection3D(points, Counting<double>(3)), info);
    Write(storage, "b", HVVectorCollection3D(points, Counting<float>(3, 3)), info);
    // The second point moves from x = 3 to x = 2.5, between the neighbours at 0 and 6. The
    // bounding box cannot give the move away, so "c" needs a comparison of the coordinates.
    coordinates(0, 1) = 2.5; // inside the bounding box
    Write(storage, "c", points, info);

    EXPECT_EQ(storage.ReadString("b"), "a");
    // The record "b" only names "a", and must keep giving the old x of 3 after the array in memory
    // has changed.
    EXPECT_EQ(HVDetail::ReadAs<HVVectorCollection3D>(storage, "b").Points()(1).x, 3);
    EXPECT_EQ(HVDetail::ReadAs<HVVectorCollection3D>(storage, "b").Vectors(),
              Counting<float>(3, 3));
    EXPECT_EQ(HVDetail::ReadAs<HVPointCollection3D>(storage, "c")(1).x, 2.5);
}

TEST(PointCollection3D, IsMeasuredAndPrinted)
{
    const HVPointValueCollection3D values(TwoPoints(), Vector<double>({2, -1}));
    EXPECT_EQ(ValueRange(values), HVRegion1D(-1, 2));
    EXPECT_EQ(BoundingBox(values), HVRegion3D({0, 1, 2}, {3, 4, 5}));
    EXPECT_EQ(InfoOf(values), "2 points\n");
    EXPECT_EQ(InfoOf(HVPointCollection3D()), "No points\n");
    EXPECT_EQ(AllOf(TwoPoints()), "0 : 0, 1, 2\n1 : 3, 4, 5\n");
    EXPECT_EQ(AllOf(values), "0 : 0, 1, 2 : 2\n1 : 3, 4, 5 : -1\n");
}

} // namespace
