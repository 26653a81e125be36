/*
 * Builds bitmaps from separate channel arrays, converts them to gray or to 8 bits, and saves and
 * reads them. Every constructor with channels hands them to Adopt, which checks the shapes, takes
 * the size from the first channel and fills the set for one depth, narrow or wide. No format flag
 * is stored: gray or colour, depth and alpha follow from which channels are not empty. The saved
 * form works the same way, with an entry for each channel in use, and reading picks the
 * constructor by what it finds.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVBitmap2D.h>

#include <cmath>

using namespace HVDetail;

namespace {

/// What follows the name of a channel in the name of its entry.
template <class T>
constexpr const char *kDepthSuffix = sizeof(T) == 1 ? "" : "16";

/// In colour if all three colours are there, and with alpha if that is.
template <class T>
HVBitmap2D BitmapOf(const HVMesh2DGrid &grid, const Channels<T> &channels)
{
    const auto &[gray, red, green, blue, alpha] = channels;
    // One missing colour is enough to fall back to gray. If gray is missing as well and there is
    // no alpha, the constructor gets an empty array and makes an empty bitmap.
    if (red.IsEmpty() || green.IsEmpty() || blue.IsEmpty())
        return alpha.IsEmpty() ? HVBitmap2D(grid, gray) : HVBitmap2D(grid, gray, alpha);
    return alpha.IsEmpty() ? HVBitmap2D(grid, red, green, blue)
                           : HVBitmap2D(grid, red, green, blue, alpha);
}

template <class T>
Channels<T> InGray(const Channels<T> &colours)
{
    const T *red = colours.red.Pointer();
    const T *green = colours.green.Pointer();
    const T *blue = colours.blue.Pointer();
    HVMutableArray<T> gray(colours.red.m(), colours.red.n());
    // The three pointers advance together, which relies on Adopt having given all the colours one
    // shape. The weights add up to 1, so the result stays in the range of T: (200, 100, 50) gives
    // 59.8 + 58.7 + 5.7 = 124.2, stored as 124.
    for (T &value : gray)
        value = static_cast<T>(std::lround(0.299 * *red++ + 0.587 * *green++ + 0.114 * *blue++));
    return {gray, {}, {}, {}, colours.alpha};
}

HVUCharArray HighBytes(const HVUShortIntArray &channel)
{
    // The low byte is dropped, not rounded: 511 becomes 1 and 65535 becomes 255.
    return MapEntries(channel,
                      [](unsigned value) { return static_cast<unsigned char>(value >> 8); });
}

template <class T>
Channels<T> ReadChannels(const HVDataStorage &storage, const std::string &name)
{
    // The depth is part of the entry name: red is saved as "_Red" with 8 bits and as "_Red16" with
    // 16.
    const auto read = [&](const char *suffix) {
        return ReadIfSaved<HVArray<T>>(storage, name + suffix + kDepthSuffix<T>);
    };
    const HVArray<T> gray = read("_Gray");
    const HVArray<T> alpha = read("_Alpha");
    return {gray, read("_Red"), read("_Green"), read("_Blue"), alpha};
}

template <class T>
void WriteChannels(HVDataStorage &storage, const std::string &name, const Channels<T> &channels)
{
    const auto write = [&](const char *suffix, const HVArray<T> &channel) {
        // Empty channels get no entry, because Read tells the format from the entries that hold
        // something.
        if (channel.NotEmpty())
            Write(storage, name + suffix + kDepthSuffix<T>, channel);
    };
    write("_Gray", channels.gray);
    write("_Red", channels.red);
    write("_Green", channels.green);
    write("_Blue", channels.blue);
    write("_Alpha", channels.alpha);
}

} // namespace

/// `given` is gray or the three colours, perhaps followed by alpha.
template <class T>
void HVBitmap2D::Adopt(const HVMesh2DGrid &placement, std::initializer_list<HVArray<T>> given,
                       Channels<T> &channels)
{
    const HVArray<T> *channel = given.begin();
    // The number of arrays gives the format: 1 is gray, 2 gray with alpha, 3 colour, 4 colour with
    // alpha.
    const bool hasColours = given.size() >= 3;
    const bool hasAlpha = given.size() % 2 == 0;
    // The first channel is the model for the others. It is tested too, so that an array with more
    // than one layer is refused even when it comes alone.
    const auto fits = [&](const HVArray<T> &array) {
        return array.o() <= 1 && SameShape(array, channel[0]);
    };
    if (!std::ranges::all_of(given, fits))
        return HVErrorMessage(std::string("HVBitmap2D(grid,") + (hasColours ? "R,G,B" : "G") +
                                  (hasAlpha ? ",A)" : ")"),
                              "Incorrect array sizes.");

    // The size comes from the channels, whatever the size of the given grid. This has to precede
    // the IsEmpty test, which looks at the number of rows of the grid.
    grid = ChangeSize(placement, channel[0].m(), channel[0].n());
    if (IsEmpty())
        return;
    // Only constructors call Adopt, so the channels not assigned here are still empty, as the
    // format tests require.
    if (hasColours)
        channels = {{}, channel[0], channel[1], channel[2], {}};
    else
        channels.gray = channel[0];
    if (hasAlpha)
        channels.alpha = channel[given.size() - 1];
}

// The 8-bit constructors fill `narrow` and leave `wide` empty, which makes Is16Bits false.
HVBitmap2D::HVBitmap2D(const HVMesh2DGrid &grid, const HVUCharArray &G)
{
    Adopt(grid, {G}, narrow);
}

HVBitmap2D::HVBitmap2D(const HVMesh2DGrid &grid, const HVUCharArray &G, const HVUCharArray &A)
{
    Adopt(grid, {G, A}, narrow);
}

HVBitmap2D::HVBitmap2D(const HVMesh2DGrid &grid, const HVUCharArray &R, const HVUCharArray &G,
                       const HVUCharArray &B)
{
    Adopt(grid, {R, G, B}, narrow);
}

HVBitmap2D::HVBitmap2D(const HVMesh2DGrid &grid, const HVUCharArray &R, const HVUCharArray &G,
                       const HVUCharArray &B, const HVUCharArray &A)
{
    Adopt(grid, {R, G, B, A}, narrow);
}

// The 16-bit constructors fill `wide` instead, and Gray, Red and the other 8-bit channels stay
// empty.
HVBitmap2D::HVBitmap2D(const HVMesh2DGrid &grid, const HVUShortIntArray &G)
{
    Adopt(grid, {G}, wide);
}

HVBitmap2D::HVBitmap2D(const HVMesh2DGrid &grid, const HVUShortIntArray &G,
                       const HVUShortIntArray &A)
{
    Adopt(grid, {G, A}, wide);
}

HVBitmap2D::HVBitmap2D(const HVMesh2DGrid &grid, const HVUShortIntArray &R,
                       const HVUShortIntArray &G, const HVUShortIntArray &B)
{
    Adopt(grid, {R, G, B}, wide);
}

HVBitmap2D::HVBitmap2D(const HVMesh2DGrid &grid, const HVUShortIntArray &R,
                       const HVUShortIntArray &G, const HVUShortIntArray &B,
                       const HVUShortIntArray &A)
{
    Adopt(grid, {R, G, B, A}, wide);
}

void HVBitmap2D::pinfo() const
{
    if (IsEmpty())
        return PrintLine("Empty");
    PrintLine(IsGrayScale() ? "Grayscale - " : "RGB - ", Is16Bits() ? "16 bits - " : "",
              Summary(grid, ""));
}

HVRegion2D BoundingBox(const HVBitmap2D &bitmap)
{
    return BoundingBox(bitmap.Grid());
}

HVBitmap2D ConvertToGrayscale(const HVBitmap2D &bitmap)
{
    // Without colours there is nothing to mix, so the bitmap is returned as it is, sharing its
    // channels.
    if (bitmap.IsEmpty() || bitmap.IsGrayScale())
        return bitmap;
    return bitmap.Is16Bits() ? BitmapOf(bitmap.grid, InGray(bitmap.wide))
                             : BitmapOf(bitmap.grid, InGray(bitmap.narrow));
}

HVBitmap2D ConvertTo8Bits(const HVBitmap2D &bitmap)
{
    // An empty bitmap also leaves here, since it has no 16-bit channel.
    if (!bitmap.Is16Bits())
        return bitmap;
    if (bitmap.IsGrayScale())
        return {bitmap.Grid(), HighBytes(bitmap.Gray16())};
    return {bitmap.Grid(), HighBytes(bitmap.Red16()), HighBytes(bitmap.Green16()),
            HighBytes(bitmap.Blue16())};
}

void Read(const HVDataStorage &storage, const std::string &name, HVBitmap2D &bitmap)
{
    const auto grid = ReadAs<HVMesh2DGrid>(storage, name);
    const auto narrow = ReadChannels<unsigned char>(storage, name);
    const auto wide = ReadChannels<unsigned short>(storage, name);
    // Gray or red decides the depth. A 16-bit alpha channel alone does not make the bitmap 16-bit.
    const bool is16Bits = wide.gray.NotEmpty() || wide.red.NotEmpty();
    bitmap = is16Bits ? BitmapOf(grid, wide) : BitmapOf(grid, narrow);
}

void Write(HVDataStorage &storage, const std::string &name, const HVBitmap2D &bitmap)
{
    WriteGuarded([&] {
        if (bitmap.IsEmpty())
            return Write(storage, name, HVDoubleArray());
        // Each constructor fills one depth only, so at least one of these two calls writes
        // nothing.
        WriteChannels(storage, name, bitmap.narrow);
        WriteChannels(storage, name, bitmap.wide);
        // The size is not saved with the grid, because Adopt takes it from the channels again on
        // reading.
        WriteNoSize(storage, name, bitmap.grid);
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVBitmap2D &bitmap)
{
    WriteTagged(storage, name, bitmap, "2D Bitmap");
}
