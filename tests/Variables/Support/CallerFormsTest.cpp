// The forms in which modules of the host call the library. Most of what this file checks is that
// it compiles.

#include <ZEDozeva/Arrays/HVDoubleArrayRegion.h>
#include <ZEDozeva/DataFile/HVDataContainer.h>
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/DataFile/HVMatlabDataFile.h>
#include <ZEDozeva/Series/0D/HVSeriesRealNumber.h>
#include <ZEDozeva/Utilities/HVRandom.h>
#include <ZEDozeva/Variables/0D/HVColor.h>
#include <ZEDozeva/Variables/1D/HVFunction1D.h>
#include <ZEDozeva/Variables/2D/HVBitmap2D.h>
#include <ZEDozeva/Variables/2D/HVCombinedMesh2D.h>
#include <ZEDozeva/Variables/2D/HVFunction2D.h>
#include <ZEDozeva/Variables/2D/HVMesh2DBanded.h>
#include <ZEDozeva/Variables/2D/HVPath2D.h>
#include <ZEDozeva/Variables/2D/HVPointCollection2D.h>
#include <ZEDozeva/Variables/2D/HVStructuredVectorField2D.h>
#include <ZEDozeva/Variables/2D/HVTriangularVectorField2D.h>
#include <ZEDozeva/Variables/2D/HVVectorField2D.h>
#include <ZEDozeva/Variables/3D/HVCoordinatePlane3D.h>
#include <ZEDozeva/Variables/3D/HVFunction3D.h>
#include <ZEDozeva/Variables/3D/HVMesh3D.h>
#include <ZEDozeva/Variables/3D/HVPrismMesh3D.h>
#include <ZEDozeva/Variables/3D/HVPrismVectorField3D.h>
#include <ZEDozeva/Variables/3D/HVStructuredMesh3D.h>
#include <ZEDozeva/Variables/3D/HVStructuredVectorField3D.h>
#include <ZEDozeva/Variables/3D/HVTetrahedralMesh3D.h>
#include <ZEDozeva/Variables/3D/HVTetrahedralVectorField3D.h>
#include <ZEDozeva/Variables/3D/HVVectorField3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"

#include <cmath>
#include <type_traits>

