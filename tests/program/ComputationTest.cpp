/*
 * Runs a computation on the points of a surface and checks that a missing third coordinate is
 * reported and counts as 0, while a fourth makes no difference.
 */
#include "Computation.h"
#include "Helpers/Arrays.h"
#include "Helpers/Reports.h"

namespace {

TEST(Computation, ReadsPointsOfAnyShapeOnlyWhereTheyAre)
{
    const HVIntArray triangle = Counting<int>(3);
    const HVSurface3D flat(triangle, Matrix<float>({{1, 2}, {4, 5}, {7, 8}}), {}, {});
    HVSurface3D moved;
    const auto missing = [](int column) {
        return "HVFloatArray(2," + std::to_string(column) + ") is not valid, needs to lie in " +
               "[0,1]x[0,2].";
    };
    EXPECT_EQ(ReportsOf([&] { moved = Computation(flat, 2); }),
              (Lines{missing(0), missing(1), missing(2)}));
    // The third coordinate grows by twice the first: 0 + 2 * 4 = 8 for the second point.
    EXPECT_EQ(moved.Points(), Matrix<float>({{1, 2, 2}, {4, 5, 8}, {7, 8, 14}}));

    const HVSurface3D tall(triangle, Matrix<float>({{1, 2, 3, 9}, {4, 5, 6, 9}, {7, 8, 9, 9}}), {},
                           {});
    EXPECT_EQ(ReportsOf([&] { moved = Computation(tall, 2); }), Lines{});
    EXPECT_EQ(moved.Points(), Matrix<float>({{1, 2, 5}, {4, 5, 14}, {7, 8, 23}}));
}

} // namespace
