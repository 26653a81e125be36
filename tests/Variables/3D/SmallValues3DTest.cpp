/*
 * Checks small value types by the array each is saved as, by the report when an array of another
 * length is read, and by their printed form. Some are saved as double and others as float. The
 * number 0.1 has no exact binary form, so it comes out differently in the two and shows a loss of
 * precision on the way.
 */
#include <ZEDozeva/Variables/3D/HVCoordinatePlane3D.h>
#include <ZEDozeva/Variables/3D/HVPlane3D.h>
#include <ZEDozeva/Variables/3D/HVPoint3DValue.h>
#include <ZEDozeva/Variables/3D/HVPointVector3D.h>
#include <ZEDozeva/Variables/3D/HVShiftScale3D.h>

#include "Helpers/SmallValues.h"

namespace {

TEST(Point3DValue, IsSavedAndPrinted)
{
    const HVPoint3DValue sample({0.1, 2, 3}, 4);
    ExpectSavedAs(sample, Vector<double>({0.1, 2, 3, 4}));
    ExpectSavedAs(HVPoint3DValue(), Vector<double>({0, 0, 0, 0}));
    // Four numbers are needed, three for the point and one for the value.
    EXPECT_EQ(ReportsOfReading(3, sample), WrongLength("HVPoint3DValue"));
    EXPECT_EQ(TagOf(sample), "3D Point Value");
    EXPECT_EQ(InfoOf(sample), "(0.1, 2, 3) - 4\n");
}

TEST(PointVector3D, ReadsAsSetUnlessTheEntryIsEmptyOrBad)
{
    const HVPointVector3D arrow({0.1, 2, 3}, {4, 5, 6});
    ExpectSavedAs(arrow, Matrix<float>({{0.1, 2, 3}, {4, 5, 6}}));
    // The saved array has no place for isSet, so even a default one reads back as set. Only an
    // empty entry can say that nothing is set, as the next check shows.
    RoundTrip(HVPointVector3D(), [](const auto &back) { EXPECT_TRUE(back.isSet); });
    EXPECT_FALSE(ReadFrom(HVFloatArray(), arrow).isSet);
    EXPECT_EQ(ReportsOfReading(4, arrow),
              Lines{"Read(input,name,HVPointVector3D): Invalid format"});
    EXPECT_EQ(InfoOf(arrow), "(0.1, 2, 3) = (4, 5, 6)\n");
}

TEST(Plane3D, IsSavedAndPrinted)
{
    const HVPlane3D plane({0.1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    ExpectSavedAs(plane, Matrix<float>({{0.1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    ExpectRoundTrip(HVPlane3D());
    // Six numbers would fill point and normal but leave nothing for Up.
    EXPECT_EQ(ReportsOfReading(6, plane), WrongLength("HVPlane3D"));
    EXPECT_EQ(TagOf(plane), "3D Plane");
    EXPECT_EQ(InfoOf(plane), "Point = (0.1, 2, 3) - Normal = (4, 5, 6) - Up = (7, 8, 9)\n");
}

TEST(ShiftScale3D, IsSavedAndPrinted)
{
    const HVShiftScale3D map({1, 2, 3}, 4, 5, 6);
    ExpectSavedAs(map, Vector<double>({1, 2, 3, 4, 5, 6}));
    // The default shifts by 0 and scales by 1, so it changes nothing.
    ExpectSavedAs(HVShiftScale3D(), Vector<double>({0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(ReportsOfReading(5, map), WrongLength("HVShiftScale3D"));
    EXPECT_EQ(TagOf(map), "3D Shift And Scale");
    EXPECT_EQ(InfoOf(map), "Shift = (1, 2, 3), scale = (4, 5, 6)\n");
    EXPECT_EQ(InfoOf(ShiftBy({1, 2, 3})), "Shift = (1, 2, 3), scale = (1, 1, 1)\n");
}

TEST(CoordinatePlane3D, IsSavedAsItsAxisAndValue)
{
    const HVCoordinatePlane3D plane(HVCoordinatePlane3D::ZPlane, 4.5);
    ExpectSavedAs(plane, Vector<double>({3, 4.5}));
    // Without an axis the position is dropped too: 4.5 is saved as 0.
    ExpectSavedAs(HVCoordinatePlane3D(HVCoordinatePlane3D::NoPlane, 4.5), Vector<double>({0, 0}));
    EXPECT_EQ(ReportsOfReading(3, plane), WrongLength("HVCoordinatePlane3D"));
    EXPECT_EQ(TagOf(plane), "3D Coordinate Plane");
}

TEST(CoordinatePlane3D, TheSavedCodeChoosesTheAxis)
{
    // Codes 1 to 3 select x, y and z. Neither 7 nor NaN, which compares equal to no number,
    // selects an axis, so the 4.5 is ignored and the normal is zero.
    const struct {
        double code;
        const char *info;
        std::array<float, 3> normal;
    } cases[] = {{1, "x plane at 4.5\n", {1, 0, 0}},
                 {2, "y plane at 4.5\n", {0, 1, 0}},
                 {3, "z plane at 4.5\n", {0, 0, 1}},
                 {7, "Empty", {0, 0, 0}},
                 {kNaN, "Empty", {0, 0, 0}}};
    for (const auto &expected : cases) {
        const auto plane = ReadFrom<HVCoordinatePlane3D>(Vector<double>({expected.code, 4.5}));
        const HVVector3D normal = plane.Normal();
        EXPECT_EQ(InfoOf(plane), expected.info);
        EXPECT_EQ((std::array{normal.x, normal.y, normal.z}), expected.normal);
    }
}

} // namespace
