#pragma once

#include <ZEDozeva/Variables/2D/HVMesh2DGrid.h>

namespace HVDetail {

/// The channels of one depth.
template <class T>
struct Channels {
    HVArray<T> gray, red, green, blue, alpha;
};

} // namespace HVDetail

/// An image on a uniform grid: gray or in colour, of 8 or 16 bits, with or without alpha. The
/// channels that its format does not use are empty. Copies share the channels.
///
/// The channels given to a constructor are all m x n; anything else is reported and leaves the
/// bitmap empty. Of the grid, only the origin and the steps count.
class HVBitmap2D {
public:
    HVBitmap2D() = default;

    HVBitmap2D(const HVMesh2DGrid &grid, const HVUCharArray &G);
    HVBitmap2D(const HVMesh2DGrid &grid, const HVUCharArray &G, const HVUCharArray &A);
    HVBitmap2D(const HVMesh2DGrid &grid, const HVUCharArray &R, const HVUCharArray &G,
               const HVUCharArray &B);
    HVBitmap2D(const HVMesh2DGrid &grid, const HVUCharArray &R, const HVUCharArray &G,
               const HVUCharArray &B, const HVUCharArray &A);

    HVBitmap2D(const HVMesh2DGrid &grid, const HVUShortIntArray &G);
    HVBitmap2D(const HVMesh2DGrid &grid, const HVUShortIntArray &G, const HVUShortIntArray &A);
    HVBitmap2D(const HVMesh2DGrid &grid, const HVUShortIntArray &R, const HVUShortIntArray &G,
               const HVUShortIntArray &B);
    HVBitmap2D(const HVMesh2DGrid &grid, const HVUShortIntArray &R, const HVUShortIntArray &G,
               const HVUShortIntArray &B, const HVUShortIntArray &A);

    HVMesh2DGrid Grid() const { return grid; }
    int m() const { return grid.m(); }
    int n() const { return grid.n(); }

    bool IsEmpty() const { return m() == 0; }
    bool IsGrayScale() const { return Gray().NotEmpty() || Gray16().NotEmpty(); }
    bool Is16Bits() const { return Gray16().NotEmpty() || Red16().NotEmpty(); }
    bool HasAlpha() const { return Alpha().NotEmpty() || Alpha16().NotEmpty(); }

    const HVUCharArray &Gray() const { return narrow.gray; }
    const HVUCharArray &Red() const { return narrow.red; }
    const HVUCharArray &Green() const { return narrow.green; }
    const HVUCharArray &Blue() const { return narrow.blue; }
    const HVUCharArray &Alpha() const { return narrow.alpha; }

    const HVUShortIntArray &Gray16() const { return wide.gray; }
    const HVUShortIntArray &Red16() const { return wide.red; }
    const HVUShortIntArray &Green16() const { return wide.green; }
    const HVUShortIntArray &Blue16() const { return wide.blue; }
    const HVUShortIntArray &Alpha16() const { return wide.alpha; }

    void pinfo() const;

private:
    friend HVBitmap2D ConvertToGrayscale(const HVBitmap2D &bitmap);
    friend void Write(HVDataStorage &storage, const std::string &name, const HVBitmap2D &bitmap);

    template <class T>
    void Adopt(const HVMesh2DGrid &placement, std::initializer_list<HVArray<T>> given,
               HVDetail::Channels<T> &channels);

    HVMesh2DGrid grid;
    HVDetail::Channels<unsigned char> narrow;
    HVDetail::Channels<unsigned short> wide;
};

HVRegion2D BoundingBox(const HVBitmap2D &bitmap);

/// 0.299·R + 0.587·G + 0.114·B, rounded. The depth and the alpha channel stay.
HVBitmap2D ConvertToGrayscale(const HVBitmap2D &bitmap);

/// The high byte of each value. A 16-bit bitmap loses its alpha channel.
HVBitmap2D ConvertTo8Bits(const HVBitmap2D &bitmap);

/// Of the channels that are saved, 16 bits win over 8 and a full set of colours over gray.
void Read(const HVDataStorage &storage, const std::string &name, HVBitmap2D &bitmap);
void Write(HVDataStorage &storage, const std::string &name, const HVBitmap2D &bitmap);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVBitmap2D &bitmap);
