/*
 * Hides the differing value types of the series classes, so that one test can loop over all of
 * them. A table pairs each class with its expected texts, its summaries and a function that makes
 * a value from a number k. From these a template builds an adapter behind a common base class, and
 * values leave it only in their saved form, which is what callers compare. A series has to be
 * opened, filled and read through the same adapter, as the adapter casts it back to its own type.
 */
#pragma once

#include <ZEDozeva/Series/0D/HVSeriesArray.h>
#include <ZEDozeva/Series/0D/HVSeriesNumberList.h>
#include <ZEDozeva/Series/0D/HVSeriesRealNumber.h>
#include <ZEDozeva/Series/0D/HVSeriesString.h>
#include <ZEDozeva/Series/0D/HVSeriesStringList.h>
#include <ZEDozeva/Series/1D/HVSeriesFunction1D.h>
#include <ZEDozeva/Series/1D/HVSeriesPlot1D.h>
#include <ZEDozeva/Series/1D/HVSeriesRegion1D.h>
#include <ZEDozeva/Series/2D/HVSeriesBitmap2D.h>
#include <ZEDozeva/Series/2D/HVSeriesFunction2D.h>
#include <ZEDozeva/Series/2D/HVSeriesMesh2D.h>
#include <ZEDozeva/Series/2D/HVSeriesMesh2DGrid.h>
#include <ZEDozeva/Series/2D/HVSeriesPath2D.h>
#include <ZEDozeva/Series/2D/HVSeriesPath2DValues.h>
#include <ZEDozeva/Series/2D/HVSeriesPoint2D.h>
#include <ZEDozeva/Series/2D/HVSeriesPoint2DValue.h>
#include <ZEDozeva/Series/2D/HVSeriesPointCollection2D.h>
#include <ZEDozeva/Series/2D/HVSeriesPointValueCollection2D.h>
#include <ZEDozeva/Series/2D/HVSeriesRegion2D.h>
#include <ZEDozeva/Series/2D/HVSeriesStructuredMesh2D.h>
#include <ZEDozeva/Series/2D/HVSeriesTriangularGrid2D.h>
#include <ZEDozeva/Series/2D/HVSeriesTriangularMesh2D.h>
#include <ZEDozeva/Series/3D/HVSeriesFunction3D.h>
#include <ZEDozeva/Series/3D/HVSeriesMesh3D.h>
#include <ZEDozeva/Series/3D/HVSeriesMesh3DGrid.h>
#include <ZEDozeva/Series/3D/HVSeriesPath3D.h>
#include <ZEDozeva/Series/3D/HVSeriesPath3DValues.h>
#include <ZEDozeva/Series/3D/HVSeriesPoint3D.h>
#include <ZEDozeva/Series/3D/HVSeriesPoint3DValue.h>
#include <ZEDozeva/Series/3D/HVSeriesPointCollection3D.h>
#include <ZEDozeva/Series/3D/HVSeriesPointValueCollection3D.h>
#include <ZEDozeva/Series/3D/HVSeriesPointVector3D.h>
#include <ZEDozeva/Series/3D/HVSeriesRegion3D.h>
#include <ZEDozeva/Series/3D/HVSeriesSurface3D.h>
#include <ZEDozeva/Series/3D/HVSeriesSurfaceCoordinates3D.h>
#include <ZEDozeva/Series/3D/HVSeriesSurfaceTexture3D.h>
#include <ZEDozeva/Series/3D/HVSeriesSurfaceValues3D.h>
#include <ZEDozeva/Series/3D/HVSeriesTetrahedralGrid3D.h>
#include <ZEDozeva/Series/3D/HVSeriesTetrahedralMesh3D.h>
#include <ZEDozeva/Series/3D/HVSeriesTetrahedralVectorField3D.h>
#include <ZEDozeva/Series/3D/HVSeriesVectorCollection3D.h>
#include <ZEDozeva/Series/3D/HVSeriesVectorField3D.h>

#include <memory>
#include <vector>

/// \file
/// Every series class with sample values, behind one interface. It needs no test framework.
///
/// Together, samples 0, 1 and 2 of a class fill the box [0, 3] x [0, 1] (x [0, 1]) if they lie in
/// space, and the range [10, 13] if they carry values.

