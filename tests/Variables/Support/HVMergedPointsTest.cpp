/*
 * Merges equal points into one list of distinct points and checks the number that each given point
 * gets in that list. The coordinates of a point stand one after another, and a column may hold
 * several points, so the numbers have one row per point of a column.
 */
#include <ZEDozeva/Variables/Support/HVMergedPoints.h>

#include "Helpers/Arrays.h"

#include <cmath>
#include <random>

using namespace HVDetail;

namespace {

TEST(MergeEqualPoints, NumbersTheDistinctPointsByZThenYThenX)
{
    const auto merged = MergeEqualPoints<3>(
        Matrix<float>({{0, 0, 1, 0, 1, 0, 2, 0, 0}, {2, 0, 0, 1, 0, 0, 0, 0, 1}}));
    EXPECT_EQ(merged.points, Matrix<float>({{1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    EXPECT_EQ(merged.numbers, Matrix<int>({{3, 2, 1}, {1, 0, 3}}));
}

TEST(MergeEqualPoints, MergesSignedZerosButNotNeighbouringNumbers)
{
    const auto merged =
        MergeEqualPoints<2>(Matrix<double>({{0, 0, 1, 0}, {-0.0, 0, std::nextafter(1, 2), 0}}));
    EXPECT_EQ(merged.numbers, Matrix<int>({{0, 1}, {0, 2}}));
}

TEST(MergeEqualPoints, NaNStandsAloneAndDoesNotKeepOtherPointsApart)
{
    const double choices[] = {-kInfinity, 1e300, kInfinity, kNaN};
    std::mt19937 random(1);
    HVMutableArray<double> cells(4, 500);
    for (double &coordinate : cells)
        coordinate = choices[random() % 4];

    const auto merged = MergeEqualPoints<2>(cells);
    int withNaN = 0;
    for (int corner = 0; corner < 1000; ++corner) {
        const int number = merged.numbers(corner);
        const auto point = Vector<double>({cells(2 * corner), cells(2 * corner + 1)});
        // Points with NaN are compared here too, so array equality has to take one NaN for
        // another.
        ASSERT_EQ(Vector<double>({merged.points(0, number), merged.points(1, number)}), point);
        withNaN += std::isnan(point(0)) || std::isnan(point(1));
    }
    // Three of the choices are not NaN, which makes 3 * 3 = 9 distinct points; each point with a
    // NaN adds one of its own.
    EXPECT_EQ(merged.points.n(), 9 + withNaN);
}

} // namespace
