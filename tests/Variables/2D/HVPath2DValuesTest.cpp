/*
 * Exercises values attached to the points of a 2D path. They can be given as a compact list with
 * one number for each distinct point, or in the layout of the path with its lengths and closing
 * points; both lead to the same object. Further tests cover refused combinations and storage,
 * where records with different values can refer to one path.
 */
#include <ZEDozeva/Variables/2D/HVPath2DValues.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

/// A closed triangle and an open line: five points in eight columns.
HVPath2D Path()
{
    return HVPath2D(
        Matrix<double>({{0, 4}, {0, 0}, {1, 0}, {0, 1}, {0, 0}, {0, 2}, {5, 5}, {6, 6}}));
}

TEST(Path2DValues, TakesAndGivesEitherLayout)
{
    const HVDoubleArray compact = Vector<double>({10, kNaN, 12, 13, 11});
    const HVPath2DValues values(Path(), compact);
    // The lengths 4 and 2 stand at the loop headers, and the 10 of the first point is repeated
    // where the triangle closes.
    EXPECT_EQ(values.Values(), Vector<double>({4, 10, kNaN, 12, 10, 2, 13, 11}));
    EXPECT_EQ(HVPath2DValues(Path(), values.Values()), values);
    EXPECT_NE(HVPath2DValues(Path(), Counting<double>(5)), values);
    EXPECT_EQ(Values(values), compact);
    EXPECT_EQ(Points(values), Points(Path()));
    // The lengths 4 and 2 would lower the minimum if headers were counted, and the NaN is skipped.
    EXPECT_EQ(ValueRange(values), HVRegion1D(10, 13));

    EXPECT_TRUE(Values(HVPath2DValues()).IsEmpty());
    EXPECT_FALSE(ValueRange(HVPath2DValues()).isSet);
}

TEST(Path2DValues, BadArgumentsAreReportedAndLeaveItEmpty)
{
    const auto refusal = [](const HVPath2D &path, const HVDoubleArray &values) {
        return ReportsOf([&] { EXPECT_EQ(HVPath2DValues(path, values), HVPath2DValues()); });
    };
    const std::string at = "HVPath2DValues(path,values): ";
    EXPECT_EQ(refusal(Path(), Counting<double>(1, 5)),
              Lines{at + "The value list has to be a vector, i.e. m x 1."});
    // Eight numbers suit the layout, but the second header says 0 where the path has 2.
    EXPECT_EQ(refusal(Path(), Vector<double>({4, 1, 1, 1, 1, 0, 1, 1})),
              Lines{at + "value list does not have the same loop structure as the path."});
    // Just 5, for the points, and 8, for the columns, are valid lengths.
    for (const int length : {0, 6})
        EXPECT_EQ(refusal(Path(), Counting<double>(length)),
                  Lines{at + "value list does not have a valid length."});
    // Four values match the 3 + 1 segments, yet segments are refused whatever the count.
    EXPECT_EQ(refusal(SegmentForm(Path()), Counting<double>(4)),
              Lines{at + "Path needs to be stored as loops"});
    // With an empty path the values are not looked at, so even a 2 x 2 array brings no report.
    EXPECT_EQ(refusal(HVPath2D(), Counting<double>(2, 2)), Lines{});
}

TEST(Path2DValues, SavesItsValuesBesideAPathThatMayBeShared)
{
    const HVPath2DValues first(Path(), Counting<double>(5));
    EXPECT_EQ(EntriesOf(first), (Lines{"v_V double 8", "v_bbox2D double 4", "v double 2x8"}));
    EXPECT_EQ(TagOf(first), "2D Path Values");
    ExpectRoundTrip(first);
    ExpectRoundTrip(HVPath2DValues());

    const HVPath2DValues second(Path(), Vector<double>({9, 8, 7, 6, 5}));
    Recorder storage;
    HVPath2D_SaveInfo info;
    Write(storage, "a", first, info);
    Write(storage, "b", second, info);
    // The path goes last, and as a reference to "a", while the differing values have been written
    // in full.
    EXPECT_EQ(storage.Log().back(), "b \"a\"");
    EXPECT_EQ(HVDetail::ReadAs<HVPath2DValues>(storage, "b"), second);
}

} // namespace