namespace SeriesSamples {

/// What a class keeps beside its values.
enum Keeps { kNothing = 0, kBox2D = 1, kBox3D = 2, kRange = 4, kGridOnce = 8 };

// One entry of the table. It holds no series itself, so the same object can serve many files and
// storages.
class SeriesClass {
public:
    SeriesClass(const char *location, const char *type, int keeps)
        : location(location), type(type), keeps(keeps)
    {}
    virtual ~SeriesClass() = default;

    // The caller owns the result. Passing the name of a series that is already in the storage
    // continues that series.
    virtual std::unique_ptr<HVSeries> Open(HVDataStorage &storage,
                                           const std::string &name) const = 0;
    // Drops the series it finds, since callers want only the report for an unknown name.
    virtual void ByName(const std::string &name) const = 0;
    // The same k gives equal values on each call, so a test can make the expected value again
    // instead of keeping it.
    virtual HVDetail::SavedForm Sample(int k) const = 0;
    /// `series` is one that `Open` gave.
    virtual void AddSample(HVSeries &series, int k, double time) const = 0;
    virtual HVDetail::SavedForm Get(const HVSeries &series, double time) const = 0;

    /// Of the registry's reports.
    std::string location;
    // The tag that is stored under "Seq_" and the series' name.
    std::string type;
    // A sum of `Keeps` flags. They state what tests expect to find stored, so they must match what
    // the class really saves.
    int keeps;
};

// The adapter for one series class. `Series` must have a `Value` type, a constructor from storage
// and name, and `ByName`, `Add` and `Get`.
template <class Series>
class ClassOf : public SeriesClass {
public:
    using Maker = typename Series::Value (*)(double k);

    ClassOf(const char *location, const char *type, int keeps, Maker make)
        : SeriesClass(location, type, keeps), make(make)
    {}