namespace {

// Values convert where one is naturally the other.
static_assert(std::is_convertible_v<HVFunction, HVFunction1D>);
// These checks ask for an implicit conversion. A constructor marked explicit would stop this file
// compiling here, even though writing the type out by hand still worked.
static_assert(std::is_convertible_v<HVFunction, HVFunction2D>);
static_assert(std::is_convertible_v<HVFunction, HVFunction3D>);
static_assert(std::is_convertible_v<HVColorRGBA, HVColor>);
static_assert(std::is_convertible_v<HVColorCMYKA, HVColor>);
static_assert(std::is_convertible_v<HVFile, HVDataFile>);
static_assert(std::is_convertible_v<HVFile, HVMatlabDataFile>);
static_assert(std::is_convertible_v<HVDoubleArray, HVPath2D>);
static_assert(std::is_convertible_v<HVDoubleArray, HVPointCollection2D>);
static_assert(std::is_convertible_v<HVList<HVMesh2D>, HVCombinedMesh2D>);
static_assert(std::is_convertible_v<HVList<HVStructuredMesh2D>, HVCombinedMesh2D>);
static_assert(std::is_convertible_v<HVList<HVTriangularMesh2D>, HVCombinedMesh2D>);

// A number does not become a container or a generator, a bare pointer does not become owned, and a
// grid does not become values that nobody has set.
static_assert(!std::is_convertible_v<int, HVMutableDoubleArray>);
// The check is also false for a type that can be built from a number only by an explicit call. So
// it does not rule out `HVList<HVMesh2D>(2)`, which a test below uses for a list of two.
static_assert(!std::is_convertible_v<int, HVList<int>>);
static_assert(!std::is_convertible_v<unsigned long, HVRandom>);
static_assert(!std::is_convertible_v<HVFunctionStorage *, HVPointer<HVFunctionStorage>>);
static_assert(!std::is_convertible_v<HVMesh3DGrid, HVMutableFloatMesh3D>);
// Nor is a bare storage record a region: a region has at least one index.
static_assert(!std::is_convertible_v<HVDoubleArrayStorage *, HVDoubleArrayRegion>);

// What gives a copy of a grid or a mask hands out a value of its own.
template <class Value>
constexpr bool kGridIsCopied = !std::is_reference_v<decltype(std::declval<Value>().Grid())>;
// `declval` gives an rvalue, so these lines look at what `Grid()` returns for a temporary. Nothing
// is evaluated, only the return type counts: a `Grid()` that returned a const reference would
// fail.
static_assert(kGridIsCopied<HVMesh2D> && kGridIsCopied<HVMesh2DBanded> &&
              kGridIsCopied<HVBitmap2D> && kGridIsCopied<HVVectorField2D> &&
              kGridIsCopied<HVStructuredMesh2D> && kGridIsCopied<HVStructuredVectorField2D> &&
              kGridIsCopied<HVTriangularMesh2D> && kGridIsCopied<HVTriangularVectorField2D>);
static_assert(kGridIsCopied<HVMesh3D> && kGridIsCopied<HVVectorField3D> &&
              kGridIsCopied<HVStructuredMesh3D> && kGridIsCopied<HVStructuredVectorField3D> &&
              kGridIsCopied<HVTetrahedralMesh3D> && kGridIsCopied<HVTetrahedralVectorField3D> &&
              kGridIsCopied<HVPrismMesh3D> && kGridIsCopied<HVPrismVectorField3D>);
// Here the objects are written as temporaries inside `decltype`, so they are never built.
static_assert(!std::is_reference_v<decltype(HVPrismGrid3D().XYGrid())>);
static_assert(!std::is_reference_v<decltype(HVMesh2DGrid().Mask())>);
static_assert(!std::is_reference_v<decltype(HVMesh3DGrid().Mask())>);
static_assert(!std::is_reference_v<decltype(HVStructuredGrid2D().Mask())>);
static_assert(!std::is_reference_v<decltype(HVStructuredGrid3D().Mask())>);
static_assert(!std::is_reference_v<decltype(HVPath2D().CroppingBox())>);

/// A storage of a module's own, which overrides `AsPointer` as `HVDataStorage` declares it.
class CountedContainer : public HVDataContainer {
public:
    // Counts the request and leaves the answer to the base class, so the storage otherwise acts as
    // a plain `HVDataContainer`. With `override`, a changed signature in the base is a compile
    // error instead of a second, unrelated method.
    HVMutablePointer<HVDataStorage> AsPointer() override
    {
        ++handed;
        return HVDataContainer::AsPointer();
    }

    // How often the storage was asked for a pointer to itself.
    int handed = 0;
};

// Returns by value, so that a caller can take `Grid()` from a temporary. The grid has 2 * 1 * 1 =
// 2 places, and two values are passed with it.
HVMesh3D HalfStepMesh()
{
    return {HVMesh3DGrid({0, 0, 0}, 0.5, 0.5, 0.5, 2, 1, 1), Counting<float>(2)};
}

} // namespace

// The converted objects are initialised with `=`, which accepts implicit conversions only. Each is
// then used once, to show that the content came along.
TEST(CallerForms, ValuesConvertWhenAssigned)
{
    // Declared first and so destroyed last, after the file objects below.
    const ScratchFolder folder;
    const HVFunction x = HVFunction::Constant("x");
    const HVFunction y = HVFunction::Constant("y");
    const HVFunction z = HVFunction::Constant("z");
    const HVFunction1D f = sin(x);
    const HVFunction2D g = sin(x * y);
    const HVFunction3D h = sin(x * y * z);
    EXPECT_DOUBLE_EQ(f(Vector<double>({0.5}))(0), std::sin(0.5));
    // One array serves both functions. The one of two unknowns reads the first two entries, 2 * 3
    // = 6, and the one of three reads them all, 2 * 3 * 0.5 = 3.
    const double xyz[] = {2, 3, 0.5};
    EXPECT_DOUBLE_EQ(g.Function().Evaluate(xyz), std::sin(6));
    EXPECT_DOUBLE_EQ(h.Function().Evaluate(xyz), std::sin(3));
    EXPECT_EQ(h.Function().ConstantNames().Length(), 3);

    const HVColor red = HVColorRGBA(1, 0, 0, 1);
    EXPECT_EQ(red.rgb(), HVColorRGBA(1, 0, 0, 1));

    const HVFile file("a.hvbin", HVFile::CreateNew);
    const HVFile matlabFile("a.mat", HVFile::CreateNew);
    HVDataFile data = file;
    HVMatlabDataFile matlab = matlabFile;
    // The same name gets a different number in each file, so a read that went to the wrong file
    // would show.
    data.Save(1.5, "v");
    matlab.Save(2.5, "v");
    EXPECT_EQ(data.ReadNumber("v"), 1.5);
    EXPECT_EQ(matlab.ReadNumber("v"), 2.5);

    // `Matrix` takes columns. The path has three of them but two points: the first, {0, 2}, is not
    // a point, and its second entry equals the number of points. In the collection on the next
    // line each column is a point.
    const HVPath2D path = Matrix<double>({{0, 2}, {1, 1}, {2, 2}});
    const HVPointCollection2D points = Matrix<double>({{1, 1}, {2, 2}});
    // The lists have lengths 2, 1 and 3, so that a list which ended up under the wrong kind of
    // mesh would give a wrong length.
    const HVCombinedMesh2D uniform = HVList<HVMesh2D>(2);
    const HVCombinedMesh2D structured = HVList<HVStructuredMesh2D>(1);
    const HVCombinedMesh2D triangular = HVList<HVTriangularMesh2D>(3);
    EXPECT_EQ(path.NumberOfPoints(), 2);
    EXPECT_EQ(points.NumberOfPoints(), 2);
    EXPECT_EQ(uniform.Uniform().Length(), 2);
    EXPECT_EQ(structured.Structured().Length(), 1);
    EXPECT_EQ(triangular.Triangular().Length(), 3);
}

