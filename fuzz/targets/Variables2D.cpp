/*
 * Builds sample values of the two-dimensional variable types and runs library operations on such
 * values. Types() pairs the samples of each type with an optional function that combines two
 * values of it, and the list it returns is built once and shared by both entry points. Seeds turns
 * the list into starting inputs, and Exercise runs one input against it and then requires that no
 * array access went out of range. The 3D target defines Seeds and Exercise with the same
 * signatures, so the two cannot be linked into one program.
 */
#include <ZEDozeva/Variables/2D/HVCombinedMesh2D.h>
#include <ZEDozeva/Variables/2D/HVMesh2DBanded.h>
#include <ZEDozeva/Variables/2D/HVStructuredVectorField2D.h>
#include <ZEDozeva/Variables/2D/HVTriangularVectorField2D.h>
#include <ZEDozeva/Variables/2D/HVVectorCollection2D.h>
#include <ZEDozeva/Variables/2D/HVVectorField2D.h>

#include "Series/SeriesSamples.h"
#include "Variables.h"

using namespace SeriesSamples;

namespace {

// The box and the mask come from b, so a meets ones that need not fit its own numbers of cells.
void UseGrids(const HVMesh2DGrid &a, const HVMesh2DGrid &b)
{
    Use(Crop(a, BoundingBox(b)), CellCenters(a), RemoveMask(a), ApplyMask(a, b.Mask()));
}

void UseMeshes(const HVMesh2D &a, const HVMesh2D &b)
{
    // The samples mix float and double values, so both operands are brought to double before they
    // are added.
    HVMutableDoubleMesh2D copy = Copy(a);
    copy += ConvertToDouble(b);
    Use(copy, ConvertToFloat(a), RemoveMask(a), ApplyMask(a, b.Grid().Mask()));
    // The banded mesh starts with the sum on a's grid, takes b's values in place of it, and is
    // then multiplied by b. Nothing here makes sure that the two grids agree.
    HVMutableMesh2DBanded banded = ConvertToBanded(copy);
    CopyValues(banded, b);
    banded *= b;
    Use(banded);
}

void UseBanded(const HVMesh2DBanded &a, const HVMesh2DBanded &b)
{
    // A round trip from banded to full and back, with b subtracted in the full form and added
    // again in the banded one.
    HVMutableDoubleMesh2D full = ConvertToFull(a);
    full -= b;
    HVMutableMesh2DBanded banded = ConvertToBanded(full);
    banded += b;
    Use(full, banded);
}

void UseFields(const HVVectorField2D &a, const HVVectorField2D &b)
{
    Use(RemoveMask(a), ApplyMask(a, b.Grid().Mask()));
}

// The functions given to TypeOf share one signature with two values; one that needs a single value
// leaves the second unnamed.
void UseBitmap(const HVBitmap2D &bitmap, const HVBitmap2D &)
{
    Use(ConvertToGrayscale(bitmap), ConvertTo8Bits(bitmap));
}

void UsePaths(const HVPath2D &a, const HVPath2D &b)
{
    Length(a);
    a.IsClosed();
    PointOffsets(a);
    // The last loop is requested by number, so a path without loops asks for loop -1.
    Use(LoopForm(SegmentForm(a)), SegmentsAsOffsetsAndPoints(SegmentsAsOffsets(a), Points(a)),
        ExtractLoop(a, a.NumberOfLoops() - 1), a + b, Combine(ListOfBoth(a, b)));
}

void UsePathValues(const HVPath2DValues &values, const HVPath2DValues &)
{
    Points(values);
    Use(HVPath2DValues(values.Path(), Values(values)));
}

void UseStructured(const HVStructuredGrid2D &grid, const HVStructuredGrid2D &)
{
    Use(HVStructuredGrid2D(grid.FullXArray(), grid.FullYArray(), grid.Mask()));
}

void UseTriangles(const HVTriangularGrid2D &a, const HVTriangularGrid2D &b)
{
    TriangleAreas(a);
    // The neighbour table has to be there first: the edge is taken from the linked grid, joined
    // into loops with a's points, and then given back to that grid as its domain.
    const HVTriangularGrid2D linked = AddNextTriangleInformation(a);
    const HVPath2D edge = LoopForm(SegmentsAsOffsetsAndPoints(EdgeSegments(linked), a.Points()));
    Use(AddDomain(linked, edge), AddNextTriangleInformation(a, b.NextTriangles()),
        AddPointNumbers(a, b.PointNumbers()));
}

std::vector<VariableType> Types()
{
    // The largest number in the mask is 4, below the 2·3·1 = 6 cells of the grids it is used with.
    const HVMask mask(Rows<int>(2, {0, 1, 4, 4}), 2, 3, 1);
    const HVMesh2DGrid masked = ApplyMask(Grid2D(1), mask);
    const HVDoubleArray doubles = Values<double>(0, 2, 3);
    const HVFloatArray floats = Values<float>(0, 2, 3);
    const HVUCharArray bytes = Values<unsigned char>(0, 2, 3);
    const HVUShortIntArray words = Values<unsigned short>(0, 2, 3);
    const HVDoubleArray column = Values<double>(0, 3);
    const HVPath2D loops = CreatePath({Point2D(0), Point2D(2)}) + Path2D(0);
    const HVPointCollection2D numbered(Corners2D(0), Values<int>(0, 3));
    const HVStructuredGrid2D curved(floats, floats, mask);
    // Two triangles over the four corners of the unit square: (0, 1, 2) and (2, 1, 3) share the
    // edge between points 1 and 2.
    const HVTriangularGrid2D square(Rows<int>(3, {0, 1, 2, 2, 1, 3}),
                                    Rows<double>(2, {0, 0, 1, 0, 0, 1, 1, 1}));
    // Adds the optional parts from the inside out: neighbours, four point numbers, then the
    // domain. Together with the bare square this covers a grid with and without them.
    const HVTriangularGrid2D complete =
        AddDomain(AddPointNumbers(AddNextTriangleInformation(square), Values<int>(0, 4)), loops);
    const HVMesh2D uniform(masked, doubles);
    const HVStructuredMesh2D structured(curved, doubles);
    const HVTriangularMesh2D triangular(Triangle(0), column);

    return {
        TypeOf<HVMesh2DGrid>({masked, Grid2D(0)}, UseGrids),
        TypeOf<HVMesh2D>({uniform, {Grid2D(1), doubles}, {masked, floats}, {{2, 3}, floats}},
                         UseMeshes),
        TypeOf<HVMesh2DBanded>({{masked, column}}, UseBanded),
        TypeOf<HVVectorField2D>({{Grid2D(0), doubles, doubles}}, UseFields),
        TypeOf<HVBitmap2D>({Bitmap(0),
                            {Grid2D(0), bytes, bytes, bytes, bytes},
                            {Grid2D(0), words, words},
                            {Grid2D(0), words, words, words}},
                           UseBitmap),
        TypeOf<HVPath2D>({loops, Path2D(1), SegmentForm(loops), SegmentForm(Path2D(1))}, UsePaths),
        TypeOf<HVPath2DValues>({{loops, Values<double>(0, 6)}, {}}, UsePathValues),
        TypeOf<HVPointCollection2D>({numbered, Points2D(0)}),
        TypeOf<HVPointValueCollection2D>({{numbered, column}}),
        TypeOf<HVVectorCollection2D>({{numbered, doubles}}),
        TypeOf<HVStructuredGrid2D>({curved, StructuredGrid(0)}, UseStructured),
        TypeOf<HVStructuredMesh2D>({structured, {StructuredGrid(0), doubles}}),
        TypeOf<HVStructuredVectorField2D>({{curved, floats, floats}}),
        TypeOf<HVTriangularGrid2D>({complete, square}, UseTriangles),
        TypeOf<HVTriangularMesh2D>({triangular, {complete, Values<double>(0, 4)}}),
        TypeOf<HVTriangularVectorField2D>({{Triangle(0), column, column}}),
        TypeOf<HVCombinedMesh2D>(
            {{HVDetail::ListOf(std::vector{uniform}), HVDetail::ListOf(std::vector{structured}),
              HVDetail::ListOf(std::vector{triangular})},
             {}}),
    };
}

// Built during static initialisation, so that inputs reuse the samples instead of making them
// again.
const std::vector<VariableType> types = Types();

} // namespace

std::vector<std::string> Seeds()
{
    return SeedsOf(types);
}

void Exercise(std::string_view input)
{
    ExerciseOneOf(types, input);
    // Has to come last, since it judges what the exercise before it has done.
    RequireNoAccessOutOfRange();
}