    std::unique_ptr<HVSeries> Open(HVDataStorage &storage, const std::string &name) const override
    {
        return std::make_unique<Series>(storage, name);
    }
    void ByName(const std::string &name) const override { Series::ByName(name); }
    HVDetail::SavedForm Sample(int k) const override { return HVDetail::SavedForm::Of(make(k)); }
    void AddSample(HVSeries &series, int k, double time) const override
    {
        // The cast is not checked at run time. A series that another adapter opened would be
        // undefined behaviour.
        static_cast<Series &>(series).Add(make(k), time);
    }
    HVDetail::SavedForm Get(const HVSeries &series, double time) const override
    {
        return HVDetail::SavedForm::Of(static_cast<const Series &>(series).Get(time));
    }

private:
    // A plain function pointer, so a lambda in the table may not capture anything.
    Maker make;
};

/// An array of m rows that holds the numbers.
template <class T>
HVArray<T> Rows(int m, std::initializer_list<double> numbers)
{
    // The number of columns follows from the count, which has to be a multiple of m. The numbers
    // fill one column after the other: with m = 2, {k, 0, k + 1, 0, k, 1} becomes three columns,
    // each of them a point.
    HVMutableArray<T> array(m, std::ssize(numbers) / m);
    std::transform(numbers.begin(), numbers.end(), array.begin(),
                   HVDetail::ConvertValue<T, double>);
    return array;
}

/// 11 + k, followed by entries of 10 + k.
template <class T>
HVArray<T> Values(double k, int m, int n = 1, int o = 1)
{
    HVMutableArray<T> values(m, n, o);
    // The fill has to come first, as it would overwrite the first entry. Two different values give
    // each sample a range of its own: 10 to 11 for k = 0 and 12 to 13 for k = 2.
    values = static_cast<T>(10 + k);
    values(0) = static_cast<T>(11 + k);
    return values;
}

// A single number has no spread, so the step of 1.5 makes samples 0 to 2 reach both 10 and 13.
inline double Number(double k)
{
    return 10 + 1.5 * k;
}
inline std::string Text(double k)
{
    return "step " + std::to_string(k);
}
inline HVFunction Formula(double k)
{
    return HVFunction::Constant("x") + HVFunction::Value(k);
}

// Moves from (0, 0) to (3, 1), the opposite corners of the common box. As k is a double, k / 2 is
// 0.5 for sample 1.
inline HVPoint2D Point2D(double k)
{
    return {1.5 * k, k / 2};
}
// Two points in x with step 1 and three in y with step 0.5 cover [k, k + 1] x [0, 1]. Samples 0 to
// 2 thus fill the common box.
inline HVMesh2DGrid Grid2D(double k)
{
    return {{k, 0}, 1, 0.5, 2, 3};
}
inline HVBitmap2D Bitmap(double k)
{
    return {Grid2D(k), Values<unsigned char>(k, 2, 3)};
}
// The first column is not a point but announces the two points that follow, (k, 0) and (k + 1, 1).
inline HVPath2D Path2D(double k)
{
    return HVPath2D(Rows<double>(2, {0, 2, k, 0, k + 1, 1}));
}
// One corner per column: (k, 0), (k + 1, 0) and (k, 1).
inline HVDoubleArray Corners2D(double k)
{
    return Rows<double>(2, {k, 0, k + 1, 0, k, 1});
}
inline HVPointCollection2D Points2D(double k)
{
    return HVPointCollection2D(Corners2D(k));
}
// A single column of indices, counted from 0, into the three corners.
inline HVTriangularGrid2D Triangle(double k)
{
    return {Rows<int>(3, {0, 1, 2}), Corners2D(k)};
}
// Passes x as a column of two and y as a row of three, to go with values of 2 x 3. The uneven y
// could not be given by an origin and a step size.
inline HVStructuredGrid2D StructuredGrid(double k)
{
    return {Rows<float>(2, {k, k + 1}), Rows<float>(1, {0, 0.25, 1})};
}

inline HVPoint3D Point3D(double k)
{
    return {1.5 * k, k / 2, k / 2};
}
// Like `Grid2D`, with two more layers at z = 0 and z = 1.
inline HVMesh3DGrid Grid3D(double k)
{
    return {{k, 0, 0}, 1, 0.5, 1, 2, 3, 2};
}
// Here the leading column is (0, 0, 2), again with the number of points last.
inline HVPath3D Path3D(double k)
{
    return HVPath3D(Rows<double>(3, {0, 0, 2, k, 0, 0, k + 1, 1, 1}));
}
// Four corners, enough for one tetrahedron. Values on them therefore come in fours.
inline HVFloatArray Corners3D(double k)
{
    return Rows<float>(3, {k, 0, 0, k + 1, 0, 0, k, 1, 0, k, 0, 1});
}
inline HVPointCollection3D Points3D(double k)
{
    return HVPointCollection3D(Corners3D(k));
}
// Two triangles that share the edge from corner 0 to corner 1. Together they use all four corners.
inline HVSurface3D Surface(double k)
{
    return {Rows<int>(3, {0, 1, 2, 0, 3, 1}), Corners3D(k)};
}
// The two coordinate arrays differ except at k = 0, so samples 1 and 2 would reveal a swap.
inline HVSurfaceCoordinates3D Coordinates(double k)
{
    return {Surface(k), Values<float>(k, 4), Values<float>(-k, 4)};
}
inline HVTetrahedralGrid3D Tetrahedron(double k)
{
    return {Rows<int>(4, {0, 1, 2, 3}), Corners3D(k)};
}

struct ClassList {
    // `Series` cannot be deduced from `make` and has to be named in the call. In return, a lambda
    // converts to the function pointer by itself.
    template <class Series>
    void Add(const char *location, const char *type, int keeps,
             typename ClassOf<Series>::Maker make)
    {
        classes.emplace_back(std::make_unique<ClassOf<Series>>(location, type, keeps, make));
    }

