/*
 * Checks that a color keeps the model it was made in, and how colors and color lists are printed,
 * saved and read. Two shared constants, one RGB and one CMYK, supply the values, so changing
 * either shifts the expected numbers in several tests. Saved entries go through a Recorder and
 * come back through ReadAs, while ReportsOf collects the messages that a faulty call or entry
 * produces.
 */
#include <ZEDozeva/Variables/0D/HVColor.h>
#include <ZEDozeva/Variables/0D/HVColorList.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

using HVDetail::ReadAs;

namespace {

const HVColor kOrange = HVColor::CreateRGB(1, 0.5, 0, 0.75);
const HVColor kInk(HVColorCMYKA(0.125, 0.25, 0.5, 0.75, 1));

TEST(Color, EqualsOnlyTheSameComponentsInTheSameModel)
{
    EXPECT_EQ(kOrange, HVColor(HVColorRGBA(1, 0.5, 0, 0.75)));
    EXPECT_NE(kOrange, HVColor::CreateRGB(1, 0.5, 0, 1));
    EXPECT_NE(kInk, HVColor(HVColorCMYKA(0.125, 0.25, 0.5, 0.75, 0)));
    EXPECT_NE(HVColor(HVColorRGBA()), HVColor(HVColorCMYKA()));
    // Empty colors differ even from each other, so a comparison with HVColor() can't serve as a
    // check for emptiness.
    EXPECT_NE(HVColor(), HVColor());
}

TEST(Color, IsNotConvertedToTheOtherModel)
{
    // Asking for the other model reports and returns zeros with a last component of 1, not a
    // converted color.
    EXPECT_EQ(ReportsOf([] {
                  EXPECT_EQ(kInk.rgb(), HVColorRGBA(0, 0, 0, 1));
                  EXPECT_EQ(kOrange.cmyk(), HVColorCMYKA(0, 0, 0, 0, 1));
              }),
              (Lines{"HVColor::rgb: Not stored as an RGB color",
                     "HVColor::cmyk: Not stored as an CMYK color"}));
}

TEST(Color, SavesItsTypeAndComponents)
{
    Recorder storage;
    Write(storage, "rgb", kOrange);
    Write(storage, "cmyk", kInk);
    Write(storage, "none", HVColor());
    // The type comes first, 1 for RGB and 2 for CMYK, then the components: 1 + 4 = 5 floats or 1 +
    // 5 = 6. An empty color saves none.
    EXPECT_EQ(storage.Log(), (Lines{"rgb float 5", "cmyk float 6", "none float 0"}));
    EXPECT_EQ(storage.ReadFloatArray("rgb"), Vector<float>({1, 1, 0.5, 0, 0.75}));
    EXPECT_EQ(storage.ReadFloatArray("cmyk"), Vector<float>({2, 0.125, 0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(TagOf(kInk), "Color");
    for (const HVColor &color : {kOrange, kInk, HVColor()})
        ExpectRoundTrip(color);
}

TEST(Color, AWrongLengthIsReportedAndAnUnknownTypeIsNot)
{
    Recorder storage;
    Write(storage, "short", Vector<float>({1, 0.5}));
    Write(storage, "unknown", Vector<float>({3, 1, 2, 3, 4}));
    EXPECT_EQ(ReportsOf([&] {
                  // The first float asks for RGB but only one component follows, and the result is
                  // a default RGB color, not an empty one.
                  EXPECT_EQ(ReadAs<HVColor>(storage, "short"), HVColor(HVColorRGBA()));
                  EXPECT_EQ(ReadAs<HVColorCMYKA>(storage, "unknown"), HVColorCMYKA());
              }),
              Lines(2, "Read(File,Name,Color): Invalid array length"));
    // Five floats is a valid RGB length, so type 3 raises no report. The color gets type 0, while
    // a direct read as RGBA passes over the type and takes 1, 2, 3, 4.
    EXPECT_EQ(ReadAs<HVColor>(storage, "unknown").Type(), 0);
    EXPECT_EQ(ReadAs<HVColorRGBA>(storage, "unknown"), HVColorRGBA(1, 2, 3, 4));
}

TEST(Color, PrintsItself)
{
    EXPECT_EQ(InfoOf(kOrange), "RGB : (1, 0.5, 0, 0.75)\n");
    EXPECT_EQ(InfoOf(kInk), "CMYK : (0.125, 0.25, 0.5, 0.75, 1)\n");
    EXPECT_EQ(InfoOf(HVColor()), "Empty\n");
}

TEST(ColorList, TakesThreeOrFourRows)
{
    EXPECT_EQ(InfoOf(HVColorList(Counting<float>(3, 7))), "7 colors\n");
    EXPECT_EQ(InfoOf(HVColorList(Counting<float>(4))), "1 color\n");
    // The second array has three rows but also a third dimension, and is refused with the same
    // message.
    for (const HVFloatArray &bad : {Counting<float>(5, 2), Counting<float>(3, 2, 2)})
        EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(InfoOf(HVColorList(bad)), "No colors\n"); }),
                  Lines{"HVColorList(array): Array can only have 3 or 4 rows"});
}

TEST(ColorList, SavesItsArray)
{
    const HVColorList list(Counting<float>(4, 2));
    EXPECT_EQ(EntriesOf(list), Lines{"v float 4x2"});
    EXPECT_EQ(TagOf(list), "List of Colors");
    ExpectRoundTrip(list);
    ExpectRoundTrip(HVColorList());
}

} // namespace
