#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

/// The line on which x, or y, has a given value; or none.
class HVCoordinateLine2D {
public:
    /// The numbers are those of the saved form.
    enum LineType : int { NoLine = 0, XLine = 1, YLine = 2 };

    HVCoordinateLine2D() = default;
    HVCoordinateLine2D(LineType type, double value) : type(type), value(value) {}

    LineType Type() const { return type; }
    double Value() const { return value; }

    void pinfo() const;

private:
    LineType type = NoLine;
    double value = 0;
};

/// An unknown type is written and read as no line at 0, without a report.
void Read(const HVDataStorage &storage, const std::string &name, HVCoordinateLine2D &line);
void Write(HVDataStorage &storage, const std::string &name, const HVCoordinateLine2D &line);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVCoordinateLine2D &line);
