/*
 * Stores one collection of 2D points per time step and unites their bounding boxes in the 2D box
 * of the series.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVPointCollection2D.h>

class HVSeriesPointCollection2D
    : public HVTypedSeries<HVSeriesPointCollection2D, HVPointCollection2D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "PointCollection2D";
    /* HVSeriesPointCollection3D declares no such suffix. */
    static constexpr std::array kOptionalSuffixes{"_ptN"};

    void Summarize(const HVPointCollection2D &points) { AddToBBox(BoundingBox(points)); }
};

inline auto &HVGlobalSeriesPointCollection2D = HVSeriesPointCollection2D::Registry();
