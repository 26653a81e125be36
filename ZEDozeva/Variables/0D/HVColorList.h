#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

/// Colours as the columns of an array: red, green, blue and perhaps alpha. Copies share the array.
class HVColorList {
public:
    HVColorList() = default;
    /// `colors` is 3 x N or 4 x N; any other shape is reported and leaves the list empty.
    HVColorList(const HVFloatArray &colors);

    const HVFloatArray &RGB() const { return colors; }

    void pinfo() const;

private:
    HVFloatArray colors;
};

void Read(const HVDataStorage &storage, const std::string &name, HVColorList &list);
void Write(HVDataStorage &storage, const std::string &name, const HVColorList &list);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVColorList &list);
