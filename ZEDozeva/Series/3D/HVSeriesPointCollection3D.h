/*
 * Stores one collection of 3D points per time step and unites their bounding boxes in the 3D box
 * of the series.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVPointCollection3D.h>

class HVSeriesPointCollection3D
    : public HVTypedSeries<HVSeriesPointCollection3D, HVPointCollection3D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "PointCollection3D";

    void Summarize(const HVPointCollection3D &points) { AddToBBox(BoundingBox(points)); }
};

inline auto &HVGlobalSeriesPointCollection3D = HVSeriesPointCollection3D::Registry();
