/*
 * Checks 2D vector fields on a uniform grid: construction from a grid and two components, masking,
 * and saving. The components must agree in shape and be flat, and a grid without sizes takes
 * theirs. Masks can be put on and taken off without touching the component arrays, but they are
 * not part of the saved form.
 */
#include <ZEDozeva/Variables/2D/HVVectorField2D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

HVVectorField2D Field()
{
    // The grid is given without sizes and becomes 3 x 2 from the components.
    return {HVMesh2DGrid({1, 1}, 0.5), Counting<double>(3, 2),
            Matrix<double>({{9, 8, 7}, {6, 5, 4}})};
}

TEST(VectorField2D, ComponentsMustFitEachOtherAndTheGrid)
{
    const auto refusal = [](const HVMesh2DGrid &grid, const HVDoubleArray &x,
                            const HVDoubleArray &y) {
        return ReportsOf([&] {
            const HVVectorField2D field(grid, x, y);
            EXPECT_TRUE(field.Grid().IsEmpty() && field.X().IsEmpty() && field.Y().IsEmpty());
        });
    };
    const Lines incompatible{"HVVectorField2D(Grid,X,Y): Incompatible sizes."};
    const HVDoubleArray flat = Counting<double>(3, 2), deep = Counting<double>(3, 2, 2);
    // Both components have six values, but equal length is not enough: the shapes must match.
    EXPECT_EQ(refusal({}, flat, Counting<double>(2, 3)), incompatible);
    EXPECT_EQ(refusal({}, deep, deep), incompatible);
    EXPECT_EQ(refusal({3, 3}, flat, flat), incompatible);
    // A grid that has sizes is not shrunk to fit empty components, so this is refused.
    EXPECT_EQ(refusal({3, 2}, {}, {}), incompatible);
    EXPECT_EQ(InfoOf(Field()), "3x2 mesh, origin = (1,1), h = 0.5\n");
}

TEST(VectorField2D, TakesOnlyAMaskOfItsOwnSize)
{
    const HVVectorField2D field = Field();
    const HVVectorField2D masked = ApplyMask(field, HVMask(3, 2, 1));
    EXPECT_EQ(masked.Grid(), ApplyMask(field.Grid(), HVMask(3, 2, 1)));
    // Masking changes the grid alone; the component array is shared, not copied.
    EXPECT_EQ(masked.Y().Pointer(), field.Y().Pointer());
    EXPECT_EQ(RemoveMask(masked).Grid(), field.Grid());
    // A 2 x 3 mask also covers six points, but it is reported and the field comes back unchanged.
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(ApplyMask(field, HVMask(2, 3, 1)).Grid(), field.Grid()); }),
              Lines{"ApplyMask(HVVectorField2D,HVMask): Incompatible mask size."});
}

TEST(VectorField2D, IsSavedWithoutItsMask)
{
    const HVVectorField2D masked = ApplyMask(Field(), HVMask(3, 2, 1)), empty({}, {}, {});
    EXPECT_EQ(EntriesOf(masked), (Lines{"v_X double 3x2", "v_Y double 3x2", "v double 4"}));
    EXPECT_EQ(TagOf(masked), "2D Vector Field");
    for (const HVVectorField2D &field : {masked, empty}) {
        ForEachStorage([&](HVDataStorage &storage) { Write(storage, "v", field); },
                       [&](const HVDataStorage &storage) {
                           // Starts with values in both components, so that a read of the empty
                           // field has something to replace.
                           HVVectorField2D back({}, Counting<double>(1), Counting<double>(1));
                           Read(storage, "v", back);
                           // The mask was not written, so the grid that comes back can match just
                           // the unmasked one.
                           EXPECT_EQ(back.Grid(), RemoveMask(field.Grid()));
                           EXPECT_EQ(back.X(), field.X());
                           EXPECT_EQ(back.Y(), field.Y());
                       });
    }
}

} // namespace
