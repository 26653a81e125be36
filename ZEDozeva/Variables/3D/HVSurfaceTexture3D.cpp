/*
 * Saves a picture under the suffix `_Image` beside the coordinates that map it, and leaves
 * bounding box, surface and parameters to the functions of the coordinates.
 */
#include <ZEDozeva/Variables/3D/HVSurfaceTexture3D.h>

using namespace HVDetail;

HVRegion3D BoundingBox(const HVSurfaceTexture3D &texture)
{
    return BoundingBox(texture.Coordinates());
}

void Read(const HVDataStorage &storage, const std::string &name, HVSurfaceTexture3D &texture)
{
    HVSurfaceCoordinates3D_SaveInfo fresh;
    Read(storage, name, texture, fresh);
}

void Read(const HVDataStorage &storage, const std::string &name, HVSurfaceTexture3D &texture,
          HVSurfaceCoordinates3D_SaveInfo &info)
{
    HVSurfaceCoordinates3D coordinates;
    Read(storage, name, coordinates, info);
    // Nothing compares the two parts, so the picture is kept even when the coordinates were
    // reported and came back empty. The suffix has to match the one in both `Write` functions.
    texture = {coordinates, ReadAs<HVBitmap2D>(storage, storage.ResolveName(name + "_Image"))};
}

void Write(HVDataStorage &storage, const std::string &name, const HVSurfaceTexture3D &texture)
{
    WriteGuarded([&] {
        Write(storage, name, texture.Coordinates());
        Write(storage, name + "_Image", texture.Image());
    });
}

void Write(HVDataStorage &storage, const std::string &name, const HVSurfaceTexture3D &texture,
           HVSurfaceCoordinates3D_SaveInfo &info)
{
    WriteGuarded([&] {
        // The record has fields for the surface, u and v alone, so the image is written without
        // one.
        Write(storage, name, texture.Coordinates(), info);
        Write(storage, name + "_Image", texture.Image());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVSurfaceTexture3D &texture)
{
    WriteTagged(storage, name, texture, "3D Surface Texture");
}
