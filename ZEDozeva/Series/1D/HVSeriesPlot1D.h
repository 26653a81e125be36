/*
 * Stores one plot per time step and widens the value range of the series by the plot's own range.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/1D/HVPlot1D.h>

class HVSeriesPlot1D : public HVTypedSeries<HVSeriesPlot1D, HVPlot1D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Plot1D";

    void Summarize(const HVPlot1D &plot) { AddToValueRange(ValueRange(plot)); }
};

/* Inline, so every translation unit binds to the same registry. */
inline auto &HVGlobalSeriesPlot1D = HVSeriesPlot1D::Registry();
