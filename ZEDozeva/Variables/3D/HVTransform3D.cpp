/*
 * Applies, chains and inverts affine maps held as three rows of four numbers. The fourth row of
 * the homogeneous matrix is fixed at 0, 0, 0, 1 and is not stored, so products and inverses finish
 * the shift column in a step of its own.
 */
#include <ZEDozeva/Variables/3D/HVTransform3D.h>

namespace {

/// The column that holds t.
constexpr int kShift = 3;

/// A row of A times the vector (x, y, z).
double Dot(const double *row, double x, double y, double z)
{
    return row[0] * x + row[1] * y + row[2] * z;
}

} // namespace

double HVTransform3D::operator()(int i, int j) const
{
    if (i < 0 || i > 3 || j < 0 || j > 3) {
        HVErrorMessage("HVTransform::operator(i,j)", "Index out of bounds");
        return 0;
    }
    if (i == 3)
        return j == 3 ? 1 : 0;
    return rows[i][j];
}

HVPoint3D HVTransform3D::operator*(const HVPoint3D &point) const
{
    const auto along = [&](const double *row) {
        return Dot(row, point.x, point.y, point.z) + row[kShift];
    };
    return {along(rows[0]), along(rows[1]), along(rows[2])};
}

HVTransform3D HVTransform3D::operator*(const HVTransform3D &first) const
{
    HVTransform3D product;
    for (int i = 0; i < 3; ++i) {
        // In the last column this gives A times the shift of `first`; the line after the loop adds
        // this map's own shift. Doubling after a shift by (1, 0, 0) gives a shift of 2 · 1 + 0 = 2
        // in x.
        for (int j = 0; j < 4; ++j)
            product.rows[i][j] = Dot(rows[i], first.rows[0][j], first.rows[1][j], first.rows[2][j]);
        product.rows[i][kShift] += rows[i][kShift];
    }
    return product;
}

HVTransform3D HVTransform3D::Inverse() const
{
    // The determinant of A without row i and column j.
    const auto without = [this](int i, int j) {
        const double *upper = rows[i == 0 ? 1 : 0];
        const double *lower = rows[i == 2 ? 1 : 2];
        const int left = j == 0 ? 1 : 0;
        const int right = j == 2 ? 1 : 2;
        return upper[left] * lower[right] - upper[right] * lower[left];
    };
    const double determinant =
        rows[0][2] * without(0, 2) + (rows[0][0] * without(0, 0) - rows[0][1] * without(0, 1));

    HVTransform3D inverse;
    for (int i = 0; i < 3; ++i) {
        double *row = inverse.rows[i];
        for (int j = 0; j < 3; ++j)
            row[j] = ((i + j) % 2 == 0 ? without(j, i) : -without(j, i)) / determinant;
        row[kShift] = -Dot(row, rows[0][kShift], rows[1][kShift], rows[2][kShift]);
    }
    return inverse;
}

HVTransform3D Inverse(const HVTransform3D &transform)
{
    return transform.Inverse();
}
