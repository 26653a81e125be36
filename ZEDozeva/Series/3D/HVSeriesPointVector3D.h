/*
 * Stores one 3D point with a vector per time step.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVPointVector3D.h>

/// The box covers the points, not the ends of the vectors.
class HVSeriesPointVector3D : public HVTypedSeries<HVSeriesPointVector3D, HVPointVector3D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Vector3D";
    // Spells out the class name, which the type "Vector3D" does not give.
    static constexpr const char *kLocation = "HVSeriesPointVector3D";

    void Summarize(const HVPointVector3D &arrow)
    {
        // An arrow at (0, 0, 0) with the vector (1, 0, 0) adds just the point (0, 0, 0).
        AddToBBox(HVRegion3D(arrow.point, arrow.point));
    }
};

inline auto &HVGlobalSeriesPointVector3D = HVSeriesPointVector3D::Registry();
