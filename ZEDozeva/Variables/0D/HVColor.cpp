/*
 * Prints colours and saves them as float arrays that hold the type number followed by the
 * components. The overloads for a single model write that layout, and those for `HVColor` choose
 * between them by type. On reading, `RGBAOf` and `CMYKAOf` check the length before they touch an
 * entry.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/0D/HVColor.h>

using namespace HVDetail;

namespace {

/// Whether a saved colour holds its type and that many components; reports if it does not.
bool HasComponents(const HVFloatArray &saved, int count)
{
    return saved.Length() == 1 + count || Fail("Read(File,Name,Color)", "Invalid array length");
}

HVColorRGBA RGBAOf(const HVFloatArray &saved)
{
    // The length must be 5: {1, 1, 0, 0, 1} is opaque red. Any other length gives the default,
    // opaque black.
    if (!HasComponents(saved, 4))
        return {};
    return {saved(1), saved(2), saved(3), saved(4)};
}

HVColorCMYKA CMYKAOf(const HVFloatArray &saved)
{
    if (!HasComponents(saved, 5))
        return {};
    return {saved(1), saved(2), saved(3), saved(4), saved(5)};
}

} // namespace

void HVColorRGBA::pinfo() const
{
    PrintLine(InParentheses(red, green, blue, alpha));
}

void HVColorCMYKA::pinfo() const
{
    PrintLine(InParentheses(cyan, magenta, yellow, black, alpha));
}

HVColorRGBA HVColor::rgb() const
{
    // The type is the index of the variant's alternative, so the constants must keep the order of
    // the alternatives in `value`.
    if (Type() == kRGBA)
        return std::get<kRGBA>(value);
    HVErrorMessage("HVColor::rgb", "Not stored as an RGB color");
    return {};
}

HVColorCMYKA HVColor::cmyk() const
{
    if (Type() == kCMYKA)
        return std::get<kCMYKA>(value);
    HVErrorMessage("HVColor::cmyk", "Not stored as an CMYK color");
    return {};
}

void HVColor::pinfo() const
{
    // Testing the type first keeps `rgb` and `cmyk` from reporting an error here.
    if (Type() == kRGBA) {
        std::cerr << "RGB : ";
        rgb().pinfo();
    } else if (Type() == kCMYKA) {
        std::cerr << "CMYK : ";
        cmyk().pinfo();
    } else {
        PrintLine("Empty");
    }
}

void Read(const HVDataStorage &storage, const std::string &name, HVColorRGBA &color)
{
    color = RGBAOf(storage.ReadFloatArray(name));
}

void Write(HVDataStorage &storage, const std::string &name, const HVColorRGBA &color)
{
    WriteGuarded([&] {
        Write(storage, name,
              Column<float>({HVColor::kRGBA, color.red, color.green, color.blue, color.alpha}));
    });
}

void Read(const HVDataStorage &storage, const std::string &name, HVColorCMYKA &color)
{
    color = CMYKAOf(storage.ReadFloatArray(name));
}

void Write(HVDataStorage &storage, const std::string &name, const HVColorCMYKA &color)
{
    WriteGuarded([&] {
        Write(storage, name,
              Column<float>({HVColor::kCMYKA, color.cyan, color.magenta, color.yellow, color.black,
                             color.alpha}));
    });
}

void Read(const HVDataStorage &storage, const std::string &name, HVColor &color)
{
    const HVFloatArray saved = storage.ReadFloatArray(name);
    // An empty array has no entry 0 to look at. It is also how the empty colour is saved, so that
    // one reads back as empty.
    const float type = saved.IsEmpty() ? HVColor::kEmpty : saved(0);
    // With the right type but a wrong length the result is the default colour of that model, not
    // the empty colour.
    if (type == HVColor::kRGBA)
        color = HVColor(RGBAOf(saved));
    else if (type == HVColor::kCMYKA)
        color = HVColor(CMYKAOf(saved));
    else
        color = {};
}

void Write(HVDataStorage &storage, const std::string &name, const HVColor &color)
{
    WriteGuarded([&] {
        // `rgb` and `cmyk` return the model's own class, which selects the overload above that
        // puts the type number in front.
        if (color.Type() == HVColor::kRGBA)
            Write(storage, name, color.rgb());
        else if (color.Type() == HVColor::kCMYKA)
            Write(storage, name, color.cmyk());
        else
            Write(storage, name, HVFloatArray());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVColor &color)
{
    WriteTagged(storage, name, color, "Color");
}
