#pragma once

#include <ZEDozeva/Variables/3D/HVSurface3D.h>

/// \file
/// New surfaces from given ones, which are left as they are. All but `OffsetForm` take a surface in
/// triangle form to have no triangles, so convert it first.

/// Merges corners that are exactly equal and orders the points by z, then y, then x. Triangles with
/// a coordinate that is not finite are dropped. A surface in offset form comes back as it is.
HVSurface3D OffsetForm(const HVSurface3D &surface);

/// The surface with its neighbour table, which is computed unless it has one. Where more than two
/// triangles share a side, they are paired two by two in no particular order. Triangle form gives
/// the empty surface.
HVSurface3D AddNextTriangleInformation(const HVSurface3D &surface);

/// The surface with the given 3 x M table, or with none if that is empty. A table of the wrong
/// shape or with an entry out of range is reported; it gives the empty surface, as triangle form
/// does.
HVSurface3D AddNextTriangleInformation(const HVSurface3D &surface, const HVIntArray &next);

/// Exchanges the last two corners of each triangle, negates the normals and drops the neighbour
/// table. Triangle form gives the empty surface.
HVSurface3D FlipOrientation(const HVSurface3D &surface);

/// The points and the triangles of all the surfaces in order, with nothing merged and without a
/// neighbour table. It has normals only if every surface has them as 3 x N. A surface in triangle
/// form adds nothing.
HVSurface3D Combine(const HVList<HVSurface3D> &surfaces);
HVSurface3D operator+(const HVSurface3D &a, const HVSurface3D &b);

/// A closed surface with outward normals: n longitudes, and n levels from the south pole to the
/// north pole. An n below 3, or too large for the arrays, is reported and gives the empty surface.
HVSurface3D Sphere(const HVPoint3D &center, float radius, int n);
