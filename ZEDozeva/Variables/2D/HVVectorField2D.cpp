/*
 * Builds a vector field on a uniform grid from two component arrays, changes its mask, and stores
 * it. The constructor settles the size of the grid from the components, and masking and reading
 * both go through it, so its checks apply there too.
 */
#include <ZEDozeva/Variables/2D/HVVectorField2D.h>
#include <ZEDozeva/Variables/Support/HVUniformGrid.h>

using namespace HVDetail;

HVVectorField2D::HVVectorField2D(const HVMesh2DGrid &grid, const HVDoubleArray &X,
                                 const HVDoubleArray &Y)
{
    // Equal shapes are required first, which lets X alone stand for both arrays in the later tests
    // and in `FittedTo`.
    if (!SameShape(X, Y) || X.o() > 1 || !LeavesRoomFor(grid, X)) {
        HVErrorMessage("HVVectorField2D(Grid,X,Y)", "Incompatible sizes.");
        return;
    }
    this->grid = FittedTo(grid, X);
    // Keeps the components empty whenever the grid is empty.
    if (this->grid.IsEmpty())
        return;
    x = X;
    y = Y;
}

HVVectorField2D ApplyMask(const HVVectorField2D &field, const HVMask &mask)
{
    // Tested before the grid is touched, so that a misfit returns the field with the mask it
    // already had.
    if (!HasSizesOf(field.Grid(), mask)) {
        HVErrorMessage("ApplyMask(HVVectorField2D,HVMask)", "Incompatible mask size.");
        return field;
    }
    return {ApplyMask(field.Grid(), mask), field.X(), field.Y()};
}

HVVectorField2D RemoveMask(const HVVectorField2D &field)
{
    return {RemoveMask(field.Grid()), field.X(), field.Y()};
}

void Read(const HVDataStorage &storage, const std::string &name, HVVectorField2D &field)
{
    // The braces fix the order of the reads: grid, then X, then Y. The constructor then fits a 0 x
    // 0 grid to the components.
    field =
        HVVectorField2D{ReadAs<HVMesh2DGrid>(storage, name), storage.ReadDoubleArray(name + "_X"),
                        storage.ReadDoubleArray(name + "_Y")};
}

void Write(HVDataStorage &storage, const std::string &name, const HVVectorField2D &field)
{
    WriteGuarded([&] {
        Write(storage, name + "_X", field.X());
        Write(storage, name + "_Y", field.Y());
        WriteNoSize(storage, name, field.Grid());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVVectorField2D &field)
{
    WriteTagged(storage, name, field, "2D Vector Field");
}
