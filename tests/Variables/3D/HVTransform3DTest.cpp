/*
 * Checks products, inverses and entry access of 3D transforms. The twelve constructor arguments
 * fill three rows of four, the last in each row being the shift.
 */
#include <ZEDozeva/Variables/3D/HVTransform3D.h>

#include "Helpers/Reports.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const HVTransform3D kGeneral(2, 3, 5, 7, -11, 13, 17, 19, 23, 29, -31, 37);

TEST(Transform3D, AProductAppliesItsRightFactorFirst)
{
    const HVTransform3D turnAndShift(0, -1, 0, 1, 1, 0, 0, 0, 0, 0, 2, -3);
    const HVPoint3D point(1, 2, 3);
    EXPECT_EQ(InfoOf(HVTransform3D() * point), "(1, 2, 3)\n");
    EXPECT_EQ(InfoOf(kGeneral * point), "(30, 85, 25)\n");
    // kGeneral gives (30, 85, 25) first; then x = 1 - 85, y = 30 and z = 2 * 25 - 3.
    EXPECT_EQ(InfoOf((turnAndShift * kGeneral) * point), "(-84, 30, 47)\n");
    EXPECT_EQ(InfoOf((kGeneral * turnAndShift) * point), "(23, 94, -50)\n");
}

TEST(Transform3D, TheInverseUndoesItOnBothSides)
{
    for (const HVTransform3D &product :
         {kGeneral * Inverse(kGeneral), kGeneral.Inverse() * kGeneral})
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                EXPECT_NEAR(product(i, j), i == j ? 1 : 0, 1e-13) << i << ", " << j;

    // All z are mapped to 0, so no inverse exists and the entry becomes infinite.
    const HVTransform3D flatten(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(std::isinf(Inverse(flatten)(2, 2)));
}

TEST(Transform3D, EntriesAreReadByRowAndColumn)
{
    EXPECT_EQ(kGeneral(1, 0), -11);
    EXPECT_EQ(kGeneral(0, 3), 7);
    const Lines reports = ReportsOf([] {
        // Two bad indices in two positions make four reports, and each such entry reads as 0.
        for (const int outside : {-1, 4})
            EXPECT_TRUE(kGeneral(outside, 0) == 0 && kGeneral(0, outside) == 0);
    });
    EXPECT_EQ(reports, Lines(4, "HVTransform::operator(i,j): Index out of bounds"));
}

} // namespace
