#pragma once

#include <ZEDozeva/Variables/3D/HVRegion3D.h>
#include <ZEDozeva/Variables/3D/HVShiftScale3D.h>
#include <ZEDozeva/Variables/Support/HVSaveInfo.h>

/// Curves in space, with an optional cropping box. Copies share the array.
///
/// In loop form the array is 3 x N: each loop is a header column (0, 0, L), L > 1, and then its L
/// points. A loop is closed if its last point repeats its first. In segment form the array is
/// 6 x N, with the start and the end of a segment in each column.
///
/// Whatever needs loops reports a path in segment form, and gives 0 or the empty path. Unlike an
/// `HVPath2D`, the empty path is in loop form only. A constructor that reports leaves the path
/// empty.
class HVPath3D {
public:
    HVPath3D() = default;
    HVPath3D(const HVDoubleArray &data) { SetStorage(data); }
    /// An empty path gets no cropping box.
    HVPath3D(const HVDoubleArray &data, const HVRegion3D &croppingBox);

    /// Takes a valid array, and drops the cropping box. An invalid array is reported, an empty one
    /// is not; both give false and leave the path empty.
    bool SetStorage(const HVDoubleArray &array);

    const HVDoubleArray &Data() const { return data; }
    const HVRegion3D &CroppingBox() const { return croppingBox; }

    bool IsEmpty() const { return data.IsEmpty(); }
    bool StoredAsLoops() const { return !StoredAsSegments(); }
    bool StoredAsSegments() const { return data.m() == 6; }

    int NumberOfLoops() const;
    /// The point that closes a loop is not counted again.
    int NumberOfPoints() const;

    void pinfo() const;
    void pall() const;

private:
    HVRegion3D croppingBox;
    HVDoubleArray data;
};

using HVPath3D_SaveInfo = HVSaveInfo<HVPath3D>;

/// Compares the arrays bit for bit, and not the cropping boxes.
bool operator==(const HVPath3D &a, const HVPath3D &b);

/// These take loops or segments. The empty path is reported and gives a point of NaN.
HVPoint3D FirstPoint(const HVPath3D &path);
HVPoint3D LastPoint(const HVPath3D &path);
/// Takes loops or segments.
double Length(const HVPath3D &path);
/// A NaN is left out on its own axis only, and infinite coordinates count.
HVRegion3D BoundingBox(const HVPath3D &path);

/// Loop k, counted from 0, with the cropping box of the path.
HVPath3D ExtractLoop(const HVPath3D &path, int k);

/// \name Derived paths
/// A cropping box survives only where there is nothing to do and an argument is returned as it is.
/// \{
HVPath3D SegmentForm(const HVPath3D &path);
/// Drops segments of no length and chains the others, each in its own direction, where their ends
/// are exactly equal.
HVPath3D LoopForm(const HVPath3D &path);
/// Joins all loops into one. Where the gap at a joint is below `eps`, only the earlier of its two
/// points is kept.
HVPath3D CombineLoops(const HVPath3D &path, double eps);
/// Operands that are not empty must be in the same form.
HVPath3D operator+(const HVPath3D &a, const HVPath3D &b);
/// The paths must be in the same form. Only leading empty ones are skipped, so an empty path behind
/// segments is reported.
HVPath3D Combine(const HVList<HVPath3D> &paths);
/// Needs loops.
HVPath3D operator*(const HVShiftScale3D &map, const HVPath3D &path);
/// \}

/// `Write` does not save the cropping box, but `Read` takes one from the entry name + "_loc".
void Read(const HVDataStorage &storage, const std::string &name, HVPath3D &path);
void Write(HVDataStorage &storage, const std::string &name, const HVPath3D &path);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVPath3D &path);
