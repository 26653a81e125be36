/*
 * Checks surfaces that carry data per point: values, u and v coordinates, and an image on top of
 * the coordinates. The arrays are tested for their fit to the four points of Square, then for the
 * entries they save and the order of these. The record tests follow which parts are written in
 * full and which as references when one part changes between writes.
 */
#include <ZEDozeva/Variables/3D/HVSurfaceTexture3D.h>
#include <ZEDozeva/Variables/3D/HVSurfaceValues3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"
#include "Shapes.h"

namespace {

// Only u can be varied. Surface and v come out equal on each call, so a record can refer to them
// when u alone has changed.
HVSurfaceCoordinates3D Coordinates(const HVFloatArray &u = Counting<float>(4))
{
    return {Square(), u, Vector<float>({0, 0, 1, 1})};
}

TEST(SurfaceValues3D, ArraysThatDoNotFitAreReportedAndLeaveItEmpty)
{
    const HVFloatArray good = Counting<float>(4);
    const std::string values = "HVSurfaceValues3D(Surface,Values): ";
    const std::string coordinates = "HVSurfaceCoordinates3D(surface,u,v): ";
    EXPECT_EQ(RefusalOf<HVSurfaceValues3D>(Square(), Counting<float>(1, 5)),
              Lines{values + "Number of values has to match the number of points."});
    // A 2x2 array has the right count of four but is not a list. The writable class reports the
    // same array in other words.
    EXPECT_EQ(RefusalOf<HVSurfaceValues3D>(Square(), Counting<float>(2, 2)),
              Lines{values + "The value array has to be a list."});
    EXPECT_EQ(RefusalOf<HVMutableSurfaceValues3D>(Square(), Counting<float>(2, 2)),
              Lines{"HVMutableSurfaceValues3D(surface,values): Length of value array incorrect."});
    EXPECT_EQ(RefusalOf<HVSurfaceCoordinates3D>(Square(), good, Counting<float>(5)),
              Lines{coordinates + "Not the right number of points saved in u,v"});
    EXPECT_EQ(RefusalOf<HVSurfaceCoordinates3D>(Square(), good, Counting<float>(1, 4)),
              Lines{coordinates + "u and v have to be vectors"});
}

TEST(SurfaceValues3D, SubtractsOnlyOnEqualSurfaces)
{
    HVMutableSurfaceValues3D a(Square(Counting<float>(3, 4)));
    a.Values() = 1;
    const HVSurfaceValues3D b(Square(), Counting<float>(4));
    // 1 - {0, 1, 2, 3} gives {1, 0, -1, -2}. Only the left surface has normals, yet the two count
    // as equal; the result keeps the normals of the left one.
    EXPECT_EQ(a - b, HVSurfaceValues3D(Square(), Vector<float>({1, 0, -1, -2})));
    EXPECT_NE(a, b);
    EXPECT_TRUE((a - b).Surface().NormalsDefined());
    EXPECT_EQ(
        ReportsOf([&] { EXPECT_EQ(a - HVSurfaceValues3D(), HVSurfaceValues3D()); }),
        Lines{"HVSurfaceValues3D-HVSurfaceValues3D: Need to be defined for the same surface"});
}

TEST(SurfaceValues3D, CombinesInListOrder)
{
    HVMutableList<HVSurfaceValues3D> parts(3);
    parts(0) = {Square(), Counting<float>(4)};
    // A surface of bare corners without values adds nothing, and must not shift the offsets of the
    // part behind it.
    parts(1) = {HVSurface3D(Counting<float>(9, 2)), {}};
    parts(2) = {{Vector<int>({2, 1, 0}), Counting<float>(3, 3)}, Vector<float>({4, 5, 6})};
    const HVSurfaceValues3D all = Combine(parts);
    EXPECT_EQ(all.Values(), Counting<float>(7));
    // The offsets {2, 1, 0} of the third part move up by the four points before it, to {6, 5, 4}.
    EXPECT_EQ(all.Surface().Connections(), Matrix<int>({{0, 1, 2}, {0, 2, 3}, {6, 5, 4}}));
    EXPECT_EQ(ValueRange(all), HVRegion1D(0, 6));
}

TEST(SurfaceValues3D, SavesItsValuesBeforeTheSurface)
{
    const HVSurfaceValues3D values(Square(), Counting<float>(4));
    EXPECT_EQ(EntriesOf(values),
              (Lines{"v_V float 4", "v_bbox3D double 6", "v_P float 3x4", "v int 3x2"}));
    EXPECT_EQ(TagOf(values), "3D Surface Values");
    ExpectRoundTrip(values);
    ExpectRoundTrip(HVSurfaceValues3D());
}

TEST(SurfaceCoordinates3D, SavesUAndVBehindTheSurface)
{
    EXPECT_EQ(EntriesOf(Coordinates()), (Lines{"v_bbox3D double 6", "v_P float 3x4", "v int 3x2",
                                               "v_u float 4", "v_v float 4"}));
    EXPECT_EQ(TagOf(Coordinates()), "3D Surface Coordinates");
    ExpectRoundTrip(Coordinates());
    ExpectRoundTrip(HVSurfaceCoordinates3D());
}

TEST(SurfaceCoordinates3D, ARecordRefersToEachPartWhileItIsUnchanged)
{
    HVMutableFloatArray u = Counting<float>(4);
    Recorder storage;
    HVSurfaceCoordinates3D_SaveInfo info;
    Write(storage, "a", Coordinates(u), info);
    Write(storage, "b", Coordinates(u), info);
    u(0) = 9;
    // Only u differs from what a holds, so c stores u and refers to a for the rest.
    Write(storage, "c", Coordinates(u), info);

    HVSurfaceCoordinates3D back;
    Read(storage, "b", back, info);
    EXPECT_EQ(back.U(), Counting<float>(4));
    Write(storage, "d", Coordinates(u), info);
    // The record finds this u under the very name being written, so it is stored in full again.
    // The entry d_u still points to c_u, which holds the same numbers as before.
    Write(storage, "c", Coordinates(u), info);
    // The first five entries are those of a, written in full.
    EXPECT_EQ(Lines(storage.Log().begin() + 5, storage.Log().end()),
              (Lines{"b \"a\"", "b_u \"a_u\"", "b_v \"a_v\"", //
                     "c \"a\"", "c_u float 4", "c_v \"a_v\"", //
                     "d \"a\"", "d_u \"c_u\"", "d_v \"a_v\"", //
                     "c \"a\"", "c_u float 4", "c_v \"a_v\""}));

    Read(storage, "d", back);
    EXPECT_EQ(back.U(), u);
    EXPECT_EQ(back.V(), Coordinates().V());
}

TEST(SurfaceTexture3D, SavesItsImageEveryTime)
{
    const HVBitmap2D image(HVMesh2DGrid({1, 2}, 0.5, 0.5), Counting<unsigned char>(3, 2));
    const HVSurfaceTexture3D texture(Coordinates(), image);
    EXPECT_EQ(TagOf(texture), "3D Surface Texture");
    EXPECT_EQ(BoundingBox(texture), BoundingBox(Square()));
    EXPECT_EQ(InfoOf(texture), InfoOf(Square()));
    ExpectRoundTrip(texture);
    ExpectRoundTrip(HVSurfaceTexture3D());

    // A texture has to save just what its coordinates and its image save by themselves, in this
    // order.
    Recorder expected;
    Write(expected, "v", Coordinates());
    Write(expected, "v_Image", image);
    EXPECT_EQ(EntriesOf(texture), expected.Log());

    Recorder storage;
    // A texture is written with the record type of its coordinates. Here b_u becomes a reference,
    // and the read still returns both u and the image.
    HVSurfaceCoordinates3D_SaveInfo info;
    Write(storage, "a", texture, info);
    Write(storage, "b", texture, info);
    EXPECT_TRUE(storage.SavedAsString("b_u"));

    HVSurfaceTexture3D back;
    Read(storage, "b", back, info);
    EXPECT_EQ(back.Image().Gray(), image.Gray());
    EXPECT_EQ(back.Coordinates().U(), Coordinates().U());
}

} // namespace
