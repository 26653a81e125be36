/*
 * Checks the small 2D value types: a point with a value, a vector at a point, a shift with scale,
 * and a coordinate line. Each is saved as one short array of doubles and reports an array of the
 * wrong length when read. The vector and the line also have an unset or empty state, which reading
 * has to produce for entries that hold no usable value.
 */
#include <ZEDozeva/Variables/2D/HVCoordinateLine2D.h>
#include <ZEDozeva/Variables/2D/HVPoint2DValue.h>
#include <ZEDozeva/Variables/2D/HVPointVector2D.h>
#include <ZEDozeva/Variables/2D/HVShiftScale2D.h>

#include "Helpers/SmallValues.h"

namespace {

TEST(Point2DValue, IsSavedAndPrinted)
{
    const HVPoint2DValue sample({1.5, -2}, 7);
    ExpectSavedAs(sample, Vector<double>({1.5, -2, 7}));
    ExpectSavedAs(HVPoint2DValue(), Vector<double>({0, 0, 0}));
    EXPECT_EQ(ReportsOfReading(2, sample), WrongLength("HVPoint2DValue"));
    EXPECT_EQ(TagOf(sample), "2D Point Value");
    EXPECT_EQ(InfoOf(sample), "(1.5, -2) - 7\n");
}

TEST(PointVector2D, ReadsAsSetUnlessTheEntryIsEmptyOrBad)
{
    const HVPointVector2D arrow({1, 2}, {3, 4});
    ExpectSavedAs(arrow, Matrix<double>({{1, 2}, {3, 4}}));
    // A default vector is written as an ordinary entry, so it reads back as set; the empty array
    // below is what gives an unset one.
    RoundTrip(HVPointVector2D(), [](const auto &back) { EXPECT_TRUE(back.isSet); });
    EXPECT_FALSE(ReadFrom(HVDoubleArray(), arrow).isSet);
    EXPECT_EQ(ReportsOfReading(6, arrow),
              Lines{"Read(input,name,HVPointVector2D): Invalid format"});
    EXPECT_EQ(TagOf(arrow), "2D Vector");
    EXPECT_EQ(InfoOf(arrow), "(1, 2) = (3, 4)\n");
}

TEST(ShiftScale2D, IsSavedAndPrinted)
{
    const HVShiftScale2D map({1, 2}, 3, 4);
    ExpectSavedAs(map, Vector<double>({1, 2, 3, 4}));
    // The default map changes nothing: shift 0 and scale 1 on both axes.
    ExpectSavedAs(HVShiftScale2D(), Vector<double>({0, 0, 1, 1}));
    EXPECT_EQ(ReportsOfReading(5, map), WrongLength("HVShiftScale2D"));
    EXPECT_EQ(TagOf(map), "2D Shift And Scale");
    EXPECT_EQ(InfoOf(map), "Shift = (1, 2), scale = (3, 4)\n");
}

TEST(CoordinateLine2D, IsSavedAndPrinted)
{
    const HVCoordinateLine2D line(HVCoordinateLine2D::YLine, 3.25);
    // The line type is stored as a number in front of the position: 1 for an x line, 2 for a y
    // line.
    ExpectSavedAs(line, Vector<double>({2, 3.25}));
    EXPECT_EQ(ReportsOfReading(3, line), WrongLength("HVCoordinateLine2D"));
    EXPECT_EQ(TagOf(line), "2D Coordinate Line");
    EXPECT_EQ(InfoOf(line), "y line at 3.25\n");
    EXPECT_EQ(InfoOf(ReadFrom(Vector<double>({1, 4}), line)), "x line at 4\n");
}

TEST(CoordinateLine2D, AnUnknownTypeIsNoLine)
{
    // Type 3 is neither line, so the position 4 is dropped too and zeros are saved.
    const HVCoordinateLine2D unknown(HVCoordinateLine2D::LineType{3}, 4);
    ExpectSavedAs(unknown, Vector<double>({0, 0}));
    EXPECT_EQ(InfoOf(unknown), "");
    // The code must match exactly: 1.5 is not cut to 1, and NaN is no type either.
    for (const double code : {0.0, 1.5, 3.0, kNaN})
        EXPECT_EQ(InfoOf(ReadFrom(Vector<double>({code, 4}), unknown)), "Empty") << code;
}

} // namespace
