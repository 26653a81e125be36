/*
 * Keeps one value for each column of a path in loop form, so that a single column index finds both
 * a point and its value. The constructor first looks for a fault, then expands a compact list if
 * it got one, and stores path and values together only when both are ready. Reading the values
 * back reverses the expansion, and the range skips the header entries.
 */
#include <ZEDozeva/Variables/2D/HVPath2DValues.h>
#include <ZEDozeva/Variables/Support/HVLoops.h>
#include <ZEDozeva/Variables/Support/HVPathArray.h>

using namespace HVDetail;

namespace {

/// What is wrong with values for a path that is not empty, or null.
const char *FaultOf(const HVPath2D &path, const HVDoubleArray &values)
{
    // The empty path counts as segments too and would be reported here, so the constructor has to
    // return for it before it asks for a fault.
    if (path.StoredAsSegments())
        return "Path needs to be stored as loops";
    if (values.m() != values.Length())
        return "The value list has to be a vector, i.e. m x 1.";
    // Two lengths pass. A closed triangle takes 5 columns, a header and 4 points, but has 3
    // distinct points, so 5 or 3 values are accepted.
    if (values.m() != path.Data().n())
        return values.m() == path.NumberOfPoints() ? nullptr
                                                   : "value list does not have a valid length.";
    // With one value per column, the entry at each header must repeat the loop's length, which is
    // 4 for the closed triangle.
    for (const auto loop : Loops<2>(path.Data()))
        if (values(loop.header) != loop.length)
            return "value list does not have the same loop structure as the path.";
    return nullptr;
}

/// From one value for each point to one for each column.
HVDoubleArray Expanded(const HVPath2D &path, const HVDoubleArray &compact)
{
    HVMutableDoubleArray values(path.Data().n());
    // The constructor takes an empty result as a reason to store nothing.
    if (values.IsEmpty())
        return values;
    const double *from = compact.Pointer();
    for (const auto loop : Loops<2>(path.Data())) {
        const auto to = loop.ValuesIn(values);
        values(loop.header) = loop.length;
        std::copy_n(from, loop.UniquePoints(), to.begin());
        // The compact list has no entry for a closing point, so it gets the first point's value
        // and the source advances by the distinct points only. For a closed triangle, 5, 6, 7
        // becomes 4, 5, 6, 7, 5.
        if (loop.IsClosed())
            to.back() = to.front();
        from += loop.UniquePoints();
    }
    return values;
}

} // namespace

HVPath2DValues::HVPath2DValues(const HVPath2D &path, const HVDoubleArray &values)
{
    if (path.IsEmpty())
        return;
    if (const char *fault = FaultOf(path, values)) {
        HVErrorMessage("HVPath2DValues(path,values)", fault);
        return;
    }
    const HVDoubleArray byColumn = values.m() == path.Data().n() ? values : Expanded(path, values);
    if (byColumn.NotEmpty())
        Take(path, {byColumn});
}

bool operator==(const HVPath2DValues &a, const HVPath2DValues &b)
{
    // Cropping boxes play no part, since comparing paths leaves them out.
    return a.Path() == b.Path() && a.Values() == b.Values();
}

HVMutableDoubleArray Points(const HVPath2DValues &values)
{
    return Points(values.Path());
}

HVMutableDoubleArray Values(const HVPath2DValues &values)
{
    const Loops<2> loops(values.Path().Data());
    HVMutableDoubleArray compact(loops.UniquePoints());
    // Takes the leading entries of each loop without its closing one, so 4, 5, 6, 7, 5 gives 5, 6,
    // 7. Without a destination nothing is copied.
    if (double *to = compact.Pointer())
        for (const auto loop : loops)
            to = std::copy_n(loop.ValuesIn(values.Values()).begin(), loop.UniquePoints(), to);
    return compact;
}

HVRegion1D ValueRange(const HVPath2DValues &values)
{
    return PathArray<2>::BoundsOfValues(values.Path().Data(), values.Values()).As<HVRegion1D>();
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPath2DValues &values)
{
    WriteTagged(storage, name, values, "2D Path Values");
}
