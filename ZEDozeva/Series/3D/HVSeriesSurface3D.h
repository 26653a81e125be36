/*
 * Stores one 3D surface per time step and unites the bounding boxes in the 3D box of the series.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVSurface3D.h>

/// Every step holds its surface in full, changed or not.
class HVSeriesSurface3D : public HVTypedSeries<HVSeriesSurface3D, HVSurface3D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Surface3D";
    // The series of surface coordinates, textures and values list these two suffixes as well.
    static constexpr std::array kOptionalSuffixes{"_P", "_N"};

    void Summarize(const HVSurface3D &surface) { AddToBBox(BoundingBox(surface)); }
};

inline auto &HVGlobalSeriesSurface3D = HVSeriesSurface3D::Registry();
