/*
 * Stores one bitmap per time step and grows the 2D box of the series by the bitmap's bounding box.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/2D/HVBitmap2D.h>

class HVSeriesBitmap2D : public HVTypedSeries<HVSeriesBitmap2D, HVBitmap2D> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Bitmap2D";
    static constexpr const char *kLocation = "HVSeriesBitmap2D ";
    /* HVSeriesSurfaceTexture3D repeats these ten suffixes behind "_Image", so a change here
       concerns that list too. */
    static constexpr std::array kOptionalSuffixes{"_Gray",   "_Red",    "_Green", "_Blue",
                                                  "_Alpha",  "_Gray16", "_Red16", "_Green16",
                                                  "_Blue16", "_Alpha16"};

    void Summarize(const HVBitmap2D &bitmap) { AddToBBox(BoundingBox(bitmap)); }
};

inline auto &HVGlobalSeriesBitmap2D = HVSeriesBitmap2D::Registry();
