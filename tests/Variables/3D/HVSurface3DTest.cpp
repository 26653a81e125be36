/*
 * Checks a triangle surface held either as points with offset triples or as bare corner
 * coordinates: what its constructors refuse, what it saves and prints, and how a save record
 * replaces repeated data by a reference. The record tests hand one HVSurface3D_SaveInfo to a
 * series of Write and Read calls, so the order of those calls decides the outcome. Several of them
 * change a point array between writes and rely on the surface sharing that array instead of
 * copying it.
 */
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Variables/3D/HVSurface3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Storages.h"

#include <numeric>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define WITH_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WITH_ADDRESS_SANITIZER
#endif
#endif
#ifdef WITH_ADDRESS_SANITIZER
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // from its run-time library
#endif

namespace {

/// What the heap has handed out and not taken back, in bytes.
std::int64_t BytesInUse()
{
#ifdef WITH_ADDRESS_SANITIZER
    // The sanitizer replaces malloc, so the C library's own counters would miss what the program
    // allocates here.
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // Both counts are needed: glibc serves large blocks by mmap and counts them in hblkhd, so a
    // retained copy of a big array need not show in uordblks.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

// Each inner list is one column and thus one point. The bounding box runs from (0, 0, 0) to (1, 2,
// 3).
HVMutableFloatArray SquarePoints()
{
    return Matrix<float>({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 3}});
}

HVIntArray SquareTriangles()
{
    return Matrix<int>({{0, 1, 2}, {0, 2, 3}});
}

template <class... Arrays>
Lines Refusal(const Arrays &...arrays)
{
    // The surface is built inside the lambda so that the reports of its constructor are caught.
    return ReportsOf([&] { EXPECT_EQ(HVSurface3D(arrays...), HVSurface3D()); });
}

TEST(Surface3D, BadArraysAreReportedAndLeaveItEmpty)
{
    const HVFloatArray points = SquarePoints();
    const HVIntArray triangles = SquareTriangles();
    const std::string two = "HVSurface3D(conn,pts): ";
    const std::string three = "HVSurface3D(conn,pts,nrm): ";
    const std::string range = "Offset array refers to points out of range.";

    EXPECT_EQ(Refusal(HVIntArray(), points), Lines{two + "Invalid array sizes (one is empty)."});
    EXPECT_EQ(Refusal(triangles, Counting<float>(3, 4, 2)), Lines{two + "Invalid array sizes."});
    EXPECT_EQ(Refusal(Counting<int>(2, 2), points), Lines{two + "Invalid array sizes."});
    // Four points allow offsets 0 to 3, so 4 is the first one too large; the next case tries -1
    // below the range.
    EXPECT_EQ(Refusal(Vector<int>({0, 2, 4}), points), Lines{two + range});
    EXPECT_EQ(Refusal(Vector<int>({0, -1, 3}), points, points), Lines{three + range});
    EXPECT_EQ(Refusal(triangles, points, HVFloatArray()),
              Lines{three + "points, connections or normals are empty."});
    EXPECT_EQ(Refusal(triangles, points, Counting<float>(3, 5)),
              Lines{three + "Invalid array sizes."});
    EXPECT_EQ(Refusal(Counting<float>(3, 5)),
              Lines{"HVSurface3D(triangles): Invalid array size.  Needs to be a 9xN array."});
    // All arrays empty is a valid way to ask for an empty surface, so nothing is reported.
    EXPECT_EQ(Refusal(HVIntArray(), HVFloatArray(), HVFloatArray()), Lines{});
}

TEST(Surface3D, AskingForWhatItLacksIsReportedOnlyInOffsetForm)
{
    const HVSurface3D surface(SquareTriangles(), SquarePoints());
    EXPECT_EQ(ReportsOf([&] { surface.Normals(), surface.NextTriangles(); }),
              (Lines{"HVSurface3D::Normals: No normals saved for surface.",
                     "HVSurface3D::NextTriangles: Not specified"}));

    // The corner form answers the same questions with empty arrays and no report.
    // NumberOfTriangles is 0 although five triangles are stored, so it cannot tell whether such a
    // surface is empty.
    const HVSurface3D corners(Counting<float>(9, 5));
    EXPECT_TRUE(corners.Normals().IsEmpty() && corners.NextTriangles().IsEmpty());
    EXPECT_EQ(corners.NumberOfTriangles(), 0);
}

TEST(Surface3D, SavesEachForm)
{
    const HVSurface3D withAll(SquareTriangles(), SquarePoints(), Counting<float>(4, 4),
                              Counting<int>(3, 2));
    const HVSurface3D corners(Counting<float>(9, 2));

    // The bounding box comes first and the entry with the bare name last. That entry holds int
    // offsets in this form and float corners in the other.
    EXPECT_EQ(EntriesOf(withAll),
              (Lines{"v_bbox3D double 6", "v_P float 3x4", "v_N float 4x4", "v int 3x2"}));
    EXPECT_EQ(EntriesOf(corners), (Lines{"v_bbox3D double 6", "v float 9x2"}));
    EXPECT_EQ(EntriesOf(HVSurface3D()), (Lines{"v_bbox3D double 0", "v_P float 0", "v int 0"}));
    EXPECT_EQ(TagOf(corners), "3D Surface");
    // Column 0 holds 0 to 8 and column 1 holds 9 to 17, three coordinates per corner, so the
    // corners run from (0, 1, 2) to (15, 16, 17).
    EXPECT_EQ(BoundingBox(corners), HVRegion3D({0, 1, 2}, {15, 16, 17}));
    for (const HVSurface3D &surface : {withAll, corners, HVSurface3D()})
        ExpectRoundTrip(surface);
}

TEST(Surface3D, PrintsItself)
{
    const HVSurface3D surface(SquareTriangles(), SquarePoints(), SquarePoints());
    EXPECT_EQ(InfoOf(surface), "2 triangles, 4 points. Includes normals.\n");
    EXPECT_EQ(InfoOf(HVSurface3D()), "No triangles.\n");
    EXPECT_EQ(InfoOf(HVSurface3D(Counting<float>(9, 5))),
              "Only storing triangles - 5 triangles.\n");
    EXPECT_EQ(PrintedBy([&] { surface.pt(1), surface.pt(2); }),
              "offsets = (0, 2, 3)\n    0 = (0, 0, 0)\n    2 = (1, 2, 0)\n    3 = (0, 2, 3)\n"
              "Triangle offset out of bounds.\n");

    // Two corners, one of them beyond the points: complaints go to the stream alone.
    const HVSurface3D unchecked(Matrix<int>({{0, 5}}), SquarePoints(), {}, {});
    std::string printed;
    EXPECT_EQ(ReportsOf([&] { printed = PrintedBy([&] { unchecked.pt(0); }); }), Lines{});
    // The missing third offset brings one complaint and counts as 0. Point 5 brings three, one per
    // coordinate, and prints as zeros.
    EXPECT_EQ(printed, "Out of bounds\noffsets = (0, 5, 0)\n    0 = (0, 0, 0)\n"
                       "Out of bounds\nOut of bounds\nOut of bounds\n    5 = (0, 0, 0)\n"
                       "    0 = (0, 0, 0)\n");
}

TEST(SaveInfo, AnUnchangedValueIsStoredAndReadOnce)
{
    Recorder storage;
    HVSurface3D_SaveInfo writing;
    // Each pass builds a new surface, so a match is found by content and not by address. The entry
    // c refers to a directly, not through b.
    for (const char *name : {"a", "b", "c"})
        Write(storage, name, HVSurface3D(SquareTriangles(), SquarePoints()), writing);
    EXPECT_EQ(storage.Log(),
              (Lines{"a_bbox3D double 6", "a_P float 3x4", "a int 3x2", "b \"a\"", "c \"a\""}));

    // Reading b follows its reference to a. The record then hands out the same array for a, and
    // can go on to serve a write, which again names a.
    HVSurface3D_SaveInfo reading;
    HVSurface3D first, second;
    Read(storage, "b", first, reading);
    Read(storage, "a", second, reading);
    EXPECT_EQ(first.Points(), SquarePoints());
    EXPECT_EQ(first.Points().Pointer(), second.Points().Pointer());

    Write(storage, "d", first, reading);
    EXPECT_EQ(storage.Log().back(), "d \"a\"");
}

TEST(SaveInfo, NeverRefersToOtherDataOrToItself)
{
    HVMutableFloatArray points = SquarePoints();
    const HVSurface3D plain(SquareTriangles(), points);
    Recorder storage;
    HVSurface3D_SaveInfo info;

    Write(storage, "withNormals", HVSurface3D(SquareTriangles(), points, points), info);
    Write(storage, "plain", plain, info);
    // Point 2 still reaches x = 1, so comparing boxes alone would not notice that plain, which
    // shares this array, has changed.
    points(0, 1) = 0.5; // inside the bounding box
    Write(storage, "moved", plain, info);
    // The record now names this very entry. A reference would point to itself and the arrays would
    // be lost, so they are written again.
    Write(storage, "moved", plain, info);
    for (const char *name : {"plain", "moved"})
        EXPECT_FALSE(storage.SavedAsString(name)) << name;
}

TEST(SaveInfo, KeepsNoCopyOfWhatItWrote)
{
    const ScratchFolder folder;
    // 3 * 2^20 floats take 12 MiB. The limit below is a quarter of that, 3 MiB, which a single
    // retained copy would exceed.
    HVMutableFloatArray points(3, 1 << 20);
    std::iota(points.begin(), points.end(), 0.0F);
    const HVSurface3D surface(SquareTriangles(), points);
    HVDataFile file("grids.hvbin", HVFile::CreateNew);
    HVSurface3D_SaveInfo info;

    const std::int64_t before = BytesInUse();
    Write(file, "a", surface, info);
    Write(file, "b", surface, info);
    // This replaces 3 * 3 + 1 = 10. The entry c must be stored anew, while b still leads to a and
    // the old 10.
    points(1, 3) = 7; // inside the bounding box
    Write(file, "c", surface, info);
    Write(file, "d", surface, info);
    EXPECT_LT(BytesInUse() - before, points.Length() * sizeof(float) / 4);

    EXPECT_EQ(file.ReadString("b"), "a");
    EXPECT_FALSE(file.SavedAsString("c"));
    EXPECT_EQ(file.ReadString("d"), "c");
    EXPECT_EQ(HVDetail::ReadAs<HVSurface3D>(file, "d").Points(), points);
    EXPECT_EQ(HVDetail::ReadAs<HVSurface3D>(file, "b").Points()(1, 3), 10);
}

TEST(SaveInfo, ASaveThatFailedIsNeverReferredTo)
{
    const ScratchFolder folder;
    // Larger than what the file buffers, so that the save itself meets the full disk.
    HVMutableFloatArray points(3, 1 << 16);
    std::iota(points.begin(), points.end(), 0.0F);
    // The copy keeps first at the original values when points is doubled, while second shares
    // points and has the doubled ones.
    const HVSurface3D first(SquareTriangles(), points.Copy());
    points *= 2;
    const HVSurface3D second(SquareTriangles(), points);
    HVSurface3D_SaveInfo info;

    // The limit equals the present size of the file, so the file cannot grow during the Write. The
    // record in info outlives each opening of the file.
    const auto failing = [&](const char *name, const HVSurface3D &surface) {
        HVDataFile file("grids.hvbin", HVFile::OpenExisting);
        const Lines reports = ReportsOf([&] {
            const FileSizeLimit full(BytesOfFile("grids.hvbin").size());
            Write(file, name, surface, info);
        });
        EXPECT_FALSE(reports.empty()) << name;
    };
    const auto saved = [&](const char *name, const HVSurface3D &surface) {
        HVDataFile file("grids.hvbin", HVFile::OpenExisting);
        EXPECT_EQ(ReportsOf([&] { Write(file, name, surface, info); }), Lines{}) << name;
    };
    const auto reopened = [] { return HVDataFile("grids.hvbin", HVFile::OpenReadOnly); };

    HVDataFile("grids.hvbin", HVFile::CreateNew).Save(1, "start");
    saved("g", first);
    failing("g", second);
    // The save of second under g failed, so the record must not name g, and h has to hold the full
    // arrays.
    saved("h", second);
    EXPECT_FALSE(reopened().SavedAsString("h"));
    EXPECT_EQ(HVDetail::ReadAs<HVSurface3D>(reopened(), "h").Points(), second.Points());

    // A failed save under another name leaves the entry that the record names as it was.
    failing("x", first);
    saved("i", second);
    EXPECT_EQ(reopened().ReadString("i"), "h");
}

TEST(SaveInfo, ReadsWhatWasWrittenAfterTheCallerHasChangedTheArrays)
{
    HVMutableFloatArray points = SquarePoints();
    Recorder storage;
    HVSurface3D_SaveInfo info;
    Write(storage, "a", HVSurface3D(SquareTriangles(), points), info);
    // The surface shared this array, so a record that held on to it would give back sevens.
    points = 7;

    HVSurface3D back;
    Read(storage, "a", back, info);
    EXPECT_EQ(back.Points(), SquarePoints());
}

} // namespace
