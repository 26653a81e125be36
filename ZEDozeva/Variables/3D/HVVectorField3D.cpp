/*
 * Builds, measures, masks and stores a vector field whose three component arrays lie on one grid.
 * The constructor is the gate: it admits components of equal shape that suit the grid, and the
 * mask functions and Read build their results through it. The mask belongs to the grid, so the
 * component arrays pass through masking unchanged.
 */
#include <ZEDozeva/Variables/3D/HVVectorField3D.h>
#include <ZEDozeva/Variables/Support/HVUniformGrid.h>

#include <cmath>

using namespace HVDetail;

HVVectorField3D::HVVectorField3D(const HVMesh3DGrid &grid, const HVFloatArray &X,
                                 const HVFloatArray &Y, const HVFloatArray &Z)
{
    if (!SameShape(X, Y) || !SameShape(X, Z) || !LeavesRoomFor(grid, X)) {
        HVErrorMessage("HVVectorField3D(Grid,X,Y,Z)", "Incompatible sizes.");
        return;
    }
    // X can stand for all three components here, because the checks above have shown that Y and Z
    // have its shape.
    this->grid = FittedTo(grid, X);
    x = X;
    y = Y;
    z = Z;
}

float MaximumLength(const HVVectorField3D &field)
{
    const float *x = field.X().Pointer();
    const float *y = field.Y().Pointer();
    const float *z = field.Z().Pointer();
    const int count = field.X().Length();
    float greatest = 0;
    for (int i = 0; i < count; ++i) {
        const float squared = x[i] * x[i] + y[i] * y[i] + z[i] * z[i];
        // The square is a float, so a length of 1e20 overflows to infinity and is skipped here. A
        // NaN fails the first comparison, and a field without points gives 0.
        if (squared > greatest && std::isfinite(squared))
            greatest = squared;
    }
    return std::sqrt(greatest);
}

HVRegion3D BoundingBox(const HVVectorField3D &field)
{
    return BoundingBox(field.Grid());
}

HVVectorField3D ApplyMask(const HVVectorField3D &field, const HVMask &mask)
{
    if (!HasSizesOf(field.Grid(), mask)) {
        HVErrorMessage("ApplyMask(HVVectorField3D,HVMask)", "Incompatible mask size.");
        return field;
    }
    return {ApplyMask(field.Grid(), mask), field.X(), field.Y(), field.Z()};
}

HVVectorField3D RemoveMask(const HVVectorField3D &field)
{
    return {RemoveMask(field.Grid()), field.X(), field.Y(), field.Z()};
}

void Read(const HVDataStorage &storage, const std::string &name, HVVectorField3D &field)
{
    const auto grid = ReadAs<HVMesh3DGrid>(storage, name);
    // Clearing first means that no old vectors remain when the grid that was read is empty.
    field = {};
    if (grid.IsEmpty())
        return;
    const HVFloatArray x = storage.ReadFloatArray(name + "_X");
    const HVFloatArray y = storage.ReadFloatArray(name + "_Y");
    const HVFloatArray z = storage.ReadFloatArray(name + "_Z");
    field = {WithSavedMask(storage, name + "_dom", grid), x, y, z};
}

void Write(HVDataStorage &storage, const std::string &name, const HVVectorField3D &field)
{
    WriteGuarded([&] {
        Write(storage, name + "_bbox3D", BoundingBox(field));
        Write(storage, name + "_X", field.X());
        Write(storage, name + "_Y", field.Y());
        Write(storage, name + "_Z", field.Z());
        WriteMaskOf(storage, name + "_dom", field.Grid());
        WriteNoSize(storage, name, field.Grid());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVVectorField3D &field)
{
    WriteTagged(storage, name, field, "3D Vector Field");
}
