/*
 * Stores one set of surface coordinates per time step and widens the 3D box of the series by it.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVSurfaceCoordinates3D.h>

class HVSeriesSurfaceCoordinates3D
    : public HVTypedSeries<HVSeriesSurfaceCoordinates3D, HVSurfaceCoordinates3D,
                           HVSurfaceCoordinates3D_SaveInfo> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Surface3DCoordinates";
    static constexpr const char *kLocation = "HVSeriesSurfaceCoordinates3D";
    /* Given a final suffix, HVSeries::NewStepIsSaved looks for the step's entry with "_v" at its
       end, not for the bare entry. */
    static constexpr const char *kFinalSuffix = "_v";
    static constexpr std::array kOptionalSuffixes{"_P", "_N"};

    void Summarize(const HVSurfaceCoordinates3D &coordinates)
    {
        AddToBBox(BoundingBox(coordinates));
    }
};

inline auto &HVGlobalSeriesSurfaceCoordinates3D = HVSeriesSurfaceCoordinates3D::Registry();
