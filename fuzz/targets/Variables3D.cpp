/*
 * Does for the three-dimensional variable types what the 2D target does for the flat ones: it
 * builds samples, derives seeds from them and exercises operations on pairs of values. Types()
 * decides which types take part, which optional parts their samples carry and which function
 * combines two values. Seeds and Exercise both work on the one list made from it. The check for
 * accesses out of range follows the exercise, because it looks at what happened during it.
 */
#include <ZEDozeva/Variables/3D/HVAtomCollection3D.h>
#include <ZEDozeva/Variables/3D/HVPrismMesh3D.h>
#include <ZEDozeva/Variables/3D/HVPrismVectorField3D.h>
#include <ZEDozeva/Variables/3D/HVStructuredMesh3D.h>
#include <ZEDozeva/Variables/3D/HVStructuredVectorField3D.h>
#include <ZEDozeva/Variables/3D/HVSurface3DAlgorithms.h>

#include "Series/SeriesSamples.h"
#include "Variables.h"

using namespace SeriesSamples;

namespace {

void UseGrids(const HVMesh3DGrid &a, const HVMesh3DGrid &b)
{
    Use(Crop(a, BoundingBox(b)), RemoveMask(a), ApplyMask(a, b.Mask()));
}

void UseMeshes(const HVMesh3D &a, const HVMesh3D &b)
{
    // The results of the two searches are dropped; the calls matter only for the accesses they
    // make.
    Minimum(a);
    Maximum(a);
    // The sum needs a mesh that can be written to, so a is converted to float and copied, while b
    // is added in whatever precision it has.
    HVMutableFloatMesh3D copy = MutableCopy(ConvertToFloat(a));
    copy += b;
    Use(copy, a - b, Crop(a, BoundingBox(b)), ConvertToDouble(a), RemoveMask(a),
        ApplyMask(a, b.Grid().Mask()));
}

void UseFields(const HVVectorField3D &a, const HVVectorField3D &b)
{
    MaximumLength(a);
    Use(RemoveMask(a), ApplyMask(a, b.Grid().Mask()));
}

void UsePaths(const HVPath3D &a, const HVPath3D &b)
{
    Length(a);
    // Shifts a by the last point of b, which ties the result to both paths. As in 2D, a path
    // without loops leads to a request for loop -1.
    Use(FirstPoint(a), ShiftBy(LastPoint(b)) * a, LoopForm(SegmentForm(a)), CombineLoops(a, 0.5),
        ExtractLoop(a, a.NumberOfLoops() - 1), a + b, Combine(ListOfBoth(a, b)));
}

void UsePathValues(const HVPath3DValues &a, const HVPath3DValues &b)
{
    Use(a - b, Combine(ListOfBoth(a, b)), ExtractLoop(a, a.Path().NumberOfLoops() - 1));
}

void UseAtoms(const HVAtomCollection3D &a, const HVAtomCollection3D &b)
{
    // The bonds and charges of b are put on the atoms of a, though b may have another number of
    // atoms or, as in the second sample, be built without either.
    Use(SetBonds(a, b.Bonds()), SetCharges(a, b.Charges()));
}

void UseStructured(const HVStructuredGrid3D &grid, const HVStructuredGrid3D &)
{
    Use(HVStructuredGrid3D(grid.FullXArray(), grid.FullYArray(), grid.FullZArray(), grid.Mask()));
}

void UseSurfaces(const HVSurface3D &a, const HVSurface3D &b)
{
    // Triangle 0 exists only if the surface has at least one triangle, and an empty surface is a
    // possible value.
    if (a.NumberOfTriangles() > 0)
        a.pt(0);
    // A surface in triangle form has no point list, so it is brought to offset form before
    // neighbours are looked up.
    Use(AddNextTriangleInformation(OffsetForm(a)), FlipOrientation(a), a + b);
}

void UseSurfaceValues(const HVSurfaceValues3D &a, const HVSurfaceValues3D &b)
{
    Use(a - b, Combine(ListOfBoth(a, b)));
}

void UseTetrahedra(const HVTetrahedralGrid3D &a, const HVTetrahedralGrid3D &b)
{
    // Checks a's own neighbour table first; the next line then gives a the table of b, whose
    // number of tetrahedra may be different.
    a.CheckIfNextTetraArrayIsValid();
    Use(SetNextTetrahedra(a, b.NeighboringTetrahedra()), SetPointNumbers(a, b.PointNumbers()));
}

std::vector<VariableType> Types()
{
    // The largest number is 10, below the 2·3·2 = 12 cells of the masked grid.
    const HVMask mask(Rows<int>(2, {0, 1, 7, 10}), 2, 3, 2);
    const HVMesh3DGrid masked = ApplyMask(Grid3D(1), mask);
    const HVFloatArray block = Values<float>(0, 2, 3, 2);
    const HVFloatArray column = Values<float>(0, 4);
    const HVFloatArray vectors = Values<float>(0, 3, 4);
    const HVPath3D loops = Path3D(0) + Path3D(1);
    const HVStructuredGrid3D curved(block, block, block, mask);
    // Each coordinate array extends along its own dimension only: 2, 1 by 3 and 1 by 1 by 2
    // entries describe a 2 by 3 by 2 grid, which is why the same block of values fits both this
    // grid and the curved one.
    const HVStructuredGrid3D straight(Values<float>(0, 2), Values<float>(0, 1, 3),
                                      Values<float>(0, 1, 1, 2));
    // Used twice, to build the prism grid and as the values of the prism mesh. The prism vector
    // field takes 1 by 2 arrays instead.
    const HVFloatArray heights = Values<float>(0, 3, 2);
    const HVPrismGrid3D prisms(Triangle(0), heights);
    const HVFloatArray perPrism = Values<float>(0, 1, 2);
    const HVSurface3D withNormals(Surface(0).Connections(), Corners3D(0), vectors);
    // Triangle form, nine numbers for each triangle. The corners (1, 0, 0) and (0, 1, 0) belong to
    // both triangles and are therefore written twice.
    const HVSurface3D corners(
        Rows<float>(9, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1}));
    // Both tetrahedra contain the points 0, 1 and 2. In the neighbour table position 0 holds 4 and
    // position 4 holds 0, so these two entries refer to each other, and -1 marks a side without a
    // neighbour.
    const HVTetrahedralGrid3D linked(Rows<int>(4, {0, 1, 2, 3, 0, 2, 1, 4}), Values<float>(0, 3, 5),
                                     Rows<int>(4, {4, -1, -1, -1, 0, -1, -1, -1}),
                                     Values<int>(0, 5));

