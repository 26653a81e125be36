/*
 * Stores one 3D surface with values per time step, and sums up its box and value range.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVSurfaceValues3D.h>

/* The save info is that of HVSurface3D, although HVSeriesSurface3D itself is declared without one. */
class HVSeriesSurfaceValues3D
    : public HVTypedSeries<HVSeriesSurfaceValues3D, HVSurfaceValues3D, HVSurface3D_SaveInfo> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Surface3DValues";
    static constexpr const char *kLocation = "HVSeriesSurfaceValues3D";
    static constexpr std::array kOptionalSuffixes{"_P", "_N"};

    void Summarize(const HVSurfaceValues3D &values)
    {
        AddToBBox(BoundingBox(values));
        AddToValueRange(ValueRange(values));
    }
};

inline auto &HVGlobalSeriesSurfaceValues3D = HVSeriesSurfaceValues3D::Registry();