TEST(CallerForms, EqualityOfRegionsAndColoursIsAFreeFunction)
{
    // The pointer type selects the overload. A member `operator==` could not be assigned here, as
    // its address has a pointer-to-member type.
    bool (*const regionsEqual)(const HVRegion1D &, const HVRegion1D &) = &operator==;
    bool (*const coloursEqual)(const HVColor &, const HVColor &) = &operator==;
    // The ends may be given in either order: 0 to 1 equals 1 to 0.
    EXPECT_TRUE(regionsEqual(HVRegion1D(0, 1), HVRegion1D(1, 0)));
    EXPECT_FALSE(regionsEqual(HVRegion1D(0, 1), HVRegion1D()));
    EXPECT_TRUE(coloursEqual(HVColorRGBA(1, 0, 0, 1), HVColor::CreateRGB(1, 0, 0, 1)));
    // A default colour is not equal even to another default colour, so comparing with `HVColor()`
    // does not tell whether a colour has been set.
    EXPECT_FALSE(coloursEqual(HVColor(), HVColor()));
}

TEST(CallerForms, APlaneTypeIsANumber)
{
    // Compiles only while `PlaneType` is a number type, since an enumeration does not accept a
    // bare 3 without a cast.
    const HVCoordinatePlane3D::PlaneType type = 3;
    EXPECT_EQ(HVCoordinatePlane3D(type, 1).Type(), HVCoordinatePlane3D::ZPlane);
    EXPECT_EQ(HVCoordinatePlane3D(2, 4.5).Normal().y, 1);
    // Another number is kept, and has no axis.
    const HVCoordinatePlane3D unknown(7, 4.5);
    // The number 7 matches no plane, so the normal has no component along an axis, where type 2
    // above gave 1 along y.
    const HVVector3D normal = unknown.Normal();
    EXPECT_EQ(unknown.Type(), 7);
    EXPECT_EQ(normal.x + normal.y + normal.z, 0);
}

TEST(CallerForms, AStorageOfAModuleIsKeptThroughItsOwnPointer)
{
    CountedContainer storage;
    const HVSeriesRealNumber series(storage, "s");
    // The constructor asks exactly once, and the virtual call reaches the override although the
    // series knows nothing of `CountedContainer`.
    EXPECT_EQ(storage.handed, 1);
}

TEST(CallerForms, TheGridOfATemporaryOutlivesIt)
{
    // Binding the returned value to a const reference extends its life to the end of the test. If
    // `Grid()` returned a reference into the mesh, the mesh would be gone after this statement and
    // `grid` would dangle.
    const HVMesh3DGrid &grid = HalfStepMesh().Grid();
    EXPECT_EQ(grid.dx(), 0.5);
    // The same holds one step further: the masked grid is itself a temporary, and the mask taken
    // from it has to survive it.
    const HVMask &mask = ApplyMask(HVMesh2DGrid(2, 1), HVMask(2, 1, 1)).Mask();
    EXPECT_EQ(mask.m(), 2);
}
