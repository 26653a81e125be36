#pragma once

#include <ZEDozeva/Variables/2D/HVRegion2D.h>
#include <ZEDozeva/Variables/Support/HVSaveInfo.h>
#include <ZEDozeva/Variables/Support/HVSegmentChains.h>

/// Curves in the plane, with an optional cropping box. Copies share the array.
///
/// In loop form the array is 2 x N: each loop is a header column (0, L), L > 1, and then its L
/// points. A loop is closed if its last point repeats its first. In segment form the array is
/// 4 x N, with x1, y1, x2, y2 in each column.
///
/// The empty path is in both forms, so whatever needs loops reports it as it reports segments, and
/// gives 0, false or an empty result. A constructor that reports leaves the path empty.
class HVPath2D {
public:
    HVPath2D() = default;
    HVPath2D(const HVDoubleArray &data) { SetStorage(data); }
    /// An empty path gets no cropping box.
    HVPath2D(const HVDoubleArray &data, const HVRegion2D &croppingBox);
    /// One loop for each chain. `offsets` is a column as `ConnectSegmentIndices` returns it, and
    /// refers to the columns of the 2 x K `points`.
    HVPath2D(const HVIntArray &offsets, const HVDoubleArray &points);

    /// Takes a valid array. An invalid one is reported, an empty one is not; both give false and
    /// leave the path as it was.
    bool SetStorage(const HVDoubleArray &array);

    const HVDoubleArray &Data() const { return data; }
    HVRegion2D CroppingBox() const { return croppingBox; }

    bool IsEmpty() const { return data.IsEmpty(); }
    bool NotEmpty() const { return data.NotEmpty(); }
    bool StoredAsLoops() const { return IsEmpty() || data.m() == 2; }
    bool StoredAsSegments() const { return IsEmpty() || data.m() == 4; }

    int NumberOfLoops() const;
    /// The point that closes a loop is not counted again.
    int NumberOfPoints() const;
    /// Whether every loop is closed.
    bool IsClosed() const;

    void pinfo() const;
    void pall() const;

private:
    HVRegion2D croppingBox;
    HVDoubleArray data;
};

using HVPath2D_SaveInfo = HVSaveInfo<HVPath2D>;

/// Compares the arrays bit for bit, and not the cropping boxes.
bool operator==(const HVPath2D &a, const HVPath2D &b);

/// 2 x `NumberOfPoints()`: the points of every loop, without those that close one. The next two
/// functions number the points as these columns.
HVMutableDoubleArray Points(const HVPath2D &path);
/// A column with an entry for each column of the path: L for a header, and a point's number.
HVMutableIntArray PointOffsets(const HVPath2D &path);
/// 2 x S: the numbers of the start and the end of each segment of the loops.
HVMutableIntArray SegmentsAsOffsets(const HVPath2D &path);

/// A path in segment form, from 2 x K numbers of columns of the 2 x P `points`. A segment with a
/// number out of range is not reported and becomes (0, 0, 0, 0).
HVPath2D SegmentsAsOffsetsAndPoints(const HVIntArray &offsets, const HVDoubleArray &points);
/// A closed polygon of n corners, counter-clockwise from angle 0. Empty if n is below 2.
HVPath2D Circle(const HVPoint2D &center, double radius, int n);
/// The closed outline, counter-clockwise from (xmin, ymin), even of a region that is not set.
HVPath2D CreatePath(const HVRegion2D &region);

/// Keeps the cropping box.
HVPath2D SegmentForm(const HVPath2D &path);
/// Drops segments of no length and chains the others, each in its own direction, where their ends
/// are exactly equal. A path that has to be converted loses its cropping box.
HVPath2D LoopForm(const HVPath2D &path);
/// Loop k, counted from 0, with the cropping box of the path.
HVPath2D ExtractLoop(const HVPath2D &path, int k);

/// Paths that are not empty must be in the same form. A cropping box survives only where an
/// argument is returned as it is: beside an empty operand, or alone in the list.
HVPath2D operator+(const HVPath2D &a, const HVPath2D &b);
HVPath2D Combine(const HVList<HVPath2D> &paths);

/// Takes loops or segments.
double Length(const HVPath2D &path);
/// A NaN is left out on its own axis only, and infinite coordinates count.
HVRegion2D BoundingBox(const HVPath2D &path);

/// `Write` does not save the cropping box, but `Read` takes one from the entry name + "_loc".
void Read(const HVDataStorage &storage, const std::string &name, HVPath2D &path);
void Write(HVDataStorage &storage, const std::string &name, const HVPath2D &path);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVPath2D &path);
