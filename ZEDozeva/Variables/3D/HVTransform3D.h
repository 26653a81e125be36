#pragma once

#include <ZEDozeva/Variables/3D/HVPoint3D.h>

/// The affine map that takes a point p to A·p + t. The default is the identity.
class HVTransform3D {
public:
    HVTransform3D() = default;
    /// Row after row: three entries of A, and then one of t.
    HVTransform3D(double a00, double a01, double a02, double t0, //
                  double a10, double a11, double a12, double t1, //
                  double a20, double a21, double a22, double t2)
        : rows{{a00, a01, a02, t0}, {a10, a11, a12, t1}, {a20, a21, a22, t2}}
    {}

    /// Row i and column j of the homogeneous 4 x 4 matrix. An index outside it is reported and
    /// gives 0.
    double operator()(int i, int j) const;

    HVPoint3D operator*(const HVPoint3D &point) const;
    /// The map that applies `first` and then this one.
    HVTransform3D operator*(const HVTransform3D &first) const;
    /// A singular A gives infinite or NaN entries, without a report.
    HVTransform3D Inverse() const;

private:
    double rows[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
};

HVTransform3D Inverse(const HVTransform3D &transform);