    return {
        TypeOf<HVMesh3DGrid>({masked, Grid3D(0)}, UseGrids),
        TypeOf<HVMesh3D>(
            {{masked, block}, {Grid3D(0), block}, {masked, Values<double>(0, 2, 3, 2)}}, UseMeshes),
        TypeOf<HVVectorField3D>({{masked, block, block, block}, {{2, 3, 2}, block, block, block}},
                                UseFields),
        TypeOf<HVPath3D>({loops, Path3D(1), SegmentForm(loops), SegmentForm(Path3D(1))}, UsePaths),
        TypeOf<HVPath3DValues>({{loops, Rows<double>(6, {2, 5, 6, 0, 7, 8})}}, UsePathValues),
        TypeOf<HVPointCollection3D>({Points3D(0)}),
        TypeOf<HVPointValueCollection3D>({{Points3D(0), Values<double>(0, 4)}}),
        TypeOf<HVVectorCollection3D>({{Points3D(0), vectors}}),
        TypeOf<HVAtomCollection3D>(
            {{vectors, Values<unsigned char>(0, 4), Rows<int>(2, {0, 1, 1, 3}), column},
             {vectors, Values<unsigned char>(0, 4)}},
            UseAtoms),
        TypeOf<HVStructuredGrid3D>({curved, straight}, UseStructured),
        TypeOf<HVStructuredMesh3D>({{curved, block}, {straight, block}}),
        TypeOf<HVStructuredVectorField3D>({{straight, block, block, block}}),
        TypeOf<HVPrismGrid3D>({prisms}),
        TypeOf<HVPrismMesh3D>({{prisms, heights}}),
        TypeOf<HVPrismVectorField3D>({{prisms, perPrism, perPrism, perPrism}}),
        TypeOf<HVSurface3D>({withNormals, withNormals, Surface(1), corners}, UseSurfaces),
        TypeOf<HVSurfaceValues3D>({{withNormals, column}, {Surface(0), column}}, UseSurfaceValues),
        TypeOf<HVSurfaceCoordinates3D>({Coordinates(0)}),
        TypeOf<HVSurfaceTexture3D>({{Coordinates(0), Bitmap(0)}, {}}),
        TypeOf<HVTetrahedralGrid3D>({linked, Tetrahedron(0)}, UseTetrahedra),
        TypeOf<HVTetrahedralMesh3D>({{Tetrahedron(0), column}}),
        TypeOf<HVTetrahedralVectorField3D>({{Tetrahedron(0), vectors}}),
    };
}

// Has internal linkage, as does Types(), so only Seeds and Exercise are visible outside.
const std::vector<VariableType> types = Types();

} // namespace

std::vector<std::string> Seeds()
{
    return SeedsOf(types);
}

void Exercise(std::string_view input)
{
    ExerciseOneOf(types, input);
    // An access out of range is reported and execution goes on, so without this call the input
    // would pass unnoticed.
    RequireNoAccessOutOfRange();
}
