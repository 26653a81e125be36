#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

#include <variant>

/// Opaque black by default. No range is imposed on the components.
class HVColorRGBA {
public:
    HVColorRGBA() = default;
    HVColorRGBA(float red, float green, float blue, float alpha)
        : red(red), green(green), blue(blue), alpha(alpha)
    {}

    bool operator==(const HVColorRGBA &) const = default;
    void pinfo() const;

    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
};

/// Opaque white by default. No range is imposed on the components.
class HVColorCMYKA {
public:
    HVColorCMYKA() = default;
    HVColorCMYKA(float cyan, float magenta, float yellow, float black, float alpha)
        : cyan(cyan), magenta(magenta), yellow(yellow), black(black), alpha(alpha)
    {}

    bool operator==(const HVColorCMYKA &) const = default;
    void pinfo() const;

    float cyan = 0;
    float magenta = 0;
    float yellow = 0;
    float black = 0;
    float alpha = 1;
};

/// A colour in one of the two models, or none. It is never converted to the other model.
class HVColor {
public:
    HVColor() = default;
    HVColor(const HVColorRGBA &color) : value(color) {}
    HVColor(const HVColorCMYKA &color) : value(color) {}

    static HVColor CreateRGB(float red, float green, float blue, float alpha)
    {
        return HVColor(HVColorRGBA(red, green, blue, alpha));
    }

    /// What `Type` gives. A saved colour starts with this number.
    static constexpr int kEmpty = 0;
    static constexpr int kRGBA = 1;
    static constexpr int kCMYKA = 2;
    int Type() const { return static_cast<int>(value.index()); }

    /// Asking for a model in which the colour is not stored is reported and gives the default.
    HVColorRGBA rgb() const;
    HVColorCMYKA cmyk() const;

    void pinfo() const;

private:
    friend bool operator==(const HVColor &a, const HVColor &b);

    std::variant<std::monostate, HVColorRGBA, HVColorCMYKA> value;
};

/// The empty colour equals nothing, not even itself.
inline bool operator==(const HVColor &a, const HVColor &b)
{
    return a.Type() != HVColor::kEmpty && a.value == b.value;
}

void Read(const HVDataStorage &storage, const std::string &name, HVColorRGBA &color);
void Write(HVDataStorage &storage, const std::string &name, const HVColorRGBA &color);

void Read(const HVDataStorage &storage, const std::string &name, HVColorCMYKA &color);
void Write(HVDataStorage &storage, const std::string &name, const HVColorCMYKA &color);

/// A colour of an unknown type reads as empty, without a report.
void Read(const HVDataStorage &storage, const std::string &name, HVColor &color);
void Write(HVDataStorage &storage, const std::string &name, const HVColor &color);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVColor &color);
