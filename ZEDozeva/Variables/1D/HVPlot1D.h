#pragma once

#include <ZEDozeva/Variables/1D/HVRegion1D.h>

/// Curves y against x. As in a path, each is called a loop, closed or not. Copies share the array.
///
/// The array is 2 x N: each loop is a header column (0, L), L > 0, and then its L points. A
/// constructor that reports its arguments leaves the plot empty.
class HVPlot1D {
public:
    HVPlot1D() = default;
    /// One loop. The arrays may have any shapes of the same length.
    HVPlot1D(const HVDoubleArray &x, const HVDoubleArray &y);
    HVPlot1D(const HVDoubleArray &data);

    const HVDoubleArray &Data() const { return data; }
    bool IsEmpty() const { return data.IsEmpty(); }

    int NumberOfLoops() const;
    /// Unlike a path, a plot counts a last point that repeats the first.
    int NumberOfPoints() const;
    /// A new column with the points of every loop in turn.
    HVMutableDoubleArray XValues() const;
    HVMutableDoubleArray YValues() const;
    /// Loop i, counted from 0.
    HVPlot1D ExtractLoop(int i) const;

    /// Whether the line between two consecutive points reaches x0. A loop of one point has no line.
    bool ContainsX(double x0) const;
    /// Whether this is one loop whose steps in x are within a relative 1e-5 of its first step,
    /// which is not 0.
    bool UniformlySpaced() const;

    void pinfo() const;

private:
    HVDoubleArray data;
};

/// Compares the arrays bit for bit.
inline bool operator==(const HVPlot1D &a, const HVPlot1D &b)
{
    return a.Data() == b.Data();
}

/// The range of the finite x values, and of the finite y values.
HVRegion1D BoundingRange(const HVPlot1D &plot);
HVRegion1D ValueRange(const HVPlot1D &plot);

void Read(const HVDataStorage &storage, const std::string &name, HVPlot1D &plot);
void Write(HVDataStorage &storage, const std::string &name, const HVPlot1D &plot);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVPlot1D &plot);
