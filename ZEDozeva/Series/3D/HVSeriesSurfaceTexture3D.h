/*
 * Stores one textured surface per time step and widens the 3D box of the series by it; its
 * suffixes join those of a surface and of a bitmap.
 */
#pragma once

#include <ZEDozeva/Series/HVTypedSeries.h>
#include <ZEDozeva/Variables/3D/HVSurfaceTexture3D.h>

/// Every step holds its image in full, changed or not.
class HVSeriesSurfaceTexture3D : public HVTypedSeries<HVSeriesSurfaceTexture3D, HVSurfaceTexture3D,
                                                      HVSurfaceCoordinates3D_SaveInfo> {
public:
    using HVTypedSeries::HVTypedSeries;

private:
    friend HVTypedSeries;
    static constexpr const char *kType = "Surface3DTexture";
    static constexpr const char *kLocation = "HVSeriesSurfaceTexture3D";
    // Given this suffix, HVSeries::NewStepIsSaved looks for "a_Image" when the step's entry is
    // "a"; a bare "a" does not count.
    static constexpr const char *kFinalSuffix = "_Image";
    // The first two suffixes are those of HVSeriesSurface3D. The other ten are those of
    // HVSeriesBitmap2D behind "_Image", so "_Gray" becomes "_Image_Gray". The array takes its size
    // from the list, so there is no count to keep in step.
    static constexpr std::array kOptionalSuffixes{"_P",
                                                  "_N",
                                                  "_Image_Gray",
                                                  "_Image_Red",
                                                  "_Image_Green",
                                                  "_Image_Blue",
                                                  "_Image_Alpha",
                                                  "_Image_Gray16",
                                                  "_Image_Red16",
                                                  "_Image_Green16",
                                                  "_Image_Blue16",
                                                  "_Image_Alpha16"};

    void Summarize(const HVSurfaceTexture3D &texture) { AddToBBox(BoundingBox(texture)); }
};

inline auto &HVGlobalSeriesSurfaceTexture3D = HVSeriesSurfaceTexture3D::Registry();