    std::vector<std::unique_ptr<const SeriesClass>> classes;
};

// Builds the table anew on each call. The texts are compared exactly, so they are spelled as the
// library reports and stores them, even where they differ from the class name.
inline std::vector<std::unique_ptr<const SeriesClass>> AllClasses()
{
    ClassList list;
    list.Add<HVSeriesArray>("HVSeriesArray", "Array", kRange,
                            [](double k) { return Values<double>(k, 2, 3); });
    list.Add<HVSeriesNumberList>("HVSeriesNumberList", "NumberList", kRange,
                                 [](double k) { return Values<double>(k, 4); });
    list.Add<HVSeriesRealNumber>("HVSeriesRealNumber", "Real Number", kRange, Number);
    list.Add<HVSeriesString>("HVSeriesString", "String", kNothing, Text);
    // For k = 1 and 2 the two texts differ, which makes their order matter.
    list.Add<HVSeriesStringList>("HVSeriesStringList", "StringList", kNothing, [](double k) {
        return HVStringList(HVDetail::ListOf(std::vector{Text(k), Text(-k)}));
    });
    list.Add<HVSeriesFunction1D>("HVSeriesFunction1D", "Function1D", kNothing,
                                 [](double k) { return HVFunction1D(Formula(k)); });
    list.Add<HVSeriesPlot1D>("HVSeriesPlot1D", "Plot1D", kRange, [](double k) {
        return HVPlot1D(Rows<double>(2, {k, k + 1}), Values<double>(k, 2));
    });
    // Has no `kRange` although its values are a range themselves; its tag is "Range".
    list.Add<HVSeriesRegion1D>("HVSeriesRegion1D", "Range", kNothing,
                               [](double k) { return HVRegion1D(10 + k, 11 + k); });

    // The space at the end of the location is part of the expected report, here and for
    // `HVSeriesFunction2D`.
    list.Add<HVSeriesBitmap2D>("HVSeriesBitmap2D ", "Bitmap2D", kBox2D, Bitmap);
    list.Add<HVSeriesFunction2D>("HVSeriesFunction2D ", "Function2D", kNothing,
                                 [](double k) { return HVFunction2D(Formula(k)); });
    list.Add<HVSeriesMesh2D>("HVSeriesMesh2D", "Mesh2D", kBox2D | kRange,
                             [](double k) { return HVMesh2D(Grid2D(k), Values<double>(k, 2, 3)); });
    list.Add<HVSeriesMesh2DGrid>("HVSeriesMesh2DGrid", "Mesh2DGrid", kBox2D, Grid2D);
    list.Add<HVSeriesPath2D>("HVSeriesPath2D", "Path2D", kBox2D, Path2D);
    // The values come as one column: the number of points, 2, and then a value for each.
    list.Add<HVSeriesPath2DValues>(
        "HVSeriesPath2DValues", "Path2DValues", kBox2D | kRange, [](double k) {
            return HVPath2DValues(Path2D(k), Rows<double>(3, {2, 10 + k, 11 + k}));
        });
    list.Add<HVSeriesPoint2D>("HVSeriesPoint2D", "Point2D", kBox2D, Point2D);
    list.Add<HVSeriesPoint2DValue>("HVSeriesPoint2DValue", "Point2DValue", kBox2D | kRange,
                                   [](double k) { return HVPoint2DValue(Point2D(k), Number(k)); });
    list.Add<HVSeriesPointCollection2D>("HVSeriesPointCollection2D", "PointCollection2D", kBox2D,
                                        Points2D);
    // Carries values, yet no range is expected for it, in 3D as well.
    list.Add<HVSeriesPointValueCollection2D>(
        "HVSeriesPointValueCollection2D", "PointValueCollection2D", kBox2D | kGridOnce,
        [](double k) { return HVPointValueCollection2D(Points2D(k), Values<double>(k, 3)); });
    list.Add<HVSeriesRegion2D>("HVSeriesRegion2D", "Region2D", kBox2D, [](double k) {
        return HVRegion2D({k, 0}, {k + 1, 1});
    });
    // No `kGridOnce`, since a repeated grid is referred to in an entry of its own and the step's
    // main entry never is a reference.
    list.Add<HVSeriesStructuredMesh2D>(
        "HVSeriesStructuredMesh2D", "StructuredMesh2D", kBox2D | kRange,
        [](double k) { return HVStructuredMesh2D(StructuredGrid(k), Values<double>(k, 2, 3)); });
    list.Add<HVSeriesTriangularGrid2D>("HVSeriesTriangularGrid2D", "TriangularGrid2D",
                                       kBox2D | kGridOnce, Triangle);
    list.Add<HVSeriesTriangularMesh2D>(
        "HVSeriesTriangularMesh2D", "TriangularMesh2D", kBox2D | kRange | kGridOnce,
        [](double k) { return HVTriangularMesh2D(Triangle(k), Values<double>(k, 3)); });

    list.Add<HVSeriesFunction3D>("HVSeriesFunction3D", "Function3D", kNothing,
                                 [](double k) { return HVFunction3D(Formula(k)); });
    list.Add<HVSeriesMesh3D>("HVSeriesMesh3D", "Mesh3D", kBox3D | kRange, [](double k) {
        return HVMesh3D(Grid3D(k), Values<float>(k, 2, 3, 2));
    });
    list.Add<HVSeriesMesh3DGrid>("HVSeriesMesh3DGrid", "Mesh3DGrid", kBox3D, Grid3D);
    list.Add<HVSeriesPath3D>("HVSeriesPath3D", "Path3D", kBox3D, Path3D);
    // The one path class without a box, though its points lie in the same places as those of
    // `Path3D`.
    list.Add<HVSeriesPath3DValues>("HVSeriesPath3DValues", "Path3DValues", kRange, [](double k) {
        return HVPath3DValues(Path3D(k), Rows<double>(3, {2, 10 + k, 11 + k}));
    });
    list.Add<HVSeriesPoint3D>("HVSeriesPoint3D", "Point3D", kBox3D, Point3D);
    list.Add<HVSeriesPoint3DValue>("HVSeriesPoint3DValue", "Point3DValue", kBox3D | kRange,
                                   [](double k) { return HVPoint3DValue(Point3D(k), Number(k)); });
    list.Add<HVSeriesPointCollection3D>("HVSeriesPointCollection3D", "PointCollection3D", kBox3D,
                                        Points3D);
    list.Add<HVSeriesPointValueCollection3D>(
        "HVSeriesPointValueCollection3D", "PointValueCollection3D", kBox3D | kGridOnce,
        [](double k) { return HVPointValueCollection3D(Points3D(k), Values<double>(k, 4)); });
    // Only the point counts for the box. A vector of (10, 20, 30) would show if it were included.
    list.Add<HVSeriesPointVector3D>("HVSeriesPointVector3D", "Vector3D", kBox3D, [](double k) {
        return HVPointVector3D(Point3D(k), {10, 20, 30});
    });
    list.Add<HVSeriesRegion3D>("HVSeriesRegion3D", "Region3D", kBox3D, [](double k) {
        return HVRegion3D({k, 0, 0}, {k + 1, 1, 1});
    });
    list.Add<HVSeriesSurface3D>("HVSeriesSurface3D", "Surface3D", kBox3D, Surface);
    list.Add<HVSeriesSurfaceCoordinates3D>("HVSeriesSurfaceCoordinates3D", "Surface3DCoordinates",
                                           kBox3D | kGridOnce, Coordinates);
    list.Add<HVSeriesSurfaceTexture3D>(
        "HVSeriesSurfaceTexture3D", "Surface3DTexture", kBox3D | kGridOnce,
        [](double k) { return HVSurfaceTexture3D(Coordinates(k), Bitmap(k)); });
    list.Add<HVSeriesSurfaceValues3D>(
        "HVSeriesSurfaceValues3D", "Surface3DValues", kBox3D | kRange | kGridOnce,
        [](double k) { return HVSurfaceValues3D(Surface(k), Values<float>(k, 4)); });
    list.Add<HVSeriesTetrahedralGrid3D>("HVSeriesTetrahedralGrid3D", "TetrahedralGrid3D",
                                        kBox3D | kGridOnce, Tetrahedron);
    list.Add<HVSeriesTetrahedralMesh3D>(
        "HVSeriesTetrahedralMesh3D", "TetrahedralMesh3D", kBox3D | kRange | kGridOnce,
        [](double k) { return HVTetrahedralMesh3D(Tetrahedron(k), Values<float>(k, 4)); });
    // Three components for each of the four corners.
    list.Add<HVSeriesTetrahedralVectorField3D>(
        "HVSeriesTetrahedralVectorField3D", "TetrahedralVectorField3D", kBox3D | kGridOnce,
        [](double k) {
            return HVTetrahedralVectorField3D(Tetrahedron(k), Values<float>(k, 3, 4));
        });
    list.Add<HVSeriesVectorCollection3D>(
        "HVSeriesVectorCollection3D", "VectorCollection3D", kBox3D | kGridOnce,
        [](double k) { return HVVectorCollection3D(Points3D(k), Values<float>(k, 3, 4)); });
    // The three components get different values except at k = 0, so mixing them up is noticed.
    list.Add<HVSeriesVectorField3D>("HVSeriesVectorField3D", "VectorField3D", kBox3D, [](double k) {
        return HVVectorField3D(Grid3D(k), Values<float>(k, 2, 3, 2), Values<float>(2 * k, 2, 3, 2),
                               Values<float>(-k, 2, 3, 2));
    });
    // A member of a local is not moved on return by itself, and a vector of `unique_ptr` cannot be
    // copied.
    return std::move(list.classes);
}

} // namespace SeriesSamples
