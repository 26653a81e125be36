/*
 * Fits coordinate arrays and masks to the sizes of a structured grid. Spread does not check sizes
 * itself, so Takes has to hold for the array beforehand.
 */
#include <ZEDozeva/Variables/Support/HVLattice.h>

namespace HVDetail {

bool Lattice::Takes(const HVFloatArray &coordinates) const
{
    const auto fits = [](int size, int full) { return size == full || size == 1; };
    return fits(coordinates.m(), m) && fits(coordinates.n(), n) && fits(coordinates.o(), o);
}

HVFloatArray Lattice::Spread(const HVFloatArray &coordinates) const
{
    const int rows = coordinates.m();
    // A step of 0 reads the same column again: for a 3 x 1 array on a 3 x 4 lattice, the same
    // three values fill all four columns.
    const int stepJ = coordinates.n() == 1 ? 0 : rows;
    const int stepK = coordinates.o() == 1 ? 0 : rows * coordinates.n();

    HVMutableFloatArray full(m, n, o);
    float *to = full.Pointer();
    for (int k = 0; k < full.o(); ++k) {
        for (int j = 0; j < n; ++j) {
            const float *from = coordinates.Pointer() + j * stepJ + k * stepK;
            to = rows == 1 ? std::fill_n(to, m, *from) : std::copy_n(from, m, to);
        }
    }
    return full;
}

HVMask Lattice::Checked(const HVMask &mask, const char *location) const
{
    if (HasShape(mask, m, n, o))
        return mask;
    HVErrorMessage(location, "Invalid mask.");
    return {};
}

} // namespace HVDetail
