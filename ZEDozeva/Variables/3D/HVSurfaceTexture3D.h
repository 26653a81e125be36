#pragma once

#include <ZEDozeva/Variables/2D/HVBitmap2D.h>
#include <ZEDozeva/Variables/3D/HVSurfaceCoordinates3D.h>

/// A picture, and the coordinates that map it onto a surface. Copies share both.
class HVSurfaceTexture3D {
public:
    HVSurfaceTexture3D() = default;
    /// The two are not checked against each other.
    HVSurfaceTexture3D(const HVSurfaceCoordinates3D &coordinates, const HVBitmap2D &image)
        : coordinates(coordinates), image(image)
    {}

    const HVSurfaceCoordinates3D &Coordinates() const { return coordinates; }
    const HVBitmap2D &Image() const { return image; }

    void pinfo() const { coordinates.pinfo(); }

private:
    HVSurfaceCoordinates3D coordinates;
    HVBitmap2D image;
};

HVRegion3D BoundingBox(const HVSurfaceTexture3D &texture);

void Read(const HVDataStorage &storage, const std::string &name, HVSurfaceTexture3D &texture);
void Read(const HVDataStorage &storage, const std::string &name, HVSurfaceTexture3D &texture,
          HVSurfaceCoordinates3D_SaveInfo &info);
void Write(HVDataStorage &storage, const std::string &name, const HVSurfaceTexture3D &texture);
/// The image is saved in full every time.
void Write(HVDataStorage &storage, const std::string &name, const HVSurfaceTexture3D &texture,
           HVSurfaceCoordinates3D_SaveInfo &info);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVSurfaceTexture3D &texture);
