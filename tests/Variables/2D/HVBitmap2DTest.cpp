/*
 * Checks bitmaps made of a placement grid and separate channels of 8 or 16 bits. The channels
 * decide the size, and all of them must agree on it, otherwise the bitmap is left empty with a
 * report. Conversions to grayscale and to 8 bits are checked by value, and by pointer where the
 * data is shared. Saving writes one entry per channel in use, and reading picks a format from the
 * names it finds.
 */
#include <ZEDozeva/Variables/2D/HVBitmap2D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

using HVDetail::ReadAs;

namespace {

HVMesh2DGrid Placement()
{
    // The 10x10 mask matches none of the channels used below, so a size or mask taken over from
    // the grid would be noticed.
    return {{1, 2}, 0.5, 0.25, HVMask(10, 10, 1)};
}

HVUCharArray Narrow(std::initializer_list<double> values)
{
    return Vector<unsigned char>(values);
}

HVUShortIntArray Wide(std::initializer_list<double> values)
{
    return Vector<unsigned short>(values);
}

// Builds a bitmap on Placement() from the given channels, checks that it ends up empty despite the
// size of that grid, and returns the reports.
template <class... Channels>
Lines Refusal(const Channels &...channels)
{
    return ReportsOf([&] {
        const HVBitmap2D bitmap(Placement(), channels...);
        EXPECT_TRUE(bitmap.Grid().IsEmpty() && !bitmap.IsGrayScale() && !bitmap.HasAlpha());
    });
}

TEST(Bitmap2D, ChannelsOfDifferentSizesAreReportedAndLeaveItEmpty)
{
    const std::string sizes = "): Incorrect array sizes.";
    const HVUCharArray one = Narrow({1});
    const HVUShortIntArray two = Wide({1, 2});
    EXPECT_EQ(Refusal(Counting<unsigned char>(4, 3, 2)), Lines{"HVBitmap2D(grid,G" + sizes});
    // An alpha channel that is passed but empty is a mismatch, not the same as passing none.
    EXPECT_EQ(Refusal(one, HVUCharArray()), Lines{"HVBitmap2D(grid,G,A" + sizes});
    EXPECT_EQ(Refusal(one, one, Counting<unsigned char>(1, 2)),
              Lines{"HVBitmap2D(grid,R,G,B" + sizes});
    EXPECT_EQ(Refusal(two, two, two, Wide({1})), Lines{"HVBitmap2D(grid,R,G,B,A" + sizes});
}

TEST(Bitmap2D, TakesItsSizeFromTheChannels)
{
    const HVBitmap2D gray(Placement(), Counting<unsigned char>(4, 3));
    EXPECT_EQ(gray.Grid(), ChangeSize(Placement(), 4, 3));
    EXPECT_EQ(InfoOf(gray), "Grayscale - 4x3, origin = (1,2), dx = 0.5, dy = 0.25\n");
    EXPECT_EQ(InfoOf(HVBitmap2D({}, Wide({1}), Wide({2}), Wide({3}))),
              "RGB - 16 bits - 1x1, origin = (0,0), h = 1\n");
    EXPECT_EQ(InfoOf(HVBitmap2D(Placement(), HVUCharArray())), "Empty\n");
}

TEST(Bitmap2D, GrayscaleRoundsHalvesUpAndKeepsAlpha)
{
    const HVUCharArray alpha = Narrow({1, 2, 3});
    // With the usual luma weights 0.299, 0.587 and 0.114 the first pixel comes to 12 * 0.587 + 4 *
    // 0.114 = 7.5, expected as 8, and the last to 29.9, expected as 30.
    const HVBitmap2D gray = ConvertToGrayscale(
        {Placement(), Narrow({0, 255, 100}), Narrow({12, 255, 0}), Narrow({4, 255, 0}), alpha});
    EXPECT_EQ(gray.Gray(), Narrow({8, 255, 30}));
    // Equal pointers mean that alpha is shared, not copied. A bitmap that is already gray likewise
    // keeps its pixels.
    EXPECT_EQ(gray.Alpha().Pointer(), alpha.Pointer());
    EXPECT_EQ(gray.Grid(), ChangeSize(Placement(), 3, 1));
    EXPECT_EQ(ConvertToGrayscale(gray).Gray().Pointer(), gray.Gray().Pointer());

    // The largest 16-bit value must survive the weighting and rounding without wrapping to 0.
    const HVUShortIntArray white = Wide({65535});
    EXPECT_EQ(ConvertToGrayscale({Placement(), white, white, white}).Gray16(), white);
}

TEST(Bitmap2D, EightBitsAreTheHighBytesWithoutAlpha)
{
    const HVUShortIntArray values = Wide({0x01FF, 0x00FF, 0x8000, 0xFFFF});
    const HVBitmap2D gray = ConvertTo8Bits({Placement(), values, values});
    // The low byte is cut off, not rounded: 0x01FF gives 1 and 0x00FF gives 0.
    EXPECT_EQ(gray.Gray(), Narrow({1, 0, 128, 255}));
    EXPECT_FALSE(gray.Is16Bits() || gray.HasAlpha());

    const HVBitmap2D rgb = ConvertTo8Bits({Placement(), Wide({256}), Wide({512}), Wide({768})});
    EXPECT_EQ(std::tuple(rgb.Red()(0), rgb.Green()(0), rgb.Blue()(0)), std::tuple(1, 2, 3));
    // Alpha is dropped only in the conversion from 16 bits; a bitmap that has 8 bits already keeps
    // it.
    EXPECT_TRUE(ConvertTo8Bits({Placement(), Narrow({1}), Narrow({2})}).HasAlpha());
}

TEST(Bitmap2D, SavesTheChannelsInUse)
{
    const HVBitmap2D gray(Placement(), Narrow({1, 200}), Narrow({3, 4}));
    const HVBitmap2D colour(Placement(), Wide({1}), Wide({2}), Wide({3}), Wide({65535}));
    // The grid comes last, as origin and steps alone. Its size isn't saved, because the channels
    // supply it on reading.
    EXPECT_EQ(EntriesOf(gray), (Lines{"v_Gray uchar 2", "v_Alpha uchar 2", "v double 4"}));
    EXPECT_EQ(EntriesOf(colour), (Lines{"v_Red16 ushort 1", "v_Green16 ushort 1",
                                        "v_Blue16 ushort 1", "v_Alpha16 ushort 1", "v double 4"}));
    EXPECT_EQ(EntriesOf(HVBitmap2D()), Lines{"v double 0"});
    EXPECT_EQ(TagOf(gray), "2D Bitmap");
    for (const HVBitmap2D &bitmap : {gray, colour, HVBitmap2D()})
        ExpectRoundTrip(bitmap);
}

TEST(Bitmap2D, ReadPrefersSixteenBitsAndThenColour)
{
    Recorder storage;
    // Entries pile up in the storage from call to call, so the order of the calls below matters:
    // each is read together with all the earlier ones.
    const auto readWith = [&](std::initializer_list<const char *> names) {
        for (const char *name : names)
            Write(storage, name, Narrow({1}));
        return ReadAs<HVBitmap2D>(storage, "v");
    };
    WriteNoSize(storage, "v", Placement());

    // Red alone is neither a gray nor a full RGB bitmap, and gives an empty one.
    EXPECT_TRUE(readWith({"v_Red"}).IsEmpty());
    EXPECT_EQ(ReportsOf([&] { readWith({"v_Alpha"}); }),
              Lines{"HVBitmap2D(grid,G,A): Incorrect array sizes."});
    EXPECT_TRUE(readWith({"v_Gray", "v_Green"}).IsGrayScale());
    // Blue completes the three colors, which now win over the gray entry that is still there.
    EXPECT_FALSE(readWith({"v_Blue"}).IsGrayScale());
    // One 16-bit entry outranks all the 8-bit ones, and the 8-bit alpha is not mixed in. The entry
    // itself holds bytes, so its name decides the width.
    const HVBitmap2D wide = readWith({"v_Gray16"});
    EXPECT_TRUE(wide.Is16Bits() && wide.IsGrayScale() && !wide.HasAlpha());
}

} // namespace
