/*
 * Builds, checks and queries curves that lie one after another in a single 2 x N array. Both
 * constructors end with an array that has a header before each loop, and the queries walk it
 * through Loops instead of keeping counts of their own. The coordinate lists and the two ranges
 * share one traversal, which picks row 0 for x and row 1 for y. Reading goes through the checking
 * constructor.
 */
#include <ZEDozeva/Variables/1D/HVPlot1D.h>
#include <ZEDozeva/Variables/Support/HVBounds.h>
#include <ZEDozeva/Variables/Support/HVLoops.h>

using namespace HVDetail;

namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr double kSpacingTolerance = 1e-5;

template <class Visit>
void ForEachCoordinate(const HVPlot1D &plot, int axis, Visit visit)
{
    for (const auto loop : Loops<2>(plot.Data()))
        for (int i = 0; i < loop.length; ++i)
            visit(loop.Point(i)[axis]);
}

// Both axes are walked in the same order, so entry k of XValues and entry k of YValues belong to
// the same point.
HVMutableDoubleArray Coordinates(const HVPlot1D &plot, int axis)
{
    HVMutableDoubleArray values(plot.NumberOfPoints());
    if (double *to = values.Pointer())
        ForEachCoordinate(plot, axis, [&](double value) { *to++ = value; });
    return values;
}

HVRegion1D FiniteRange(const HVPlot1D &plot, int axis)
{
    Bounds<double, 1> bounds;
    ForEachCoordinate(plot, axis, [&](double value) { bounds.AddIfFinite(&value); });
    return bounds.As<HVRegion1D>();
}

} // namespace

HVPlot1D::HVPlot1D(const HVDoubleArray &x, const HVDoubleArray &y)
{
    if (x.Length() != y.Length()) {
        HVErrorMessage("HVPlot1D(Array,Array)", "Incompatible lengths");
        return;
    }
    if (x.IsEmpty())
        return;
    // The header needs a column of its own. The sum is taken in 64 bits because the length plus
    // one need not fit in an int.
    HVMutableDoubleArray loop(2, std::int64_t{x.Length()} + 1);
    if (loop.IsEmpty())
        return;

    // Each column is stored whole before the next, so x = {1, 2} and y = {5, 6} become 0, 2, 1, 5,
    // 2, 6.
    double *to = WriteHeader<2>(loop.Pointer(), x.Length());
    const double *nextY = y.Pointer();
    for (const double nextX : x) {
        *to++ = nextX;
        *to++ = *nextY++;
    }
    data = loop;
}

HVPlot1D::HVPlot1D(const HVDoubleArray &data)
{
    const char *location = "HVPlot1D(Array)";
    if (data.IsEmpty())
        return;
    // The array is kept only if its headers pass the check, since every query relies on them to
    // find the points.
    if (data.m() != 2)
        HVErrorMessage(location, "Need two rows");
    else if (CheckLoops(data, 1, location))
        this->data = data;
}

int HVPlot1D::NumberOfLoops() const
{
    return Loops<2>(data).Count();
}

int HVPlot1D::NumberOfPoints() const
{
    return Loops<2>(data).PointColumns();
}

HVMutableDoubleArray HVPlot1D::XValues() const
{
    return Coordinates(*this, kX);
}

HVMutableDoubleArray HVPlot1D::YValues() const
{
    return Coordinates(*this, kY);
}

HVPlot1D HVPlot1D::ExtractLoop(int i) const
{
    if (const auto loop = Loops<2>(data).Find(i))
        return HVPlot1D(loop->Copy());
    HVErrorMessage("HVPlot1D::ExtractLoop",
                   i < 0 ? "Loop out of bounds (negative)" : "Loop out of bounds (too large)");
    return {};
}

bool HVPlot1D::ContainsX(double x0) const
{
    for (const auto loop : Loops<2>(data))
        for (int i = 1; i < loop.length; ++i)
            if ((loop.Point(i - 1)[kX] - x0) * (loop.Point(i)[kX] - x0) <= 0)
                return true;
    return false;
}

bool HVPlot1D::UniformlySpaced() const
{
    const auto loop = Loops<2>(data).Find(0);
    // A single loop fills every column after its header. Two loops of 3 points make 8 columns, and
    // as 3 is not 7 the answer is false.
    if (!loop || loop->length < 2 || loop->length != data.n() - 1)
        return false;
    const auto stepTo = [&](int i) { return loop->Point(i)[kX] - loop->Point(i - 1)[kX]; };
    const double step = stepTo(1);
    // The first step is the divisor below, so it cannot be 0. It may be negative: x = 0, -0.5, -1
    // is uniform.
    if (step == 0)
        return false;
    // Starting at 1 compares the first step with itself, which fails only if that step is NaN or
    // infinite. Later steps are also held against the first, not against their neighbour, so a
    // slow drift is not missed.
    for (int i = 1; i < loop->length; ++i)
        if (!(std::abs(stepTo(i) / step - 1) <= kSpacingTolerance)) // a NaN fails too
            return false;
    return true;
}

void HVPlot1D::pinfo() const
{
    if (IsEmpty())
        PrintLine("Empty Plot");
    else if (NumberOfLoops() == 1)
        PrintLine(NumberOfPoints(), " xy values.");
    else
        PrintLine(NumberOfPoints(), " xy values, ", NumberOfLoops(), " loops.");
}

HVRegion1D BoundingRange(const HVPlot1D &plot)
{
    return FiniteRange(plot, kX);
}

HVRegion1D ValueRange(const HVPlot1D &plot)
{
    return FiniteRange(plot, kY);
}

void Read(const HVDataStorage &storage, const std::string &name, HVPlot1D &plot)
{
    plot = HVPlot1D(storage.ReadDoubleArray(name));
}

void Write(HVDataStorage &storage, const std::string &name, const HVPlot1D &plot)
{
    WriteGuarded([&] { Write(storage, name, plot.Data()); });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPlot1D &plot)
{
    WriteTagged(storage, name, plot, "1D Plot");
}
