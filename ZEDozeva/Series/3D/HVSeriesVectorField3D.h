#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVVectorField3D.h>

class HVSeriesVectorField3D : public HVTypedSeries<HVSeriesVectorField3D, HVVectorField3D> {
public:
    using HVTypedSeries::HVTypedSeries;

    /// Interpolates linearly between the steps around `time`. Before the first step it extrapolates
    /// from the first two; after the last it gives the last. Steps on different grids are reported
    /// and give the empty field.
    ///
    /// The handle keeps the two steps that this used last, also for `Get`, so going through time in
    /// either direction reads each step once.
    HVVectorField3D GetInterpolated(double time) const;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "VectorField3D";
    static constexpr std::array kOptionalSuffixes{"_dom"};

    struct Slot {
        int step = -1;
        HVVectorField3D field;
    };

    void Summarize(const HVVectorField3D &field) { AddToBBox(BoundingBox(field)); }
    /// Takes the step from a slot if one holds it.
    HVVectorField3D ReadStep(int step) const;
    /// Reads the step and keeps it in a slot.
    HVVectorField3D Keep(int step) const;

    /// `first` holds the earlier step.
    mutable Slot first;
    mutable Slot second;
};

inline auto &HVGlobalSeriesVectorField3D = HVSeriesVectorField3D::Registry();
