/*
 * Runs every series class through the same round trips in real files, then checks the details of
 * grids and meshes one by one. The common tests take their classes, sample values and expected
 * summaries from the sample list, and compare values in their saved form. Files that end too early
 * are made by taking the bytes of a file while its series is still open and writing back only a
 * part of them. This works only because a step has reached the file by the time `Add` returns.
 */
#include <ZEDozeva/DataFile/HVDataFile.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Storages.h"
#include "SeriesSamples.h"

using namespace HVDetail;
using namespace SeriesSamples;

namespace {

constexpr const char *kPath = "run.hvbin";

void ForEachClass(const std::function<void(const SeriesClass &)> &check)
{
    const auto classes = AllClasses();
    // Guards against a class that drops out of the list unnoticed. The number has to change along
    // with `AllClasses`.
    EXPECT_EQ(classes.size(), 42u);
    for (const auto &each : classes) {
        SCOPED_TRACE(each->location);
        check(*each);
    }
}

// The box that samples 0, 1 and 2 fill together, as lower and upper bound for each axis in turn.
// It is empty for a class that keeps no box.
HVDoubleArray ExpectedBox(int keeps)
{
    if (keeps & kBox2D)
        return Vector<double>({0, 3, 0, 1});
    return keeps & kBox3D ? Vector<double>({0, 3, 0, 1, 0, 1}) : HVDoubleArray();
}

TEST(EverySeries, ComesBackFromAFileWithItsTagTimesValuesAndSummaries)
{
    const ScratchFolder folder;
    // Sample 2 comes before 1, so a summary that merely followed the last step would be wrong.
    // Sample 1 comes twice in a row, so that the last step can refer to the grid of the one
    // before.
    const int samples[] = {0, 2, 1, 1};
    const HVDoubleArray times = Vector<double>({0, 0.5, 2, 7});
    ForEachClass([&](const SeriesClass &each) {
        {
            HVDataFile file(kPath, HVFile::CreateNew);
            const auto series = each.Open(file, "s");
            for (int step = 0; step < 4; ++step)
                each.AddSample(*series, samples[step], times(step));
        }
        HVDataFile file(kPath, HVFile::OpenReadOnly);
        const auto series = each.Open(file, "s");
        EXPECT_EQ(file.ReadString("Seq_s"), each.type);
        EXPECT_EQ(series->TimeValues(), times);
        // The steps are read out of order, and a quarter after their start, where each of them
        // still holds: the shortest lasts 0.5.
        for (const int step : {3, 2, 0, 1})
            ExpectSameEntries(each.Get(*series, times(step) + 0.25), each.Sample(samples[step]));

        EXPECT_EQ(ReadIfSaved<HVDoubleArray>(file, "SeqInfo_s_BBox"), ExpectedBox(each.keeps));
        EXPECT_EQ(ReadIfSaved<HVRegion1D>(file, "SeqInfo_s_VRange"),
                  each.keeps & kRange ? HVRegion1D(10, 13) : HVRegion1D());
        // With `kGridOnce`, the entry of the repeated step resolves to that of step 2. For the
        // other classes it must not.
        EXPECT_EQ(file.ResolveName("s_3") == "s_2", (each.keeps & kGridOnce) != 0);
    });
}

TEST(EverySeries, ForgetsAStepThatWasCutShortAndSavesTheNextInItsPlace)
{
    // No entry is shorter, so some cut falls into each.
    constexpr std::size_t kStride = 29;
    const ScratchFolder folder;
    ForEachClass([&](const SeriesClass &each) {
        std::string oneStep;
        std::string twoSteps;
        {
            HVDataFile file(kPath, HVFile::CreateNew);
            const auto series = each.Open(file, "s");
            each.AddSample(*series, 0, 0);
            // Taken while the series is open, so the bytes hold the first step complete and
            // nothing that closing might add.
            oneStep = BytesOfFile(kPath);
            each.AddSample(*series, 1, 5);
            twoSteps = BytesOfFile(kPath);
        }
        // Each length keeps the whole first step and loses at least the last byte of the second.
        for (std::size_t cut = twoSteps.size() - 1; cut > oneStep.size(); cut -= kStride) {
            SCOPED_TRACE(cut);
            MakeFile(kPath, twoSteps.substr(0, cut));
            HVDataFile file;
            // Opening a cut file may report something. The reports are collected here so that they
            // do not disturb the test, and they are not compared.
            ReportsOf([&] { file = HVDataFile(kPath, HVFile::OpenExisting); });
            // Time 3 is earlier than the 5 of the cut step. If that step were still counted, this
            // one would be refused as not increasing.
            each.AddSample(*each.Open(file, "s"), 2, 3);

            const auto series = each.Open(file, "s");
            EXPECT_EQ(series->TimeValues(), Vector<double>({0, 3}));
            ExpectSameEntries(each.Get(*series, 3), each.Sample(2));
        }
    });
}

TEST(EverySeries, ReportsANameThatIsNotRegisteredAtItsOwnLocation)
{
    ForEachClass([](const SeriesClass &each) {
        EXPECT_EQ(ReportsOf([&] { each.ByName("s"); }),
                  Lines{each.location + "::ByName: No series with this name."});
    });
}

// Steps 0 and 2 both have a grid but no values. Only step 2 is dropped, as nothing follows it;
// step 0 still counts, which makes two.
TEST(GridSeries, OnlyALastStepIsForgottenForLackingItsFinalEntry)
{
    Recorder storage;
    Write(storage, "Seq_s", "StructuredMesh2D");
    Write(storage, "s_0", StructuredGrid(0));
    Write(storage, "s_1", HVStructuredMesh2D(StructuredGrid(0), Values<double>(0, 2, 3)));
    Write(storage, "s_2", StructuredGrid(0));
    EXPECT_EQ(HVSeriesStructuredMesh2D(storage, "s").HowManySaved(), 2);
}

/// Saves all of `cut` but its last byte as a step, and then `next` in its place.
template <class Series>
void ExpectNoTraceOf(const typename Series::Value &cut, const typename Series::Value &next)
{
    SCOPED_TRACE(Series().Type());
    std::string bytes;
    {
        HVDataFile file(kPath, HVFile::CreateNew);
        Series series(file, "s");
        series.Add(cut, 0);
        bytes = BytesOfFile(kPath);
    }
    // Only the last entry is damaged. The entries written before it, such as a mask, keep all
    // their bytes, and the new step must not pick them up.
    MakeFile(kPath, bytes.substr(0, bytes.size() - 1));
    HVDataFile file(kPath, HVFile::OpenExisting);
    Series(file, "s").Add(next, 0);
    ExpectSameEntries(SavedForm::Of(Series(file, "s").Get(0)), SavedForm::Of(next));
}

// In each pair the first value has optional parts, and the second mostly lacks them. A part that
// shows up in the second after reading can only come from the step that was cut short.
TEST(GridSeries, AStepDoesNotInheritTheOptionalPartsOfOneThatWasCutShort)
{
    const ScratchFolder folder;
    const HVIntArray firstTwo = Vector<int>({0, 1});

    const HVMesh2DGrid masked2D = ApplyMask(Grid2D(1), HVMask(firstTwo, 2, 3, 1));
    const HVDoubleArray flat = Counting<double>(2, 3);
    ExpectNoTraceOf<HVSeriesMesh2DGrid>(masked2D, {});
    ExpectNoTraceOf<HVSeriesMesh2D>({masked2D, flat}, {HVMesh2DGrid(2, 3), flat});

    const HVMesh3DGrid masked3D = ApplyMask(Grid3D(1), HVMask(firstTwo, 2, 3, 2));
    const HVFloatArray solid = Counting<float>(2, 3, 2);
    ExpectNoTraceOf<HVSeriesMesh3DGrid>(masked3D, {});
    ExpectNoTraceOf<HVSeriesMesh3D>({masked3D, solid}, {HVMesh3DGrid(2, 3, 2), solid});
    ExpectNoTraceOf<HVSeriesVectorField3D>({masked3D, solid, solid, solid},
                                           {Grid3D(1), solid, solid, solid});

    const HVPointCollection2D numbered(Corners2D(1), Counting<int>(3));
    const HVDoubleArray three = Counting<double>(3);
    ExpectNoTraceOf<HVSeriesPointCollection2D>(numbered, Points2D(0));
    ExpectNoTraceOf<HVSeriesPointValueCollection2D>({numbered, three}, {Points2D(0), three});

    // Carries neighbours, point numbers and a domain, none of which `Triangle(0)` has.
    const HVTriangularGrid2D triangle = AddDomain(
        AddPointNumbers(AddNextTriangleInformation(Triangle(1)), Counting<int>(3)), Path2D(1));
    ExpectNoTraceOf<HVSeriesTriangularGrid2D>(triangle, Triangle(0));
    ExpectNoTraceOf<HVSeriesTriangularMesh2D>({triangle, three}, {Triangle(0), three});

    const HVFloatArray four = Counting<float>(4);
    const HVTetrahedralGrid3D tetrahedron(Counting<int>(4), Corners3D(1),
                                          Vector<int>({-1, -1, -1, -1}), Counting<int>(4));
    ExpectNoTraceOf<HVSeriesTetrahedralGrid3D>(tetrahedron, Tetrahedron(0));
    ExpectNoTraceOf<HVSeriesTetrahedralMesh3D>({tetrahedron, four}, {Tetrahedron(0), four});
    ExpectNoTraceOf<HVSeriesTetrahedralVectorField3D>({tetrahedron, Corners3D(1)},
                                                      {Tetrahedron(0), Corners3D(1)});

    const HVSurface3D shaded(Counting<int>(3), Corners3D(1), Corners3D(2));
    // The second surface is built from a single array instead of indices and points, so the step
    // also changes its form.
    for (const HVSurface3D &next : {Surface(0), HVSurface3D(Counting<float>(9))})
        ExpectNoTraceOf<HVSeriesSurface3D>(shaded, next);
    ExpectNoTraceOf<HVSeriesSurfaceValues3D>({shaded, four}, {Surface(0), four});
    ExpectNoTraceOf<HVSeriesSurfaceCoordinates3D>({shaded, four, four}, Coordinates(0));

    const HVUCharArray narrow = Counting<unsigned char>(2, 3);
    const HVUShortIntArray wide = Counting<unsigned short>(2, 3);
    const HVBitmap2D images[] = {{Grid2D(1), wide, wide},
                                 {Grid2D(1), wide, wide, wide},
                                 {Grid2D(1), narrow, narrow},
                                 {Grid2D(1), narrow, narrow, narrow}};
    // All 16 pairs are tried, so a step changes the number of its arrays, their element type, both
    // or neither.
    for (const HVBitmap2D &cut : images) {
        for (const HVBitmap2D &next : images) {
            ExpectNoTraceOf<HVSeriesBitmap2D>(cut, next);
            ExpectNoTraceOf<HVSeriesSurfaceTexture3D>({{shaded, four, four}, cut},
                                                      {Coordinates(0), next});
        }
    }
}

TEST(GridSeries, PointsThatAreMovedInPlaceAreSavedAgain)
{
    HVMutableFloatArray points = Corners3D(0).Copy();
    // The cloud shares its memory with `points`, so each `+=` below moves the cloud as well.
    const HVPointValueCollection3D cloud(HVPointCollection3D(points), Values<double>(0, 4));
    Recorder storage;
    HVSeriesPointValueCollection3D series(storage, "s");
    series.Add(cloud, 0);
    points += 5;
    // What was saved must not follow the array. The next step must notice the move too, although
    // it gets the very same object: a comparison by address would wrongly refer to step 0.
    EXPECT_EQ(BoundingBox(series.Get(0)).xmin, 0);
    series.Add(cloud, 1);
    points += 5;
    series.Add(cloud, 2);
    for (const int step : {2, 1, 0})
        EXPECT_EQ(BoundingBox(series.Get(step)).xmin, 5 * step);
}

TEST(GridSeries, AStructuredMeshHasAGridEntryThatRefersToTheLastEqualOne)
{
    HVMutableFloatArray x = Vector<float>({0, 1});
    const HVStructuredMesh2D mesh({x, Counting<float>(1, 3)}, Values<double>(0, 2, 3));
    Recorder storage;
    HVSeriesStructuredMesh2D series(storage, "s");
    for (const int step : {0, 1, 2})
        series.Add(mesh, step);
    // Changes the grid inside `mesh`, so step 3 needs an entry of its own.
    x += 1;
    series.Add(mesh, 3);
    // Empty meshes do not refer to each other, even though the two are equal.
    series.Add({}, 4);
    series.Add({}, 5);

    Lines grids;
    for (int step = 0; step < 6; ++step) {
        // Resolving leads to the entry that really holds the grid, so step 2 gives "s_0_g" as
        // well. The reference sits beside the values, never in the step's main entry.
        grids.push_back(storage.ResolveName(series.baseName(step) + "_g"));
        EXPECT_FALSE(storage.SavedAsString(series.baseName(step)));
    }
    EXPECT_EQ(grids, (Lines{"s_0_g", "s_0_g", "s_0_g", "s_3_g", "s_4_g", "s_5_g"}));
}

TEST(MeshSeries, TakesBareArraysIn2D)
{
    const HVDoubleArray values = Counting<double>(3, 4);
    Recorder storage;
    {
        HVSeriesMesh2D series(storage, "s");
        // With this off, no summary appears among the log lines below; it is there once the series
        // has been closed.
        series.SetSaveEachTime(false);
        series.Add(values, HVMesh2DGrid({1, -2}, 0.5, 0.25, 10, 10), 0);
        series.Add(values, 1);
        // Only the first step has a "_loc" entry, with origin and step sizes as its four numbers.
        // The second uses the default grid and needs none.
        EXPECT_EQ(storage.Log(), (Lines{"Seq_s \"Mesh2D\"", "s_0_loc double 4", "s_0 double 3x4",
                                        "flush", "s_1 double 3x4", "flush"}));
        // Origin and step sizes come from the grid that was passed, the number of points from the
        // array.
        EXPECT_EQ(series.Get(0).Grid(), HVMesh2DGrid({1, -2}, 0.5, 0.25, 3, 4));
        EXPECT_EQ(series.Get(1).Grid(), HVMesh2DGrid(3, 4));
        series.Add(HVDoubleArray(), 2);
    }
    // The box joins both grids, the first with its ten points: x reaches 1 + 9 * 0.5 = 5.5. The
    // default grid adds the corner at x = 0 and the upper y = 3. The empty step adds nothing.
    EXPECT_EQ(ReadAs<HVRegion2D>(storage, "SeqInfo_s_BBox"), HVRegion2D({0, -2}, {5.5, 3}));
    EXPECT_EQ(ReadAs<HVRegion1D>(storage, "SeqInfo_s_VRange"), HVRegion1D(0, 11));
}

TEST(MeshSeries, TakesBareArraysIn3D)
{
    const HVDoubleArray values = Counting<double>(4, 3, 2);
    Recorder storage;
    // The temporary series closes at the end of the statement, so the storage can be checked right
    // after it. An empty array alone yields no box.
    HVSeriesMesh3D(storage, "s").Add(HVDoubleArray(), 0);
    EXPECT_FALSE(storage.Contains("SeqInfo_s_BBox"));
    HVSeriesMesh3D(storage, "s").Add(values, 1);
    EXPECT_EQ(ReadAs<HVRegion3D>(storage, "SeqInfo_s_BBox"), HVRegion3D({0, 0, 0}, {3, 2, 1}));

    HVSeriesMesh3D series(storage, "s");
    series.Add(values, HVMesh3DGrid({1, 2, 3}, 4, 5, 6, 10, 10, 10), 2);
    EXPECT_EQ(series.Get(2).Grid(), HVMesh3DGrid({1, 2, 3}, 4, 5, 6, 4, 3, 2));
}

} // namespace
