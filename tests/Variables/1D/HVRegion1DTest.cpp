/*
 * Checks an interval that may also be unset, and the value ranges computed from arrays. Bounds are
 * put in order on construction and again when read, and an array without usable values gives an
 * unset region. Unions skip unset regions, which are saved as an empty array.
 */
#include <ZEDozeva/Variables/1D/HVRegion1D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

#include <algorithm>

namespace {

TEST(Region1D, SortsItsBounds)
{
    EXPECT_EQ(InfoOf(HVRegion1D(2, 0.5)), "[0.5, 2]\n");
    EXPECT_EQ(HVRegion1D(kNaN, 1).minimum, 1);
    // An interval of zero width at 0 is set, and so differs from the default region.
    EXPECT_NE(HVRegion1D(0, 0), HVRegion1D());
}

TEST(Region1D, AValueRangeLeavesOutNaNButNotInfinity)
{
    EXPECT_EQ(ValueRange(Vector<double>({kNaN, 3, -1, kNaN})), HVRegion1D(-1, 3));
    EXPECT_EQ(ValueRange(Vector<double>({kInfinity})), HVRegion1D(kInfinity, kInfinity));
    // As a float, -0.1 is not the same number as the double -0.1, so the expected bounds are
    // written with -0.1f.
    EXPECT_EQ(ValueRange(Vector<float>({-0.1, kNaN})), HVRegion1D(-0.1f, -0.1f));
    for (const double extreme : {INT_MIN, INT_MAX})
        EXPECT_EQ(ValueRange(Vector<int>({extreme})), HVRegion1D(extreme, extreme));

    EXPECT_EQ(ValueRange(Vector<float>({kNaN, kNaN})), HVRegion1D());
    EXPECT_EQ(ValueRange(HVIntArray()), HVRegion1D());

    // The bounds are taken four values at a time and then the rest: each place can hold them.
    for (int place = 0; place < 11; ++place) {
        // Eleven values make two groups of four and a rest of three. For place 0 the minimum is at
        // 0, NaN at 3 and the maximum at 5; the offsets wrap around, so each of them visits all
        // positions.
        HVMutableDoubleArray values(11);
        std::fill(values.begin(), values.end(), 1.0);
        values(place) = -7;
        values((place + 5) % 11) = 9;
        values((place + 3) % 11) = kNaN;
        EXPECT_EQ(ValueRange(values), HVRegion1D(-7, 9)) << place;
    }
    // INT_MIN falls in the first group of four and INT_MAX in the rest, so the two partial results
    // have to be merged.
    EXPECT_EQ(ValueRange(Vector<int>({3, INT_MIN, 0, 2, INT_MAX, 1})),
              HVRegion1D(INT_MIN, INT_MAX));
}

TEST(Region1D, AUnionPassesOverWhatIsNotSet)
{
    const HVRegion1D region(1, 2);
    EXPECT_EQ(Union(region, {0, 1.5}), HVRegion1D(0, 2));
    EXPECT_EQ(Union(region, {}), region);
    EXPECT_EQ(Union({}, region), region);
}

TEST(Region1D, SavesItsBoundsOrNothing)
{
    EXPECT_EQ(EntriesOf(HVRegion1D(1, 2)), Lines{"v double 2"});
    EXPECT_EQ(EntriesOf(HVRegion1D()), Lines{"v double 0"});
    EXPECT_EQ(TagOf(HVRegion1D()), "1D Region");
    ExpectRoundTrip(HVRegion1D(1, 2));
    ExpectRoundTrip(HVRegion1D());

    Recorder storage;
    Write(storage, "descending", Vector<double>({2, 1}));
    Write(storage, "long", Counting<double>(3));
    HVRegion1D region;
    Read(storage, "descending", region);
    EXPECT_EQ(region, HVRegion1D(1, 2));
    EXPECT_EQ(ReportsOf([&] { Read(storage, "long", region); }),
              Lines{"ReadFromArray(HVRegion1D): Invalid length of array."});
    // The region held [1, 2] from the previous read; a failed read unsets it.
    EXPECT_EQ(region, HVRegion1D());
}

} // namespace
