/*
 * Stores one collection of 2D points with values per time step, and names the save info of the
 * plain point collection instead of one of its own.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVPointValueCollection2D.h>

/// Keeps a box but no range.
class HVSeriesPointValueCollection2D
    : public HVTypedSeries<HVSeriesPointValueCollection2D, HVPointValueCollection2D,
                           HVPointCollection2D_SaveInfo> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "PointValueCollection2D";
    // The same suffix as in HVSeriesPointCollection2D, so the two belong together.
    static constexpr std::array kOptionalSuffixes{"_ptN"};

    void Summarize(const HVPointValueCollection2D &collection)
    {
        AddToBBox(BoundingBox(collection));
    }
};

inline auto &HVGlobalSeriesPointValueCollection2D = HVSeriesPointValueCollection2D::Registry();
