/*
 * Attaches one value to each point of a surface and carries the values through subtraction,
 * joining and saving. Joining relies on the surfaces' own `Combine` to place points in list order,
 * because the values are simply copied end to end in that order.
 */
#include <ZEDozeva/Arrays/HVFloatArrayOperators.h>
#include <ZEDozeva/Variables/3D/HVSurface3DAlgorithms.h>
#include <ZEDozeva/Variables/3D/HVSurfaceValues3D.h>

using namespace HVDetail;

HVSurfaceValues3D::HVSurfaceValues3D(const HVSurface3D &surface, const HVFloatArray &values)
{
    const char *location = "HVSurfaceValues3D(Surface,Values)";
    if (values.Length() != surface.NumberOfPoints())
        HVErrorMessage(location, "Number of values has to match the number of points.");
    else if (!IsColumnOf(values, surface.NumberOfPoints()))
        HVErrorMessage(location, "The value array has to be a list.");
    else
        Take(surface, {values});
}

// Starts with 0 at each point and goes through the same length test as the other constructor.
HVMutableSurfaceValues3D::HVMutableSurfaceValues3D(const HVSurface3D &surface)
    : HVMutableSurfaceValues3D(surface, Zeros(surface.NumberOfPoints()))
{}

HVMutableSurfaceValues3D::HVMutableSurfaceValues3D(const HVSurface3D &surface,
                                                   const HVMutableFloatArray &values)
{
    if (!IsColumnOf(values, surface.NumberOfPoints()))
        HVErrorMessage("HVMutableSurfaceValues3D(surface,values)",
                       "Length of value array incorrect.");
    else
        TakeWritable(surface, values);
}

bool operator==(const HVSurfaceValues3D &a, const HVSurfaceValues3D &b)
{
    return a.Surface() == b.Surface() && a.Values() == b.Values();
}

HVSurfaceValues3D operator-(const HVSurfaceValues3D &a, const HVSurfaceValues3D &b)
{
    // Equality of surfaces leaves out normals, so two that differ only there can be subtracted;
    // the result keeps the surface of `a`.
    if (a.Surface() != b.Surface()) {
        HVErrorMessage("HVSurfaceValues3D-HVSurfaceValues3D",
                       "Need to be defined for the same surface");
        return {};
    }
    return {a.Surface(), a.Values() - b.Values()};
}

HVSurfaceValues3D Combine(const HVList<HVSurfaceValues3D> &parts)
{
    HVMutableList<HVSurface3D> surfaces(parts.Length());
    // A list that came out shorter than requested would be overrun by the transform below.
    if (surfaces.Length() != parts.Length())
        return {};
    std::transform(parts.begin(), parts.end(), surfaces.begin(),
                   [](const HVSurfaceValues3D &part) { return part.Surface(); });
    const HVSurface3D surface = Combine(surfaces);

    // Each part has as many values as points, so parts of 4 and 3 points fill 7 entries, the
    // second from index 4. If the joined surface is empty, the size is 0 and the return below
    // comes before any copying.
    HVMutableFloatArray values(surface.NumberOfPoints());
    if (values.IsEmpty())
        return {};
    float *to = values.begin();
    for (const HVSurfaceValues3D &part : parts)
        to = std::copy(part.Values().begin(), part.Values().end(), to);
    return {surface, values};
}

HVRegion1D ValueRange(const HVSurfaceValues3D &values)
{
    return ValueRange(values.Values());
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVSurfaceValues3D &values)
{
    WriteTagged(storage, name, values, "3D Surface Values");
}
